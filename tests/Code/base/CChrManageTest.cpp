// The system's screen sprite pool in a running program: slot order, bounds,
// placement, hit boxes and the two passes of a tick.
#include "base/CChrManage.h"

#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "DefLib.h"
#include "GameLib.h"
#include "game/CDrawDisplay.h"

namespace {

// Each test starts the program itself, so one that goes through several builds has to pair
// StartTitle with Stop in its loop.
class ChrPool : public CoreFixture {
protected:
    void StartTitle(pf::Mode mode, int deviceWidth = 450) {
        Start(mode, deviceWidth, 800);
        TickToQuietScene();
    }
    CChrManage& pool() { return *sys().m_Char; }
    // The clips on the stage that show the given symbol.
    int ClipsOf(int symbol) {
        // Only direct children of the stage count. A clip without a symbol is skipped before its
        // name is read.
        int n = 0;
        for (const pf::DisplayObject* child : platform.stage.Children())
            if (auto* clip = dynamic_cast<const pf::Clip*>(child))
                n += clip->Symbol() && clip->Symbol()->name == DefLib::GetClipSymbolName(symbol);
        return n;
    }
};

TEST_F(ChrPool, EffectRangeFillsInOrderAndAFullRangeChangesNothing) {
    StartTitle(pf::Mode::Web);
    // The range runs from 0 up to and including CHRWORK_EFC_END, and each call takes the lowest
    // free slot. The x of 10 * i marks every slot, so the loop further down can tell if the
    // refused call overwrote one.
    for (int i = 0; i <= Def::CHRWORK_EFC_END; i++) {
        CChrWork* slot = GameLib::CreateEfcCChrWork(CChrPrm::PRM_LINE, 10 * i, 0);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->m_nWorkNo, i);
    }
    // A refused call must leave no stray clip behind, so the number of stage children is compared
    // too. Nor may a full range spill over into CHRWORK_SYS_START.
    const size_t children = platform.stage.NumChildren();
    EXPECT_EQ(GameLib::CreateEfcCChrWork(CChrPrm::PRM_LINE, 0, 0), nullptr);
    EXPECT_EQ(platform.stage.NumChildren(), children);
    EXPECT_FALSE(pool().Get(Def::CHRWORK_SYS_START)->IsUse());
    for (int i = 0; i <= Def::CHRWORK_EFC_END; i++) EXPECT_EQ(pool().Get(i)->GetXPos(), 10 * i);

    // Freeing slot 4 makes it the only gap, so the next sprite lands there.
    GameLib::DeleteCChrWork(4);
    EXPECT_EQ(GameLib::CreateEfcCChrWork(CChrPrm::PRM_LINE, 0, 0)->m_nWorkNo, 4);
    GameLib::ClearEfcCChrWork();
    for (int i = 0; i <= Def::CHRWORK_EFC_END; i++) EXPECT_FALSE(pool().Get(i)->IsUse());
}

TEST_F(ChrPool, SlotsAndRowsOutsideTheirTablesAreRefused) {
    StartTitle(pf::Mode::Web);
    EXPECT_EQ(pool().Get(-1), nullptr);
    EXPECT_EQ(pool().Get(Def::MAX_CHAR), nullptr);
    EXPECT_EQ(pool().NewChr(Def::MAX_CHAR, CChrPrm::PRM_LINE), nullptr);
    EXPECT_EQ(pool().NewChr(-1, CChrPrm::PRM_LINE), nullptr);
    // Slot 12 is filled first as a witness: a bad row number has to be turned down before the old
    // sprite is cleared.
    pool().NewChr(12, CChrPrm::PRM_LINE, 30, 40);
    EXPECT_EQ(pool().NewChr(12, CChrPrm::DATA_COUNT), nullptr);
    EXPECT_EQ(pool().NewChr(12, -1), nullptr);
    EXPECT_EQ(pool().Get(12)->GetXPos(), 30);  // the refused rows left it as it was
    // The first argument of CreateWork picks a range to search, not a slot, so 2 and -1 fail as
    // ranges. With SEARCH_EFC the range is good and row 84 is what fails, leaving slot 0 unused.
    EXPECT_EQ(pool().CreateWork(2, CChrPrm::PRM_LINE, 0, 0), nullptr);
    EXPECT_EQ(pool().CreateWork(-1, CChrPrm::PRM_LINE, 0, 0), nullptr);
    EXPECT_EQ(pool().CreateWork(Def::SEARCH_EFC, 84, 0, 0), nullptr);
    EXPECT_FALSE(pool().Get(0)->IsUse());
    pool().ClearWork(-1);
    pool().ClearWork(Def::MAX_CHAR);
    EXPECT_TRUE(pool().Get(12)->IsUse());
    // A start below 0 does not void the call: the slots that do lie in the range, 12 among them,
    // are still cleared.
    pool().ClearScope(-5, 100);
    EXPECT_FALSE(pool().Get(12)->IsUse());
}

