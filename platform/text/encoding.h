// Conversions between wide text and its byte forms. None fails: what cannot be decoded becomes
// U+FFFD, and what the ANSI code page (Latin-1) lacks becomes '?'.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/text/cstring.h"

std::string ToUtf8(std::wstring_view text);
CString FromUtf8(std::string_view bytes);

std::u16string ToUtf16(std::wstring_view text);
CString FromUtf16(std::u16string_view units);

char ToAnsiCharacter(wchar_t character);
std::string ToAnsi(std::wstring_view text);
CString FromAnsi(std::string_view bytes);

// A single-byte code page of Windows. Those known here are 1250 (Central European), 1251
// (Cyrillic), 1252 (Western European), 1253 (Greek) and 1254 (Turkish); null for any other.
struct CodePage;
const CodePage* FindCodePage(int number);
CString FromCodePage(std::string_view bytes, const CodePage& page);

// The one reading of the escape \U+XXXX by which ANSI text files and drawings give a UTF-16 unit
// that their code page lacks: U or u, and four hexadecimal digits that are not all 0. A backslash
// that begins no such escape is itself; `decode` turns what lies between escapes into UTF-16. Made
// into text, the two escapes of a surrogate pair make one character.
std::u16string ResolveUnicodeEscapes(std::string_view bytes,
                                     const std::function<std::u16string(std::string_view)>& decode);
// ANSI with those escapes, as in text files that must stay ANSI.
CString FromEscapedAnsi(std::string_view bytes);
// Writes what the code page lacks as those escapes.
std::string ToEscapedAnsi(std::wstring_view text);
