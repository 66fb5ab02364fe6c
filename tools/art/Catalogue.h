#pragma once
// Every picture of the data pack: file name, pixel size, byte limit and how
// it is drawn.
#include <cairo.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "PngWrite.h"

constexpr std::size_t kScreenLimit = 4194304;
constexpr std::size_t kPictureLimit = 204800;

struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::size_t limit = kPictureLimit;
  PngKind kind = PngKind::Alpha;
  std::string sheet;  // which review sheet shows it
  std::function<void(cairo_t*, int, int)> draw;
};

std::vector<Picture> Catalogue();
