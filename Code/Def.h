/*
 * Puts the program's fixed numbers under one name, so that other code reads them as Def:: members
 * without creating an object. Much of it is computed from earlier entries: the advert band
 * shortens the game area, that area gives the half-size bitmap, and the sprite pool size places
 * its reserved slots. The one value that changes at run time is the build mode, which IsWeb and
 * IsPhone test and DefLib uses to pick paddings, scroll bar widths and the tweet variable.
 * Constants therefore hold the same value on each build, and differences between builds are
 * decided in functions.
 */
#pragma once
// Build switches and system constants shared by the whole program.
//
// Every member is fixed except EXECMODE, which the entry script sets once,
// before anything else runs, to the build mode of the running binary.
#include <cstdint>
#include <string>

#include "LinkSettings.h"

// Order matters inside this struct. A static member's initialiser can use only members declared
// above it, so AD_HEIGHT has to stay before TOP_AD_SIZE, and both before GAME_HEIGHT.
struct Def {
    // Build switches.
    static inline int EXECMODE = -1;
    // The starting value -1 equals none of the three modes. Code that asks for the mode before the
    // entry script sets it gets false from both IsWeb and IsPhone.
    static constexpr int EXECMODE_WEB = 0;
    static constexpr int EXECMODE_ANDROID = 1;
    static constexpr int EXECMODE_IPHONE = 2;
    // DefLib::StopError tests this with if constexpr, so the value is settled at compile time.
    // While it is false, that function drops its message and does not start the error scene.
    static constexpr bool DEBUG_MODE = false;
    static constexpr bool BETA_MODE = false;
    static constexpr bool ADVERTISE_MODE = true;
    static constexpr bool IMAGE_CASH_MODE = true;
    static constexpr int LOAD_IMAGE_COUNT = 4;
    static constexpr int DISPLAY_SCALE = 100;
    static constexpr int DOT_SCALE_SIZE = 2;
    static constexpr char SYSTEM_VERSION[] = "1.0.1";
    static constexpr int LANG_JP = 0;
    static constexpr int LANG_EN = 1;
    static constexpr int LIQ_IPHONE = 0;
    static constexpr int LIQ_IPAD = 1;

    // Advert band (before the screen sizes, which are derived from it).
    static constexpr int AD_HEIGHT = 100;
    // DefLib::GetTopPadding returns this on the phone builds, and ConvControlYPos subtracts it: a
    // screen y of 130 becomes a pointer y of 30.
    static constexpr int TOP_AD_SIZE = AD_HEIGHT;
    static constexpr int PHONE_TOP_AD_SIZE = TOP_AD_SIZE;
    // GetTopPadding returns a literal 0 off the phone builds and does not read this constant, so a
    // change here has to be made there too.
    static constexpr int WEB_TOP_AD_SIZE = 0;
    static constexpr int BOTTOM_AD_SIZE = 0;
    // Comes to 14400. The 24 is a literal, so changing SYSTEM_FRAME does not change this interval.
    static constexpr int UPDATE_AD_FRAME = 60 * 10 * 24;

    // Screen geometry, full-resolution pixels.
    static constexpr int SCR_PHONE_WIDTH = 450;
    static constexpr int SCR_PHONE_HEIGHT = 800;
    static constexpr int SCR_WEB_WIDTH = 584;
    static constexpr int SCR_WEB_HEIGHT = 700;
    // Equal to the phone width but written as its own number. It does not follow SCR_PHONE_WIDTH,
    // nor does it switch to SCR_WEB_WIDTH on the web build.
    static constexpr int SCR_WIDTH = 450;
    static constexpr int SCR_HEIGHT = 800;
    static constexpr int SCR_MIN_WIDTH = 450;
    static constexpr int SCR_FULL_WIDTH = 584;
    static constexpr int HALF_WIDTH = SCR_WIDTH >> 1;
    static constexpr int HALF_HEIGHT = SCR_HEIGHT >> 1;
    static constexpr int GAME_WIDTH = SCR_WIDTH;
    // 800 - (100 + 0) = 700. The band is taken off on the web build as well, because a constexpr
    // cannot look at EXECMODE.
    static constexpr int GAME_HEIGHT = SCR_HEIGHT - (TOP_AD_SIZE + BOTTOM_AD_SIZE);
    // Half resolution: 450 >> 1 = 225 wide and, on the next line, 700 >> 1 = 350 high. The shift
    // drops a remainder, so an odd game size would lose a pixel when doubled again.
    static constexpr int BMP_GAME_WIDTH = GAME_WIDTH >> 1;
    static constexpr int BMP_GAME_HEIGHT = GAME_HEIGHT >> 1;
    // The image numbers named below all stay under this count; the highest is 172.
    // DefLib::GetGifFileName pads a number to three digits, so 25 gives "char025.gif".
    static constexpr int IMG_CHAR_COUNT = 176;

