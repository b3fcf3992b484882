/*
 * Checks how an author tool's type and parameter type decide which settings it shows, saves, runs
 * and lets the user edit. Tools are made from stored XML and edited through scripted "set"
 * commands, and the results are read from the property list or the saved XML. The last test calls
 * the COM interface directly, because it needs exact control over how edits begin and end.
 */
#include "src/typelib/author_tool_interface.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;

class AuthorTool : public HostTest {
 protected:
  void AddAuthor(const wchar_t* name, const std::string& settings) {
    AddTool(L"author", name, "<Author>" + settings + "</Author>");
  }
};

TEST_F(AuthorTool, OnlyTheSettingsOfItsTypeAreShownSavedAndRun) {
  AddAuthor(L"Copies", "<AuthorToolType>2</AuthorToolType><GripCount>4</GripCount>");
  // The stored GripCount of 4 does not belong to type 2, so it is left out here and in the XML
  // saved below.
  EXPECT_EQ(Run("props Copies"), "[Action]\nActionType = Move\n");
  EXPECT_THAT(Run("set Copies ActionType=array ArrayRowOffset=2.5\nclick Copies"),
              HasSubstr("_BActionTool\n  Action: Array\n"));
  // "array" is saved under its proper spelling, and the column offset, which nobody set, is
  // written with its default of 1.
  EXPECT_EQ(
      SavedXml(ToolNamed(L"Copies")),
      "<Author><AuthorToolType>2</AuthorToolType><ActionType>Array</ActionType>"
      "<ArrayRowOffset>2.5</ArrayRowOffset><ArrayColumnOffset>1</ArrayColumnOffset></Author>");
}

TEST_F(AuthorTool, OffsetAsGoodAsZeroIsRefusedRatherThanTurnedIntoOne) {
  AddAuthor(L"Copies", "<AuthorToolType>2</AuthorToolType><ActionType>Array</ActionType>");
  // The limit lies between these two values: 5e-7 is refused and 1e-6 accepted. The refused row
  // offset still reads 1 afterwards.
  EXPECT_THAT(RunFailing("set Copies ArrayRowOffset=5e-7"),
              HasSubstr("ArrayRowOffset cannot be \"5e-7\""));
  EXPECT_THAT(Run("set Copies ArrayColumnOffset=1e-6\nprops Copies"),
              HasSubstr("ArrayRowOffset = 1\nArrayColumnOffset = 1e-06\n"));
}

TEST_F(AuthorTool, NewParameterTypeKeepsWhatItAllows) {
  // Both separators and any letter case are read. Linear then keeps Scale and Move at the start
  // point, while the polar entry and the unknown name drop out.
  AddAuthor(L"Tool",
            "<ParameterType>Polar</ParameterType><GripCount>0</GripCount>"
            "<Actions>Scale; Polar:EndPoint, move:startpoint, Nonsense</Actions>");
  EXPECT_THAT(Run("set Tool ParameterType=Linear\nprops Tool"),
              HasSubstr("GripCount = 0\nActionNamesLocal = Scale, Move (start point)\n"));
}

TEST_F(AuthorTool, FailedEditLeavesTheStoredToolAsItWas) {
  Run("add author Tool");
  // XY is valid and comes first, yet the bad grip count undoes it too: one "set" is applied whole
  // or not at all.
  EXPECT_THAT(RunFailing("set Tool ParameterType=XY GripCount=many"),
              HasSubstr("GripCount cannot be \"many\""));
  EXPECT_THAT(Run("props Tool"), HasSubstr("ParameterType = Point\n"));
}

TEST_F(AuthorTool, ToolsOfDifferentTypesLockWhatDependsOnTheType) {
  AddAuthor(L"A", "<ParameterType>Point</ParameterType><Actions>Move</Actions>");
  AddAuthor(L"B", "<ParameterType>XY</ParameterType><Actions>Scale</Actions>");
  EXPECT_THAT(Run("props A,B"), HasSubstr("ParameterType = (varies)\n"));
  // With differing parameter types the grip count is locked. Setting a common type works, but it
  // empties B's list, although Linear allows Scale when a single tool is changed.
  EXPECT_THAT(RunFailing("set A,B GripCount=0"), HasSubstr("read-only"));
  EXPECT_THAT(Run("set A,B ParameterType=Linear\nprops B"),
              HasSubstr("GripCount = 2\nActionNamesLocal = \n"));
}

TEST_F(AuthorTool, EditOfSeveralDoesNotOutlastItself) {
  AddAuthor(L"A", "<ParameterType>XY</ParameterType><Actions>Scale</Actions>");
  AddAuthor(L"B", "");
  const auto tool = ToolNamed(L"A");
  const auto both = CComVariant::Array(
      VT_UNKNOWN, {ComCast<IUnknown>(tool).Get(), ComCast<IUnknown>(ToolNamed(L"B")).Get()});
  // Begins and ends an edit of both tools without a change. If any of that state lingered, the
  // single edit below would clear A's actions as an edit of differing tools does.
  tool->BeginEditMany(both);
  tool->EndEditMany(both, VARIANT_TRUE);
  tool->BeginEdit();
  ComCast<IDravAuthorTool>(tool)->put_ParameterType(CComBSTR(L"Linear"));
  tool->EndEdit(VARIANT_FALSE);
  EXPECT_THAT(SavedXml(tool), HasSubstr("<Actions>Scale</Actions>"));
}

}  // namespace
