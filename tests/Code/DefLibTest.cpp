/*
 * Checks the shared helpers for random draws, generated names, digits, colours, coordinates and
 * error reporting. The fixture starts a web build before each of its tests, so the random helpers
 * run on the table that start-up filled, and a test can predict a draw from m_aRandT and
 * m_nRandTPtr. That pointer is shared state: a helper that reads the table moves it on, which is
 * how the tests tell which source served a draw. The two plain TEST cases start no game.
 */
#include "DefLib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "Code/CoreFixture.h"
#include "Scena/CScenaManage.h"

class DefLibTest : public CoreFixture {
protected:
    void SetUp() override { Start(pf::Mode::Web); }
};

TEST_F(DefLibTest, RandomTableIsAShuffledCycleOfAThousand) {
    std::vector<int> table = sys().m_aRandT;
    std::vector<int> sorted = table;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> identity(1000);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);
    EXPECT_NE(table, identity);
    // Start-up read three absent records (config, main and backup user keys), and each took a
    // fresh key from the table.
    const int start = sys().m_nRandTPtr;
    // The pointer names the last entry read, so three start-up draws leave it at 3 and the next
    // draw reads entry 4.
    EXPECT_EQ(start, 3);

    // A draw reads the entry after the last one read, then the cycle repeats after a thousand.
    std::vector<int> drawn;
    // Draw i reads entry (start + 1 + i) modulo 1000: draw 999 comes back to entry 3, the last one
    // start-up read, and draw 1000 repeats draw 0.
    for (int i = 0; i < 1001; i++) drawn.push_back(sys().GetRandTable());
    EXPECT_EQ(drawn[0], table[start + 1]);
    EXPECT_EQ(drawn[999], table[start]);
    EXPECT_EQ(drawn[1000], drawn[0]);
    // Drops the repeated draw, so that what is left is exactly one cycle and must sort to 0..999.
    drawn.pop_back();
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, identity);
}

// Rand takes the table entry modulo its range. 1000 is 2 * 360 + 280, so remainders 0 to 279 come
// up three times and 280 to 359 twice. Where the pointer starts does not matter, since 1000 draws
// in a row visit each entry once.
TEST_F(DefLibTest, RandOverOneCycleFavoursTheLowRemainders) {
    std::map<int, int> counts;
    for (int i = 0; i < 1000; i++) counts[DefLib::Rand(360)]++;
    for (int v = 0; v < 360; v++) EXPECT_EQ(counts[v], v < 280 ? 3 : 2) << v;
}

TEST_F(DefLibTest, RandDrawsOnlyWhatItReads) {
    const int ptr = sys().m_nRandTPtr;
    EXPECT_EQ(DefLib::Rand(0), 0);
    EXPECT_EQ(DefLib::Rand(-5), 0);
    EXPECT_EQ(sys().m_nRandTPtr, ptr);
    // The table holds 0 to 999, and ranges of 1000 and up leave it alone: the pointer must not
    // move here.
    for (int n : {1000, 5000}) {
        int r = DefLib::Rand(n);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, n);
    }
    EXPECT_EQ(sys().m_nRandTPtr, ptr);  // the platform's source served those
    EXPECT_EQ(DefLib::Rand(10), sys().m_aRandT[ptr + 1] % 10);
    EXPECT_EQ(DefLib::Rand(1), 0);
    EXPECT_EQ(sys().m_nRandTPtr, ptr + 2);  // Rand(1) still uses up an entry
}

TEST_F(DefLibTest, WeightedPick) {
    struct Row {
        std::vector<int> pairs;
        int expected;
    };
    // Each row is a flat list of value and weight pairs. One value takes all the weight in the
    // second and fourth rows, so the answer must hold over repeated draws.
    const Row rows[] = {
        {{7, 0, 8, 0}, 7},  // no weight at all: the first value
        {{3, 1}, 3},
        {{}, 0},
        {{5, 0, 6, 4, 9}, 6},  // a trailing odd element is ignored
    };
    for (const Row& r : rows)
        for (int i = 0; i < 20; i++) EXPECT_EQ(DefLib::GetRandTable(r.pairs), r.expected);

    // Weights 1 and 3 over one cycle: every fourth draw falls to the first value.
    int first = 0;
    // The weights add up to 4, which divides 1000, so a full cycle splits into exactly 250 and
    // 750.
    for (int i = 0; i < 1000; i++) first += DefLib::GetRandTable({10, 1, 20, 3}) == 10;
    EXPECT_EQ(first, 250);
}