    // Images the canvas draws by name, and the patterns of the big digits.
    static constexpr int IMG_WINDOW_MASK = 12;
    static constexpr int IMG_WINDOW_FRAME = 13;
    static constexpr int IMG_BIG_NUMBER = 32;
    // A pattern within IMG_BIG_NUMBER, not an image number. As image numbers, 10 and 11 are
    // IMG_SHADOW_S and IMG_SCREEN.
    static constexpr int IMG_BIG_NUM_COMMMA = 10;
    static constexpr int IMG_BIG_NUM_G = 11;

    // Images of the screen layer, the banner and the game screen pass.
    static constexpr int IMG_SOUND_VOLUME = 0;
    static constexpr int IMG_ICON = 1;
    static constexpr int IMG_BATTLE_BACK = 2;
    static constexpr int IMG_SHADOW_S = 10;
    static constexpr int IMG_SCREEN = 11;
    static constexpr int IMG_BTN_CHRH = 14;  // push buttons; patterns below
    static constexpr int IMG_BTN_CLOSE_CHRL = 0;
    // The skill patterns go up in twos: skill n is at 4 + 2n, so skill 1 is 6 and skill 4 is 12.
    static constexpr int IMG_BTN_SKILL1_CHRL = 6;
    static constexpr int IMG_BTN_SKILL2_CHRL = 8;
    static constexpr int IMG_BTN_SKILL3_CHRL = 10;
    static constexpr int IMG_BTN_SKILL4_CHRL = 12;
    static constexpr int IMG_RAIL_START = 15;  // ten frames, 15 to 24
    // The last frame is 15 + 10 - 1 = 24 and IMG_BTN_BACK is 25, so the run cannot grow without
    // renumbering.
    static constexpr int IMG_RAIL_COUNT = 10;
    static constexpr int IMG_BTN_BACK = 25;
    static constexpr int IMG_LV_METER = 52;
    static constexpr int IMG_ACHIEVE_FRAME = 83;
    static constexpr int IMG_BIG_FONT = 86;
    static constexpr int IMG_EVENT_BG = 122;
    static constexpr int IMG_TITLE_SCREEN = 139;
    static constexpr int IMG_STAGE_POINT = 140;
    static constexpr int IMG_POTION_ICON = 149;
    static constexpr int IMG_KEY_ICON = 150;
    static constexpr int IMG_LBTN_CHRH = 172;  // large arrow buttons
    static constexpr int IMG_LBTN_LEFT_CHRL = 0;
    static constexpr int IMG_LBTN_RIGHT_CHRL = 2;

    // Colours of the canvas, 32-bit ARGB.
    static constexpr uint32_t COLOR_WHITE = 0xFFFFFFFF;
    // The top byte is alpha, so black needs the leading FF; a plain 0 would be fully transparent.
    static constexpr uint32_t COLOR_BLACK = 0xFF000000;
    static constexpr uint32_t COLOR_YELLOW = 0xFFFFFF00;
    static constexpr uint32_t COLOR_RED = 0xFFFF0000;
    static constexpr uint32_t COLOR_CYAN = 0xFF00FFFF;
    static constexpr uint32_t COLOR_BLUE = 0xFF0000FF;
    // DefLib::GetDarkColor keeps the alpha and quarters each channel: this colour becomes
    // 0xFF34343A.
    static constexpr uint32_t WIN_NORMAL_FRAME_COLOR = 0xFFD0D0E8;
    static constexpr uint32_t WIN_NOUSE_FRAME_COLOR = 0xFF686874;

