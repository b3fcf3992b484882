#include "host/db/field_visitor.h"

#include "host/util/utilities.h"
#include "platform/text/format.h"

namespace {

template <class Value>
bool Store(std::optional<Value> read, Value& value) {
  if (read) value = std::move(*read);
  return read.has_value();
}

// Empty when any piece is not a number.
std::vector<double> ParseNumbers(std::wstring_view text) {
  std::vector<double> numbers;
  for (const CString& piece : DvUt::ParseDelimitedString(text, L",")) {
    if (!FromFieldText(piece, numbers.emplace_back())) return {};
  }
  return numbers;
}

}  // namespace

CString ToFieldText(bool value) { return value ? L"true" : L"false"; }

CString ToFieldText(const DvGePoint3d& value) { return ToFieldText(value.asVector()); }

CString ToFieldText(const DvGeVector3d& value) {
  CString text = ToText(value.x) + L"," + ToText(value.y);
  if (value.z != 0) (text += L',') += ToText(value.z);
  return text;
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
  const std::vector<double> numbers = ParseNumbers(text);
  if (numbers.size() != 2 && numbers.size() != 3) return false;
  value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
  return true;
}

bool FromFieldText(std::wstring_view text, DvGeScale3d& value) {
  const std::vector<double> numbers = ParseNumbers(text);
  if (numbers.size() != 1 && numbers.size() != 3) return false;
  value = {numbers.front(), numbers[numbers.size() / 2], numbers.back()};
  return true;
}
