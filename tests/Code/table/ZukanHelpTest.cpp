#include "table/ZukanHelp.h"

#include <gtest/gtest.h>

namespace {

// Each kind has one to five lines filled from the first, none wider than the
// viewer's line (fifteen full-width characters); the row after the last kind is empty.
TEST(ZukanHelpTest, EveryKindHasAShortDescriptionFilledFromTheTop) {
    for (int entry = 0; entry < GAME::MAX_ZUKAN; entry++) {
        SCOPED_TRACE(entry);
        int filled = 0;
        for (int line = 0; line < GAME::ZUKAN_HELP_LINE; line++) {
            const std::u16string_view text = ZukanHelp::Get(entry, line);
            EXPECT_LE(text.size(), 15u) << line;
            if (text.empty()) continue;
            EXPECT_EQ(filled, line) << "a gap above line " << line;
            filled++;
        }
        EXPECT_GE(filled, 1);
    }
    for (int line = 0; line < GAME::ZUKAN_HELP_LINE; line++)
        EXPECT_TRUE(ZukanHelp::Get(GAME::MAX_ZUKAN, line).empty());
}

TEST(ZukanHelpTest, AnEntryOrLineOutsideTheTableIsEmpty) {
    for (auto [entry, line] : {std::pair{-1, 0}, {ZukanHelp::DATA_COUNT, 0}, {60, 0}, {0, -1}, {0, 5}})
        EXPECT_TRUE(ZukanHelp::Get(entry, line).empty()) << entry << " " << line;
    EXPECT_FALSE(ZukanHelp::Get(0, 0).empty());
}

}  // namespace
