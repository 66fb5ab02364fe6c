/*
 * Paints soft-edged shapes in three steps: the caller's path is drawn into a small alpha mask, the
 * mask's bytes are blurred, and a colour is painted through it onto the target. The mask copies
 * the transformation in force on the target, but the blur radius and the offsets count device
 * pixels, so they do not scale with the drawing. The highlight needs no mask; it fills a radial
 * gradient inside a clip. The target must be an image surface, since its size bounds the mask.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One running-sum box pass over `count` samples spaced `stride` apart.
void BoxLine(unsigned char* p, int count, int stride, int r, std::vector<unsigned char>& tmp) {
  tmp.resize(count);
  // Works from a copy, because the window still needs samples that the output has already
  // overwritten.
  for (int i = 0; i < count; ++i) tmp[i] = p[i * stride];
  const int window = 2 * r + 1;
  int sum = 0;
  // Starts with the window centred on sample -1, edge samples repeated, so each step adds one
  // sample and drops one. With r = 1 and samples 10, 20, 30 the sum goes from 30 to 40, 60 and 80,
  // giving 13, 20 and 27.
  for (int i = -r - 1; i < r; ++i) sum += tmp[std::clamp(i, 0, count - 1)];
  for (int i = 0; i < count; ++i) {
    sum += tmp[std::min(i + r, count - 1)];
    sum -= tmp[std::max(i - r - 1, 0)];
    p[i * stride] = static_cast<unsigned char>((sum + window / 2) / window);
  }
}

void BoxPass(unsigned char* data, int w, int h, int stride, int channels, int r) {
  std::vector<unsigned char> tmp;
  for (int y = 0; y < h; ++y)
    for (int c = 0; c < channels; ++c) BoxLine(data + y * stride + c, w, channels, r, tmp);
  for (int x = 0; x < w; ++x)
    for (int c = 0; c < channels; ++c) BoxLine(data + x * channels + c, h, stride, r, tmp);
}

}  // namespace

void Blur(cairo_surface_t* s, double radius) {
  if (radius < 0.5) return;
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int channels = cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8 ? 1 : 4;
  // Three box passes of this half width give about the requested sigma.
  const int r = std::max(1, static_cast<int>(std::lround(radius * 0.58)));
  for (int pass = 0; pass < 3; ++pass) BoxPass(data, w, h, stride, channels, r);
  cairo_surface_mark_dirty(s);
}

namespace {

// A mask covering only the device-space box of the path (grown by
// `margin`), drawn with the caller's transformation.
struct Mask {
  Surface surface;
  Context context;
  int x = 0, y = 0;
};

Mask MaskFor(cairo_t* cr, const PathFn& path, double grow, double margin) {
  Mask m;
  cairo_surface_t* target = cairo_get_target(cr);
  const int tw = cairo_image_surface_get_width(target);
  const int th = cairo_image_surface_get_height(target);
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // The path is not part of what cairo_restore brings back, so it is cleared here; a path the
  // caller had open is lost too.
  cairo_new_path(cr);
  // The box's corners in device space.
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  double dx0 = 1e9, dy0 = 1e9, dx1 = -1e9, dy1 = -1e9;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    dx0 = std::min(dx0, xs[i]);
    dy0 = std::min(dy0, ys[i]);
    dx1 = std::max(dx1, xs[i]);
    dy1 = std::max(dy1, ys[i]);
  }
  cairo_matrix_t matrix;
  // Read after path has run, so a path function must leave the transformation as it found it.
  cairo_get_matrix(cr, &matrix);
  cairo_restore(cr);
  double scale = std::sqrt(std::fabs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
  // grow is in user units and needs the scale; margin is already in device pixels.
  const double pad = grow * scale + margin + 2;
  m.x = std::max(0, static_cast<int>(std::floor(dx0 - pad)));
  m.y = std::max(0, static_cast<int>(std::floor(dy0 - pad)));
  const int right = std::min(tw, static_cast<int>(std::ceil(dx1 + pad)));
  const int bottom = std::min(th, static_cast<int>(std::ceil(dy1 + pad)));
  // A path wholly off the picture would give a negative size, so at least 1 x 1 is kept.
  m.surface = NewMask(std::max(1, right - m.x), std::max(1, bottom - m.y));
  m.context = Draw(m.surface);
  cairo_translate(m.context.get(), -m.x, -m.y);
  cairo_transform(m.context.get(), &matrix);
  return m;
}

void PaintMask(cairo_t* cr, const Mask& m, double dx, double dy, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  SetColour(cr, c, alpha);
  cairo_mask_surface(cr, m.surface.get(), m.x + dx, m.y + dy);
  cairo_restore(cr);
}

}  // namespace

void SoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double radius, Rgb c,
                double alpha) {
  Mask m = MaskFor(cr, path, 0, radius * 2 + std::fabs(dx) + std::fabs(dy));
  path(m.context.get());
  cairo_fill(m.context.get());
  m.context.reset();
  Blur(m.surface.get(), radius);
  PaintMask(cr, m, dx, dy, c, alpha);
}

void SoftStrokeGlow(cairo_t* cr, const PathFn& path, double width, double radius, Rgb c,
                    double alpha) {
  Mask m = MaskFor(cr, path, width / 2, radius * 2);
  path(m.context.get());
  cairo_set_line_width(m.context.get(), width);
  cairo_set_line_join(m.context.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(m.context.get());
  m.context.reset();
  Blur(m.surface.get(), radius);
  PaintMask(cr, m, 0, 0, c, alpha);
}

void Gloss(cairo_t* cr, const PathFn& path, double cx, double cy, double rx, double ry,
           double alpha) {
  cairo_save(cr);
  path(cr);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  // Turns the unit circle below into an ellipse; the clip was set before, in the caller's units.
  // rx and ry must not be zero, or cairo gets a matrix it cannot invert.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}
