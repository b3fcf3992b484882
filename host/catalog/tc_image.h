// The picture of a tool, and the COM object in which a tool hands one to its palette.
#pragma once

#include <optional>
#include <string_view>

#include "host/imaging/image.h"
#include "platform/com/unknown.h"

class DvTcImage {
 public:
  // A failure leaves no picture loaded.
  bool Load(std::wstring_view path);
  bool Load(std::optional<HvImage> bitmap);

  bool IsImageLoaded() const { return bitmap_.has_value(); }
  // Zero, and null, while none is loaded.
  HvSize GetSize() const { return bitmap_ ? bitmap_->size() : HvSize(); }
  const HvImage* GetBitmap() const { return bitmap_ ? &*bitmap_ : nullptr; }

 private:
  std::optional<HvImage> bitmap_;
};

struct IDravToolImage : IUnknown {
  static constexpr IID kIid = "{7A1D53C4-90B6-4E0F-8C27-5B3E61F4A9D8}"_guid;

  virtual const DvTcImage& GetImage() const = 0;
};

// Holds a copy. Null for an image that is not loaded.
CComPtr<IDravToolImage> DvTcCreateDravToolImage(const DvTcImage& image);
