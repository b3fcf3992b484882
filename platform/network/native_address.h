// A socket address as Linux takes it. It differs from the platform's block of bytes only in the
// number of its family.
#pragma once

#include <netinet/in.h>

#include <optional>
#include <string>

#include "platform/network/sockets.h"

class NativeAddress {
 public:
  // From "127.0.0.1" or "::1".
  static std::optional<NativeAddress> Parse(const std::string& numeric);
  static std::optional<NativeAddress> FromBytes(ByteView socketAddress);
  static NativeAddress Loopback(AddressFamily family);

  Bytes ToBytes() const;
  bool IsLoopback() const;
  int Domain() const { return any_.sa_family; }

  const sockaddr* Get() const { return &any_; }
  socklen_t Size() const { return IsIpv6() ? sizeof ipv6_ : sizeof ipv4_; }

  // For a call that stores an address, with the room that it may use.
  sockaddr* Out() { return &any_; }
  static constexpr socklen_t kCapacity = sizeof(sockaddr_in6);

 private:
  bool IsIpv6() const { return Domain() == AF_INET6; }

  union {
    sockaddr_in6 ipv6_{};
    sockaddr_in ipv4_;
    sockaddr any_;
  };
};
