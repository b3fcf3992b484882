#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Lowest first. A folder may include itself and the folders before it.
constexpr std::string_view kFloors[] = {
    "platform/",      "host/util/",    "host/geometry/", "host/db/",       "host/imaging/",
    "host/graphics/", "host/catalog/", "host/editor/",   "host/palette/",  "host/cli/",
    "host/",          "src/pathutil/", "src/resources/", "src/typelib/",   "src/manager/",
    "src/property/",  "src/styles/",   "src/ui/",        "src/framework/", "src/tools/",
    "src/module/",
};

size_t FloorOf(std::string_view path) {
  return std::ranges::find_if(kFloors, [&](auto floor) { return path.starts_with(floor); }) -
         kFloors;
}

bool MayInclude(const std::string& file, const std::string& header) {
  constexpr std::string_view kTools = "src/tools/";
  if (file.starts_with(kTools) && header.starts_with(kTools)) {
    return header.starts_with(file.substr(0, file.find('/', kTools.size()) + 1));
  }
  return FloorOf(header) <= FloorOf(file) && FloorOf(file) < std::size(kFloors);
}

TEST(Layering, EveryFolderIncludesOnlyThoseBelowIt) {
  const std::filesystem::path root = SOURCE_FOLDER;
  constexpr std::string_view kInclude = "#include \"";
  for (const char* top : {"platform", "host", "src"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file()) continue;
      const std::string file = entry.path().lexically_relative(root);
      std::ifstream text(entry.path());
      for (std::string line; std::getline(text, line);) {
        if (!line.starts_with(kInclude)) continue;
        EXPECT_TRUE(MayInclude(file, line.substr(kInclude.size()))) << file << ": " << line;
      }
    }
  }
}

// The host's readers take any text as some number: "nan", or 70000 as a short. The plug-in reads
// every value of XML through its own readers, which take what the host would bend as unreadable;
// so nothing else in it turns text into a number, neither the host's readers nor those of the
// platform or the language.
TEST(Layering, PluginReadsXmlValuesOnlyThroughItsOwnReaders) {
  const std::filesystem::path root = SOURCE_FOLDER;
  const std::filesystem::path readers = root / "src/manager/tool_utils.h";
  const std::regex numberReader(
      R"(\b(GetAttributeValue|GetChildNodeValue|FromXmlText)\b|)"
      R"(\b(LeadingInt(64)?|LeadingDouble|ParseInt|ParseDouble|from_chars|sto(i|l|ll|ul|ull|f|d|ld)|)"
      R"(wcsto\w+|strto\w+|_?w?ato[fil]|s?w?scanf|VariantChangeType)\s*[(<])");
  // Lists of numbers that the plug-in's own tables and resources spell, not a palette.
  const std::pair<std::string_view, std::string_view> ownLists[] = {
      {"src/property/prop_predefined.cpp", "LeadingInt(text)"},
      {"src/tools/author/author_element.cpp", "LeadingInt(count)"},
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
    if (!entry.is_regular_file() || entry.path() == readers) continue;
    const std::string file = entry.path().lexically_relative(root);
    std::ifstream text(entry.path());
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      const bool ownList = std::ranges::any_of(ownLists, [&](const auto& allowed) {
        return file == allowed.first && line.find(allowed.second) != line.npos;
      });
      EXPECT_TRUE(ownList || !std::regex_search(line, numberReader))
          << file << ":" << number << ": " << line;
    }
  }
}

}  // namespace
