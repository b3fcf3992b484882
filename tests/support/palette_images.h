// The pictures of a palette as its file names them, for tests that look at what a save left.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The files of the palette's "Images" folder that its file names, in the order that it names them.
inline std::vector<std::filesystem::path> ImagesNamedBy(const std::filesystem::path& palette) {
  std::ifstream file(palette);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const std::string attribute = R"(file="Images\)";
  std::vector<std::filesystem::path> images;
  for (size_t at = text.find(attribute); at != text.npos; at = text.find(attribute, at + 1)) {
    const size_t start = at + attribute.size();
    images.push_back(palette.parent_path() / "Images" /
                     text.substr(start, text.find('"', start) - start));
  }
  return images;
}
