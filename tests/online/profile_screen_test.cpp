#include "app/app_manager.h"
#include "app/countries.h"
#include "app/globals.h"
#include "app/screens/navigation.h"
#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "app/texts.h"
#include "engine/draw/graphics.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text_field.h"
#include "game_screen/blocks/block_dummy.h"
#include "online/profile/collected_blocks.h"
#include "online/profile/portrait.h"
#include "online/profile/profile_data.h"
#include "platform/standin/standin_backend.h"
#include "platform/standin/standin_social_login.h"
#include "support/play_test.h"

#include <numeric>

namespace zentiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileScreenTest : public PlayTest {
protected:
    // The own profile is sent up before the card asks for a player by id.
    void openCard(const std::string& userId) {
        app().updateUserProfileToCloud();
        pushScreen(ScreenType::Profile, ProfileData{.userId = userId});
        wait(1.2);
    }

    // Sets the text directly instead of typing, so the check behind OK gets the name exactly as
    // given.
    void submitName(std::string_view name) {
        stage().canvas().visit([&](Node& node) {
            if (auto* field = dynamic_cast<TextField*>(&node))
                field->setText(name);
        });
        tap("onBtnOkClick");
    }
};

TEST_F(ProfileScreenTest, NameAndAvatarAreCheckedAndStoredOnlyOnSave) {
    startAtHome();
    openCard(profile().userId);
    const std::string avatar = profile().avatar;
    tap("onBtnNameChangeClick");
    // Tapping a picture only marks it. Cancel must drop the mark and leave the stored avatar
    // alone.
    tap("onBtnAvatarSelection#7");
    tap("onBtnCancelClick");
    EXPECT_EQ(profile().avatar, avatar);

    tap("onBtnNameChangeClick");
    tap("onBtnAvatarSelection#11");
    // Spaces do not count towards the minimum: the first name is three characters long but has
    // only two besides the space. The second is one over the limit of 25.
    const std::pair<std::string, const char*> refused[] = {{"方 块", "Minimum 3 characters"},
                                                           {std::string(26, 'x'), "more than 25 characters"},
                                                           {"Enter Nickname", "This value is invalid"}};
    for (const auto& [name, objection] : refused) {
        submitName(name);
        EXPECT_TRUE(shows(objection)) << name;
    }
    // Three letters without the spaces, so just long enough, and the spaces are kept. Picture 11
    // was chosen before the refusals and must still be chosen now.
    submitName("a b c");
    EXPECT_THAT(screens(), ElementsAre("Profile"));
    EXPECT_TRUE(shows("a b c"));

    // After a crash there is no orderly exit to save anything, so both values must have been
    // stored when OK was tapped.
    crashAndRestart();
    startAtHome();
    EXPECT_EQ(profile().firstName, "a b c");
    EXPECT_EQ(profile().avatar, "11");
}

TEST_F(ProfileScreenTest, SigningInAndOutReloadsTheCard) {
    startAtHome();
    openCard(profile().userId);
    EXPECT_TRUE(shows("Sync your Progress"));
    EXPECT_FALSE(canTap("onBtnAppleLoginClick"));
    EXPECT_THAT(inspect::layoutProblems(), IsEmpty());

    tap("onBtnFbLoginClick");
    tap("onSocialLoginContinue");
    tap("onBtnOk");
    waitUntil([] { return canTap("onBtnFbLogoutClick"); });
    EXPECT_TRUE(shows("Progress is Synced"));
    EXPECT_TRUE(shows("Local Player"));
    // The tap opens nothing while signed in, so the card is still the only screen.
    tap("onBtnNameChangeClick");
    EXPECT_THAT(screens(), ElementsAre("Profile"));

    tap("onBtnFbLogoutClick");
    waitUntil([] { return canTap("onBtnFbLoginClick"); });
    EXPECT_TRUE(shows("Guest"));
}

TEST_F(ProfileScreenTest, ACardLeftBehindTheSignInShowsTheAccountOnceTheFlowEnds) {
    startAtHome();
    openCard(profile().userId);
    tap("onBtnFbLoginClick");
    tap("onSocialLoginContinue");
    // Makes sure that the sign-in is still running when back is pressed, as the test would prove
    // nothing otherwise.
    ASSERT_THAT(screens(), testing::Contains("Loader"));
    back();
    ASSERT_THAT(screens(), ElementsAre("Profile"));
    ASSERT_TRUE(shows("Sync your Progress"));

    // Nothing more is tapped: the card must reload by itself when the sign-in finishes behind it.
    waitUntil([] { return canTap("onBtnFbLogoutClick"); });
    EXPECT_TRUE(shows("Progress is Synced"));
    EXPECT_FALSE(shows(Texts::ButtonsTexts::fbLogin));
}

TEST_F(ProfileScreenTest, AppleSignInIsOfferedOnIos) {
    // The platform is set at installation. The default one does not offer the Apple button, as the
    // sign-in test above checks.
    reinstall(Json::object({{"platform", "ios"}}));
    startAtHome();
    openCard(profile().userId);
    wait(1);
    tap("onBtnAppleLoginClick");
    tap("onAppleSignInContinue");
    tap("onBtnOk");
    EXPECT_TRUE(shows("Progress is Synced"));
    EXPECT_TRUE(canTap("onBtnAppleLogoutClick"));
}

