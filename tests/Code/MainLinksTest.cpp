// The link boxes of the system object, the tweet text and the advert targets: which
// click opens which address, read back from the trace as the browser got it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "LinkSettings.h"
#include "MouseLib.h"
#include "PlayerLib.h"
#include "StrLib.h"
#include "support/OpenedAddress.h"

namespace {

// Both prefixes are built from LinkSettings, so a changed host setting moves the expected
// addresses along with the game's own.
const std::string kMaker = LinkSettings::MAKER_HOST;
// Ends before the query, because the variable name differs by build: TweetSince adds "?status=" or
// "?text=" itself.
const std::string kTweet = std::string(LinkSettings::TWEET_HOST) + "/intent/tweet";

class MainLinksTest : public CoreFixture {
protected:
    // A new run with nothing stored and an empty trace.
    void StartFresh(pf::Mode mode) {
        // The old run is stopped before the trace and the records are emptied, so whatever it
        // still writes on its way out is dropped too and cannot be counted for the new run.
        Stop();
        platform.trace.Clear();
        memory.records.clear();
        Start(mode);
    }
    // A click at (x, y) in pointer coordinates: a tick samples the pointer there, then the release clicks.
    void ClickAt(double x, double y) {
        // Adding the top padding makes y = 0 the first row of the game area, and a negative y
        // lands in the advert band above it.
        Move(x, y + DefLib::GetTopPadding());
        Tick();
        // No press is sent: the release alone is enough to set off the link check, at the position
        // the tick has just sampled.
        MouseUp();
    }
    // Reads the whole trace again on each call, so the list covers the run so far. Tests that
    // click several times therefore compare its size with the size before the click.
    std::vector<OpenedAddress> Opened() { return OpenedAddresses(platform.trace.Lines()); }
    // The text of the one tweet opened since `from`, checked to be well formed on the way.
    std::string TweetSince(size_t from, const std::string& variable) {
        // `from` is the number of addresses opened before the click, so exactly one more must be
        // there now. A second address, or none at all, is a failure.
        std::vector<OpenedAddress> opened = Opened();
        EXPECT_EQ(opened.size(), from + 1);
        // A gtest ASSERT cannot be used in a function that returns a value, so the count is tested
        // again by hand. Without this return, back() could be called on an empty list.
        if (opened.size() != from + 1) return "";
        const OpenedAddress& tweet = opened.back();
        EXPECT_EQ(tweet.target, "_blank");
        const std::string prefix = kTweet + "?" + variable + "=";
        EXPECT_EQ(tweet.url.substr(0, prefix.size()), prefix) << tweet.url;
        const std::string value = tweet.url.substr(prefix.size());
        // Plain text such as "abc" decodes to itself, so comparing the decoded text alone would
        // not show that the value was encoded. That is why the raw value is checked first.
        EXPECT_TRUE(IsPercentEncoded(value)) << value;
        return PercentDecode(value);
    }
};

// The box is half open on both axes. The expectations fit a size of 84: x from 300 up to but not
// including 384, y from 150 up to but not including 234.
TEST_F(MainLinksTest, TheTweetBoxHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
    Start(pf::Mode::Web);
    sys().SetTwitterButton(300, 150);
    struct Case {
        double x, y;
        bool opens;
    };
    // The pair (383.5, 233.5) must still hit, so a fractional position may not be rounded up to
    // 384 and 234 before it is compared. The misses step off one edge at a time, and the last one
    // leaves by the right and the bottom together.
    const Case cases[] = {
        {300, 150, true},   {383, 233, true}, {383.5, 233.5, true}, {340, 190, true},  {384, 150, false},
        {300, 234, false},  {299, 150, false}, {300, 149, false},    {384, 234, false},
    };
    for (const Case& c : cases) {
        // The trace is not cleared between the cases, so each click is judged by how much the list
        // grows.
        const size_t before = Opened().size();
        ClickAt(c.x, c.y);
        EXPECT_EQ(Opened().size() - before, c.opens ? 1u : 0u) << c.x << ", " << c.y;
    }
}

TEST_F(MainLinksTest, ABoxOfWidthZeroOrLessNeverMatches) {
    Start(pf::Mode::Android);
    // With width -10 a box at x = 0 would cover -10 to 0 if its edges were swapped into order, and
    // the click at -5 would then hit. The test rules that reading out along with the plain zero
    // width.
    for (int width : {0, -10}) {
        sys().SetAdvertiseButton(0, 0, width, 300);
        // Starting 100 above the game area with height 300, this box spans y = 0, so nothing but
        // its width can keep the clicks out.
        sys().SetTopAdvertiseButton(0, -100, width, 300);
        // SetTwitterButton takes a position and no size, so the width and height are written
        // straight into the fields.
        sys().m_nTwitterWidth = width;
        sys().m_nTwitterHeight = 300;
        for (double x : {-5.0, 0.0, 5.0}) ClickAt(x, 0);
    }
    EXPECT_TRUE(Opened().empty());
}

TEST_F(MainLinksTest, ClearingTheUrlButtonsLeavesTheTopAdvert) {
    Start(pf::Mode::IPhone);
    sys().SetTwitterButton(10, 10);
    sys().SetAdvertiseButton(200, 10, 100, 50);
    sys().SetTopAdvertiseButton(0, -100, 450, 100);
    // Clears the tweet box and the advert box by setting position and size to zero, and a zero
    // width can no longer match. The top advert box has to be switched off separately, with a
    // SetTopAdvertiseButton call of zeros.
    sys().ClearUrlButton();
    const Main& m = sys();
    EXPECT_EQ(std::vector<int>({m.m_nTwitterXPos, m.m_nTwitterYPos, m.m_nTwitterWidth, m.m_nTwitterHeight,
                                m.m_nAdvertiseXPos, m.m_nAdvertiseYPos, m.m_nAdvertiseWidth, m.m_nAdvertiseHeight}),
              std::vector<int>(8, 0));
    // Both points lay inside the boxes before the clear: (20, 20) in the tweet box that began at
    // 10, 10, and (250, 20) in the advert box that ran from 200 to 300.
    ClickAt(20, 20);
    ClickAt(250, 20);
    EXPECT_TRUE(Opened().empty());
    // y = -50 is inside the top advert box, which runs from -100 to 0, so this click still opens
    // its address.
    ClickAt(20, -50);
    EXPECT_EQ(Opened().size(), 1u);
}

// The offline advert picture's box covers the advert band above the game area.
TEST_F(MainLinksTest, TheTopAdvertBoxOnPhonesOpensTheBuildsAdvert) {
    struct Case {
        pf::Mode mode;
        int lang;
        std::string address;
    };
    // On a phone the Japanese setting leads to the store page of that platform, while English
    // leads to one and the same page on both.
    const std::vector<Case> cases = {
        {pf::Mode::Android, Def::LANG_JP, std::string(LinkSettings::ANDROID_STORE_PAGE) + LinkSettings::ANDROID_STORE_ID},
        {pf::Mode::IPhone, Def::LANG_JP, std::string(LinkSettings::IPHONE_STORE_PAGE) + LinkSettings::IPHONE_STORE_ID},
        {pf::Mode::Android, Def::LANG_EN, kMaker + "/index_e.html"},
        {pf::Mode::IPhone, Def::LANG_EN, kMaker + "/index_e.html"},
    };
    for (const Case& c : cases) {
        StartFresh(c.mode);
        // Set after the start, because a start without a stored config picks the language from the
        // system and would replace an earlier choice.
        sys().m_Config.SetLanguage(c.lang);
        sys().SetTopAdvertiseButton(0, -Def::TOP_AD_SIZE, Def::SCR_MIN_WIDTH, Def::TOP_AD_SIZE);
        // Of the three clicks this one alone is inside the box. The other two try its open bottom
        // edge at y = 0 and a point beyond its top, which is why a single address is expected.
        ClickAt(225, -50);
        ClickAt(225, 0);  // the game area's first row lies below the band
        ClickAt(225, -101);
        const std::vector<OpenedAddress> opened = Opened();
        // An ASSERT, because the next lines read opened[0] and must not run on an empty list.
        ASSERT_EQ(opened.size(), 1u) << c.address;
        EXPECT_EQ(opened[0].url, c.address);
        EXPECT_EQ(opened[0].target, "_blank");
        // A box of size zero is how the advert is switched off. The count stays at the 1 left by
        // the first click.
        sys().SetTopAdvertiseButton(0, 0, 0, 0);
        ClickAt(225, -50);
        EXPECT_EQ(Opened().size(), 1u) << "switched off";
    }
}

TEST_F(MainLinksTest, TheAdvertTableByLanguageAndBuild) {
    const std::string english = kMaker + "/index_e.html";
    // Rows are languages, Japanese first, and columns are builds in the numeric order of pf::Mode:
    // web, Android, iPhone.
    const std::string table[2][3] = {
        {kMaker + "/mobile/", std::string(LinkSettings::ANDROID_STORE_PAGE) + LinkSettings::ANDROID_STORE_ID,
         std::string(LinkSettings::IPHONE_STORE_PAGE) + LinkSettings::IPHONE_STORE_ID},
        {english, english, english},
    };
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        StartFresh(mode);
        // Each language opens two addresses in a row, one per call, and both calls must lead to
        // the same place. The trace then holds Japanese, Japanese, English, English.
        for (int lang : {Def::LANG_JP, Def::LANG_EN}) {
            sys().m_Config.SetLanguage(lang);
            sys().GotoAdvertise();
            sys().GotoTopAdvertise();
        }
        const std::vector<OpenedAddress> opened = Opened();
        const int b = static_cast<int>(mode);
        EXPECT_EQ(opened.size(), 4u);
        for (size_t i = 0; i < opened.size(); i++) {
            // i / 2 turns the opening order into the table row: 0 and 1 give row 0, 2 and 3 give
            // row 1.
            EXPECT_EQ(opened[i].url, table[i / 2][b]) << b << " " << i;
            EXPECT_TRUE(pf::IsWebAddress(opened[i].url));
        }
    }
}