TEST_F(ChrPool, ARowAppliedTwiceLeavesOneClipOnTop) {
    StartTitle(pf::Mode::Android);
    pool().NewChr(Def::CHRWORK_ADVERTISE, CChrPrm::PRM_OFF_ADVERTISE, 0, -100);
    // Applying a row to a slot in use has to take the old clip off the stage first, or two clips
    // of symbol 81 would remain here.
    pool().NewChr(Def::CHRWORK_ADVERTISE, CChrPrm::PRM_OFF_ADVERTISE, 0, -100);
    EXPECT_EQ(ClipsOf(81), 1);
    pool().NewChr(Def::CHRWORK_ADVERTISE, CChrPrm::PRM_LINE, 0, 0);
    EXPECT_EQ(ClipsOf(81), 0);
    EXPECT_EQ(ClipsOf(6), 1);
    // The last child of the stage is drawn on top, so a reused slot comes back above the others,
    // not at its old depth.
    EXPECT_EQ(platform.stage.Children().back(), pool().Get(Def::CHRWORK_ADVERTISE)->GetClip());
    pool().ClearWork(Def::CHRWORK_ADVERTISE);
    EXPECT_EQ(ClipsOf(6), 0);
}

TEST_F(ChrPool, PositionsAreGameAreaPixelsOnEveryBuild) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        StartTitle(mode);
        CChrWork* slot = pool().NewChr(12, CChrPrm::PRM_LINE, 30, 40);
        EXPECT_EQ(slot->GetXPos(), 30);
        EXPECT_EQ(slot->GetYPos(), 40);
        ASSERT_NE(slot->GetClip(), nullptr);
        // On the phones only the clip moves down, by 100: a slot at y 40 has its clip at 140. Game
        // code must therefore read GetYPos, not the y of the clip.
        EXPECT_EQ(slot->GetClip()->y, mode == pf::Mode::Web ? 40 : 140);
        Stop();
    }
}

TEST_F(ChrPool, HitBoxWidensByFiveOnThePhones) {
    struct Case {
        pf::Mode mode;
        int left, right, top, bottom;  // the hit ranges, both ends included
    };
    // On the web the box spans 100 to 100 + 84 - 1 = 183 across and 200 to 283 down. The phones
    // add 5 on each side, which gives 95 to 188 and 195 to 288.
    const Case cases[] = {{pf::Mode::Web, 100, 183, 200, 283},
                          {pf::Mode::Android, 95, 188, 195, 288},
                          {pf::Mode::IPhone, 95, 188, 195, 288}};
    for (const Case& c : cases) {
        StartTitle(c.mode);
        CChrWork* slot = pool().NewChr(12, CChrPrm::PRM_BTN_OK, 100, 200);
        // Set after NewChr, because applying the row writes the hit size as well.
        slot->m_nHitSizeW = slot->m_nHitSizeH = 84;  // an 84 x 84 button
        // The fixed coordinate, 240 here and 140 below, lies well inside the box, so only the
        // other axis decides.
        EXPECT_TRUE(slot->IsHitPos(c.left, 240));
        EXPECT_FALSE(slot->IsHitPos(c.left - 1, 240));
        EXPECT_TRUE(slot->IsHitPos(c.right, 240));
        EXPECT_FALSE(slot->IsHitPos(c.right + 1, 240));
        EXPECT_TRUE(slot->IsHitPos(140, c.top));
        EXPECT_FALSE(slot->IsHitPos(140, c.top - 1));
        EXPECT_TRUE(slot->IsHitPos(140, c.bottom));
        EXPECT_FALSE(slot->IsHitPos(140, c.bottom + 1));
        // The pointer decides, and on the iPhone the click position may too.
        EXPECT_TRUE(slot->IsHitButton(false, 140, 240, 0, 0));
        EXPECT_EQ(slot->IsHitButton(false, 0, 0, 140, 240), c.mode == pf::Mode::IPhone);
        // The first pair of numbers is the pointer, the second the click. With true as first
        // argument the click alone decides, on every build.
        EXPECT_TRUE(slot->IsHitButton(true, 0, 0, 140, 240));
        EXPECT_FALSE(slot->IsHitButton(true, 140, 240, 0, 0));
        Stop();
    }
}

