// orlimen-panel-sheet BIN_DIR OUT_DIR [WIDTHxHEIGHT ...]: the game itself, on
// the headless platform with the built data pack and languages of BIN_DIR,
// shows every panel at rest on each desktop (full screen; by default the
// shapes players have: 1920 x 1080, 1024 x 768, a handheld's 1280 x 800 and
// a turned 1080 x 1920 monitor) in each of its languages. Each desktop and
// language gets one contact sheet, OUT_DIR/panels-<W>x<H>-<language>.png,
// with the panels cut from the frames at the screen's own pixels, for people
// to look over (clipped or tiny letters, texts running into marks or
// decorations, panels off the screen).
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PanelTour.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Game.h"
#include "shell/Run.h"

namespace fs = std::filesystem;

namespace {

struct Desktop {
  std::int64_t width, height;
};
constexpr Desktop kDesktops[] = {{1920, 1080}, {1024, 768}, {1280, 800}, {1080, 1920}};
constexpr int kColumns = 5, kPad = 16, kCaption = 28;

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

struct Shot {
  std::string name;
  Surface picture;
};

// A program folder of its own: the built data and languages, a home.
struct Folder {
  fs::path root;
  explicit Folder(const fs::path& bin) {
    std::string pattern = (fs::temp_directory_path() / "orlimen-sheet-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    fs::create_directories(root / "game");
    fs::create_directories(root / "home");
    for (const char* name : {"Orlimen.data", "Orlimen.languages"})
      fs::create_symlink(fs::absolute(bin / name), root / "game" / name);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

orl::platform::headless::HeadlessOptions Options(const Folder& folder, const std::string& lang,
                                                 Desktop desktop) {
  orl::platform::headless::HeadlessOptions options;
  options.programPath = (folder.root / "game" / "Orlimen").string();
  options.environment["HOME"] = (folder.root / "home").string();
  if (!lang.empty()) options.environment["LANG"] = lang + ".UTF-8";
  options.desktop = {desktop.width, desktop.height};
  return options;
}

// Starts a game and runs it to the main menu; null when it does not get there.
std::unique_ptr<orl::Game> StartGame(orl::platform::headless::HeadlessPlatform& host) {
  auto game = std::make_unique<orl::Game>(host.platform());
  if (!orl::Startup(*game)) return nullptr;
  for (int i = 0; i < 600 && game->shell.ScreenState != orl::MainMenu; ++i) orl::RunFrame(*game);
  if (game->shell.ScreenState != orl::MainMenu) return nullptr;
  return game;
}

Surface Cut(const orl::platform::headless::HeadlessPlatform& host, orl::ShotArea area) {
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width),
                                       static_cast<int>(area.height)));
  cairo_surface_flush(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  for (std::int64_t y = 0; y < area.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (std::int64_t x = 0; x < area.width; ++x)
      row[x] = host.FramePixel(area.x + x, area.y + y) | 0xff000000u;
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

bool WriteSheet(const std::vector<Shot>& shots, const std::string& title, const fs::path& file) {
  int cellW = 0, cellH = 0;
  for (const Shot& s : shots) {
    cellW = std::max(cellW, cairo_image_surface_get_width(s.picture.get()));
    cellH = std::max(cellH, cairo_image_surface_get_height(s.picture.get()));
  }
  // Tall panels of a portrait screen go in longer rows.
  const int perRow = cellH > 2 * cellW ? 2 * kColumns : kColumns;
  const int columns = std::min<int>(perRow, static_cast<int>(shots.size()));
  const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
  const int width = columns * (cellW + kPad) + kPad;
  const int height = 48 + rows * (cellH + kCaption + kPad) + kPad;
  Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_source_rgb(cr, 0.16, 0.14, 0.18);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_font_size(cr, 26);
  cairo_move_to(cr, kPad, 34);
  cairo_show_text(cr, title.c_str());
  cairo_set_font_size(cr, 16);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const double x = kPad + static_cast<double>(i % columns) * (cellW + kPad);
    const double y = 48 + static_cast<double>(i / columns) * (cellH + kCaption + kPad);
    cairo_set_source_rgb(cr, 0.92, 0.90, 0.88);
    cairo_move_to(cr, x, y + 18);
    cairo_show_text(cr, shots[i].name.c_str());
    cairo_set_source_surface(cr, shots[i].picture.get(), x, y + kCaption);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  return cairo_surface_write_to_png(sheet.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Every panel of one language on one sheet; false when the game failed.
bool SheetFor(const fs::path& bin, Desktop desktop, const std::string& language,
              const std::string& shown, const fs::path& out) {
  Folder folder(bin);
  orl::platform::headless::HeadlessPlatform host(Options(folder, language, desktop));
  std::unique_ptr<orl::Game> game = StartGame(host);
  if (!game || game->settings.Language != language) return false;
  std::vector<Shot> shots;
  const bool toured =
      orl::TourPanels(*game, host, [&](const std::string& name, orl::ShotArea area) {
        shots.push_back({name, Cut(host, area)});
      });
  orl::Shutdown(*game);
  const std::string size = std::to_string(desktop.width) + "x" + std::to_string(desktop.height);
  const std::string title = shown + " (" + language + "), every panel at rest on a " +
                            std::to_string(desktop.width) + " x " +
                            std::to_string(desktop.height) + " screen";
  return toured && WriteSheet(shots, title, out / ("panels-" + size + "-" + language + ".png"));
}

}  // namespace

// "1280x800" as a desktop; false when it is not one.
bool ReadDesktop(const std::string& text, Desktop& desktop) {
  char* end = nullptr;
  desktop.width = std::strtoll(text.c_str(), &end, 10);
  if (*end != 'x') return false;
  const char* height = end + 1;
  desktop.height = std::strtoll(height, &end, 10);
  return *end == '\0' && end != height && desktop.width > 0 && desktop.height > 0;
}

int main(int argc, char** argv) {
  std::vector<Desktop> desktops;
  for (int i = 3; i < argc; ++i) {
    Desktop d{};
    if (!ReadDesktop(argv[i], d)) argc = 0;  // the usage line below
    desktops.push_back(d);
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: orlimen-panel-sheet BIN_DIR OUT_DIR [WIDTHxHEIGHT ...]\n");
    return 2;
  }
  if (desktops.empty()) desktops.assign(std::begin(kDesktops), std::end(kDesktops));
  const fs::path bin = argv[1], out = argv[2];
  std::error_code ec;
  fs::create_directories(out, ec);

  // The languages the game finds in its program folder.
  std::vector<orl::LanguageListEntry> languages;
  {
    Folder folder(bin);
    orl::platform::headless::HeadlessPlatform host(Options(folder, "", desktops.front()));
    orl::Game game(host.platform());
    if (!orl::Startup(game)) {
      std::fprintf(stderr, "orlimen-panel-sheet: the game did not start from %s\n", argv[1]);
      return 1;
    }
    languages = game.languages.LanguageList;
    orl::Shutdown(game);
  }
  bool ok = !languages.empty();
  for (const Desktop& desktop : desktops)
    for (const orl::LanguageListEntry& language : languages) {
      if (SheetFor(bin, desktop, language.Id, language.DisplayName, out)) continue;
      std::fprintf(stderr, "orlimen-panel-sheet: %s at %lldx%lld: a panel could not be shown\n",
                   language.Id.c_str(), static_cast<long long>(desktop.width),
                   static_cast<long long>(desktop.height));
      ok = false;
    }
  return ok ? 0 : 1;
}
