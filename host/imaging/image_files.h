// Pictures to and from files and resources. What is damaged, cut short or too large is refused.
#pragma once

#include <optional>
#include <string_view>

#include "host/imaging/image.h"
#include "platform/files/file.h"
#include "platform/library/library.h"

// The file formats that can be read: "description:extension,extension;description:...".
std::wstring_view HvImageFormats();

// By the content, which may also be pixel art.
std::optional<HvImage> HvDecodeImage(std::string_view content);
// A file that is read but holds no picture fails with ERROR_INVALID_DATA. Where `problem` is given,
// it receives why there is no picture, as a sentence without its full stop.
std::optional<HvImage> HvLoadImage(std::wstring_view path, CString* problem = nullptr);
// A bitmap when the extension is ".bmp", else a PNG file.
std::optional<std::string> HvEncodeImage(const HvImage& image, std::wstring_view extension);
bool HvEncodesAsPng(std::wstring_view extension);
inline constexpr std::wstring_view kPngExtension = L".png";
// As HvEncodeImage, by the path's extension.
bool HvSaveImage(const HvImage& image, std::wstring_view path,
                 Durability durability = Durability::kFlushed);

// A picture among a library's bitmap or raw resources.
std::optional<HvImage> LoadBitmapW(HMODULE library, std::wstring_view name);

// The thumbnail that was saved with a drawing, even with one that cannot be read any more.
std::optional<HvImage> dvdbGetPreviewBitmapFromDwg(std::wstring_view path);
