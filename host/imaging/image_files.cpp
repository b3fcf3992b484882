#include "host/imaging/image_files.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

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
          feed.ranDry |= size > 0 && count == 0;
          return static_cast<int>(count);
        },
    .skip =
        [](void* user, int count) {
          std::string_view& rest = static_cast<Feed*>(user)->rest;
          rest.remove_prefix(std::min<size_t>(count, rest.size()));
        },
    .eof = [](void* user) -> int { return static_cast<Feed*>(user)->rest.empty(); },
};

void Append(void* text, void* bytes, int count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

// One for each thread, as setting a stream up clears more memory than a tool's picture takes to
// compress.
class Deflater {
 public:
  Deflater() : ready_(deflateInit(&stream_, Z_BEST_SPEED) == Z_OK) {}
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater() {
    if (ready_) deflateEnd(&stream_);
  }

  // Appends the zlib stream of the data; false when zlib cannot have its memory. What a valid
  // picture holds is well within zlib's counts.
  bool compress(std::string_view data, std::string& into) {
    if (!ready_ || !std::in_range<uInt>(data.size()) || deflateReset(&stream_) != Z_OK)
      return false;
    const size_t written = into.size();
    into.resize(written + deflateBound(&stream_, data.size()));
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
    stream_.next_out = reinterpret_cast<Bytef*>(into.data() + written);
    stream_.avail_out = static_cast<uInt>(into.size() - written);
    const bool done = deflate(&stream_, Z_FINISH) == Z_STREAM_END;
    into.resize(into.size() - stream_.avail_out);
    return done;
  }

 private:
  z_stream stream_{};
  bool ready_;
};

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr uint8_t kBitsPerChannel = 8;
constexpr uint8_t kRgbaPixels = 6;
// Pictures here are drawn, runs of a few colours, which rows left as they are compress best.
constexpr char kUnfilteredRow = 0;

void AppendBigEndian(std::string& content, uint32_t number) {
  for (const int shift : {24, 16, 8, 0}) content += static_cast<char>(number >> shift & 0xFF);
}

void AppendChunk(std::string& content, std::string_view type, std::string_view data) {
  AppendBigEndian(content, static_cast<uint32_t>(data.size()));
  const size_t start = content.size();
  content.append(type).append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(content.data() + start);
  AppendBigEndian(content, crc32_z(0, checked, content.size() - start));
}

std::optional<std::string> EncodePng(const HvImage& image) {
  const auto [width, height] = image.size();
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header += {static_cast<char>(kBitsPerChannel), static_cast<char>(kRgbaPixels), 0, 0, 0};

  const auto pixels = std::as_bytes(image.pixels());
  const size_t rowLength = pixels.size() / height;
  std::string rows;
  rows.reserve(pixels.size() + height);
  for (size_t row = 0; row < pixels.size(); row += rowLength) {
    rows += kUnfilteredRow;
    rows.append(reinterpret_cast<const char*>(pixels.data() + row), rowLength);
  }
  std::string compressed;
  thread_local Deflater deflater;
  if (!deflater.compress(rows, compressed)) return std::nullopt;

  std::string content(kPngSignature);
  AppendChunk(content, "IHDR", header);
  AppendChunk(content, "IDAT", compressed);
  AppendChunk(content, "IEND", {});
  return content;
}

// As the header of the content states it; nothing when it states none.
HvSize SizeOf(std::string_view content) {
  HvSize size;
  int channels = 0;
  if (!std::in_range<int>(content.size()) ||
      !stbi_info_from_memory(reinterpret_cast<const uint8_t*>(content.data()),
                             static_cast<int>(content.size()), &size.width, &size.height,
                             &channels)) {
    return {};
  }
  // A bitmap whose rows run downwards states a negative height.
  if (size.height < 0 && size.height != INT32_MIN) size.height = -size.height;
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
  if (!size.isValid()) return std::nullopt;

  int channels = 0;
  Feed feed{content};
  const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
      stbi_load_from_callbacks(&kFeedCallbacks, &feed, &size.width, &size.height, &channels,
                               kChannels),
      stbi_image_free);
  if (!decoded || feed.ranDry || !size.isValid()) return std::nullopt;
  HvImage image(size, channels == STBI_grey_alpha || channels == STBI_rgb_alpha);
  std::memcpy(image.pixels().data(), decoded.get(), image.pixels().size_bytes());
  return image;
}

std::optional<HvImage> HvLoadImage(std::wstring_view path, CString* problem) {
  const std::optional<std::string> content = ReadWholeFile(path);
  std::optional<HvImage> image = content ? HvDecodeImage(*content) : std::nullopt;
  if (content && !image) SetLastError(ERROR_INVALID_DATA);
  if (!image && problem) {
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

bool HvEncodesAsPng(std::wstring_view extension) { return !EqualsNoCase(extension, L".bmp"); }

bool HvSaveImage(const HvImage& image, std::wstring_view path, Durability durability) {
  const auto content = HvEncodeImage(image, PathFindExtensionW(path));
  return content && WriteWholeFile(path, *content, durability);
}

std::optional<HvImage> LoadBitmapW(HMODULE library, std::wstring_view name) {
  for (const ResourceType type : {RT_BITMAP, RT_RCDATA}) {
    if (const auto content = FindResourceW(library, type, name)) return HvDecodeImage(*content);
  }
  return std::nullopt;
}

std::optional<HvImage> dvdbGetPreviewBitmapFromDwg(std::wstring_view path) {
  const std::optional<std::string> content = ReadWholeFile(path);
  return content ? HvDecodePixelArt(ToUtf8(ReadDwgThumbnail(*content))) : std::nullopt;
}
