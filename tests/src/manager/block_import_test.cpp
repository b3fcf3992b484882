#include "src/manager/block_import.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

constexpr const char* kDrawingOfA = "<Drawing><Block name='A'/></Drawing>";

TEST(OneReadPerDrawing, DrawingIsReadOnceWhileItStaysTheSame) {
  const ScratchFolder folder;
  const CString path = folder.Write(L"plan.dwg", kDrawingOfA);
  const auto first = OpenDrawingFile(path).database;
  EXPECT_NE(OpenDrawingFile(path).database, first);

  const OneReadPerDrawing reads;
  const auto shared = OpenDrawingFile(path).database;
  ASSERT_TRUE(shared);
  EXPECT_EQ(OpenDrawingFile(path).database, shared);
  EXPECT_TRUE(DrawingHasBlock(L"A", path));
}

TEST(OneReadPerDrawing, DrawingThatChangesIsReadAgain) {
  const ScratchFolder folder;
  const CString path = folder.Write(L"plan.dwg", kDrawingOfA);
  const OneReadPerDrawing reads;
  EXPECT_TRUE(DrawingHasBlock(L"A", path));
  folder.Write(L"plan.dwg", "<Drawing><Block name='B'/></Drawing>");
  EXPECT_FALSE(DrawingHasBlock(L"A", path));
  EXPECT_TRUE(DrawingHasBlock(L"B", path));

  // A file that cannot be read is not kept for later.
  folder.Write(L"plan.dwg", "<Drawing>");
  EXPECT_FALSE(OpenDrawingFile(path).database);
  folder.Write(L"plan.dwg", kDrawingOfA);
  EXPECT_TRUE(DrawingHasBlock(L"A", path));
}

}  // namespace
