/*
 * Builds the page lists once, during static initialisation, and hands out a pointer to the one for
 * the running build and language. Each list has PAGE_COUNT entries tagged by the same slot rule,
 * so the view can sort them without knowing page numbers. The lists have static storage, and
 * callers must not free them.
 */
#include "AdView_Mobile/AdList.h"

#include "Def.h"
#include "GameLib.h"
#include "LinkSettings.h"

namespace {
// Pages 0 and 1 open the title, 2 to 6 run from the main menu on.
int SlotOfPage(int page) { return page < 2 ? AdList::_OPEN : AdList::_GAME; }

AdList::List ScriptPages(int lang) {
    AdList::List list;
    for (int page = 0; page < AdList::PAGE_COUNT; page++)
        list.push_back({std::string(LinkSettings::AD_SCRIPT_HOST) + "/game/lumora/ad/ad.cgi?lang=" +
                            std::to_string(lang) + "&page=" + std::to_string(page),
                        SlotOfPage(page)});
    return list;
}

AdList::List FilePages(const char* openPage, const char* gamePage) {
    AdList::List list;
    for (int page = 0; page < AdList::PAGE_COUNT; page++)
        list.push_back({SlotOfPage(page) == AdList::_OPEN ? openPage : gamePage, SlotOfPage(page)});
    return list;
}
}  // namespace

// The language value is the index, so the order here has to follow LANG_JP and LANG_EN.
const AdList::List AdList::LIST_AND[2] = {ScriptPages(Def::LANG_JP), ScriptPages(Def::LANG_EN)};

const AdList::List AdList::LIST_IPH[2] = {
    FilePages("/iphone_ad/ad_ip_1.html", "/iphone_ad/ad_ip_2.html"),
    FilePages("/iphone_ad/ad_ip_e.html", "/iphone_ad/ad_ip_2.html"),
};

const AdList::List* AdList::GetList() {
    // Any language but Japanese falls back to the English list.
    const int lang = GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN;
    return Def::EXECMODE == Def::EXECMODE_ANDROID ? &LIST_AND[lang] : &LIST_IPH[lang];
}
