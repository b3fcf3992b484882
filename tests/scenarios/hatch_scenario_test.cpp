/*
 * Turns hatches of a drawing into palette tools and checks that the tools fill with the same
 * hatches again and that their pictures show the fill. Each Drav call is a separate run, so what
 * one run makes reaches the next through the folder: p.dtc, its Images and made.dwg. The run that
 * saves the palette therefore comes before those that click its tools.
 */
#include <regex>

#include "host/catalog/tc_image.h"
#include "tests/support/scenario.h"

namespace {

using testing::HasSubstr;

// A clicked area may have another size than the source hatch, and then its count of lines and its
// extents differ. Each such word goes with the blank before it: "a extents=0,0,9,9 b" becomes "a
// b".
std::string WithoutGeometry(const std::string& listing) {
  return std::regex_replace(listing, std::regex(" (lines|extents)=\\S+"), "");
}

TEST_F(Scenario, DroppedHatchesComeOutTheSameInAnEmptyDrawing) {
  const std::string dropped =
      Drav("open hatches.dwg\npalette p.dtc\ndrop-entities 1 2 3\nsave-palette\nlist");
  const std::string made = Drav(
      "palette p.dtc\nclick BRICK 0,0 40,30\nclick User-defined 0,0 9,9\n"
      "drag Hemispherical 0,0 5,5\nsave made.dwg\nlist");
  EXPECT_EQ(WithoutGeometry(made), WithoutGeometry(dropped));
  // The first hatch is compared with its geometry too, so the corners 0,0 and 40,30 have to give
  // the extents and lines of the first one in hatches.dwg.
  EXPECT_EQ(made.substr(0, made.find('\n')), dropped.substr(0, dropped.find('\n')));
  EXPECT_EQ(Drav("open made.dwg\nlist"), made);
  EXPECT_THAT(Drav("open made.dwg\nlist layers"), HasSubstr("Masonry color=RGB:178,74,44"));
}

// A pattern file stays ANSI and writes what the code page lacks as an escape. A hatch of such a
// pattern becomes a tool of that name, blanks and all, and the tool fills with that pattern.
TEST_F(Scenario, PatternOutsideTheCodePageBecomesAToolOfItsName) {
  folder_.Write(L"drav.pat",
                "*\\U+0141AD  ONE, Slanted \\U+0141 lines\r\n45, 0,0, 0,2\r\n"
                "*CAF\xC9,Caf\xE9 tiles\r\n0, 0,0, 0,3\r\n90, 0,0, 0,3\r\n");
  // The angles are the 45 and 90 degrees of the pattern file in radians, and the spacings are its
  // 2 and 3.
  folder_.Write(L"own.dwg", R"(<Drawing>
      <Hatch pattern="ŁAD  ONE"><Family angle="0.7853981633974483" spacing="2"/>
        <Loop><Vertex value="0,0"/><Vertex value="9,0"/><Vertex value="9,9"/></Loop></Hatch>
      <Hatch pattern="CAFÉ"><Family spacing="3"/><Family angle="1.5707963267948966" spacing="3"/>
        <Loop><Vertex value="0,0"/><Vertex value="9,0"/><Vertex value="9,9"/></Loop></Hatch>
      </Drawing>)");
  EXPECT_EQ(Drav("open own.dwg\npalette p.dtc\ndrop-entities 1 2\nsave-palette\ntools"),
            "1 hatch ŁAD  ONE\n2 hatch CAFÉ\n");
  EXPECT_THAT(folder_.Read(L"p.dtc"), testing::AllOf(HasSubstr(R"(description=" Slanted Ł lines")"),
                                                     HasSubstr(R"(description="Café tiles")"),
                                                     HasSubstr(R"(file="Images\ŁAD  ONE64.PNG")")));
  EXPECT_THAT(
      Drav("palette p.dtc\nclick \"ŁAD  ONE\" 0,0 10,10\nclick CAFÉ 0,0 9,9\nlist"),
      testing::AllOf(HasSubstr("1 hatch pattern=\"ŁAD  ONE\""), HasSubstr("2 hatch pattern=CAFÉ")));
}

TEST_F(Scenario, HatchToolImagesShowTheirFills) {
  Drav("open hatches.dwg\npalette p.dtc\ndrop-entities 1 2 3\nsave-palette");
  // The painted pixels well inside the sample's outline that are nearer to a colour than this.
  const auto pixelsLike = [&](const CString& tool, DvCmRgb color, double distance) {
    DvTcImage image;
    // A picture that does not load counts as 0, which fails each check below.
    if (!image.Load(folder_.Path(L"Images/" + tool + L"64.PNG"))) return 0;
    int count = 0;
    for (int y = 9; y < 55; ++y) {
      for (int x = 9; x < 55; ++x) {
        const auto [rgb, alpha] = image.GetBitmap()->at(x, y);
        count += alpha > 0 && std::hypot(rgb.red - color.red, rgb.green - color.green,
                                         rgb.blue - color.blue) < distance;
      }
    }
    return count;
  };
  // Of the 46 by 46, or 2116, pixels looked at, lines colour some but not most: over 60 shows that
  // they are drawn, under 600 that the area is not solid.
  const auto isLines = testing::AllOf(testing::Gt(60), testing::Lt(600));
  // Within 300 of black lie dark and middling colours, such as 178,74,44 at about 198, but not
  // white at about 442.
  EXPECT_THAT(pixelsLike(L"BRICK", kRgbBlack, 300), isLines);
  EXPECT_THAT(pixelsLike(L"User-defined", {60, 130, 70}, 60), isLines);
  EXPECT_GT(pixelsLike(L"Hemispherical", {20, 80, 170}, 80), 100);
  EXPECT_GT(pixelsLike(L"Hemispherical", {0, 255, 255}, 80), 100);
}

}  // namespace
