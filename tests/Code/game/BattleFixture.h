#pragma once
// The game started headless with an empty battle pool, and actors filled by hand
// (kind, HP, strength, hit radius, flags) so that a test states what it relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "GAME.h"
#include "Main.h"
#include "base/CBChrManage.h"
#include "table/CEnemyTable.h"

class BattleFixture : public CoreFixture {
protected:
    void SetUp() override {
        Start(pf::Mode::Web);
        CEnemyTable::SetStage(0);
        Tick(3);  // past the sounds' retrigger guard
        pool().Clear();
        platform.trace.Clear();
    }
    void TearDown() override {
        CEnemyTable::SetStage(0);
        CoreFixture::TearDown();
    }

    CBChrManage& pool() { return *sys().m_BChr; }

    // A live actor of the category at (x, y), new this tick, with no behaviour, no
    // animation and none of its sprite row's flags: what it has is set here.
    static constexpr int PLAIN_ROW = 44;
    CBChrWork* Make(int category, double x, double y, int hp = 10, int str = 1, double hit = 4, int flags = 0) {
        CBChrWork* actor = pool().CreateWork(category, PLAIN_ROW, x, y, 0);
        if (!actor) return nullptr;
        actor->SetFlagValue(Def::BCHR_WORKUSE | Def::BCHR_MOVED | flags);
        actor->m_nAlgo = actor->m_nAnim = actor->m_nRotPat = 0;
        actor->m_nHP = actor->m_nMaxHP = hp;
        actor->m_nStr = str;
        actor->m_fHitSize = hit;
        actor->SetFlag(flags);
        return actor;
    }

    // Trace lines of one kind, without their tick: "kill 2 3".
    std::vector<std::string> Lines(const std::string& kind) {
        std::vector<std::string> found;
        for (const std::string& line : platform.trace.Lines()) {
            const size_t at = line.find(' ');
            if (at == std::string::npos) continue;
            const std::string rest = line.substr(at + 1);
            if (rest == kind || rest.rfind(kind + " ", 0) == 0) found.push_back(rest);
        }
        return found;
    }
    int Sounds(int id) {
        const auto lines = Lines("sound");
        return static_cast<int>(std::count(lines.begin(), lines.end(), "sound " + std::to_string(id)));
    }
    // The live actors of a slot range, by slot.
    std::vector<int> LiveSlots(int first, int last) {
        std::vector<int> slots;
        for (int i = first; i <= last; i++)
            if (pool().Get(i)->IsUse()) slots.push_back(i);
        return slots;
    }
};
