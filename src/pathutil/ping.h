// One echo probe of a server, so that a dead one costs a short wait and not a network time-out.
// The probe builds the packets; the raw-socket service carries them.
#pragma once

#include <optional>

#include "platform/network/raw_socket.h"
#include "src/pathutil/hv_string.h"
#include "src/pathutil/ping_status.h"

class HvPing {
 public:
  // Sends at most twice. Any echo reply counts, whichever request it answers.
  PingStatus Ping(HvString hostName);

 private:
  struct Protocol;
  static const Protocol kIcmp;
  static const Protocol kIcmpv6;

  bool OpenSocket();
  Bytes BuildRequest() const;
  // Gives the packet a new sequence number and its checksum. False when there is none to give.
  bool Stamp(Bytes& packet) const;
  // Nothing when the address that the packet will come from cannot be found out.
  std::optional<uint16_t> ComputeIcmpv6Checksum(ByteView packet) const;
  PingStatus SendEcho(ByteView packet) const;
  PingStatus ReadReply() const;

  Bytes destination_;
  const Protocol* protocol_ = nullptr;
  CComPtr<IRawSocket> service_;
};
