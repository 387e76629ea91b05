#pragma once
// The config window: a tweet button, a button back to the title and a banner
// for more games, above the volume window. The tweet and banner open their
// links through the click boxes the window registers; the title button is
// reported to the scene, which asks before it leaves.
#include <string>

#include "CChrPrm.h"
#include "window/CWin_Base.h"

class CWin_Config : public CWin_Base {
public:
    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_LINE_1 = 1;
    static constexpr int BTN_TWITTER = 2;
    static constexpr int BTN_LINE_2 = 3;
    static constexpr int BTN_TITLE = 4;
    static constexpr int BTN_LINE_3 = 5;
    static constexpr int BTN_ADVERTISE = 6;
    static constexpr int BTN_COUNT = 7;

    static constexpr int TEXT_TITLE = 0;
    static constexpr int TEXT_TWITTER = 1;
    static constexpr int TEXT_GO_TITLE = 2;
    static constexpr int TEXT_OTHER = 3;
    static constexpr int TEXT_COUNT = 4;

    static constexpr int SELECT_NONE = -1;
    // The room left below the window for the volume window.
    static constexpr int HEIGHT_CUT = 130;

    // The texts come in the language in force.
    static constexpr Arrange LIST_BASE[] = {
        // kind          id              content                     x   y
        {LT_BUTTON,      BTN_LINE_1,     CChrPrm::PRM_LINE,          0,  50},
        {LT_BUTTON_R,    BTN_TWITTER,    CChrPrm::PRM_BTN_TWITTER,   0,  70},
        {LT_BUTTON,      BTN_LINE_2,     CChrPrm::PRM_LINE,          0,  170},
        {LT_BUTTON_R,    BTN_TITLE,      CChrPrm::PRM_BTN_HOME,      0,  190},
        {LT_BUTTON,      BTN_LINE_3,     CChrPrm::PRM_LINE,          0,  290},
        {LT_TEXTD,       TEXT_TITLE,     u"",                        0,  0},
        {LT_TEXTD,       TEXT_TWITTER,   u"",                        0,  70},
        {LT_TEXTD,       TEXT_GO_TITLE,  u"",                        0,  190},
        {LT_TEXTD,       TEXT_OTHER,     u"",                        0,  310},
    };
    static constexpr Arrange LIST_ADVERTISE_ORV[] = {
        {LT_BUTTON,      BTN_ADVERTISE,  CChrPrm::PRM_ADV_CONFIG_ORV, 5, 340},
    };
    static constexpr FontSize FONT_SIZE_LIST[] = {
        {TEXT_TWITTER, FONT_CONTENT_SIZE}, {TEXT_GO_TITLE, FONT_CONTENT_SIZE}, {TEXT_OTHER, FONT_CONTENT_SIZE}};
    // The English texts by line; the Japanese ones are the game's own config texts.
    static constexpr const char16_t* TEXT_EN[TEXT_COUNT] = {u"Config", u"Tweet", u"Go to Home", u"More Games"};

    void Open(Main* sys);
    // Closes and takes the tweet and advert click boxes away.
    void Close();
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Config"; }
    // The last pushed title or tweet button, once; SELECT_NONE when none.
    int GetDecide();
    // True: the banner's box becomes the advert click box. False: the tweet and advert boxes go.
    void SetAdvertize(bool on);
    // The tweet box over the tweet button and the advert box over the banner.
    void SetUrlButtons();

    int m_nPush = SELECT_NONE;

private:
    static std::u16string GetLineText(int line);
};
