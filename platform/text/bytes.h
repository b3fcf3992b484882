// The reader and the writer of every fixed byte layout: little-endian numbers and UTF-16 text.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/cstring.h"

static_assert(std::endian::native == std::endian::little);

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsChars(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Never reads past the end. A read that would do so yields zero or nothing and fails the reader
// for good, so a whole record can be read first and checked once.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  bool Ok() const { return ok_; }
  size_t Remaining() const { return bytes_.size() - position_; }
  ByteReader& Seek(size_t position);

  ByteView ReadBytes(size_t count);

  template <class Value>
  requires std::is_trivially_copyable_v<Value> Value Read() {
    Value value{};
    const ByteView bytes = ReadBytes(sizeof value);
    if (ok_) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }

  // Text without a terminator. An odd count is a failure.
  CString ReadText(size_t byteCount);
  // Text up to a terminator, which must come within `maxUnits` code units.
  CString ReadTerminatedText(size_t maxUnits = SIZE_MAX);

 private:
  ByteView bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

// Writes into a block at a position of its own. The block grows, with zeros, to hold what is
// written.
class ByteWriter {
 public:
  explicit ByteWriter(Bytes& bytes) : bytes_(bytes) {}

  ByteWriter& Seek(size_t position);

  ByteWriter& WriteBytes(ByteView bytes);

  template <class Value>
  requires std::is_trivially_copyable_v<Value> ByteWriter& Write(const Value& value) {
    return WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }

  ByteWriter& WriteText(std::wstring_view text);
  // The text, cut so that it fills at most `maxUnits` code units with its terminator.
  ByteWriter& WriteTerminatedText(std::wstring_view text, size_t maxUnits = SIZE_MAX);

 private:
  Bytes& bytes_;
  size_t position_ = 0;
};
