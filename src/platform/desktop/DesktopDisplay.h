// The window and screen service: the GTK game window with the GL screen in
// it, or a full-screen window at a size the display has a video mode of.
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/GlScreen.h"
#include "platform/desktop/GtkSession.h"
#include "platform/desktop/InputState.h"
#include "platform/soft/SoftSprites.h"

namespace orl::platform::desktop {

class DesktopDisplay final : public Display {
 public:
  DesktopDisplay(GtkSession& session, InputState& input, soft::PictureStore& pictures,
                 soft::SoftSprites& sprites);
  ~DesktopDisplay() override;

  bool InitSprites() override;
  bool InitKeyboard() override { return session_.ready(); }
  bool InitMouse() override { return session_.ready(); }

  std::int64_t MonitorCount() override { return session_.MonitorCount(); }
  Size DesktopSize() override;
  Size DesktopWorkArea() override;

  bool OpenWindow(std::int64_t width, std::int64_t height, const std::string& title,
                  bool decorated) override;
  bool WindowIsOpen() override { return window_.IsOpen() && !window_.fullScreen(); }
  void ShowWindow() override;
  void ActivateWindow() override;
  void MinimiseWindow() override;
  void CloseWindow() override;

  bool OpenFullScreen(std::int64_t width, std::int64_t height, const std::string& title) override;
  bool OpenScreenInWindow(std::int64_t width, std::int64_t height) override;
  bool ScreenIsOpen() override { return screen_.IsOpen(); }
  void CloseScreen() override;

  void SetFrameRate(int framesPerSecond) override { screen_.SetFrameRate(framesPerSecond); }
  void SetSmoothFiltering(bool smooth) override { screen_.SetSmoothFiltering(smooth); }

  void Flip() override;
  void Clear(Colour colour) override { screen_.Clear(colour); }
  void DisplaySprite(int sprite, std::int64_t x, std::int64_t y, bool blended) override {
    screen_.Draw(sprite, x, y, blended);
  }
  bool GrabScreen(int sprite, std::int64_t x, std::int64_t y, std::int64_t width,
                  std::int64_t height) override;

  void MessageBox(const std::string& title, const std::string& text) override;
  void WhenDisplayLost(std::function<void()> save) override {
    session_.loss().SetSave(std::move(save));
  }

  GameWindow& window() { return window_; }
  GlScreen& screen() { return screen_; }

 private:
  // A hidden window of that client size, centred on the first monitor.
  bool CreateWindow(std::int64_t width, std::int64_t height, const std::string& title,
                    bool decorated, bool fullScreen);
  // The GL screen on the window, and its end; X errors on the way count as
  // a failure, not as the end of the program.
  bool OpenScreen(std::int64_t width, std::int64_t height);
  void CloseGl();

  GtkSession& session_;
  soft::SoftSprites& sprites_;
  GameWindow window_;
  GlScreen screen_;
};

}  // namespace orl::platform::desktop
