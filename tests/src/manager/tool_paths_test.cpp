#include "src/manager/tool_paths.h"

#include <cstdlib>

#include "platform/text/encoding.h"
#include "tests/support/host_test.h"

namespace {

class ToolPaths : public HostTest {
 protected:
  ToolPaths() { setenv("DRAV_PART", "door", 1); }
  ~ToolPaths() override { unsetenv("DRAV_PART"); }

  const CString door_ = folder_.Write(L"door.dwg", "door");
};

// A percent sign is an ordinary character in a name; the variable counts only where no file is
// named so.
TEST_F(ToolPaths, FileNamedLikeAVariableIsFoundAsWritten) {
  const CString literal = folder_.Write(L"%DRAV_PART%.dwg", "tree");
  const std::pair<CString, CString> cases[] = {
      {literal, literal},
      {L"%DRAV_PART%.dwg", literal},
      {folder_.Path(L"sub/%DRAV_PART%.dwg"), literal},
      {folder_.Path(L"sub/%DRAV_PART%"), L""},
      {L"%DRAV_PART%X.dwg", L""},
  };
  for (const auto& [stored, found] : cases) {
    EXPECT_EQ(DvTcFindFile(stored).value_or(L""), found) << ToUtf8(stored);
  }
  EXPECT_EQ(DvTcExpandToolPathVariables(literal), literal);
  EXPECT_EQ(DvTcExpandToolPathVariables(folder_.Path(L"%DRAV_PART%X.dwg")),
            folder_.Path(L"doorX.dwg"));
}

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
