/*
 * Checks a sprite that holds lines of text, each with a remembered string and, once created, a
 * text field that shows it. Most tests compare the two, since a plain set is judged against the
 * remembered string and not against what the field shows. Others cover opacity, visibility,
 * position, size and format, and the parsing of style codes inside a text. The last one reads
 * pixels back from the scroll buffer to see where each row lands.
 */
#include "window/CTextSprite.h"

#include <gtest/gtest.h>

#include "Def.h"
#include "window/CDeco.h"

namespace {

// A text sprite with its lines made the way the window base makes them.
struct Lines : CTextSprite {
    // Fields are 424 wide and 20 taller than the font size, which is where the height of 52
    // expected further down comes from.
    explicit Lines(int count, int size = FONT_SIZE, int align = ALIGN_LEFT) {
        CreateFormat(size, count, align);
        CreateLines(count, 424, size + 20);
        _ShowText(true);
    }
    using CTextSprite::CreateLines;
};

class TextSprite : public ::testing::Test {
protected:
    void SetUp() override { Def::EXECMODE = Def::EXECMODE_WEB; }
    // The mode is global and moves the fields' y, so it is put back to -1 rather than left for the
    // next test.
    void TearDown() override { Def::EXECMODE = -1; }
};

TEST_F(TextSprite, ATextIsDrawnAgainOnlyWhenItDiffersFromTheLastOneGiven) {
    Lines t(2);
    t.SetText(0, u"abc");
    // Something else changes the field: the same text again does not repair it, force does.
    t.GetTextField(0)->SetText(u"other");
    t.SetText(0, u"abc");
    // The remembered string is still "abc", so the second call counts as no change and the field
    // keeps "other".
    EXPECT_EQ(t.GetText(0), u"other");
    t.SetText(0, u"abc", true);
    EXPECT_EQ(t.GetText(0), u"abc");

    // Null empties the line and is remembered, so "" afterwards is a change.
    t.SetText(1, u"x");
    t.SetText(1, std::nullopt);
    EXPECT_EQ(t.GetText(1), u"");
    // The field shows an empty text while the remembered value stays null, which is why the two
    // getters differ here.
    EXPECT_EQ(t.GetTextBuf(1), std::nullopt);
    t.GetTextField(1)->SetText(u"marker");
    t.SetText(1, u"");
    EXPECT_EQ(t.GetText(1), u"");
}

TEST_F(TextSprite, ClearTextLeavesLinesThatAreAlreadyEmpty) {
    Lines t(2);
    t.GetTextField(0)->SetText(u"marker");
    t.SetText(1, u"abc");
    t.ClearText();
    EXPECT_EQ(t.GetText(0), u"marker");
    EXPECT_EQ(t.GetText(1), u"");
}

TEST_F(TextSprite, ATextForALineWithoutAFieldIsKeptAndShowsNothing) {
    Lines t(2);
    t.SetText(7, u"past the count");
    t.SetText(-3, u"before the first");
    // Texts are remembered by index even outside the count, negative ones included, and no field
    // is added for them.
    EXPECT_EQ(t.GetTextBuf(7), u"past the count");
    EXPECT_EQ(t.GetTextBuf(-3), u"before the first");
    EXPECT_EQ(t.NumChildren(), 2u);

    t.ReleaseText();
    EXPECT_EQ(t.NumChildren(), 0u);
    EXPECT_EQ(t.GetTextField(0), nullptr);
    t.SetText(0, u"kept");
    EXPECT_EQ(t.GetTextBuf(0), u"kept");
    // Null here means there is no field, unlike the "" of an empty one.
    EXPECT_EQ(t.GetText(0), std::nullopt);

    // The next creation starts every line from "".
    t.CreateLines(2, 100, 52);
    EXPECT_EQ(t.GetTextBuf(0), u"");
    // Creation also drops what was remembered for indexes beyond the new count.
    EXPECT_EQ(t.GetTextBuf(7), std::nullopt);
    t.SetText(0, u"kept");
    EXPECT_EQ(t.GetText(0), u"kept");
}

TEST_F(TextSprite, OpacitiesAreClampedPercentages) {
    Lines t(1);
    struct Case {
        int given;
        double alpha;
    };
    for (const Case& c : {Case{-5, 0.0}, Case{0, 0.0}, Case{40, 0.4}, Case{100, 1.0}, Case{150, 1.0}}) {
        t.SetTextAlpha(0, c.given);
        EXPECT_DOUBLE_EQ(t.GetTextField(0)->alpha, c.alpha) << c.given;
        t.SetBodyAlpha(c.given);
        EXPECT_DOUBLE_EQ(t.alpha, c.alpha) << c.given;
    }
    t.SetTextAlpha(5, 50);  // no such line: nothing
}

TEST_F(TextSprite, ShowingTheTextsKeepsALineWhoseShownFlagIsOffHidden) {
    Lines t(2);
    t.ShowText(1, false);
    t._ShowText(false);
    t._ShowText(true);
    EXPECT_TRUE(t.GetTextField(0)->visible);
    EXPECT_FALSE(t.GetTextField(1)->visible);
}

TEST_F(TextSprite, FieldsSitBelowTheAdvertBandOnPhones) {
    for (int mode : {Def::EXECMODE_WEB, Def::EXECMODE_ANDROID}) {
        Def::EXECMODE = mode;
        Lines t(1);
        t.SetTextPos(0, 20, 30);
        EXPECT_EQ(t.GetTextField(0)->x, 20);
        // On Android y 30 becomes 130, a shift of 100; x is the same in both modes.
        EXPECT_EQ(t.GetTextField(0)->y, mode == Def::EXECMODE_WEB ? 30 : 130);
    }
}

TEST_F(TextSprite, ResizeKeepsADimensionGivenAsMinusOne) {
    Lines t(1);
    t.ResizeText(0, 450, -1);
    EXPECT_EQ(t.GetTextField(0)->width, 450);
    EXPECT_EQ(t.GetTextField(0)->height, 52);
}

TEST_F(TextSprite, FormatChangesRedrawTheWholeLineInTheNewFormat) {
    Lines t(1, 20, CTextSprite::ALIGN_CENTER);
    t.SetText(0, u"abc");
    t._SetFontColor(0, 0xFFFF0000);
    t.SetFontSize(0, 40);
    t.SetBold(0, true);
    const pf::TextFormat& shown = t.GetTextField(0)->Format();
    // The colour is given with an alpha byte, but the field's format holds only the RGB part.
    EXPECT_EQ(shown.color, 0xFF0000u);
    EXPECT_EQ(shown.size, 40);
    EXPECT_TRUE(shown.bold);
    EXPECT_EQ(shown.align, pf::TextAlign::Center);
    EXPECT_EQ(shown.font, "UZURA");
    EXPECT_EQ(t.GetText(0), u"abc");
    EXPECT_EQ(*t.GetFormat(0), shown);
}

TEST_F(TextSprite, ADecoratedLineTakesItsCodesColourAndBoldAndKeepsTheLastText) {
    Lines t(1);
    t.SetText(0, u"before");
    t.SetTextDeco(0, u"@BDwarn@yw");
    EXPECT_EQ(t.GetText(0), u"warn");
    EXPECT_EQ(t.GetTextField(0)->Format().color, 0xFFFF00u);
    EXPECT_TRUE(t.GetTextField(0)->Format().bold);
    // The decorated text goes to the field without replacing the remembered one.
    EXPECT_EQ(t.GetTextBuf(0), u"before");
}

TEST(Deco, CodesAreTakenOutInTableOrder) {
    struct Case {
        std::u16string in, text;
        uint32_t color;
        bool bold;
    };
    // In the rows with two colour codes both are removed but one colour stays: @rd beats @wt, and
    // @pl beats @cn although @cn stands later in the text.
    const Case cases[] = {
        {u"plain", u"plain", 0xFFFFFFFF, false},
        {u"@rdred@wt", u"red", 0xFFFF0000, false},      // the later row wins, whatever the order in the text
        {u"@gya@gyb", u"a@gyb", 0xFF888888, false},     // only the first occurrence goes
        {u"@BD", u"", 0xFFFFFFFF, true},
        {u"@pl@BDx@cn", u"x", 0xFFFF00FF, true},
        {u"@xx", u"@xx", 0xFFFFFFFF, false},
    };
    for (const Case& c : cases) {
        CDeco deco;
        deco.Create(c.in);
        EXPECT_EQ(deco.GetText(), c.text);
        EXPECT_EQ(deco.GetColor(), c.color);
        EXPECT_EQ(deco.IsBold(), c.bold);
    }
}

// The colour of a pixel that text ink covers well, else 0.
uint32_t InkColour(uint32_t argb) { return (argb >> 24) > 128 ? (argb & 0xFFFFFF) : 0; }

TEST_F(TextSprite, TheScrollBufferShowsTheRowsShiftedAndClipped) {
    const int size = 52, pitch = size + CTextSprite::TEXT_PADDING;
    Lines t(3, size);
    const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (int i = 0; i < 3; i++) {
        // Starting at the buffer's own origin makes row r begin at r * pitch inside the buffer
        // before any scrolling.
        t.SetTextPos(i, CTextSprite::SCROLLBUF_XPOS, CTextSprite::SCROLLBUF_YPOS + pitch * i);
        t._SetFontColor(i, colours[i]);
        t.SetText(i, u"MMMM");
    }
    t.SetTextScroll(0, 0, 200, 100);
    t.SetTextScrollPos(0, -30);
    const pf::Bitmap& buf = t.GetScrollBitmap();
    // The loops below read a fixed 200 by 100 area, so a wrong size has to stop the test here.
    ASSERT_EQ(buf.Width(), 200);
    ASSERT_EQ(buf.Height(), 100);
    // Row r lands at y = r * 56 - 30: row 0 from -30 (its top cut), row 1 from 26, row 2 from 82.
    int seen[3] = {0, 0, 0};
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 200; x++) {
            // Faint edge pixels come back as 0, which matches none of the three row colours, so
            // blended edges are not counted.
            const uint32_t c = InkColour(buf.GetPixel(x, y));
            for (int r = 0; r < 3; r++) {
                if (c != (colours[r] & 0xFFFFFF)) continue;
                seen[r]++;
                EXPECT_GE(y, r * pitch - 30) << "row " << r;
                EXPECT_LT(y, (r + 1) * pitch - 30) << "row " << r;
            }
        }
    // Without this, a blank buffer would pass the range checks above.
    for (int r = 0; r < 3; r++) EXPECT_GT(seen[r], 0) << "row " << r;

    t.ReleaseTextScroll();
    EXPECT_FALSE(t.IsTextScroll());
    EXPECT_EQ(t.NumChildren(), 3u);
    t.SetTextScrollPos(0, 0);  // without a buffer: nothing
    // A width of 0 makes no buffer.
    t.SetTextScroll(0, 0, 0, 100);
    EXPECT_FALSE(t.IsTextScroll());
}

}  // namespace
