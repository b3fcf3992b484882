/*
 * Draws entities off screen, or scales an existing image, and hands the resulting pixels to a
 * DvTcImage. The entity path keeps its fitted view in view_ and uses it again for as long as the
 * same entities come in, while both image paths meet in ImageToTcImage and never touch view_.
 * Failure at any step comes back as false, and the target image is written only by the last step.
 */
#include "src/ui/capture_snapshot.h"

#include <algorithm>

#include "host/imaging/image_files.h"
#include "host/imaging/raster_image.h"
#include "host/util/utilities.h"
#include "src/manager/tool_utils.h"

namespace {

constexpr double kFieldMargin = 1.2;
// The field for an extent near zero, such as the height of a level line; multiplying would leave
// the view a side of almost no length.
constexpr double kFieldOfNothing = 0.1;

// An extent of 10 gives a field of 12, which leaves 1 free on either side because the view is
// centred on the box.
double FieldFor(double extent) {
  return IsNearZero(extent) ? kFieldOfNothing : extent * kFieldMargin;
}

DvCmRgb FromColorReference(uint32_t color) {
  DvCmRgb rgb = DvCmRgb::fromPacked(color);
  // The colour comes in as 0x00BBGGRR, so red and blue sit in each other's place after unpacking.
  std::swap(rgb.red, rgb.blue);
  return rgb;
}

// The largest size within the bounds that has the picture's proportions.
HvSize FitInto(HvSize bounds, HvSize picture) {
  // The tighter side decides: a 200x100 picture in 64x64 has the ratios 0.32 and 0.64, and 0.32
  // gives 64x32. The picture's sides must not be zero.
  const double scale =
      std::min(double(bounds.width) / picture.width, double(bounds.height) / picture.height);
  const auto scaled = [&](int32_t side) {
    // A very flat picture keeps at least one row: 1000x2 in 32x32 has the scale 0.032, and 2 *
    // 0.032 would round to 0.
    return std::max(1, static_cast<int32_t>(std::lround(side * scale)));
  };
  return {scaled(picture.width), scaled(picture.height)};
}

}  // namespace

CCaptureSnapshot::CCaptureSnapshot() = default;

CCaptureSnapshot::~CCaptureSnapshot() = default;

bool CCaptureSnapshot::CapturePreview(DvTcImage& image, int width, int height,
                                      std::span<const DvDbEntity* const> entities, bool transparent,
                                      bool whiteBackground, uint32_t backgroundColor) {
  // Needed before entities.front() below, which an empty span does not have.
  if (entities.empty()) return false;
  const DvTcUndoRecordingPause pause;
  const DvTcWorkingDatabaseGuard working(entities.front()->database());

  DvGsOffScreenDevice device{.size = {width, height}};
  if (transparent && whiteBackground) {
    device.background = kRgbWhite;
    // What is drawn in the foreground colour has to stand out from the white that was just set.
    device.palette[DvCmColor::kForegroundIndex] = kRgbBlack;
  } else if (!transparent && backgroundColor != kNoBackgroundColor) {
    device.background = FromColorReference(backgroundColor);
  }
  // Compares the pointers in their order, so the same entities in another order are measured
  // again.
  if (!view_ || !std::ranges::equal(view_->drawables, entities)) {
    view_ = FitViewToEntities(entities);
  }
  std::optional<HvImage> snapshot = device.snapshot(*view_);
  if (!snapshot) return false;
  // Must be the colour that the device really drew on, whether its own or the white set above.
  if (transparent) snapshot->setTransparentColor(device.background);
  return image.LoadEncoded(std::move(*snapshot));
}

bool CCaptureSnapshot::CapturePreview(DvTcImage& image, int width, int height,
                                      const DvDbRasterImageDef* definition) {
  return definition && ImageToTcImage(image, {width, height}, definition->image());
}

bool CCaptureSnapshot::PreviewImageFile(DvTcImage& image, int width, int height,
                                        std::wstring_view path) {
  const std::optional<HvImage> picture = HvLoadImage(path);
  return picture && ImageToTcImage(image, {width, height}, &*picture);
}

DvGsView CCaptureSnapshot::FitViewToEntities(std::span<const DvDbEntity* const> entities) {
  DvDbExtents box;
  for (const DvDbEntity* entity : entities) box.addExtents(entity->getGeomExtents());
  // Without any extents the view falls back to one default point, with a field of 0.1 by 0.1.
  if (box.isEmpty()) box.addPoint({});
  const DvGeVector3d size = box.maxPoint() - box.minPoint();
  // A box from 0,0 to 4,1 gives the centre 2,0.5 and a field of 4.8 by 1.2.
  return {.drawables = {entities.begin(), entities.end()},
          .center = {box.minPoint().x + size.x / 2, box.minPoint().y + size.y / 2},
          .fieldWidth = FieldFor(size.x),
          .fieldHeight = FieldFor(size.y)};
}

bool CCaptureSnapshot::ImageToTcImage(DvTcImage& image, HvSize size, const HvImage* picture) {
  // Both checks come before FitInto, which works with these sizes.
  if (!picture || !size.isValid()) return false;
  HvImage fitted = picture->resampled(FitInto(size, picture->size()));
  // A picture with alpha of its own keeps it; in others white becomes the see-through colour.
  if (!fitted.hasAlpha()) fitted.setTransparentColor(kRgbWhite);
  return image.LoadEncoded(std::move(fitted));
}
