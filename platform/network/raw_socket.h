// The raw-socket service: a COM class that sends and receives ICMP datagrams for its caller. Every
// server of the volume table is really this computer, so it reaches loopback addresses only.
#pragma once

#include "platform/com/variant.h"
#include "platform/network/sockets.h"

inline constexpr CLSID CLSID_RawSocketService = "{F38846F7-042D-4570-A386-4B06206E80D9}"_guid;

inline constexpr int32_t kRawSocketType = 3;
inline constexpr auto SIO_ROUTING_INTERFACE_QUERY = int32_t(0xC8000014);
// A `result` that says the call failed; WSAGetLastError then says why.
inline constexpr int32_t SOCKET_ERROR = -1;

// Addresses and datagrams travel as byte arrays.
struct IRawSocket : IUnknown {
  static constexpr IID kIid = "{D2050332-64DE-458F-BE4F-C276A926BF36}"_guid;

  // Succeeds also without the right to open a raw socket: SendTo reports that, as WSAEACCES.
  virtual HRESULT CreateSocket(int32_t family, int32_t type, int32_t protocol) = 0;
  virtual HRESULT SendTo(VARIANT address, VARIANT data, int32_t* result) = 0;
  // An IPv4 datagram comes with its IP header. `result` is the count of bytes.
  virtual HRESULT ReceiveFrom(int32_t bufferSize, VARIANT* data, int32_t addressSize,
                              VARIANT* sender, int32_t* result) = 0;
  virtual HRESULT IoControl(int32_t code, VARIANT input, int32_t outputSize, VARIANT* output,
                            int32_t* result) = 0;
  // `result` is 0 when nothing came in time. Echo requests do not count, and are dropped.
  virtual HRESULT WaitForData(int32_t seconds, int32_t* result) = 0;
};

// The host calls this once as it starts.
void RegisterRawSocketService();
