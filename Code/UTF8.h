#pragma once
// The game's fixed texts in Japanese and English, as UTF-16 (the unit every text field counts).
#include <string>
#include <vector>

struct UTF8 {
    using Text = std::u16string;
    using Lines = std::vector<std::u16string>;

    // By language (0 Japanese, 1 English).
    static const Text STAGE_SELECT[2];
    static const Text ACHI_TITLE[2];
    static const Text ZUKAN_GOLD[2];

    // By language, then row.
    static const Text JK_NAME[2][5];       // members 0 to 3, 4 the vehicle
    static const Lines UPGRADE_HELP[2][5]; // [language][slot] -> columns; English has 4, Japanese 3
    static const Lines DELETE_MESSAGE[2];
    static const Lines SAVE_ERROR[2];
    static const Lines LOAD_ERROR[2];
    static const Lines CONFIG_TITLE_CHECK_JP;
    static const Lines CONFIG_TITLE_CHECK_EN;

    // By row, then language: the pieces of the tweet text.
    static const Text TW_MESSAGE[6][2];
    // By build mode: the tag the tweet ends with.
    static const Text EXECMODE_TABLE[3];

    // Japanese only; the windows hold their English twins.
    static const Text CFG_TITLE, CFG_TWITTER, CFG_GO_TITLE, CFG_ADVERTISE;
    static const Text PAUSE_RESUME, PAUSE_MENU, TWEET;

    // The Japanese credits; the three addresses serve both languages.
    static const Text CR_CREATOR, CR_CREATOR2, CR_CREATOR3, CR_CREATOR_NAME, CR_CREDIT_URL;
    static const Text CR_FONT, CR_FONT_NAME, CR_FONT_URL;
    static const Text CR_BGM, CR_BGM_NAME, CR_BGM_URL;
    static const Text CR_CREDIT, CR_CREDIT_NAME;

    static const Text STAR;
    static const Text PER;
    static const Text NUMBERH[10];  // half-width digits by value
    static const Text NUMBERZ[10];  // full-width digits by value
    static const Text ERROR_STOP;
    static const Text DEBUG_FONT;
};
