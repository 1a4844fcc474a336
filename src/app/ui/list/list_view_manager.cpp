/*
 * Fills a scrolling column with rows that are made once and reused by later fills. `addItem` binds
 * a row at once or queues its description, and `itemsCompleted` scrolls to the top and starts the
 * timer that works through the queue. `itemIndex` counts the rows bound in this fill, while
 * `itemList` keeps those of earlier fills too and may be longer. The sticky row is a second row
 * outside the scrolled content, placed anew on each scroll.
 */
#include "app/ui/list/list_view_manager.h"

namespace zentiq {
namespace {

constexpr size_t loadedItemCount = 20;
constexpr size_t batchSize = 10;
constexpr double batchSeconds = 0.25;

} // namespace

ListViewManager::ListViewManager(ItemTemplate itemTemplate, float gap) : itemTemplate(std::move(itemTemplate)) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    add(ui::make<ScrollView>(ScrollView::Direction::Vertical, gap).as(scrollRect_).fill());
    scrollRect_->onScroll.connect({this, &ListViewManager::placeStickyScore});
}

void ListViewManager::initListviewManager(size_t itemsCount, bool isDelayUsed) {
    clearStickyScore();
    OnRightBtnClick.clear();
    OnLeftImageClick.clear();
    // A batch still pending from the last fill would otherwise start on the new queue before
    // `itemsCompleted`.
    nextBatch.cancel();
    itemDescList.clear();
    deferred = isDelayUsed;
    itemIndex = 0;
    itemList.reserve(itemsCount);
    // A row comes back when it is bound, so none ever shows what an earlier fill left on it.
    for (ListviewItem* each : itemList)
        each->setActive(false);
}

void ListViewManager::addItem(ListViewItemDesc item) {
    // Of 45 items 20 are bound at once, and the other 25 follow in batches of 10, 10 and 5. The
    // index does not fall back below 20 during a fill, so no later item can overtake a queued one.
    if (deferred && itemIndex >= loadedItemCount)
        itemDescList.push_back(std::move(item));
    else
        setData(item);
}

void ListViewManager::itemsCompleted() {
    refreshListViewScroll();
    // A second call while a batch is pending leaves its timer alone.
    if (!itemDescList.empty() && !nextBatch.running())
        nextBatch = after(batchSeconds, [this] { bindNextBatch(); });
}

void ListViewManager::bindNextBatch() {
    for (size_t bound = 0; bound < batchSize && !itemDescList.empty(); ++bound) {
        setData(itemDescList.front());
        itemDescList.pop_front();
    }
    if (!itemDescList.empty())
        nextBatch = after(batchSeconds, [this] { bindNextBatch(); });
}

void ListViewManager::setData(const ListViewItemDesc& item) {
    // `itemIndex` never exceeds the list's size, so equal means that no row is left to reuse.
    if (itemIndex == itemList.size())
        itemList.push_back(&createItem(scrollRect_->content(), itemIndex));
    ListviewItem& next = row(itemIndex++);
    bind(next, item);
    next.setActive(true);
}

void ListViewManager::bind(ListviewItem& row, const ListViewItemDesc& item) {
    row.bind(item, playerPlaceHolder);
    if (row.leftImageButton)
        row.leftImageButton->setInteractive(leftImagesTappable);
}

ListviewItem& ListViewManager::createItem(Node& parent, size_t position) {
    auto& item = parent.make<ListviewItem>();
    // Has to run before the handlers are set, since the template is what names the buttons. The
    // handlers read the row's description at the press, so a reused row reports its current item.
    itemTemplate(item, position);
    // A listener may fill the list again, so the events get copies of the row's texts.
    if (item.leftImageButton)
        item.leftImageButton->setHandler(
            "onLeftBtnClick", [this, &item] { OnLeftImageClick.emit(std::string(item.desc().hiddenField1)); });
    if (item.rightButton)
        item.rightButton->setHandler("onRightBtnClick", [this, &item] {
            const ListViewItemDesc clicked = item.desc();
            OnRightBtnClick.emit(clicked.rightBtnText, clicked.hiddenField1);
        });
    return item;
}

void ListViewManager::refreshListViewScroll() {
    scrollRect_->scrollTo(0);
}

void ListViewManager::snapTo(const ListviewItem& target) {
    Node& content = scrollRect_->content();
    // The distance from the top of the content down to the top of the row, with y growing upwards:
    // tops at 1000 and 700 scroll to 300.
    scrollRect_->scrollTo(content.localRect().max.y - content.toLocal(target.worldRect().max).y);
}

void ListViewManager::SetUpLBForUserStickyScore(size_t index, bool showStickyScore) {
    clearStickyScore();
    if (!showStickyScore)
        return;
    // `row` throws for an index whose row has not been made, which in a deferred fill may still be
    // queued.
    userScore = &row(index);
    // A child of the list itself, so it stays put while the content scrolls. The same position
    // makes the template give it the same look.
    stickyCopy = &createItem(*this, index);
    stickyCopy->editLayout().floating = true;
    stickyCopy->editLayout().anchor = Align::Centre;
    bind(*stickyCopy, userScore->desc());
    placeStickyScore();
}

void ListViewManager::clearStickyScore() {
    userScore = nullptr;
    // The pointer is cleared before the row is destroyed, so `placeStickyScore` cannot reach a row
    // on its way out.
    if (stickyCopy)
        std::exchange(stickyCopy, nullptr)->destroy();
}

void ListViewManager::placeStickyScore() {
    if (!stickyCopy)
        return;
    // The copy takes over exactly where the row touches an edge, so the row seems to stick there.
    const float reach = std::max((size().y - userScore->size().y) / 2, 0.0f);
    const float rowY = toLocal(userScore->worldRect().centre()).y;
    // In a list 1000 high with a row of 100, `reach` is 450: a row at 600 shows the copy at 450,
    // and one at 200 hides it. The extra half unit absorbs small rounding differences at the edge.
    stickyCopy->setActive(std::abs(rowY) > reach + 0.5f);
    stickyCopy->setY(std::clamp(rowY, -reach, reach));
}

} // namespace zentiq
