#include "src/manager/download.h"

#include <optional>

#include "platform/files/native_path.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "tests/support/file_fault.h"
#include "tests/support/host_test.h"
#include "tests/support/loopback_server.h"

namespace {

struct Unwritable {
  const char* what;
  int injected;  // the C library's reason, or 0 where the folder is a file
  const wchar_t* says;
};

class DownloadFolder : public HostTest {
 protected:
  DownloadFolder() { setenv("no_proxy", "127.0.0.1", true); }

  LoopbackServer server_;
};

TEST_F(DownloadFolder, CopyThatCannotBeWrittenSaysWhy) {
  constexpr Unwritable kCases[] = {
      {"full", ENOSPC, L"The disk is full"},
      {"closed to the user", EACCES, L"Access is denied"},
      {"on a read-only disk", EROFS, L"The disk is read-only"},
      {"a file", 0, L"A name on the path is a file, not a folder"},
  };
  const CString url = FromUtf8(server_.Url() + "/beam.dwg");
  int number = 0;
  for (const Unwritable& folder : kCases) {
    SCOPED_TRACE(folder.what);
    const CString path = folder_.Path(Format(L"downloads%d", ++number));
    if (folder.injected) {
      ASSERT_TRUE(CreateDirectoryW(path));
    } else {
      folder_.Write(PathFindFileNameW(path), "not a folder");
    }
    std::optional<ERROR_MESSAGE> unwritten;
    std::optional<CString> copy;
    {
      std::optional<FileFault> fault;
      if (folder.injected)
        fault.emplace(1, std::vector<std::filesystem::path>{*NativePath(path)}, folder.injected);
      copy = DvTcDownloadFile(url, path, &unwritten);
    }
    EXPECT_FALSE(copy);
    ASSERT_TRUE(unwritten);
    EXPECT_EQ(unwritten->code, kMessageFileNotWritten);
    EXPECT_THAT(unwritten->arguments,
                testing::ElementsAre(PathAppendW(path, L"beam.dwg"), CString(folder.says)));
  }
}

TEST_F(DownloadFolder, FailedDownloadSaysNothingOfFiles) {
  std::optional<ERROR_MESSAGE> unwritten;
  EXPECT_FALSE(
      DvTcDownloadFile(FromUtf8(server_.Url() + "/missing.dwg"), folder_.Path(L"d"), &unwritten));
  EXPECT_FALSE(unwritten);
}

}  // namespace
