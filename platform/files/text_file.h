// Text files in one of four encodings, read a line at a time so that a large file costs no more
// memory than its longest line. Nothing is guessed: whoever opens a file says how it is encoded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/file.h"
#include "platform/text/cstring.h"

struct TextFormat {
  // With any other value nothing is read.
  enum Encoding : uint32_t { kAnsi = 1, kUtf8 = 2, kUtf16Le = 3, kUtf16Be = 4 };

  Encoding encoding = kAnsi;
  bool escapes = false;  // in ANSI, \U+XXXX stands for a character that the code page lacks
  bool crlf = false;     // CR LF in the file is LF in the text
};

// Reads a file in blocks and decodes no more of it than the line that is asked for.
class TextLineReader {
 public:
  // Reads nothing.
  TextLineReader() = default;
  TextLineReader(FileHandle file, TextFormat format) : format_(format), file_(std::move(file)) {}

  // Up to `limit` characters of the next line, ending with its LF when that is among them; empty
  // at the end of the file. It is valid until the next call.
  std::wstring_view TakeLine(size_t limit = std::wstring_view::npos);
  // The next line without its LF; false at the end of the file.
  bool ReadLine(CString& line);

 private:
  void DecodeNextLine();

  TextFormat format_;
  FileHandle file_;
  // Read from the file; from `begin_` on, where a character begins, not yet decoded.
  std::string bytes_;
  size_t begin_ = 0;
  // Up to there the bytes are known to hold no line end.
  size_t searched_ = 0;
  // Decoded and not yet taken from `position_` on.
  std::wstring text_;
  size_t position_ = 0;
};
