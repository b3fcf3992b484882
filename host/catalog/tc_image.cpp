/*
 * Holds a tool's picture as a bitmap, with its PNG content beside it when that is known, and wraps
 * a copy of it in a COM object. Both ways of loading go through the Load that takes a bitmap,
 * which resets the two together.
 */
#include "host/catalog/tc_image.h"

#include "host/imaging/image_files.h"
#include "platform/com/com_object.h"

namespace {

class ToolImage : public CComObjectRoot, public IDravToolImage {
 public:
  explicit ToolImage(DvTcImage image) : image_(std::move(image)) {}

  const DvTcImage& GetImage() const override { return image_; }

 protected:
  void* FindInterface(const IID& iid) { return FindAmong<IDravToolImage>(this, iid); }

 private:
  DvTcImage image_;
};

}  // namespace

bool DvTcImage::Load(std::wstring_view path) { return Load(HvLoadImage(path)); }

bool DvTcImage::Load(std::optional<HvImage> bitmap) {
  bitmap_ = std::move(bitmap);
  // The kept content belongs to the previous bitmap; left in place, Encode would answer the old
  // picture.
  png_.clear();
  return IsImageLoaded();
}

bool DvTcImage::LoadEncoded(HvImage bitmap) {
  std::optional<std::string> content = HvEncodeImage(bitmap, kPngExtension);
  // When encoding fails, Load gets nothing, so a picture held before is dropped as well. `png_` is
  // set only after Load, which clears it.
  if (!Load(content ? std::optional(std::move(bitmap)) : std::nullopt)) return false;
  png_ = std::move(*content);
  return true;
}

std::optional<std::string> DvTcImage::Encode(std::wstring_view extension) const {
  if (!bitmap_) return std::nullopt;
  // Other formats, and pictures that came without kept content, are encoded from the bitmap at
  // each call.
  if (!png_.empty() && HvEncodesAsPng(extension)) return png_;
  return HvEncodeImage(*bitmap_, extension);
}

CComPtr<IDravToolImage> DvTcCreateDravToolImage(const DvTcImage& image) {
  if (!image.IsImageLoaded()) return nullptr;
  return CComObject<ToolImage>::Create(image);
}
