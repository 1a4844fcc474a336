/*
 * Holds the wording shown to the player as constants, grouped by namespace, with no logic of its
 * own. Each constant is a `const char*`, so `==` between two of them compares addresses, and
 * comparing the wording needs a string type. Line breaks, double breaks and trailing spaces inside
 * the quotes are part of what is displayed. Adjacent literals are joined with nothing between
 * them, so a sentence split over two source lines needs its space inside one of the pieces.
 */
#pragma once

namespace zentiq::Texts {

// "xxx" stands for the limit.
inline constexpr auto inputDlgMinSizeErrorMsg = "Minimum xxx characters";
// With a limit of 15 it reads "Name should not have more than 15 characters". The marker must stay
// exactly "xxx" and occur once, or the replacement misses it or hits the wrong place.
inline constexpr auto inputDlgMaxSizeErrorMsg = "Name should not have more than xxx characters";

inline constexpr auto inputDlgInvalidErrorMsg = "This value is invalid";
inline constexpr auto welcome = "Welcome";
inline constexpr auto welcomeBack = "Welcome back";
inline constexpr auto lbFbLoginMsg = "Login with Facebook to see your Friend's Leaderboard.";
// The space after the break belongs to the text and starts the second line with a small indent.
inline constexpr auto serverBusyMsg = "Server is Busy at the Moment :(\n Please, try after a few Minutes.";
// Tells the player that there seems to be a connection problem and asks them to check the Internet
// connection and try again. The font used must have Chinese glyphs, and the spaces at the end
// count towards the width of the text.
inline constexpr auto noInternetMsg = "似乎存在连接问题。\n 请检查您的Internet连接并重试。                       ";
inline constexpr auto fbLoginTitle = "FACEBOOK LOGIN";
inline constexpr auto fbLoginFailTitle = "FACEBOOK LOGIN FAILED";
inline constexpr auto fbLoginFailMsg = "Oops! Something went wrong :( \n Please, try again.";
inline constexpr auto errorTitle = "ERROR";
inline constexpr auto loaderTitle = "LOADING...";
inline constexpr auto shareTextStart = "Checkout my new Best Score.";
// Ends with a break, so whatever is appended, such as a link, starts on its own line.
inline constexpr auto shareTextGame = "My New Best Game. Install from Below Link & Lets Play Free NOW!\n";
// The two leading breaks leave an empty line after text that does not end in a break itself.
inline constexpr auto shareTextEnd = "\n\nDownload  Zentiq now. Available on AppStore and PlayStore.";
inline constexpr auto shareTextTitleGame = "My New Best Score";
// PolicyContents has a constant of the same name with other wording. Inside that namespace the
// plain name means the inner one, and this one needs `Texts::` in front.
inline constexpr auto noDataTitle = "INFO";
inline constexpr auto noData = "No Data available.";
// One string separated by commas, with no space after them. Split it at the commas only, since
// names such as "United Kingdom" contain spaces. A name has to match in spelling and case to be
// found, and a plain substring search would also accept part of a name.
inline constexpr auto euCountriesList =
    "Pakistan,Austria,Belgium,Bulgaria,Croatia,Cyprus,Czech "
    "Republic,Denmark,Estonia,Finland,France,Germany,Greece,Hungary,Ireland,Italy,Latvia,Lithuania,Luxembourg,Malta,"
    "Netherlands,Poland,Portugal,Romania,Slovak Republic,Slovenia,Spain,Sweden,United Kingdom";

namespace ButtonsTexts {
inline constexpr auto save = "Save";
// Written "Ok" here and "OK" in PolicyContents::newPolicyBtn, so the two are not equal as text.
inline constexpr auto ok = "Ok";
inline constexpr auto cancel = "Cancel";
inline constexpr auto yes = "Yes";
inline constexpr auto no = "No";
inline constexpr auto exit = "Exit";
inline constexpr auto help = "Help";
inline constexpr auto invite = "Invite";
// `loginWithFB` below offers the same action in other words; changing one label leaves the other
// as it is.
inline constexpr auto fbLogin = "Facebook Login";
inline constexpr auto fbLogout = "Logout from FB";
inline constexpr auto retry = "Retry";
inline constexpr auto reset = "Reset";
inline constexpr auto play = "Play";
inline constexpr auto leaderboard = "Leaderboard";
inline constexpr auto share = "Share";
inline constexpr auto loginWithFB = "Login with FB";
} // namespace ButtonsTexts

namespace TitlesTexts {
// The capitals are typed into the titles, so they do not depend on a style set on the label.
inline constexpr auto helpTitle = "HELP";
inline constexpr auto welcomeTitle = "WELCOME";
inline constexpr auto noLevelTitle = "NO LEVEL";
} // namespace TitlesTexts

namespace ProfileTexts {
inline constexpr auto title = "PROFILE";
inline constexpr auto rank = "Rank";
inline constexpr auto league = "League";
inline constexpr auto playerStats = "Player Stats";
inline constexpr auto freePlay = "Free Play";
// Means "levels completed". The trailing space keeps a value appended to it apart from the label,
// while `stagesCompleted` below has none.
inline constexpr auto levelsCompleted = "完成的级别 ";
inline constexpr auto stagesCompleted = "Stages Completed";
inline constexpr auto friends = "Friends";
inline constexpr auto challengesPlayed = "Challenges Played";
inline constexpr auto challengesWon = "Challenges Won";
inline constexpr auto daily = "Daily";
// These four are display words only. No limits or order are attached to them here.
inline constexpr auto rookie = "Rookie";
inline constexpr auto intern = "Intern";
inline constexpr auto pro = "Pro";
inline constexpr auto master = "Master";
inline constexpr auto name = "Name";
inline constexpr auto enterName = "Enter Name";
} // namespace ProfileTexts

namespace PolicyContents {
inline constexpr auto newPolicyTitle = "Privacy Info";
inline constexpr auto requestTitle = "Request Your Data";
inline constexpr auto deleteTitle = "Delete Your Data";
inline constexpr auto hideTitle = "Hide Your Data";
inline constexpr auto showTitle = "Show Your Data";
inline constexpr auto consentTurnOFFTitle = "Turn Off Ads Consent";
inline constexpr auto consentTurnONTitle = "Turn On Ads Consent";
inline constexpr auto consentStatusTitle = "Consent Status";
// Hides Texts::noDataTitle for code inside this namespace. It goes with `noDataText` further down.
inline constexpr auto noDataTitle = "NO GAME DATA FOUND";
// Promises an email within 2 working days, so the wording has to change together with how requests
// are handled.
inline constexpr auto requestInfoText =
    "You will receive your Game User Data that has been stored on our servers via email.\n"
    "Your Game Data will be emailed to you within 2 working days.\n"
    "Please confirm and email us if you want to request your data.";
// Tells the player that deletion is final and that playing again takes a reinstall. `noDataText`
// repeats the second point after the removal, so keep the two in agreement.
inline constexpr auto deleteInfoText =
    "BEWARE! This will permanently delete all your game data from the game and its servers.\n"
    "You will not be able to play the game, until you reinstall it. \n"
    "Please, confirm if you want to delete your data permanently.";
// Says that the player's own view of the scores goes too, not only that of others. `showInfoText`
// announces the reverse of both effects, so a change to one usually needs the same change in the
// other.
inline constexpr auto hideInfoText =
    "Your Profile visibility will be hidden from all the game users.\n"
    "Neither you nor anyone else will be able to view your scores in game leaderboards.\n"
    "Please, confirm if you want to hide your data.";
inline constexpr auto showInfoText = "Your Profile will be visible to all users in game Leaderboards.\n"
                                     "You will also be able to view your scores in game leaderboards now.\n"
                                     "Please, confirm if you want to show your data.";
// Directs the player to the privacy button in the profile, so moving that button makes this text
// wrong. The fourth piece ends in "to the " with its space, because the sentence runs on into the
// next literal without a break.
inline constexpr auto newPolicyText =
    "We have updated our privacy policy to be consistent with data protection laws.\n"
    "We believe firmly that you should always know what data we collect and have complete control over it.\n"
    "Therefore, you may read the updated privacy policy, view, hide, request or delete your game data by going to the "
    "profile and tapping the privacy button.\n"
    "Thank You!";
// Speaks of the deletion as finished. While the backend has still to confirm it, the two texts
// below tell the player how far it has got.
inline constexpr auto noDataText = "Your game data has been deleted permanently as per your request.\n"
                                   "In order to play the game again, please un-install and re-install the game.\n"
                                   "Thank You.";
/// Beneath the block's message until the backend has confirmed the removal.
inline constexpr auto removalUnderwayText = "Removing your data from our servers…";
// Promises that starting the game online completes the removal, so this has to be reworded if the
// removal is no longer taken up again at launch.
inline constexpr auto removalUnconfirmedText =
    "Our servers have not confirmed the removal yet. Start the game again while online to complete it.";
// The confirming labels read the same but are separate constants, so one dialog's button can be
// reworded without touching the others.
inline constexpr auto requestYesBtn = "Confirm";
inline constexpr auto deleteYesBtn = "Confirm";
inline constexpr auto hideYesBtn = "Confirm";
inline constexpr auto consentStatusTurnONBtn = "Confirm";
inline constexpr auto consentStatusTurnOFFBtn = "Confirm";
inline constexpr auto showYesBtn = "Confirm";
inline constexpr auto newPolicyBtn = "OK";
// Request, delete, hide and show each have a refusing label. The consent dialogs have none in this
// group.
inline constexpr auto requestNoBtn = "Cancel";
inline constexpr auto deleteNoBtn = "Cancel";
inline constexpr auto hideNoBtn = "Cancel";
inline constexpr auto showNoBtn = "Cancel";
// Subject and body are plain text with spaces and punctuation, so they must be percent-encoded
// before they are put into a mailto address.
inline constexpr auto requestMailSubject = "Request for  Zentiq Game Data";
inline constexpr auto requestMailText = "Kindly, E-mail me my game data.";
// The piece holding only a break makes an empty line between the headline and the explanation.
// `showSuccessText` is laid out the same way.
inline constexpr auto hideSuccessText = "Visibility disabled!\n"
                                        "\n"
                                        "Your Profile and Game Data are No longer visible to anyone now!\n"
                                        "Your Name will No longer appear in leaderboards.";
inline constexpr auto showSuccessText = "Visibility enabled!\n"
                                        "\n"
                                        "Your Profile and Game Data are visible to everyone in the game now.\n"
                                        "Your Name will be visible in leaderboards now.";
// States that the change has been made, so it is true only once the new setting is stored. The
// same goes for the OFF text below.
inline constexpr auto consetONSuccessText =
    "Consent settings turned ON Successfully. You can Turn ON/OFF this feature any time from your settings.";
inline constexpr auto consetOFFSuccessText =
    "Consent settings turned OFF Successfully. You can Turn ON/OFF this feature any time from your settings.";
inline constexpr auto consentTurnONInfoText =
    "Any Data shared with 3rd party (such as an ad quality controller or an advertiser) is to ensure you receive high "
    "quality content that is relevant to you.";
// Begins with the same sentence as the ON text, typed out again, so a correction there has to be
// made here too. The question and the note about the number of advertisements are added for
// turning consent off only.
inline constexpr auto consentTurnOFFInfoText =
    "Any Data shared with 3rd party (such as an ad quality controller or an advertiser) is to ensure you receive high "
    "quality content that is relevant to you. Do you realy want to turn it OFF?\n"
    "Note: Consent status does not affect the number of advertisements you will see, only content.\n"
    "Thank You.";
} // namespace PolicyContents

namespace HelpContents {
inline constexpr auto scoringTitleText = "SCORING";
inline constexpr auto powerupsTitleText = "POWERUPS";
inline constexpr auto playTitleText = "HOW TO PLAY";
// Each line stands for three more digits than the one before, from 10^3 for K up to 10^24 for Se.
inline constexpr auto scoringInfoText =
    "K: Thousands: This means that user's score in time of thousands. (10^3).\n"
    "M: Millions: This means that user's score in time of millions. (10^6).\n"
    "B: Billions: This means that user's score in time of billions. (10^9).\n"
    "T: Trillions: This means that user's score in time of trillions. (10^12).\n"
    "Q: Quadrillion: This means that user's score in time of quadrillion. (10^15).\n"
    "Qu: Quintillion: This means that user's score in time of quintillion. (10^18).\n"
    "S: Sextillion: This means that user's score in time of sextillion.(10^21).\n"
    "Se: Septillion: This means that user's score in time of septillion.(10^24).";
// Describes the limits of the powerups but enforces none of them, so a change to the undo rule has
// to be repeated here.
inline constexpr auto powerupsInfoText =
    "Hammer: Hammer powerup allows you to destroy any block in the game so the rest of blocks can move up.\n"
    "Swap: Swap powerup allows you to swap any 2 blocks in the game so you can merge two same numbered blocks which "
    "are far apart.\n"
    "Undo: Undo powerup allows you to undo the last block you placed.\n"
    "Note: The undo powerup cannot be used if you have merged two numbers in the last move.";
// The example follows powers of two: two equal blocks move up one power, from 2 to 4, and three
// move up two, from 2 to 8.
inline constexpr auto playInfoText =
    "- Tap screen to place blocks.\n"
    "- Hit 1 or more same number blocks to merge them into a higher numbered block.\n"
    "- The same number block can be merged in a line or by adjacent same number blocks as well.\n"
    "- If you merge 3 or more same numbered blocks, you will get an even higher numbered block. E.g. Merging 2 + 2 = "
    "4, but when you merge 2 + 2 + 2, you get one extra 2 & it becomes: 2 + 2 + 2 + (Extra 2) = 8\n"
    "- The goal is to create the highest number possible which is infinity.";
} // namespace HelpContents

} // namespace zentiq::Texts
