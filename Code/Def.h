#pragma once
// Build switches and system constants shared by the whole program.
//
// Every member is fixed except EXECMODE, which the entry script sets once,
// before anything else runs, to the build mode of the running binary.
#include <cstdint>

struct Def {
    // Build switches.
    static inline int EXECMODE = -1;
    static constexpr int EXECMODE_WEB = 0;
    static constexpr int EXECMODE_ANDROID = 1;
    static constexpr int EXECMODE_IPHONE = 2;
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
    static constexpr int TOP_AD_SIZE = AD_HEIGHT;
    static constexpr int PHONE_TOP_AD_SIZE = TOP_AD_SIZE;
    static constexpr int WEB_TOP_AD_SIZE = 0;
    static constexpr int BOTTOM_AD_SIZE = 0;
    static constexpr int UPDATE_AD_FRAME = 60 * 10 * 24;

    // Screen geometry, full-resolution pixels.
    static constexpr int SCR_PHONE_WIDTH = 450;
    static constexpr int SCR_PHONE_HEIGHT = 800;
    static constexpr int SCR_WEB_WIDTH = 584;
    static constexpr int SCR_WEB_HEIGHT = 700;
    static constexpr int SCR_WIDTH = 450;
    static constexpr int SCR_HEIGHT = 800;
    static constexpr int SCR_MIN_WIDTH = 450;
    static constexpr int SCR_FULL_WIDTH = 584;
    static constexpr int HALF_WIDTH = SCR_WIDTH >> 1;
    static constexpr int HALF_HEIGHT = SCR_HEIGHT >> 1;
    static constexpr int GAME_WIDTH = SCR_WIDTH;
    static constexpr int GAME_HEIGHT = SCR_HEIGHT - (TOP_AD_SIZE + BOTTOM_AD_SIZE);
    static constexpr int BMP_GAME_WIDTH = GAME_WIDTH >> 1;
    static constexpr int BMP_GAME_HEIGHT = GAME_HEIGHT >> 1;
    static constexpr int IMG_CHAR_COUNT = 176;

    // Images the canvas draws by name, and the patterns of the big digits.
    static constexpr int IMG_WINDOW_MASK = 12;
    static constexpr int IMG_WINDOW_FRAME = 13;
    static constexpr int IMG_BIG_NUMBER = 32;
    static constexpr int IMG_BIG_NUM_COMMMA = 10;
    static constexpr int IMG_BIG_NUM_G = 11;

    // Images of the screen layer, the banner and the game screen pass.
    static constexpr int IMG_ICON = 1;
    static constexpr int IMG_BATTLE_BACK = 2;
    static constexpr int IMG_SHADOW_S = 10;
    static constexpr int IMG_SCREEN = 11;
    static constexpr int IMG_RAIL_START = 15;  // ten frames, 15 to 24
    static constexpr int IMG_RAIL_COUNT = 10;
    static constexpr int IMG_BTN_BACK = 25;
    static constexpr int IMG_ACHIEVE_FRAME = 83;
    static constexpr int IMG_BIG_FONT = 86;
    static constexpr int IMG_TITLE_SCREEN = 139;
    static constexpr int IMG_STAGE_POINT = 140;
    static constexpr int IMG_POTION_ICON = 149;
    static constexpr int IMG_KEY_ICON = 150;

    // Colours of the canvas, 32-bit ARGB.
    static constexpr uint32_t COLOR_WHITE = 0xFFFFFFFF;
    static constexpr uint32_t COLOR_BLACK = 0xFF000000;
    static constexpr uint32_t COLOR_YELLOW = 0xFFFFFF00;
    static constexpr uint32_t COLOR_RED = 0xFFFF0000;
    static constexpr uint32_t COLOR_CYAN = 0xFF00FFFF;
    static constexpr uint32_t COLOR_BLUE = 0xFF0000FF;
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
    static constexpr int SCENA_ERROR = 1010;

    // Sound ids: each names the embedded sound "se_" + four digits + ".wav"; 21 to 23 are music.
    static constexpr int SE_GOLD = 0;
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
    static constexpr int SE_CUBE = 24;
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
    static constexpr int SYS_LAST_KEYBOARD = 0x200;
    static constexpr int SYS_NEW_GAME = 0x1000;
    static constexpr int SYS_DRAW_CREDIT = 0x10000;
    static constexpr int SYS_DEACTIVATE = 0x20000;
    static constexpr int SYS_APPDEACTIVATE = 0x40000;
    static constexpr int SYS_TUT_NO_CLOSE = 0x800000;
    static constexpr int SYS_TUT_NO_ROTATE = 0x1000000;

    // The phone builds are everything but the web page.
    static bool IsWeb() { return EXECMODE == EXECMODE_WEB; }
    static bool IsPhone() { return EXECMODE == EXECMODE_ANDROID || EXECMODE == EXECMODE_IPHONE; }

    // Largest values of a one-, two- and four-value save field.
    static constexpr int SAVESIZE_BYTE = 63;
    static constexpr int SAVESIZE_WORD = 4095;
    static constexpr int SAVESIZE_DWORD = 16777215;
};
