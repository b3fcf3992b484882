/*
 * Answers real HTTP requests over TCP, choosing the reply by how the request line starts. The
 * constructor binds, listens and learns its port before it starts the thread, so a client can
 * connect as soon as the object exists. The thread serves one connection after another until
 * accept fails.
 */
#include "tests/support/loopback_server.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, which lets the system pick a free one; getsockname then writes it into
  // address for the URL.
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

// Wakes the thread from accept, which then fails and ends the loop. thread_ is declared last, so
// it is joined before socket_ goes away.
LoopbackServer::~LoopbackServer() { shutdown(socket_.Descriptor(), SHUT_RDWR); }

void LoopbackServer::Serve(const FileHandle& client) {
  std::string request;
  // Reads up to the blank line that ends the headers, or until the client stops sending.
  for (char byte; !request.ends_with("\r\n\r\n") && read(client.Descriptor(), &byte, 1) == 1;)
    request += byte;
  std::string reply = "HTTP/1.0 200 OK\r\n\r\n<Drawing><Line start='0,0' end='3,4'/></Drawing>";
  if (request.starts_with("GET /other/"))
    reply = "HTTP/1.0 200 OK\r\n\r\n<Drawing><Circle radius='2'/></Drawing>";
  if (request.starts_with("GET /missing")) reply = "HTTP/1.0 404 Not Found\r\n\r\n<Drawing/>";
  if (request.starts_with("GET /to-a-local-file"))
    reply = "HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n";
  if (request.starts_with("GET /loop")) reply = "HTTP/1.0 302 Found\r\nLocation: /loop\r\n\r\n";
  if (request.starts_with("GET /short"))
    reply = "HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n<Drawing/>";
  if (request.starts_with("GET /huge"))
    reply = "HTTP/1.0 200 OK\r\nContent-Length: 300000000\r\n\r\n<Drawing/>";
  if (request.starts_with("GET /growing/")) {
    // Shared by all servers of the process: the first reply ends its line at 1,0, the second at
    // 2,0.
    static std::atomic<int> served = 0;
    reply = "HTTP/1.0 200 OK\r\n\r\n<Drawing><Line start='0,0' end='" + std::to_string(++served) +
            ",0'/></Drawing>";
  }
  // Without MSG_NOSIGNAL, a client that hangs up early would end the test process with SIGPIPE.
  send(client.Descriptor(), reply.data(), reply.size(), MSG_NOSIGNAL);
}
