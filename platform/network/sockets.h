// Socket addresses, socket errors and name resolution, with the numbers that Windows gives them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text/bytes.h"

enum SocketError : int32_t {
  kNoSocketError = 0,
  WSA_NOT_ENOUGH_MEMORY = 8,
  WSAEINTR = 10004,
  WSAEACCES = 10013,
  WSAEFAULT = 10014,
  WSAEINVAL = 10022,
  WSAEWOULDBLOCK = 10035,
  WSAEINPROGRESS = 10036,
  WSAENOTSOCK = 10038,
  WSAEDESTADDRREQ = 10039,
  WSAEMSGSIZE = 10040,
  WSAESOCKTNOSUPPORT = 10044,
  WSAEOPNOTSUPP = 10045,
  WSAEAFNOSUPPORT = 10047,
  WSAEADDRNOTAVAIL = 10049,
  WSAENETDOWN = 10050,
  WSAENETUNREACH = 10051,
  WSAENETRESET = 10052,
  WSAECONNABORTED = 10053,
  WSAECONNRESET = 10054,
  WSAENOBUFS = 10055,
  WSAENOTCONN = 10057,
  WSAESHUTDOWN = 10058,
  WSAETIMEDOUT = 10060,
  WSAEHOSTUNREACH = 10065,
  WSANOTINITIALISED = 10093,
  WSASYSCALLFAILURE = 10107,
  WSATYPE_NOT_FOUND = 10109,
  WSAHOST_NOT_FOUND = 11001,
  WSATRY_AGAIN = 11002,
  WSANO_RECOVERY = 11003,
  WSANO_DATA = 11004,
};

// Why the last socket call of this thread failed.
SocketError WSAGetLastError();
void WSASetLastError(SocketError error);

// A socket address is a block of bytes that starts with one of these.
enum AddressFamily : uint16_t { kFamilyIpv4 = 2, kFamilyIpv6 = 23 };

AddressFamily FamilyOf(ByteView socketAddress);
// The 4 or 16 bytes that name the host; empty for a block that is too short or of another family.
ByteView HostAddressOf(ByteView socketAddress);

// The socket address of a numeric address or of a server of the volume table. No name server is
// ever asked: a server that the table lacks has no share that could be opened.
SocketError GetAddrInfo(std::string_view ansiName, Bytes& socketAddress);
