#pragma once
// The whole game on the headless host, led from the title to the main menu with a
// user record of the test's own, and tapped like a player through the menu's
// windows. Stored records are read back through the game's own decoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Def.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GAME.h"
#include "GameLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_MainMenu.h"
#include "base/CButtonManage.h"
#include "entry/Entry.h"
#include "game/CChrWork.h"
#include "game/CClickNumber.h"
#include "game/CConfigData.h"
#include "game/CUserData.h"
#include "platform/Platform.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "support/GameRun.h"
#include "window/CWin_Base.h"
#include "window/CWin_MainMenu.h"

class MenuRun {
public:
    explicit MenuRun(pf::Mode mode = pf::Mode::Web, const std::string& language = "en", uint32_t seed = 0) {
        pf::HostOptions options;
        options.mode = mode;
        options.language = language;
        options.seed = seed;
        options.seeded = true;
        host = std::make_unique<pf::HeadlessHost>(options);
        host->Start([mode] { lumora::EntryScript(mode); });
        while (sys().GetMode() != Main::MODE_SCENA && host->Tick() < 100) host->Step();
        while (sys().m_Fade->IsFade() && host->Tick() < 200) host->Step();
    }
    ~MenuRun() { lumora::ResetEntry(); }

    Main& sys() { return *lumora::EntryMain(); }
    int Scene() { return sys().m_Scena->GetID(); }
    CWin_MainMenu* Menu() { return sys().m_Scena_MainMenu->m_winMainMenu.get(); }

    // A record that has seen the tutorial, changed by the test, then the main menu as from the title.
    void EnterMenu(const std::function<void(CUserData&)>& change = {}) {
        CUserData& user = PlayerLib::GetSaveData();
        user.SetFlag(EventFlag::FLAG_TUTORIAL);
        if (change) change(user);
        sys().m_Scena->Start(Def::SCENA_MAINMENU);
        StepUntil([this] { return Menu() && Menu()->IsOpened(); });
    }

    void Step(long ticks = 1) { host->Step(ticks); }
    // Steps until the test holds, at most `limit` ticks; whether it held.
    bool StepUntil(const std::function<bool()>& done, int limit = 60) {
        for (int i = 0; i < limit && !done(); i++) host->Step();
        return done();
    }

    // The centre of a sprite of a window's button set, in stage units.
    static bool Centre(const CWin_Base& win, int slot, double& x, double& y) {
        const CChrWork* b = win.GetButton() ? win.GetButton()->GetWork(slot) : nullptr;
        if (!b) return false;
        x = b->GetXPos() + b->GetWidth() / 2.0;
        y = b->GetYPos() + b->GetHeight() / 2.0 + DefLib::GetTopPadding();
        return true;
    }
    // A tap on a button, then the ticks until a push has been reported and acted on.
    void Tap(const CWin_Base& win, int slot) {
        double x = 0, y = 0;
        ASSERT_TRUE(Centre(win, slot, x, y)) << "no button in slot " << slot;
        host->Tap(x, y);
        Step(CButtonManage::PUSH_COUNT + 3);
    }
    void TapMenu(int slot) { Tap(*Menu(), slot); }

    static bool Shown(const CWin_Base& win, int slot) {
        const CChrWork* b = win.GetButton() ? win.GetButton()->GetWork(slot) : nullptr;
        return b && b->IsUse() && b->IsShow();
    }
    // Whether a sprite's own canvas holds any visible pixel.
    static bool Drawn(const CWin_Base& win, int slot) {
        const CChrWork* b = win.GetButton() ? win.GetButton()->GetWork(slot) : nullptr;
        if (!b || !b->m_Display || !b->m_Display->bitmap) return false;
        const pf::Bitmap& bmp = *b->m_Display->bitmap;
        for (int y = 0; y < bmp.Height(); y++)
            for (int x = 0; x < bmp.Width(); x++)
                if (bmp.GetPixel(x, y) >> 24) return true;
        return false;
    }

    // A record with every achievement at its target: the whole party, every kind seen, every
    // cube and both modes cleared.
    static void FullRecord(CUserData& user) {
        user.SetByte(GAME::BYTEPRM_JK_COUNT, 4);
        user.SetClick(GAME::SAVECLK_TOTAL, CClickNumber(1000000));
        user.SetPrm(GAME::SAVEPRM_ACHI_ITEM, 50);
        user.SetPrm(GAME::SAVEPRM_ACHI_SKILL, 100);
        user.SetPrm(GAME::SAVEPRM_ACHI_UPGRADE, 50);
        for (int n = 0; n < GAME::MAX_ZUKAN; n++) user.SetFlag(EventFlag::FLAG_MONS_START + n);
        for (int stage = 0; stage < GAME::MAX_STAGE; stage++) user.SetFlag(EventFlag::FLAG_CUBE_START + stage);
        user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, 11);
        user.SetByte(GAME::BYTEPRM_MAX_STAGE_H, 11);
        user.SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
        user.SetFlag(EventFlag::FLAG_CLEAR_HARD);
    }

    // The user record as storage holds it now, decoded by a record of its own.
    static CUserData StoredUser() {
        CUserData user;
        user.SetFileNo(0);
        user.LoadCookie();
        return user;
    }
    static CConfigData StoredConfig() {
        CConfigData config;
        config.LoadCookie();
        return config;
    }
    int StoreCount(const std::string& verdict) {
        int n = 0;
        for (const std::string& line : pf::Get().trace.Lines())
            n += line.find(" store ") != std::string::npos && line.ends_with(" " + verdict);
        return n;
    }
    // The trace lines of a kind, without their ticks.
    std::vector<std::string> TraceOf(const std::string& kind) {
        std::vector<std::string> out;
        for (const std::string& line : pf::Get().trace.Lines()) {
            const std::string rest = line.substr(line.find(' ') + 1);
            if (rest.rfind(kind + " ", 0) == 0 || rest == kind) out.push_back(rest);
        }
        return out;
    }

    std::string Shot(const std::string& name) {
        const std::string file = (std::filesystem::temp_directory_path() / (name + ".png")).string();
        EXPECT_TRUE(pf::HeadlessHost::WritePng(host->Frame(), file));
        return file;
    }

    std::unique_ptr<pf::HeadlessHost> host;
};
