#pragma once
// The painters of the clip symbols' frames (full-resolution pictures with
// alpha). Button frames are 0 normal, 1 focus, 2 down (radios: selected),
// 3 disabled, derived mechanically from the normal look.
#include "Manifest.h"

namespace gen {

// Pictures of the 84 x 84 window buttons (the style of ClipButton).
enum ButtonPicture {
    kPicOk, kPicClose, kPicLeft, kPicRight, kPicHelp, kPicConfig, kPicPlus, kPicShop, kPicAchieve, kPicTweet,
    kPicHome, kPicBook,
    kPicMember0, kPicMember1, kPicMember2, kPicMember3,
    kPicStage1,  // kPicStage1 + n - 1 shows the numeral n (1-12)
};

void ClipEmpty(Canvas&, const ClipCell&);
void ClipSolid(Canvas&, const ClipCell&);        // style 0 black, 1 white
void ClipPlaceholder(Canvas&, const ClipCell&);
void ClipLogo(Canvas&, const ClipCell&);
void ClipLoadTitle(Canvas&, const ClipCell&);
void ClipLine(Canvas&, const ClipCell&);
void ClipVolumeRadio(Canvas&, const ClipCell&);
void ClipButton(Canvas&, const ClipCell&);       // style: ButtonPicture
void ClipSoundCaption(Canvas&, const ClipCell&);
void ClipTitleItem(Canvas&, const ClipCell&);    // style: the item's text (see ClipPainters.cpp)
void ClipAchieveCell(Canvas&, const ClipCell&);
void ClipHelpPage(Canvas&, const ClipCell&);
void ClipStaffRoll(Canvas&, const ClipCell&);
void ClipTapHint(Canvas&, const ClipCell&);      // style 0 turn right, 1 turn left
void ClipPointer(Canvas&, const ClipCell&);      // style 0 pointing down, 1 up
void ClipDifficulty(Canvas&, const ClipCell&);   // style 0 normal, 1 hard
void ClipSlip(Canvas&, const ClipCell&);         // style 0 the party, 1-3 the newcomers
void ClipKeyHint(Canvas&, const ClipCell&);      // style 0 turn right, 1 turn left
void ClipMoreGames(Canvas&, const ClipCell&);    // style 0 banner, 1 title poster
void ClipCongratulations(Canvas&, const ClipCell&);
void ClipOfflineAdvert(Canvas&, const ClipCell&);
void ClipCreditBanner(Canvas&, const ClipCell&);

}  // namespace gen
