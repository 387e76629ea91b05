#pragma once
// The nine achievements: each measures a status from the user record against a target,
// and is marked complete in the record once it reaches 100 %.
#include <string>
#include <string_view>

#include "GAME.h"

class AchieveTable {
public:
    struct Row {
        std::u16string_view nameJP;  // ten display columns, centred by its spaces
        int icon;                    // pattern of the icon sheet
        int target;
        std::u16string_view infoJP;  // the condition
        std::u16string_view nameEN;
        std::u16string_view infoEN;
    };

    static const Row DATA[GAME::MAX_ACHIEVE];

    // Ids outside 0 to 8 give 0 (false, an empty text), and Complete ignores them.
    // The name in the game's language, its centring spaces kept.
    static std::u16string GetName(int id);
    // The condition, in the game's language.
    static std::u16string GetInfo(int id);
    static int GetIcon(int id);
    static int GetMax(int id);
    // The progress value, computed from the record; never stored as such.
    static int GetStatus(int id);
    // floor(status x 100 / target), at most 100.
    static int GetRatio(int id);
    static bool IsComplete(int id);
    // Marks it complete; nothing is written and no banner is shown.
    static void Complete(int id);

private:
    static bool IsID(int id) { return id >= 0 && id < GAME::MAX_ACHIEVE; }
};
