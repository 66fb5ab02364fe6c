/*
 * Builds a throwaway installation of the game on disk and runs the game in it, frame by frame, on
 * a headless host. The constructor fills a temporary folder with the data pack, languages and
 * preferences before it creates the host and then the game; the destructor undoes this in reverse.
 * The pack's pictures are painted from one table of sizes, joined by silent sounds and a font, and
 * are held in a static map backed by a cache folder on disk. Start comes before any frames are
 * run; ToMainMenu calls it itself.
 */
#include "support/TestGame.h"

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/Run.h"
#include "support/OggEncoder.h"

namespace fs = std::filesystem;

namespace orl::test {

namespace {

// The sizes hold bare pointers into names, so that vector must never reallocate: short strings
// live inside the string object and would move with it. The 21 screen pictures and 40 tiles make
// 61 names, within the 64 reserved. More names need a larger reserve, and a second call would
// append to the same static vector, so this runs only once, from GeneratedPictureSizes.
std::vector<PictureSize> MakePictureSizes() {
  std::vector<PictureSize> sizes;
  // Heights for a width of 1920, rounded to whole pixels: 21x9 gives 1920 * 9 / 21 = 822.86, so
  // 823.
  static const struct {
    const char* suffix;
    int height;
  } kScreens[] = {{"3x2", 1280},  {"4x3", 1440},  {"5x4", 1536}, {"16x9", 1080},
                  {"16x10", 1200}, {"17x9", 1016}, {"21x9", 823}};
  static std::vector<std::string> names;  // keeps the c_str()s alive
  names.reserve(64);
  for (const auto& s : kScreens)
    for (const char* prefix : {"title_", "vesk_", "01_"}) {
      names.push_back(std::string(prefix) + s.suffix + ".png");
      sizes.push_back({names.back().c_str(), 1920, s.height});
    }
  const PictureSize fixed[] = {
      {"shadow.png", 16, 16},           {"star_1.png", 192, 192},        {"star_2.png", 192, 192},
      {"star_3.png", 192, 192},         {"star_4.png", 192, 192},        {"table.png", 192, 192},
      {"lock.png", 192, 192},           {"star_1_big.png", 760, 300},    {"star_2_big.png", 760, 300},
      {"star_3_big.png", 760, 300},     {"star_4_big.png", 760, 300},    {"pointer.png", 40, 40},
      {"logo.png", 1600, 500},          {"gui_menu.png", 128, 128},      {"gui_level.png", 356, 178},
      {"gui_prize_1.png", 356, 178},    {"gui_prize_2.png", 356, 178},   {"gui_prize_3.png", 356, 178},
      {"gui_prize_4.png", 356, 178},    {"credits.png", 1272, 1601},     {"help.png", 1800, 1601},
      {"levelselect.png", 1272, 1601},
      {"quit.png", 1030, 1118},         {"mainmenu.png", 1030, 1404},    {"ingamemenu.png", 1030, 1118},
      {"quickgame.png", 1030, 1118},    {"settings.png", 1262, 1120},    {"gamecomplete.png", 1263, 1120},
      {"getready.png", 1030, 620},      {"selected.png", 256, 256},      {"menu_template.png", 1030, 132},
      {"settings_template.png", 1262, 96}, {"focus_1.png", 96, 96},         {"focus_2.png", 96, 96},
      {"focus_3.png", 96, 96},          {"focus_4.png", 96, 96},
  };
  for (const PictureSize& p : fixed) sizes.push_back(p);
  // Two digits with a leading zero: tile01.png to tile40.png.
  for (int i = 1; i <= 40; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "tile%02d.png", i);
    names.push_back(name);
    sizes.push_back({names.back().c_str(), 64, 64});
  }
  return sizes;
}

// Cairo hands over the PNG in pieces. The closure is the vector given by MakePng, and each piece
// is added at its end.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// A flat picture with a darker frame, coloured by its index so that frames
// can tell pictures apart.
std::vector<std::uint8_t> MakePng(int width, int height, int index) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Each channel lies between 40 and 239, so the halved frame colour stays visibly darker. Index 1
  // gives 77, 111, 153. As 37 and 200 share no factor, red alone repeats only after 200 pictures,
  // and the table has fewer than that.
  const double r = ((index * 37) % 200 + 40) / 255.0;
  const double g = ((index * 71) % 200 + 40) / 255.0;
  const double b = ((index * 113) % 200 + 40) / 255.0;
  cairo_set_source_rgba(cr, r, g, b, 1.0);
  cairo_paint(cr);
  cairo_set_source_rgba(cr, r / 2, g / 2, b / 2, 1.0);
  cairo_set_line_width(cr, 4);
  // The line is 4 wide and centred on its path, so a path 2 pixels in covers exactly the outer 4
  // pixels.
  cairo_rectangle(cr, 2, 2, width - 4, height - 4);
  cairo_stroke(cr);
  cairo_destroy(cr);
  std::vector<std::uint8_t> png;
  cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
  cairo_surface_destroy(surface);
  return png;
}

