/*
 * Checks that text is measured and cut in characters rather than bytes, and that broken input is
 * replaced.
 */
#include "engine/base/utf8.h"

#include <gtest/gtest.h>

namespace zentiq::engine {

TEST(Utf8, CountsAndCutsInCharacters) {
    EXPECT_EQ(utf8::length("añ块🎲"), 4);
    EXPECT_EQ(utf8::prefix("añ块🎲", 3), "añ块");
    EXPECT_EQ(utf8::prefix("añ块🎲", 9), "añ块🎲");
}

TEST(Utf8, ReplacesWhatIsNotACharacter) {
    // The letter appended to each must survive: a broken sequence may not swallow what follows.
    for (const char* broken : {"\xFF", "\x80", "\xE5\x9D", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const std::u32string decoded = utf8::decode(std::string(broken) + "a");
        EXPECT_EQ(decoded.front(), U'\uFFFD');
        EXPECT_EQ(decoded.back(), U'a');
    }
}

} // namespace zentiq::engine
