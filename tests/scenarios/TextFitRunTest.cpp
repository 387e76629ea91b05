// Every fixed text of every window, in both languages and on every build, laid
// out as a player meets it and measured with the font the game ships: a line's
// ink stays inside its own field and inside its window's frame, and covers
// neither another line nor a button of its window; a caption under a button is
// no wider than the button. The windows, their lines and their buttons are read
// from the window manager and the display tree, so a new window or line is
// checked without being listed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DefLib.h"
#include "GameLib.h"
#include "StrLib.h"
#include "UTF8.h"
#include "WinLib.h"
#include "Scena/CScena_Achieve.h"
#include "Scena/CScena_Config.h"
#include "Scena/CScena_Game.h"
#include "Scena/CScena_Title.h"
#include "platform/Assets.h"
#include "platform/Font.h"
#include "platform/Renderer.h"
#include "support/MenuRun.h"
#include "support/PngPicture.h"
#include "support/RunBinary.h"
#include "window/CWinManage.h"
#include "window/CWin_Achieve.h"
#include "window/CWin_AchieveConf.h"
#include "window/CWin_Box.h"
#include "window/CWin_Config.h"
#include "window/CWin_Credit.h"
#include "window/CWin_Event.h"
#include "window/CWin_GameMenu.h"
#include "window/CWin_Help.h"
#include "window/CWin_Pause.h"
#include "window/CWin_SysYesNo.h"
#include "window/CWin_Tweet.h"
#include "window/CWin_ZukanM.h"

namespace fs = std::filesystem;