// A tenth of a second of silence as Ogg Vorbis, 44,100 Hz stereo.
std::vector<std::uint8_t> MakeOgg(int serial) { return EncodeSine(44100, {0.0, 0.0}, 4410, serial); }

// Prefers the font in the source tree and otherwise takes a system font. If neither can be read
// the result is empty, because ReadFile returns an empty string for a missing file.
std::vector<std::uint8_t> FontBytes() {
  const std::string ours = std::string(ORL_SOURCE_DIR) + "/third_party/fonts/Baloo-Regular.ttf";
  const std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  const std::string bytes = ReadFile(fs::exists(ours) ? ours : fallback);
  return {bytes.begin(), bytes.end()};
}

std::string MakeTempRoot() {
  // mkdtemp replaces the six X's in place and creates the folder, so tests running at the same
  // time each get their own.
  std::string pattern = (fs::temp_directory_path() / "orlimen-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

void CopyLanguages(const std::string& gameDir, bool asZip) {
  const fs::path source = LanguageFolder();
  const fs::path target = fs::path(gameDir) / "Orlimen.languages";
  // The zip comes from the build folder. If it has not been built, no languages are put in the
  // game folder at all, while the other branch creates at least an empty folder.
  if (asZip) {
    const fs::path zip = fs::path(ORL_BIN_DIR) / "Orlimen.languages";
    if (fs::exists(zip) && fs::is_regular_file(zip)) fs::copy_file(zip, target);
    return;
  }
  fs::create_directories(target);
  if (!fs::exists(source)) return;
  for (const auto& entry : fs::directory_iterator(source))
    if (entry.path().extension() == ".language") fs::copy_file(entry.path(), target / entry.path().filename());
}

}  // namespace

const std::vector<PictureSize>& GeneratedPictureSizes() {
  // Filled on the first call and kept until the process ends, so the name pointers in it stay
  // valid.
  static const std::vector<PictureSize> sizes = MakePictureSizes();
  return sizes;
}

namespace {

// Colours follow the place in the size table and serials the order of the sound names. Inserting a
// picture therefore recolours the ones after it, which also calls for a new cache version.
std::map<std::string, std::vector<std::uint8_t>> GeneratePackEntries() {
    std::map<std::string, std::vector<std::uint8_t>> made;
    int index = 0;
    for (const PictureSize& p : GeneratedPictureSizes()) made[p.name] = MakePng(p.width, p.height, ++index);
    int serial = 1;
    for (const char* name : {"music1.ogg", "music2.ogg", "music3.ogg",
                             "points_ticker_bonus_score_reward_jingle_01.ogg", "collect_item_14.ogg"})
      made[name] = MakeOgg(serial++);
    made["Baloo-Regular.ttf"] = FontBytes();
    return made;
}

// Every test runs in a process of its own; the generated entries are kept on
// disk in the build folder so that only the first process pays for them.
// Bump the version when the generator changes.
const char* const kCacheName = "generated-pack-v5";

std::map<std::string, std::vector<std::uint8_t>> ReadCache(const fs::path& dir) {
  std::map<std::string, std::vector<std::uint8_t>> entries;
  // The marker file tells a finished cache from a partial one. Without it the map comes back
  // empty, which the caller takes as the order to generate.
  if (!fs::exists(dir / "complete")) return entries;
  for (const auto& file : fs::directory_iterator(dir)) {
    const std::string name = file.path().filename().string();
    // The marker is no pack entry and must not end up in the pack.
    if (name == "complete") continue;
    const std::string bytes = ReadFile(file.path().string());
    entries[name] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }
  return entries;
}

void WriteCache(const fs::path& dir, const std::map<std::string, std::vector<std::uint8_t>>& entries) {
  std::error_code ec;
  fs::path scratch = dir;
  // A sibling folder with the process id in its name, such as generated-pack-v5-1234. Each process
  // writes to its own, and the rename stays within one parent folder.
  scratch += "-" + std::to_string(getpid());
  fs::create_directories(scratch, ec);
  for (const auto& [name, bytes] : entries)
    WriteFile((scratch / name).string(), std::string(bytes.begin(), bytes.end()));
  // Written after the entries, so a folder that has the marker has had them written first.
  WriteFile((scratch / "complete").string(), "");
  fs::rename(scratch, dir, ec);  // another process may have won the race
  // Clears up after a lost race, when the rename fails because the target is already filled. After
  // a successful rename there is nothing left under this name.
  fs::remove_all(scratch, ec);
}

}  // namespace

const std::map<std::string, std::vector<std::uint8_t>>& GeneratedPackEntries() {
  static const std::map<std::string, std::vector<std::uint8_t>> entries = [] {
    const fs::path cache = fs::path(ORL_TEST_CACHE_DIR) / kCacheName;
    auto cached = ReadCache(cache);
    if (!cached.empty()) {
      cached["Baloo-Regular.ttf"] = FontBytes();  // the fetched font may be newer
      return cached;
    }
    auto made = GeneratePackEntries();
    WriteCache(cache, made);
    return made;
  }();
  return entries;
}

// Writes four magic bytes, then for each entry its size twice in 8 bytes, the name length in 2
// bytes, the name and the unchanged data. There is no count or index, and entries keep the order
// of the vector.
void WriteStoredPack(const std::string& path,
                     const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries) {
  std::ofstream out(path, std::ios::binary);
  out.write("2zlp", 4);
  auto put = [&](std::int64_t value, int bytes) {
    // Lowest byte first: a name of 17 characters is written as 11 00 in hex.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  for (const auto& [name, data] : entries) {
    put(static_cast<std::int64_t>(data.size()), 8);
    put(static_cast<std::int64_t>(data.size()), 8);
    put(static_cast<std::int64_t>(name.size()), 2);
    out.write(name.data(), static_cast<std::streamsize>(name.size()));
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
}

// A missing file and an empty one both give an empty string; callers that must tell them apart
// check for the file first.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces whatever the file held. The folder must exist already, since it is not created here.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TestGame::TestGame(TestGameOptions options) {
  root = MakeTempRoot();
  gameDir = root + "/game/";
  homeDir = root + "/home/";
  fs::create_directories(gameDir);
  fs::create_directories(homeDir);

  // A ready-made pack is copied as it is, so packOmit and packReplace have no effect on it.
  if (options.withPack && !options.packFile.empty()) {
    fs::copy_file(options.packFile, gameDir + "Orlimen.data");
  } else if (options.withPack) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
    for (const auto& [name, bytes] : GeneratedPackEntries()) {
      bool omitted = false;
      for (const std::string& o : options.packOmit) omitted = omitted || o == name;
      if (omitted) continue;
      // Only names the generated pack has can be replaced; other names in packReplace are not
      // added. An entry that is also in packOmit stays out.
      auto replaced = options.packReplace.find(name);
      entries.emplace_back(name, replaced != options.packReplace.end() ? replaced->second : bytes);
    }
    WriteStoredPack(gameDir + "Orlimen.data", entries);
  }
  if (options.withLanguages) CopyLanguages(gameDir, options.languagesAsZip);
  if (!options.prefsNextToProgram.empty()) WriteFile(gameDir + "Orlimen.prefs", options.prefsNextToProgram);

  options.host.programPath = gameDir + "Orlimen";
  // Overrides a HOME given in the host options. With setHome off, the environment stays as the
  // test set it.
  if (options.setHome) options.host.environment["HOME"] = homeDir;
  host = std::make_unique<platform::headless::HeadlessPlatform>(options.host);
  game = std::make_unique<Game>(host->platform());
}

