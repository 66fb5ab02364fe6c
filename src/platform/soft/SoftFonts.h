// Font files and font slots for drawing texts with pango.
//
// The fonts keep a fontconfig configuration and a pango font map of their
// own: a font file registered here is known to these fonts only, and is
// known before pango draws anything with them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"

typedef struct _FcConfig FcConfig;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;

namespace orl::platform::soft {

class SoftFonts final : public Fonts {
 public:
  SoftFonts();
  ~SoftFonts() override;
  SoftFonts(const SoftFonts&) = delete;
  SoftFonts& operator=(const SoftFonts&) = delete;

  bool RegisterFontFile(const std::string& path) override;
  // A family that fontconfig does not know but that a registered file
  // provides under a longer name starting with it ("Baloo" for "Baloo 2")
  // loads that file's family. Returns whether the family is available; the
  // slot is set either way (pango falls back to a default family).
  bool Load(int slot, const std::string& family, int pointSize, bool bold) override;

  // The pango context that texts are laid out in.
  PangoContext* context();
  // The font of a loaded slot; nullptr when the slot was never loaded.
  const PangoFontDescription* Slot(int slot) const;
  // The family a slot was loaded with; empty when it never was.
  std::string SlotFamily(int slot) const;
  std::vector<std::string> registeredFiles() const;
  // The families the registered files provide, in registration order.
  std::vector<std::string> registeredFamilies() const;
  // Whether fontconfig (with the registered files) has a font of that family.
  bool FamilyAvailable(const std::string& family);
  // The family Load uses for a requested family.
  std::string ResolveFamily(const std::string& family);

 private:
  void EnsureFontMap();
  bool AddToConfiguration(const std::string& path);

  struct FontFile {
    std::string path;
    std::vector<std::string> families;
  };

  FcConfig* config_ = nullptr;
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  std::map<int, PangoFontDescription*> slots_;
  std::vector<FontFile> files_;
};

// The characters a font file draws itself, as fontconfig reads its glyphs;
// anything else pango would draw with another font or as an empty box.
// Empty when the file cannot be read.
std::set<char32_t> FontFileCharacters(const std::string& path);

// Pixels of an em for a point size at 96 dots per inch: 60 points give 80.
inline double PointsToPixels(int pointSize) { return pointSize * 96.0 / 72.0; }

}  // namespace orl::platform::soft
