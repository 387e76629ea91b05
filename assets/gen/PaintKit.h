#pragma once
// Shared colours and drawing helpers of the painters.
#include <string>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"

namespace gen {

// Each party member keeps one colour everywhere she appears (figure, shots,
// buttons, potion kind, icons): 0 Aoi blue, 1 Hazuki green, 2 Nako purple, 3 Asuka red.
constexpr uint32_t kMemberColor[4] = {Rgb(60, 130, 255), Rgb(50, 200, 100), Rgb(170, 90, 235), Rgb(240, 64, 64)};
constexpr uint32_t kInk = Rgb(26, 18, 36);  // outlines and dark details
constexpr uint32_t kSkin = Rgb(255, 218, 186);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kGold = Rgb(255, 208, 64);
constexpr uint32_t kEnemyShot = Rgb(255, 80, 60);  // enemy bullets are warm, party shots cool or member-coloured

// Puts the transform at the cell's centre (plus an offset), turned to a heading.
void AtCentre(Canvas& c, const Cell& cell, double heading = 0, double dx = 0, double dy = 0);
// As AtCentre, then scaled so that a design grid of `grid` units spans the cell's smaller side.
void AtCentreOnGrid(Canvas& c, const Cell& cell, double heading, double grid);
// The point at distance r toward a heading (0 = up, clockwise).
Pt Toward(double heading, double r);

// Repeatable pseudo-random numbers from integer keys.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
double Random01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

std::vector<Pt> RegularPolygon(double cx, double cy, double r, int sides, double rotationDeg = 0);
std::vector<Pt> StarPoints(double cx, double cy, double outer, double inner, int points, double rotationDeg = 0);
void Star(Canvas& c, double cx, double cy, double outer, double inner, int points, double rotationDeg, uint32_t col);

// A curved arrow of radius r and stroke width around (cx, cy), turning clockwise when dir > 0.
void TurnArrow(Canvas& c, double cx, double cy, double r, double width, int dir, uint32_t col);

// Text in the game font, centred on (cx, cy), with a dark outline.
void Label(Canvas& c, const TextRaster& font, const std::string& text, double cx, double cy, double size,
           uint32_t color, uint32_t outline = kInk, double outlineWidth = 1.5, bool bold = false);
// Tiny 3 x 5 pixel glyphs (digits, a few letters, arrows < >) for labels below the font's reach.
void PixelText(Canvas& c, const std::string& text, int x, int y, uint32_t color, int scale = 1);

// A potion bottle of a kind (0 heal, 1 skill, 2 gold, 3 attack) in the member colour of that kind.
void PotionBottle(Canvas& c, double cx, double cy, double size, int kind);
// A member's face (head and hair) looking at the viewer, for buttons and icons.
void MemberFace(Canvas& c, double cx, double cy, double r, int member);
// The party's vehicle seen from the side, its centre at (cx, cy), about 56 x 34 at scale 1.
void Vehicle(Canvas& c, double cx, double cy, double scale);
// A four-colour chequer of 4-pixel squares, for pictures nothing should show.
void Checker(Canvas& c);

}  // namespace gen
