#include "platform/network/native_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

std::optional<NativeAddress> NativeAddress::Parse(const std::string& numeric) {
  NativeAddress address;
  if (inet_pton(AF_INET, numeric.c_str(), &address.ipv4_.sin_addr) == 1) {
    address.ipv4_.sin_family = AF_INET;
  } else if (inet_pton(AF_INET6, numeric.c_str(), &address.ipv6_.sin6_addr) == 1) {
    address.ipv6_.sin6_family = AF_INET6;
  } else {
    return std::nullopt;
  }
  return address;
}

std::optional<NativeAddress> NativeAddress::FromBytes(ByteView socketAddress) {
  if (HostAddressOf(socketAddress).empty()) return std::nullopt;
  NativeAddress address;
  std::memcpy(&address.ipv6_, socketAddress.data(),
              std::min<size_t>(socketAddress.size(), kCapacity));
  address.any_.sa_family = FamilyOf(socketAddress) == kFamilyIpv6 ? AF_INET6 : AF_INET;
  return address;
}

NativeAddress NativeAddress::Loopback(AddressFamily family) {
  return *Parse(family == kFamilyIpv6 ? "::1" : "127.0.0.1");
}

Bytes NativeAddress::ToBytes() const {
  Bytes bytes;
  ByteWriter(bytes).Write(ipv6_).Seek(0).Write(IsIpv6() ? kFamilyIpv6 : kFamilyIpv4);
  bytes.resize(Size());
  return bytes;
}

bool NativeAddress::IsLoopback() const {
  if (IsIpv6()) return IN6_IS_ADDR_LOOPBACK(&ipv6_.sin6_addr);
  return ntohl(ipv4_.sin_addr.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}
