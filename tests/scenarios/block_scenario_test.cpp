#include "platform/text/encoding.h"
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

class BlockScenario : public Scenario {
 protected:
  BlockScenario() {
    Drav(
        "palette p.dtc\nopen furniture.dwg\ndrop-entities 2\ndrop tree.dwg "
        "house.png\nsave-palette");
  }
};

TEST_F(BlockScenario, SavedToolsDrawInAnotherProcessWithTheirLayersAndUnits) {
  EXPECT_THAT(Drav("palette p.dtc\nsetvar INSUNITS 4\nclick Sofa 0,0\ndrag tree 5,5\n"
                   "set house Scale=3\nclick house 1,1\nlist\ngetvar CLAYER"),
              AllOf(ContainsRegex("1 insert block=Sofa [^\n]*layer=Furniture"),
                    HasSubstr("2 insert block=tree at=5,5 scale=25.4"),
                    ContainsRegex("3 image [^\n]*extents=1,1,4,3"), EndsWith("CLAYER = 0\n")));
}

TEST_F(BlockScenario, DamagedSourceFailsTheClickAndIsNamed) {
  for (const auto& [tool, file] : {std::pair{"Sofa", "furniture.dwg"}, {"house", "house.png"}}) {
    folder_.Write(FromUtf8(file), "damaged");
    const ProcessResult result = TryDrav(std::string("palette p.dtc\nclick ") + tool + " 0,0");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr(file));
  }
}

}  // namespace
