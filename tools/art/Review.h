#pragma once
// Review sheets: every picture scaled down and labelled, one sheet per kind,
// for people to look over. Not part of the game's data.
#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

struct Thumb {
  std::string label;
  Surface image;
  int fullW = 0, fullH = 0;
};

// A scaled, labelled copy of a picture, sized for the named sheet.
Thumb MakeThumb(const std::string& sheet, const std::string& label, cairo_surface_t* picture);

class ReviewSheets {
 public:
  void Add(const std::string& sheet, Thumb thumb);
  // Writes one PNG per sheet into `dir`; false if any could not be written.
  bool Write(const std::string& dir) const;

 private:
  std::map<std::string, std::vector<Thumb>> sheets_;
};

// A checkerboard that shows where pictures are transparent.
void PaintChecks(cairo_t* cr, double x, double y, double w, double h, double cell);
