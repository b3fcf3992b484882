/*
 * Cuts a text into lines, pairs the lines into groups and gathers the groups into records. The
 * scanner stays one group ahead, because only the next group 0 shows that a record has ended.
 * Groups are views into the scanned text, which must outlive the records. Values are converted
 * when they are asked for, and a failed conversion marks the record as damaged.
 */
#include "host/db/files/dxf_groups.h"

#include <algorithm>
#include <charconv>

#include "platform/text/encoding.h"
#include "platform/text/numbers.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kCodesBetweenCoordinates = 10;
constexpr double kRadiansPerDegree = kPi / 180;

CString Trimmed(std::string_view value) { return FromAnsi(value).Trim(); }

}  // namespace

CString DecodeDxfText(std::string_view value, const CodePage* codePage) {
  // Bytes that survive the way through UTF-8 and back are UTF-8. The whole value decides this
  // once, for whatever pieces the callback is given.
  const bool isUtf8 = !codePage && ToUtf8(FromUtf8(value)) == value;
  return FromUtf16(ResolveUnicodeEscapes(value, [&](std::string_view bytes) {
    if (codePage) return ToUtf16(FromCodePage(bytes, *codePage));
    return ToUtf16(isUtf8 ? FromUtf8(bytes) : FromAnsi(bytes));
  }));
}

const DxfGroup* DxfRecord::find(DxfCode code) const {
  const auto found = std::ranges::find(groups_, code, &DxfGroup::code);
  return found == groups_.end() ? nullptr : &*found;
}

CString DxfRecord::text(DxfCode code) const {
  const DxfGroup* group = find(code);
  return group ? decode(group->value) : CString();
}

CString DxfRecord::decode(std::string_view value) const { return DecodeDxfText(value, codePage_); }

double DxfRecord::real(const DxfGroup& group) const {
  const std::optional<double> number = ParseDouble(Trimmed(group.value));
  damaged_ |= !number;
  return number.value_or(0);
}

// The fallback is for a missing group only; a group that holds no number reads as 0.
double DxfRecord::real(DxfCode code, double fallback) const {
  const DxfGroup* group = find(code);
  return group ? real(*group) : fallback;
}

// Reading goes through real(), so a value that is no number becomes 0 first. The fallback is for
// numbers that ToInt32 turns down.
int32_t DxfRecord::integer(const DxfGroup& group, int32_t fallback) const {
  const std::optional<int32_t> number = ToInt32(real(group));
  damaged_ |= !number;
  return number.value_or(fallback);
}

int32_t DxfRecord::integer(DxfCode code, int32_t fallback) const {
  const DxfGroup* group = find(code);
  return group ? integer(*group, fallback) : fallback;
}

double DxfRecord::angle(const DxfGroup& group) const { return real(group) * kRadiansPerDegree; }

double DxfRecord::angle(DxfCode code) const { return real(code) * kRadiansPerDegree; }

DvGePoint3d DxfRecord::point(DxfCode code) const {
  const auto coordinate = [&](int axis) {
    // X, Y and Z are ten codes apart, so 11 leads to 11, 21 and 31. A missing coordinate is 0.
    return real(DxfCode{static_cast<int32_t>(code) + axis * kCodesBetweenCoordinates});
  };
  return {coordinate(0), coordinate(1), coordinate(2)};
}

DxfScanner::DxfScanner(std::string_view text) : rest_(text) {
  if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
  ahead_ = nextGroup();
}

std::optional<std::string_view> DxfScanner::nextLine() {
  if (rest_.empty()) return std::nullopt;
  std::string_view line = rest_.substr(0, rest_.find('\n'));
  // The last line may lack its line break, so the step past it is held to what is left.
  rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  ++line_;
  return line;
}

std::optional<DxfGroup> DxfScanner::nextGroup() {
  while (const auto codeLine = nextLine()) {
    const std::optional<int32_t> code = ParseInt(Trimmed(*codeLine));
    const auto value = code ? nextLine() : std::nullopt;
    if (!value) break;
    if (DxfCode{*code} != DxfCode::kComment) return DxfGroup{DxfCode{*code}, *value};
  }
  return std::nullopt;
}

std::optional<DxfRecord> DxfScanner::nextRecord() {
  if (!ahead_ || ahead_->code != DxfCode::kType) return std::nullopt;
  // Line and code page are taken before the loop reads on, so the line is that of the type's
  // value.
  DxfRecord record(Trimmed(ahead_->value).MakeUpper(), line_, codePage_);
  // What other applications and embedded objects add uses the same codes for other things.
  bool inApplicationGroup = false, inEmbeddedObject = false;
  while ((ahead_ = nextGroup()) && ahead_->code != DxfCode::kType) {
    if (ahead_->code == DxfCode::kApplicationGroup) {
      // A value that opens with a brace starts such a group, and any other ends it. An embedded
      // object lasts to the end of the record.
      inApplicationGroup = ahead_->value.starts_with('{');
    }
    inEmbeddedObject |= ahead_->code == DxfCode::kEmbeddedObject;
    if (!inApplicationGroup && !inEmbeddedObject) record.add(*ahead_);
  }
  return record;
}
