// A web server on loopback for the tests of downloads. It serves one drawing for every path, but
// for a few that it treats as their names say: "/other/..." is another drawing, "/missing..." is
// not found, "/to-a-local-file..." is sent on to a local file, "/loop..." to itself, "/short..."
// and "/huge..." announce more than they send, and "/growing/..." is a longer line each time.
#pragma once

#include <string>
#include <thread>

#include "platform/files/file.h"

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  // "http://127.0.0.1:PORT", without a final slash.
  const std::string& Url() const { return url_; }

 private:
  static void Serve(const FileHandle& client);

  FileHandle socket_;
  std::string url_;
  std::jthread thread_;
};
