#pragma once
// Game-rule constants and the indexes of the save layout.
#include "Def.h"

struct GAME {
    // Battle back screen, canvas pixels.
    static constexpr int BACK_SCREEN_WIDTH = 292;
    static constexpr int BACK_SCREEN_HEIGHT = 266;

    // Battle geometry, back-screen pixels and degrees (0 up, clockwise).
    static constexpr int JK_CENTER_X = 135;  // the party: one hit circle about this point
    static constexpr int JK_CENTER_Y = 155;
    static constexpr int TRAIN_HIT_SIZE = 24;
    static constexpr int ENEMY_CENTER_X = 135;  // enemies start and orbit about this point
    static constexpr int ENEMY_CENTER_Y = 140;
    static constexpr int ENEMY_START_DISTANCE = 250;
    static constexpr int ENEMY_START_DISTANCE_R = 200;
    static constexpr int ENEMY_FRONT_VECT = 315;
    static constexpr int ENEMY_RIGHT_VECT = 45;
    static constexpr int ENEMY_MOVE_VECT = 135;
    static constexpr int PLAYER_FRONT_VECT = 315;
    static constexpr int ITEM_ICON_SIZE = 40;

    // Battle values: the body strength of the turtle, the stat row of the hard-mode bat.
    static constexpr int KAME_BODY_STR = 4;
    static constexpr int BTLPRM_WHITE_BAT = 40;

    // Scroll bars and scrolling lists, full-resolution pixels.
    static constexpr int SCROLLBAR_WIDTH = 7;
    static constexpr int SCROLLBAR_WIDTH_WEB = 44;
    static constexpr int SCROLL_WIN_WEB_WIDTH = 24;

    // Time, in ticks.
    static constexpr int ITEM_FRAME = Def::SYSTEM_FRAME * 12;

    // Draw mode of the system object.
    static constexpr int DRAWMAP_NONE = 0;
    static constexpr int DRAWMAP_GAME = 1;

    // Save files.
    static constexpr int SAVEDATA_COUNT = 1;
    static constexpr int SAVE_FILE_NO = 0;

    // Storage keys: the user record of file n is COOKIE_NAME + n + "_".
    static constexpr const char* COOKIE_NAME = "_pivanu_mivvelad2_";
    static constexpr const char* CONFIG_NAME = "_config_pivanu_mivvelad2_";

    static constexpr int SAVE_VERSION = 1;
    static constexpr int SAVE_ERR_VERSION = 0;
    static constexpr int SAVEOBJHDR_FLAG = 1234;
    static constexpr int SAVEOBJHDR_STAGE = 2345;
    static constexpr int SAVEOBJHDR_MIVVELAD2 = 1111;

    static constexpr int SAVEPRM_COUNT = 5;
    static constexpr int BYTEPRM_COUNT = 20;
    static constexpr int SAVECLK_COUNT = 2;
    static constexpr int MAX_SAVE_FLAG = 100;
    static constexpr int MAX_USE_FLAG = 110;

    // Counters of the user record.
    static constexpr int SAVEPRM_ACHI_PLAY = 0;
    static constexpr int SAVEPRM_ACHI_ITEM = 1;
    static constexpr int SAVEPRM_ACHI_SKILL = 2;
    static constexpr int SAVEPRM_ACHI_UPGRADE = 3;
    static constexpr int SAVEPRM_ACHI_CUBE = 4;

