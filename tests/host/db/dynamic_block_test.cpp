/*
 * Changes properties of dynamic block references and checks the geometry that follows. BarWith
 * builds a drawing with one block, whose evaluation graph holds the given parameters, and one
 * reference to it at the origin. Evaluate then sets a property on a node of that graph, and
 * Outline shows the extents of what the reference now displays. Later tests carry such references
 * through copying, whole-drawing export and redefinition, where both the graph and the state of
 * each reference have to survive.
 */
#include <gmock/gmock.h>

#include "host/db/block_record.h"
#include "host/db/cloning.h"
#include "host/db/dynamic/block_ref_context.h"
#include "tests/support/drawings.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;

// Nodes are addressed by number in the order in which the parameters are listed here, starting at
// 1.
std::string Graph(const std::string& parameters) {
  return R"(<ExtensionDictionary><EvalGraph entry="DRAV_ENHANCEDBLOCK">)" + parameters +
         "</EvalGraph></ExtensionDictionary>";
}

constexpr char kBar[] = R"(<Line start="0,0" end="10,0" anchor="bar"/>)";
// The frame from 5,-1 to 11,1 takes in the bar's right end but not its left, so a new length
// stretches the bar instead of shifting it. It refers to the anchor in kBar and so needs that line
// in the same block.
constexpr char kLength[] = R"(<BlockLinearParameter end="10,0"><Distance name="Length"/>
  <Move from="5,-1" to="11,1"><Entity value="#bar"/></Move></BlockLinearParameter>)";

std::unique_ptr<DvDbDatabase> BarWith(const std::string& parameters, const std::string& more = "") {
  // The inner parentheses make a std::string first; without them two character arrays would be
  // added, which does not compile.
  return DrawingFrom(R"(<Block name="Bar">)" + (kBar + more) + Graph(parameters) +
                     R"(</Block><BlockReference block="Bar"/>)");
}

ErrorStatus Evaluate(DvDbObjectId id, DvDbEvalNodeId node, std::wstring_view name, resbuf value) {
  // Declared before the context, which works on it, and so closed after it. By the time the caller
  // reads the outline, the reference is no longer open for writing.
  const auto reference = OpenForWrite<DvDbBlockReference>(id);
  DvDbBlockRefContext context(*reference);
  context.makeNodeActive(node);
  return context.evaluateActiveNode(name, value);
}

resbuf Real(double value) { return {kDxfReal, value}; }

TEST(DynamicBlock, EachKindOfParameterMovesGeometry) {
  // Actions that list no entities apply to the whole block. Scaling from 10 to 30 about the base
  // at 10 takes 0 to -20; Y from 2 to 7 lifts the bar by 5; turning the polar end from 10,0 to
  // 0,10 moves it by -10,10; flipping about x = -1 takes 0 to -2 and 10 to -12.
  const struct {
    const char* parameter;
    const wchar_t* property;
    double value;
    const char* outline;
  } cases[] = {
      {kLength, L"Length", 25, "insert 0,0,25,0"},
      {R"(<BlockLinearParameter base="10,0" end="0,0"><Scale/></BlockLinearParameter>)",
       L"Distance", 30, "insert -20,0,10,0"},
      {R"(<BlockXYParameter end="10,2"><Move/></BlockXYParameter>)", L"Y", 7, "insert 0,5,10,5"},
      {R"(<BlockRotationParameter><Rotate/></BlockRotationParameter>)", L"Angle", kPi / 2,
       "insert 0,0,0,10"},
      {R"(<BlockPolarParameter end="10,0"><Move/></BlockPolarParameter>)", L"Angle", kPi / 2,
       "insert -10,10,0,10"},
      {R"(<BlockFlipParameter base="-1,0" end="-1,1"><Flip/></BlockFlipParameter>)", L"Flip", 1,
       "insert -12,0,-2,0"},
  };
  for (const auto& [parameter, property, value, outline] : cases) {
    const auto drawing = BarWith(parameter);
    EXPECT_EQ(Evaluate(ModelSpaceIds(*drawing)[0], 1, property, Real(value)), eOk) << parameter;
    EXPECT_THAT(Outline(*drawing), ElementsAre(outline)) << parameter;
  }
}

TEST(DynamicBlock, ValueSetsGiveTheClosestLegalValue) {
  // The list need not be sorted.
  const DvDbBlockParamValueSet list{.list = {7, 12, 9}};
  EXPECT_EQ(list.closestLegalValue(10, 9), 9);
  EXPECT_EQ(list.closestLegalValue(1e300, 9), 12);
  // Steps count from the original value, given second, and not from the minimum. With 10 and steps
  // of 4 between 0 and 21, the legal values are 2, 6, 10, 14 and 18, so 21 gives 18 and 8 is
  // refused although it is a multiple of 4.
  const DvDbBlockParamValueSet steps{.increment = 4, .minimum = 0, .maximum = 21};
  EXPECT_EQ(steps.closestLegalValue(13, 10), 14);
  EXPECT_EQ(steps.closestLegalValue(21, 10), 18);
  EXPECT_EQ(steps.closestLegalValue(-5, 10), 2);
  EXPECT_TRUE(steps.isLegal(6, 10));
  EXPECT_FALSE(steps.isLegal(8, 10));
}

