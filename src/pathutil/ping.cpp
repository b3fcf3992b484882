/*
 * Sends an ICMP or ICMPv6 echo request and judges the first datagram that comes back. Ping
 * resolves the name, picks the protocol by address family, opens the socket and builds one packet,
 * which is stamped afresh for each attempt. The steps share destination_, protocol_ and service_,
 * so their order is fixed: the later ones read what the earlier ones have set.
 */
#include "src/pathutil/ping.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/clock.h"
#include "platform/com/activation.h"
#include "platform/environment.h"

// What differs between the two protocols, so that sending and receiving can share their code.
struct HvPing::Protocol {
  uint8_t number;
  uint8_t requestType;
  uint8_t replyType;
  size_t replyTypeOffset;  // an IPv4 datagram is received with its IP header
  int32_t replyRoom;
  uint8_t filler;
};

const HvPing::Protocol HvPing::kIcmp = {.number = 1,
                                        .requestType = 8,
                                        .replyType = 0,
                                        .replyTypeOffset = 20,
                                        .replyRoom = 321,
                                        .filler = '4'};
const HvPing::Protocol HvPing::kIcmpv6 = {.number = 58,
                                          .requestType = 128,
                                          .replyType = 129,
                                          .replyTypeOffset = 0,
                                          .replyRoom = 296,
                                          .filler = '6'};

namespace {

constexpr int kAttempts = 2;
constexpr int32_t kWaitSeconds = 1;
constexpr int32_t kAddressRoom = 128;

// The request. Whatever is not written stays zero.
constexpr size_t kChecksumOffset = 2;
constexpr size_t kIdentifierOffset = 4;
constexpr size_t kSequenceOffset = 6;
constexpr size_t kIpv4TimeOffset = 9;
constexpr size_t kHeaderSize = 8;
constexpr size_t kFillerSize = 32;

// RFC 1071. Summed in the machine's byte order, the result is right when stored in that order.
uint16_t InternetChecksum(ByteView bytes) {
  constexpr int kWordBits = 16;
  uint32_t sum = 0;
  // Even bytes are the low halves of the words, odd ones the high halves: 08 00 34 12 gives 0x0008
  // + 0x1234 = 0x123C, and the complement 0xEDC3. An odd last byte counts as if a zero followed
  // it.
  for (size_t i = 0; i < bytes.size(); ++i) sum += bytes[i] << (i % 2 * CHAR_BIT);
  while (sum > UINT16_MAX) sum = (sum & UINT16_MAX) + (sum >> kWordBits);
  return static_cast<uint16_t>(~sum);
}

}  // namespace

PingStatus HvPing::Ping(HvString hostName) {
  if (const SocketError error = GetAddrInfo(hostName.ToAnsi(), destination_)) {
    return StatusOfResolveError(error);
  }
  const AddressFamily family = FamilyOf(destination_);
  if (family != kFamilyIpv4 && family != kFamilyIpv6) return PingStatus::kFailed;
  // Has to precede OpenSocket, which takes the protocol number from here.
  protocol_ = family == kFamilyIpv6 ? &kIcmpv6 : &kIcmp;
  if (!OpenSocket()) return PingStatus::kNoSocket;

  Bytes packet = BuildRequest();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!Stamp(packet)) return PingStatus::kFailed;
    // After any other failure the attempt goes on, and ends as one that got no answer.
    if (SendEcho(packet) == PingStatus::kPermissionDenied) return PingStatus::kPermissionDenied;
    // Preset to the error value, so that a service call that fails without writing its result
    // counts as a failed wait. Zero means that the time ran out, and leads to the next attempt.
    int32_t ready = SOCKET_ERROR;
    service_->WaitForData(kWaitSeconds, &ready);
    if (ready == SOCKET_ERROR) return PingStatus::kWaitFailed;
    // The first datagram settles the probe, even when it is no echo reply.
    if (ready != 0) return ReadReply();
  }
  return PingStatus::kNoReply;
}

