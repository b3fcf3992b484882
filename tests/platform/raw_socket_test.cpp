/*
 * Gets the raw socket service by its class id and checks that it refuses destinations other than
 * loopback.
 */
#include "platform/network/raw_socket.h"

#include <gtest/gtest.h>

#include "platform/com/activation.h"

namespace {

TEST(RawSocket, OnlyLoopbackIsEverSentTo) {
  // Comes first, so that CoCreateInstance can find the class.
  RegisterRawSocketService();
  const auto service = CoCreateInstance<IRawSocket>(CLSID_RawSocketService);
  // Not loopback addresses, yet ones that could not leave this computer.
  for (const char* name : {"0.0.0.0", "::"}) {
    Bytes address;
    ASSERT_EQ(GetAddrInfo(name, address), kNoSocketError);
    int32_t result = 0;
    service->SendTo(CComVariant::ByteArray(address), CComVariant::ByteArray(Bytes(8)), &result);
    // The refusal arrives through result, as a socket call would give it, with its reason in
    // WSAGetLastError.
    EXPECT_EQ(result, SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAENETUNREACH);
  }
}

}  // namespace