TEST_F(ProfileScreenTest, AnotherPlayersCardIsReadOnlyAndClosesWhenItCannotBeHad) {
    startAtHome();
    openCard("nobody");
    // OK on the message closes the card as well, since there is no player to show on it.
    tap("onBtnOk");
    EXPECT_THAT(screens(), IsEmpty());

    // The avatar number is out of range and the blocks are broken JSON, yet the card must open
    // with the name and score it did get.
    standIn<platform::StandinBackend>().scriptedReply =
        R"({"status":100,"data":[{"userId":"mara","firstName":"Mara","maxScore":"1234","avatar":"99","blocks":"[{"}]})";
    pushScreen(ScreenType::Profile, ProfileData{.userId = "mara"});
    wait(1.2);
    EXPECT_TRUE(shows("Mara"));
    EXPECT_TRUE(shows("1,234"));
    EXPECT_FALSE(canTap("onBtnNameChangeClick"));
    EXPECT_FALSE(canTap("onBtnFbLoginClick"));
}

TEST_F(ProfileScreenTest, ACardAsksForTheSmallPictureAndLabelsItsLastCellByTheSuffixTable) {
    startAtHome();
    standIn<platform::StandinSocialLogin>().grant({"public_profile"});
    standIn<platform::StandinBackend>().scriptedReply =
        R"({"status":100,"data":[{"userId":"mara","firstName":"Mara","facebookId":"777","maxScore":"1"}]})";
    openCard("mara");
    std::vector<std::string> queries;
    for (const auto& entry : events("graph"))
        queries.push_back(entry.params["query"].asString());
    // The reply has a Facebook id, so the picture is requested by that id, at 128 by 128.
    EXPECT_THAT(queries, testing::Contains("/777/picture?height=128&width=128"));

    std::vector<std::string> faces;
    ScreensManager::instance().find(ScreenType::Profile)->visit([&](Node& node) {
        if (auto* block = dynamic_cast<BlockDummy*>(&node))
            faces.push_back(block->valueText->text());
    });
    // One cell per counted suffix. This must hold before the checks below, because taking more
    // elements from a span than it has is undefined.
    ASSERT_EQ(faces.size(), CollectedCounts{}.size());
    EXPECT_THAT(std::span(faces).first(3), ElementsAre("K", "M", "B"));
    EXPECT_THAT(std::span(faces).last(2), ElementsAre("be", "bf"));
}

TEST_F(ProfileScreenTest, EveryCountryHasAFlag) {
    // Catches a country lost from or added to the table before each one is checked.
    ASSERT_EQ(countries().size(), 249u);
    Fonts& fonts = Graphics::instance().fonts;
    // ZZ is no country's code, so this is what the font draws for a pair without a flag. A real
    // flag must have the same size, being one picture instead of two letters, but different
    // pixels.
    const Bitmap unknown = fonts.drawEmoji("🇿🇿");
    for (const Country& country : countries()) {
        const Bitmap flag = fonts.drawEmoji(std::string(flagOf(country.name).name));
        EXPECT_EQ(flag.size(), unknown.size()) << country.name << " is drawn as two letters";
        EXPECT_TRUE(flag.pixels != unknown.pixels) << country.name;
    }
}

TEST(CollectedBlocks, AreCountedBySuffix) {
    // Block 9 is below the first suffix, so its 50 are left out. Blocks 15 and 19 share the first
    // cell, 2 + 3 = 5. The one of block 599 appears in two neighbouring cells, as 1 and within 10
    // + 1 = 11, and block 608 fills the last with 7. Together that is 5 + 1 + 11 + 7 = 24.
    const auto counts = countCollectedBlocks(R"([{"block":9,"count":50},{"block":15,"count":2},{"block":19,"count":3},
        {"block":599,"count":1},{"block":607,"count":10},{"block":608,"count":7}])");
    EXPECT_EQ(counts.front(), 5);
    EXPECT_THAT(std::span(counts).last(3), ElementsAre(1, 11, 7));
    EXPECT_EQ(std::reduce(counts.begin(), counts.end()), 24);
    // Empty text, null, broken JSON and an array holding something other than objects all give
    // zero in every cell.
    for (const auto* unreadable : {"", "null", "[{", "[1]"})
        EXPECT_EQ(countCollectedBlocks(unreadable), CollectedCounts{}) << unreadable;
}

TEST(Avatars, AnythingButAKnownNumberIsTheFirst) {
    EXPECT_EQ(avatarIndexOf("11"), 11u);
    // 11 is the highest valid index, so 12 is the first one past the end. The last text is too
    // large for a 32-bit integer and must fall back to 0 as well.
    for (const auto* text : {"", "abc", "-1", "12", "99999999999"})
        EXPECT_EQ(avatarIndexOf(text), 0u) << text;
}

} // namespace
} // namespace zentiq