// Boxes are tested independently, tweet first; the click stays the game's to poll.
TEST_F(MainLinksTest, AClickInsideTwoBoxesOpensBothAndStaysPending) {
    Start(pf::Mode::Web);
    TickToTitle();
    sys().SetTwitterButton(100, 100);
    sys().SetAdvertiseButton(150, 150, 100, 100);
    // The tweet box begins at 100 and the advert box at 150, so (160, 160) is in the overlap of
    // the two.
    Move(160, 160);
    Tick();
    // Unlike ClickAt, this sends a full press and release, and no tick follows before the click is
    // polled at the end.
    MouseDown();
    MouseUp();
    const std::vector<OpenedAddress> opened = Opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].url.substr(0, kTweet.size()), kTweet);
    // No language was set in this test, so the English address also shows which language the
    // fixture's run starts in.
    EXPECT_EQ(opened[1].url, kMaker + "/index_e.html");
    // Opening the links must not use the click up. The game can still react to it after both
    // addresses have gone out.
    EXPECT_TRUE(MouseLib::IsClick());
}

// The text is joined with single spaces from title, progress, page, tags and build. For English on
// Android with normal cleared it begins "[Lumora Tovari!] Normal Cleared!" and ends "#Lumora
// (Android)".
TEST_F(MainLinksTest, TheTweetTextOverFlagsLanguagesAndBuilds) {
    const std::string page[2] = {kMaker + "/jump/lumora.html", kMaker + "/jump/lumora_e.html"};
    const std::string title[2] = {"【Tovari！Lumora】", "[Lumora Tovari!]"};
    const std::string tags[2] = {"#Lumora #mivvel", "#Lumora"};
    const std::string builds[3] = {"(Web)", "(Android)", "(iPhone)"};
    struct Progress {
        bool normal, hard;
        std::string phrase[2];
    };
    // Hard cleared without normal counts as not cleared: normal is asked first.
    const Progress progress[] = {
        {false, false, {"プレイ中！", "Play Now!"}},
        {false, true, {"プレイ中！", "Play Now!"}},
        {true, false, {"ノーマルモードクリア！", "Normal Cleared!"}},
        {true, true, {"ハードモードクリア！", "Hard Cleared!"}},
    };
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        const int b = static_cast<int>(mode);
        StartFresh(mode);
        sys().SetTwitterButton(100, 100);
        for (const Progress& p : progress) {
            // A reference to the live record, so the flags set here are the ones the tweet text
            // reads. Both are reset first, because the four progress cases share one run and would
            // otherwise inherit flags from the case before.
            CUserData& record = PlayerLib::GetSaveData();
            record.ResetFlag(EventFlag::FLAG_CLEAR_NORMAL);
            record.ResetFlag(EventFlag::FLAG_CLEAR_HARD);
            if (p.normal) record.SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
            if (p.hard) record.SetFlag(EventFlag::FLAG_CLEAR_HARD);
            for (int lang : {Def::LANG_JP, Def::LANG_EN}) {
                sys().m_Config.SetLanguage(lang);
                // One run makes eight tweets, four progress cases in two languages, so the count
                // is taken afresh before each click.
                const size_t before = Opened().size();
                ClickAt(120, 120);
                const std::string expected =
                    title[lang] + " " + p.phrase[lang] + " " + page[lang] + " " + tags[lang] + " " + builds[b];
                // The variable is called "status" on the web build and "text" on the phones.
                EXPECT_EQ(TweetSince(before, b == 0 ? "status" : "text"), expected);
                // The same text is also read straight from the game as UTF-16. If this holds and
                // the line above fails, the encoding or the address is at fault, not the wording.
                EXPECT_EQ(StrLib::Utf16ToUtf8(sys().GetTweetMessage()), expected);
            }
        }
    }
}

