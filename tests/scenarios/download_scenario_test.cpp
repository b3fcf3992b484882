#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/files/file.h"
#include "tests/support/scenario.h"

namespace {

using testing::HasSubstr;

// Serves one drawing on loopback for every path, but for two that it treats as their names say.
class LoopbackServer {
 public:
  LoopbackServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(socket_.Descriptor(), generic, size) == 0 &&
                listen(socket_.Descriptor(), 4) == 0 &&
                getsockname(socket_.Descriptor(), generic, &size) == 0);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::jthread([this] {
      while (const FileHandle client{accept(socket_.Descriptor(), nullptr, nullptr)}) Serve(client);
    });
  }
  ~LoopbackServer() { shutdown(socket_.Descriptor(), SHUT_RDWR); }

  const std::string& Url() const { return url_; }

 private:
  static void Serve(const FileHandle& client) {
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && read(client.Descriptor(), &byte, 1) == 1;)
      request += byte;
    std::string reply = "HTTP/1.0 200 OK\r\n\r\n<Drawing><Line start='0,0' end='3,4'/></Drawing>";
    if (request.starts_with("GET /missing")) reply = "HTTP/1.0 404 Not Found\r\n\r\n<Drawing/>";
    if (request.starts_with("GET /to-a-local-file"))
      reply = "HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n";
    send(client.Descriptor(), reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  FileHandle socket_{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  std::string url_;
  std::jthread thread_;
};

class Download : public Scenario {
 protected:
  Download() {
    setenv("DRAV_PROFILE", folder_.Native().c_str(), true);
    setenv("no_proxy", "127.0.0.1", true);
  }
  ~Download() override { unsetenv("DRAV_PROFILE"); }

  static bool Downloaded(const std::string& name) {
    return std::filesystem::exists("Support/ToolPaletteDownloads/" + name);
  }

  LoopbackServer server_;
};

TEST_F(Download, DroppedLinkBecomesAToolWhoseFileStaysInTheDownloadFolder) {
  EXPECT_THAT(
      Drav("drop " + server_.Url() + "/a/..%2F..%5CMy%20Beam.dwg\nclick \"My Beam\" 0,0\nlist"),
      HasSubstr("extents=0,0,3,4"));
  EXPECT_TRUE(Downloaded("My Beam.dwg"));
}

TEST_F(Download, ToolWithAUrlFetchesItBeforeItRuns) {
  folder_.Write(
      L"p.dtc",
      R"(<Palette><Tool name="Web" class="{C9AB9290-FC5A-458B-AEB4-BDF9BE6A5E55}"><Data><Block>
      <BlockType>2</BlockType><BlockName>Web</BlockName><SourceFile>)" +
          server_.Url() + "/%2E%2E</SourceFile></Block></Data></Tool></Palette>");
  EXPECT_THAT(Drav("palette p.dtc\nclick Web 0,0\nprops Web"),
              HasSubstr("ToolPaletteDownloads\\Drawing\n"));
}

TEST_F(Download, OnlyWhatAWebServerReallyServesIsFetched) {
  const std::string local = "file://" + (folder_.Native() / "tree.dwg").string();
  for (const std::string& url :
       {server_.Url() + "/missing.dwg", server_.Url() + "/to-a-local-file.dwg", local}) {
    EXPECT_THAT(TryDrav("drop " + url).errors, HasSubstr("no tool could be made of " + url));
  }
  EXPECT_FALSE(Downloaded(""));
}

TEST_F(Download, DownloadFolderThatIsAFileIsNamedWithTheReason) {
  folder_.Write(L"Support/ToolPaletteDownloads", "not a folder");
  const std::string url = server_.Url() + "/beam.dwg";
  const ProcessResult result = TryDrav("drop " + url);
  EXPECT_THAT(result.out, HasSubstr("ToolPaletteDownloads\\beam.dwg\" could not be written: A name "
                                    "on the path is a file, not a folder."));
  EXPECT_THAT(result.errors, HasSubstr("no tool could be made of " + url));
}

TEST_F(Download, DownloadWithoutATemporaryFolderIsNamedWithTheReason) {
  const std::string url = server_.Url() + "/beam.dwg";
  folder_.Write(L"script.drav", "drop " + url);
  const ProcessResult result =
      Shell("TMPDIR=/nonexistent '" + (BuildFolder() / "drav").string() + "' script.drav");
  EXPECT_THAT(result.out, HasSubstr("\" could not be written: The folder does not exist."));
  EXPECT_THAT(result.errors, HasSubstr("no tool could be made of " + url));
  EXPECT_FALSE(Downloaded("beam.dwg"));
}

}  // namespace
