/*
 * Scripts run through the fixture's session, while AddTool puts a tool on the palette without any
 * command. What is printed gathers in output_, and both ways of running a script end in
 * TakeOutput, which empties it, so text from one run does not reach the next. The XML functions
 * turn text into nodes and nodes into one line, which a test can compare with a literal.
 */
#include "tests/support/host_test.h"

#include "host/catalog/catalog_manager.h"
#include "host/palette/tool_objects.h"
#include "platform/xml/xml_text.h"

std::string HostTest::Run(const std::string& script) {
  std::istringstream lines(script);
  std::ostringstream errors;
  EXPECT_TRUE(session_.RunScript(lines, "script", errors)) << output_.str() << errors.str();
  return TakeOutput();
}

std::string HostTest::RunFailing(const std::string& script) {
  std::istringstream lines(script);
  // Errors go to output_ itself, so the complaint follows the printed text; Run collects them
  // apart and shows them when its expectation fails.
  EXPECT_FALSE(session_.RunScript(lines, "script", output_)) << script;
  EXPECT_THAT(output_.str(), testing::Not(testing::HasSubstr(": fault: ")));
  return TakeOutput();
}

std::string HostTest::TakeOutput() {
  Person().FinishLine();
  return std::exchange(output_, {}).str();
}

CComPtr<IDravTool> HostTest::ToolNamed(std::wstring_view name) {
  return LoadToolObject(ThePalette().Tool(name));
}

DvTcTool& HostTest::AddTool(std::wstring_view kind, std::wstring_view name,
                            const std::string& data) {
  auto tool = DvTcGetManager()->FindStockTool(kind)->CreateTool();
  tool->SetName(name);
  tool->SetToolData(Xml("<Data>" + data + "</Data>"));
  return *ThePalette().Root().AddChild(std::move(tool))->AsTool();
}

XmlNode Xml(const std::string& text) {
  const ParsedXml parsed = ParseXml(text);
  EXPECT_TRUE(parsed.root) << "line " << parsed.line << ": " << ToUtf8(parsed.reason);
  return parsed.root;
}

std::string InnerXml(const IXMLDOMNode* node) {
  std::string text;
  for (const XmlNode& child : node->Children()) {
    std::istringstream lines(WriteXml(*child));
    lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');  // the declaration
    // Skipping the white space before each line drops the indentation: "<A>", "  <B/>", "</A>" on
    // three lines become "<A><B/></A>".
    for (std::string line; std::getline(lines >> std::ws, line);) text += line;
  }
  return text;
}

std::string SavedXml(IUnknown* tool) {
  const XmlNode data = Xml("<Data/>");
  EXPECT_EQ(ComCast<IDravTool>(tool)->Save(data), S_OK);
  return InnerXml(data);
}
