#pragma once

#include <cairo.h>

#include <cstddef>

#include "art/pictures/Draw.h"
#include "art/Look.h"

namespace art {

// How worn or grand a scrapper looks; the skin level sets it.
struct Finish {
  double rust = 0;    // 0 clean to 1 rusty
  int patches = 0;    // welded plates and tape
  double polish = 0;  // 0 matte to 1 mirror-bright
  double trim = 0;    // width of the gold trim; 0 for none
  double glow = 0;    // 0 to 1, a halo in the accent colour
  int sparks = 0;
  bool starAura = false;
  std::size_t accessories = 0;  // how many of the look's accessories are worn
};

// The finish of each skin level: rusty and patched at 1, polished, gold trim, glow, and the
// star-power aura at 12; the accessories come on in list order.
Finish FinishOfLevel(int level, std::size_t accessoryCount);
// The scrapper as it is drawn everywhere but the skin pictures: clean, wearing the first half
// of its accessories, so the skins still have something to add.
Finish StandardFinish(std::size_t accessoryCount);

// Where the parts of a scrapper sit in its 100 x 100 design box.
struct Frame {
  double cx = 50;
  double bodyX = 0, bodyY = 0, bodyW = 0, bodyH = 0;
  double neckY = 0;
  double headX = 0, headY = 0, headW = 0, headH = 0;
  double hipY = 0;
  double ground = 92;
  Point shoulder;  // the left one; the right one mirrors it
  Point hand;      // likewise
};

Frame FrameOf(const Look& look);

// The colours a scrapper is painted in, after its finish has worn or polished them.
struct Scheme {
  Rgb primary;
  Rgb secondary;
  Rgb accent;
  Rgb metal;
  double ink = 1.9;
};

Scheme SchemeOf(const Look& look, const Finish& finish);

// Draws the whole scrapper standing in the 100 x 100 design box, feet on the ground line.
void DrawRobot(cairo_t* cr, const Look& look, const Finish& finish);

// The parts, in the order DrawRobot lays them.
void BodyPath(cairo_t* cr, const Look& look, const Frame& f);
void HeadPath(cairo_t* cr, const Look& look, const Frame& f);
void DrawLocomotion(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s);
void DrawBody(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s);
void DrawHead(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s);
void DrawArms(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s);
// The tool of an arm, its wrist at the origin, reaching along +y.
void DrawTool(cairo_t* cr, Arms arms, const Scheme& s);
// Behind the body, round the neck under the head, or over everything.
enum class Layer { Back, Neck, Front };
Layer LayerOf(Accessory a);
void DrawAccessory(cairo_t* cr, Accessory a, const Look& look, const Frame& f, const Scheme& s);
// Rust, patches, polish and trim over the body and head; glows and auras around the scrapper.
void DrawBodyWear(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s, const Finish& finish);
void DrawHeadWear(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s, const Finish& finish);
void DrawHalo(cairo_t* cr, const Look& look, const Frame& f, const Finish& finish);
void DrawSparks(cairo_t* cr, const Look& look, const Finish& finish);

}  // namespace art
