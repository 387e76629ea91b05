/*
 * Defines the game's fixed texts, which other code reads by index or name. The tables are plain
 * data, except for three addresses that StrLib converts from UTF-8 while the statics are being
 * initialised; static initialisers in other source files cannot count on any of these strings
 * being built yet. TW_MESSAGE takes the row first and the language second, the reverse of JK_NAME
 * and UPGRADE_HELP. Its last row writes # as %23, since a bare # would begin the fragment part of
 * an address.
 */
#include "UTF8.h"

#include "Def.h"
#include "LinkSettings.h"
#include "StrLib.h"

const UTF8::Text UTF8::STAGE_SELECT[2] = {u"★ステージセレクト", u"Level Select"};
const UTF8::Text UTF8::ACHI_TITLE[2] = {u"★褒章", u"Achievements"};
const UTF8::Text UTF8::ZUKAN_GOLD[2] = {u"所持金", u"Gold"};

const UTF8::Text UTF8::JK_NAME[2][5] = {
    {u"あおい", u"はづき", u"なこ", u"あすか", u"Tovari号"},
    {u"Aoi", u"Hazuki", u"Nako", u"Asuka", u"Tovari Go"},
};

// The first two entries of a slot describe one upgrade each. The third upgrade takes one entry in
// Japanese but two in English, where entries 2 and 3 form one sentence, so go by the size of the
// vector: index 3 does not exist in Japanese.
const UTF8::Lines UTF8::UPGRADE_HELP[2][5] = {
    {
        {u"星ショットの強化", u"必殺技の強化", u"ＨＰ回復薬の出現率アップ"},
        {u"風ショットの強化", u"必殺技の強化", u"必殺技回復薬の出現率アップ"},
        {u"かまちーの強化", u"必殺技（毒）の強化", u"獲得金上昇薬の出現率アップ"},
        {u"レーザーの強化", u"必殺技（シールド）の強化", u"攻撃アップ薬の出現率アップ"},
        {u"ＨＰの強化", u"ＨＰ回復機能の強化", u"獲得金２０％アップ"},
    },
    {
        {u"Increase attack power.", u"Increase skill power.", u"Increases chances to", u"find Heal Potions."},
        {u"Increase attack power.", u"Increase skill power.", u"Increases chances to", u"find Skill Potions."},
        {u"Increase attack power.", u"Increase skill power.", u"Increases chances to", u"find Money Potions."},
        {u"Increase attack power.", u"Increase skill power.", u"Increases chances to", u"find Attack Potions."},
        {u"Increase Hit point.", u"Regenerates Hit point.", u"You find more money", u"than usual."},
    },
};

// The trailing spaces in the English text bring its second line to the length of the first;
// trimming them would make the two lines differ.
const UTF8::Lines UTF8::DELETE_MESSAGE[2] = {
    {u"セーブデータを消去", u"します", u"よろしいですか？"},
    {u"O - Erase Save Data.", u"X - Cancel.         "},
};

const UTF8::Lines UTF8::SAVE_ERROR[2] = {
    {u"セーブに失敗しました", u"端末の容量を確認して", u"ください"},
    {u"Saving failed.", u"Please check the", u"capacity of the", u"terminal."},
};

// Each entry is one line, broken by hand even inside a word. No Japanese line here is longer than
// 10 characters and no English one longer than 19. The line counts differ too, 10 against 9, so a
// reader must take the count from the vector.
const UTF8::Lines UTF8::LOAD_ERROR[2] = {
    {u"セーブデータの読込に", u"失敗しました。", u"このままゲームを続行", u"すると新規でゲームが", u"始まります。",
     u"しばらく待ってみてか", u"ら再プレイで解決する", u"場合があります。", u"○：ゲームを続ける", u"×：終了"},
    {u"Loading failed.", u"Continuing the game", u"as it is will start", u"a new game.", u"After waiting for a",
     u"while, it may be", u"resolved by replay.", u"O : Continue", u"X : Exit."},
};

