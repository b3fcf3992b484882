/*
 * Checks that what hangs from an entity's extension dictionary survives a trip through XML.
 * Written files the first entity of a drawing, ReadBack applies such a tree to a fresh point, and
 * Edited can damage the tree in between; the outcome is mostly judged by comparing drawings as
 * text. Record and Chain build trees by hand where the depth or the number of objects matters.
 * Writer and reader must be given the same layout: first the node for shared objects, then the
 * node for the entity.
 */
#include "src/tools/block/object_filer.h"

#include <ctime>
#include <regex>

#include "host/util/xml_functions.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;

constexpr uint32_t kAttached = CDravObjectFiler::kExtensionDictionary;

// The anchors let the entries refer back to the point as #point and to the dictionary that holds
// them as #extension.
std::unique_ptr<DvDbDatabase> PointWith(const std::string& entries) {
  return DrawingFrom(R"(<Point anchor="point"><ExtensionDictionary anchor="extension">)" + entries +
                     "</ExtensionDictionary></Point>");
}

// The objects root and, after it, the first entity. Null when the write fails.
XmlNode Written(const DvDbDatabase& drawing) {
  const XmlNode tree = Xml("<Tree><Objects/><Object/></Tree>");
  const auto entity = OpenForWrite<DvDbObject>(ModelSpaceIds(drawing)[0]);
  return CDravObjectFiler(tree->Children()[0]).WriteObject(tree->Children()[1], *entity, kAttached)
             ? tree
             : XmlNode();
}

// A drawing whose point has been given the data; null when the read fails.
std::unique_ptr<DvDbDatabase> ReadBack(const XmlNode& tree) {
  auto drawing = DrawingFrom("<Point/>");
  const bool read =
      CDravObjectFiler(tree->Children()[0])
          .ReadObject(tree->Children()[1], *OpenForWrite<DvDbObject>(ModelSpaceIds(*drawing)[0]),
                      kAttached);
  return read ? std::move(drawing) : nullptr;
}

// Works on the serialised text, so a pattern can span several elements. The result gets a new
// root, which keeps the two nodes where ReadBack looks for them. A pattern that matches nothing
// leaves the tree whole.
XmlNode Edited(const XmlNode& tree, const std::string& pattern, const std::string& replacement) {
  return Xml("<Tree>" + std::regex_replace(InnerXml(tree), std::regex(pattern), replacement) +
             "</Tree>");
}

constexpr char kValues[] = R"(<Xrecord entry="Values" mergeStyle="2"><Value code="40" is="0.1"/>
  <Value code="90" is="70000"/><Value code="70" is="-1"/><Value code="1" is="a &lt; b "/>
  <Value code="5" is="2AF"/><Value code="10" is="1,2,3"/><Value code="160"/><Value code="310"/>
  <Value code="0"/><Value code="19"/><Value code="1000"/></Xrecord>)";

TEST(ObjectFiler, WritesAFlatTree) {
  // The ids are whatever the drawing handed out, so all become N before the comparison.
  EXPECT_EQ(
      InnerXml(Edited(Written(*PointWith(kValues)), R"(objectId="\d+")", R"(objectId="N")")),
      R"(<Objects><Object objectId="N"><DvRxClassInfo className="DvDbXrecord"/><ObjectData>)"
      R"(<BaseData><Xrecord mergeStyle="2"/><Resbufs><Resbuf restype="40"><Real>0.1</Real></Resbuf>)"
      R"(<Resbuf restype="90"><Long>70000</Long></Resbuf><Resbuf restype="70"><Long>-1</Long>)"
      R"(</Resbuf><Resbuf restype="1"><Text><![CDATA[a < b ]]></Text></Resbuf>)"
      R"(<Resbuf restype="5"><ObjectHandle>2AF</ObjectHandle></Resbuf><Resbuf restype="10">)"
      R"(<Point><X>1</X><Y>2</Y><Z>3</Z></Point></Resbuf><Resbuf restype="160"/>)"
      R"(<Resbuf restype="310"/><Resbuf restype="0"/><Resbuf restype="19"/>)"
      R"(<Resbuf restype="1000"/></Resbufs>)"
      R"(</BaseData></ObjectData></Object></Objects>)"
      R"(<Object objectId="N"><DvRxClassInfo className="DvDbPoint"/><ObjectData>)"
      R"(<ExtensionDictionary><Dictionary treatElementsAsHard="FALSE"><Entries>)"
      R"(<Entry keyName="Values" objectId="N"/></Entries></Dictionary></ExtensionDictionary>)"
      R"(</ObjectData></Object>)");
}

TEST(ObjectFiler, ValuesSharedObjectsAndLoopsComeBackAsTheyWere) {
  // The record refers to the dictionary that holds it and to itself, the dictionary lists itself,
  // and the record has a second entry outside. Reading must recognise an object it has already
  // begun, or it would copy shared ones and never finish the loops.
  const auto source = PointWith(R"(<Dictionary entry="Loop" anchor="loop" hard="true">
      <Xrecord entry="Back" anchor="back"><Value code="330" is="#loop"/><Value code="340" is="#back"/>
      </Xrecord><Entry key="Itself" object="#loop"/></Dictionary>
    <Entry key="Twice" object="#back"/>)" +
                                std::string(kValues));
  const auto copy = ReadBack(Written(*source));
  ASSERT_TRUE(copy);
  EXPECT_EQ(DrawingText(*copy), DrawingText(*source));
}

