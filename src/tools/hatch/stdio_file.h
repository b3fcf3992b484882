// DvCStdioFile reads or writes the lines of a text file in one of four encodings. It never guesses:
// its owner says how the file is encoded.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/file.h"
#include "platform/text/cstring.h"

class DvCStdioFile {
 public:
  // With any other value nothing is read or written.
  enum Encoding : uint32_t { kAnsi = 1, kUtf8 = 2, kUtf16Le = 3, kUtf16Be = 4 };
  enum Mode { modeRead, modeWrite };

  struct TextFormat {
    Encoding encoding = kAnsi;
    bool escapes = false;  // in ANSI, \U+XXXX stands for a character that the code page lacks
    bool crlf = false;     // CR LF in the file is LF in the text
  };

  explicit DvCStdioFile(TextFormat format) : format_(format) {}
  DvCStdioFile(const DvCStdioFile&) = delete;
  DvCStdioFile& operator=(const DvCStdioFile&) = delete;
  ~DvCStdioFile() { Close(); }

  bool Open(std::wstring_view path, Mode mode);
  // What was written reaches the file here, all at once.
  bool Close();
  void SetFilePath(std::wstring_view path) { path_ = path; }

  // The next line without its end; false at the end of the file. A file is read a line at a time,
  // so that its size does not matter.
  bool ReadString(CString& line);
  // As much of the next line as fits before a NUL, with its LF; null when nothing was read.
  wchar_t* ReadString(std::span<wchar_t> buffer);
  void WriteString(std::wstring_view text);

 private:
  void DecodeNextLine();
  std::wstring_view TakeLine(size_t limit);

  TextFormat format_;
  CString path_;
  Mode mode_ = modeRead;
  FileHandle file_;
  // Read from the file; from `begin_` on, where a character begins, not yet decoded.
  std::string bytes_;
  size_t begin_ = 0;
  // Up to there the bytes are known to hold no line end.
  size_t searched_ = 0;
  // Decoded and not yet taken from `position_` on; when writing, all that was written.
  std::wstring text_;
  size_t position_ = 0;
};