namespace {

using Menu = CWin_MainMenu;

std::string Show(const pf::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ") " << r.w << " x " << r.h;
    return s.str();
}

bool Inside(const pf::Rect& inner, const pf::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Which pixels of a box a drawing covers, and the box of those pixels.
struct Ink {
    pf::Rect box;
    std::vector<bool> on;  // row by row over `box`
    bool At(int x, int y) const { return box.Contains(x, y) && on[size_t((y - box.y) * box.w + (x - box.x))]; }
};

// The pixels of `bmp` (its top-left at `at`) that are at least a quarter opaque.
Ink InkOf(const pf::Bitmap& bmp, int atX, int atY) {
    int minX = bmp.Width(), minY = bmp.Height(), maxX = -1, maxY = -1;
    auto solid = [&](int x, int y) { return (bmp.GetPixel(x, y) >> 24) >= 64; };
    for (int y = 0; y < bmp.Height(); y++)
        for (int x = 0; x < bmp.Width(); x++)
            if (solid(x, y)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    Ink ink;
    if (maxX < 0) return ink;
    ink.box = {atX + minX, atY + minY, maxX - minX + 1, maxY - minY + 1};
    for (int y = minY; y <= maxY; y++)
        for (int x = minX; x <= maxX; x++) ink.on.push_back(solid(x, y));
    return ink;
}

// A line's glyphs in its window's units, as the field draws them but not cut at its edges.
Ink TextInk(const pf::TextField& field) {
    int x = 0, y = 0;
    const pf::Bitmap bmp = field.RenderedWhole(x, y);
    if (bmp.IsEmpty()) return {};
    return InkOf(bmp, x + int(std::lround(field.x)), y + int(std::lround(field.y)));
}

// A button (a clip and what it holds) in its window's units.
Ink ClipInk(const pf::Clip& clip) {
    double l = 0, t = 0, r = 0, b = 0;
    clip.ContentBounds(l, t, r, b);
    const int x0 = int(std::floor(clip.x + l * clip.scaleX)) - 1, y0 = int(std::floor(clip.y + t * clip.scaleY)) - 1;
    const int w = int(std::ceil((r - l) * clip.scaleX)) + 2, h = int(std::ceil((b - t) * clip.scaleY)) + 2;
    if (w <= 0 || h <= 0) return {};
    pf::Bitmap bmp(w, h);
    pf::RenderTree(clip, bmp, {clip.scaleX, clip.scaleY, clip.x - x0, clip.y - y0});
    return InkOf(bmp, x0, y0);
}

// Whether two drawings share a pixel, or, with `margin` 1, touch.
bool Meet(const Ink& a, const Ink& b, int margin = 0) {
    const pf::Rect grown{a.box.x - margin, a.box.y - margin, a.box.w + 2 * margin, a.box.h + 2 * margin};
    const pf::Rect both = grown.Intersect(b.box);
    for (int y = both.y; y < both.y + both.h; y++)
        for (int x = both.x; x < both.x + both.w; x++) {
            if (!b.At(x, y)) continue;
            for (int dy = -margin; dy <= margin; dy++)
                for (int dx = -margin; dx <= margin; dx++)
                    if (a.At(x + dx, y + dy)) return true;
        }
    return false;
}

struct Button {
    Ink ink;
    bool canvas;  // a picture the game paints while it runs
};

struct Line {
    std::string text;
    Ink ink;
    pf::Rect field;
};

// What the checks found wrong on the windows now open, one line each.
std::vector<std::string> Misfits(Main& sys, const std::string& where) {
    std::vector<std::string> out;
    const CWinManage& manager = *sys.m_Window;
    for (int i = 0; i < manager.GetCount(); i++) {
        CWin_Base* win = manager.Get(i);
        if (!win || !win->IsOpened() || !win->IsShow() || !win->visible) continue;
        const std::string name = where + " " + win->GetName() + ": ";
        std::vector<Line> lines;
        std::vector<Button> buttons;
        for (const pf::DisplayObject* child : win->Children()) {
            if (!child->visible) continue;
            if (auto* field = dynamic_cast<const pf::TextField*>(child)) {
                Ink ink = TextInk(*field);
                if (ink.box.Empty()) continue;
                lines.push_back({StrLib::Utf16ToUtf8(field->Text()), std::move(ink),
                                 {int(field->x), int(field->y), int(field->width), int(field->height)}});
            } else if (auto* clip = dynamic_cast<const pf::Clip*>(child)) {
                Ink ink = ClipInk(*clip);
                bool canvas = false;
                for (const pf::DisplayObject* part : clip->Children())
                    canvas = canvas || dynamic_cast<const pf::BitmapNode*>(part) != nullptr;
                if (!ink.box.Empty()) buttons.push_back({std::move(ink), canvas});
            }
        }
        // The frame's line runs along the window's edge; a frameless window (the in-game panel) has no bounds.
        const bool framed = !win->GetFlag(CWin_Base::F_NO_FRAME) && win->m_nWinWidth > 1 && win->m_nWinHeight > 1;
        const int f = CWin_Base::FRAME_SIZE;
        const pf::Rect inner{win->m_nDstX + f, win->m_nDstY + DefLib::GetTopPadding() + f, win->m_nWinWidth - 2 * f,
                             win->m_nWinHeight - 2 * f};
        // A board that starts on a painted picture (the words of a story event over its scene) ends on it;
        // one may stand out past the picture's edge on purpose, from outside it.
        for (const Button& board : buttons)
            for (const Button& picture : buttons) {
                if (!picture.canvas || &board == &picture) continue;
                if (picture.ink.box.Contains(board.ink.box.x, board.ink.box.y) && !Inside(board.ink.box, picture.ink.box))
                    out.push_back(name + "a board " + Show(board.ink.box) + " overhangs its picture " +
                                  Show(picture.ink.box));
            }
        for (size_t a = 0; a < lines.size(); a++) {
            const Line& l = lines[a];
            const std::string text = "\"" + l.text + "\" " + Show(l.ink.box);
            if (!Inside(l.ink.box, l.field)) out.push_back(name + text + " is cut by its field " + Show(l.field));
            if (framed && !Inside(l.ink.box, inner)) out.push_back(name + text + " reaches the frame " + Show(inner));
            for (size_t b = a + 1; b < lines.size(); b++)
                if (Meet(l.ink, lines[b].ink))
                    out.push_back(name + text + " covers \"" + lines[b].text + "\" " + Show(lines[b].ink.box));
            for (const Button& button : buttons) {
                const pf::Rect& box = button.ink.box;
                // A caption's row starts a few pixels above its button's foot, centred on it: it is
                // held to the button's width instead.
                const int gap = l.ink.box.y - (box.y + box.h);
                const int centre = l.ink.box.x + l.ink.box.w / 2;
                const bool caption = gap >= -6 && gap <= 12 && centre >= box.x && centre < box.x + box.w;
                if (caption && l.ink.box.w > box.w)
                    out.push_back(name + "caption " + text + " is wider than its button " + Show(box));
                // The text may not touch a button sideways (it would read as part of it) nor cover one. A
                // painted picture (the encyclopedia's moving preview) changes every tick and is left out.
                if (!caption && !button.canvas && Meet(l.ink, button.ink, 1))
                    out.push_back(name + text + " touches a button " + Show(box));
            }
        }
    }
    return out;
}

// A shop page's lines by kind (the level lines, the help lines, the prices): each kind at one
// size on all three rows, the English potion help's two lines both counted as help.
std::vector<std::string> ShopRowMisfits(const CWin_MainMenu& menu, const std::string& where) {
    const int lang = GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN;
    const UTF8::Lines& help = UTF8::UPGRADE_HELP[lang][menu.m_nJK];
    const char* kinds[] = {"level", "help", "price"};
    int sizes[3] = {0, 0, 0};
    std::vector<std::string> out;
    for (int line = Menu::TEXT_SHOT_LV; line <= Menu::TEXT_SKILL2_GOLD; line++) {
        const pf::TextField* field = menu.GetTextField(line);
        if (!field || field->Text().empty()) continue;
        const bool isHelp = std::find(help.begin(), help.end(), field->Text()) != help.end();
        const int kind = isHelp ? 1 : field->Text().starts_with(u"LV ") ? 0 : 2;
        if (!sizes[kind]) sizes[kind] = field->Format().size;
        if (field->Format().size != sizes[kind])
            out.push_back(where + ": the " + kinds[kind] + " line \"" + StrLib::Utf16ToUtf8(field->Text()) + "\" at " +
                          std::to_string(field->Format().size) + ", another at " + std::to_string(sizes[kind]));
    }
    return out;
}

// Every button and page the screens can show, and a wide gold figure.
void FullRecord(CUserData& user) {
    MenuRun::FullRecord(user);
    user.SetFlag(EventFlag::FLAG_TUTORIAL_CLOSE);
    user.SetClick(GAME::SAVECLK_GOLD, CClickNumber(123456789));
}

// Walks the screens a player meets, calling `check` with a name on each settled one.
void WalkScreens(MenuRun& run, const std::function<void(const std::string&)>& check) {
    auto settle = [&] { run.Step(4); };
    check("title");
    run.EnterMenu(FullRecord);
    settle();
    check("stage page");
    for (int page = 0; page < Menu::PAGE_COUNT; page++) {
        run.TapMenu(page < GAME::JKNO_TRAIN ? Menu::BTN_JK_START + page : Menu::BTN_UPGRADE);
        settle();
        check("shop page " + std::to_string(page));
    }
    run.TapMenu(Menu::BTN_CLOSE);
    settle();

    CScena_Achieve& achieve = *run.sys().m_Scena_Achieve;
    run.TapMenu(Menu::BTN_ACHIEVE);
    ASSERT_TRUE(run.StepUntil([&] { return achieve.m_winAchieve && achieve.m_winAchieve->IsOpened(); }));
    settle();
    check("achievements");
    for (int id = 0; id < GAME::MAX_ACHIEVE; id++) {
        run.Tap(*achieve.m_winAchieve, CWin_Achieve::BTN_LIST_START + id);
        ASSERT_TRUE(run.StepUntil([&] { return achieve.m_winAchieveConf && achieve.m_winAchieveConf->IsOpened(); }));
        settle();
        check("achievement " + std::to_string(id));
        run.Tap(*achieve.m_winAchieveConf, CWin_AchieveConf::BTN_CLOSE);
        settle();
    }
    run.Tap(*achieve.m_winAchieve, CWin_Achieve::BTN_ZUKAN);
    ASSERT_TRUE(run.StepUntil([&] { return achieve.m_winZukan && achieve.m_winZukan->IsOpened(); }));
    for (int entry = 0; entry < achieve.m_winZukan->GetPageCount(); entry++) {
        settle();
        check("encyclopedia " + std::to_string(entry));
        run.Tap(*achieve.m_winZukan, CWin_ZukanM::BTN_RIGHT);
    }
    run.Tap(*achieve.m_winZukan, CWin_ZukanM::BTN_CLOSE);
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));

    run.TapMenu(Menu::BTN_HELP);
    CWin_Help* help = nullptr;
    ASSERT_TRUE(run.StepUntil([&] { return (help = run.sys().m_winHelp.get()) && help->IsOpened(); }));
    for (int page = 0; page < CWin_Help::GetMaxPage(); page++) {
        settle();
        check("help page " + std::to_string(page));
        run.Tap(*help, CWin_Help::BTN_RIGHT);
    }
    run.Tap(*help, CWin_Help::BTN_CLOSE);
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));

    run.TapMenu(Menu::BTN_CONFIG);
    ASSERT_TRUE(run.StepUntil([&] {
        const CScena_Config& config = *run.sys().m_Scena_Config;
        return config.m_winConfig && config.m_winConfig->IsOpened();
    }));
    settle();
    check("config");

    // The stock dialogs with the game's own words.
    const int lang = GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN;
    const UTF8::Lines* questions[] = {&UTF8::DELETE_MESSAGE[lang], &UTF8::LOAD_ERROR[lang], &UTF8::SAVE_ERROR[lang],
                                      lang == Def::LANG_JP ? &UTF8::CONFIG_TITLE_CHECK_JP : &UTF8::CONFIG_TITLE_CHECK_EN};
    for (const UTF8::Lines* question : questions) {
        WinLib::OpenYesNoWindowBmp(*question);
        ASSERT_TRUE(run.StepUntil([&] { return run.sys().m_winYesNo && run.sys().m_winYesNo->IsOpened(); }));
        settle();
        check("question \"" + StrLib::Utf16ToUtf8(question->front()) + "\"");
        WinLib::CloseYesNoWindow();
        settle();
    }
    WinLib::CreateModalSlip(CScena_Title::ERASE_ERROR[lang]);
    ASSERT_TRUE(run.StepUntil([&] { return run.sys().m_winModalBox && run.sys().m_winModalBox->IsOpened(); }));
    settle();
    check("message box");
    run.sys().m_winModalBox->Close();
    settle();

    CWin_Credit credit;
    WinLib::Entry(&credit, true);
    credit.OpenWindow(&run.sys());
    ASSERT_TRUE(run.StepUntil([&] { return credit.IsOpened(); }));
    settle();
    check("credits");
    credit.Delete();
    settle();

    // The play scene: its control panel, the pause dialog and the ending dialog.
    run.sys().m_nStartStage = 0;
    run.sys().m_Scena->Start(Def::SCENA_GAME);
    CScena_Game& game = *run.sys().m_Scena_Game;
    ASSERT_TRUE(run.StepUntil([&] { return game.m_winMenu && game.m_winMenu->IsOpened(); }));
    settle();
    check("battle");
    // The story events, each with its text boards.
    for (int event : {1, 2, 3, 4}) {
        run.sys().m_nReqEvent = event;
        game.StartMode(CScena_Game::MODE_EVENT);
        CWin_Event& window = *game.m_winEvent;
        for (int board = 0; board < (event == 4 ? 1 : 2); board++) {
            ASSERT_TRUE(run.StepUntil([&] { return window.GetSlip(board) != nullptr; }, 100)) << event;
            settle();
            check("event " + std::to_string(event) + " board " + std::to_string(board));
            run.Tap(window, CWin_Event::BTN_SCREEN);
        }
        ASSERT_TRUE(run.StepUntil([&] {
            if (window.IsOpened()) run.Tap(window, CWin_Event::BTN_SCREEN);
            return window.IsClosed() && game.GetMode() == CScena_Game::MODE_MAIN;
        }, 200)) << event;
    }
    game.StartMode(CScena_Game::MODE_PAUSE);
    ASSERT_TRUE(run.StepUntil([&] { return game.m_winPause && game.m_winPause->IsOpened(); }));
    settle();
    check("pause");
    game.m_winPause->Close();
    settle();
    game.StartMode(CScena_Game::MODE_TWITTER);
    ASSERT_TRUE(run.StepUntil([&] { return game.m_winTweet && game.m_winTweet->IsOpened(); }));
    settle();
    check("ending");
}

