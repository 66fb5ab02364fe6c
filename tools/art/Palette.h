#pragma once
// The game's palette. The three text colours are fixed by the game itself;
// everything else is chosen to sit well with them.
#include "Colour.h"

namespace pal {
// Texts drawn by the game onto our pictures.
constexpr Rgb Label = Bytes(108, 49, 17);
constexpr Rgb Highlight = Bytes(219, 63, 81);
constexpr Rgb TitleShadow = Bytes(145, 32, 64);

// Panel faces: warm cream paper with a caramel rim.
constexpr Rgb CreamTop = Bytes(255, 250, 238);
constexpr Rgb CreamBottom = Bytes(253, 236, 206);
constexpr Rgb CreamDeep = Bytes(246, 222, 182);
constexpr Rgb Caramel = Bytes(236, 170, 92);
constexpr Rgb CaramelDeep = Bytes(196, 118, 52);
constexpr Rgb Cocoa = Bytes(122, 62, 30);

// Title bands: raspberry, a little lighter than the title shadow.
constexpr Rgb BandTop = Bytes(238, 98, 128);
constexpr Rgb BandBottom = Bytes(206, 62, 102);
constexpr Rgb BandEdge = Bytes(142, 36, 72);

// Plum for night skies and deep accents.
constexpr Rgb Plum = Bytes(92, 42, 96);
constexpr Rgb PlumDeep = Bytes(52, 24, 62);

// Gold for stars and trims.
constexpr Rgb Gold = Bytes(255, 206, 62);
constexpr Rgb GoldLight = Bytes(255, 236, 150);
constexpr Rgb GoldDeep = Bytes(234, 148, 26);
constexpr Rgb GoldEdge = Bytes(176, 96, 18);

// Buttons: butter pills with a caramel rim.
constexpr Rgb ButterTop = Bytes(255, 244, 206);
constexpr Rgb ButterBottom = Bytes(252, 216, 128);
constexpr Rgb ButterRim = Bytes(214, 146, 62);

// Round marks.
constexpr Rgb Mint = Bytes(102, 204, 110);
constexpr Rgb MintDeep = Bytes(42, 150, 74);
constexpr Rgb MintEdge = Bytes(26, 98, 50);
constexpr Rgb Cherry = Bytes(244, 104, 98);
constexpr Rgb CherryDeep = Bytes(200, 50, 60);
constexpr Rgb CherryEdge = Bytes(130, 28, 40);
constexpr Rgb Berry = Bytes(234, 92, 124);
constexpr Rgb BerryDeep = Bytes(186, 46, 90);
constexpr Rgb BerryEdge = Bytes(120, 26, 60);

// Empty stars and locks: soft warm grey.
constexpr Rgb Pebble = Bytes(232, 218, 200);
constexpr Rgb PebbleDeep = Bytes(196, 176, 156);
constexpr Rgb PebbleEdge = Bytes(150, 124, 104);

// Tiles.
constexpr Rgb IvoryTop = Bytes(255, 252, 244);
constexpr Rgb IvoryBottom = Bytes(249, 236, 212);
constexpr Rgb TileSideTop = Bytes(236, 200, 148);
constexpr Rgb TileSideBottom = Bytes(206, 152, 92);
constexpr Rgb TileEdge = Bytes(140, 88, 48);
}  // namespace pal
