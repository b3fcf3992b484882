/*
 * Exercises HvPing against the real loopback and against a scripted network that records what is
 * sent and supplies the answer. The real tests skip themselves where raw sockets are refused. The
 * scripted ones check the bytes of each request, the number of tries and the status for each kind
 * of reply or failure.
 */
#include "src/pathutil/ping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files/file.h"
#include "platform/network/native_address.h"
#include "tests/src/pathutil/fixtures.h"

namespace {

using enum PingStatus;
using testing::Each;

// As a receiver checks it: the big-endian words, the checksum among them, add up to all ones.
bool SumsToAllOnes(ByteView bytes, uint32_t sum = 0) {
  // An odd last byte counts as the high half of a word padded with zero. Taking the sum modulo
  // 0xFFFF does the work of folding the carries back in.
  for (size_t i = 0; i < bytes.size(); ++i) sum += i % 2 ? bytes[i] : bytes[i] << 8;
  return sum % 0xFFFF == 0;
}

bool HasRawSockets(AddressFamily family) {
  const NativeAddress loopback = NativeAddress::Loopback(family);
  const FileHandle raw(socket(loopback.Domain(), SOCK_RAW, IPPROTO_ICMP));
  // Binding as well as opening shows that the family's loopback address exists on this machine.
  return raw && bind(raw.Descriptor(), loopback.Get(), loopback.Size()) == 0;
}

TEST(Ping, Ipv4LoopbackAnswers) {
  if (!HasRawSockets(kFamilyIpv4)) GTEST_SKIP() << "raw sockets are not to be had here";
  RegisterRawSocketService();
  EXPECT_EQ(HvPing().Ping(L"127.0.0.1"), kOk);
}

TEST(Ping, Ipv6LoopbackAnswers) {
  if (!HasRawSockets(kFamilyIpv6)) GTEST_SKIP() << "raw IPv6 sockets are not to be had here";
  RegisterRawSocketService();
  EXPECT_EQ(HvPing().Ping(L"::1"), kOk);
}

TEST(Ping, ProcessWithoutTheRightToRawSocketsIsDenied) {
  constexpr uid_t kNobody = 65534;
  RegisterRawSocketService();
  // Only the effective user changes, so the real one can be taken back. The ping must run before
  // that, and the restoring must come before the skip, or later tests would run without their
  // rights.
  const bool dropped = seteuid(kNobody) == 0;
  const bool stillAllowed = HasRawSockets(kFamilyIpv4);
  const PingStatus status = HvPing().Ping(L"127.0.0.1");
  ASSERT_TRUE(!dropped || seteuid(getuid()) == 0);
  if (stillAllowed) GTEST_SKIP() << "the right to raw sockets cannot be given up here";
  EXPECT_EQ(status, kPermissionDenied);
}

TEST(Ping, SilentHostGetsTwoWellFormedRequests) {
  ScriptedNetwork network;
  EXPECT_EQ(HvPing().Ping(L"127.0.0.1"), kNoReply);
  ASSERT_EQ(network.sent.size(), 2U);
  EXPECT_NE(network.sent[0], network.sent[1]);
  for (const Bytes& packet : network.sent) {
    // An ICMP header of 8 bytes, then 5 bytes, then 32 times the character 4. Type 8 is an echo
    // request, and the identifier is the low half of the process id.
    ASSERT_EQ(packet.size(), 45U);
    EXPECT_EQ(packet[0], 8);
    EXPECT_EQ(ByteReader(packet).Seek(4).Read<uint16_t>(), getpid() & 0xFFFF);
    EXPECT_EQ(packet[8], 0);
    EXPECT_THAT(Bytes(packet.begin() + 13, packet.end()), Each('4'));
    EXPECT_TRUE(SumsToAllOnes(packet));
  }
}

TEST(Ping, Ipv6ChecksumCoversBothAddresses) {
  ScriptedNetwork network;
  network.route = NativeAddress::Parse("::700")->ToBytes();
  EXPECT_EQ(HvPing().Ping(L"::1"), kNoReply);
  ASSERT_EQ(network.sent.size(), 2U);
  for (const Bytes& packet : network.sent) {
    ASSERT_EQ(packet.size(), 40U);
    EXPECT_EQ(packet[0], 128);
    EXPECT_THAT(Bytes(packet.begin() + 8, packet.end()), Each('6'));
    // ICMPv6 sums a pseudo-header too: source ::700 gives 0x700, destination ::1 gives 1, then
    // come the length 40 and the protocol number 58.
    EXPECT_TRUE(SumsToAllOnes(packet, 0x700 + 1 + 40 + 58));
  }
}

TEST(Ping, NothingIsSentWhenTheRouteIsUnknown) {
  ScriptedNetwork network;
  EXPECT_EQ(HvPing().Ping(L"::1"), kFailed);
  // An address cut off after four bytes is no more use than none: without a source address the
  // checksum cannot be formed.
  network.route = Bytes{kFamilyIpv6, 0, 0, 0};
  EXPECT_EQ(HvPing().Ping(L"::1"), kFailed);
  EXPECT_TRUE(network.sent.empty());
}

TEST(Ping, FirstDatagramDecidesAndAnyEchoReplyCounts) {
  // The last byte of the scripted reply is its ICMP type, and 3 means destination unreachable.
  // Twenty zero bytes have the length of a bare IPv4 header. An IPv6 raw socket delivers no IP
  // header, so there the type, 129 for an echo reply, comes first.
  Bytes unreachable = ScriptedNetwork::Ipv4Reply();
  unreachable.back() = 3;
  const std::tuple<const wchar_t*, Bytes, PingStatus> cases[] = {
      {L"127.0.0.1", ScriptedNetwork::Ipv4Reply(), kOk},
      {L"127.0.0.1", unreachable, kBadReply},
      {L"127.0.0.1", Bytes(20), kBadReply},
      {L"::1", Bytes{129}, kOk},
      {L"::1", Bytes{1}, kBadReply},
      {L"::1", Bytes{}, kBadReply},
  };
  for (const auto& [host, datagram, status] : cases) {
    ScriptedNetwork network;
    network.route = NativeAddress::Loopback(kFamilyIpv6).ToBytes();
    network.incoming = datagram;
    EXPECT_EQ(HvPing().Ping(host), status) << datagram.size() << " bytes";
    // A bad reply ends the ping; the second request is for silence.
    EXPECT_EQ(network.sent.size(), 1U);
  }
}

TEST(Ping, EachFailureHasItsStatus) {
  ScriptedNetwork network;
  EXPECT_EQ(HvPing().Ping(L"nowhere"), kHostNotFound);
  EXPECT_EQ(network.probes, 0);

  // Settings stay in force from here on, so each later failure must win over those already set. A
  // refused send is not repeated, while a network that is down ends like a silent host.
  network.sendError = WSAEACCES;
  EXPECT_EQ(HvPing().Ping(L"127.0.0.1"), kPermissionDenied);
  EXPECT_EQ(network.sent.size(), 1U);
  network.sendError = WSAENETDOWN;
  EXPECT_EQ(HvPing().Ping(L"127.0.0.1"), kNoReply);
  network.waitFails = true;
  EXPECT_EQ(HvPing().Ping(L"127.0.0.1"), kWaitFailed);
  network.creation = E_FAIL;
  EXPECT_EQ(HvPing().Ping(L"127.0.0.1"), kNoSocket);
  CoRevokeClass(CLSID_RawSocketService);
  EXPECT_EQ(HvPing().Ping(L"127.0.0.1"), kNoSocket);
}

}  // namespace
