/*
 * Lays down, as three constant tables, each image, clip and sound by number or name, with its size
 * or sample rate and the painter or recipe that makes it. Nothing is painted or synthesised here:
 * a row only names the function and the values that tell its uses apart. Each table is built on
 * the first call of its accessor and handed out by const reference, so every caller reads the same
 * rows. The name functions turn a number into a fixed-width text name, and the clip table builds
 * part of its own rows through ClipName, so generated names and hand-written ones must keep one
 * format.
 */
#include "Manifest.h"

#include <algorithm>
#include <cstdio>

#include "ClipPainters.h"
#include "Painters.h"
#include "SoundRecipes.h"

namespace gen {

namespace {

// One-letter names for the last column of the image table, which keep each row on one line. They
// are compile-time constants, so they hold their values even if Images() is first called while
// another source file's globals are still being initialised. The anonymous namespace keeps such
// short names from clashing with other sources.
constexpr Finish S = Finish::Sprite, P = Finish::Plain, G = Finish::Glow, O = Finish::Opaque;

}  // namespace

// Pattern sizes are what the game reads: a non-zero pattern height is the game's
// own height row; where the game derives the height (its row is 0) the patterns
// are square, or the image is one pattern at least as wide as tall.
const std::vector<ImageRow>& Images() {
    // The rows run from id 0 to 175 without a gap, so a row's position equals its id; inserting or
    // removing one in the middle breaks that for every row after it. The PaintUnused rows (3, 4,
    // 5, 7, 9, 12 and 152) keep their numbers filled with one 16 by 16 pattern. Width and height
    // are those of a single pattern, not of the whole picture: id 1 is 22 patterns of 40 by 40.
    // The values are positional, so a swapped pair of numbers still compiles.
    static const std::vector<ImageRow> rows = {
        // id  width height patterns painter             frame style finish
        {0,    27,   6,     1,       PaintVolumeBar,      0,    0,    P},
        {1,    40,   40,    22,      PaintIcons,          0,    0,    P},
        {2,    292,  266,   1,       PaintField,          0,    0,    O},
        {3,    16,   16,    1,       PaintUnused,         0,    0,    O},
        {4,    16,   16,    1,       PaintUnused,         0,    0,    O},
        {5,    16,   16,    1,       PaintUnused,         0,    0,    O},
        {6,    16,   16,    38,      PaintHealFragment,   0,    0,    G},
        {7,    16,   16,    1,       PaintUnused,         0,    0,    O},
        {8,    32,   32,    13,      PaintWhiteExplosion, 0,    0,    G},
        {9,    16,   16,    1,       PaintUnused,         0,    0,    O},
        {10,   24,   12,    1,       PaintShadow,         0,    0,    P},
        {11,   292,  350,   1,       PaintWallpaper,      0,    0,    O},
        {12,   16,   16,    1,       PaintUnused,         0,    0,    O},
        {13,   16,   16,    1,       PaintWindowFrame,    0,    0,    O},
        {14,   42,   42,    14,      PaintGameButtons,    0,    0,    P},
        {15,   292,  233,   1,       PaintRail,           0,    0,    P},
        {16,   292,  233,   1,       PaintRail,           1,    0,    P},
        {17,   292,  233,   1,       PaintRail,           2,    0,    P},
        {18,   292,  233,   1,       PaintRail,           3,    0,    P},
        {19,   292,  233,   1,       PaintRail,           4,    0,    P},
        {20,   292,  233,   1,       PaintRail,           5,    0,    P},
        {21,   292,  233,   1,       PaintRail,           6,    0,    P},
        {22,   292,  233,   1,       PaintRail,           7,    0,    P},
        {23,   292,  233,   1,       PaintRail,           8,    0,    P},
        {24,   292,  233,   1,       PaintRail,           9,    0,    P},
        {25,   292,  84,    1,       PaintPanel,          0,    0,    O},
        {26,   20,   20,    1,       PaintCubeMark,       0,    0,    P},
        {27,   32,   32,    24,      PaintBat,            0,    0,    S},
        {28,   32,   32,    24,      PaintBat,            1,    0,    S},
        {29,   32,   32,    24,      PaintBat,            2,    0,    S},
        {30,   24,   24,    6,       PaintFireExplosion,  0,    0,    G},
        {31,   24,   24,    5,       PaintStar,           0,    0,    S},
        {32,   11,   28,    12,      PaintBigDigits,      0,    0,    P},
        {33,   32,   32,    13,      PaintMirror,         0,    0,    S},
        {34,   32,   32,    13,      PaintMirror,         1,    0,    S},
        {35,   32,   32,    13,      PaintMirror,         2,    0,    S},
        {36,   32,   32,    3,       PaintMirror,         0,    1,    S},
        {37,   16,   16,    18,      PaintMirrorBullet,   0,    0,    G},
        {38,   16,   16,    18,      PaintMirrorBullet,   1,    0,    G},
        {39,   16,   16,    18,      PaintMirrorBullet,   2,    0,    G},
        {40,   16,   16,    18,      PaintMirrorBullet,   3,    0,    G},
        {41,   36,   36,    16,      PaintPatara,         0,    0,    S},
        {42,   36,   36,    16,      PaintPatara,         1,    0,    S},
        {43,   36,   36,    16,      PaintPatara,         2,    0,    S},
        {44,   36,   36,    16,      PaintPatara,         0,    1,    S},
        {45,   17,   17,    36,      PaintHomingShot,     0,    0,    S},
        {46,   76,   76,    10,      PaintVagulion,       0,    0,    S},
        {47,   76,   76,    10,      PaintVagulion,       1,    0,    S},
        {48,   76,   76,    10,      PaintVagulion,       2,    0,    S},
        {49,   60,   37,    24,      PaintMember,         0,    0,    S},
        {50,   60,   37,    24,      PaintMember,         1,    0,    S},
        {51,   60,   37,    24,      PaintMember,         2,    0,    S},
        {52,   30,   30,    2,       PaintLevelCell,      0,    0,    P},
        {53,   60,   38,    24,      PaintMember,         0,    1,    S},
        {54,   60,   38,    24,      PaintMember,         1,    1,    S},
        {55,   60,   38,    24,      PaintMember,         2,    1,    S},
        {56,   18,   18,    18,      PaintWind,           0,    0,    S},
        {57,   28,   28,    36,      PaintAsteroid,       0,    0,    S},
        {58,   40,   40,    9,       PaintBlock,          0,    0,    S},
        {59,   33,   33,    9,       PaintFighter,        0,    0,    S},
        {60,   31,   31,    24,      PaintCritter,        0,    0,    S},
        {61,   31,   31,    24,      PaintCritter,        1,    0,    S},
        {62,   31,   31,    24,      PaintCritter,        2,    0,    S},
        {63,   35,   35,    24,      PaintFighter,        0,    1,    S},
        {64,   48,   48,    29,      PaintCastGlow,       0,    0,    G},
        {65,   20,   20,    5,       PaintStar,           0,    0,    S},
        {66,   28,   28,    5,       PaintStar,           0,    0,    S},
        {67,   58,   58,    36,      PaintLargeCore,      0,    0,    S},
        {68,   82,   82,    5,       PaintCrysis,         0,    0,    S},
        {69,   24,   24,    36,      PaintPlasmaBall,     0,    0,    S},
        {70,   22,   22,    36,      PaintCurlShot,       0,    0,    S},
        {71,   96,   70,    12,      PaintFlyingDisk,     0,    0,    S},
        {72,   28,   28,    9,       PaintPoisonShot,     0,    0,    S},
        {73,   16,   16,    20,      PaintPoisonPuff,     0,    0,    G},
        {74,   40,   40,    36,      PaintBeam,           0,    0,    G},
        {75,   28,   25,    12,      PaintPork,           0,    0,    S},
        {76,   60,   32,    3,       PaintNewcomer,       0,    0,    S},
        {77,   29,   29,    24,      PaintBee,            0,    0,    S},
        {78,   29,   29,    24,      PaintBee,            1,    0,    S},
        {79,   29,   29,    24,      PaintBee,            2,    0,    S},
        {80,   64,   64,    5,       PaintHoneycomb,      0,    0,    S},
        {81,   32,   32,    24,      PaintFireworks,      0,    0,    S},
        {82,   24,   24,    1,       PaintRingBullet,     0,    0,    S},
        {83,   120,  65,    1,       PaintAchieveFrame,   0,    0,    P},
        {84,   23,   23,    18,      PaintWind,           0,    0,    S},
        {85,   29,   29,    18,      PaintWind,           0,    0,    S},
        {86,   170,  28,    2,       PaintStageClear,     0,    0,    P},
        {87,   10,   10,    1,       PaintSmallBullet,    0,    0,    S},
        {88,   60,   38,    24,      PaintMember,         0,    3,    S},
        {89,   60,   38,    24,      PaintMember,         1,    3,    S},
        {90,   60,   38,    24,      PaintMember,         2,    3,    S},
        {91,   64,   64,    4,       PaintWitch,          0,    0,    S},
        {92,   28,   28,    11,      PaintLaserBattery,   0,    0,    S},
        {93,   60,   40,    1,       PaintVehicle,        0,    0,    S},
        {94,   80,   67,    3,       PaintGel,            0,    0,    S},
        {95,   20,   20,    24,      PaintSmallGel,       0,    0,    S},
        {96,   20,   20,    24,      PaintSmallGel,       1,    0,    S},
        {97,   20,   20,    24,      PaintSmallGel,       2,    0,    S},
        {98,   40,   40,    27,      PaintPlasma,         0,    0,    S},
        {99,   20,   20,    8,       PaintStageCube,      0,    0,    S},
        {100,  28,   28,    1,       PaintLaserPiece,     0,    1,    G},
        {101,  26,   26,    1,       PaintLaserPiece,     0,    0,    G},
        {102,  24,   24,    1,       PaintLaserPiece,     0,    0,    G},
        {103,  22,   22,    1,       PaintLaserPiece,     0,    1,    G},
        {104,  20,   20,    1,       PaintLaserPiece,     0,    0,    G},
        {105,  18,   18,    1,       PaintLaserPiece,     0,    0,    G},
        {106,  16,   16,    1,       PaintLaserPiece,     0,    1,    G},
        {107,  14,   14,    1,       PaintLaserPiece,     0,    0,    G},
        {108,  12,   12,    1,       PaintLaserPiece,     0,    0,    G},
        {109,  10,   10,    1,       PaintLaserPiece,     0,    0,    G},
        {110,  8,    8,     1,       PaintLaserPiece,     0,    0,    G},
        {111,  56,   56,    18,      PaintShield,         0,    0,    G},
        {112,  56,   56,    18,      PaintShield,         1,    0,    G},
        {113,  56,   56,    18,      PaintShield,         2,    0,    G},
        {114,  56,   56,    18,      PaintShield,         3,    0,    G},
        {115,  56,   56,    18,      PaintShield,         4,    0,    G},
        {116,  36,   36,    3,       PaintSunfish,        0,    0,    S},
        {117,  36,   36,    3,       PaintSunfish,        0,    1,    S},
        {118,  55,   55,    42,      PaintTurtle,         0,    0,    S},
        {119,  32,   32,    24,      PaintWisp,           0,    0,    S},
        {120,  32,   32,    24,      PaintWisp,           1,    0,    S},
        {121,  32,   32,    24,      PaintWisp,           2,    0,    S},
        {122,  195,  195,   1,       PaintEventBackground,0,    0,    O},
        {123,  60,   37,    24,      PaintMember,         0,    2,    S},
        {124,  60,   37,    24,      PaintMember,         1,    2,    S},
        {125,  60,   37,    24,      PaintMember,         2,    2,    S},
        {126,  36,   36,    20,      PaintTwinSword,      0,    0,    S},
        {127,  28,   28,    9,       PaintIronBall,       0,    0,    S},
        {128,  42,   42,    18,      PaintWind,           0,    1,    S},
        {129,  40,   40,    4,       PaintTomahawk,       0,    0,    S},
        {130,  28,   28,    4,       PaintPotionCarrier,  0,    0,    S},
        {131,  24,   50,    6,       PaintSparkle,        0,    0,    G},
        {132,  46,   46,    24,      PaintCritter,        0,    1,    S},
        {133,  46,   46,    24,      PaintCritter,        1,    1,    S},
        {134,  46,   46,    24,      PaintCritter,        2,    1,    S},
        {135,  44,   44,    36,      PaintKhonsclard,     0,    0,    S},
        {136,  20,   20,    36,      PaintKhonsBullet,    0,    0,    S},
        {137,  61,   61,    9,       PaintCoveredCore,    0,    0,    S},
        {138,  20,   20,    24,      PaintMissile,        0,    0,    S},
        {139,  292,  350,   1,       PaintWallpaper,      0,    1,    O},
        {140,  12,   12,    1,       PaintStagePoint,     0,    0,    P},
        {141,  40,   38,    12,      PaintPork,           0,    1,    S},
        {142,  12,   12,    5,       PaintChargeSpark,    0,    0,    G},
        {143,  154,  154,   1,       PaintCircleGlow,     0,    0,    G},
        {144,  136,  136,   1,       PaintCircleGlow,     0,    0,    G},
        {145,  119,  119,   1,       PaintCircleGlow,     0,    0,    G},
        {146,  101,  101,   1,       PaintCircleGlow,     0,    0,    G},
        {147,  84,   84,    1,       PaintCircleGlow,     0,    0,    G},
        {148,  66,   66,    1,       PaintCircleGlow,     0,    0,    G},
        {149,  18,   18,    2,       PaintPotionIcons,    0,    0,    P},
        {150,  10,   10,    6,       PaintKeyIcons,       0,    0,    P},
        {151,  80,   30,    4,       PaintWarning,        0,    0,    P},
        {152,  16,   16,    1,       PaintUnused,         0,    0,    O},
        {153,  38,   38,    24,      PaintBat,            0,    1,    S},
        {154,  38,   38,    24,      PaintBat,            1,    1,    S},
        {155,  38,   38,    24,      PaintBat,            2,    1,    S},
        {156,  59,   59,    16,      PaintDemon,          0,    0,    S},
        {157,  45,   45,    9,       PaintHevensDoor,     0,    0,    S},
        {158,  40,   40,    9,       PaintIronBall,       0,    1,    S},
        {159,  34,   34,    9,       PaintFighter,        0,    2,    S},
        {160,  82,   82,    5,       PaintCrysis,         0,    1,    S},
        {161,  35,   35,    24,      PaintFighter,        0,    3,    S},
        {162,  48,   48,    24,      PaintFireworks,      0,    1,    S},
        {163,  36,   36,    12,      PaintGuardian,       0,    0,    S},
        {164,  100,  100,   3,       PaintGel,            0,    1,    S},
        {165,  21,   21,    24,      PaintSmallGel,       0,    1,    S},
        {166,  48,   48,    8,       PaintCrystalCore,    0,    0,    S},
        {167,  22,   22,    9,       PaintBlock,          0,    1,    S},
        {168,  28,   28,    16,      PaintCrystalLink,    0,    0,    S},
        {169,  14,   14,    1,       PaintCrystalShot,    0,    0,    S},
        {170,  14,   14,    1,       PaintCrystalShot,    0,    1,    S},
        {171,  12,   12,    1,       PaintCrystalShot,    0,    2,    S},
        {172,  42,   84,    4,       PaintTurnButtons,    0,    0,    P},
        {173,  29,   29,    24,      PaintBee,            0,    1,    S},
        {174,  29,   29,    24,      PaintBee,            1,    1,    S},
        {175,  29,   29,    24,      PaintBee,            2,    1,    S},
    };
    // The table is a function-local static: it is filled on the first call, under the lock the
    // language gives such statics, and later calls only return it. As it is const and lives until
    // the program ends, a caller may keep a reference to a row. Rows that share a painter differ
    // by frame, style or size. PaintMember serves twelve rows, from frames 0 to 2 crossed with
    // styles 0 to 3, while the PaintLaserPiece rows from 100 to 110 shrink by 2 pixels an id: id
    // 105 is 28 - 2 * 5 = 18 wide.
    return rows;
}

// Clip symbols in full-resolution pixels. Buttons (push, radio, check and the
// title items) have the four state frames; language pictures have Japanese
// then English; every frame sits at the clip's offset from its origin.
const std::vector<ClipRow>& Clips() {
    // A lambda called on the spot fills the table, because rows are appended in loops and then
    // sorted, which a plain initialiser list can't do, while the finished vector still has to be
    // const. It runs once, on the first call of Clips(). It calls ClipName, which keeps no state,
    // so it doesn't matter what else has been called before.
    static const std::vector<ClipRow> rows = [] {
        // The hand-written rows and the two loops below together give symbols 0 to 82 once each,
        // plus 96 and cr_mc: 54 + 12 + 19 = 85 rows. A symbol that gets a real picture must
        // therefore leave the placeholder list, or its name would stand in the table twice. The
        // stage loop gives n = 1 the name chsym055_mc with kPicStage1, and n = 12 the name
        // chsym066_mc with kPicStage1 + 11, so the twelve stage picture constants have to be
        // consecutive.
        std::vector<ClipRow> r = {
            // name          width height frames offX  offY  painter               style
            {"chsym000_mc",  0,    0,     1,     0,    0,    ClipEmpty,            0},
            {"chsym001_mc",  584,  800,   1,     0,    0,    ClipSolid,            0},
            {"chsym002_mc",  584,  800,   1,     0,    0,    ClipSolid,            1},
            {"chsym004_mc",  490,  140,   2,     0,    0,    ClipLogo,             0},
            {"chsym005_mc",  450,  260,   2,     0,    0,    ClipLoadTitle,        0},
            {"chsym006_mc",  1,    2,     1,     0,    0,    ClipLine,             0},
            {"chsym007_mc",  66,   60,    4,     0,    0,    ClipVolumeRadio,      0},
            {"chsym008_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicOk},
            {"chsym009_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicClose},
            {"chsym010_mc",  120,  24,    1,     0,    0,    ClipSoundCaption,     0},
            {"chsym015_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicLeft},
            {"chsym016_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicRight},
            {"chsym017_mc",  150,  56,    4,     0,    0,    ClipTitleItem,        0},
            {"chsym018_mc",  200,  56,    4,     0,    0,    ClipTitleItem,        1},
            {"chsym019_mc",  220,  64,    4,     0,    0,    ClipTitleItem,        2},
            {"chsym020_mc",  220,  64,    4,     0,    0,    ClipTitleItem,        3},
            {"chsym021_mc",  150,  56,    4,     0,    0,    ClipTitleItem,        4},
            {"chsym022_mc",  48,   42,    4,     0,    0,    ClipAchieveCell,      0},
            {"chsym023_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicHelp},
            {"chsym026_mc",  412,  540,   2,     0,    0,    ClipHelpPage,         0},
            {"chsym035_mc",  200,  56,    4,     0,    0,    ClipTitleItem,        5},
            {"chsym038_mc",  220,  64,    4,     0,    0,    ClipTitleItem,        6},
            {"chsym039_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicConfig},
            {"chsym040_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicPlus},
            {"chsym041_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicMember0},
            {"chsym042_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicMember1},
            {"chsym043_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicMember3},
            {"chsym044_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicMember2},
            {"chsym045_mc",  4000, 150,   1,     0,    0,    ClipStaffRoll,        0},
            {"chsym046_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicShop},
            {"chsym047_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicAchieve},
            {"chsym048_mc",  195,  532,   1,     0,    0,    ClipTapHint,          0},
            {"chsym049_mc",  195,  532,   1,     -195, 0,    ClipTapHint,          1},
            {"chsym050_mc",  40,   40,    1,     -20,  -16,  ClipPointer,          0},
            {"chsym051_mc",  40,   48,    1,     -20,  -46,  ClipPointer,          1},
            {"chsym052_mc",  220,  64,    4,     0,    0,    ClipTitleItem,        7},
            {"chsym053_mc",  40,   40,    1,     -20,  -36,  ClipPointer,          1},
            {"chsym054_mc",  40,   40,    1,     -20,  -22,  ClipPointer,          0},
            {"chsym067_mc",  100,  32,    4,     0,    0,    ClipDifficulty,       0},
            {"chsym068_mc",  100,  32,    4,     0,    0,    ClipDifficulty,       1},
            {"chsym069_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicTweet},
            {"chsym070_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicHome},
            {"chsym071_mc",  180,  110,   2,     0,    0,    ClipSlip,             0},
            {"chsym072_mc",  230,  110,   2,     0,    0,    ClipSlip,             1},
            {"chsym073_mc",  230,  110,   2,     0,    0,    ClipSlip,             2},
            {"chsym074_mc",  230,  110,   2,     0,    0,    ClipSlip,             3},
            {"chsym075_mc",  180,  76,    1,     400,  340,  ClipKeyHint,          0},
            {"chsym076_mc",  180,  76,    1,     0,    340,  ClipKeyHint,          1},
            {"chsym077_mc",  84,   84,    4,     0,    0,    ClipButton,           kPicBook},
            {"chsym078_mc",  400,  80,    4,     0,    0,    ClipMoreGames,        0},
            {"chsym079_mc",  140,  180,   4,     0,    0,    ClipMoreGames,        1},
            {"chsym080_mc",  280,  76,    1,     0,    0,    ClipCongratulations,  0},
            {"chsym081_mc",  450,  100,   1,     0,    0,    ClipOfflineAdvert,    0},
            {"cr_mc",        200,  28,    1,     0,    0,    ClipCreditBanner,     0},
        };
        // The stage buttons "1" to "12".
        for (int n = 1; n <= 12; ++n) r.push_back({ClipName(54 + n), 84, 84, 4, 0, 0, ClipButton, kPicStage1 + n - 1});
        // Symbols no screen shows: a visible chequer, four frames so any button kind works.
        for (int s : {3, 11, 12, 13, 14, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 82, 96})
            r.push_back({ClipName(s), 16, 16, 4, 0, 0, ClipPlaceholder, 0});
        // The loops append their names after the hand-written rows, so 055 to 066 and the
        // placeholders are out of place until this sort. Names compare as text, which agrees with
        // number order only because ClipName pads to three digits: chsym009_mc comes before
        // chsym010_mc, while an unpadded 10 would come before 9. The row cr_mc ends up last, since
        // its second letter r is above the h of the others. The sort isn't stable, so two rows
        // with equal names would have no fixed order.
        std::sort(r.begin(), r.end(), [](const ClipRow& a, const ClipRow& b) { return a.name < b.name; });
        // From here on the rows are const, so a further clip has to be added before the sort
        // above. Returning the local vector moves it or builds it in place, without copying the
        // rows.
        return r;
    }();
    // Offsets place a frame's left and top edge against the clip's origin, so a negative one
    // reaches left or up. The clip chsym048_mc covers x from 0 to 195 and chsym049_mc, offset by
    // -195, covers -195 to 0, so the two meet at the origin. The ClipPointer rows are 40 wide at
    // -20, which centres them across it. The row chsym000_mc is 0 by 0 yet has one frame, so code
    // that walks this table must cope with a frame that holds no pixels.
    return rows;
}

// Sounds: effects at 16000 Hz, the three music loops at 22050 Hz (they carry the hi-hats and the leads' overtones).
const std::vector<SoundRow>& Sounds() {
    // Ids run from 0 to 24 without a gap, so position and id agree here too. The music flag has to
    // be read from the row and not guessed from the id: the loops are 21 to 23, but 24 is an
    // effect again. A sampled sound holds frequencies only up to half its rate, which is 8000 Hz
    // for the effects and 11025 Hz for the loops; lowering a loop to 16000 would cut off
    // everything between the two.
    static const std::vector<SoundRow> rows = {
        // id  music  rate   recipe
        {0,    false, 16000, SoundGold},
        {1,    false, 16000, SoundPoison},
        {2,    false, 16000, SoundShield},
        {3,    false, 16000, SoundShot},
        {4,    false, 16000, SoundDamage},
        {5,    false, 16000, SoundBigExplosion},
        {6,    false, 16000, SoundLaserLong},
        {7,    false, 16000, SoundBigShot},
        {8,    false, 16000, SoundShot2},
        {9,    false, 16000, SoundExplosion},
        {10,   false, 16000, SoundInvoke},
        {11,   false, 16000, SoundHeal},
        {12,   false, 16000, SoundStorm},
        {13,   false, 16000, SoundCure},
        {14,   false, 16000, SoundInvulnerable},
        {15,   false, 16000, SoundMine},
        {16,   false, 16000, SoundLaserShort},
        {17,   false, 16000, SoundSelect},
        {18,   false, 16000, SoundWhite},
        {19,   false, 16000, SoundHoly},
        {20,   false, 16000, SoundStar},
        {21,   true,  22050, MusicBattle},
        {22,   true,  22050, MusicMenu},
        {23,   true,  22050, MusicStaff},
        {24,   false, 16000, SoundCube},
    };
    // Built once and shared like the other two tables. The recipes are only named in the rows, so
    // asking for this list synthesises nothing.
    return rows;
}

// Pads the id with zeros to at least three digits, so 7 gives char007.gif and 175 gives
// char175.gif. A longer id isn't cut to three digits but makes the name longer. The ending is
// plain text here: no file is opened, and the id isn't checked against the image table.
std::string ImageName(int id) {
    // A three-digit id needs 4 + 3 + 4 characters and the closing zero, 12 bytes in all. The 16
    // bytes suffice up to seven digits; with eight, snprintf would drop the final f instead of
    // writing past the end.
    char name[16];
    std::snprintf(name, sizeof name, "char%03d.gif", id);
    // The conversion to std::string copies the characters before the local buffer goes away, so
    // the caller owns the result.
    return name;
}

// Sound numbers are padded to four digits, one more than images and clips: 21 gives se_0021.wav.
// The width is part of the name, so the three formats can't share one pattern.
std::string SoundName(int id) {
    char name[16];
    // The size passed is that of the array itself, 16. If name became a pointer or a parameter,
    // sizeof would give the pointer's size and the name would be cut short. As it stands, numbers
    // of up to eight digits fit: 3 + 8 + 4 characters and the closing zero.
    std::snprintf(name, sizeof name, "se_%04d.wav", id);
    return name;
}

// The clip table relies on this for its stage buttons and placeholders, and its hand-written names
// spell out the same pattern, so changing the format here means changing those rows as well.
// Symbol 4 gives chsym004_mc. The one clip name it can't produce is cr_mc, which has no number and
// must be looked up by its text.
std::string ClipName(int symbol) {
    char name[16];
    // At least three digits keep the text order of the sorted clip table equal to the number order
    // up to symbol 999; a four-digit symbol such as 1000 would sort before 101. Up to seven digits
    // fit the buffer, as 5 + 7 + 3 characters and the closing zero fill it exactly.
    std::snprintf(name, sizeof name, "chsym%03d_mc", symbol);
    return name;
}

}  // namespace gen
