/*
 * Checks the texts that the abbreviation functions give for block values and scores. Block values
 * go through four functions under two global switches, which are set before the calls. Scores come
 * as decimal strings or as parsed numbers, and both forms must give the same text. The stored form
 * of a score is checked by a round trip through ScoreBigIntToString and parseScore.
 */
#include "app/globals.h"
#include "app/ui/abbreviation.h"
#include "support/game_test.h"

namespace zentiq {
namespace {

using namespace AbbreviationUtility;

using Abbreviation = GameTest;

TEST_F(Abbreviation, BlockValuesInEveryVariant) {
    struct Case {
        double value;
        bool newSuffixes;
        bool snap;
        const char *face, *event, *sentence, *share;
    };
    // With snap on, the share text still shows the plain value: 0x1p16 is 65536, which reads 64K
    // on the block and 65K when shared. 999999 reads 512K, as 2^19 = 524288 does, against 999K.
    for (const Case& c : std::initializer_list<Case>{
             {9999, true, true, "9999", "9999", "9999", "9999"},
             {10000, true, false, "10<space=.07em>K", "10K", "10K", "10K"},
             {0x1p16, true, true, "64<space=.07em>K", "64K", "64K", "65K"},
             {999999, true, true, "512<space=.07em>K", "512K", "512K", "999K"},
             {1e6, true, true, "1<space=.07em>M", "1M", "1M", "1M"},
             {0x1p40, true, false, "1<space=.07em>a", "1a", "1a", "1a"},
             {0x1p40, false, false, "1<space=.07em>T", "1T", "1<space=.07em>T", "1T"},
             {0x1p120, false, false, "1<space=.07em>i", "1i", "1<space=.07em>i", "1i"},
             {0x1p150, true, false, "1<space=.07em>L", "1L", "1L", "1L"},
             {0x1p607, true, true, "512<space=.07em>be", "512be", "512be", "531be"},
         }) {
        globals().isNewBlockTextAbbreviation = c.newSuffixes;
        globals().blockNumberCorrection = c.snap;
        EXPECT_EQ(AbbreviateNumber(c.value), c.face);
        EXPECT_EQ(AbbreviateNumberForEvents(c.value), c.event);
        EXPECT_EQ(AbbreviateNumberInSideText(c.value), c.sentence);
        EXPECT_EQ(AbbreviateNumberForShareText(c.value), c.share);
    }
}

TEST_F(Abbreviation, Scores) {
    EXPECT_EQ(AbbreviateScore("999999", 6), "999,999");
    EXPECT_EQ(AbbreviateScore("1000000", 6), "1,000<space=.07em>K");
    // Groups of three digits are dropped until no more than the given number is left. Ten digits
    // lose six for a width of 6 (1,234 M) but only three for a width of 9 (1,234,567 K).
    EXPECT_EQ(AbbreviateScore("1234567890", 6), "1,234<space=.07em>M");
    EXPECT_EQ(AbbreviateScore("1234567890", 9), "1,234,567<space=.07em>K");
    EXPECT_EQ(AbbreviateScore("1" + std::string(402, '0'), 6), "1,000<space=.07em>cz") << "past the last suffix";
    EXPECT_EQ(AbbreviateScore("12x", 6), "0");

    // Where the number of digits left crosses the width, and the widths that leave none.
    for (const auto& [score, digits, shown] : std::initializer_list<std::tuple<const char*, int, const char*>>{
             {"0000000000123", 6, "123"},
             {"9999999", 6, "9,999<space=.07em>K"},
             {"99999999", 6, "99,999<space=.07em>K"},
             {"999999999", 6, "999,999<space=.07em>K"},
             {"1000000000", 6, "1,000<space=.07em>M"},
             {"0", 0, "0"},
             {"5", 0, "0<space=.07em>K"},
             {"5000", -2, "0<space=.07em>M"},
         }) {
        EXPECT_EQ(AbbreviateScore(score, digits), shown) << score << " in " << digits;
        EXPECT_EQ(AbbreviateScore(parseScore(score), digits), shown) << score << " in " << digits;
    }
    // With no suffix left to move on to, the leading digits are still cut to the width: 4002
    // digits show as six.
    EXPECT_EQ(AbbreviateScore("98" + std::string(4000, '7'), 6), "987,777<space=.07em>cz");

    globals().isNewBlockTextAbbreviation = false;
    EXPECT_EQ(AbbreviateScore("5000000000000000", 6), "5,000<space=.15em>T");
}

TEST_F(Abbreviation, StoredScoresArePaddedAndReadBackAsDecimal) {
    const std::string stored = ScoreBigIntToString(1089);
    // The padding fills 128 characters. 1089 has an 8 and a 9, which are not octal digits, so a
    // reader that took the leading zeros for an octal prefix would fail here.
    EXPECT_EQ(stored, std::string(124, '0') + "1089");
    EXPECT_EQ(parseScore(stored), 1089);

    // 130 digits are more than the padded width and must come back uncut.
    const std::string huge(130, '7');
    EXPECT_EQ(ScoreBigIntToString(parseScore(huge)), huge);
}

} // namespace
} // namespace zentiq
