/*
 * Picks one of four fixed word lists by the number of merges. The lists are constants at namespace
 * scope, so the returned span stays valid for the whole run.
 */
#include "game_screen/effects/praise_words.h"

namespace zentiq {
namespace {

constexpr std::string_view good[]{"Great", "赞 ",   "做得好",  "赞",      "漂亮", "兴奋  ",
                                  "棒   ", "神奇 ", " 大师级", "精彩   ", "惊叹 "};
constexpr std::string_view better[]{"Excellent", "豪 华 ",    "Satisfying", "Perfect", "熟练 ",
                                    "雅致 ",     "Fantastic", "绝  妙",     "绝 妙 ",  "巧妙   "};
constexpr std::string_view grand[]{"好极了 ",  "Genius",      "First Class", "Fascinating",
                                   "Majestic", "Spectacular", "Masterful",   "Magnificent"};
constexpr std::string_view grandest[]{"Outstanding", "Marvelous",    "Exceptional",   "Glorious",
                                      "Celestial",   "Unbelievable", "Extraordinary", "Fabulous"};

} // namespace

std::span<const std::string_view> praiseWords(int mergeCount) {
    // Zero and negative counts land here as well, so a caller always gets words: 5 gives this
    // list, 6 and 7 the next two, and 8 or more the last.
    if (mergeCount <= 5)
        return good;
    if (mergeCount == 6)
        return better;
    if (mergeCount == 7)
        return grand;
    return grandest;
}

} // namespace zentiq