    // Window, button and bar sizes, full-resolution pixels.
    static constexpr int WINDOW_PADDING = 12;
    static constexpr int WINDOW_MAX_WIDTH = SCR_MIN_WIDTH - 10;
    static constexpr int WINDOW_TEXT_LENGTH = 12;
    static constexpr int DEF_BUTTON_SIZE = 84;
    static constexpr int DEF_BUTTON_PADDING = 10;
    static constexpr int BUTTON_IMAGE_SIZE = 84;
    static constexpr int EM_BUTTON_SIZE = 98;
    static constexpr int VOLUME_BUTTON_SIZE = 54;
    static constexpr int LOADBAR_XPOS = 16;
    static constexpr int LOADBAR_YPOS = 120;
    // 450 - 32 = 418, which leaves 16 pixels on both sides. The 32 is twice LOADBAR_XPOS, so the
    // two must change together to keep the bar centred.
    static constexpr int LOADBAR_WIDTH = SCR_WIDTH - 32;
    static constexpr int LOADBAR_HEIGHT = 10;

    // Time, in ticks.
    static constexpr int SYSTEM_FRAME = 24;
    static constexpr int FADE_FRAME = 20;

    // Scene codes.
    static constexpr int SCENA_TITLE = 1000;
    static constexpr int SCENA_SUBFRAME = 1001;
    static constexpr int SCENA_INIT = 1002;
    static constexpr int SCENA_GAME = 1003;
    static constexpr int SCENA_MAINMENU = 1004;
    static constexpr int SCENA_EVENT = 1005;
    static constexpr int SCENA_ACHIEVE = 1006;
    static constexpr int SCENA_ZUKAN = 1007;
    static constexpr int SCENA_CONFIG = 1008;
    static constexpr int SCENA_HELP = 1009;
    // StopError stores its message in the system object before it starts this scene, so the text
    // is already there when the scene begins.
    static constexpr int SCENA_ERROR = 1010;

    // Sound ids: each names the embedded sound "se_" + four digits + ".wav"; 21 to 23 are music.
    static constexpr int SE_GOLD = 0;
    // The id is part of the asset name: 7 stands for "se_0007.wav". Renumbering an entry means
    // renaming its sound.
    static constexpr int SE_POISON = 1;
    static constexpr int SE_SHIELD = 2;
    static constexpr int SE_SHOT = 3;
    static constexpr int SE_DAMAGE = 4;
    static constexpr int SE_BIG_EXPL = 5;
    static constexpr int SE_LASER_L = 6;
    static constexpr int SE_BIG_SHOT = 7;
    static constexpr int SE_SHOT2 = 8;
    static constexpr int SE_EXPL = 9;
    static constexpr int SE_INVOKE = 10;
    static constexpr int SE_HEAL = 11;
    static constexpr int SE_STORM = 12;
    static constexpr int SE_CURE = 13;
    static constexpr int SE_MUTEKI = 14;
    static constexpr int SE_MINE = 15;
    static constexpr int SE_LASER_S = 16;
    static constexpr int SE_SELECT = 17;
    static constexpr int SE_WHITE = 18;
    static constexpr int SE_HOLY = 19;
    static constexpr int SE_STAR = 20;
    static constexpr int SE_BGM_BATTLE = 21;
    static constexpr int SE_BGM_MENU = 22;
    static constexpr int SE_BGM_STAFF = 23;
    // An effect that comes after the music ids, so a test such as "21 or higher" does not pick out
    // music alone.
    static constexpr int SE_CUBE = 24;
    // One past the highest id, as ids run from 0 to 24. Adding a sound means raising it.
    static constexpr int MAX_SE_LIST = 25;

    // Bits of the system object's flag word.
    static constexpr int SYS_SOUND_ON = 0x1;
    static constexpr int SYS_MOUSE_DOWN = 0x2;
    static constexpr int SYS_MOUSE_DOWNED = 0x4;
    static constexpr int SYS_STOP_CONTROL = 0x8;
    static constexpr int SYS_SAVE_MODIFIED = 0x20;
    static constexpr int SYS_MOUSE_DBLCLICK = 0x40;
    static constexpr int SYS_MOUSE_DBLCLICKED = 0x80;
    static constexpr int SYS_WIN_CLEARMOUSE = 0x100;
    // One bit holds both answers: SetLastCtrl_Key sets it and SetLastCtrl_Mouse clears it, so a
    // clear bit reads as the mouse.
    static constexpr int SYS_LAST_KEYBOARD = 0x200;
    static constexpr int SYS_NEW_GAME = 0x1000;
    static constexpr int SYS_DRAW_CREDIT = 0x10000;
    static constexpr int SYS_DEACTIVATE = 0x20000;
    static constexpr int SYS_APPDEACTIVATE = 0x40000;
    static constexpr int SYS_TUT_NO_CLOSE = 0x800000;
    static constexpr int SYS_TUT_NO_ROTATE = 0x1000000;