    // Small values of the user record.
    static constexpr int BYTEPRM_MAX_STAGE_N = 0;
    static constexpr int BYTEPRM_MAX_STAGE_H = 1;
    static constexpr int BYTEPRM_DIFFICULT = 2;
    static constexpr int BYTEPRM_STAGE = 3;
    static constexpr int BYTEPRM_JK_COUNT = 4;
    static constexpr int BYTEPRM_PL1_SHOT_LV = 5;
    static constexpr int BYTEPRM_PL1_SKILL_LV = 6;
    static constexpr int BYTEPRM_PL1_POTION_LV = 7;
    static constexpr int BYTEPRM_PL2_SHOT_LV = 8;
    static constexpr int BYTEPRM_PL2_SKILL_LV = 9;
    static constexpr int BYTEPRM_PL2_POTION_LV = 10;
    static constexpr int BYTEPRM_PL3_SHOT_LV = 11;
    static constexpr int BYTEPRM_PL3_SKILL_LV = 12;
    static constexpr int BYTEPRM_PL3_POTION_LV = 13;
    static constexpr int BYTEPRM_PL4_SHOT_LV = 14;
    static constexpr int BYTEPRM_PL4_SKILL_LV = 15;
    static constexpr int BYTEPRM_PL4_POTION_LV = 16;
    static constexpr int BYTEPRM_UPG_HP = 17;
    static constexpr int BYTEPRM_UPG_REJE = 18;
    static constexpr int BYTEPRM_UPG_GOLD = 19;
    static constexpr int BYTEPRM_JK_START = 5;
    static constexpr int BYTEPRM_JK_SIZE = 3;

    // Upgrade columns; the vehicle is member JKNO_TRAIN.
    static constexpr int JKPRM_SHOT = 0;
    static constexpr int JKPRM_SKILL_1 = 1;
    static constexpr int JKPRM_SKILL_2 = 2;
    static constexpr int JKNO_TRAIN = 4;
    static constexpr int MAX_JK = 4;
    static constexpr int MAX_JK_LV = 9;

    // Big numbers of the user record.
    static constexpr int SAVECLK_GOLD = 0;
    static constexpr int SAVECLK_TOTAL = 1;

    // Game flags that live in memory only.
    static constexpr int FLAG_TRUE = 100;
    static constexpr int FLAG_FALSE = 101;
    static constexpr int FLAG_DEBUG = 102;
    static constexpr int FLAG_WEBMODE = 103;

    // The in-game field and controls, full-resolution pixels.
    static constexpr int GAMEAREA_HEIGHT = 532;

    // The status display and the rail of the game screen pass, canvas pixels.
    static constexpr int RAIL_HEIGHT = 233;
    static constexpr int PLAYER_HP_WIDTH = 200;
    static constexpr int PLAYER_HP_YPOS = 255;
    static constexpr int STAGE_BAR_WIDTH = 100;
    static constexpr int ITEM_BAR_WIDTH = 100;
    static constexpr int ROTATE_TAPAREA_CENTER = 60;

    // Ticks a battle actor's small HP bar shows.
    static constexpr int HP_DISP_COUNT = 72;

    // How the current run ends.
    static constexpr int ENDMODE_NONE = 0;
    static constexpr int ENDMODE_TUTORIAL = 1;
    static constexpr int ENDMODE_ENDING = 2;

    // Potion kinds; member m's potions are kind POTION_START + m.
    static constexpr int POTION_NONE = -1;
    static constexpr int POTION_HP = 0;
    static constexpr int POTION_SKILL = 1;
    static constexpr int POTION_GOLD = 2;
    static constexpr int POTION_POWER = 3;
    static constexpr int POTION_START = POTION_HP;

    // Achievement ids.
    static constexpr int ACHI_PARTY = 0;
    static constexpr int ACHI_GOLD = 1;
    static constexpr int ACHI_ITEM = 2;
    static constexpr int ACHI_ZUKAN = 3;
    static constexpr int ACHI_CUBE = 4;
    static constexpr int ACHI_SKILL = 5;
    static constexpr int ACHI_UPGRADE = 6;
    static constexpr int ACHI_STAGE = 7;
    static constexpr int ACHI_HARD = 8;
    static constexpr int MAX_ACHIEVE = 9;

    // Encyclopedia entries and the help screen's pages.
    static constexpr int MAX_ZUKAN = 38;
    static constexpr int ZUKAN_HELP_LINE = 5;
    static constexpr int HELP_MAX_PAGE = 2;
    static constexpr int HELP_MAX_PAGE_WEB = 2;

    static constexpr int MAX_STAGE = 12;
    static constexpr int TUTORIAL_STAGE = 12;
    static constexpr int DF_NORMAL = 0;
    static constexpr int DF_HARD = 1;

    // Stat row the hard mode gives its bats.
};
