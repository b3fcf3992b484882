/*
 * Checks block and image tools from the drop to the drawing they are clicked into. The fixture
 * saves a palette with one run of the program, and the tests load it in later runs, so only what
 * is in the files carries over. The list output then shows the scale, layer and extents of what
 * was inserted.
 */
#include "platform/text/encoding.h"
#include "tests/support/drawings.h"
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

class BlockScenario : public Scenario {
 protected:
  BlockScenario() {
    // The tools come out as Sofa, tree and house. The tests click them by these names.
    Drav(
        "palette p.dtc\nopen furniture.dwg\ndrop-entities 2\ndrop tree.dwg "
        "house.png\nsave-palette");
  }
};

TEST_F(BlockScenario, SavedToolsDrawInAnotherProcessWithTheirLayersAndUnits) {
  // INSUNITS 4 is millimetres, so the tree, drawn in inches, goes in at 25.4. The image at Scale=3
  // is 3 wide and 2 high. CLAYER must still be 0 after the sofa went to its own layer.
  EXPECT_THAT(Drav("palette p.dtc\nsetvar INSUNITS 4\nclick Sofa 0,0\ndrag tree 5,5\n"
                   "set house Scale=3\nclick house 1,1\nlist\ngetvar CLAYER"),
              AllOf(ContainsRegex("1 insert block=Sofa [^\n]*layer=Furniture"),
                    HasSubstr("2 insert block=tree at=5,5 scale=25.4"),
                    ContainsRegex("3 image [^\n]*extents=1,1,4,3"), EndsWith("CLAYER = 0\n")));
}

// An inch block of a millimetre drawing from another program.
TEST_F(BlockScenario, BlockOfADxfGoesInInItsOwnUnits) {
  folder_.Write(L"bolt.dxf", Dxf("0 SECTION 2 HEADER 9 $INSUNITS 70 4 0 ENDSEC 0 SECTION 2 TABLES "
                                 "0 TABLE 2 BLOCK_RECORD 0 BLOCK_RECORD 2 Bolt 70 1 0 ENDTAB "
                                 "0 ENDSEC 0 SECTION 2 BLOCKS 0 BLOCK 2 Bolt 0 LINE 11 1 0 ENDBLK "
                                 "0 ENDSEC 0 SECTION 2 ENTITIES 0 INSERT 2 Bolt 0 ENDSEC 0 EOF"));
  // The block record says 1, inches, while the header says 4. Scales of 1 and then 25.4 show that
  // the record decides. With the header's units they would be about 0.039 and 1.
  EXPECT_THAT(Drav("palette p.dtc\nopen bolt.dxf\ndrop-entities 1\nnew\nsetvar INSUNITS 1\n"
                   "click Bolt 0,0\nlist\nnew\nsetvar INSUNITS 4\nclick Bolt 0,0\nlist"),
              AllOf(HasSubstr("insert block=Bolt at=0,0 scale=1 rotation=0"),
                    HasSubstr("insert block=Bolt at=0,0 scale=25.4 rotation=0")));
}

TEST_F(BlockScenario, DamagedSourceFailsTheClickAndIsNamed) {
  for (const auto& [tool, file] : {std::pair{"Sofa", "furniture.dwg"}, {"house", "house.png"}}) {
    // The palette was saved while the source was whole, so the click has to read the source again
    // to notice.
    folder_.Write(FromUtf8(file), "damaged");
    const ProcessResult result = TryDrav(std::string("palette p.dtc\nclick ") + tool + " 0,0");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr(file));
  }
}

}  // namespace