TEST(ObjectFiler, WhatCannotBeCarriedIsLeftOutOrNull) {
  const auto source = PointWith(R"(<EvalGraph entry="Graph" anchor="graph"/><Xrecord entry="Links">
    <Value code="330" is="#graph"/><Value code="331" is="#point"/><Value code="332"/>
    <Value code="333" is="#extension"/></Xrecord><Entry key="Itself" object="#extension"/>)");
  // The graph and the entry for the dictionary itself disappear, while the four values keep their
  // codes and places and lose only what they referred to.
  const auto expected = PointWith(R"(<Xrecord entry="Links">
    <Value code="330"/><Value code="331"/><Value code="332"/><Value code="333"/></Xrecord>)");
  const auto copy = ReadBack(Written(*source));
  ASSERT_TRUE(copy);
  EXPECT_EQ(DrawingText(*copy), DrawingText(*expected));
}

TEST(ObjectFiler, DamagedTreesFailTheRead) {
  const XmlNode tree = Written(*PointWith(kValues));
  // 65576 is 65536 + 40, so a code cut to 16 bits would pass for 40. Removing the real shows that
  // a missing value, accepted for 160, is refused for 40.
  const std::pair<const char*, const char*> damages[] = {
      {"DvDbXrecord(.*)<BaseData>.*</BaseData>", "DvDbLine$1"},
      {R"(restype="160")", R"(restype="40")"},
      {R"(restype="160")", R"(restype="65576")"},
      {"2AF", "2AG"},
      {"<Real>0.1</Real>", ""},
      {"<Resbufs>.*</Resbufs>", "<Resbufs/>"},
      {R"(keyName="Values")", R"(keyName="")"},
      {R"((<Entry \S+ objectId=")\d+)", "$1"},
      {"<Objects>", "<Objects><Object/>"},
  };
  for (const auto& [pattern, replacement] : damages) {
    EXPECT_FALSE(ReadBack(Edited(tree, pattern, replacement))) << pattern;
  }
}

std::string Record(int id, const std::string& values) {
  return "<Object objectId='" + std::to_string(id) + "'><DvRxClassInfo className='DvDbXrecord'/>" +
         "<ObjectData><BaseData><Xrecord/><Resbufs>" + values +
         "</Resbufs></BaseData></ObjectData></Object>";
}

// Each record leads to the next. The dictionary lists the first, or all from the last back.
XmlNode Chain(int length, bool allListed) {
  std::string objects, entries;
  // With a length of 3, record 3 refers to itself, 2 to 3 and 1 to 2.
  for (int id = length; id >= 1; --id) {
    const std::string next = std::to_string(std::min(id + 1, length));
    objects += Record(id, "<Resbuf restype='330'><ObjectRef objectId='" + next + "'/></Resbuf>");
    // With only record 1 listed, the others are reached through one another, each a level deeper.
    // With all listed from the last back, a reference meets a record already read, so a long chain
    // stays shallow.
    if (!allListed && id > 1) continue;
    entries +=
        "<Entry keyName='" + std::to_string(id) + "' objectId='" + std::to_string(id) + "'/>";
  }
  return Xml("<Tree><Objects>" + objects + "</Objects><Object objectId='0'><DvRxClassInfo/>" +
             "<ObjectData><ExtensionDictionary><Dictionary><Entries>" + entries +
             "</Entries></Dictionary></ExtensionDictionary></ObjectData></Object></Tree>");
}

TEST(ObjectFiler, NestingIsLimitedAndWhatIsReadCanBeSaved) {
  const auto deepest = ReadBack(Chain(CDravObjectFiler::kDeepestNesting - 1, false));
  ASSERT_TRUE(deepest);
  // What the reader accepts at its limit must not be too deep for the writer.
  EXPECT_TRUE(Written(*deepest));
  EXPECT_THAT(DrawingText(*deepest), HasSubstr(R"(is="#62")"));
  EXPECT_FALSE(ReadBack(Chain(CDravObjectFiler::kDeepestNesting, false)));
}

TEST(ObjectFiler, ReadingTakesTimeInProportionToTheSize) {
  const auto secondsFor = [](int objects) {
    const XmlNode tree = Chain(objects, true);
    // The tree is built before the clock starts, so that its parsing is not counted.
    const std::clock_t start = std::clock();
    EXPECT_TRUE(ReadBack(tree));
    return double(std::clock() - start) / CLOCKS_PER_SEC;
  };
  // Sixteen times the objects: a search for each would take 256 times as long.
  const double few = secondsFor(625), many = secondsFor(10'000);
  RecordProperty("seconds", testing::PrintToString(std::pair(few, many)));
  // 64 is four times the 16 of proportional growth and a quarter of 256, which leaves room for
  // uneven timing on both sides.
  EXPECT_LT(many, 64 * few);
}

}  // namespace
