// Fakes for drawing texts: a canvas whose text is ten pixels per character
// and records what is drawn, and a font service that records what is loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/Game.h"

namespace orl::text_test {

// One call to DrawText as the canvas saw it. white is true for the overload that takes no colour;
// for the other only false is kept, so the colour itself can't be checked from here. The defaulted
// equality lets a test compare whole vectors, which checks the order of drawing as well.
struct DrawnText {
  std::int64_t x, y;
  std::string text;
  bool white;
  bool operator==(const DrawnText&) const = default;
};

class FixedWidthCanvas : public platform::Canvas {
 public:
  struct DrawnImage {
    int image;
    std::int64_t x, y;
    bool operator==(const DrawnImage&) const = default;
  };
  std::vector<DrawnText> drawn;
  std::vector<DrawnImage> images;
  int font = -1;

  bool StartDrawingSprite(int) override { return true; }
  void StopDrawing() override {}
  void UseBlendedTextMode() override {}
  void SelectFont(int slot) override { font = slot; }
  void DrawText(std::int64_t x, std::int64_t y, const std::string& text,
                platform::Colour) override {
    drawn.push_back({x, y, text, false});
  }
  void DrawText(std::int64_t x, std::int64_t y, const std::string& text) override {
    drawn.push_back({x, y, text, true});
  }
  // Counts bytes of the string, spaces included: "abc" is 30 wide and "aa " is 30 too. A character
  // that takes several bytes counts once for each byte.
  std::int64_t TextWidth(const std::string& text) override {
    return 10 * static_cast<std::int64_t>(text.size());
  }
  std::int64_t TextHeight(const std::string&) override { return 31; }
  // Capitals 20 high from 6 below the box's top.
  platform::Rect TextInk(const std::string& text) override {
    if (text.empty()) return {};
    // The last value is the bottom edge, 6 + 20 = 26, not a height.
    return {0, 6, TextWidth(text), 26};
  }
  void DrawImage(int image, std::int64_t x, std::int64_t y) override {
    images.push_back({image, x, y});
  }
};

class RecordingFonts : public platform::Fonts {
 public:
  struct Loaded {
    int slot;
    std::string family;
    int size;
    bool bold;
  };
  std::vector<Loaded> loaded;
  bool RegisterFontFile(const std::string&) override { return true; }
  bool Load(int slot, const std::string& family, int size, bool bold) override {
    loaded.push_back({slot, family, size, bold});
    return true;
  }
};

// A game whose canvas and fonts are the fakes above.
struct TextRig {
  // Members are built in the order they are declared: the host, canvas and fonts must stand before
  // services, which is set up from them, and services before game. Destruction runs the other way,
  // so the game goes first.
  platform::headless::HeadlessPlatform host;
  FixedWidthCanvas canvas;
  RecordingFonts fonts;
  platform::Platform services;
  Game game;

  TextRig()
      : services{host.platform().system, host.platform().clock, host.platform().random,
                 host.platform().input,  host.platform().display, host.platform().sprites,
                 host.platform().images, fonts,                 canvas,
                 host.platform().sound},
        game(services) {}
};

}  // namespace orl::text_test
