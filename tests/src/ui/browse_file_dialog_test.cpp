/*
 * Runs the dialog that chooses the SourceFile of raster and block tools. Answers are given as text
 * commands before the "dialog" command that uses them up, and the results are read from its output
 * and from the tools' properties. The last test calls the builder of the image filters directly.
 */
#include "src/tools/raster/image_filters.h"
#include "tests/support/host_test.h"
#include "tests/support/pictures.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

class BrowseFileDialog : public HostTest {
 protected:
  BrowseFileDialog() {
    CreateDirectoryW(L"art");
    HvSaveImage(Picture("rg"), L"art/wide.png");
    HvSaveImage(Picture("r g"), L"art/Tall.bmp");
    // No image, so it must be absent from the listing of this folder.
    folder_.Write(L"art/notes.txt", "");
  }
};

TEST_F(BrowseFileDialog, ImageIsChosenForAllEditedToolsAndNamesThem) {
  const std::string blank = Run("add raster A\nadd raster B\nprops A,B");
  Run("answer File=art/wide.png cancel\ndialog A,B SourceFile");
  // Cancelling leaves both tools as they were, although a file had been chosen.
  EXPECT_EQ(Run("props A,B"), blank);
  Run("answer File=art/wide.png ok\ndialog A,B SourceFile");
  // The path is stored in full. The dot between art and wide in the pattern stands for the
  // separator.
  EXPECT_THAT(Run("props A,B"), AllOf(HasSubstr("ImageName = wide\n"),
                                      ContainsRegex("SourceFile = C:[^\n]*art.wide.png\n")));
}

TEST_F(BrowseFileDialog, ListsAndPreviewsTheImagesBesideThePresentOne) {
  // The dialog starts in the folder of the present file, so Tall.bmp is found without "art/".
  EXPECT_THAT(Run("add raster A\nset A SourceFile=art/wide.png\n"
                  "answer Files=Tall.bmp\nanswer Type=BITMAP\nanswer ok\ndialog A SourceFile"),
              AllOf(HasSubstr("{Tall.bmp, wide.png}\n  No preview"),
                    HasSubstr("Preview of 64 by 128 pixels"), HasSubstr("Files =  {Tall.bmp}")));
  EXPECT_THAT(Run("props A"), HasSubstr("ImageName = Tall\n"));
}

TEST_F(BrowseFileDialog, BlockToolsTakeOnlyADrawingThatExists) {
  Run("save plan.dwg\nadd block A\nadd block B");
  // Each refused answer leaves the dialog open for the next. The picture exists but is no drawing,
  // and gone.dwg does not exist.
  EXPECT_THAT(Run("answer File=art/wide.png ok\nanswer File=gone.dwg ok\n"
                  "answer Files=plan.dwg ok\ndialog A,B SourceFile"),
              AllOf(HasSubstr("no file \"art/wide.png\""), HasSubstr("no file \"gone.dwg\"")));
  EXPECT_THAT(Run("props A,B"), ContainsRegex("SourceFile = [^\n]*plan.dwg\n"));
}

TEST_F(BrowseFileDialog, ImageFiltersStartWithAllFormatsAndGoOnByName) {
  CString text;
  for (const auto& filter : BuildImageFileFilter(L"Zed:Z,zz;Able:a")) {
    text += filter.description + L"=" + filter.patterns + L" ";
  }
  // The entry for all formats keeps the given order, Z before A, while the single formats are
  // sorted by name.
  EXPECT_EQ(text, L"All image files=*.z,*.zz,*.a, ABLE=*.a, ZED=*.z,*.zz, ");
  EXPECT_TRUE(BuildImageFileFilter(L"").empty());
}

}  // namespace
