// The screen without a desktop: windows and screens per the options, frames
// composited in software into a frame buffer of the open screen's size.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/soft/CairoPicture.h"
#include "platform/soft/FrameRecorder.h"
#include "platform/soft/SoftSprites.h"

namespace orl::platform::headless {

class HeadlessDisplay final : public Display, private soft::FrameRenderer {
 public:
  HeadlessDisplay(const HeadlessOptions& options, soft::PictureStore& store,
                  soft::SoftSprites& sprites);
  ~HeadlessDisplay() override;

  bool InitSprites() override { return true; }
  bool InitKeyboard() override { return true; }
  bool InitMouse() override { return true; }
  std::int64_t MonitorCount() override { return options_.monitors; }
  Size DesktopSize() override { return options_.desktop; }
  Size DesktopWorkArea() override { return options_.workArea.value_or(options_.desktop); }

  bool OpenWindow(std::int64_t width, std::int64_t height, const std::string& title,
                  bool decorated) override;
  bool WindowIsOpen() override { return window_.open; }
  void ShowWindow() override;
  void ActivateWindow() override;
  void MinimiseWindow() override;
  void CloseWindow() override;

  bool OpenFullScreen(std::int64_t width, std::int64_t height, const std::string& title) override;
  bool OpenScreenInWindow(std::int64_t width, std::int64_t height) override;
  bool ScreenIsOpen() override { return screen_.open; }
  void CloseScreen() override;

  void SetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
  void SetSmoothFiltering(bool smooth) override;

  // Never sleeps. Shows the frame only when its picture differs from the
  // one shown (or the screen was asked to repaint).
  void Flip() override;
  void Clear(Colour colour) override;
  void DisplaySprite(int sprite, std::int64_t x, std::int64_t y, bool blended) override;
  bool GrabScreen(int sprite, std::int64_t x, std::int64_t y, std::int64_t width,
                  std::int64_t height) override;
  void MessageBox(const std::string& title, const std::string& text) override;
  void WhenDisplayLost(std::function<void()> save) override { whenLost_ = std::move(save); }
  // The display goes away: what the game asked to save is saved (the
  // program would end next).
  void LoseDisplay() {
    if (whenLost_) whenLost_();
  }

  // Runs at every flip before the frame is shown (the sound's clock).
  std::function<void()> onFlip;

  struct WindowState {
    bool open = false, shown = false, minimised = false, active = false, decorated = true;
    std::int64_t width = 0, height = 0;
    std::string title;
  };
  struct ScreenState {
    bool open = false, fullScreen = false;
    std::int64_t width = 0, height = 0;
    std::string title;
  };

  const WindowState& window() const { return window_; }
  const ScreenState& screen() const { return screen_; }
  int frameRate() const { return frameRate_; }
  bool smoothFiltering() const { return smooth_; }
  std::int64_t flips() const { return flips_; }
  // Flips that drew and showed a new picture.
  std::uint64_t renderedFrames() const { return frames_.renderedFrames(); }
  // The screen lost its picture (a repaint request).
  void Invalidate() { frames_.Invalidate(); }
  const std::vector<DisplayCall>& lastFrameCalls() const { return lastCalls_; }
  const std::vector<DisplayCall>& currentFrameCalls() const { return calls_; }
  const std::vector<MessageBoxCall>& messageBoxes() const { return messageBoxes_; }
  // The last flipped frame; nullptr while no screen is open.
  const soft::Picture* frontBuffer() const { return front_.get(); }
  const soft::Picture* backBuffer() const { return back_.get(); }

 private:
  bool StartScreen(std::int64_t width, std::int64_t height);
  void RenderClear(Colour colour) override;
  void RenderSprite(int sprite, std::int64_t x, std::int64_t y, bool blended) override;
  void Composite(const soft::Picture& picture, std::int64_t x, std::int64_t y, bool blended);
  // The screen's own copy of a sprite's pixels, as the desktop's textures:
  // the residency then lets the sprite's picture part with them.
  const soft::Picture& CopyFor(int sprite, soft::Picture& picture);
  void DropUnusedCopies();

  struct ScreenCopy {
    std::unique_ptr<soft::Picture> pixels;
    const soft::Picture* picture = nullptr;  // what it is a copy of
    std::uint64_t version = 0;
    std::int64_t drawnAt = 0;  // the last flip a frame displayed it
  };

  const HeadlessOptions& options_;
  soft::PictureStore& store_;
  soft::SoftSprites& sprites_;
  WindowState window_;
  ScreenState screen_;
  int frameRate_ = 60;
  bool smooth_ = false;
  std::int64_t flips_ = 0;
  std::vector<DisplayCall> calls_;
  std::vector<DisplayCall> lastCalls_;
  std::vector<MessageBoxCall> messageBoxes_;
  std::function<void()> whenLost_;
  std::unique_ptr<soft::Picture> back_;
  std::unique_ptr<soft::Picture> front_;
  std::unique_ptr<soft::CairoPicture> backCairo_;
  std::unordered_map<int, ScreenCopy> copies_;  // by sprite number
  soft::FrameRecorder frames_{*this, store_};
};

}  // namespace orl::platform::headless
