// The fixture for tests of the plug-in: a running host that has loaded the plug-in's objects from
// this executable, an empty drawing, and a scratch folder as the current folder.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "host/cli/session.h"
#include "host/editor/documents.h"
#include "host/palette/tool_interfaces.h"
#include "platform/com/dispatch.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

class HostTest : public testing::Test {
 protected:
  // Runs commands of `drav`, none of which may fail, and answers what was printed.
  std::string Run(const std::string& script);
  // Runs commands of which one must fail, and answers what was printed followed by the complaint.
  std::string RunFailing(const std::string& script);
  // What has been printed and shown since the last call.
  std::string TakeOutput();

  static DvDbDatabase& Drawing() { return *dvCurrentDatabase(); }
  ScriptedUser& Person() { return session_.GetUser(); }
  Palette& ThePalette() { return session_.GetPalette(); }

  // The object of a tool on the palette, loaded and with its site.
  CComPtr<IDravTool> ToolNamed(std::wstring_view name);
  // Puts a tool with this XML inside its "Data" on the palette.
  DvTcTool& AddTool(std::wstring_view kind, std::wstring_view name, const std::string& data);

  ScratchFolder folder_;
  std::ostringstream output_;
  Session session_{output_, GetModuleFileNameW(nullptr)};
};

// The root of a text that must be well-formed.
XmlNode Xml(const std::string& text);
// The children of a node as text, on one line and without the white space between elements.
std::string InnerXml(const IXMLDOMNode* node);
// InnerXml of what a tool saves.
std::string SavedXml(IUnknown* tool);