// Rows give a hit size of 0: the box is then the clip's own displayed size.
TEST_F(ChrPool, HitBoxOfARowIsTheClipsSize) {
    StartTitle(pf::Mode::Web);
    CChrWork* slot = pool().NewChr(12, CChrPrm::PRM_BTN_OK, 0, 0);
    ASSERT_NE(slot->GetClip(), nullptr);
    EXPECT_GT(slot->GetWidth(), 0);
    EXPECT_EQ(slot->GetWidth(), static_cast<int>(slot->GetClip()->Width()));
    // The size has to be read from the clip at each call. One stored when the row was applied
    // would be out of date after this scaling.
    slot->SetScale(200, 50);
    EXPECT_EQ(slot->GetWidth(), static_cast<int>(slot->GetClip()->Width()));
    EXPECT_EQ(slot->GetHeight(), static_cast<int>(slot->GetClip()->Height()));
}

TEST_F(ChrPool, RowColumnsReachTheSlot) {
    StartTitle(pf::Mode::Web);
    CChrWork* slot = pool().NewChr(12, 75, 0, 0);
    EXPECT_EQ(slot->m_nAlgo, 50);
    EXPECT_EQ(slot->m_nWork1, 1);
    EXPECT_TRUE(slot->GetFlag(Def::CHR_UEKASANE | Def::CHR_WORKUSE));
    EXPECT_EQ(slot->m_nHitSizeW, 0);
    EXPECT_EQ(slot->GetAlpha(), 100);
    ASSERT_NE(pool().NewChr(13, 83, 0, 0)->GetClip(), nullptr);
    // Row numbers and symbol numbers are unrelated: row 83 shows symbol 96, padded to three digits
    // in the name.
    EXPECT_EQ(pool().Get(13)->GetClip()->Symbol()->name, "chsym096_mc");
    EXPECT_EQ(pool().NewChr(14, CChrPrm::PRM_VOL_RADIO)->GetClip()->Symbol()->name, "chsym007_mc");
    // One row, two names.
    EXPECT_EQ(CChrPrm::PRM_STAGE_CLEAR, CChrPrm::PRM_BTN_ERASE_EN);
}

TEST_F(ChrPool, TheTwoPassesRunEachSlotOnce) {
    StartTitle(pf::Mode::Web);
    CChrWork* moving = GameLib::CreateEfcCChrWork(34, 0, 0);  // slides right 10 a tick
    CChrWork* paused = GameLib::CreateEfcCChrWork(34, 0, 0);
    CChrWork* fresh = GameLib::CreateEfcCChrWork(34, 0, 0);
    paused->SetPause(true);
    // CHR_MOVED marks a slot as already run in this tick. The tick skips it and clears the flag,
    // so this slot stays at 0 now and reaches 10 one tick later.
    fresh->SetFlag(Def::CHR_MOVED);
    Tick();
    EXPECT_EQ(moving->GetXPos(), 10);
    EXPECT_EQ(paused->GetXPos(), 0);
    EXPECT_EQ(fresh->GetXPos(), 0);
    EXPECT_FALSE(fresh->GetFlag(Def::CHR_MOVED));
    Tick();
    EXPECT_EQ(fresh->GetXPos(), 10);
}

