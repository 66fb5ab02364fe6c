// Fixed numbers of the sprites, images and sounds in the platform's services.
#pragma once

namespace orl {

// Gives the sprites, images and sounds the numbers under which the loader creates them and other
// code addresses them. Each enum counts in its own service, so the same value can stand in several
// of them: 0 is a sprite, an image and a sound. For a Panel and Base pair, the loader creates the
// Base from the pack and copies it to the Panel. Tiles have no number here; theirs are handed out
// at loading and kept in AssetState.
enum SpriteNumber : int {
  SpriteScreenshot = 0,
  SpriteShadow = 1,
  // Made from a copy of SpriteShadow, zoomed to the screen size.
  SpriteDim = 2,
  SpriteTitle = 3,
  SpriteSplash = 4,
  SpriteLogo = 5,
  SpritePointer = 6,
  SpriteBackground = 7,
  SpriteMenuButton = 8,
  SpriteLevelPanel = 9,
  SpriteLevelPanelBase = 10,
  SpritePrize1 = 11,
  SpritePrize2 = 12,
  SpritePrize3 = 13,
  SpritePrize4 = 14,
  SpriteMainMenuPanel = 15,
  SpriteMainMenuBase = 16,
  SpriteSettingsPanel = 17,
  SpriteSettingsBase = 18,
  SpriteCreditsPanel = 19,
  SpriteCreditsBase = 20,
  SpriteHelpPanel = 21,
  SpriteHelpBase = 22,
  SpriteQuitPanel = 23,
  SpriteQuitBase = 24,
  SpriteLevelSelectPanel = 25,
  SpriteLevelSelectBase = 26,
  SpriteInGameMenuPanel = 28,
  SpriteInGameMenuBase = 29,
  SpriteQuickGamePanel = 30,
  SpriteQuickGameBase = 31,
  SpriteFinishedPanel = 32,
  SpriteFinishedBase = 33,
  SpriteGetReadyPanel = 34,
  SpriteGetReadyBase = 35,
  SpriteGameCompletePanel = 36,
  SpriteGameCompleteBase = 37,
  SpriteQuickFinishedPanel = 38,
  SpriteQuickFinishedBase = 39,
  SpriteSelected = 40,
  SpriteMainMenuButtons = 41,      // 41..52, six pairs (normal, highlight)
  SpriteInGameButtons = 53,        // 53..58
  SpriteFinishedButtons = 59,      // 59 NEXT, 60 NEXT lit, 61 NEXT disabled, 62..65
  SpriteQuickFinishedButtons = 66, // 66..69
  SpriteQuickGameButtons = 70,     // 70..77
  SpriteSettingsRows = 78,         // 78..91
  SpriteButtonTemplate = 92,
  SpriteSettingsTemplate = 93,
  // The focus marker of the keys and the gamepad: four corners around the
  // focused thing.
  SpriteFocusTopLeft = 94,
  SpriteFocusTopRight = 95,
  SpriteFocusBottomRight = 96,
  SpriteFocusBottomLeft = 97,
};

enum ImageNumber : int {
  ImageStar4 = 0,
  ImageStar3 = 1,
  ImageStar2 = 2,
  ImageStar1 = 3,
  ImageLock = 4,
  ImageStar4Big = 5,
  ImageStar3Big = 6,
  ImageStar2Big = 7,
  ImageStar1Big = 8,
  ImageTable = 27,
};

enum SoundNumber : int {
  SoundMusic1 = 0,
  SoundMusic2 = 1,
  SoundMusic3 = 2,
  SoundJingle = 3,
  SoundCollect = 4,
};

// Sizes AssetState::TileSprites and bounds the loading of tile01.png to tile40.png.
inline constexpr int kTileCount = 40;

}  // namespace orl
