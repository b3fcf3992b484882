/*
 * Gathers paths on a cairo context and paints them into a buffer of 32-bit pixels. addPath only
 * adds to the context's current path; stroke, fill and shade paint all that has gathered and leave
 * the path empty, so the paths of one painting must be added just before it. snapshot copies the
 * buffer out. Buffer, cairo surface and context live together in Surface, which shade also uses
 * for a temporary paint.
 */
#include "host/graphics/canvas.h"

#include <cairo.h>

#include <algorithm>

namespace {

// Well within cairo's fixed-point range.
constexpr double kFarthest = 1e5;
constexpr double kFullChannel = 255;

// Cairo's ARGB32 takes alpha in the top byte and channels already multiplied by it. With alpha
// 128, a red of 200 becomes 200 * 128 / 255 = 100, rounded down.
uint32_t Premultiplied(const HvPixel& pixel) {
  const auto weighted = [&](uint32_t channel) { return channel * pixel.alpha / HvPixel::kOpaque; };
  return uint32_t{pixel.alpha} << 24 | weighted(pixel.rgb.red) << 16 |
         weighted(pixel.rgb.green) << 8 | weighted(pixel.rgb.blue);
}

void SetColor(cairo_t* context, DvCmRgb color) {
  cairo_set_source_rgb(context, color.red / kFullChannel, color.green / kFullChannel,
                       color.blue / kFullChannel);
}

}  // namespace

// The members must stay in this order: each is made from the one before, and the pixels must
// outlast the cairo objects that draw into them.
struct Canvas::Surface {
  explicit Surface(HvSize size)
      : pixels(size_t(size.width) * size.height),
        handle(cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(pixels.data()),
                                                   CAIRO_FORMAT_ARGB32, size.width, size.height,
                                                   size.width * int{sizeof(uint32_t)})),
        context(cairo_create(handle)) {}
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface() {
    cairo_destroy(context);
    cairo_surface_destroy(handle);
  }

  std::vector<uint32_t> pixels;
  cairo_surface_t* handle;
  cairo_t* context;
};

Canvas::Canvas(HvSize size, DvCmRgb background)
    : size_(size), surface_(std::make_unique<Surface>(size)) {
  cairo_t* context = surface_->context;
  SetColor(context, background);
  cairo_paint(context);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() = default;

void Canvas::addPath(std::span<const DvGePoint3d> points, const DvGeMatrix3d& toPixels,
                     bool closed) {
  cairo_t* context = surface_->context;
  // Leaves no current point, so the first cairo_line_to acts as a move. Otherwise it would draw a
  // line from the end of the path before.
  cairo_new_sub_path(context);
  for (const DvGePoint3d& point : points) {
    const DvGePoint3d pixel = toPixels * point;
    if (std::isnan(pixel.x) || std::isnan(pixel.y)) continue;
    cairo_line_to(context, std::clamp(pixel.x, -kFarthest, kFarthest),
                  std::clamp(pixel.y, -kFarthest, kFarthest));
  }
  if (closed) cairo_close_path(context);
}

void Canvas::stroke(DvCmRgb color, double width, std::span<const double> dashes) {
  cairo_t* context = surface_->context;
  SetColor(context, color);
  cairo_set_line_width(context, width);
  // With no dashes the count is 0, which turns dashing off, so the pattern of an earlier stroke
  // does not linger.
  cairo_set_dash(context, dashes.data(), static_cast<int>(dashes.size()), 0);
  cairo_stroke(context);
}

void Canvas::fill(DvCmRgb color, FillRule rule) {
  cairo_t* context = surface_->context;
  SetColor(context, color);
  cairo_set_fill_rule(context,
                      rule == kEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_fill(context);
}

void Canvas::shade(const std::function<HvPixel(const DvGePoint3d&)>& colorAt) {
  cairo_t* context = surface_->context;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_path_extents(context, &x0, &y0, &x1, &y1);
  // The cast drops the fraction, and the 1 added below takes in a partly covered last pixel.
  // Extents from 2.3 to 5.6 give left 2 and right 6, so columns 2 to 5.
  const auto within = [](double at, int size) { return std::clamp(static_cast<int>(at), 0, size); };
  const int left = within(x0, size_.width), top = within(y0, size_.height);
  const HvSize size{within(x1 + 1, size_.width) - left, within(y1 + 1, size_.height) - top};
  if (!size.isValid()) {
    // Nothing lies on the canvas, but the path must still be used up, or the next painting would
    // include it.
    cairo_new_path(context);
    return;
  }
  Surface paint(size);
  auto pixel = paint.pixels.begin();
  for (int y = top; y < top + size.height; ++y) {
    for (int x = left; x < left + size.width; ++x)
      *pixel++ = Premultiplied(colorAt({x + 0.5, y + 0.5}));
  }
  // The pixels were written without cairo, which has to be told before it reads them.
  cairo_surface_mark_dirty(paint.handle);
  cairo_set_source_surface(context, paint.handle, left, top);
  cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(context);
  // The context holds on to its source, whose pixels are freed when this method returns.
  SetColor(context, kRgbBlack);  // lets go of the paint
}

HvImage Canvas::snapshot() const {
  // Cairo may hold back drawing until flushed, and the buffer is read directly below.
  cairo_surface_flush(surface_->handle);
  HvImage image(size_, false);
  std::ranges::transform(surface_->pixels, image.pixels().begin(), [](uint32_t pixel) {
    return HvPixel{DvCmRgb::fromPacked(pixel), HvPixel::kOpaque};
  });
  return image;
}
