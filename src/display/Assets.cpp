// Every picture, sound and the font come out of the data pack, each through
// a load buffer of its own that exists only while that asset is read.
#include "display/Assets.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "display/AssetNumbers.h"
#include "display/Metrics.h"
#include "display/Text.h"
#include "display/pack/DataPack.h"
#include "game/Play.h"
#include "screens/Menus.h"
#include "shell/Fatal.h"
#include "shell/Game.h"

namespace orl {

namespace {

constexpr std::size_t kBigBuffer = 15'728'640;    // font file, each sound
constexpr std::size_t kScreenBuffer = 4'194'304;  // each screen-sized picture
constexpr std::size_t kSmallBuffer = 204'800;     // every other picture, each tile

// A scratch image number for the screen-sized pictures while they are scaled.
constexpr int kScratchImage = 100;

struct LoadBuffer {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;
  explicit LoadBuffer(std::size_t n) : bytes(new (std::nothrow) std::uint8_t[n]), size(n) {}
  bool Allocated() const { return bytes != nullptr; }
};

std::string PackPath(Game& game) { return game.shell.GameDir + "Orlimen.data"; }

void LogLoaded(Game& game, const std::string& name) {
  game.log.LogWrite(LogLine("Load asset (" + name + "):", "OK"));
}

// Unpacks an entry or ends the game; the bytes produced.
std::span<const std::uint8_t> Take(Game& game, DataPack& pack, LoadBuffer& buffer,
                                   const std::string& entry, const std::string& failureName) {
  const std::optional<std::size_t> produced = pack.Unpack(entry, buffer.bytes.get(), buffer.size);
  if (!produced) AssetFailed(game, failureName);
  return {buffer.bytes.get(), *produced};
}

struct SoundEntry {
  const char* entry;
  int number;
};

constexpr SoundEntry kSounds[] = {
    {"music1.ogg", SoundMusic1},
    {"music2.ogg", SoundMusic2},
    {"music3.ogg", SoundMusic3},
    {"points_ticker_bonus_score_reward_jingle_01.ogg", SoundJingle},
    {"collect_item_14.ogg", SoundCollect},
};

struct ScreenPicture {
  const char* logName;
  const char* prefix;
  int sprite;
  std::size_t order;  // in AssetState::ScreenPicturesAhead
};

constexpr ScreenPicture kScreenPictures[] = {
    {"title", "title_", SpriteTitle, 0},
    {"vesk", "vesk_", SpriteSplash, 1},
    {"background", "01_", SpriteBackground, 2},
};

// The picture for the screen's shape.
std::string ScreenEntry(const Game& game, const ScreenPicture& picture) {
  const Layout& layout = game.layout;
  return picture.prefix + AspectSuffix(ArtworkClass(layout.ScreenWidth, layout.ScreenHeight)) +
         ".png";
}

// What happens right after a small picture is created.
enum class After { Nothing, CopyTo, ZoomMenuButton, ZoomPrize };

struct SmallPicture {
  const char* entry;
  bool image;  // an image (drawn into panels) rather than a sprite
  int number;
  After after;
  int copyTo;
};

constexpr SmallPicture kSmallPictures[] = {
    {"shadow.png", false, SpriteShadow, After::Nothing, 0},
    {"star_4.png", true, ImageStar4, After::Nothing, 0},
    {"star_3.png", true, ImageStar3, After::Nothing, 0},
    {"star_2.png", true, ImageStar2, After::Nothing, 0},
    {"star_1.png", true, ImageStar1, After::Nothing, 0},
    {"table.png", true, ImageTable, After::Nothing, 0},
    {"lock.png", true, ImageLock, After::Nothing, 0},
    {"star_1_big.png", true, ImageStar1Big, After::Nothing, 0},
    {"star_2_big.png", true, ImageStar2Big, After::Nothing, 0},
    {"star_3_big.png", true, ImageStar3Big, After::Nothing, 0},
    {"star_4_big.png", true, ImageStar4Big, After::Nothing, 0},
    {"pointer.png", false, SpritePointer, After::Nothing, 0},
    {"logo.png", false, SpriteLogo, After::Nothing, 0},
    {"gui_menu.png", false, SpriteMenuButton, After::ZoomMenuButton, 0},
    {"gui_level.png", false, SpriteLevelPanelBase, After::CopyTo, SpriteLevelPanel},
    {"gui_prize_1.png", false, SpritePrize1, After::ZoomPrize, 0},
    {"gui_prize_2.png", false, SpritePrize2, After::ZoomPrize, 0},
    {"gui_prize_3.png", false, SpritePrize3, After::ZoomPrize, 0},
    {"gui_prize_4.png", false, SpritePrize4, After::ZoomPrize, 0},
    {"credits.png", false, SpriteCreditsBase, After::CopyTo, SpriteCreditsPanel},
    {"help.png", false, SpriteHelpBase, After::CopyTo, SpriteHelpPanel},
    {"levelselect.png", false, SpriteLevelSelectBase, After::CopyTo, SpriteLevelSelectPanel},
    {"quit.png", false, SpriteQuitBase, After::CopyTo, SpriteQuitPanel},
    {"mainmenu.png", false, SpriteMainMenuBase, After::CopyTo, SpriteMainMenuPanel},
    {"mainmenu.png", false, SpriteFinishedBase, After::CopyTo, SpriteFinishedPanel},
    {"mainmenu.png", false, SpriteQuickFinishedBase, After::CopyTo, SpriteQuickFinishedPanel},
    {"ingamemenu.png", false, SpriteInGameMenuBase, After::CopyTo, SpriteInGameMenuPanel},
    {"quickgame.png", false, SpriteQuickGameBase, After::CopyTo, SpriteQuickGamePanel},
    {"settings.png", false, SpriteSettingsBase, After::CopyTo, SpriteSettingsPanel},
    {"gamecomplete.png", false, SpriteGameCompleteBase, After::CopyTo, SpriteGameCompletePanel},
    {"getready.png", false, SpriteGetReadyBase, After::CopyTo, SpriteGetReadyPanel},
};

constexpr SmallPicture kLastPictures[] = {
    {"selected.png", false, SpriteSelected, After::Nothing, 0},
    {"menu_template.png", false, SpriteButtonTemplate, After::Nothing, 0},
    {"settings_template.png", false, SpriteSettingsTemplate, After::Nothing, 0},
    {"focus_1.png", false, SpriteFocusTopLeft, After::Nothing, 0},
    {"focus_2.png", false, SpriteFocusTopRight, After::Nothing, 0},
    {"focus_3.png", false, SpriteFocusBottomRight, After::Nothing, 0},
    {"focus_4.png", false, SpriteFocusBottomLeft, After::Nothing, 0},
};

// The picture asked for ahead, else the entry read here, where an entry
// that cannot be read ends the game; nullptr when there is no room to read
// it.
platform::PictureAheadRef AskedOrRead(Game& game, DataPack& pack,
                                      const platform::PictureAheadRef& png,
                                      const std::string& entry, const std::string& failureName,
                                      std::size_t size) {
  if (png) return png;
  LoadBuffer buffer(size);
  if (!buffer.Allocated()) return nullptr;
  return game.sprites().DecodeAhead(Take(game, pack, buffer, entry, failureName));
}

// A screen-sized picture covers the whole screen: the sprite is as large
// as the screen and the zoomed picture is drawn into it, centred.
void LoadScreenPicture(Game& game, DataPack& pack, const ScreenPicture& picture) {
  const std::string logName = picture.logName;
  // Asked for ahead (see AskScreenPicturesAhead) unless the screen opened
  // in another shape; the handle goes now.
  const std::string entry = ScreenEntry(game, picture);
  AssetState::PictureAsked asked = std::move(game.assets.ScreenPicturesAhead[picture.order]);
  game.assets.ScreenPicturesAhead[picture.order] = {};
  if (asked.entry != entry) asked.png.reset();
  // Read here, the entry needs its room.
  if (!asked.png && !LoadBuffer(kScreenBuffer).Allocated())
    AssetFailed(game, "memory - " + logName);
  const Layout& layout = game.layout;
  game.log.LogWrite(AspectLogText(layout.AspectRatio));

  const auto png = AskedOrRead(game, pack, asked.png, entry, entry, kScreenBuffer);
  platform::Images& images = game.images();
  if (!png || !images.CreateFromPng(kScratchImage, png)) AssetFailed(game, "image - " + logName);

  const Backdrop shown = CoverScreen(layout.ScreenWidth, layout.ScreenHeight,
                                     images.Width(kScratchImage), images.Height(kScratchImage));
  if (shown.width != images.Width(kScratchImage) || shown.height != images.Height(kScratchImage))
    images.Resize(kScratchImage, shown.width, shown.height);
  if (game.sprites().CreateEmpty(picture.sprite, layout.ScreenWidth, layout.ScreenHeight, false) &&
      game.canvas().StartDrawingSprite(picture.sprite)) {
    game.canvas().DrawImage(kScratchImage, shown.x, shown.y);
    game.canvas().StopDrawing();
  }
  images.Free(kScratchImage);
  LogLoaded(game, logName);
}

void AfterLoading(Game& game, const SmallPicture& picture) {
  platform::Sprites& sprites = game.sprites();
  const std::int64_t tile = game.layout.TileSize;
  switch (picture.after) {
    case After::Nothing:
      break;
    case After::CopyTo:
      sprites.Copy(picture.number, picture.copyTo);
      break;
    case After::ZoomMenuButton:
      sprites.Zoom(picture.number, tile / 2, tile / 2);
      break;
    case After::ZoomPrize:
      sprites.Zoom(picture.number, tile, tile / 2);
      break;
  }
}

void LoadSmallPicture(Game& game, DataPack& pack, const SmallPicture& picture,
                      const platform::PictureAheadRef& asked) {
  const auto png = AskedOrRead(game, pack, asked, picture.entry, picture.entry, kSmallBuffer);
  if (!png) return;  // skipped without a word
  // A picture that does not decode is left out; the game goes on without it.
  if (picture.image)
    game.images().CreateFromPng(picture.number, png);
  else
    game.sprites().CreateFromPng(picture.number, png);
  LogLoaded(game, picture.entry);
  AfterLoading(game, picture);
}

std::string TileEntry(int tile) {
  char entry[16];
  std::snprintf(entry, sizeof entry, "tile%02d.png", tile);
  return entry;
}

void LoadTile(Game& game, DataPack& pack, int tile, const platform::PictureAheadRef& asked) {
  platform::Sprites& sprites = game.sprites();
  std::int64_t& slot = game.assets.TileSprites[static_cast<std::size_t>(tile - 1)];
  const auto png = AskedOrRead(game, pack, asked, TileEntry(tile), "temps", kSmallBuffer);
  if (!png) return;
  if (slot > 0) sprites.Free(static_cast<int>(slot));
  slot = sprites.CreateFromPngNew(png);
  LogLoaded(game, "temps");
  if (slot > 0) sprites.Zoom(static_cast<int>(slot), game.layout.TileSize, game.layout.TileSize);
}

// One entry read and handed to the sprite service to decode ahead; nullptr
// when it cannot be read (its loading then reports that in its place).
platform::PictureAheadRef AskAhead(Game& game, DataPack& pack, const std::string& entry,
                                   std::size_t size) {
  LoadBuffer buffer(size);
  if (!buffer.Allocated()) return nullptr;
  const std::optional<std::size_t> produced = pack.Unpack(entry, buffer.bytes.get(), buffer.size);
  if (!produced) return nullptr;
  return game.sprites().DecodeAhead({buffer.bytes.get(), *produced});
}

// The screen-sized pictures are asked for before the screen opens: they
// decode on the workers while the font and the sounds load, and the splash
// is shown as soon as they are in.
void AskScreenPicturesAhead(Game& game) {
  DataPack pack;
  if (!pack.Open(PackPath(game))) return;
  for (const ScreenPicture& picture : kScreenPictures) {
    const std::string entry = ScreenEntry(game, picture);
    game.assets.ScreenPicturesAhead[picture.order] = {entry,
                                                      AskAhead(game, pack, entry, kScreenBuffer)};
  }
}

// A picture of the artwork loading, in its order: a small picture or a
// tile, asked for ahead (nullptr when it could not be).
struct AskedPicture {
  const SmallPicture* picture;  // nullptr for a tile
  int tile;                     // 1..kTileCount
  platform::PictureAheadRef png;
};

// Every picture of the artwork loading is read once, in its order, and
// handed to the sprite service, which decodes them on worker threads while
// the loading goes on; an entry used twice is asked for once.
std::vector<AskedPicture> AskPicturesAhead(Game& game, DataPack& pack) {
  std::vector<AskedPicture> asked;
  std::map<std::string, platform::PictureAheadRef> byEntry;
  auto ask = [&](const SmallPicture* picture, int tile, const std::string& entry) {
    auto [found, fresh] = byEntry.try_emplace(entry);
    if (fresh) found->second = AskAhead(game, pack, entry, kSmallBuffer);
    asked.push_back({picture, tile, found->second});
  };
  for (const SmallPicture& picture : kSmallPictures) ask(&picture, 0, picture.entry);
  for (int i = 1; i <= kTileCount; ++i) ask(nullptr, i, TileEntry(i));
  for (const SmallPicture& picture : kLastPictures) ask(&picture, 0, picture.entry);
  return asked;
}

void LoadAskedPicture(Game& game, DataPack& pack, const AskedPicture& asked) {
  if (asked.picture == nullptr) {
    LoadTile(game, pack, asked.tile, asked.png);
  } else {
    LoadSmallPicture(game, pack, *asked.picture, asked.png);
  }
}

void BuildPanelsAtStartup(Game& game) {
  BuildMainMenu(game);
  BuildInGameMenu(game);
  BuildSettings(game, 1);
  BuildCredits(game);
  BuildHelp(game);
  BuildQuitConfirm(game);
  BuildLevelSelect(game, 1);
  BuildQuickGame(game);
  BuildLevelFinished(game, 0, 1);
  BuildQuickFinished(game, 0, 0, 1);
}

void BuildPanelsAfterReopen(Game& game) {
  BuildMainMenu(game);
  BuildInGameMenu(game);
  BuildSettings(game, 1);
  BuildLevelSelect(game, 1);
  BuildCredits(game);
  BuildHelp(game);
  BuildQuitConfirm(game);
  BuildGameComplete(game);
  BuildQuickGame(game);
  BuildLevelFinished(game, 0, 1);
  BuildQuickFinished(game, 0, 0, 1);
}

}  // namespace

namespace {

void CloseForErrorBox(Game& game) {
  platform::Display& display = game.display();
  if (display.ScreenIsOpen()) display.CloseScreen();
  if (game.settings.GameScreen != 0 && display.WindowIsOpen()) display.CloseWindow();
}

}  // namespace

void AssetFailed(Game& game, const std::string& name) {
  game.log.LogWrite(LogLine("Load asset (" + name + "):", "FAILED"));
  CloseForErrorBox(game);
  FatalError(game, "tErrorASSET");
}

// The font was read but the system would not hold it as a file (no /proc,
// no memory for it): reinstalling would not help, so the box says what
// failed and the log why.
void FontFileFailed(Game& game, const std::string& cause) {
  game.log.LogWrite(LogLine("Font file:", cause));
  game.log.LogWrite(LogLine("Load asset (font):", "FAILED"));
  CloseForErrorBox(game);
  FatalError(game, "tErrorFONT", "  : " + cause);
}

void LoadFontAndSounds(Game& game) {
  AskScreenPicturesAhead(game);
  DataPack pack;
  if (!pack.Open(PackPath(game))) AssetFailed(game, "font");
  {
    LoadBuffer buffer(kBigBuffer);
    if (!buffer.Allocated()) AssetFailed(game, "font");
    const auto bytes = Take(game, pack, buffer, "Baloo-Regular.ttf", "font");
    // The text service reads the font from a file. It is held by the
    // platform, not written into the temporary folder, so that no end of the
    // program, however abrupt, leaves a copy behind.
    if (bytes.empty()) AssetFailed(game, "font");
    const platform::HeldFile held = game.platform.system.HoldFile("Baloo-Regular.ttf", bytes);
    if (held.path.empty()) FontFileFailed(game, held.failure);
    game.assets.FontFilePath = held.path;
    game.fonts().RegisterFontFile(game.assets.FontFilePath);
  }
  LogLoaded(game, "Baloo-Regular.ttf");
  pack.Close();

  if (!pack.Open(PackPath(game))) AssetFailed(game, "music and sfx");
  for (const SoundEntry& sound : kSounds) {
    LoadBuffer buffer(kBigBuffer);
    if (!buffer.Allocated()) AssetFailed(game, sound.entry);
    const auto bytes = Take(game, pack, buffer, sound.entry, sound.entry);
    if (!game.sound().CreateFromOgg(sound.number, bytes)) AssetFailed(game, sound.entry);
    LogLoaded(game, sound.entry);
  }
  pack.Close();
}

void ReloadAllAssets(Game& game) {
  AskScreenPicturesAhead(game);
  LoadTitleAndSplash(game);
  LoadOtherAssets(game, true);
}

// At start-up the screen-sized pictures started decoding before the screen
// opened.
void LoadTitleAndSplash(Game& game) {
  DataPack pack;
  if (!pack.Open(PackPath(game))) AssetFailed(game, "");
  for (const ScreenPicture& picture : kScreenPictures) {
    if (picture.sprite == SpriteBackground) break;
    LoadScreenPicture(game, pack, picture);
  }
}

void LoadOtherAssets(Game& game, bool reopen) {
  DataPack pack;
  if (!pack.Open(PackPath(game))) AssetFailed(game, "");
  const std::vector<AskedPicture> asked = AskPicturesAhead(game, pack);
  for (const ScreenPicture& picture : kScreenPictures) {
    if (picture.sprite == SpriteBackground) LoadScreenPicture(game, pack, picture);
  }
  for (const AskedPicture& picture : asked) LoadAskedPicture(game, pack, picture);
  pack.Close();

  game.sprites().Copy(SpriteShadow, SpriteDim);
  game.sprites().Zoom(SpriteDim, game.layout.ScreenWidth, game.layout.ScreenHeight);
  ComputeArtworkMetrics(game);
  LoadFonts(game);
  if (reopen)
    BuildPanelsAfterReopen(game);
  else
    BuildPanelsAtStartup(game);

  const Layout& layout = game.layout;
  game.sprites().Zoom(SpriteSelected, layout.TileSize, layout.TileSize);
  game.log.LogWrite(LogLine("TileSize: ", std::to_string(layout.TileSize)));
  game.log.LogWrite(LogLine("OffsetX: ", std::to_string(layout.OffsetX)));
  game.log.LogWrite(LogLine("OffsetY: ", std::to_string(layout.OffsetY)));
}

}  // namespace orl