TEST_F(ChrPool, RaisedSlotsEndOnTop) {
    StartTitle(pf::Mode::Web);
    CChrWork* raised = pool().NewChr(12, 34, 0, 0);  // CHR_UEKASANE: raised at every display step
    CChrWork* top = pool().NewChr(13, CChrPrm::PRM_LINE, 0, 0);
    pool().NewChr(14, CChrPrm::PRM_LINE, 0, 0);
    ASSERT_NE(raised->GetClip(), nullptr);
    // Slots 13 and 14 were created later and so lie above slot 12 until this pass raises it.
    pool().Move();
    EXPECT_EQ(platform.stage.Children().back(), raised->GetClip());
    // CHR_TOP is acted on by SetDispTop, which has to come after Move to put this slot above those
    // that Move raises.
    top->SetFlag(Def::CHR_TOP);
    pool().SetDispTop();
    EXPECT_EQ(platform.stage.Children().back(), top->GetClip());
}

// A canvas inside the clip follows it and leaves with the sprite.
TEST_F(ChrPool, CanvasSitsInsideTheClipAndLeavesWithIt) {
    StartTitle(pf::Mode::Android);
    CChrWork* picture = pool().NewChr(12, CChrPrm::PRM_BMPAREA, 40, 50);
    EXPECT_EQ(picture->m_Display, nullptr);
    picture->WriteBitmap(1, 0, 0, 0);  // no canvas: nothing happens
    picture->EnableBitmap(64, 48, 3, 4);
    ASSERT_NE(picture->m_Display, nullptr);
    const CDrawDisplay& canvas = *picture->m_Display;
    EXPECT_EQ(canvas.Parent(), picture->GetClip());
    EXPECT_EQ(canvas.x, 3);
    EXPECT_EQ(canvas.y, 4);
    EXPECT_EQ(canvas.m_Screen.GetPixel(10, 10), 0u);  // made transparent

    // The rectangle covers pixels 0 to 7 each way, so (7, 7) is its last corner.
    picture->FillRectBitmap(0, 0, 8, 8, 0xFF112233);
    EXPECT_EQ(canvas.m_Screen.GetPixel(7, 7), 0xFF112233u);
    // At 50 percent a bar 52 wide is filled for about 26 pixels: x 10 falls in the yellow part, x
    // 40 in the black rest.
    picture->WriteBar(0, 20, 52, 6, 50);
    EXPECT_EQ(canvas.m_Screen.GetPixel(10, 22), Def::COLOR_YELLOW);
    EXPECT_EQ(canvas.m_Screen.GetPixel(40, 22), Def::COLOR_BLACK);
    picture->ClearBitmap();
    EXPECT_EQ(canvas.m_Screen.GetPixel(7, 7), 0u);
    GameLib::WriteImage(picture, Def::IMG_BIG_NUMBER, 0, 0, 0, CDrawDisplay::F_TOPLEFT);
    bool drawn = false;
    // The top byte of a pixel is its alpha, so any pixel that is not fully transparent proves that
    // the image was drawn.
    for (int y = 0; y < canvas.GetHeight(); y++)
        for (int x = 0; x < canvas.GetWidth(); x++) drawn |= (canvas.m_Screen.GetPixel(x, y) >> 24) != 0;
    EXPECT_TRUE(drawn);
    picture->SetBitmapScale(200);
    EXPECT_EQ(canvas.scaleX, 2);

    // The last argument adds a second canvas with additive blending. Two children in the clip, not
    // three, show that the old canvas has left. The reference taken above still names that old
    // one, so m_Display is read afresh from here on.
    picture->EnableBitmap(16, 16, 0, 0, true);  // replaces the first one
    EXPECT_EQ(picture->m_Display->GetWidth(), 16);
    ASSERT_NE(picture->m_DispAdd, nullptr);
    EXPECT_EQ(picture->m_DispAdd->blend, pf::Blend::Add);
    EXPECT_EQ(picture->GetClip()->NumChildren(), 2u);
    // The slot belongs to the pool and outlives its sprite, so it can still be asked whether both
    // canvas pointers were reset.
    pool().ClearWork(12);
    EXPECT_EQ(picture->m_Display, nullptr);
    EXPECT_EQ(picture->m_DispAdd, nullptr);
}

}  // namespace
