/*
 * Feeds command lines to lumora::ParseOptions and play texts to lumora::ParsePlayStart, then
 * compares the fields they fill and the errors they report. The command line tests go through one
 * helper that builds the argument array, and start from fresh Options, so no setting leaks from
 * one case into the next. Error texts are compared whole, so a change of wording in the parser has
 * to be repeated in the table here.
 */
#include <gtest/gtest.h>

#include "entry/Options.h"

namespace {

// ParseOptions gets pointers into the strings of args, which is a copy that lives until the call
// returns. The program name has to go in before the pointers are collected, since an insert moves
// the strings and would leave earlier pointers stale.
bool Parse(std::vector<std::string> args, lumora::Options& o, std::string& error) {
    args.insert(args.begin(), "lumora");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return lumora::ParseOptions(int(argv.size()), argv.data(), o, error);
}

}  // namespace

TEST(Options, EveryOptionLandsWhereItBelongs) {
    lumora::Options o;
    std::string error;
    // Covers both spellings, a value as the next argument and a value after an equals sign.
    // Repeated --shot options add up in order, and each --fail-storage sets a field of its own.
    // Some values depend on others: --device is accepted because the mode is iphone, and a shot at
    // tick 48 is just within --frames 48.
    ASSERT_TRUE(Parse({"--headless", "--frames", "48", "--input", "in.txt", "--shot", "47:a.png", "--shot=48:b.png",
                       "--trace", "-", "--data", "dir", "--seed", "42", "--mode", "iphone", "--lang", "ja", "--offline",
                       "--fail-storage", "open", "--fail-storage", "flush", "--fail-storage", "write:3", "--device",
                       "540x960"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 48);
    EXPECT_EQ(o.inputFile, "in.txt");
    // ASSERT rather than EXPECT, because the lines below index the list and must not run on a
    // shorter one.
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[0].tick, 47);
    EXPECT_EQ(o.shots[0].file, "a.png");
    EXPECT_EQ(o.shots[1].file, "b.png");
    EXPECT_EQ(o.traceFile, "-");
    EXPECT_EQ(o.host.dataDir, "dir");
    // Any number from 0 to 4294967295 is a valid seed, so none is left over to mean "not given"; a
    // flag of its own says that.
    EXPECT_TRUE(o.host.seeded);
    EXPECT_EQ(o.host.seed, 42u);
    EXPECT_EQ(o.host.mode, pf::Mode::IPhone);
    EXPECT_EQ(o.host.language, "ja");
    EXPECT_TRUE(o.host.offline);
    EXPECT_TRUE(o.host.failStorageOpen);
    EXPECT_TRUE(o.host.failStorageFlush);
    EXPECT_EQ(o.host.failStorageWrite, 3);
    EXPECT_EQ(o.host.deviceWidth, 540);
    EXPECT_EQ(o.host.deviceHeight, 960);
}

TEST(Options, BadOptionsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Many rows sit just past a limit. 1000001 is one tick too many, and 100x401 fails because 4
    // times 100 is 400. 9223372036854775808 is one more than a signed 64-bit number holds, and
    // 4294967295 would turn into -1 if cut to a signed 32 bits, so both must be refused rather
    // than wrapped. 8192x16 has each side within its range, so the error must name the proportion
    // instead. The last row needs two options together: shot 49 is well formed, but 48 ticks never
    // reach it.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "-3"}, "--frames needs a number of ticks from 0 to 1000000, not '-3'"},
        {{"--headless", "--frames", "ten"}, "--frames needs a number of ticks from 0 to 1000000, not 'ten'"},
        {{"--headless", "--frames", "1000001"}, "--frames needs a number of ticks from 0 to 1000000, not '1000001'"},
        {{"--headless", "--frames", "9223372036854775808"},
         "--frames needs a number of ticks from 0 to 1000000, not '9223372036854775808'"},
        {{"--headless", "--shot", "47"}, "--shot needs TICK:FILE.png with a TICK from 1 to 1000000, not '47'"},
        {{"--headless", "--shot", "x:a.png"}, "--shot needs TICK:FILE.png with a TICK from 1 to 1000000, not 'x:a.png'"},
        {{"--headless", "--shot", "3:"}, "--shot needs TICK:FILE.png with a TICK from 1 to 1000000, not '3:'"},
        {{"--headless", "--shot", "0:a.png"}, "--shot needs TICK:FILE.png with a TICK from 1 to 1000000, not '0:a.png'"},
        {{"--headless", "--shot", "4294967295:a.png"},
         "--shot needs TICK:FILE.png with a TICK from 1 to 1000000, not '4294967295:a.png'"},
        // Bad text is quoted at most 60 characters long, with unprintable bytes escaped.
        {{"--seed", std::string(10000, '9')}, "--seed needs a number from 0 to 4294967295, not '" + std::string(60, '9') + "...'"},
        {{"--lang", "e\x1b[31mn"}, "--lang needs ja or en, not 'e\\x1b[31mn'"},
        {{"--\x7f\n"}, "unknown option '--\\x7f\\x0a'"},
        {{"--seed", "-1"}, "--seed needs a number from 0 to 4294967295, not '-1'"},
        {{"--mode", "desktop"}, "--mode needs web, android or iphone, not 'desktop'"},
        {{"--lang", "fr"}, "--lang needs ja or en, not 'fr'"},
        {{"--fail-storage", "read"}, "--fail-storage needs open, flush or write:N (N from 1), not 'read'"},
        {{"--fail-storage", "write:0"}, "--fail-storage needs open, flush or write:N (N from 1), not 'write:0'"},
        {{"--fail-storage", "write:"}, "--fail-storage needs open, flush or write:N (N from 1), not 'write:'"},
        {{"--mode", "android", "--device", "8192x16"}, "--device needs a side at most 4 times the other, not '8192x16'"},
        {{"--mode", "iphone", "--device", "100x401"}, "--device needs a side at most 4 times the other, not '100x401'"},
        {{"--mode", "android", "--device", "450"}, "--device needs WIDTHxHEIGHT in pixels from 16 to 8192, like 450x800, not '450'"},
        {{"--mode", "android", "--device", "0x800"}, "--device needs WIDTHxHEIGHT in pixels from 16 to 8192, like 450x800, not '0x800'"},
        {{"--device", "450x800"}, "--device applies to the phone modes (--mode android or --mode iphone)"},
        {{"--input", "a.txt"}, "--input works only with --headless"},
        {{"--shot", "1:a.png"}, "--shot works only with --headless"},
        {{"--headless", "--offline=yes"}, "--offline takes no value"},
        {{"--play", "13"}, "--play needs a stage from 0 to 12, optionally followed by :hard or :normal, not '13'"},
        {{"--play", "-1"}, "--play needs a stage from 0 to 12, optionally followed by :hard or :normal, not '-1'"},
        {{"--play", "3:easy"},
         "--play needs a stage from 0 to 12, optionally followed by :hard or :normal, not '3:easy'"},
        {{"--play", ":hard"},
         "--play needs a stage from 0 to 12, optionally followed by :hard or :normal, not ':hard'"},
        {{"--headless", "--play", "0", "--fail-storage", "open"},
         "--play cannot start a stage with --fail-storage open"},
        {{"--headless", "--frames", "48", "--shot", "49:a.png"},
         "--shot '49:a.png' comes after the last tick (--frames 48 runs ticks 1 to 48)"},
    };
    // The expected text doubles as the label of a row that parses when it should fail.
    for (const Case& c : cases) {
        lumora::Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// The stage and difficulty a check starts on; without the option the title comes as usual.
TEST(Options, PlayTakesAStageAndADifficulty) {
    struct Case {
        std::vector<std::string> args;
        int stage;
        bool hard;
    };
    // Stage 0 can be played, so -1 stands for no stage chosen. A stage without a suffix is not
    // hard, the same as with :normal.
    const Case cases[] = {
        // args                        stage hard
        {{},                           -1,   false},
        {{"--play", "0"},              0,    false},
        {{"--play", "11:hard"},        11,   true},
        {{"--play=12:normal"},         12,   false},
    };
    for (const Case& c : cases) {
        lumora::Options o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, o, error)) << error;
        EXPECT_EQ(o.play.stage, c.stage);
        EXPECT_EQ(o.play.hard, c.hard);
    }
}

