// The advert band of the phone builds on the headless host: the page lists, the turn of
// pages, the offline picture with its click rectangle, the click throttle and every kind
// of location the advert page can move to; the web build has no band.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AdLib.h"
#include "AdView_Mobile/AdList.h"
#include "AdView_Mobile/CAdView.h"
#include "CChrPrm.h"
#include "Def.h"
#include "DefLib.h"
#include "GameLib.h"
#include "LinkSettings.h"
#include "Main.h"
#include "Scena/CScena_Title.h"
#include "Scena/CTitleMenu.h"
#include "entry/Entry.h"
#include "platform/Platform.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "support/GameRun.h"

namespace {

// Android page addresses all start with this script; the tests append the query, for example
// "?lang=1&page=3" for the fourth English page.
const std::string kScript = std::string(LinkSettings::AD_SCRIPT_HOST) + "/game/lumora/ad/ad.cgi";

// Runs a whole game up to the title for each test and watches the advert band from outside. A test
// calls Begin first, since the accessors reach into the running game, then drives the host with
// injected web view events, taps and steps. Results are read back from three places: the trace for
// loaded addresses, the host's list of opened links, and the view's own fields. Mark and Loads
// work as a pair, so that a test sees only the loads its own action caused.
class AdvertRun : public ::testing::Test {
protected:
    // gtest calls this before the fixture's members are destroyed, so the entry is reset while the
    // host still exists.
    void TearDown() override { lumora::ResetEntry(); }

    // Mode, network and language go in as start options because the start-up itself already picks
    // the first pages or the offline picture. A test that calls this more than once resets the
    // entry between rounds, as the old host lives on until the new game has reached the title.
    void Begin(pf::Mode mode, bool offline = false, const std::string& lang = "en") {
        pf::HostOptions options;
        options.mode = mode;
        options.offline = offline;
        options.language = lang;
        host = StartGameToTitle(options);
        host->Step();
    }
    Main& sys() { return *lumora::EntryMain(); }
    CAdView& view() { return *sys().m_AdView; }
    // The addresses the web view loaded from the given trace line on.
    std::vector<std::string> Loads(size_t from = 0) {
        std::vector<std::string> out;
        const auto& lines = pf::Get().trace.Lines();
        for (size_t i = from; i < lines.size(); i++) {
            // The search text is 14 characters long, so the address starts at the match plus 14
            // and runs to the end of the trace line.
            const size_t at = lines[i].find(" webview load ");
            if (at != std::string::npos) out.push_back(lines[i].substr(at + 14));
        }
        return out;
    }
    // Taken before an action and handed to Loads, this index hides everything traced earlier.
    size_t Mark() { return pf::Get().trace.Lines().size(); }
    // The step after the injection lets the game handle the event before the helper returns. It
    // also costs one tick, which the throttle tests count on.
    void Location(const std::string& url) {
        pf::ScriptEvent ev;
        ev.kind = pf::ScriptEvent::Kind::WebViewLocation;
        ev.url = url;
        host->Inject(ev);
        host->Step();
    }
    // Also costs one tick. Until this event comes, a new location counts as the page moving itself
    // and not as a tap.
    void Loaded() {
        pf::ScriptEvent ev;
        ev.kind = pf::ScriptEvent::Kind::WebViewLoaded;
        host->Inject(ev);
        host->Step();
    }
    // A click counter is taken while its value is above zero, so this gives the number of taps
    // still held against the player.
    int TakenCounters() {
        return static_cast<int>(std::count_if(std::begin(view().m_anClickList), std::end(view().m_anClickList),
                                              [](int n) { return n > 0; }));
    }
    bool OfflinePictureShown() {
        // Being in use is not enough: the work must also carry the offline picture's symbol. The
        // clip is tested before its symbol is read, so a work without a clip simply gives false.
        const CChrWork* picture = sys().m_Char->Get(Def::CHRWORK_ADVERTISE);
        return picture->IsUse() && picture->GetClip() && picture->GetClip()->Symbol()->name == "chsym081_mc";
    }

