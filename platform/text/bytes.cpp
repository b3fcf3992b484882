#include "platform/text/bytes.h"

#include <algorithm>

#include "platform/text/encoding.h"

ByteReader& ByteReader::Seek(size_t position) {
  ok_ = ok_ && position <= bytes_.size();
  if (ok_) position_ = position;
  return *this;
}

ByteView ByteReader::ReadBytes(size_t count) {
  ok_ = ok_ && count <= Remaining();
  if (!ok_) return {};
  position_ += count;
  return bytes_.subspan(position_ - count, count);
}

CString ByteReader::ReadText(size_t byteCount) {
  ok_ = ok_ && byteCount % sizeof(char16_t) == 0;
  ByteReader text(ReadBytes(byteCount));
  std::u16string units;
  while (text.Remaining() > 0) units += text.Read<char16_t>();
  return FromUtf16(units);
}

CString ByteReader::ReadTerminatedText(size_t maxUnits) {
  std::u16string units;
  while (const auto unit = Read<char16_t>()) {
    units += unit;
    ok_ = units.size() < maxUnits;
  }
  return ok_ ? FromUtf16(units) : CString();
}

ByteWriter& ByteWriter::Seek(size_t position) {
  position_ = position;
  return *this;
}

ByteWriter& ByteWriter::WriteBytes(ByteView bytes) {
  bytes_.resize(std::max(bytes_.size(), position_ + bytes.size()));
  std::ranges::copy(bytes, bytes_.begin() + static_cast<ptrdiff_t>(position_));
  position_ += bytes.size();
  return *this;
}

ByteWriter& ByteWriter::WriteText(std::wstring_view text) {
  for (const char16_t unit : ToUtf16(text)) Write(unit);
  return *this;
}

ByteWriter& ByteWriter::WriteTerminatedText(std::wstring_view text, size_t maxUnits) {
  for (const char16_t unit : ToUtf16(text).substr(0, maxUnits - 1)) Write(unit);
  return Write(u'\0');
}
