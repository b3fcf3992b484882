/*
 * Finds named hatch patterns in pattern files and parses their families. Both files and text in
 * memory go through PatternCollector, which gathers one pattern at a time and hands it on when the
 * next header or the end arrives, so Finish must follow the last line. Its two callbacks decide
 * which patterns are parsed and whether to go on. The predefined patterns come from currentFile if
 * it is set and otherwise from the installed file; a custom pattern is first sought in a file of
 * its own name.
 */
#include "host/db/hatch/pattern_file.h"

#include <functional>
#include <utility>

#include "host/db/host_services.h"
#include "host/util/utilities.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/files/text_file.h"

namespace {

constexpr std::wstring_view kInstalledFile = L"drav.pat";
constexpr std::wstring_view kProductPrefix = L"DRAV_";
constexpr double kRadiansPerDegree = kPi / 180;

// Shared by the whole process and kept only in memory. Empty means that the installed file is
// used.
CString currentFile;

// The five leading numbers are required and the rest are dashes. "45,0,0,0,2,3,-1" gives an angle
// of kPi / 4, a base at 0,0, no shift, a spacing of 2 and the dashes 3 and -1.
std::optional<DvDbLineFamily> ParseFamily(std::wstring_view line) {
  enum Field { kAngle, kX, kY, kShift, kSpacing, kFirstDash };
  std::vector<double> fields;
  for (const CString& word : DvUt::ParseDelimitedString(line, L",")) {
    const std::optional<double> number = ParseDouble(word);
    if (!number) return std::nullopt;
    fields.push_back(*number);
  }
  // kFirstDash doubles as the number of required fields. A zero spacing would lay all lines on top
  // of each other and has no row count.
  if (fields.size() < kFirstDash || fields[kSpacing] == 0) return std::nullopt;
  return DvDbLineFamily{.angle = fields[kAngle] * kRadiansPerDegree,
                        .base = {fields[kX], fields[kY]},
                        .shift = fields[kShift],
                        .spacing = fields[kSpacing],
                        .dashes = {fields.begin() + kFirstDash, fields.end()}};
}

// Takes the lines of a pattern file in its order and hands on each sound pattern once its last
// line has gone by. Only the families of the patterns that are wanted are parsed.
class PatternCollector {
 public:
  using Wanted = std::function<bool(const CString& name)>;
  // False stops the collection.
  using Found = std::function<bool(DvDbNamedPattern& pattern)>;

  PatternCollector(Wanted wanted, Found found)
      : wanted_(std::move(wanted)), found_(std::move(found)) {}

  // False once the collection has stopped. A line may hold several, apart at CR or LF.
  bool Take(std::wstring_view text) {
    // Of a pattern that is not wanted only the next header matters.
    if (!open_ && text.find(L'*') == text.npos) return true;
    for (const CString& line : DvUt::ParseDelimitedString(text, L"\r\n")) {
      if (!TakeTrimmed(line)) return false;
    }
    return true;
  }

  // The file has ended.
  bool Finish() { return HandOn(); }

 private:
  bool TakeTrimmed(const CString& line) {
    if (line[0] == L'*') {
      // A header also ends the pattern before it, which must be handed on before pattern_ is
      // overwritten.
      if (!HandOn()) return false;
      // The name runs from the star to the first comma, or to the end of the line if there is
      // none. Assigning a new pattern also clears the families of the last one.
      pattern_ = {CString(line.View().substr(0, line.View().find(L',')).substr(1)).Trim()};
      open_ = wanted_(pattern_.name);
    } else if (line[0] != L';' && open_) {
      if (auto family = ParseFamily(line)) {
        pattern_.families.push_back(std::move(*family));
      } else {
        // One bad line spoils the pattern: the empty name makes HandOn drop it, whatever lines
        // follow.
        pattern_.name.Empty();
      }
    }
    return true;
  }

