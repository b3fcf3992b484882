// DvCStdioFile reads or writes the lines of a text file in one of four encodings. It never guesses:
// its owner says how the file is encoded.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/text_file.h"
#include "platform/text/cstring.h"

class DvCStdioFile {
 public:
  using TextFormat = ::TextFormat;
  using Encoding = TextFormat::Encoding;
  using enum TextFormat::Encoding;
  enum Mode { modeRead, modeWrite };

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
  TextFormat format_;
  CString path_;
  Mode mode_ = modeRead;
  TextLineReader reader_;
  // All that was written, when writing.
  std::wstring written_;
};