bool HvPing::OpenSocket() {
  service_ = CoCreateInstance<IRawSocket>(CLSID_RawSocketService);
  return service_ && SUCCEEDED(service_->CreateSocket(FamilyOf(destination_), kRawSocketType,
                                                      protocol_->number));
}

Bytes HvPing::BuildRequest() const {
  Bytes packet(kHeaderSize);
  ByteWriter writer(packet);
  writer.Write(protocol_->requestType);
  // Only the low 16 bits of the process id fit the identifier field.
  writer.Seek(kIdentifierOffset).Write(static_cast<uint16_t>(GetCurrentProcessId()));
  if (protocol_ == &kIcmp) writer.Seek(kIpv4TimeOffset).Write(GetTickCount());
  // The filler is appended last, behind the time that an IPv4 request carries in its data.
  packet.resize(packet.size() + kFillerSize, protocol_->filler);
  return packet;
}

bool HvPing::Stamp(Bytes& packet) const {
  ByteWriter writer(packet);
  writer.Seek(kSequenceOffset).Write(static_cast<uint16_t>(GetTickCount()));
  // The checksum is computed with its own field at zero. On the second attempt the field still
  // holds the first checksum, which would otherwise be summed too.
  writer.Seek(kChecksumOffset).Write(uint16_t{0});
  const std::optional<uint16_t> checksum =
      protocol_ == &kIcmp ? InternetChecksum(packet) : ComputeIcmpv6Checksum(packet);
  if (checksum) writer.Seek(kChecksumOffset).Write(*checksum);
  return checksum.has_value();
}

// The sum covers the source address, which is not known until routing is settled, so the service
// is asked which local address leads to the destination.
std::optional<uint16_t> HvPing::ComputeIcmpv6Checksum(ByteView packet) const {
  CComVariant route;
  int32_t result = SOCKET_ERROR;
  service_->IoControl(SIO_ROUTING_INTERFACE_QUERY, CComVariant::ByteArray(destination_),
                      kAddressRoom, route.Out(), &result);
  const Bytes source = BytesOf(route);
  const ByteView from = HostAddressOf(source);
  const ByteView to = HostAddressOf(destination_);
  if (result == SOCKET_ERROR || from.size() != to.size()) return std::nullopt;

  // RFC 4443: the addresses, the length and the protocol are summed along with the packet.
  const auto inNetworkOrder = [](uint8_t value) { return std::array<uint8_t, 4>{0, 0, 0, value}; };
  // The length is written as a single byte: 8 header and 32 filler bytes make 40. A request of
  // more than 255 bytes would need a wider field here.
  Bytes summed;
  ByteWriter(summed)
      .WriteBytes(from)
      .WriteBytes(to)
      .Write(inNetworkOrder(static_cast<uint8_t>(packet.size())))
      .Write(inNetworkOrder(protocol_->number))
      .WriteBytes(packet);
  return InternetChecksum(summed);
}

PingStatus HvPing::SendEcho(ByteView packet) const {
  int32_t result = SOCKET_ERROR;
  service_->SendTo(CComVariant::ByteArray(destination_), CComVariant::ByteArray(packet), &result);
  // The error code is read straight after the failed call, before another socket call can replace
  // it.
  return result == SOCKET_ERROR ? StatusOfSendError(WSAGetLastError()) : PingStatus::kOk;
}

PingStatus HvPing::ReadReply() const {
  CComVariant data;
  CComVariant sender;
  int32_t count = SOCKET_ERROR;
  service_->ReceiveFrom(protocol_->replyRoom, data.Out(), kAddressRoom, sender.Out(), &count);
  const Bytes datagram = BytesOf(data);
  // A failed receive leaves the count at -1, which becomes 0 here, so that no byte is looked at.
  // An IPv4 reply needs at least 21 bytes for its type at offset 20 to be read.
  const size_t received = std::min<size_t>(datagram.size(), std::max(count, 0));
  const size_t at = protocol_->replyTypeOffset;
  const bool isReply = at < received && datagram[at] == protocol_->replyType;
  return isReply ? PingStatus::kOk : PingStatus::kBadReply;
}
