#include "src/manager/block_import.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

constexpr const char* kDrawingOfA = "<Drawing><Block name='A'/></Drawing>";

// What the scopes keep goes with the next scope that does not use it.
class DropSourceDrawings : public testing::Test {
 protected:
  ~DropSourceDrawings() override { const OneReadPerDrawing forgetting; }

  const ScratchFolder folder_;
  const CString path_ = folder_.Write(L"plan.dwg", kDrawingOfA);
};

TEST_F(DropSourceDrawings, DrawingIsReadOnceWhileItStaysTheSame) {
  const auto first = OpenDrawingFile(path_).database;
  EXPECT_NE(OpenDrawingFile(path_).database, first);

  std::shared_ptr<const DvDbDatabase> shared;
  {
    const OneReadPerDrawing drop;
    shared = OpenDrawingFile(path_).database;
    ASSERT_TRUE(shared);
    EXPECT_EQ(OpenDrawingFile(path_).database, shared);
    EXPECT_TRUE(DrawingHasBlock(L"A", path_));
  }
  {
    const OneReadPerDrawing nextDrop;
    EXPECT_EQ(OpenDrawingFile(path_).database, shared);
  }
  { const OneReadPerDrawing dropOfSomethingElse; }
  const OneReadPerDrawing laterDrop;
  EXPECT_NE(OpenDrawingFile(path_).database, shared);
}

TEST_F(DropSourceDrawings, DrawingThatChangesIsReadAgain) {
  const OneReadPerDrawing drop;
  EXPECT_TRUE(DrawingHasBlock(L"A", path_));
  folder_.Write(L"plan.dwg", "<Drawing><Block name='B'/></Drawing>");
  EXPECT_FALSE(DrawingHasBlock(L"A", path_));
  EXPECT_TRUE(DrawingHasBlock(L"B", path_));

  // A file that cannot be read is not kept for later.
  folder_.Write(L"plan.dwg", "<Drawing>");
  EXPECT_FALSE(OpenDrawingFile(path_).database);
  folder_.Write(L"plan.dwg", kDrawingOfA);
  EXPECT_TRUE(DrawingHasBlock(L"A", path_));
}

}  // namespace