  bool HandOn() {
    // Clearing the flag first means that a pattern is handed on once at most, and that Finish does
    // nothing when none is open.
    if (!std::exchange(open_, false)) return true;
    const bool sound = !pattern_.name.IsEmpty() &&
                       (!pattern_.families.empty() || EqualsNoCase(pattern_.name, kSolidPattern));
    // An unsound pattern is passed over without stopping the collection. Only the solid pattern
    // may come without families.
    return !sound || found_(pattern_);
  }

  Wanted wanted_;
  Found found_;
  // The pattern whose lines are being taken, while it is wanted.
  DvDbNamedPattern pattern_;
  bool open_ = false;
};

// Reads the file a line at a time, and no further than the collector asks.
void Collect(const std::optional<CString>& file, PatternCollector collector) {
  // A missing file, or one that does not open, looks to the callers like a file without patterns.
  if (!file) return;
  FileHandle handle = CreateFileW(*file, GENERIC_READ, FILE_SHARE_READ);
  if (!handle) return;
  TextLineReader reader(std::move(handle), kPatternFileFormat);
  // An empty view ends the reading.
  for (std::wstring_view line; !(line = reader.TakeLine()).empty();) {
    if (!collector.Take(line)) return;
  }
  // The last pattern has no header after it, so it is handed on here.
  collector.Finish();
}

// The first sound pattern of that name wins and ends the reading. A spoiled one does not count, so
// a later one of the same name can still be found.
std::optional<DvDbNamedPattern> Find(const std::optional<CString>& file, std::wstring_view name) {
  std::optional<DvDbNamedPattern> found;
  Collect(file, PatternCollector([&](const CString& each) { return EqualsNoCase(each, name); },
                                 [&](DvDbNamedPattern& pattern) {
                                   found = std::move(pattern);
                                   return false;
                                 }));
  return found;
}

}  // namespace

CString dvdbPatternDisplayName(const CString& name) {
  // Only the product prefix is cut off, and only from names that start with kIsoPatternPrefix in
  // that exact letter case.
  return name.View().starts_with(kIsoPatternPrefix) ? name.View().substr(kProductPrefix.size())
                                                    : name.View();
}

std::vector<DvDbNamedPattern> dvdbParsePatterns(std::wstring_view text) {
  std::vector<DvDbNamedPattern> patterns;
  // Every pattern is wanted, so the families of all of them are parsed; text without a single star
  // gives an empty result.
  PatternCollector collector([](const CString&) { return true; },
                             [&](DvDbNamedPattern& pattern) {
                               patterns.push_back(std::move(pattern));
                               return true;
                             });
  collector.Take(text);
  collector.Finish();
  return patterns;
}

std::optional<CString> QWKHatchGetRegistryHPFileName() {
  if (!currentFile.IsEmpty()) return currentFile;
  return dvdbHostApplicationServices()->findFile(kInstalledFile);
}

// An empty name brings back the installed file. Hatches that already have their pattern are not
// affected, as they hold a copy of its families.
void QWKHatchWriteRegistryHPFileName(std::wstring_view file) { currentFile = file; }

CStringArray dvdbPredefinedPatternNames() {
  CStringArray names;
  Collect(QWKHatchGetRegistryHPFileName(),
          PatternCollector([](const CString&) { return true; },
                           [&](DvDbNamedPattern& pattern) {
                             names.push_back(std::move(pattern.name));
                             return true;
                           }));
  return names;
}

std::optional<DvDbNamedPattern> dvdbFindPredefinedPattern(std::wstring_view name) {
  return Find(QWKHatchGetRegistryHPFileName(), name);
}

std::optional<DvDbNamedPattern> dvdbFindCustomPattern(std::wstring_view name) {
  // A name with a path in it is not looked for as a file, so the name alone cannot point to
  // another folder.
  const auto ownFile = PathIsFileSpecW(name)
                           ? dvdbHostApplicationServices()->findFile(CString(name) + L".pat")
                           : std::nullopt;
  // The predefined patterns are tried only when there is no such file. If the file exists but
  // lacks the pattern, the result is nothing.
  return ownFile ? Find(ownFile, name) : dvdbFindPredefinedPattern(name);
}
