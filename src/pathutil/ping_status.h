// How a reachability probe ended, and which socket errors lead to which ending.
#pragma once

#include "platform/network/sockets.h"

enum class PingStatus {
  kOk = 0,
  kFailed = 1,  // for a reason that has no status of its own
  kNoSocket = 2,
  kWaitFailed = 3,
  kNoReply = 4,
  kBadReply = 6,
  kNotInitialised = 7,
  kNetworkDown = 8,
  kHostNotFound = 9,
  kTryAgain = 10,
  kNoRecovery = 11,
  kNoData = 12,
  kInProgress = 13,
  kBadAddress = 14,
  kInterrupted = 15,
  kPermissionDenied = 16,
  kInvalidArgument = 17,
  kNetworkReset = 18,
  kNoBufferSpace = 19,
  kNotConnected = 20,
  kNotASocket = 21,
  kNotSupported = 22,
  kShutDown = 23,
  kWouldBlock = 24,
  kMessageTooLong = 25,
  kHostUnreachable = 26,
  kConnectionAborted = 27,
  kConnectionReset = 28,
  kAddressNotAvailable = 29,
  kFamilyNotSupported = 30,
  kDestinationRequired = 31,
  kNetworkUnreachable = 32,
  kTimedOut = 33,
  kOutOfMemory = 34,
  kTypeNotFound = 35,
  kSocketTypeNotSupported = 36,
};

PingStatus StatusOfResolveError(SocketError error);
PingStatus StatusOfSendError(SocketError error);
