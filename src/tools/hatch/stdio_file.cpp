/*
 * Reads a text file line by line, or gathers written text in memory and encodes it into the file
 * when closed. Open chooses between the two and first closes whatever the object held, so one
 * object can serve several files in turn.
 */
#include "src/tools/hatch/stdio_file.h"

bool DvCStdioFile::Open(std::wstring_view path, Mode mode) {
  // This comes before the path changes, because Close writes pending text to path_.
  Close();
  SetFilePath(path);
  if (mode == modeWrite) {
    // Writing an empty file at once makes a path that cannot be written fail here and not in
    // Close.
    if (!WriteWholeFile(path, {})) return false;
    mode_ = modeWrite;
    return true;
  }
  FileHandle file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ);
  if (!file) return false;
  reader_ = TextLineReader(std::move(file), format_);
  return true;
}

bool DvCStdioFile::Close() {
  reader_ = TextLineReader();
  CString text = std::exchange(written_, {});
  if (std::exchange(mode_, modeRead) != modeWrite) return true;
  if (format_.crlf) text.Replace(L"\n", L"\r\n");
  return WriteWholeFile(path_, EncodeText(text, format_));
}

bool DvCStdioFile::ReadString(CString& line) { return reader_.ReadLine(line); }

wchar_t* DvCStdioFile::ReadString(std::span<wchar_t> buffer) {
  if (buffer.empty()) return nullptr;
  // One element is kept for the NUL: a buffer of 10 takes at most 9 characters.
  const std::wstring_view taken = reader_.TakeLine(buffer.size() - 1);
  buffer[taken.copy(buffer.data(), taken.size())] = L'\0';
  return taken.empty() ? nullptr : buffer.data();
}

void DvCStdioFile::WriteString(std::wstring_view text) {
  if (mode_ == modeWrite) written_ += text;
}
