// What tools and properties tell the user on the command line. A message is known by a code, for
// which the running tool names the text.
#pragma once

#include <span>

#include "platform/text/cstring.h"
#include "src/resources/string_ids.h"

enum MessageCode : int32_t {
  kMessageLayerHidden = 1,        // layer
  kMessageArrowBlockMissing = 2,  // dimension style
  kMessageHatchFailed = 3,
  kMessagePatternFileNotFound = 4,
  kMessageBlockNotInSource = 5,  // block, drawing
  kMessageSourceNotFound = 6,    // drawing, block
  kMessageImageNotFound = 7,     // file
  kMessageImageNotReadable = 8,  // file, the reason
  kMessageTableFailed = 9,
  kMessageStateNotReadable = 10,      // block
  kMessageStateNotCaptured = 11,      // block
  kMessageStyleNotMade = 12,          // style
  kMessageFileNotWritten = 13,        // file, the system's reason
  kMessageTemporaryPathTooLong = 14,  // folder
  kMessageValueNotReadable = 15,      // tool, the items
  kMessageNoMacro = 16,
  kMessageNoPicture = 17,         // the system's reason
  kMessageDrawingHoldsName = 18,  // drawing, block
};

struct ERROR_MESSAGE {
  MessageCode code;
  CStringArray arguments;
};

// That the file could not be written, for the reason that the last file operation gave.
ERROR_MESSAGE FileNotWrittenMessage(std::wstring_view path);

class CMessageSource {
 public:
  // kNoString for an unknown code.
  virtual StringId GetMessageId(MessageCode code) const;

  // Prints at once, on a line of its own.
  void PrintMessage(const ERROR_MESSAGE& message, bool postPrompt = false) const;

 protected:
  ~CMessageSource() = default;
};
