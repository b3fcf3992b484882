// The editor's services to modules: the command line, points from the user, and finding files.
#pragma once

#include <optional>
#include <string_view>

#include "host/geometry/geometry.h"
#include "platform/text/format.h"
#include "platform/user/user.h"

// The pattern must be a literal, so text from a drawing or a palette can only be an argument.
template <size_t kLength, class... Arguments>
void dvutPrintf(const wchar_t (&pattern)[kLength], const Arguments&... arguments) {
  User::Current().Print(Format(pattern, arguments...));
}

// Ends the line, so that the next prompt starts afresh.
void dvedPostCommandPrompt();

// Nothing when the user cancels.
std::optional<DvGePoint3d> dvedGetPoint(std::wstring_view prompt);

// The host has no help viewer: it names the topic on the command line.
void dvedHelp(std::wstring_view topic);

// Searches the support path and answers a full path.
std::optional<CString> dvedFindFile(std::wstring_view name);

// Replaces each %NAME% that is an environment variable, and leaves the others.
void ExpandPathVariables(CString& path);

// Floating palettes roll up when they lose the focus. A modal dialog switches that off; each
// switching off needs its own switching on.
void EnableFloatingWindowsHook(bool enable);
bool IsFloatingWindowsHookEnabled();
