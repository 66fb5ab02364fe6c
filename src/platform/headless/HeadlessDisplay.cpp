/*
 * Stands in for a desktop's window and screen by drawing with cairo into a back picture, which a
 * flip copies to the front picture. While a screen is open, Clear and DisplaySprite pass their
 * calls to the frame recorder, and RenderClear and RenderSprite are the callbacks that turn
 * recorded calls into pixels. Opening a screen makes both pictures and attaches the recorder to
 * the shared picture store; closing it undoes that. Sprites are composited from the screen's own
 * copies, and the store's residency hears of each copy made or dropped.
 */
#include "platform/headless/HeadlessDisplay.h"

#include <algorithm>
#include <cstring>

namespace orl::platform::headless {

HeadlessDisplay::HeadlessDisplay(const HeadlessOptions& options, soft::PictureStore& store,
                                 soft::SoftSprites& sprites)
    : options_(options), store_(store), sprites_(sprites) {}

HeadlessDisplay::~HeadlessDisplay() {
  // The store is only referenced and may live on, so it must not keep a pointer to this object's
  // recorder. The comparison leaves a recorder set by someone else alone.
  if (store_.recorder == &frames_) store_.recorder = nullptr;
  backCairo_.reset();
}

bool HeadlessDisplay::OpenWindow(std::int64_t width, std::int64_t height, const std::string& title,
                                 bool decorated) {
  // The checks come before the old window is closed, so a refused call leaves an open window as it
  // was.
  if (!options_.windowsAvailable || width <= 0 || height <= 0 ||
      width > soft::kMaxPictureSide || height > soft::kMaxPictureSide) {
    return false;
  }
  // Closing first also closes a screen that was opened in the old window.
  if (window_.open) CloseWindow();
  window_ = WindowState{true, false, false, false, decorated, width, height, title};
  return true;
}

void HeadlessDisplay::ShowWindow() {
  if (!window_.open) return;
  window_.shown = true;
  window_.minimised = false;
}

void HeadlessDisplay::ActivateWindow() {
  if (!window_.open) return;
  window_.active = true;
  window_.minimised = false;
}

void HeadlessDisplay::MinimiseWindow() {
  if (!window_.open) return;
  window_.minimised = true;
  window_.active = false;
}

void HeadlessDisplay::CloseWindow() {
  if (!window_.open) return;
  // A full screen does not belong to the window and stays open without it.
  if (screen_.open && !screen_.fullScreen) CloseScreen();
  window_ = WindowState{};
}

// Shared by both ways of opening a screen. The state and the recorder are touched only after both
// pictures exist, so a failure returns with the screen still marked closed.
bool HeadlessDisplay::StartScreen(std::int64_t width, std::int64_t height) {
  back_ = soft::MakePicture(width, height, false);
  front_ = soft::MakePicture(width, height, false);
  if (!back_ || !front_) return false;
  backCairo_ = std::make_unique<soft::CairoPicture>(*back_);
  screen_.open = true;
  screen_.width = width;
  screen_.height = height;
  calls_.clear();
  frames_.Reset();
  store_.recorder = &frames_;
  return true;
}

// With the default desktop of 1920 by 1080, a request for 1280 by 720 returns false and changes
// nothing.
bool HeadlessDisplay::OpenFullScreen(std::int64_t width, std::int64_t height,
                                     const std::string& title) {
  // The display offers exactly one mode: the desktop's size.
  if (screen_.open || !options_.fullScreenModeAvailable || width != options_.desktop.width ||
      height != options_.desktop.height) {
    return false;
  }
  if (!StartScreen(width, height)) return false;
  screen_.fullScreen = true;
  screen_.title = title;
  return true;
}

// The screen's size is not compared with the window's, and the title is the window's at this
// moment.
bool HeadlessDisplay::OpenScreenInWindow(std::int64_t width, std::int64_t height) {
  if (screen_.open || !window_.open || width <= 0 || height <= 0) return false;
  if (!StartScreen(width, height)) return false;
  screen_.fullScreen = false;
  screen_.title = window_.title;
  return true;
}

void HeadlessDisplay::CloseScreen() {
  if (store_.recorder == &frames_) store_.recorder = nullptr;
  frames_.Reset();
  // Each entry was reported to the residency when CopyFor filled it, so its end has to be reported
  // too before the map is emptied.
  for (const auto& [sprite, copy] : copies_) store_.residency.CopyDropped(sprite);
  copies_.clear();
  // The cairo surface was made over back_, so it goes before the picture does.
  backCairo_.reset();
  back_.reset();
  front_.reset();
  screen_ = ScreenState{};
}

void HeadlessDisplay::SetSmoothFiltering(bool smooth) {
  if (smooth == smooth_) return;
  // Composite reads smooth_ when a call is drawn, which can be later than when it was recorded, so
  // the recorder is told while the old value still holds.
  frames_.BeforeDrawingChanges();
  smooth_ = smooth;
}

void HeadlessDisplay::Flip() {
  // This, the call lists and the flip count go on without an open screen, so the sound's clock
  // keeps running.
  if (onFlip) onFlip();
  std::swap(lastCalls_, calls_);  // both keep their room for the next frames
  calls_.clear();
  ++flips_;
  if (!screen_.open) return;
  DropUnusedCopies();
  // EndFrame stands first in the condition so that it runs with compositing off as well. The copy
  // fits because StartScreen gave both pictures the same size.
  if (frames_.EndFrame() && options_.renderFrames) {
    cairo_surface_flush(backCairo_->surface());
    std::memcpy(front_->MutableData(), back_->Data(), back_->ByteSize());
    store_.Touch(*front_);
  }
}

void HeadlessDisplay::Clear(Colour colour) {
  if (screen_.open) frames_.Clear(colour);
}

void HeadlessDisplay::RenderClear(Colour colour) {
  if (!options_.renderFrames) return;
  // The pixels are written directly rather than through cairo, so cairo's pending drawing is
  // flushed before and the surface is marked dirty after.
  cairo_surface_flush(backCairo_->surface());
  const std::uint32_t pixel = soft::PackPremultiplied(colour.r, colour.g, colour.b, 255);
  auto* first = reinterpret_cast<std::uint32_t*>(back_->MutableData());
  std::fill(first, first + back_->ByteSize() / 4, pixel);
  cairo_surface_mark_dirty(backCairo_->surface());
}

void HeadlessDisplay::DisplaySprite(int sprite, std::int64_t x, std::int64_t y, bool blended) {
  // Recorded before the screen check, so the lists also hold sprites displayed while no screen is
  // open.
  calls_.push_back(DisplayCall{sprite, x, y, blended});
  if (!screen_.open) return;
  // Marked here and not only in RenderSprite, since an unchanged frame is not drawn again and its
  // copies would otherwise seem unused.
  if (auto found = copies_.find(sprite); found != copies_.end()) found->second.drawnAt = flips_;
  frames_.Sprite(sprite, x, y, blended);
}

void HeadlessDisplay::RenderSprite(int sprite, std::int64_t x, std::int64_t y, bool blended) {
  soft::Picture* picture = store_.Sprite(sprite);
  // What is wholly outside the screen costs nothing (as on the desktop).
  if (picture == nullptr || x >= screen_.width || y >= screen_.height ||
      x + picture->zoomWidth <= 0 || y + picture->zoomHeight <= 0) {
    // A sprite displayed 50 wide is skipped at x = -50, where its right edge is at 0, but drawn at
    // x = -49, where one column shows.
    return;
  }
  // The screen takes its copy even when frames are not composited: the
  // pictures' memory goes as on the desktop.
  const soft::Picture& copy = CopyFor(sprite, *picture);
  if (options_.renderFrames) Composite(copy, x, y, blended);
}

const soft::Picture& HeadlessDisplay::CopyFor(int sprite, soft::Picture& picture) {
  ScreenCopy& copy = copies_[sprite];
  // A copy is renewed when the entry is new, when the number now belongs to another picture, or
  // when the picture's version has moved on.
  if (!copy.pixels || copy.picture != &picture || copy.version != picture.version) {
    copy.pixels = std::make_unique<soft::Picture>(picture);
    copy.picture = &picture;
    copy.version = picture.version;
    copy.drawnAt = flips_;
    // Reported only after the pixels are copied, because the residency may then let the picture
    // part with its own.
    store_.residency.CopiedToScreen(sprite, picture);
  }
  // Zooming changes no pixels: the copy shows the sprite's size of now.
  copy.pixels->zoomWidth = picture.zoomWidth;
  copy.pixels->zoomHeight = picture.zoomHeight;
  return *copy.pixels;
}

void HeadlessDisplay::DropUnusedCopies() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    const soft::Picture& pixels = *it->second.pixels;
    // Flip has already counted the ending frame: a copy last displayed when flips_ was 10 is
    // checked at 11 and gives 1, so 1 means used in the frame just ended.
    const auto unused = static_cast<std::uint64_t>(flips_ - it->second.drawnAt);
    if (store_.residency.KeepCopy(it->first, pixels.width * pixels.height, unused)) {
      ++it;
    } else {
      store_.residency.CopyDropped(it->first);
      it = copies_.erase(it);
    }
  }
}

