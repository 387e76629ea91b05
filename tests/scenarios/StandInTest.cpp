// Checks of the stand-in entry script; delete with entry/StandIn.*.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "entry/Entry.h"
#include "entry/StandIn.h"
#include "platform/Keys.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "support/RunBinary.h"

TEST(StandIn, DrawsPlaysAndStores) {
    pf::HeadlessHost host;
    // The host starts with empty memory storage, so the script finds no earlier record and the run
    // count checked below comes out as 1.
    host.Start([] { lumora::EntryScript(pf::Mode::Web); });
    // The whole trace is compared, so an extra sound or a second store fails the test too.
    EXPECT_EQ(host.platform().trace.Lines(),
              (std::vector<std::string>{"0 sound 0", "0 store lumora-standin ok"}));
    EXPECT_EQ(host.platform().stage.NumChildren(), 2u);
    EXPECT_EQ(host.platform().mixer.ActiveChannels(), 1);
    EXPECT_EQ(host.memoryStorage().records["lumora-standin"]["runs"], "1");
    EXPECT_TRUE(host.platform().system.keepAwake);
    host.Step(6);  // the tone lasts a quarter second
    EXPECT_EQ(host.platform().mixer.ActiveChannels(), 0);
}

TEST(StandIn, ATapPlaysTheToneAndEscExits) {
    pf::HeadlessHost host;
    // Far above the 12 ticks stepped below, so reaching the frame count cannot be what ends the
    // run.
    host.frames = 100;
    host.Start([] { lumora::EntryScript(pf::Mode::Android); });
    host.Tap(200, 300);
    host.Step(2);
    // Tick 1 tells the tap's tone from one played at tick 0.
    EXPECT_EQ(host.platform().trace.Lines().back(), "1 sound 0");
    host.Press(pf::key::Escape);
    host.Step(10);
    EXPECT_TRUE(host.Exited());
    EXPECT_EQ(host.Tick(), 2);  // the exit came before tick 2 ran
}

TEST(StandIn, TheBinaryKeepsItsRecordInTheDataFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("lumora-standin-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Both passes share one folder: the second process must read the stored 1 to write 2.
    for (const char* runs : {"1", "2"}) {
        // The relative "records" resolves against the folder passed as the last argument, where
        // the storage below looks.
        BinaryRun run = RunLumora({"--headless", "--frames", "2", "--data", "records"}, dir.string());
        ASSERT_EQ(run.status, 0) << run.err;
        pf::FileStorage files((dir / "records").string());
        pf::Fields fields;
        bool exists = false;
        ASSERT_TRUE(files.Read(lumora::StandIn::kRecord, fields, exists));
        EXPECT_EQ(fields["runs"], runs);
    }
    fs::remove_all(dir);
}