TEST(TextFitRun, EveryFixedTextFitsItsBoxInBothLanguagesOnEveryBuild) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        for (const char* lang : {"ja", "en"}) {
            MenuRun run(mode, lang);
            const std::string build =
                std::string(mode == pf::Mode::Web ? "web" : mode == pf::Mode::Android ? "android" : "iphone") + " " + lang;
            int screens = 0;
            std::vector<std::string> misfits;
            WalkScreens(run, [&](const std::string& where) {
                screens++;
                std::vector<std::string> found = Misfits(run.sys(), build + " " + where);
                if (where.starts_with("shop page")) {
                    std::vector<std::string> rows = ShopRowMisfits(*run.Menu(), build + " " + where);
                    found.insert(found.end(), rows.begin(), rows.end());
                }
                for (std::string& m : found) misfits.push_back(std::move(m));
            });
            EXPECT_GT(screens, 60) << build;
            for (const std::string& m : misfits) ADD_FAILURE() << m;
        }
    }
}

// The encyclopedia's names stand at the window's size; only a name reaching below the baseline
// (g, p, y) would touch the HP line under it, and that name alone is one size smaller.
TEST(TextFitRun, OnlyANameWithDescendersShrinksInTheEncyclopedia) {
    for (const char* lang : {"ja", "en"}) {
        MenuRun run(pf::Mode::Web, lang);
        run.EnterMenu(FullRecord);
        CScena_Achieve& achieve = *run.sys().m_Scena_Achieve;
        run.TapMenu(Menu::BTN_ACHIEVE);
        ASSERT_TRUE(run.StepUntil([&] { return achieve.m_winAchieve && achieve.m_winAchieve->IsOpened(); }));
        run.Tap(*achieve.m_winAchieve, CWin_Achieve::BTN_ZUKAN);
        ASSERT_TRUE(run.StepUntil([&] { return achieve.m_winZukan && achieve.m_winZukan->IsOpened(); }));
        CWin_ZukanM& book = *achieve.m_winZukan;
        int small = 0;
        for (int entry = 0; entry < book.GetPageCount(); entry++) {
            const pf::TextField& name = *book.GetTextField(CWin_ZukanM::TEXT_NAME);
            const bool descends = name.Text().find_first_of(u"gjpqy") != std::u16string::npos;
            const int want = descends ? CTextSprite::FONT_CONTENT_SIZE : CTextSprite::FONT_SIZE;
            EXPECT_EQ(name.Format().size, want) << lang << " \"" << StrLib::Utf16ToUtf8(name.Text()) << "\"";
            small += descends;
            run.Tap(book, CWin_ZukanM::BTN_RIGHT);
        }
        EXPECT_EQ(small > 0, std::string(lang) == "en");
    }
}