// Opaque sprites replace the pixels they cover (their alpha is ignored);
// blended ones are drawn over them. Both are scaled to the displayed size.
void HeadlessDisplay::Composite(const soft::Picture& picture, std::int64_t x, std::int64_t y,
                                bool blended) {
  soft::CairoPicture source(picture, !blended);
  cairo_t* cr = backCairo_->context();
  cairo_save(cr);
  // Translating before scaling keeps x and y in screen pixels. A 32 by 32 picture zoomed to 64 by
  // 64 at x = 100 gets a scale of 2, and its 32 wide rectangle covers 100 to 164.
  cairo_translate(cr, static_cast<double>(x), static_cast<double>(y));
  const bool zoomed = picture.zoomWidth != picture.width || picture.zoomHeight != picture.height;
  if (zoomed) {
    cairo_scale(cr, static_cast<double>(picture.zoomWidth) / static_cast<double>(picture.width),
                static_cast<double>(picture.zoomHeight) / static_cast<double>(picture.height));
  }
  // Cairo places a source by the transformation in force when it is set, so this follows the
  // translation and scaling.
  cairo_set_source_surface(cr, source.surface(), 0, 0);
  if (zoomed) {
    // Edge pixels are repeated outward, so a scaled sprite's border is not
    // faded into transparency.
    cairo_pattern_t* pattern = cairo_get_source(cr);
    // Filter and extend belong to the pattern made just above, so they are set anew for each
    // sprite.
    cairo_pattern_set_filter(pattern, smooth_ ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  }
  cairo_set_operator(cr, blended ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(cr, 0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height));
  cairo_fill(cr);
  cairo_restore(cr);
}

bool HeadlessDisplay::GrabScreen(int sprite, std::int64_t x, std::int64_t y, std::int64_t width,
                                 std::int64_t height) {
  if (!screen_.open) return false;
  // The calls recorded so far may not be drawn yet, and the grab reads the back picture, which
  // holds the frame in progress and not the one last shown.
  frames_.RenderSoFar();
  cairo_surface_flush(backCairo_->surface());
  return sprites_.CreateFromRect(sprite, *back_, x, y, width, height);
}

void HeadlessDisplay::MessageBox(const std::string& title, const std::string& text) {
  messageBoxes_.push_back(MessageBoxCall{title, text});
}

}  // namespace orl::platform::headless