    std::unique_ptr<pf::HeadlessHost> host;
};

TEST_F(AdvertRun, PageListsHoldSevenPagesForEachBuildAndLanguage) {
    for (int lang : {Def::LANG_JP, Def::LANG_EN}) {
        // ASSERT and not EXPECT, because the loop below indexes seven entries.
        ASSERT_EQ(AdList::LIST_AND[lang].size(), 7u);
        ASSERT_EQ(AdList::LIST_IPH[lang].size(), 7u);
        for (int page = 0; page < 7; page++) {
            // Pages 0 and 1 belong to the opening slot, pages 2 to 6 to the game slot.
            const int slot = page < 2 ? AdList::_OPEN : AdList::_GAME;
            const AdList::Entry& android = AdList::LIST_AND[lang][static_cast<size_t>(page)];
            EXPECT_EQ(android.url, kScript + "?lang=" + std::to_string(lang) + "&page=" + std::to_string(page));
            EXPECT_EQ(android.slot, slot);
            const AdList::Entry& iphone = AdList::LIST_IPH[lang][static_cast<size_t>(page)];
            EXPECT_EQ(iphone.slot, slot);
            // On the iPhone only the opening pages depend on the language, and both entries of a
            // slot's list may name the same file.
            const std::string open = lang == Def::LANG_JP ? "/iphone_ad/ad_ip_1.html" : "/iphone_ad/ad_ip_e.html";
            EXPECT_EQ(iphone.url, page < 2 ? open : "/iphone_ad/ad_ip_2.html");
        }
    }
}

// The start-up shows a random opening page, the title the other one; every later update of
// a slot shows that slot's next page in list order.
TEST_F(AdvertRun, PagesOfASlotTakeTurnsInListOrder) {
    Begin(pf::Mode::Android);
    const std::vector<std::string> start = Loads();
    ASSERT_EQ(start.size(), 2u);
    // Which opening page comes first is random, so only the difference between the two can be
    // checked here.
    EXPECT_NE(start[0], start[1]);
    for (const std::string& url : start) EXPECT_TRUE(url.rfind(kScript + "?lang=1&page=", 0) == 0) << url;
    size_t from = Mark();
    AdLib::Update(AdList::_OPEN);
    AdLib::Update(AdList::_OPEN);
    // The slot has just two pages, so after both were shown at start-up the next two updates
    // repeat them in the same order.
    EXPECT_EQ(Loads(from), (std::vector<std::string>{start[0], start[1]}));

    from = Mark();
    // Six updates over five pages, so the last one must wrap round to the first page shown.
    for (int i = 0; i < 6; i++) AdLib::Update(AdList::_GAME);
    const std::vector<std::string> game = Loads(from);
    ASSERT_EQ(game.size(), 6u);
    // The game slot's starting page is not fixed either; it is read from the last digit of the
    // address, which works because every page number has one digit.
    const int first = game[0].back() - '0';
    for (int i = 0; i < 6; i++) {
        // With first = 5 this gives 5, 6, 2, 3, 4, 5: the offset from page 2 wraps at five and
        // never reaches the opening pages.
        const int page = 2 + (first - 2 + i) % 5;
        EXPECT_EQ(game[static_cast<size_t>(i)], kScript + "?lang=1&page=" + std::to_string(page)) << i;
    }
    EXPECT_EQ(view().m_nMode, AdList::_GAME);
}

TEST_F(AdvertRun, TheIPhonePagesAreLocalFilesShownEvenWithoutANetwork) {
    Begin(pf::Mode::IPhone, true);
    const std::vector<std::string> start = Loads();
    ASSERT_EQ(start.size(), 2u);
    // Both opening entries are the same file on the iPhone, so the two loads are equal here,
    // unlike on Android.
    for (const std::string& url : start) EXPECT_EQ(url, "file:///app/iphone_ad/ad_ip_e.html");
    EXPECT_FALSE(OfflinePictureShown());
    const size_t from = Mark();
    AdLib::Update(AdList::_GAME);
    EXPECT_EQ(Loads(from), std::vector<std::string>{"file:///app/iphone_ad/ad_ip_2.html"});
}

// Ten minutes from the making of the view, whatever updates came between.
TEST_F(AdvertRun, TheTurnComesEveryTenMinutesAndAnUpdateDoesNotRestartIt) {
    Begin(pf::Mode::Android);
    const int count = view().m_nTimeCount;
    EXPECT_EQ(count, static_cast<int>(host->Tick()));
    AdLib::Update(AdList::_GAME);
    EXPECT_EQ(view().m_nTimeCount, count);
    // Setting the counter three ticks short saves stepping through the whole interval: two steps
    // reach UPDATE_AD_FRAME - 1 with no load, the third reaches the limit, loads a page and sets
    // the counter to 0.
    view().m_nTimeCount = Def::UPDATE_AD_FRAME - 3;
    size_t from = Mark();
    host->Step(2);
    EXPECT_TRUE(Loads(from).empty());
    host->Step();
    const std::vector<std::string> turned = Loads(from);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_NE(turned[0].find("&page="), std::string::npos);
    EXPECT_GE(turned[0].back() - '0', 2) << "the slot of the last update turns";
    EXPECT_EQ(view().m_nTimeCount, 0);
}

TEST_F(AdvertRun, WithoutANetworkTheOfflinePictureFillsTheBandAndOpensTheAdvert) {
    Begin(pf::Mode::Android, true);
    EXPECT_TRUE(Loads().empty());
    EXPECT_EQ(view().m_View, nullptr);
    ASSERT_TRUE(OfflinePictureShown());
    EXPECT_EQ(sys().m_nTopAdvXPos, 0);
    // The rectangle is in game coordinates, whose zero lies below the band: y = -100 is row 0 of
    // the frame, so the tap at (300, 50) further down falls inside it.
    EXPECT_EQ(sys().m_nTopAdvYPos, -100);
    EXPECT_EQ(sys().m_nTopAdvWidth, 450);
    EXPECT_EQ(sys().m_nTopAdvHeight, 100);
    // No page was ever loaded: no turn is counted.
    host->Step(30);
    EXPECT_EQ(view().m_nTimeCount, 0);

    const pf::Bitmap frame = host->Frame();
    const std::string file = (std::filesystem::temp_directory_path() / "advert_android_offline.png").string();
    EXPECT_TRUE(pf::HeadlessHost::WritePng(frame, file));
    // Counts the pixels of the 450 by 100 band that are not black. The mask drops the alpha byte,
    // so an opaque black pixel does not count; more than 22500 of 45000 must be lit.
    int lit = 0;
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 450; x++) lit += (frame.GetPixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 450 * 100 / 2) << "the picture fills the band";

