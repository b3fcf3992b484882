/*
 * Translates socket errors into probe endings through one table that serves both resolving a name
 * and sending a packet. Each row says on which of the two occasions it applies, and the two public
 * functions differ only in the occasion they pass.
 */
#include "src/pathutil/ping_status.h"

namespace {

// Values are single bits, so that a row can combine them with | and StatusOf can test them with &.
enum Occasion { kResolving = 1, kSending = 2 };

struct KnownError {
  SocketError error;
  PingStatus status;
  int occasions;
};

// An error on an occasion that its row does not list ends as kFailed. WSAEACCES is listed for
// sending alone, which matters to HvIsComputerReachable: it takes kPermissionDenied for a server
// that is there, and a refusal while resolving must not count as one.
constexpr KnownError kKnownErrors[] = {
    {WSANOTINITIALISED, PingStatus::kNotInitialised, kResolving | kSending},
    {WSAENETDOWN, PingStatus::kNetworkDown, kSending},
    {WSAHOST_NOT_FOUND, PingStatus::kHostNotFound, kResolving},
    {WSATRY_AGAIN, PingStatus::kTryAgain, kResolving | kSending},
    {WSANO_RECOVERY, PingStatus::kNoRecovery, kResolving | kSending},
    {WSANO_DATA, PingStatus::kNoData, kResolving | kSending},
    {WSAEINPROGRESS, PingStatus::kInProgress, kSending},
    {WSAEFAULT, PingStatus::kBadAddress, kSending},
    {WSAEINTR, PingStatus::kInterrupted, kSending},
    {WSAEACCES, PingStatus::kPermissionDenied, kSending},
    {WSAEINVAL, PingStatus::kInvalidArgument, kResolving | kSending},
    {WSAENETRESET, PingStatus::kNetworkReset, kSending},
    {WSAENOBUFS, PingStatus::kNoBufferSpace, kSending},
    {WSAENOTCONN, PingStatus::kNotConnected, kSending},
    {WSAENOTSOCK, PingStatus::kNotASocket, kSending},
    {WSAEOPNOTSUPP, PingStatus::kNotSupported, kSending},
    {WSAESHUTDOWN, PingStatus::kShutDown, kSending},
    {WSAEWOULDBLOCK, PingStatus::kWouldBlock, kSending},
    {WSAEMSGSIZE, PingStatus::kMessageTooLong, kSending},
    {WSAEHOSTUNREACH, PingStatus::kHostUnreachable, kSending},
    {WSAECONNABORTED, PingStatus::kConnectionAborted, kSending},
    {WSAECONNRESET, PingStatus::kConnectionReset, kSending},
    {WSAEADDRNOTAVAIL, PingStatus::kAddressNotAvailable, kSending},
    {WSAEAFNOSUPPORT, PingStatus::kFamilyNotSupported, kResolving | kSending},
    {WSAEDESTADDRREQ, PingStatus::kDestinationRequired, kSending},
    {WSAENETUNREACH, PingStatus::kNetworkUnreachable, kSending},
    {WSAETIMEDOUT, PingStatus::kTimedOut, kSending},
    {WSA_NOT_ENOUGH_MEMORY, PingStatus::kOutOfMemory, kResolving},
    {WSATYPE_NOT_FOUND, PingStatus::kTypeNotFound, kResolving},
    {WSAESOCKTNOSUPPORT, PingStatus::kSocketTypeNotSupported, kResolving | kSending},
};

// The first row that fits both error and occasion wins. No row leads to kOk, so even an error code
// of 0 comes out as kFailed.
PingStatus StatusOf(SocketError error, Occasion occasion) {
  for (const KnownError& known : kKnownErrors) {
    if (known.error == error && (known.occasions & occasion)) return known.status;
  }
  return PingStatus::kFailed;
}

}  // namespace

PingStatus StatusOfResolveError(SocketError error) { return StatusOf(error, kResolving); }

PingStatus StatusOfSendError(SocketError error) { return StatusOf(error, kSending); }
