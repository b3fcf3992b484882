#include "src/manager/tool_paths.h"

#include "platform/text/encoding.h"
#include "tests/support/host_test.h"

namespace {

class ToolPaths : public HostTest {};

TEST_F(ToolPaths, ContentFileMustFitTheDropDescriptor) {
  // "padding\fits.dwg" in the folder
  const std::wstring padding(MAX_PATH - 1 - folder_.Path(L"").GetLength() - 10, L'p');
  const CString fits = folder_.Write(padding + L"/fits.dwg", "fits");
  const CString longer = folder_.Write(padding + L"/longer.dwg", "longer");
  EXPECT_EQ(fits.GetLength(), MAX_PATH - 1);
  EXPECT_EQ(DvTcFindContentFile(fits), fits);
  EXPECT_EQ(DvTcFindFile(longer), longer);
  EXPECT_FALSE(DvTcFindContentFile(longer));
}

}  // namespace
