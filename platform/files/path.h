// Path texts. Paths are Windows paths in which both separators work; nothing here but
// GetFullPathNameW looks beyond the text.
#pragma once

#include <string_view>

#include "platform/text/cstring.h"

inline constexpr int MAX_PATH = 260;
inline constexpr std::wstring_view kPathSeparators = L"\\/";
// The root of the file system, and always the current drive.
inline constexpr std::wstring_view kSystemDrive = L"C:";

// A bare file name, without drive or folder.
bool PathIsFileSpecW(std::wstring_view path);
bool PathIsRelativeW(std::wstring_view path);

// The last component.
CString PathFindFileNameW(std::wstring_view path);
// With its dot; empty when the last component has none.
CString PathFindExtensionW(std::wstring_view path);
CString PathRemoveExtensionW(std::wstring_view path);
// The folder of a file. A root keeps its separator.
CString PathRemoveFileSpecW(std::wstring_view path);
CString PathRemoveBackslashW(std::wstring_view path);
CString PathAppendW(std::wstring_view folder, std::wstring_view name);

// With a drive or a share, with backslashes, and without "." and "..".
CString GetFullPathNameW(std::wstring_view path);
// Whether the path is the folder or lies somewhere below it, by their full paths. Letter case
// counts except in the drive, so the paths are to be spelt as the file system spells them.
bool PathIsInsideW(std::wstring_view path, std::wstring_view folder);

// The drive ("C:") or the share ("\\server\share") that a path starts with, if any.
std::wstring_view PathVolume(std::wstring_view path);
// The names between the separators.
std::vector<std::wstring_view> PathComponents(std::wstring_view path);