    host->Tap(300, 50);
    host->Step(2);
    EXPECT_EQ(host->opened(), std::vector<std::string>{Main::AD_URL_TABLE[Def::LANG_EN][Def::EXECMODE_ANDROID] +
                                                       " _blank"});

    // The network comes back: the next update makes the view again and drops the picture.
    pf::Get().network.up = true;
    const size_t from = Mark();
    AdLib::Update(AdList::_GAME);
    EXPECT_EQ(Loads(from).size(), 1u);
    EXPECT_NE(view().m_View, nullptr);
    EXPECT_FALSE(sys().m_Char->Get(Def::CHRWORK_ADVERTISE)->IsUse());
    // The click rectangle goes away together with the picture, so that a tap on the band belongs
    // to the web view again.
    EXPECT_EQ(sys().m_nTopAdvWidth, 0);
}

TEST_F(AdvertRun, NoNetworkInformationCountsAsNoNetwork) {
    Begin(pf::Mode::Android);
    // Only the support flag is cleared, so the view made at the start has to be dropped by the
    // next update.
    pf::Get().network.supported = false;
    AdLib::Update(AdList::_OPEN);
    EXPECT_TRUE(OfflinePictureShown());
    EXPECT_EQ(view().m_View, nullptr);
}

// One row of the table below. Whether a row counts as a tap is not stored: the test derives it
// from loadedFirst and the location.
struct LocationCase {
    const char* name;
    bool loadedFirst;   // the page has finished loading before the location comes
    std::string location;  // "=" for the page shown
    // True when the location must reach the host's opened links; a tap on a refused address has
    // false here.
    bool opens;
};

