/*
 * Checks how the scene manager moves between registered scenes. The test scenes append a line to a
 * shared log from their hooks, and a test drives the manager with Start, SubStart and Frame, then
 * compares the log or the manager's state. As a log line carries GetID at that moment, the
 * expected strings fix both the order of the hooks and which scene counts as current inside them.
 * The last test runs the real CScena_Init against a logging title scene.
 */
#include "Scena/CScenaManage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Def.h"
#include "Main.h"
#include "Scena/CScena_Init.h"
#include "platform/Platform.h"

namespace {

// A scene that logs its hooks with the manager's GetID at that moment, and can act inside them.
class LogScene : public CScena_Base {
public:
    LogScene(int code, std::vector<std::string>& log, CScenaManage& manager)
        : CScena_Base(code), log_(log), manager_(manager) {}
    void Init(Main&) override { Hook("init", onInit); }
    void Frame(Main&) override { Hook("frame", onFrame); }
    void Release(Main&) override { Hook("release", onRelease); }
    void Switch(int code) { Start(code); }

    std::function<void()> onInit, onFrame, onRelease;

private:
    void Hook(const char* what, const std::function<void()>& act) {
        // Logged before act runs, so the hooks of a switch made inside act land after this line.
        log_.push_back(std::to_string(m_nID) + " " + what + " id=" + std::to_string(manager_.GetID()));
        if (act) act();
    }
    std::vector<std::string>& log_;
    CScenaManage& manager_;
};

class ScenaManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.Create(sys);
        for (LogScene* s : {&a, &b, &c}) manager.Entry(s);
    }
    Main sys;
    CScenaManage manager;
    std::vector<std::string> log;
    // Declared after manager and log because each scene keeps references to both, and members are
    // built in declaration order.
    LogScene a{1, log, manager}, b{2, log, manager}, c{3, log, manager};
};

using Log = std::vector<std::string>;

TEST_F(ScenaManageTest, RegisteringStartsNothing) {
    EXPECT_EQ(manager.GetID(), -1);
    EXPECT_EQ(manager.Search(2), &b);
    EXPECT_EQ(manager.Search(9), nullptr);
    manager.Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(ScenaManageTest, SwitchReleasesTheOldAndEntersTheNewInsideTheCall) {
    manager.Start(1);
    manager.Start(2);
    // The release line shows -1: the old scene is no longer current when its Release runs, while
    // the new id is already set when Init runs.
    EXPECT_EQ(log, (Log{"1 init id=1", "1 release id=-1", "2 init id=2"}));
    EXPECT_EQ(manager.GetID(), 2);
    EXPECT_EQ(manager.GetNextID(), -1);
}

TEST_F(ScenaManageTest, RestartingTheCurrentSceneReleasesAndEntersItAgain) {
    manager.Start(1);
    manager.Start(1);
    EXPECT_EQ(log, (Log{"1 init id=1", "1 release id=-1", "1 init id=1"}));
}

// The rest of the asking Frame runs after the new scene's Init; the new Frame waits for the next tick.
TEST_F(ScenaManageTest, SwitchFromInsideAFrame) {
    manager.Start(1);
    a.onFrame = [&] {
        a.Switch(2);
        log.push_back("after switch id=" + std::to_string(manager.GetID()));
    };
    manager.Frame();
    manager.Frame();
    EXPECT_EQ(log, (Log{"1 init id=1", "1 frame id=1", "1 release id=-1", "2 init id=2", "after switch id=2",
                        "2 frame id=2"}));
}

TEST_F(ScenaManageTest, SwitchFromInsideAnInit) {
    b.onInit = [&] { b.Switch(3); };
    manager.Start(2);
    // By the time the outer Start returns, scene 2 has been entered and released again and scene 3
    // is current.
    EXPECT_EQ(log, (Log{"2 init id=2", "2 release id=-1", "3 init id=3"}));
    EXPECT_EQ(manager.GetID(), 3);
    EXPECT_EQ(manager.GetScena(), &c);
    manager.Frame();
    EXPECT_EQ(log.back(), "3 frame id=3");
}

TEST_F(ScenaManageTest, DelayedStartRunsNoSceneUntilItEnters) {
    manager.Start(1);
    manager.Start(2, 2);
    // The old scene is released at once, so no scene is current while the delay runs.
    EXPECT_EQ(manager.GetID(), -1);
    manager.Frame();  // delay 2 -> 1
    manager.Frame();  // delay 1 -> 0: enters
    // The entering Frame ran only scene 2's Init, so this third one gives its single frame line.
    manager.Frame();
    EXPECT_EQ(log, (Log{"1 init id=1", "1 release id=-1", "2 init id=2", "2 frame id=2"}));
}

TEST_F(ScenaManageTest, NegativeDelayEntersAtOnce) {
    manager.Start(2, -3);
    EXPECT_EQ(manager.GetID(), 2);
}

TEST_F(ScenaManageTest, UnregisteredCodeLeavesNoScene) {
    manager.Start(1);
    manager.Start(77);
    EXPECT_EQ(manager.GetID(), -1);
    // An unknown code stays pending as the next id, whereas a completed switch leaves -1 there.
    EXPECT_EQ(manager.GetNextID(), 77);
    manager.Frame();
    EXPECT_EQ(log, (Log{"1 init id=1", "1 release id=-1"}));
    manager.Start(3);  // nothing current to release
    EXPECT_EQ(log.back(), "3 init id=3");
}

TEST_F(ScenaManageTest, SubScenesRunBesideTheCurrentOne) {
    manager.Start(1);
    manager.SubStart(2);
    manager.SubStart(3);
    manager.SubStart(2);  // moves to the end of the list
    manager.SubStart(9);  // no such scene: listed, never run
    log.clear();
    manager.Frame();
    // Sub scenes log id=1 because GetID keeps naming the main scene.
    EXPECT_EQ(log, (Log{"1 frame id=1", "2 frame id=1", "3 frame id=1"}));
    manager.SubDelete(2);
    log.clear();
    manager.Frame();
    EXPECT_EQ(log, (Log{"1 frame id=1", "3 frame id=1"}));
}

TEST_F(ScenaManageTest, EveryEntryTracesItsCode) {
    pf::Platform p;
    pf::Install(&p);
    b.onInit = [&] { b.Switch(3); };
    manager.Start(2);
    EXPECT_EQ(p.trace.Lines(), (Log{"0 scene 2", "0 scene 3"}));
    // The platform was installed by address and p is a local, so it is uninstalled before p is
    // destroyed.
    pf::Install(nullptr);
}

TEST(CScena_Init, HandsOverToTheTitleOnItsFirstTick) {
    Main sys;
    CScenaManage manager;
    manager.Create(sys);
    CScena_Init init;
    std::vector<std::string> log;
    LogScene title(Def::SCENA_TITLE, log, manager);
    manager.Entry(&title);
    manager.Entry(&init);
    manager.Start(Def::SCENA_INIT);
    EXPECT_EQ(manager.GetID(), Def::SCENA_INIT);
    // One tick is enough: the hand-over happens within this Frame, with no delay.
    manager.Frame();
    EXPECT_EQ(manager.GetID(), Def::SCENA_TITLE);
}

}  // namespace