// A pixel of a picture the binary wrote, as ARGB.
uint32_t Argb(const Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.w || y >= p.h) return 0;
    const unsigned char* q = &p.px[(size_t(y) * p.w + x) * 4];
    return uint32_t(q[3]) << 24 | uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2];
}

// Whether the frame shows every opaque pixel of a picture drawn at twice its size somewhere.
bool ShowsTwiceAsLarge(const Picture& frame, const pf::Bitmap& picture) {
    for (int top = 0; top + 2 * picture.Height() <= frame.h; top++)
        for (int left = 0; left + 2 * picture.Width() <= frame.w; left++) {
            bool whole = true;
            for (int y = 0; y < picture.Height() && whole; y++)
                for (int x = 0; x < picture.Width() && whole; x++) {
                    const uint32_t p = picture.GetPixel(x, y);
                    if (!(p >> 24)) continue;
                    for (int d = 0; d < 4 && whole; d++) whole = Argb(frame, left + 2 * x + d % 2, top + 2 * y + d / 2) == p;
                }
            if (whole) return true;
        }
    return false;
}

// The web build's tutorial turn hints ("→ D", then "← A") stand over the battle clear of the
// player's HP bar and of the gold counter, and nothing under their plates shows through.
TEST(TextFitRun, TheTutorialsTurnKeyHintsHideNeitherBarNorGoldAndShowNothingThrough) {
    const fs::path dir = fs::temp_directory_path() / ("lumora-keyhint-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // A tap ends the introduction; D turns the party right, which brings the second hint.
    std::ofstream(dir / "input.txt") << "140 tap 292 300\n270 press D\n";
    const BinaryRun run = RunLumora({"--headless", "--play", "12", "--frames", "410", "--input", "input.txt", "--data",
                                     "data", "--shot", "260:right.png", "--shot", "400:left.png"},
                                    dir.string());
    ASSERT_EQ(run.status, 0) << run.err;
    // The gold counter's last character, the big digits' G.
    pf::Bitmap digits;
    ASSERT_TRUE(pf::Assets::Embedded().DecodeImage(DefLib::GetGifFileName(Def::IMG_BIG_NUMBER), digits));
    const int digitHeight = digits.Height() / (Def::IMG_BIG_NUM_G + 1);
    pf::Bitmap g(digits.Width(), digitHeight);
    for (int y = 0; y < digitHeight; y++)
        for (int x = 0; x < digits.Width(); x++) g.Pixels()[y * g.Width() + x] = digits.GetPixel(x, Def::IMG_BIG_NUM_G * digitHeight + y);
    // The hints' sprites stand at the stage's origin: their pictures' offsets place them.
    for (const auto& [shot, clip] : {std::pair{"right.png", "chsym075_mc"}, std::pair{"left.png", "chsym076_mc"}}) {
        SCOPED_TRACE(shot);
        const Picture frame = Load(dir / shot);
        ASSERT_EQ(frame.w, 584);
        // The bar: 200 x 8 canvas pixels at (12, 255) of the half-size battle field, 67 in from the left.
        int dark = 0;
        for (int y = 512; y < 524; y++)
            for (int x = 92; x < 488; x++) {
                const unsigned char* p = &frame.px[(size_t(y) * frame.w + x) * 4];
                dark += !(p[0] > 200 && p[1] > 200 && p[2] < 120);
            }
        EXPECT_EQ(dark, 0) << "pixels of the HP bar under a hint";
        EXPECT_TRUE(ShowsTwiceAsLarge(frame, g)) << "the gold counter's G is not whole";
        // Every opaque pixel of the plate is on the screen as drawn, and the plate is opaque but
        // for the anti-aliased rims of its rounded corners.
        const pf::ClipSymbol* hint = pf::Assets::Embedded().Clip(clip);
        ASSERT_TRUE(hint && hint->frames.size() == 1);
        const pf::ClipFrame& plate = hint->frames[0];
        int opaque = 0, changed = 0;
        for (int y = 0; y < plate.image.Height(); y++)
            for (int x = 0; x < plate.image.Width(); x++) {
                const uint32_t p = plate.image.GetPixel(x, y);
                if (p >> 24 != 255) continue;
                opaque++;
                changed += Argb(frame, plate.offsetX + x, plate.offsetY + y) != p;
            }
        EXPECT_EQ(changed, 0) << "pixels of the plate that show what lies under it";
        EXPECT_GE(opaque, plate.image.Width() * plate.image.Height() * 95 / 100) << "a see-through plate";
    }
    fs::remove_all(dir);
}

}  // namespace
