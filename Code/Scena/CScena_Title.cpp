#include "Scena/CScena_Title.h"

#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "GameLib.h"
#include "Main.h"

CScena_Title::CScena_Title() : CScena_Base(Def::SCENA_TITLE) {}

// The title screen comes out from under the screen fade. Its picture and menu arrive with
// their subsystem; the title screen's set-up frees the effect range, which removes the
// loading title.
void CScena_Title::Init(Main& sys) {
    sys.SetFlag(Def::SYS_DRAW_CREDIT);
    if (sys.m_Char) sys.m_Char->Clear2(Def::SEARCH_EFC);
    sys.InitTitle();
    if (sys.m_Fade) sys.m_Fade->FadeOut(Def::FADE_FRAME);
    DefLib::FadeBattleBGM();
    GameLib::SetDrawMapMode(GAME::DRAWMAP_NONE);
}

void CScena_Title::Frame(Main&) {}

void CScena_Title::Release(Main& sys) { sys.ClearChrWork(); }
