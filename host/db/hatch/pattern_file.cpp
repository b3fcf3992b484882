#include "host/db/hatch/pattern_file.h"

#include <algorithm>

#include "host/db/host_services.h"
#include "host/util/utilities.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"

namespace {

constexpr std::wstring_view kInstalledFile = L"drav.pat";
constexpr std::wstring_view kProductPrefix = L"DRAV_";
constexpr double kRadiansPerDegree = kPi / 180;

CString currentFile;

std::optional<DvDbLineFamily> ParseFamily(std::wstring_view line) {
  enum Field { kAngle, kX, kY, kShift, kSpacing, kFirstDash };
  std::vector<double> fields;
  for (const CString& word : DvUt::ParseDelimitedString(line, L",")) {
    const std::optional<double> number = ParseDouble(word);
    if (!number) return std::nullopt;
    fields.push_back(*number);
  }
  if (fields.size() < kFirstDash || fields[kSpacing] == 0) return std::nullopt;
  return DvDbLineFamily{.angle = fields[kAngle] * kRadiansPerDegree,
                        .base = {fields[kX], fields[kY]},
                        .shift = fields[kShift],
                        .spacing = fields[kSpacing],
                        .dashes = {fields.begin() + kFirstDash, fields.end()}};
}

std::vector<DvDbNamedPattern> ReadPatterns(const std::optional<CString>& file) {
  const auto bytes = file ? ReadWholeFile(*file) : std::nullopt;
  return dvdbParsePatterns(FromEscapedAnsi(bytes.value_or("")));
}

std::optional<DvDbNamedPattern> Find(std::vector<DvDbNamedPattern> patterns,
                                     std::wstring_view name) {
  for (DvDbNamedPattern& pattern : patterns) {
    if (EqualsNoCase(pattern.name, name)) return std::move(pattern);
  }
  return std::nullopt;
}

}  // namespace

CString dvdbPatternDisplayName(const CString& name) {
  return name.View().starts_with(kIsoPatternPrefix) ? name.View().substr(kProductPrefix.size())
                                                    : name.View();
}

std::vector<DvDbNamedPattern> dvdbParsePatterns(std::wstring_view text) {
  std::vector<DvDbNamedPattern> patterns;
  for (const CString& line : DvUt::ParseDelimitedString(text, L"\r\n")) {
    if (line[0] == L'*') {
      patterns.push_back({CString(line.View().substr(0, line.View().find(L',')).substr(1)).Trim()});
    } else if (line[0] != L';' && !patterns.empty()) {
      if (auto family = ParseFamily(line)) {
        patterns.back().families.push_back(std::move(*family));
      } else {
        patterns.back().name.Empty();
      }
    }
  }
  std::erase_if(patterns, [](const DvDbNamedPattern& pattern) {
    return pattern.name.IsEmpty() ||
           (pattern.families.empty() && !EqualsNoCase(pattern.name, kSolidPattern));
  });
  return patterns;
}

std::optional<CString> QWKHatchGetRegistryHPFileName() {
  if (!currentFile.IsEmpty()) return currentFile;
  return dvdbHostApplicationServices()->findFile(kInstalledFile);
}

void QWKHatchWriteRegistryHPFileName(std::wstring_view file) { currentFile = file; }

std::vector<DvDbNamedPattern> dvdbPredefinedPatterns() {
  return ReadPatterns(QWKHatchGetRegistryHPFileName());
}

std::optional<DvDbNamedPattern> dvdbFindPredefinedPattern(std::wstring_view name) {
  return Find(dvdbPredefinedPatterns(), name);
}

std::optional<DvDbNamedPattern> dvdbFindCustomPattern(std::wstring_view name) {
  const auto ownFile = PathIsFileSpecW(name)
                           ? dvdbHostApplicationServices()->findFile(CString(name) + L".pat")
                           : std::nullopt;
  return ownFile ? Find(ReadPatterns(ownFile), name) : dvdbFindPredefinedPattern(name);
}