TestGame::~TestGame() {
  // The game was built on the host's platform, so it goes first. The folder is removed once both
  // are gone, with an error code so that the destructor does not throw.
  game.reset();
  host.reset();
  std::error_code ec;
  fs::remove_all(root, ec);
}

bool TestGame::Start() { return Startup(*game); }

void TestGame::Frames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(*game);
}

// At least one frame runs before the first check, even if done() already holds. With maxFrames at
// 0 nothing runs and the answer is false.
bool TestGame::RunUntil(const std::function<bool(Game&)>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    RunFrame(*game);
    if (done(*game)) return true;
  }
  return false;
}

// A failed start ends the whole test process. The phases add up to 226 frames, so the limit of 400
// leaves 174 to spare.
void TestGame::ToMainMenu() {
  if (!Start()) std::abort();
  // 101 splash frames, 100 still frames and the 25-frame shrink.
  RunUntil([](Game& g) { return g.shell.ScreenState == MainMenu; }, 400);
}

void TestGame::Click(std::int64_t x, std::int64_t y) {
  // The pointer moves first, so that the press happens at the new place.
  host->MoveMouse(x, y);
  host->PressLeft();
  Frames(2);
}

void TestGame::MoveMouse(std::int64_t x, std::int64_t y) {
  host->MoveMouse(x, y);
  Frames(1);
}

void TestGame::TapKey(platform::Key key) {
  host->TapKey(key);
  Frames(1);
}

void TestGame::Quit() { Shutdown(*game); }

std::string TestGame::LogText() const {
  // Looks in the home folder as long as the game has set no SaveTo. A folder that can't be opened
  // leaves the loop without entries, and the text is empty.
  const std::string dir = game->shell.SaveTo.empty() ? homeDir : game->shell.SaveTo;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Log ", 0) == 0 && entry.path().extension() == ".log") return ReadFile(entry.path());
  }
  return {};
}

std::vector<std::string> TestGame::LogLines() const {
  std::vector<std::string> lines;
  std::istringstream in(LogText());
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string LanguageFolder() { return std::string(ORL_SOURCE_DIR) + "/assets/languages"; }

std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> ids;
  std::error_code error;
  // The error code form makes a missing folder give an empty list instead of an exception.
  for (fs::directory_iterator it(LanguageFolder(), error), end; !error && it != end;
       it.increment(error))
    if (it->path().extension() == ".language") ids.push_back(it->path().stem().string());
  // Folder order is not specified, so sorting gives tests the same order on every machine.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace orl::test
