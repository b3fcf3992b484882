#include "platform/network/sockets.h"

#include <arpa/inet.h>

#include <cstddef>

#include "platform/files/volumes.h"
#include "platform/network/native_address.h"
#include "platform/text/encoding.h"

namespace {

thread_local SocketError lastError = kNoSocketError;

}  // namespace

SocketError WSAGetLastError() { return lastError; }

void WSASetLastError(SocketError error) { lastError = error; }

AddressFamily FamilyOf(ByteView socketAddress) {
  return ByteReader(socketAddress).Read<AddressFamily>();
}

ByteView HostAddressOf(ByteView socketAddress) {
  ByteReader reader(socketAddress);
  switch (FamilyOf(socketAddress)) {
    case kFamilyIpv4:
      return reader.Seek(offsetof(sockaddr_in, sin_addr)).ReadBytes(sizeof(in_addr));
    case kFamilyIpv6:
      return reader.Seek(offsetof(sockaddr_in6, sin6_addr)).ReadBytes(sizeof(in6_addr));
  }
  return {};
}

SocketError GetAddrInfo(std::string_view ansiName, Bytes& socketAddress) {
  const auto server = Volumes().servers.find(FromAnsi(ansiName));
  const auto address = NativeAddress::Parse(
      server == Volumes().servers.end() ? std::string(ansiName) : ToAnsi(server->second));
  if (!address) return WSAHOST_NOT_FOUND;
  socketAddress = address->ToBytes();
  return kNoSocketError;
}
