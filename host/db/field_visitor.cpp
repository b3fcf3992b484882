#include "host/db/field_visitor.h"

#include <array>

#include "platform/text/format.h"

namespace {

template <class Value>
bool Store(std::optional<Value> read, Value& value) {
  if (read) value = std::move(*read);
  return read.has_value();
}

// The numbers between commas, where a piece that holds only white space does not count. A text of
// more numbers than a point has gives none, and so does one with a piece that is no number.
struct Numbers {
  static constexpr size_t kMost = 3;
  std::array<double, kMost> values{};
  size_t count = 0;
};

Numbers ParseNumbers(std::wstring_view text) {
  Numbers numbers;
  while (!text.empty()) {
    const size_t end = std::min(text.find(L','), text.size());
    if (const std::wstring_view piece = Trimmed(text.substr(0, end)); !piece.empty()) {
      if (numbers.count == Numbers::kMost) return {};
      if (!FromFieldText(piece, numbers.values[numbers.count++])) return {};
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return numbers;
}

}  // namespace

CString ToFieldText(bool value) { return value ? L"true" : L"false"; }

CString ToFieldText(const DvGePoint3d& value) { return ToFieldText(value.asVector()); }

// The digits of all the numbers are gathered first, so that the text is made once.
CString ToFieldText(const DvGeVector3d& value) {
  char text[3 * (kMostNumberCharacters + 1)];
  char* end = WriteNumber(text, value.x);
  *end++ = ',';
  end = WriteNumber(end, value.y);
  if (value.z != 0) {
    *end++ = ',';
    end = WriteNumber(end, value.z);
  }
  return std::wstring(text, end);
}

CString ToFieldText(const DvGeScale3d& value) {
  return Format(value == DvGeScale3d::uniform(value.sx) ? L"%s" : L"%s,%s,%s", ToText(value.sx),
                ToText(value.sy), ToText(value.sz));
}

bool FromFieldText(std::wstring_view text, CString& value) {
  value = text;
  return true;
}

bool FromFieldText(std::wstring_view text, double& value) {
  return Store(ParseDouble(text), value);
}

bool FromFieldText(std::wstring_view text, DvCmColor& value) {
  return Store(DvCmColor::parse(text), value);
}

bool FromFieldText(std::wstring_view text, bool& value) {
  if (text != L"true" && text != L"false") return false;
  value = text == L"true";
  return true;
}

bool FromFieldText(std::wstring_view text, DvGePoint3d& value) {
  DvGeVector3d offset;
  if (!FromFieldText(text, offset)) return false;
  value = DvGePoint3d() + offset;
  return true;
}

bool FromFieldText(std::wstring_view text, DvGeVector3d& value) {
  const auto [numbers, count] = ParseNumbers(text);
  if (count != 2 && count != 3) return false;
  value = {numbers[0], numbers[1], count == 3 ? numbers[2] : 0};
  return true;
}

bool FromFieldText(std::wstring_view text, DvGeScale3d& value) {
  const auto [numbers, count] = ParseNumbers(text);
  if (count != 1 && count != 3) return false;
  value = {numbers[0], numbers[count / 2], numbers[count - 1]};
  return true;
}
