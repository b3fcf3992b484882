#include "src/manager/drop_readers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace {

constexpr const char* kTwoLines = R"(<Drawing><Line end="1,0"/><Line end="0,1"/></Drawing>)";

// The check of a drag and its drop look at the same drawing, which the drop need not read again.
TEST(DroppedDrawing, EarlierReadIsTakenWhileTheFileStaysAsItWas) {
  const ScratchFolder folder;
  const CString path = folder.Write(L"dragged.dwg", kTwoLines);
  const auto checked = std::make_shared<const DrawingEntities>(DvTcReadDrawingEntities(path));
  ASSERT_EQ(checked->status, eOk);
  EXPECT_EQ(DvTcReadDrawingEntitiesAgain(path, checked), checked);

  folder.Write(L"dragged.dwg", R"(<Drawing><Circle radius="2"/></Drawing>)");
  const auto changed = DvTcReadDrawingEntitiesAgain(path, checked);
  ASSERT_NE(changed, checked);
  ASSERT_EQ(changed->status, eOk);
  EXPECT_EQ(changed->ids.size(), 1U);

  // Nothing is taken from a read that failed, nor for a file that has gone.
  const auto failed = std::make_shared<const DrawingEntities>(DvTcReadDrawingEntities(path, 0));
  EXPECT_EQ(failed->status, eKeyNotFound);
  EXPECT_EQ(DvTcReadDrawingEntitiesAgain(path, failed)->ids.size(), 1U);
  ASSERT_TRUE(std::filesystem::remove(folder.Native() / "dragged.dwg"));
  EXPECT_EQ(DvTcReadDrawingEntitiesAgain(path, changed)->status, eInvalidInput);
  EXPECT_EQ(DvTcReadDrawingEntitiesAgain(path, nullptr)->status, eInvalidInput);
}

}  // namespace
