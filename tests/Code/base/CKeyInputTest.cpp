#include "base/CKeyInput.h"

#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "DefLib.h"

using K = CBaseSystem;

class KeyTableTest : public CoreFixture {};

// Keys are registered on the web build only, first the game's own, then the shortcut table.
TEST_F(KeyTableTest, RegisteredKeysPerBuild) {
    const std::vector<int> web = {27, 37, 39, 65, 68, 97, 98, 99, 100, 48, 49, 50, 51, 52,
                                  53, 54, 55, 56, 96, 101, 102, 103, 104, 32, 13};
    struct Row {
        pf::Mode mode;
        std::vector<int> codes;
    };
    for (const Row& r : {Row{pf::Mode::Web, web}, Row{pf::Mode::Android, {}}, Row{pf::Mode::IPhone, {}}}) {
        Start(r.mode);
        EXPECT_EQ(sys().m_Key->GetCodes(), r.codes) << static_cast<int>(r.mode);
        Stop();
    }
}

TEST_F(KeyTableTest, PhonesSeeNoKeyButStillTheAnyKey) {
    Start(pf::Mode::Android);
    KeyDown(K::KEYCODE_ESC);
    EXPECT_FALSE(DefLib::IsKeyDown(K::KEYCODE_ESC));
    EXPECT_EQ(DefLib::IsKeyDownAll(), -1);
    EXPECT_TRUE(DefLib::IsAnyKey());
}

TEST_F(KeyTableTest, AFreshPressIsTakenOnce) {
    Start(pf::Mode::Web);
    KeyDown(K::KEYCODE_ENTER);
    EXPECT_FALSE(sys().GetFlag(Def::SYS_LAST_KEYBOARD));
    EXPECT_TRUE(DefLib::IsEnter());
    EXPECT_TRUE(sys().GetFlag(Def::SYS_LAST_KEYBOARD));
    EXPECT_FALSE(DefLib::IsEnter());  // same tick
    Tick();
    KeyDown(K::KEYCODE_ENTER);  // a repeat of the held key
    EXPECT_FALSE(DefLib::IsEnter());
    KeyUp(K::KEYCODE_ENTER);
    KeyDown(K::KEYCODE_ENTER);
    EXPECT_TRUE(DefLib::IsEnter());
    // Keys nobody registers always read up.
    KeyDown(K::KEYCODE_UP);
    EXPECT_FALSE(DefLib::IsKeyDown(K::KEYCODE_UP));
}

TEST_F(KeyTableTest, KeyDownAllTakesTheFirstRegistered) {
    Start(pf::Mode::Web);
    KeyDown(K::KEYCODE_ENTER);
    KeyDown(K::KEYCODE_SPACE);
    EXPECT_EQ(DefLib::IsKeyDownAll(), K::KEYCODE_SPACE);  // Space is registered before Enter
    EXPECT_TRUE(DefLib::IsKeyDown(K::KEYCODE_ENTER));
    EXPECT_EQ(DefLib::IsKeyDownAll(), K::KEYCODE_ENTER);
    EXPECT_EQ(DefLib::IsKeyDownAll(), -1);
}

// What a window's opening does: a held Esc stays hidden until it is released and pressed again.
TEST_F(KeyTableTest, UsedKeysWaitForTheirRelease) {
    Start(pf::Mode::Web);
    KeyDown(K::KEYCODE_ESC);
    DefLib::KeyAllUsed();
    EXPECT_FALSE(DefLib::IsKeyDown(K::KEYCODE_ESC));
    EXPECT_FALSE(sys().m_Key->IsDowned(K::KEYCODE_ESC));
    EXPECT_FALSE(DefLib::IsAnyKey());
    KeyDown(K::KEYCODE_ESC);
    EXPECT_FALSE(DefLib::IsKeyDown(K::KEYCODE_ESC));
    KeyUp(K::KEYCODE_ESC);
    KeyDown(K::KEYCODE_ESC);
    EXPECT_TRUE(DefLib::IsKeyDown(K::KEYCODE_ESC));
}

// A key pressed and released between two ticks is still a press on the next tick, once.
TEST_F(KeyTableTest, AQuickTapBetweenTicksIsSeenOnTheNextTick) {
    Start(pf::Mode::Web);
    Tick();
    KeyDown(K::KEYCODE_LEFT);
    KeyUp(K::KEYCODE_LEFT);
    EXPECT_TRUE(DefLib::IsKeyDown(K::KEYCODE_LEFT));
    DefLib::SetKeyUsed(K::KEYCODE_LEFT);
    EXPECT_FALSE(DefLib::IsKeyDown(K::KEYCODE_LEFT));
    EXPECT_FALSE(sys().m_Key->IsDowned(K::KEYCODE_LEFT)) << "taken, and up";

    // Not taken by anyone: gone at the end of the tick.
    KeyDown(K::KEYCODE_RIGHT);
    KeyUp(K::KEYCODE_RIGHT);
    Tick();
    EXPECT_FALSE(DefLib::IsKeyDown(K::KEYCODE_RIGHT));

    // Pressed again before the tick: fresh again.
    KeyDown(K::KEYCODE_LEFT);
    KeyUp(K::KEYCODE_LEFT);
    KeyDown(K::KEYCODE_LEFT);
    EXPECT_EQ(DefLib::IsKeyDownAll(), K::KEYCODE_LEFT);
    EXPECT_TRUE(sys().m_Key->IsDowned(K::KEYCODE_LEFT)) << "held";
}

TEST(CKeyInput, StatesOfOneKey) {
    CKeyInput keys;
    keys.Add(K::KEYCODE_LEFT);
    keys.Add(K::KEYCODE_LEFT);
    EXPECT_EQ(keys.GetCount(), 1);
    keys.KeyDown(K::KEYCODE_LEFT);
    EXPECT_TRUE(keys.IsDown(K::KEYCODE_LEFT));
    keys.Used(K::KEYCODE_LEFT);
    EXPECT_FALSE(keys.IsDown(K::KEYCODE_LEFT));
    EXPECT_TRUE(keys.IsDowned(K::KEYCODE_LEFT));
    keys.ClearKey(K::KEYCODE_LEFT);  // the next key-down, a repeat included, is fresh again
    EXPECT_FALSE(keys.IsDowned(K::KEYCODE_LEFT));
    keys.KeyDown(K::KEYCODE_LEFT);
    EXPECT_TRUE(keys.IsDown(K::KEYCODE_LEFT));
    EXPECT_TRUE(keys.IsAnyKey());
    EXPECT_FALSE(keys.IsAnyKey());
    keys.Clear();
    EXPECT_FALSE(keys.IsDowned(K::KEYCODE_LEFT));
}
