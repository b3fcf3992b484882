/*
 * Turns a message code and its arguments into a line of text for the command line. The code leads
 * to a string id through a virtual lookup, so a derived source can supply texts of its own, and
 * the loaded string is then filled with the arguments.
 */
#include "src/manager/messages.h"

#include <vector>

#include "host/editor/editor.h"
#include "platform/last_error.h"
#include "src/resources/resource_library.h"

namespace {

constexpr std::pair<MessageCode, StringId> kMessageTexts[] = {
    {kMessageLayerHidden, IDS_LAYER_HIDDEN},
    {kMessageArrowBlockMissing, IDS_ARROW_BLOCK_MISSING},
    {kMessageHatchFailed, IDS_HATCH_FAILED},
    {kMessagePatternFileNotFound, IDS_PATTERN_FILE_NOT_FOUND},
    {kMessageBlockNotInSource, IDS_BLOCK_NOT_IN_SOURCE},
    {kMessageSourceNotFound, IDS_SOURCE_NOT_FOUND},
    {kMessageImageNotFound, IDS_IMAGE_NOT_FOUND},
    {kMessageImageNotReadable, IDS_IMAGE_NOT_READABLE},
    {kMessageTableFailed, IDS_TABLE_FAILED},
    {kMessageStateNotReadable, IDS_BLOCK_STATE_NOT_READABLE},
    {kMessageStateNotCaptured, IDS_BLOCK_STATE_NOT_CAPTURED},
    {kMessageStyleNotMade, IDS_STYLE_NOT_MADE},
    {kMessageFileNotWritten, IDS_FILE_NOT_WRITTEN},
    {kMessageTemporaryPathTooLong, IDS_TEMPORARY_PATH_TOO_LONG},
    {kMessageValueNotReadable, IDS_VALUE_NOT_READABLE},
    {kMessageNoMacro, IDS_COMMAND_NO_MACRO},
    {kMessageNoPicture, IDS_NO_PICTURE},
    {kMessageDrawingHoldsName, IDS_DRAWING_HOLDS_NAME},
};

}  // namespace

// Call this straight after the operation that failed, since any further system call may replace
// the last error.
ERROR_MESSAGE FileNotWrittenMessage(std::wstring_view path) {
  return {kMessageFileNotWritten, {CString(path), SystemErrorText(GetLastError())}};
}

StringId CMessageSource::GetMessageId(MessageCode code) const {
  // A linear search, so the order of the table does not matter; a code without an entry falls
  // through to kNoString.
  for (const auto& [known, text] : kMessageTexts) {
    if (known == code) return text;
  }
  return kNoString;
}

void CMessageSource::PrintMessage(const ERROR_MESSAGE& message, bool postPrompt) const {
  const std::vector<FormatArgument> arguments(message.arguments.begin(), message.arguments.end());
  // Arguments are handed on in the order in which the message holds them, so whoever builds a
  // message must keep to the order that its text expects.
  dvutPrintf(L"\n%s", FormatList(DvTcLoadString(GetMessageId(message.code)), arguments));
  if (postPrompt) dvedPostCommandPrompt();
}
