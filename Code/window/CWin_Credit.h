#pragma once
// The credits window: who made the game, the font and the music, with their web
// addresses as plain text, in four blocks; its one control is the close button.
#include <array>

#include "window/CWin_Base.h"

class CWin_Credit : public CWin_Base {
public:
    static constexpr int WIN_WIDTH = 400;
    static constexpr int WIN_HEIGHT = 580;

    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_COUNT = 6;

    static constexpr int TEXT_CREATOR = 0;
    static constexpr int TEXT_CREATOR_2 = 1;
    static constexpr int TEXT_CREATOR_3 = 2;
    static constexpr int TEXT_CREATOR_NAME = 3;
    static constexpr int TEXT_CREATOR_URL = 4;
    static constexpr int TEXT_FONT = 5;
    static constexpr int TEXT_FONT_NAME = 6;
    static constexpr int TEXT_FONT_URL = 7;
    static constexpr int TEXT_SOUND = 8;
    static constexpr int TEXT_SOUND_NAME = 9;
    static constexpr int TEXT_SOUND_URL = 10;
    static constexpr int TEXT_CREDIT = 11;
    static constexpr int TEXT_CREDIT_NAME = 12;
    static constexpr int TEXT_CREDIT_URL = 13;
    static constexpr int TEXT_COUNT = 14;

    // Headings 24, names 18, addresses 14.
    static constexpr FontSize FONT_SIZE_LIST[TEXT_COUNT] = {
        {TEXT_CREATOR, 24},   {TEXT_CREATOR_2, 24},   {TEXT_CREATOR_3, 24},  {TEXT_CREATOR_NAME, 18},
        {TEXT_CREATOR_URL, 14}, {TEXT_FONT, 24},      {TEXT_FONT_NAME, 18},  {TEXT_FONT_URL, 14},
        {TEXT_SOUND, 24},     {TEXT_SOUND_NAME, 18},  {TEXT_SOUND_URL, 14},  {TEXT_CREDIT, 24},
        {TEXT_CREDIT_NAME, 18}, {TEXT_CREDIT_URL, 14},
    };

    using Layout = std::array<Arrange, TEXT_COUNT>;
    // The rows by language; the Japanese texts are the shared ones, the English belong here.
    static const Layout& LIST_BASE();
    static const Layout& LIST_BASE_EN();

    // Centred 20 pixels above the middle of the game area, laid out in the language in force.
    void OpenWindow(Main* sys);
    void Close() { _Close(); }
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Credit"; }
};
