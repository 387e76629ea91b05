// The user record inside the running game.
#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "game/CUserData.h"

namespace {

class UserDataRun : public CoreFixture {};

// A write takes its key from the game's shared random table: one draw, unless the draw
// repeats the old key.
TEST_F(UserDataRun, ASaveShiftsTheSharedRandomTableByOneDraw) {
    Start(pf::Mode::Web);
    TickToTitle();
    for (int save = 0; save < 20; ++save) {
        CUserData& user = sys().GetSaveData();
        const int before = sys().m_nRandTPtr;
        const int oldKey = user.GetKey();
        int next = before;
        int key = oldKey;
        while (key == oldKey) {
            next = (next + 1) % CBaseSystem::RND_TABLE_SIZE;
            key = sys().m_aRandT[next] % CBaseSave::SAVE_BYTE_SIZE;
        }
        ASSERT_TRUE(sys().SaveCookie()) << save;
        EXPECT_EQ(user.GetKey(), key) << save;
        EXPECT_EQ(sys().m_nRandTPtr, next) << save;
    }
}

}  // namespace
