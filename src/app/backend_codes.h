/*
 * Named int and string constants, grouped by namespace and inline, so that all including files
 * share one definition. The groups are not distinct types, so the compiler accepts a value from
 * the wrong one: 10 is both SkillLevel::ROOKIE and AdvertPanelTypes::LOGIN.
 */
#pragma once

namespace zentiq {

// Vocabulary shared with the backend and the analytics, which no rule of the game reads.

namespace GameScenes {
inline constexpr int Splash = 0;
inline constexpr int Game = 1;
} // namespace GameScenes

namespace GamePlayMode {
inline constexpr int NORMAL = 100;
inline constexpr int FRIEND_CHALLENGE = 200;
inline constexpr int DAILY_CHALLENGE = 300;
inline constexpr int FRIEND_DESIGNED_LEVELS = 400;
inline constexpr int TEST_DESIGNED_LEVELS = 500;
inline constexpr int OWN_DESIGNED_LEVELS = 600;
inline constexpr int TOURNAMENT = 700;
} // namespace GamePlayMode

namespace SkillLevel {
inline constexpr int ROOKIE = 10;
inline constexpr int INTERN = 20;
inline constexpr int PRO = 30;
inline constexpr int MASTER = 40;
} // namespace SkillLevel

namespace AdvertPanelTypes {
inline constexpr int LOGIN = 10;
inline constexpr int INVITE = 20;
inline constexpr int REVIEW = 30;
inline constexpr int FBLIKE = 40;
inline constexpr int INFO = 50;
inline constexpr int ACTION = 60;
inline constexpr int ADS = 100;
} // namespace AdvertPanelTypes

namespace LevelCompleteAdvertTypes {
// The names are those of AdvertPanelTypes, but the numbers are not, nor is their order: INVITE is
// 2 and LOGIN 3 here, against 20 and 10 there. Dividing by ten therefore does not convert one into
// the other.
inline constexpr int ADS = 1;
inline constexpr int LOGIN = 3;
inline constexpr int INVITE = 2;
inline constexpr int REVIEW = 4;
inline constexpr int FBLIKE = 5;
inline constexpr int INFO = 6;
inline constexpr int ACTION = 7;
} // namespace LevelCompleteAdvertTypes

namespace LogEvtTypes {
// `auto` makes these `const char*`, so == between two of them compares addresses; compare the text
// through std::string or std::string_view.
inline constexpr auto RV_WATCH = "RV_WATCH";
inline constexpr auto LVL_QUIT = "LVL_QUIT";
inline constexpr auto HINT_USED = "HINT_USED";
inline constexpr auto DAILY_REWARD_AVAILED = "DAILY_REWARD_AVAILED";
inline constexpr auto GIFT_SENT = "GIFT_SENT";
} // namespace LogEvtTypes

namespace InAppNotificationTypes {
inline constexpr auto RankImproved = "RankImproved";
inline constexpr auto LeagueImproved = "LeagueImproved";
inline constexpr auto PushNotification = "PushNotification";
} // namespace InAppNotificationTypes

} // namespace zentiq
