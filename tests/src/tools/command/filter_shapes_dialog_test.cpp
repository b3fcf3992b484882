/*
 * Drives the dialog that chooses which shapes a flyout offers, with answers queued before it
 * opens. The fixture starts with two flyouts, A and B, and Shapes reports the current shape and
 * the filter of either, so each test can tell what was written to which tool.
 */
#include "host/catalog/catalog_manager.h"
#include "host/util/utilities.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;

class FilterShapesDialog : public HostTest {
 protected:
  FilterShapesDialog() { Run("add command A\nadd command B\nset A,B UseFlyout=Yes"); }

  // The current shape, then the filter.
  std::string Shapes(std::wstring_view name) {
    const DvTcTool& tool = ThePalette().Tool(name);
    CString text = tool.GetCurrentShape()->GetName() + L":";
    // An empty filter gives just "Line:" and hides nothing, so the dialog still offers all the
    // shapes.
    for (const GUID& id : tool.GetShapeFilter()) {
      (text += L' ') += DvTcGetManager()->FindItem(id)->GetName();
    }
    return ToUtf8(text);
  }
};

TEST_F(FilterShapesDialog, GivesEveryEditedToolTheFilterAndAShapeFromIt) {
  Run("answer Offered=Line Remove cancel\ndialog A,B FlyoutOptions");
  EXPECT_EQ(Shapes(L"A") + Shapes(L"B"), "Line:Line:");

  // Line was B's current shape; once it is removed, the first one left, Circle, takes its place.
  Run("answer Offered=Line Remove Offered=Polyline Remove Offered=Arc Remove ok\n"
      "dialog B FlyoutOptions");
  EXPECT_EQ(Shapes(L"B"), "Circle: Circle Ellipse Point");
  // A's Line is not in the new filter and gives way to Polyline, while B's Circle is in it and
  // stays.
  Run("answer Hidden=Polyline Add Offered=Point Remove ok\ndialog A,B FlyoutOptions");
  EXPECT_EQ(Shapes(L"A"), "Polyline: Polyline Circle Ellipse");
  EXPECT_EQ(Shapes(L"B"), "Circle: Polyline Circle Ellipse");
  EXPECT_THAT(Run("click B 0,0 1,0\nlist"), HasSubstr("1 circle"));
}

TEST_F(FilterShapesDialog, LastShapeCannotBeTakenAway) {
  DvTcTool& tool = ThePalette().Tool(L"A");
  tool.SetShapeFilter({tool.GetCurrentShapeId()});
  // Removing the only shape would leave an empty filter, which would offer everything instead of
  // nothing.
  EXPECT_THAT(Run("answer Offered=Line Remove ok\ndialog A FlyoutOptions"),
              HasSubstr("at least one"));
  EXPECT_EQ(Shapes(L"A"), "Line: Line");
}

TEST_F(FilterShapesDialog, FlyoutsOfDifferentCatalogsAreNotEditedTogether) {
  const std::string group = "{00000000-0000-0000-0000-000000000001}";
  folder_.Write(L"p.dtc", "<Palette><Group id='" + group + "'/><Tool name='Own' flyout='on' " +
                              "class='{2AE7120B-CEE4-47A5-9B50-EF9F3ADE24AC}' shapeCatalog='" +
                              group + "'/></Palette>");
  EXPECT_THAT(Run("palette p.dtc\nadd command A\nset A UseFlyout=Yes\n"
                  "dialog A,Own FlyoutOptions"),
              HasSubstr("offer different commands"));
  EXPECT_EQ(Shapes(L"A"), "Line:");
}

}  // namespace
