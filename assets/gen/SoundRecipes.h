#pragma once
// Synthesis recipes of the 25 sounds: short effects that end in silence, and
// three music loops of a whole number of bars that repeat without a click.
#include <cstdint>
#include <vector>

namespace gen {

std::vector<int16_t> SoundGold(int rate);
std::vector<int16_t> SoundPoison(int rate);
std::vector<int16_t> SoundShield(int rate);
std::vector<int16_t> SoundShot(int rate);
std::vector<int16_t> SoundDamage(int rate);
std::vector<int16_t> SoundBigExplosion(int rate);
std::vector<int16_t> SoundLaserLong(int rate);
std::vector<int16_t> SoundBigShot(int rate);
std::vector<int16_t> SoundShot2(int rate);
std::vector<int16_t> SoundExplosion(int rate);
std::vector<int16_t> SoundInvoke(int rate);
std::vector<int16_t> SoundHeal(int rate);
std::vector<int16_t> SoundStorm(int rate);
std::vector<int16_t> SoundCure(int rate);
std::vector<int16_t> SoundInvulnerable(int rate);
std::vector<int16_t> SoundMine(int rate);
std::vector<int16_t> SoundLaserShort(int rate);
std::vector<int16_t> SoundSelect(int rate);
std::vector<int16_t> SoundWhite(int rate);
std::vector<int16_t> SoundHoly(int rate);
std::vector<int16_t> SoundStar(int rate);
std::vector<int16_t> SoundCube(int rate);

std::vector<int16_t> MusicBattle(int rate);
std::vector<int16_t> MusicMenu(int rate);
std::vector<int16_t> MusicStaff(int rate);

}  // namespace gen
