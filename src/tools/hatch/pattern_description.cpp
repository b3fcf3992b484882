/*
 * Reads a whole pattern file into a map from name to description, ignoring case in names, and
 * answers from that map while the same file is asked for.
 */
#include "src/tools/hatch/pattern_description.h"

#include <map>
#include <optional>

#include "host/db/hatch/pattern_file.h"

namespace {

using Descriptions = std::map<CString, CString, LessNoCase>;

// These two change together, and only after a successful read, so a file that cannot be opened
// leaves the previous pair usable.
CString cachedFile;
Descriptions cachedDescriptions;

// A pattern begins with the line "*NAME,description".
std::optional<Descriptions> ReadDescriptions(const CString& patternFile) {
  FileHandle file = CreateFileW(patternFile, GENERIC_READ, FILE_SHARE_READ);
  if (!file) return std::nullopt;
  TextLineReader reader(std::move(file), kPatternFileFormat);
  Descriptions descriptions;
  for (CString line; reader.ReadLine(line);) {
    const int comma = line.Trim().Find(L",");
    // The comma test comes first, so an empty line is skipped before its first character is read.
    // Other lines may contain commas too; the star singles out the headings.
    if (comma == CString::kNotFound || line[0] != L'*') continue;
    // "*BRICK, Wall" gives the key "BRICK" and the text " Wall", with its blank.
    descriptions[line.Left(comma).Mid(1).Trim()] = line.Mid(comma + 1);
  }
  return descriptions;
}

}  // namespace

CString GetPatternDescription(const CString& patternName, const CString& patternFile) {
  if (patternFile != cachedFile) {
    std::optional<Descriptions> descriptions = ReadDescriptions(patternFile);
    if (!descriptions) return {};
    cachedDescriptions = std::move(*descriptions);
    cachedFile = patternFile;
  }
  const auto found = cachedDescriptions.find(patternName);
  return found == cachedDescriptions.end() ? CString() : found->second;
}