// The one reader of a run to start, for the command line and the page alike; what it does not
// read leaves the run as it was.
TEST(PlayStart, ReadsAStageAndADifficultyOrNothing) {
    struct Case {
        const char* text;
        bool read;
        int stage;
        bool hard;
    };
    // Rows that are not read expect 5 and true, the values the loop starts from. In "10:easy" the
    // stage alone would be readable, yet it must not be stored once the suffix fails. The suffix
    // is matched by case, so "10:HARD" is refused too.
    const Case cases[] = {
        // text          read   stage hard
        {"0",            true,  0,    false},
        {"11:hard",      true,  11,   true},
        {"12:normal",    true,  12,   false},
        {"",             false, 5,    true},
        {"13",           false, 5,    true},
        {"-1",           false, 5,    true},
        {"10:",          false, 5,    true},
        {"10:easy",      false, 5,    true},
        {"10:HARD",      false, 5,    true},
        {"x:hard",       false, 5,    true},
        {":hard",        false, 5,    true},
        {"1 0",          false, 5,    true},
        {"1:hard:hard",  false, 5,    true},
    };
    for (const Case& c : cases) {
        // Starting from hard, the rows "0" and "12:normal" show that a successful read also clears
        // the flag, not only sets it. Stage 5 appears in no row that is read, so a stage left
        // unwritten would show.
        lumora::PlayStart play{5, true};
        EXPECT_EQ(lumora::ParsePlayStart(c.text, play), c.read) << c.text;
        EXPECT_EQ(play.stage, c.stage) << c.text;
        EXPECT_EQ(play.hard, c.hard) << c.text;
    }
}