TEST(DefLib, RandBeforeTheTableUsesThePlatformSource) {
    DefLib::Init(nullptr);
    for (int i = 0; i < 100; i++) {
        int r = DefLib::Rand(6);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 6);
    }
}

// Numbers are padded with zeros to three digits in symbol and picture names and to four in movie
// names; a longer number is kept whole, as 1234 shows.
TEST(DefLib, NamesDigitsAndColours) {
    EXPECT_EQ(DefLib::GetClipSymbolName(3), "chsym003_mc");
    EXPECT_EQ(DefLib::GetClipSymbolName(1234), "chsym1234_mc");
    EXPECT_EQ(DefLib::GetGifFileName(0), "char000.gif");
    EXPECT_EQ(DefLib::GetGifFileName(175), "char175.gif");
    EXPECT_EQ(DefLib::CreateMovieName("se_", 21) + ".wav", "se_0021.wav");
    EXPECT_EQ(DefLib::CreateMovieName("chrwork", 7), "chrwork0007");
    EXPECT_EQ(DefLib::GetFont(), "UZURA");

    struct Keta {
        int n, digits;
    };
    // Zero and the negative number count as one digit, and the count stops at 9 even for the ten
    // digits of 2000000000.
    for (Keta k : {Keta{0, 1}, Keta{9, 1}, Keta{10, 2}, Keta{-7, 1}, Keta{99999999, 8}, Keta{100000000, 9},
                   Keta{999999999, 9}, Keta{2000000000, 9}})
        EXPECT_EQ(DefLib::GetKeta(k.n), k.digits) << k.n;

    struct Suji {
        int n, k, digit;
    };
    // Position 1 is the units digit. A position past the number's front, or outside 1 to 10, gives
    // 0.
    for (Suji s : {Suji{4096, 1, 6}, Suji{4096, 2, 9}, Suji{4096, 4, 4}, Suji{4096, 5, 0},
                   Suji{2147483647, 10, 2}, Suji{4096, 0, 0}, Suji{4096, 11, 0}})
        EXPECT_EQ(DefLib::GetKetaSuji(s.n, s.k), s.digit) << s.n << " " << s.k;

    // Each colour channel is quartered with the fraction cut, and alpha is kept: 0x80FF8007 turns
    // FF into 3F, 80 into 20 and 07 into 01.
    EXPECT_EQ(DefLib::GetDarkColor(0xFFFFFFFFu), 0xFF3F3F3Fu);
    EXPECT_EQ(DefLib::GetDarkColor(0x80FF8007u), 0x803F2001u);
}

TEST_F(DefLibTest, CoordinatesPerBuild) {
    struct Row {
        pf::Mode mode;
        int top, scrollBar;
    };
    for (Row r : {Row{pf::Mode::Web, 0, 44}, Row{pf::Mode::Android, 100, 7}, Row{pf::Mode::IPhone, 100, 7}}) {
        // SetUp has already started a web build, so it is torn down before the first row starts
        // its own.
        Stop();
        Start(r.mode);
        EXPECT_EQ(DefLib::GetTopPadding(), r.top);
        EXPECT_EQ(DefLib::ConvDisplayYPos(50), 50 + r.top);
        EXPECT_EQ(DefLib::ConvControlYPos(150), 150 - r.top);
        EXPECT_EQ(DefLib::ConvDisplayXPos(33), 33);
        EXPECT_EQ(DefLib::GetScrollBarWidth(), r.scrollBar);
    }
}

// A release build goes on where a debug build would stop on the error screen.
TEST_F(DefLibTest, StopErrorDoesNothingOutsideADebugBuild) {
    ASSERT_FALSE(Def::DEBUG_MODE);
    TickToTitle();
    DefLib::SetErrorAddress("CUserData");
    DefLib::StopError("broken");
    EXPECT_EQ(sys().m_Scena->GetID(), Def::SCENA_TITLE);
    EXPECT_EQ(sys().m_strStopMessage, "");
    // The address is stored by SetErrorAddress itself, so it stays set although StopError left the
    // message empty.
    EXPECT_EQ(sys().m_strStopAddress, "CUserData");
    Tick();  // and the program carries on
    EXPECT_EQ(sys().m_Scena->GetID(), Def::SCENA_TITLE);
}

TEST_F(DefLibTest, SaveErrorAndLoadError) {
    std::vector<std::string> console;
    platform.system.debugSink = [&](const std::string& line) { console.push_back(line); };
    DefLib::SaveError();
    EXPECT_EQ(console, std::vector<std::string>{"Save Error"});
    EXPECT_FALSE(DefLib::IsSaveLoadError());
    DefLib::SetSaveLoadError();
    EXPECT_TRUE(DefLib::IsSaveLoadError());
}
