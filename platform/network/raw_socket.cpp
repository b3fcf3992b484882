#include "platform/network/raw_socket.h"

#include <netinet/icmp6.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

#include "platform/com/activation.h"
#include "platform/com/com_object.h"
#include "platform/files/file.h"
#include "platform/network/native_address.h"

namespace {

constexpr std::pair<int, SocketError> kErrors[] = {
    {EACCES, WSAEACCES},
    {EPERM, WSAEACCES},
    {EINTR, WSAEINTR},
    {EINVAL, WSAEINVAL},
    {EAGAIN, WSAEWOULDBLOCK},
    {EBADF, WSAENOTSOCK},
    {EMSGSIZE, WSAEMSGSIZE},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {ENETDOWN, WSAENETDOWN},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETUNREACH, WSAENETUNREACH},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
    {ENOBUFS, WSAENOBUFS},
};

SocketError ErrorFromErrno() {
  const auto* known = std::ranges::find(kErrors, errno, &std::pair<int, SocketError>::first);
  return known == std::end(kErrors) ? WSASYSCALLFAILURE : known->second;
}

HRESULT AnswerFailure(int32_t* result, SocketError error = ErrorFromErrno()) {
  WSASetLastError(error);
  return Answer(result, SOCKET_ERROR);
}

HRESULT AnswerBytes(VARIANT* out, ByteView bytes, int32_t room) {
  const size_t count = std::min<size_t>(bytes.size(), std::max(room, 0));
  return AnswerVariant(out, CComVariant::ByteArray(bytes.first(count)));
}

class RawSocketService : public CComObjectRoot, public IRawSocket {
 public:
  HRESULT CreateSocket(int32_t family, int32_t type, int32_t protocol) override {
    if ((family != kFamilyIpv4 && family != kFamilyIpv6) || type != kRawSocketType) {
      return E_INVALIDARG;
    }
    family_ = static_cast<AddressFamily>(family);
    const NativeAddress local = NativeAddress::Loopback(family_);
    FileHandle opened(socket(local.Domain(), SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol));
    denied_ = !opened && ErrorFromErrno() == WSAEACCES;
    if (denied_) return S_OK;
    // Unbound, it would also hear whatever reaches the computer's other interfaces.
    if (!opened || bind(opened.Descriptor(), local.Get(), local.Size()) != 0) return E_FAIL;
    socket_ = std::move(opened);
    return S_OK;
  }

  HRESULT SendTo(VARIANT address, VARIANT data, int32_t* result) override {
    if (denied_) return AnswerFailure(result, WSAEACCES);
    const auto to = NativeAddress::FromBytes(BytesOf(address));
    if (!to) return AnswerFailure(result, WSAEFAULT);
    if (!to->IsLoopback()) return AnswerFailure(result, WSAENETUNREACH);
    const Bytes packet = BytesOf(data);
    const ssize_t sent =
        sendto(socket_.Descriptor(), packet.data(), packet.size(), 0, to->Get(), to->Size());
    return sent < 0 ? AnswerFailure(result) : Answer(result, static_cast<int32_t>(sent));
  }

  HRESULT ReceiveFrom(int32_t bufferSize, VARIANT* data, int32_t addressSize, VARIANT* sender,
                      int32_t* result) override {
    if (!data || !sender) return E_POINTER;
    Bytes datagram(std::clamp(bufferSize, 0, IP_MAXPACKET));
    NativeAddress from;
    socklen_t room = NativeAddress::kCapacity;
    const auto count = static_cast<int32_t>(
        recvfrom(socket_.Descriptor(), datagram.data(), datagram.size(), 0, from.Out(), &room));
    if (count < 0) return AnswerFailure(result);
    AnswerBytes(data, datagram, count);
    AnswerBytes(sender, from.ToBytes(), addressSize);
    return Answer(result, count);
  }

  HRESULT IoControl(int32_t code, VARIANT input, int32_t outputSize, VARIANT* output,
                    int32_t* result) override {
    if (!output) return E_POINTER;
    if (code != SIO_ROUTING_INTERFACE_QUERY) return AnswerFailure(result, WSAEOPNOTSUPP);
    const auto to = NativeAddress::FromBytes(BytesOf(input));
    if (!to) return AnswerFailure(result, WSAEFAULT);
    if (!to->IsLoopback()) return AnswerFailure(result, WSAENETUNREACH);
    // The socket is bound there, so that is where everything leaves from.
    AnswerBytes(output, NativeAddress::Loopback(family_).ToBytes(), outputSize);
    return Answer(result, 0);
  }

  HRESULT WaitForData(int32_t seconds, int32_t* result) override {
    using Clock = std::chrono::steady_clock;
    if (!socket_) return AnswerFailure(result, WSAENOTSOCK);
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    do {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd watched{.fd = socket_.Descriptor(), .events = POLLIN};
      const int ready =
          poll(&watched, 1, static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX)));
      if (ready < 0 && errno != EINTR) return AnswerFailure(result);
      if (ready > 0 && !DropEchoRequest()) return Answer(result, ready);
    } while (Clock::now() < deadline);
    return Answer(result, 0);
  }

 protected:
  void* FindInterface(const IID& iid) { return FindAmong<IRawSocket>(this, iid); }

 private:
  // On loopback a raw socket receives its own request ahead of the reply.
  bool DropEchoRequest() const {
    uint8_t start[sizeof(iphdr) + MAX_IPOPTLEN + 1];
    const ssize_t count = recv(socket_.Descriptor(), start, sizeof start, MSG_PEEK);
    ByteReader reader(ByteView(start, std::max<ssize_t>(count, 0)));
    const bool ipv4 = family_ == kFamilyIpv4;
    if (ipv4) reader.Seek(reader.Read<iphdr>().ihl * sizeof(uint32_t));
    if (reader.Read<uint8_t>() != (ipv4 ? ICMP_ECHO : ICMP6_ECHO_REQUEST)) return false;
    return recv(socket_.Descriptor(), start, sizeof start, 0) >= 0;
  }

  FileHandle socket_;
  AddressFamily family_ = kFamilyIpv4;
  bool denied_ = false;
};

}  // namespace

void RegisterRawSocketService() {
  CoRegisterClass(CLSID_RawSocketService, {.create = CComObject<RawSocketService>::CreateInstance});
}
