// What a failed click or a cancelled edit puts back in a tool.
#include "host/catalog/catalog_item.h"
#include "host/util/xml_functions.h"
#include "tests/support/host_test.h"

namespace {

TEST(ToolState, RestoreBringsBackWhatTheToolHeldEvenWhereItsPartsWereTakenOrReplaced) {
  const XmlNode palette = Xml(R"(<Palette><Tool name="Sofa" description="Old">)"
                              R"(<Data><Block file="a.dwg"/></Data><Note/></Tool></Palette>)");
  const XmlNode element = palette->Children().front();
  DvTcTool tool(element);
  const std::string before = InnerXml(palette);
  const DvTcTool::State state = tool.Snapshot();

  tool.SetDescription(L"New");
  tool.SetToolData(Xml(R"(<Data><Block file="b.dwg"/></Data>)"));
  // Another tree takes the note, as a copy of the tool would.
  const XmlNode elsewhere = Xml("<Elsewhere/>");
  elsewhere->AppendChild(DvUt::GetChildNode(element, L"Note"));
  ASSERT_NE(InnerXml(palette), before);

  tool.Restore(state);
  EXPECT_EQ(InnerXml(palette), before);
  EXPECT_EQ(InnerXml(elsewhere), "<Note/>");
}

}  // namespace