// Only a tap counts: a location leaving the finished page. Anything but a web address
// is never handed on; a tap puts the advert page back in the band.
TEST_F(AdvertRun, EachKindOfLocationOnEachPhoneBuild) {
    const LocationCase cases[] = {
        // name                 loaded first  location                         opens
        {"own reload",          true,         "=",                             false},
        {"own reload, loading", false,        "=",                             false},
        {"redirect",            false,        kScript + "?redirected=1",       false},
        {"tap to https",        true,         "https://shop.example.org/item", true},
        {"tap to http",         true,         "http://shop.example.org/item",  true},
        {"javascript",          true,         "javascript:alert(1)",           false},
        {"file",                true,         "file:///etc/passwd",            false},
        {"app scheme",          true,         "market://details?id=x",         false},
    };
    for (pf::Mode mode : {pf::Mode::Android, pf::Mode::IPhone}) {
        for (const LocationCase& c : cases) {
            SCOPED_TRACE(std::string(mode == pf::Mode::Android ? "Android " : "iPhone ") + c.name);
            Begin(mode);
            if (c.loadedFirst) Loaded();
            // Read afresh in each round because the opening page is random.
            const std::string shown = view().m_strShowURL;
            const std::string location = c.location == "=" ? shown : c.location;
            // Separate from c.opens: the "javascript" row is a tap that takes a counter and brings
            // the advert page back, yet opens nothing.
            const bool tap = c.loadedFirst && location != shown;
            const size_t from = Mark();
            Location(location);
            EXPECT_EQ(host->opened().size(), c.opens ? 1u : 0u);
            if (c.opens) {
                EXPECT_EQ(host->opened()[0], location + " _blank");
            }
            EXPECT_EQ(TakenCounters(), tap ? 1 : 0);
            EXPECT_EQ(Loads(from), tap ? std::vector<std::string>{shown} : std::vector<std::string>{});
            if (tap) {
                EXPECT_EQ(host->webView().Location(), shown) << "the advert page stays in the band";
            }
            // TearDown runs once for the whole test, so each round has to clear the game itself
            // before the next Begin.
            lumora::ResetEntry();
        }
    }
}

// The page moved itself while loading: coming back to that page after the load is its own.
TEST_F(AdvertRun, ARedirectingAdvertNeverLoops) {
    Begin(pf::Mode::Android);
    const std::string target = kScript + "?served=3";
    // Comes before the load has finished, so the view takes the target as the page's own.
    Location(target);
    Loaded();
    Location(target);
    // The address first asked for is also still the page's own after the redirect, so neither
    // location is a tap.
    Location(view().m_strShowURL);
    EXPECT_TRUE(host->opened().empty());
    EXPECT_EQ(TakenCounters(), 0);
    // A foreign address still counts, which shows that the view has not just gone deaf.
    Location("https://shop.example.org/");
    EXPECT_EQ(host->opened().size(), 1u);
}

TEST_F(AdvertRun, SixTapsWithin72TicksDropTheViewForTheRun) {
    Begin(pf::Mode::Android);
    Loaded();
    // Every tap reloads the advert page, so Loaded must follow each one; otherwise the next
    // location would pass for a redirect. Five rounds of two ticks put the sixth tap ten ticks
    // after the first, well inside the limit.
    for (int i = 0; i < 5; i++) {
        Location("https://shop.example.org/" + std::to_string(i));
        Loaded();
    }
    EXPECT_EQ(host->opened().size(), 5u);
    EXPECT_NE(view().m_View, nullptr);
    Location("https://shop.example.org/6");
    EXPECT_EQ(host->opened().size(), 5u) << "the tripping tap opens nothing";
    EXPECT_TRUE(view().m_bWifiNG);
    EXPECT_EQ(view().m_View, nullptr);
    EXPECT_TRUE(OfflinePictureShown());
    // The network itself was never taken down; tripping the throttle alone makes this false.
    EXPECT_FALSE(AdLib::IsNetEnabled());
    // For the rest of the run, with a working network.
    AdLib::Update(AdList::_GAME);
    host->Step(100);
    EXPECT_TRUE(OfflinePictureShown());
    EXPECT_EQ(view().m_View, nullptr);
    host->Tap(100, 50);
    host->Step(2);
    EXPECT_EQ(host->opened().size(), 6u) << "the offline picture still opens the advert";
}

