#include "host/db/table/value.h"

#include <algorithm>
#include <chrono>

#include "host/db/field_visitor.h"
#include "platform/text/format.h"

namespace {

CString DateText(int64_t time) {
  using namespace std::chrono;
  constexpr sys_seconds kFirst = sys_days(year(1) / January / 1);
  constexpr sys_seconds kLast = sys_days(year(9999) / December / 31);
  const year_month_day date = floor<days>(std::clamp(sys_seconds(seconds(time)), kFirst, kLast));
  return Format(L"%04d-%02d-%02d", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

template <class Number>
CString NumberText(Number number, std::wstring_view format) {
  return format.empty() ? ToFieldText(number) : Format(format, number);
}

}  // namespace

CString DvValue::text(std::wstring_view format) const {
  switch (type_) {
    case kLong:
      return NumberText(get<int32_t>(), format);
    case kDouble:
      return NumberText(get<double>(), format);
    case kString:
    case kGeneral:
      return get<CString>();
    case kDate:
      return DateText(get<int64_t>());
    case kPoint:
    case k3dPoint:
      return ToFieldText(get<DvGePoint3d>());
    case kUnknown:
      break;
  }
  return {};
}
