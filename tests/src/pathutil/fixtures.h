// What the tests of the path library share: readable failures, and a raw-socket service that sends
// nothing and answers as it is told.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "platform/clock.h"
#include "platform/com/activation.h"
#include "platform/com/com_object.h"
#include "platform/network/raw_socket.h"
#include "src/pathutil/path_result.h"
#include "tests/support/printers.h"

inline void PrintTo(const HvString& text, std::ostream* out) { *out << '"' << ToUtf8(text) << '"'; }

inline void PrintTo(const PathResult& result, std::ostream* out) {
  *out << "status " << static_cast<int>(result.status) << ' ' << ToUtf8(result.path);
}

// Stands in for the raw-socket service while it lives.
class ScriptedNetwork {
 public:
  ScriptedNetwork() {
    CoRegisterClass(CLSID_RawSocketService,
                    {.create = [this](IUnknown*, const IID& iid, void** object) {
                      ++probes;
                      return CComObject<Service>::Create(*this)->QueryInterface(iid, object);
                    }});
  }
  ~ScriptedNetwork() { RegisterRawSocketService(); }

  // An IP header and the type of an echo reply.
  static Bytes Ipv4Reply() { return Bytes(21); }

  HRESULT creation = S_OK;
  SocketError sendError = kNoSocketError;
  bool waitFails = false;
  std::optional<Bytes> route;
  std::optional<Bytes> incoming;

  int probes = 0;
  std::vector<Bytes> sent;

 private:
  class Service : public CComObjectRoot, public IRawSocket {
   public:
    explicit Service(ScriptedNetwork& network) : network_(network) {}

    HRESULT CreateSocket(int32_t, int32_t, int32_t) override { return network_.creation; }
    HRESULT SendTo(VARIANT, VARIANT data, int32_t* result) override {
      network_.sent.push_back(BytesOf(data));
      WSASetLastError(network_.sendError);
      return Answer(result, network_.sendError ? SOCKET_ERROR : 0);
    }
    HRESULT ReceiveFrom(int32_t, VARIANT* data, int32_t, VARIANT*, int32_t* result) override {
      return Deliver(network_.incoming, data, result);
    }
    HRESULT IoControl(int32_t, VARIANT, int32_t, VARIANT* output, int32_t* result) override {
      return Deliver(network_.route, output, result);
    }
    HRESULT WaitForData(int32_t seconds, int32_t* result) override {
      if (!network_.incoming) AdvanceTickCount(std::chrono::seconds(seconds));
      return Answer(result, network_.waitFails ? SOCKET_ERROR : network_.incoming.has_value());
    }

   protected:
    void* FindInterface(const IID& iid) { return FindAmong<IRawSocket>(this, iid); }

   private:
    static HRESULT Deliver(const std::optional<Bytes>& bytes, VARIANT* out, int32_t* result) {
      if (!bytes) return Answer(result, SOCKET_ERROR);
      AnswerVariant(out, CComVariant::ByteArray(*bytes));
      return Answer(result, static_cast<int32_t>(bytes->size()));
    }

    ScriptedNetwork& network_;
  };
};
