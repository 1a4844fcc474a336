#include "app/ui/list/list_view_manager.h"
#include "app/ui/list/picture_cache.h"
#include "engine/scene/stage.h"
#include "platform/files.h"
#include "platform/standin/standin_social_login.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using platform::Files;
using platform::StandinSocialLogin;

constexpr float rowHeight = 100;

// The as() calls hand the widgets to the row's own pointers, through which the tests reach them
// later.
void buildRow(ListviewItem& row, size_t /*position*/) {
    row.add(ui::row().fillWidth().height(rowHeight).with(
        ui::tappable().as(row.leftImageButton).with(ui::make<PlayerPicture>().as(row.leftImage).size(rowHeight)),
        ui::label("", style::value).as(row.indexText).fillWidth(), ui::tappable().as(row.rightButton).size(rowHeight)));
}

class ListViewTest : public PlayTest {
protected:
    ListViewTest() {
        launch();
        // Five rows fit in the view, which the sticky row's positions below rely on. The list
        // belongs to the overlay, and the member is a plain pointer set by as().
        stage().overlay().add(ui::make<ListViewManager>(buildRow, 0.0f).as(list).size(800, 5 * rowHeight));
    }

    // Follows the order the list is used in: announce the count, add that many items, then report
    // completion. The hidden field carries the index as text.
    void fill(size_t count, bool deferred, const std::string& picture = {}) {
        list->initListviewManager(count, deferred);
        for (size_t index = 0; index < count; ++index)
            list->addItem({.rowIndex = "row " + std::to_string(index) + ".",
                           .leftImage1Url = picture,
                           .hiddenField1 = std::to_string(index)});
        list->itemsCompleted();
    }

    size_t rowsMade() { return list->scrollRect().content().children().size(); }
    // Worked out from the height of the content, so rows that are kept for reuse but not in use
    // are not counted, unlike in rowsMade().
    float rowsShown() { return list->scrollRect().content().size().y / rowHeight; }
    bool showsPicture() { return list->row(0).leftImage->bitmap() != nullptr; }

    ListViewManager* list = nullptr;
    const std::string picturePath = PictureCache::pathOf(StandinSocialLogin::accountId);
    const std::string pictureFile = std::string("Images/") + StandinSocialLogin::accountId + ".jpg";
};

TEST_F(ListViewTest, RowsComeInBatchesMatchTheItemsAndAreReused) {
    fill(5, true);
    EXPECT_EQ(rowsMade(), 5u);
    fill(95, true);
    // The first 20 rows are there at once and the others follow in tens, which keeps a long list
    // from stalling a frame.
    EXPECT_EQ(rowsShown(), 20);
    wait(0.3);
    EXPECT_EQ(rowsShown(), 30);
    wait(2);
    EXPECT_EQ(rowsShown(), 95);

    fill(50, true);
    // Comes while batches of the 50 are still due. They must be dropped, or the list would grow
    // past 3 again.
    fill(3, false);
    wait(1);
    EXPECT_EQ(rowsShown(), 3);
    EXPECT_EQ(rowsMade(), 95u);
}

TEST_F(ListViewTest, ButtonsReportTheirRow) {
    fill(3, false);
    std::vector<std::string> heard;
    list->OnLeftImageClick.connect({&owner, [&](const std::string& key) { heard.push_back(key); }});
    list->OnRightBtnClick.connect(
        {&owner, [&](const std::string& text, const std::string& key) { heard.push_back(text + key); }});
    tap("onLeftBtnClick#1");
    tap("onRightBtnClick#2");
    EXPECT_THAT(heard, testing::ElementsAre("1", "Button2"));
}

TEST_F(ListViewTest, TheStickyRowStaysAtWhicheverEdgeItLeftBy) {
    fill(40, false);
    list->SetUpLBForUserStickyScore(20, true);
    const Node& copy = *list->children().back();
    EXPECT_TRUE(shows("row 20."));
    // Row centres run from 200 down to -200 in a view 500 high, so -200 is the lowest place. Row
    // 20 is still below the view.
    EXPECT_EQ(copy.y(), -2 * rowHeight);
    list->snapTo(list->row(18));
    // The real row 20 is in view now, and the copy would show it twice.
    EXPECT_FALSE(copy.active());
    list->snapTo(list->row(30));
    EXPECT_TRUE(shows("row 20."));
    EXPECT_EQ(copy.y(), 2 * rowHeight);
    fill(40, false);
    EXPECT_FALSE(shows("row 20."));
}

TEST_F(ListViewTest, APictureIsFetchedOnceAndShownOnlyWhereItIsStillWanted) {
    fill(1, false, picturePath);
    // The row is reused while its picture is still on the way. When the picture arrives it must
    // not land on an item that has none.
    fill(1, false);
    wait(0.1);
    EXPECT_FALSE(showsPicture());

    // Offline, the picture can only come from what the first request stored, although no row
    // showed it then.
    setOnline(false);
    fill(1, false, picturePath);
    EXPECT_TRUE(showsPicture());
    fill(1, false, PictureCache::pathOf("someoneElse"));
    wait(0.1);
    EXPECT_FALSE(showsPicture());
}

TEST_F(ListViewTest, BadPicturesAndIdsLeaveThePlaceholder) {
    // A reply that is not a picture must not be stored either, or it would be found again on each
    // later filling.
    auto& social = standIn<StandinSocialLogin>();
    social.scriptedGraph = {.rawResult = "<html>"};
    fill(1, false, picturePath);
    wait(0.1);
    EXPECT_FALSE(showsPicture());
    EXPECT_FALSE(Files::instance().exists(pictureFile));
    EXPECT_EQ(PictureCache::pathOf("../me"), "");

    social.scriptedGraph.reset();
    // A damaged file in the store does not count as a hit: the picture is fetched again and shown.
    Files::instance().write(pictureFile, "\xFF\xD8 cut off");
    fill(1, false, picturePath);
    wait(0.1);
    EXPECT_TRUE(showsPicture());
}

} // namespace
} // namespace zentiq
