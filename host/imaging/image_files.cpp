/*
 * Moves pictures between HvImage and encoded content, whether in files, library resources or
 * drawing previews. Reading centres on HvDecodeImage, which tries pixel art first, then checks the
 * size in the header before it decodes in full; HvLoadImage and LoadBitmapW hand it what they
 * find. HvEncodeImage does the reverse, and HvSaveImage writes its result to a file.
 */
#include "host/imaging/image_files.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "host/db/files/dwg_format.h"
#include "host/imaging/pixel_art.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "platform/library/resources.h"
#include "platform/text/encoding.h"

namespace {

constexpr int kChannels = sizeof(HvPixel);

// The decoder makes up what is missing from most formats. Feeding it shows when it does.
struct Feed {
  std::string_view rest;
  bool ranDry = false;
};

constexpr stbi_io_callbacks kFeedCallbacks = {
    .read =
        [](void* user, char* buffer, int size) {
          Feed& feed = *static_cast<Feed*>(user);
          const size_t count = feed.rest.copy(buffer, std::max(size, 0));
          feed.rest.remove_prefix(count);
          // A short read is no sign of trouble, but one that gets nothing is. With 3 bytes left, a
          // read of 128 returns 3, and only the next one sets this.
          feed.ranDry |= size > 0 && count == 0;
          return static_cast<int>(count);
        },
    .skip =
        [](void* user, int count) {
          std::string_view& rest = static_cast<Feed*>(user)->rest;
          // Skipping past the end stops there without marking the feed as dry; a later read that
          // finds nothing does that.
          rest.remove_prefix(std::min<size_t>(count, rest.size()));
        },
    .eof = [](void* user) -> int { return static_cast<Feed*>(user)->rest.empty(); },
};

void Append(void* text, void* bytes, int count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

// Drawn pictures are runs of a few colours, which compress best with their rows left as they are,
// and gain little from a long search for repeats.
constexpr int kUnfilteredRows = 0;
constexpr int kShortestSearch = 5;  // the least that the encoder takes

std::optional<std::string> EncodePng(const HvImage& image) {
  const auto [width, height] = image.size();
  // These settings are globals of the encoder, so they are set again before each picture.
  stbi_write_force_png_filter = kUnfilteredRows;
  stbi_write_png_compression_level = kShortestSearch;
  std::string content;
  if (!stbi_write_png_to_func(Append, &content, width, height, kChannels, image.pixels().data(), 0))
    return std::nullopt;
  return content;
}

// As the header of the content states it; nothing when it states none.
HvSize SizeOf(std::string_view content) {
  HvSize size;
  int channels = 0;
  // The decoder takes its length as an int, so longer content counts as stating no size.
  if (!std::in_range<int>(content.size()) ||
      !stbi_info_from_memory(reinterpret_cast<const uint8_t*>(content.data()),
                             static_cast<int>(content.size()), &size.width, &size.height,
                             &channels)) {
    return {};
  }
  // A bitmap whose rows run downwards states a negative height.
  if (size.height < 0 && size.height != INT32_MIN) size.height = -size.height;
  // INT32_MIN has no positive counterpart. It stays negative, and isValid turns it down.
  return size;
}

}  // namespace

std::wstring_view HvImageFormats() {
  return L"Portable Network Graphics:png;JPEG:jpg,jpeg;Bitmap:bmp,dib;"
         L"Graphics Interchange Format:gif;TGA:tga";
}

std::optional<HvImage> HvDecodeImage(std::string_view content) {
  if (std::optional<HvImage> art = HvDecodePixelArt(content)) return art;

  HvSize size = SizeOf(content);
  // Checked before decoding, so that a header stating a huge size does not lead to a huge
  // allocation.
  if (!size.isValid()) return std::nullopt;

  int channels = 0;
  Feed feed{content};
  const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
      stbi_load_from_callbacks(&kFeedCallbacks, &feed, &size.width, &size.height, &channels,
                               kChannels),
      stbi_image_free);
  // A picture that the decoder filled in after the content ended is refused here. The size is
  // checked again because the decoder has written it anew.
  if (!decoded || feed.ranDry || !size.isValid()) return std::nullopt;
  // The decoder delivers four channels whatever the content has, while channels tells how many it
  // came with. A JPEG with 3 thus gives opaque pixels and no alpha flag.
  HvImage image(size, channels == STBI_grey_alpha || channels == STBI_rgb_alpha);
  std::memcpy(image.pixels().data(), decoded.get(), image.pixels().size_bytes());
  return image;
}

std::optional<HvImage> HvLoadImage(std::wstring_view path, CString* problem) {
  const std::optional<std::string> content = ReadWholeFile(path);
  std::optional<HvImage> image = content ? HvDecodeImage(*content) : std::nullopt;
  // Set before the text below is made from it. When the file could not be read, the last error is
  // left alone.
  if (content && !image) SetLastError(ERROR_INVALID_DATA);
  if (!image && problem) {
    // The size limit is the more useful reason, so it comes first: a picture 20000 pixels wide is
    // reported as too large rather than as invalid data.
    const CString tooLarge = content ? SizeOf(*content).whyTooLarge() : CString();
    *problem = tooLarge.IsEmpty() ? SystemErrorText(GetLastError()) : tooLarge;
  }
  return image;
}

std::optional<std::string> HvEncodeImage(const HvImage& image, std::wstring_view extension) {
  const auto [width, height] = image.size();
  std::optional<std::string> content;
  if (HvEncodesAsPng(extension)) {
    content = EncodePng(image);
  } else if (std::string bitmap; stbi_write_bmp_to_func(Append, &bitmap, width, height, kChannels,
                                                        image.pixels().data())) {
    content = std::move(bitmap);
  }
  // For a picture of any real size, the encoder fails only when it cannot have its memory.
  if (!content) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return std::nullopt;
  }
  return content;
}

// Any other extension, or none, means PNG.
bool HvEncodesAsPng(std::wstring_view extension) { return !EqualsNoCase(extension, L".bmp"); }

bool HvSaveImage(const HvImage& image, std::wstring_view path, Durability durability) {
  const auto content = HvEncodeImage(image, PathFindExtensionW(path));
  // The content is complete before the file is written, so a failed encoding does not touch what
  // is at the path.
  return content && WriteWholeFile(path, *content, durability);
}

std::optional<HvImage> LoadBitmapW(HMODULE library, std::wstring_view name) {
  // The first resource found under the name decides, even when it cannot be decoded.
  for (const ResourceType type : {RT_BITMAP, RT_RCDATA}) {
    if (const auto content = FindResourceW(library, type, name)) return HvDecodeImage(*content);
  }
  return std::nullopt;
}

std::optional<HvImage> dvdbGetPreviewBitmapFromDwg(std::wstring_view path) {
  const std::optional<std::string> content = ReadWholeFile(path);
  return content ? HvDecodePixelArt(ToUtf8(ReadDwgThumbnail(*content))) : std::nullopt;
}
