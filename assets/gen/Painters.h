#pragma once
// The painters of the images, one per kind of picture. Each draws one pattern
// (Cell) into a canvas of the pattern's size; the manifest says which image
// uses which painter, frame and style.
#include "Manifest.h"

namespace gen {

// The cast (PaintCast.cpp).
void PaintMember(Canvas&, const Cell&);      // style = member 0-3, frame = pose 0-2
void PaintNewcomer(Canvas&, const Cell&);    // pattern p = member p + 1 before joining
void PaintVehicle(Canvas&, const Cell&);
void PaintShadow(Canvas&, const Cell&);

// Enemies (PaintEnemies.cpp).
void PaintBat(Canvas&, const Cell&);         // style 1: white bat
void PaintMirror(Canvas&, const Cell&);      // style 1: firing pose
void PaintPatara(Canvas&, const Cell&);      // style 1: firing pose
void PaintAsteroid(Canvas&, const Cell&);
void PaintBlock(Canvas&, const Cell&);       // style 1: crystal block
void PaintFighter(Canvas&, const Cell&);     // style 0 A, 1 B, 2 blue core, 3 C
void PaintPork(Canvas&, const Cell&);        // style 1: pork saute
void PaintBee(Canvas&, const Cell&);         // style 1: killer bee
void PaintFireworks(Canvas&, const Cell&);   // style 1: bonfire
void PaintSunfish(Canvas&, const Cell&);     // style 0 front, 1 right
void PaintWisp(Canvas&, const Cell&);
void PaintTwinSword(Canvas&, const Cell&);
void PaintIronBall(Canvas&, const Cell&);    // style 1: confeito
void PaintTomahawk(Canvas&, const Cell&);
void PaintPotionCarrier(Canvas&, const Cell&);
void PaintKhonsclard(Canvas&, const Cell&);
void PaintLaserBattery(Canvas&, const Cell&);
void PaintStageCube(Canvas&, const Cell&);
void PaintSmallGel(Canvas&, const Cell&);    // style 1: hard
void PaintGuardian(Canvas&, const Cell&);
void PaintCrystalLink(Canvas&, const Cell&);

// Bosses (PaintBosses.cpp).
void PaintVagulion(Canvas&, const Cell&);
void PaintLargeCore(Canvas&, const Cell&);
void PaintCrysis(Canvas&, const Cell&);      // style 0 front, 1 right
void PaintFlyingDisk(Canvas&, const Cell&);
void PaintHoneycomb(Canvas&, const Cell&);
void PaintWitch(Canvas&, const Cell&);
void PaintGel(Canvas&, const Cell&);         // style 1: monkey ball
void PaintTurtle(Canvas&, const Cell&);
void PaintCoveredCore(Canvas&, const Cell&);
void PaintDemon(Canvas&, const Cell&);
void PaintHevensDoor(Canvas&, const Cell&);
void PaintCrystalCore(Canvas&, const Cell&);

// Shots (PaintShots.cpp).
void PaintStar(Canvas&, const Cell&);
void PaintMirrorBullet(Canvas&, const Cell&);
void PaintHomingShot(Canvas&, const Cell&);
void PaintWind(Canvas&, const Cell&);        // style 1: the skill tornado
void PaintCritter(Canvas&, const Cell&);     // style 1: skill level
void PaintPlasmaBall(Canvas&, const Cell&);
void PaintCurlShot(Canvas&, const Cell&);
void PaintPoisonShot(Canvas&, const Cell&);
void PaintBeam(Canvas&, const Cell&);
void PaintRingBullet(Canvas&, const Cell&);
void PaintSmallBullet(Canvas&, const Cell&);
void PaintPlasma(Canvas&, const Cell&);
void PaintLaserPiece(Canvas&, const Cell&);  // style 1: a head
void PaintKhonsBullet(Canvas&, const Cell&);
void PaintMissile(Canvas&, const Cell&);
void PaintCrystalShot(Canvas&, const Cell&); // style 1 seed fragment, 2 seed

// Additive effects (PaintEffects.cpp).
void PaintHealFragment(Canvas&, const Cell&);
void PaintWhiteExplosion(Canvas&, const Cell&);
void PaintFireExplosion(Canvas&, const Cell&);
void PaintCastGlow(Canvas&, const Cell&);
void PaintPoisonPuff(Canvas&, const Cell&);
void PaintShield(Canvas&, const Cell&);
void PaintSparkle(Canvas&, const Cell&);
void PaintChargeSpark(Canvas&, const Cell&);
void PaintCircleGlow(Canvas&, const Cell&);

// Screens, panels and interface pictures (PaintScreens.cpp).
void PaintVolumeBar(Canvas&, const Cell&);
void PaintIcons(Canvas&, const Cell&);
void PaintField(Canvas&, const Cell&);
void PaintUnused(Canvas&, const Cell&);
void PaintWallpaper(Canvas&, const Cell&);   // style 0 menu, 1 title
void PaintWindowFrame(Canvas&, const Cell&);
void PaintGameButtons(Canvas&, const Cell&);
void PaintRail(Canvas&, const Cell&);
void PaintPanel(Canvas&, const Cell&);
void PaintCubeMark(Canvas&, const Cell&);
void PaintBigDigits(Canvas&, const Cell&);
void PaintLevelCell(Canvas&, const Cell&);
void PaintAchieveFrame(Canvas&, const Cell&);
void PaintStageClear(Canvas&, const Cell&);
void PaintEventBackground(Canvas&, const Cell&);
void PaintStagePoint(Canvas&, const Cell&);
void PaintPotionIcons(Canvas&, const Cell&);
void PaintKeyIcons(Canvas&, const Cell&);
void PaintWarning(Canvas&, const Cell&);
void PaintTurnButtons(Canvas&, const Cell&);

}  // namespace gen