// Five taps two ticks apart, then five more: each counter is free once its 72 ticks are over.
TEST_F(AdvertRun, ACounterIsFreeAgainAfter72Ticks) {
    struct Case {
        int secondRoundAfter;  // ticks from the first tap to the first tap of the second round
        bool trips;
    };
    // The two cases stand on either side of the limit: at exactly MAX_CLICK_FRAME ticks the first
    // counter is free again, one tick earlier it is not.
    for (const Case c : {Case{CAdView::MAX_CLICK_FRAME, false}, Case{CAdView::MAX_CLICK_FRAME - 1, true}}) {
        SCOPED_TRACE(c.secondRoundAfter);
        Begin(pf::Mode::IPhone);
        Loaded();
        for (int round = 0; round < 2 && !view().m_bWifiNG; round++) {
            for (int i = 0; i < 5; i++) {
                Location("https://shop.example.org/" + std::to_string(i));
                Loaded();
            }
            // The first round has used ten ticks, two for each tap, so they are taken off. For 72
            // this steps 62 times and the next tap comes exactly 72 ticks after the first.
            if (round == 0) host->Step(c.secondRoundAfter - 10);
        }
        EXPECT_EQ(view().m_bWifiNG, c.trips);
        // When the first tap of the second round trips, the four after it open nothing either,
        // which leaves the five of the first round.
        EXPECT_EQ(host->opened().size(), c.trips ? 5u : 10u);
        lumora::ResetEntry();
    }
}

TEST_F(AdvertRun, ErrorEventsOfTheViewAreHeardAndIgnored) {
    Begin(pf::Mode::Android);
    // The test calls the handler directly, so it must be set before going on.
    ASSERT_TRUE(host->webView().onError);
    const size_t from = Mark();
    host->webView().onError("net::ERR_NAME_NOT_RESOLVED");
    host->Step();
    EXPECT_NE(view().m_View, nullptr);
    EXPECT_FALSE(OfflinePictureShown());
    EXPECT_TRUE(Loads(from).empty());
}

TEST_F(AdvertRun, ALanguageSwitchOnTheTitleShowsAnOpeningPageOfTheNewLanguageAtOnce) {
    Begin(pf::Mode::Android);
    const CChrWork* japanese = sys().m_Scena_Title->m_Title.m_Menu->GetItem(CTitle::MENU_LANG_JP);
    const size_t from = Mark();
    // The button's position is in game coordinates, so the top padding is added to get a screen
    // position; the 10 moves the tap from the corner into the button.
    host->Tap(japanese->GetXPos() + 10, japanese->GetYPos() + 10 + DefLib::GetTopPadding());
    host->Step(2);
    ASSERT_EQ(GameLib::GetLanguage(), Def::LANG_JP);
    const std::vector<std::string> loads = Loads(from);
    // A single load within two ticks shows that the switch does not wait for the ten-minute turn.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_TRUE(loads[0].rfind(kScript + "?lang=0&page=", 0) == 0) << loads[0];
    EXPECT_LT(loads[0].back() - '0', 2);
}

TEST_F(AdvertRun, TheWebBuildHasNoBand) {
    Begin(pf::Mode::Web);
    host->Step(5);
    EXPECT_TRUE(Loads().empty());
    EXPECT_FALSE(host->webView().IsCreated());
    EXPECT_EQ(view().m_View, nullptr);
    EXPECT_FALSE(sys().m_Char->Get(Def::CHRWORK_ADVERTISE)->IsUse());
    // IsDisp does not depend on a view being there: it is true here although none was made.
    EXPECT_TRUE(AdLib::IsDisp());
}

}  // namespace