// Whatever the text holds, the browser gets one http address whose variable decodes back to it.
TEST_F(MainLinksTest, AHostileTweetTextStaysInsideItsVariable) {
    // An unencoded & would begin a second variable and an unencoded # would end the query. The
    // ready-made %00 and %23 test the percent sign itself: it has to be encoded as %25, or "%23"
    // would come back as "#".
    const std::u16string hostile =
        u"\"; rm -rf ~; echo $(id) `id` | tee & x=1&status=evil#frag\n--new-window file:///etc/passwd %00 %23 ありがとう";
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        StartFresh(mode);
        // Calls the sending function directly, without a box or a click, so the text can be chosen
        // freely.
        DefLib::SendTwitter(hostile);
        EXPECT_EQ(TweetSince(0, mode == pf::Mode::Web ? "status" : "text"), StrLib::Utf16ToUtf8(hostile));
        const std::string url = Opened().at(0).url;
        EXPECT_TRUE(pf::IsWebAddress(url));
        // None of these characters may appear unencoded anywhere in the address. The ?, = and %
        // are left out of the list because a correct address contains them.
        EXPECT_EQ(url.find_first_of(" \n\"'`$;|&#"), std::string::npos) << url;
    }
}

TEST_F(MainLinksTest, OnlyWebAddressesReachTheBrowser) {
    Start(pf::Mode::Web);
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "--help", "https://"})
        DefLib::JumpURL(address);
    EXPECT_TRUE(Opened().empty());
    // A valid address in the same run shows that the empty trace above came from refusing the
    // others, not from a browser call that never works.
    DefLib::JumpURL(kMaker + "/");
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0].target, "_blank");
}

}  // namespace