    // Flag bits of a screen sprite.
    static constexpr int CHR_WORKUSE = 0x1;
    // These masks reuse the numbers of the system flags: 0x2 is also SYS_MOUSE_DOWN. All are plain
    // ints, so the compiler does not notice a mask used on the wrong word.
    static constexpr int CHR_NOATARI = 0x2;
    static constexpr int CHR_MOVED = 0x4;
    static constexpr int CHR_SHADOW = 0x8;
    static constexpr int CHR_DROP_ITEM = 0x10;
    static constexpr int CHR_ITEM = 0x20;
    static constexpr int CHR_EXPL = 0x40;
    static constexpr int CHR_EXPL_BOSS = 0x80;
    static constexpr int CHR_MUTEKI = 0x100;
    static constexpr int CHR_UEKASANE = 0x200;
    static constexpr int CHR_NODISP = 0x400;
    static constexpr int CHR_ENEMYSHOT = 0x800;
    static constexpr int CHR_PAUSE = 0x1000;
    static constexpr int CHR_TOP = 0x2000;
    static constexpr int CHR_DRAG_KEEP = 0x4000;
    static constexpr int CHR_SCROLL = 0x8000;
    static constexpr int CHR_SOUND = 0x10000;
    static constexpr int CHR_BTN_DISP = 0x100000;

    // The system's screen sprite pool and its slot ranges, both ends included.
    static constexpr int MAX_CHAR = 20;
    // The 20 slots split into 0 to 9 for this range and 10 to 19 for the system range. The ends
    // are included, so loops need <=.
    static constexpr int CHRWORK_EFC_START = 0;
    static constexpr int CHRWORK_EFC_END = 9;
    static constexpr int CHRWORK_SYS_START = 10;
    static constexpr int CHRWORK_SYS_END = MAX_CHAR - 1;
    // The reserved slots count back from the pool's end: 15 here, then 16, 17, 18 and 19. They
    // move when MAX_CHAR changes and lie inside the system range, which leaves 10 to 14 unnamed.
    static constexpr int CHRWORK_ADVERTISE = MAX_CHAR - 5;
    static constexpr int CHRWORK_FRAME = MAX_CHAR - 4;
    static constexpr int CHRWORK_MODAL_MASK = MAX_CHAR - 3;
    static constexpr int CHRWORK_FADE = MAX_CHAR - 2;
    static constexpr int CHRWORK_WFADE = MAX_CHAR - 1;
    static constexpr int CHRCLEAR_START = 0;
    // The clear range ends with the effect slots, so the system slots from 10 up, with the fades
    // and the modal mask, are outside it.
    static constexpr int CHRCLEAR_END = CHRWORK_EFC_END;
    static constexpr int SEARCH_ALL = 0;
    static constexpr int SEARCH_EFC = 1;

    // The battle actor pool, its slot ranges (both ends included) and categories.
    static constexpr int MAX_BCHAR = 540;
    // The ranges join without gaps: 4 + 136 + 90 + 140 + 170 slots = 540. Their bounds are
    // literals, so widening one means shifting the following ranges and MAX_BCHAR by hand.
    static constexpr int START_PLAYER_BWORK = 0;
    static constexpr int END_PLAYER_BWORK = 3;
    static constexpr int START_PMAGIC_BWORK = 4;
    static constexpr int END_PMAGIC_BWORK = 139;
    static constexpr int START_ENEMY_BWORK = 140;
    static constexpr int END_ENEMY_BWORK = 229;
    static constexpr int START_EMAGIC_BWORK = 230;
    static constexpr int END_EMAGIC_BWORK = 369;
    static constexpr int START_EFFECT_BWORK = 370;
    static constexpr int END_EFFECT_BWORK = 539;
    // The same slots as the effect range. Numbers and effects share these 170 places, and a slot
    // index alone cannot tell one from the other.
    static constexpr int START_NUMBER_BWORK = 370;
    static constexpr int END_NUMBER_BWORK = 539;
    // Categories are plain codes, not bits, and must not be combined with |: 1 | 2 gives 3, which
    // is BSEARCH_BATTLE.
    static constexpr int BSEARCH_PLAYER = 0;
    static constexpr int BSEARCH_PMAGIC = 1;
    static constexpr int BSEARCH_ENEMY = 2;
    static constexpr int BSEARCH_BATTLE = 3;
    static constexpr int BSEARCH_EMAGIC = 4;
    static constexpr int BSEARCH_EFFECT = 5;
    static constexpr int BSEARCH_NUMBER = 6;
    static constexpr int BSEARCH_ENEMY_ALL = 7;
    static constexpr int BSEARCH_PLAYER_ALL = 8;
    static constexpr int BCHRDISP_NONE = -99999;
    static constexpr int BCHR_DEAD_COUNT = 2;
    static constexpr int BCHR_DEFAULT_SCALE = 100;
    // Negative because 0 is a real direction: GAME measures angles in degrees with 0 pointing up.
    static constexpr int NO_VECT = -1;

