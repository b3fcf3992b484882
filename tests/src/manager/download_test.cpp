#include "src/manager/download.h"

#include <optional>

#include "platform/files/file.h"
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

// Whichever step fails, as a killed process would stop there, no file has the download's name
// until it is there whole; the next try takes that name.
TEST_F(DownloadFolder, DownloadIsNeverHalfUnderItsName) {
  const CString url = FromUtf8(server_.Url() + "/beam.dwg");
  const CString folder = folder_.Path(L"d");
  const CString path = PathAppendW(folder, L"beam.dwg");
  ASSERT_TRUE(CreateDirectoryW(folder));
  std::optional<CString> copy;
  for (int step = 1; !copy; ++step) {
    ASSERT_LT(step, 30);
    const FileFault fault(step, {*NativePath(folder)});
    copy = DvTcDownloadFile(url, folder);
    if (!copy) {
      EXPECT_FALSE(PathFileExistsW(path)) << fault.Victim();
      // What is written is a draft: a process killed there leaves nothing under the name.
      const std::string victim = fault.Victim();
      EXPECT_TRUE(victim.starts_with("rename") || !victim.ends_with("/d/beam.dwg")) << victim;
    }
  }
  EXPECT_EQ(copy, path);
  EXPECT_EQ(ReadWholeFile(path), "<Drawing><Line start='0,0' end='3,4'/></Drawing>");
  EXPECT_EQ(DvTcDownloadFile(url, folder), path);
}

TEST_F(DownloadFolder, FailedDownloadSaysNothingOfFiles) {
  std::optional<ERROR_MESSAGE> unwritten;
  EXPECT_FALSE(
      DvTcDownloadFile(FromUtf8(server_.Url() + "/missing.dwg"), folder_.Path(L"d"), &unwritten));
  EXPECT_FALSE(unwritten);
}

}  // namespace
