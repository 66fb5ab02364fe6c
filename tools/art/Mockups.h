#pragma once
// Mock-up screens for review: the pictures put together the way the game
// shows them (zoomed panels, labels in the game's font and colours), to
// judge the art as a player sees it. Not part of the game's data.
#include <map>
#include <string>

#include "Canvas.h"

bool UsedByMockups(const std::string& name);

class Mockups {
 public:
  void Keep(const std::string& name, Surface picture);
  bool Write(const std::string& dir) const;

 private:
  cairo_surface_t* Get(const std::string& name) const;
  std::map<std::string, Surface> pictures_;
};