    // Flag bits of a battle actor.
    static constexpr int BCHR_WORKUSE = 1;
    // Single bits written in decimal, on a different layout from the CHR_ masks: 2 is CHR_NOATARI
    // there but BCHR_UEKASANE here.
    static constexpr int BCHR_UEKASANE = 2;
    static constexpr int BCHR_UEUEKASANE = 4;
    static constexpr int BCHR_SITAKASANE = 8;
    static constexpr int BCHR_CUBE = 16;
    static constexpr int BCHR_INSIDE_HIT = 32;
    static constexpr int BCHR_NO_DISP_HP = 64;
    static constexpr int BCHR_NOANIM = 128;
    static constexpr int BCHR_NODISP = 256;
    static constexpr int BCHR_ADD = 512;
    static constexpr int BCHR_BODY_HIT = 1024;
    static constexpr int BCHR_MUTEKI = 2048;
    static constexpr int BCHR_ITEM = 4096;
    static constexpr int BCHR_SET_VECT = 8192;
    static constexpr int BCHR_NO_SHIELD = 16384;
    static constexpr int BCHR_NOATARI = 32768;
    static constexpr int BCHR_BOSS_CMN = 65536;
    static constexpr int BCHR_FLASH = 131072;
    static constexpr int BCHR_FLASH2 = 262144;
    static constexpr int BCHR_BOSS_PARTS = 524288;
    static constexpr int BCHR_BIG = 1048576;
    static constexpr int BCHR_HALF = 2097152;
    static constexpr int BCHR_SHADOW = 4194304;
    static constexpr int BCHR_SUB = 8388608;
    static constexpr int BCHR_SHIELD_HIT = 16777216;
    static constexpr int BCHR_SHIELD = 33554432;
    static constexpr int BCHR_MOVED = 67108864;
    static constexpr int BCHR_FLIPH = 134217728;
    static constexpr int BCHR_FLIPV = 268435456;
    static constexpr int BCHR_NODEAD = 536870912;
    // Bit 30, the highest value bit of a signed 32-bit int. Bits 0 to 30 are all taken, so one
    // more flag needs a wider or unsigned type, or a second word.
    static constexpr int BCHR_NOCALC = 1073741824;

    // The phone builds are everything but the web page.
    static bool IsWeb() { return EXECMODE == EXECMODE_WEB; }
    // Names both phone modes instead of negating IsWeb, so the unset mode -1 does not count as a
    // phone.
    static bool IsPhone() { return EXECMODE == EXECMODE_ANDROID || EXECMODE == EXECMODE_IPHONE; }

    // Addresses on the hosts of LinkSettings: the maker's home page, the game's own pages
    // (named only inside the tweet text) and the tweet-intent endpoint.
    static inline const std::string HOME_URL = std::string(LinkSettings::MAKER_HOST) + "/";
    // The path brings its own leading slash, so a host ending in one would produce a double slash.
    static inline const std::string GAME_URL = std::string(LinkSettings::MAKER_HOST) + "/jump/lumora.html";
    static inline const std::string GAME_URL_E = std::string(LinkSettings::MAKER_HOST) + "/jump/lumora_e.html";
    // Holds no query. DefLib::SendTwitter adds the text through pf::WithVariables, as "status" on
    // the web build and "text" otherwise.
    static inline const std::string TWEET_URL = std::string(LinkSettings::TWEET_HOST) + "/intent/tweet";

    // Largest values of a one-, two- and four-value save field.
    static constexpr int SAVESIZE_BYTE = 63;
    // Each stored value has 64 steps, not the 256 of a byte: 64 - 1 = 63, 64 * 64 - 1 = 4095, and
    // four values give 16777215. A 4096 no longer fits in two values.
    static constexpr int SAVESIZE_WORD = 4095;
    static constexpr int SAVESIZE_DWORD = 16777215;
};
