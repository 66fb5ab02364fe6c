#pragma once
// The forty tile pictures: one ivory tile face, forty symbols that differ
// in outline first and in colour second.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Colour.h"

// How one piece of a symbol is painted.
enum class Look {
  Body,  // gradient fill inside a dark outline, with a gloss
  Flat,  // plain fill, no outline (eyes, seeds, stripes)
  Line   // a stroke of `width` with a dark edge (stems, strings)
};

struct Part {
  PathFn path;
  Rgb colour;
  Look look = Look::Body;
  double width = 0;
  PathFn clip = nullptr;  // when set, the part is painted only inside it
};

using Symbol = std::vector<Part>;

struct TileMotif {
  const char* name;
  std::function<Symbol()> make;
};

// The forty motifs, in file order: tile01 is the first.
const std::vector<TileMotif>& TileMotifs();

// The blank tile face the symbols stand on.
void DrawTileFace(cairo_t* cr, int size);
// One symbol in a 256-unit box, centred on the face.
void DrawSymbol(cairo_t* cr, const Symbol& symbol);
// The symbol's parts alone, without its soft shadow: vector shapes only.
void PaintParts(cairo_t* cr, const Symbol& symbol);
// A complete tile: face and the symbol of motif `index` (0..39).
void DrawTile(cairo_t* cr, int size, int index);