TEST(DynamicBlock, ImpossibleValuesChangeNothing) {
  const auto drawing = BarWith(kLength);
  const DvDbObjectId bar = ModelSpaceIds(*drawing)[0];
  for (const resbuf& value : {Real(0), Real(HUGE_VAL), resbuf{kDxfText, CString(L"5")}}) {
    EXPECT_EQ(Evaluate(bar, 1, L"Length", value), eInvalidInput);
  }
  EXPECT_EQ(Evaluate(bar, 2, L"Length", Real(5)), eKeyNotFound);
  // Refused values must not even create an extension dictionary on the reference.
  EXPECT_TRUE(dvdbPeekObject(bar)->extensionDictionary().isNull());
}

TEST(DynamicBlock, LookupSetsOtherPropertiesAndFollowsThem) {
  const auto drawing = BarWith(std::string(kLength) + R"(<BlockLookupParameter>
    <Row name="Long"><Set property="Length" to="40"/></Row></BlockLookupParameter>)");
  const DvDbObjectId bar = ModelSpaceIds(*drawing)[0];
  // Reads the property afresh on each call, through a context of its own. It reads Custom at
  // first, because the length of 10 fits no row.
  const auto row = [&] {
    return *DvDbBlockRefContext(*OpenForRead<DvDbBlockReference>(bar))
                .getProperty(2, L"Lookup")
                ->get<CString>();
  };
  EXPECT_EQ(row(), L"Custom");
  Evaluate(bar, 2, L"Lookup", {kDxfText, CString(L"Long")});
  EXPECT_EQ(row(), L"Long");
  EXPECT_THAT(Outline(*drawing), ElementsAre("insert 0,0,40,0"));
}

TEST(DynamicBlock, AttributesFollowTheirDefinitionsAndKeepTheirTexts) {
  const auto drawing =
      DrawingFrom(R"(<Block name="Tag"><AttributeDefinition tag="NO" position="10,0"/>)" +
                  Graph(R"(<BlockLinearParameter end="10,0"><Move/></BlockLinearParameter>)") +
                  R"(</Block><BlockReference block="Tag" scale="2"><Attribute tag="NO" text="7"/>
         </BlockReference>)");
  const DvDbObjectId tag = ModelSpaceIds(*drawing)[0];
  Evaluate(tag, 1, L"Distance", Real(15));
  const auto* attribute = Peek<DvDbAttribute>(Peek<DvDbBlockReference>(tag)->attributeIds()[0]);
  // The definition moves by 5, from 10 to 15, and the reference's scale of 2 doubles that to 30.
  EXPECT_EQ(attribute->position(), (DvGePoint3d{30, 0}));
  EXPECT_EQ(attribute->textString(), L"7");
}

TEST(DynamicBlock, CopiesKeepTheStateAndThenGoTheirOwnWay) {
  const auto source = BarWith(kLength);
  Evaluate(ModelSpaceIds(*source)[0], 1, L"Length", Real(20));
  DvDbDatabase target;
  const DvDbObjectId space = ModelSpaceId(target);
  const DvDbObjectIdArray first = CopyEntities(ModelSpaceIds(*source), space).ids;
  const DvDbObjectIdArray second = CopyEntities(first, space).ids;
  Evaluate(second[0], 1, L"Length", Real(30));
  OpenForRead<DvDbBlockReference>(first[0])->explodeToOwnerSpace();
  // Exploding adds the line at the first copy's length of 20 and leaves the reference in place.
  // The second copy's change to 30 does not reach the first.
  EXPECT_THAT(Outline(target), ElementsAre("insert 0,0,20,0", "insert 0,0,30,0", "line 0,0,20,0"));
}

TEST(DynamicBlock, StaysDynamicAsAWholeDrawing) {
  const auto source = BarWith(kLength);
  std::unique_ptr<DvDbDatabase> whole;
  // The block's content becomes a drawing and then a block again under another name; the graph has
  // to come along both times for node 1 to be found.
  ASSERT_EQ(source->wblock(whole, FindRecord<DvDbBlockTableRecord>(*source, L"Bar")), eOk);
  DvDbDatabase target;
  DvDbObjectId block;
  ASSERT_EQ(target.insert(block, L"Rod", *whole), eOk);
  const DvDbObjectId rod =
      AppendToModelSpace(target, std::make_unique<DvDbBlockReference>(DvGePoint3d(), block)).id();
  EXPECT_EQ(Evaluate(rod, 1, L"Length", Real(20)), eOk);
  EXPECT_THAT(Outline(target), ElementsAre("insert 0,0,20,0"));
}

TEST(DynamicBlock, RedefinitionReachesReferencesInAnyState) {
  const auto drawing = BarWith(kLength);
  Evaluate(ModelSpaceIds(*drawing)[0], 1, L"Length", Real(20));
  const auto newer = BarWith(kLength, R"(<Line start="0,0" end="0,3"/>)");
  DvDbIdMapping mapping;
  newer->wblockCloneObjects(std::array{FindRecord<DvDbBlockTableRecord>(*newer, L"Bar")},
                            drawing->symbolTableId(SymbolTableKind::kBlocks), mapping, kDrcReplace);
  // The height of 3 comes from the new definition's extra line, and the width of 20 from the state
  // that the reference had before. Losing that state would give a width of 10.
  EXPECT_THAT(Outline(*drawing), ElementsAre("insert 0,0,20,3"));
}

}  // namespace
