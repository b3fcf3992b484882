// Makes the small pictures that tools show, of entities or of an image. The class is exported, so
// that other modules of the host can use it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "host/catalog/tc_image.h"
#include "host/graphics/device.h"

class DvDbRasterImageDef;

class CCaptureSnapshot {
 public:
  // A background colour is 0x00BBGGRR, or this for the device's own.
  static constexpr uint32_t kNoBackgroundColor = 0xFFFFFFFF;

  CCaptureSnapshot();
  ~CCaptureSnapshot();

  // A transparent picture is drawn for a white or a black background and ignores the colour. The
  // field is measured once for the same entities, so that pictures of each size of them show the
  // same field at the cost of one: entities that change between two pictures need a new snapshot.
  bool CapturePreview(DvTcImage& image, int width, int height,
                      std::span<const DvDbEntity* const> entities, bool transparent,
                      bool whiteBackground, uint32_t backgroundColor = kNoBackgroundColor);

  // These keep the picture's proportions, so one side may come out shorter than was asked.
  bool CapturePreview(DvTcImage& image, int width, int height,
                      const DvDbRasterImageDef* definition);
  static bool PreviewImageFile(DvTcImage& image, int width, int height, std::wstring_view path);

 private:
  static DvGsView FitViewToEntities(std::span<const DvDbEntity* const> entities);
  static bool ImageToTcImage(DvTcImage& image, HvSize size, const HvImage* picture);

  std::optional<DvGsView> view_;  // of the entities captured last
};
