// The picture of a tool, and the COM object in which a tool hands one to its palette.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/imaging/image.h"
#include "platform/com/unknown.h"

class DvTcImage {
 public:
  // A failure leaves no picture loaded.
  bool Load(std::wstring_view path);
  bool Load(std::optional<HvImage> bitmap);
  // The picture, encoded as a PNG file at once. The content is kept, so that the picture is never
  // encoded again while it stays as it is.
  bool LoadEncoded(HvImage bitmap);

  // The content of a file of the picture, in the format of that extension. Nothing while no
  // picture is loaded, or when it cannot be encoded.
  std::optional<std::string> Encode(std::wstring_view extension) const;

  bool IsImageLoaded() const { return bitmap_.has_value(); }
  // Zero, and null, while none is loaded.
  HvSize GetSize() const { return bitmap_ ? bitmap_->size() : HvSize(); }
  const HvImage* GetBitmap() const { return bitmap_ ? &*bitmap_ : nullptr; }

 private:
  std::optional<HvImage> bitmap_;
  std::string png_;  // of the bitmap, when it came as one
};

struct IDravToolImage : IUnknown {
  static constexpr IID kIid = "{7A1D53C4-90B6-4E0F-8C27-5B3E61F4A9D8}"_guid;

  virtual const DvTcImage& GetImage() const = 0;
};

// Holds a copy. Null for an image that is not loaded.
CComPtr<IDravToolImage> DvTcCreateDravToolImage(const DvTcImage& image);
