/*
 * Gathers the fixed numbers and texts by which other code says which login, power-up, reward,
 * leaderboard, popup, ad placement, test or scene is meant. The entries are plain ints and C
 * strings, not enums, so the compiler accepts a number from one namespace where another's is due.
 * The same name can stand for different values, as SHARE does: 60 as a reward, "POPUP_SHARE" as a
 * popup. Keep names qualified for that reason. The texts are pointers, so == between two of them
 * compares addresses; compare through std::string or std::string_view.
 */
#pragma once

namespace zentiq {

// These values are stored and sent to the backend, so they never change.

/// Yes and no in records and flags. Readers take anything above 0 as yes.
namespace Status {
inline constexpr int YES = 100;
// Being above 0, this also passes a plain yes test, so code that treats the two differently has to
// look for 99 itself.
inline constexpr int UNLIMITED = 99;
// Negative, so it differs from a plain 0, though both fail the above-0 test.
inline constexpr int NO = -100;
} // namespace Status

namespace LoginTypes {
// No login is the text "NA", which a test for an empty string does not find.
inline constexpr auto Non = "NA";
inline constexpr auto Facebook = "FB";
inline constexpr auto Apple = "APPLE";
inline constexpr auto Google = "GOOGLE";
} // namespace LoginTypes

/// The ids by which power-ups are priced and charged.
namespace PowerUpTypes {
inline constexpr int Non = 0;
inline constexpr int HAMMER = 100;
inline constexpr int SWAP = 200;
inline constexpr int SHUFFLE = 300;
inline constexpr int BOMB = 400;
inline constexpr int BLOCK_2X = 500;
} // namespace PowerUpTypes

namespace RewardTypes {
inline constexpr int STAGE = 10;
inline constexpr int FBLOGIN = 20;
inline constexpr int DAILYCHALLENGE = 30;
inline constexpr int VIDEOAD = 40;
// A kind of its own next to 40: a comparison with VIDEOAD does not match it.
inline constexpr int VIDEOADDAILYREWARD = 41;
inline constexpr int TOURNAMENT = 50;
inline constexpr int SHARE = 60;
} // namespace RewardTypes

/// The `RELATIVE_` kinds show the ranks around the player.
namespace LeaderBoardTypes {
inline constexpr int GLOBAL = 10;
inline constexpr int FRIENDS = 20;
inline constexpr int WEEKLY = 50;
inline constexpr int MONTHLY = 60;
inline constexpr int COUNTRY = 70;
inline constexpr int GROUP = 5;
// Each relative kind is a hundred times its plain one: 5 gives 500, 70 gives 7000 and 10 gives
// 1000. FRIENDS, WEEKLY and MONTHLY have no relative form.
inline constexpr int RELATIVE_GROUP = 500;
inline constexpr int RELATIVE_COUNTRY = 7000;
inline constexpr int RELATIVE_GLOBAL = 1000;
} // namespace LeaderBoardTypes

/// Each text is also the preference key that counts the showings of its popup.
namespace PopUpType {
// A changed text is a new key, so the showings counted under the old one would no longer be found.
inline constexpr auto PUSH_POPUP = "PUSH_POPUP";
inline constexpr auto INFO_POPUP = "INFO_POPUP";
inline constexpr auto FB_LOGIN = "FB_LOGIN_POPUP";
inline constexpr auto APP_REVIEW = "POPUP_APP_REVIEW";
inline constexpr auto SHARE = "POPUP_SHARE";
} // namespace PopUpType

namespace AdPlacements {
inline constexpr auto HomeScreen = "Home";
inline constexpr auto PausedScreen = "PausedScreen";
inline constexpr auto OnAdBreak = "AdBreak";
// Used when the game resumes, unless interstitials are blocked at that moment.
inline constexpr auto ReturnFromBG = "BG";
inline constexpr auto OnGameOver = "GameOver";
inline constexpr auto OnGameReset = "GameReset";
inline constexpr auto NewBlockOpen = "NewBlockOpen";
inline constexpr auto GameScreen = "GameScreen";
inline constexpr auto Shop = "Shop";
inline constexpr auto BlockSelection = "BlockSelection";
inline constexpr auto Wheel = "Wheel";
inline constexpr auto DailyReward = "DR";
// The placement's text differs from that of ABTests::BlockDoubleUp, so the two cannot stand in for
// each other.
inline constexpr auto BlockDoubleUp = "BlockDU";
inline constexpr auto OnGameOverPU = "GameOverPU";
} // namespace AdPlacements

namespace ABTests {
inline constexpr auto MergeAnim = "MergeAnim";
inline constexpr auto BlockDoubleUp = "BlockDoubleUp";
inline constexpr auto PUPriceChange = "PUPriceChange";
inline constexpr auto BlockTextChange = "BlockTextChange";
inline constexpr auto BlocksProb = "BlocksProb";
inline constexpr auto BoardSize = "BoardSize";
inline constexpr auto winSize = "winSize";
} // namespace ABTests

/// Tags for `AppManager::currentScene`.
namespace SceneTypes {
inline constexpr auto HOME = "HOME";
inline constexpr auto LEVEL_BROWSER = "LEVEL_BROWSER";
inline constexpr auto FRIEND_CHALLENGE = "FRIEND_CHALLENGE";
inline constexpr auto DAILY_CHALLENGE = "DAILY_CHALLENGE";
inline constexpr auto GAME_PACKS = "GAME_PACKS";
inline constexpr auto USER_PROFILE = "USER_PROFILE";
inline constexpr auto FRIEND_PROFILE = "FRIEND_PROFILE";
inline constexpr auto INBOX = "INBOX";
inline constexpr auto SETTINGS = "SETTINGS";
inline constexpr auto SHOP = "SHOP";
inline constexpr auto MORE_GAMES = "MORE_GAMES";
inline constexpr auto STAGE_LEADERBOARD = "STAGE_LEADERBOARD";
inline constexpr auto LEVEL_LEADERBOARD = "LEVEL_LEADERBOARD";
inline constexpr auto DAILY_CHALLENGE_LEADERBOARD = "DAILY_CHALLENGE_LEADERBOARD";
inline constexpr auto FRIEND_CHALLENGE_LEADERBOARD = "FRIEND_CHALLENGE_LEADERBOARD";
inline constexpr auto SPLASH = "SPLASH";
inline constexpr auto FRIEND_STANDINGS = "FRIEND_STANDINGS";
inline constexpr auto GIFTS_INBOX = "GIFTS_INBOX";
inline constexpr auto GIFTS_SEND = "GIFTS_SEND";
inline constexpr auto GIFTS_REQUEST = "GIFTS_REQUEST";
inline constexpr auto DAILY_REWARD = "DAILY_REWARD";
inline constexpr auto ABOUT = "ABOUT";
inline constexpr auto WEEKLY_LEADERBOARD = "WEEKLY_LEADERBOARD";
inline constexpr auto LAST_WEEK_LEADERBOARD = "LAST_WEEK_LEADERBOARD";
inline constexpr auto DAILY_LEADERBOARD = "DAILY_LEADERBOARD";
inline constexpr auto GAME_UI = "GAME_UI";
inline constexpr auto TOURNAMENT = "TOURNAMENT";
// The text differs from the constant's name, so a search for STAGE_COMPLETED misses places that
// hold the tag itself.
inline constexpr auto STAGE_COMPLETED = "GAME_COMPLETED";
inline constexpr auto GAME_END = "GAME_END";
} // namespace SceneTypes

} // namespace zentiq