const UTF8::Lines UTF8::CONFIG_TITLE_CHECK_JP = {u"タイトルへ戻ります。", u"よろしいですか？"};
const UTF8::Lines UTF8::CONFIG_TITLE_CHECK_EN = {u"O - Go to Home", u"X - Resume Game"};

// row: title, playing, normal cleared, hard cleared, hashtags, hashtags for an address
const UTF8::Text UTF8::TW_MESSAGE[6][2] = {
    {u"【Tovari！Lumora】", u"[Lumora Tovari!]"},
    {u"プレイ中！", u"Play Now!"},
    {u"ノーマルモードクリア！", u"Normal Cleared!"},
    {u"ハードモードクリア！", u"Hard Cleared!"},
    {u"#Lumora #mivvel", u"#Lumora"},
    {u"%23Lumora %23mivvel", u"%23Lumora"},
};

const UTF8::Text UTF8::EXECMODE_TABLE[3] = {u"(Web)", u"(Android)", u"(iPhone)"};

const UTF8::Text UTF8::CFG_TITLE = u"★コンフィグ";
const UTF8::Text UTF8::CFG_TWITTER = u"ツイッター";
const UTF8::Text UTF8::CFG_GO_TITLE = u"タイトルに戻る";
const UTF8::Text UTF8::CFG_ADVERTISE = u"もっとゲームで遊ぶ";
const UTF8::Text UTF8::PAUSE_RESUME = u"ゲームに戻る";
const UTF8::Text UTF8::PAUSE_MENU = u"メニュー";
const UTF8::Text UTF8::TWEET = u" つぶやく ";

// The three addresses come from the link settings.
const UTF8::Text UTF8::CR_CREATOR = u"★ゲームデザイン";
const UTF8::Text UTF8::CR_CREATOR2 = u"★プログラム";
const UTF8::Text UTF8::CR_CREATOR3 = u"★キャラクターデザイン";
const UTF8::Text UTF8::CR_CREATOR_NAME = u"Zelkov（Pivanu）";
// Converted at start-up; Utf8ToUtf16 uses only compile-time constants of its own, so it needs no
// other static object to be ready.
const UTF8::Text UTF8::CR_CREDIT_URL = StrLib::Utf8ToUtf16(Def::HOME_URL);
const UTF8::Text UTF8::CR_FONT = u"★フォント";
// The font the game ships and sets every text in.
const UTF8::Text UTF8::CR_FONT_NAME = u"VL ゴシック";
const UTF8::Text UTF8::CR_FONT_URL = StrLib::Utf8ToUtf16(LinkSettings::FONT_MAKER_PAGE);
const UTF8::Text UTF8::CR_BGM = u"★ＢＧＭ";
const UTF8::Text UTF8::CR_BGM_NAME = u"Drumvale";
const UTF8::Text UTF8::CR_BGM_URL = StrLib::Utf8ToUtf16(LinkSettings::MUSIC_PAGE);
const UTF8::Text UTF8::CR_CREDIT = u"★制作";
const UTF8::Text UTF8::CR_CREDIT_NAME = u"Pivanu";

const UTF8::Text UTF8::STAR = u"★";
const UTF8::Text UTF8::PER = u"％";
// The index is the digit's value and StrLib looks digits up by it, so the order must stay 0 to 9.
// The length is part of StrLib's DigitTable type: a table of another size would not compile.
const UTF8::Text UTF8::NUMBERH[10] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
const UTF8::Text UTF8::NUMBERZ[10] = {u"０", u"１", u"２", u"３", u"４", u"５", u"６", u"７", u"８", u"９"};
const UTF8::Text UTF8::ERROR_STOP = u"★致命的なエラーが発生しました。";
const UTF8::Text UTF8::DEBUG_FONT = u"Droid Sans Japanese";
