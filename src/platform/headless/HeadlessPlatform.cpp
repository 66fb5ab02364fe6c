/*
 * Assembles the services of a platform without a desktop and gives tests one object to drive and
 * inspect them. Impl owns the services and joins them through callbacks: a flip advances the
 * sound, and a repaint request read by the input invalidates the display. Scripted input goes to
 * the input service, while the queries read the state of the display, sound, fonts, clock and
 * picture store. Pixel queries distinguish the last flipped frame from a sprite's own picture.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cairo.h>

#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/soft/SeededRandom.h"
#include "platform/soft/SoftCanvas.h"
#include "platform/soft/SoftFonts.h"
#include "platform/soft/SoftImages.h"
#include "platform/soft/SoftSprites.h"

namespace orl::platform::headless {

// Members are built in the order they are declared, and that order matters. The options come first
// because the display keeps a reference to them, the store and fonts precede the services built on
// them, and platform comes last because it is put together from the services. Destruction runs
// backwards, so the display can still detach its recorder from a living store.
struct HeadlessPlatform::Impl {
  explicit Impl(HeadlessOptions o)
      : options(std::move(o)),
        system(options),
        clock(options.time),
        random(options.seed),
        sprites(store),
        images(store),
        canvas(store, fonts),
        display(options, store, sprites),
        sound(options.soundAvailable, options.soundDevice),
        platform{system, clock, random, input, display, sprites, images, fonts, canvas, sound} {
    display.onFlip = [this] { sound.Tick(); };
    input.onRepaint = [this] { display.Invalidate(); };
  }
  // Runs before the members are destroyed, so the canvas ends its drawing while the store and
  // fonts still exist.
  ~Impl() { canvas.StopDrawing(); }

  HeadlessOptions options;
  HeadlessSystem system;
  HeadlessClock clock;
  soft::SeededRandom random;
  HeadlessInput input;
  soft::PictureStore store;
  soft::SoftSprites sprites;
  soft::SoftImages images;
  soft::SoftFonts fonts;
  soft::SoftCanvas canvas;
  HeadlessDisplay display;
  HeadlessSound sound;
  Platform platform;
};

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {
  // Replaces the handler set by Impl with one that also runs the test's. The sound ticks first, so
  // the test sees the channels as they stand at this flip. The public onFlip is looked up at each
  // flip and may be set or changed at any time; capturing this is sound because the class cannot
  // be copied.
  impl_->display.onFlip = [this] {
    impl_->sound.Tick();
    if (onFlip) onFlip();
  };
}

// Defined here, where Impl is complete, as the unique_ptr needs that to delete it.
HeadlessPlatform::~HeadlessPlatform() = default;

Platform& HeadlessPlatform::platform() { return impl_->platform; }

void HeadlessPlatform::QueueFrame(const InputFrame& frame) { impl_->input.QueueFrame(frame); }
void HeadlessPlatform::MoveMouse(std::int64_t x, std::int64_t y) { impl_->input.MoveMouse(x, y); }
void HeadlessPlatform::PressLeft() { impl_->input.PressLeft(); }
void HeadlessPlatform::PressRight() { impl_->input.PressRight(); }
void HeadlessPlatform::TapKey(Key key) { impl_->input.TapKey(key); }
void HeadlessPlatform::HoldKey(Key key, bool held) { impl_->input.HoldKey(key, held); }
void HeadlessPlatform::SendWindowEvent(WindowEvent event) { impl_->input.SendWindowEvent(event); }
void HeadlessPlatform::SetScreenActive(bool active) { impl_->input.SetScreenActive(active); }
std::size_t HeadlessPlatform::QueuedFrames() const { return impl_->input.QueuedFrames(); }

const std::vector<SoundCall>& HeadlessPlatform::soundCalls() const { return impl_->sound.calls(); }
void HeadlessPlatform::ClearSoundCalls() { impl_->sound.ClearCalls(); }
SoundStatus HeadlessPlatform::ChannelStatus(std::int64_t channel) const {
  return impl_->sound.ChannelStatus(channel);
}
std::int64_t HeadlessPlatform::ChannelVolume(std::int64_t channel) const {
  return impl_->sound.ChannelVolume(channel);
}
int HeadlessPlatform::ChannelSound(std::int64_t channel) const {
  return impl_->sound.ChannelSound(channel);
}

// The reference is to the display's own list, whose contents change at the next flip; a test that
// compares frames has to copy it.
const std::vector<DisplayCall>& HeadlessPlatform::lastFrameCalls() const {
  return impl_->display.lastFrameCalls();
}
void HeadlessPlatform::LoseDisplay() { impl_->display.LoseDisplay(); }

const std::vector<MessageBoxCall>& HeadlessPlatform::messageBoxes() const {
  return impl_->display.messageBoxes();
}
std::int64_t HeadlessPlatform::flips() const { return impl_->display.flips(); }
std::uint64_t HeadlessPlatform::renderedFrames() const { return impl_->display.renderedFrames(); }
std::int64_t HeadlessPlatform::sleptMs() const { return impl_->clock.sleptMs(); }
bool HeadlessPlatform::windowOpen() const { return impl_->display.window().open; }
bool HeadlessPlatform::windowShown() const { return impl_->display.window().shown; }
bool HeadlessPlatform::windowMinimised() const { return impl_->display.window().minimised; }
bool HeadlessPlatform::pointerReleased() const { return impl_->input.pointerReleased(); }
std::int64_t HeadlessPlatform::screenWidth() const { return impl_->display.screen().width; }
std::int64_t HeadlessPlatform::screenHeight() const { return impl_->display.screen().height; }
std::optional<std::pair<std::int64_t, std::int64_t>> HeadlessPlatform::lastPointerMove() const {
  return impl_->input.lastPointerMove();
}

// Reads the front picture, so what was drawn since the last flip is not seen. Without an open
// screen or outside the frame the result is 0, which is also how a fully transparent premultiplied
// pixel reads.
std::uint32_t HeadlessPlatform::FramePixel(std::int64_t x, std::int64_t y) const {
  const soft::Picture* frame = impl_->display.frontBuffer();
  if (!frame || x < 0 || y < 0 || x >= frame->width || y >= frame->height) return 0;
  return frame->Pixel(x, y);
}

bool HeadlessPlatform::SaveFramePng(const std::string& path) const {
  const soft::Picture* frame = impl_->display.frontBuffer();
  if (!frame) return false;
  // The PNG is written from a copy, which leaves the shown frame untouched. The result is false
  // without a frame and also when cairo cannot write the file.
  soft::Picture copy = *frame;
  soft::CairoPicture surface(copy);
  return cairo_surface_write_to_png(surface.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::vector<std::string> HeadlessPlatform::registeredFontFiles() const {
  return impl_->fonts.registeredFiles();
}

std::string HeadlessPlatform::windowTitle() const { return impl_->display.window().title; }
// Closing the window resets its state to the defaults, so this is true while no window is open.
bool HeadlessPlatform::windowDecorated() const { return impl_->display.window().decorated; }
bool HeadlessPlatform::windowActive() const { return impl_->display.window().active; }
bool HeadlessPlatform::screenFullScreen() const { return impl_->display.screen().fullScreen; }
// The rate last asked for, 60 until then; it is only stored, and flips do not wait by it.
int HeadlessPlatform::frameRate() const { return impl_->display.frameRate(); }
bool HeadlessPlatform::smoothFiltering() const { return impl_->display.smoothFiltering(); }

void HeadlessPlatform::RenderFrames(bool on) {
  // The display refers to this same options object, so the change counts from its next drawing.
  // When turned off, the front picture keeps the last frame that was composited.
  impl_->options.renderFrames = on;
  // The back picture missed the frames recorded meanwhile, and a next frame equal to the last
  // would count as unchanged, so a repaint is forced.
  if (on) impl_->display.Invalidate();
}
// A live list too: it grows with each sprite displayed and is emptied by the flip.
const std::vector<DisplayCall>& HeadlessPlatform::currentFrameCalls() const {
  return impl_->display.currentFrameCalls();
}

std::uint32_t HeadlessPlatform::SpritePixel(int sprite, std::int64_t x, std::int64_t y) const {
  const soft::Picture* p = impl_->store.Sprite(sprite);
  if (!p || x < 0 || y < 0 || x >= p->width || y >= p->height) return 0;
  return p->Pixel(x, y);
}

std::vector<std::uint32_t> HeadlessPlatform::SpritePixels(int sprite) const {
  const soft::Picture* p = impl_->store.Sprite(sprite);
  std::vector<std::uint32_t> pixels;
  if (!p || p->width <= 0 || p->height <= 0) return pixels;
  pixels.reserve(static_cast<std::size_t>(p->width * p->height));
  // Copied by rows, so that any padding between them stays out. The pixel at x, y lands at y *
  // width + x: in a picture 3 wide, the one at 1, 1 has index 4.
  for (std::int64_t y = 0; y < p->height; ++y)
    pixels.insert(pixels.end(), p->Row(y), p->Row(y) + p->width);
  return pixels;
}

bool HeadlessPlatform::SpriteResident(int sprite) const {
  const soft::Picture* p = impl_->store.Sprite(sprite);
  return p != nullptr && p->Resident();
}

soft::Residence HeadlessPlatform::SpriteResidence(int sprite) const {
  const soft::Picture* p = impl_->store.Sprite(sprite);
  return p != nullptr ? impl_->store.residency.Of(sprite, *p) : soft::Residence::Blank;
}

bool HeadlessPlatform::SpriteResting(int sprite) const {
  return impl_->store.residency.Resting(sprite);
}

std::vector<std::string> HeadlessPlatform::registeredFontFamilies() const {
  return impl_->fonts.registeredFamilies();
}

std::string HeadlessPlatform::FontSlotFamily(int slot) const { return impl_->fonts.SlotFamily(slot); }

std::int64_t HeadlessPlatform::inputFramesRead() const { return impl_->input.framesRead(); }

}  // namespace orl::platform::headless
