/*
 * Keeps font descriptions in numbered slots and answers which families and characters font files
 * provide. Setting up is put off: files registered early are only recorded, and EnsureFontMap adds
 * them together when a family is first looked up or the context is first asked for. Files
 * registered after that go into the configuration at once. Loading a slot resolves the family name
 * first, then stores a description that the canvas fetches for its layouts.
 */
#include "platform/soft/SoftFonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cctype>

namespace orl::platform::soft {
namespace {

// A font file can hold several faces. count starts at 1 so that the first query runs, and the
// query then writes the real number: a collection of three is asked for faces 0, 1 and 2. Faces
// often share a family, so each name is kept once, in the order found. An unreadable file gives an
// empty list.
std::vector<std::string> FamiliesInFile(const std::string& path) {
  std::vector<std::string> families;
  int count = 1;
  for (int face = 0; face < count; ++face) {
    FcPattern* pattern =
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), face, nullptr, &count);
    if (!pattern) break;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      std::string family(reinterpret_cast<const char*>(name));
      if (std::find(families.begin(), families.end(), family) == families.end()) {
        families.push_back(family);
      }
    }
    FcPatternDestroy(pattern);
  }
  return families;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The casts are needed: std::tolower is undefined for negative values, which bytes beyond
    // ASCII are where char is signed.
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Reads the first face only.
std::set<char32_t> FontFileCharacters(const std::string& path) {
  std::set<char32_t> characters;
  int count = 0;
  FcPattern* pattern =
      FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
  if (!pattern) return characters;
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch) {
    FcChar32 page[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    for (FcChar32 base = FcCharSetFirstPage(charset, page, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(charset, page, &next)) {
      // Each page is a bitmap of 32-bit words, one bit per character from base on. With base 0,
      // word 2 and bit 1 stand for 0 + 2 * 32 + 1 = 65, the letter A.
      for (FcChar32 word = 0; word < FC_CHARSET_MAP_SIZE; ++word)
        for (FcChar32 bit = 0; bit < 32; ++bit)
          if (page[word] & (FcChar32{1} << bit)) characters.insert(base + word * 32 + bit);
    }
  }
  // The character set belongs to the pattern, so the pattern is destroyed only after the pages
  // were read.
  FcPatternDestroy(pattern);
  return characters;
}

SoftFonts::SoftFonts() = default;

SoftFonts::~SoftFonts() {
  // slots_ owns its descriptions. The other three are null when no font was ever used.
  for (auto& [slot, description] : slots_) pango_font_description_free(description);
  if (context_) g_object_unref(context_);
  if (fontMap_) g_object_unref(fontMap_);
  if (config_) FcConfigDestroy(config_);
}

void SoftFonts::EnsureFontMap() {
  if (fontMap_) return;
  config_ = FcInitLoadConfigAndFonts();
  // The FreeType kind is asked for by name because the PANGO_FC_FONT_MAP casts need a font map
  // based on fontconfig.
  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap_), 96.0);

  context_ = pango_font_map_create_context(fontMap_);
  // The same glyph shapes and advances on every machine and every sprite
  // size: no hinting, grey anti-aliasing.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  // Comes last because AddToConfiguration uses both config_ and fontMap_.
  for (const FontFile& file : files_) AddToConfiguration(file.path);
}

// Reading fontconfig's configuration and caches is the slow part of the
// fonts; it waits until a font is first used. A file is looked at now, and
// added to the configuration as soon as there is one.
bool SoftFonts::RegisterFontFile(const std::string& path) {
  std::vector<std::string> families = FamiliesInFile(path);
  if (families.empty()) return false;
  // Before the font map exists, success only means that the file has a readable family. Afterwards
  // a file that fontconfig refuses is not recorded either.
  if (fontMap_ && !AddToConfiguration(path)) return false;
  files_.push_back({path, std::move(families)});
  return true;
}

bool SoftFonts::AddToConfiguration(const std::string& path) {
  if (!FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(path.c_str()))) {
    return false;
  }
  // Pango caches what fontconfig offered; make it look again.
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_));
  return true;
}

// FcFontList only lists fonts that really have the family and substitutes none, so an unknown name
// gives an empty set. The first call pays for loading the configuration.
bool SoftFonts::FamilyAvailable(const std::string& family) {
  EnsureFontMap();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(config_, pattern, objects);
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

// An exact family wins over a longer one. Otherwise the first match in registration order is
// taken, ignoring case, and a name that nothing matches comes back unchanged.
std::string SoftFonts::ResolveFamily(const std::string& family) {
  if (family.empty() || FamilyAvailable(family)) return family;
  for (const FontFile& file : files_) {
    for (const std::string& provided : file.families) {
      if (StartsWithNoCase(provided, family)) return provided;
    }
  }
  return family;
}

bool SoftFonts::Load(int slot, const std::string& family, int pointSize, bool bold) {
  // A refused size leaves the slot as it was.
  if (pointSize <= 0) return false;
  const std::string resolved = ResolveFamily(family);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, resolved.c_str());
  pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // The size is absolute, in pango units, so the font map's resolution is not applied to it again:
  // 60 points are 80 pixels, stored as 80 * 1024 = 81920.
  pango_font_description_set_absolute_size(description, PointsToPixels(pointSize) * PANGO_SCALE);
  auto [it, inserted] = slots_.emplace(slot, description);
  // emplace keeps an existing entry, so the old description is freed and replaced by hand.
  if (!inserted) {
    pango_font_description_free(it->second);
    it->second = description;
  }
  return !resolved.empty() && FamilyAvailable(resolved);
}

PangoContext* SoftFonts::context() {
  EnsureFontMap();
  return context_;
}

// The description stays owned by slots_ and is freed when the slot is loaded again; callers must
// not keep the pointer beyond that.
const PangoFontDescription* SoftFonts::Slot(int slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : it->second;
}

std::string SoftFonts::SlotFamily(int slot) const {
  const PangoFontDescription* description = Slot(slot);
  if (!description) return {};
  const char* family = pango_font_description_get_family(description);
  return family ? family : "";
}

std::vector<std::string> SoftFonts::registeredFiles() const {
  std::vector<std::string> paths;
  for (const FontFile& file : files_) paths.push_back(file.path);
  return paths;
}

// A family that two files provide is listed twice.
std::vector<std::string> SoftFonts::registeredFamilies() const {
  std::vector<std::string> families;
  for (const FontFile& file : files_) {
    families.insert(families.end(), file.families.begin(), file.families.end());
  }
  return families;
}

}  // namespace orl::platform::soft
