#pragma once

#include "app/ui/art.h"
#include "app/ui/list/list_view_item.h"
#include "engine/widgets/scroll_view.h"

#include <deque>

namespace zentiq {

/// A scrolling list that fills its parent and reuses its rows. A fill is `initListviewManager`, one `addItem` for
/// each row, and `itemsCompleted`.
///
///     ui::make<ListViewManager>([](ListviewItem& row, size_t) { row.add(ui::label("", style).as(row.leftText1)); })
class ListViewManager : public Node {
public:
    /// Builds the row for a position. A row keeps its position for life, so its look may depend on it.
    using ItemTemplate = std::function<void(ListviewItem& row, size_t position)>;

    explicit ListViewManager(ItemTemplate itemTemplate, float gap = Gap::small);

    /// Also drops the listeners and the sticky row. With `isDelayUsed`, the rows past the first screenfuls come in
    /// timed batches.
    void initListviewManager(size_t itemsCount, bool isDelayUsed);
    void addItem(ListViewItemDesc item);
    void itemsCompleted();

    /// The rows bound so far in this fill.
    size_t rowCount() const { return itemIndex; }
    ListviewItem& row(size_t index) { return *itemList.at(index); }

    /// Back to the top.
    void refreshListViewScroll();
    /// Scrolls that row to the top, as far as the list's end allows.
    void snapTo(const ListviewItem& target);
    ScrollView& scrollRect() { return *scrollRect_; }

    /// Keeps a copy of that row at the list's edge while the row itself is scrolled past it.
    void SetUpLBForUserStickyScore(size_t index, bool showStickyScore);
    void clearStickyScore();

    /// The button's label and the row's `hiddenField1`.
    Signal<const std::string&, const std::string&> OnRightBtnClick;
    /// The row's `hiddenField1`.
    Signal<const std::string&> OnLeftImageClick;
    /// Whether the rows bound from now on let their pictures raise `OnLeftImageClick`.
    bool leftImagesTappable = true;
    Sprite playerPlaceHolder = art::avatarPlaceholder;

private:
    ListviewItem& createItem(Node& parent, size_t position);
    void setData(const ListViewItemDesc& item);
    void bind(ListviewItem& row, const ListViewItemDesc& item);
    void bindNextBatch();
    void placeStickyScore();

    ItemTemplate itemTemplate;
    ScrollView* scrollRect_ = nullptr;
    std::vector<ListviewItem*> itemList;
    size_t itemIndex = 0;

    bool deferred = false;
    std::deque<ListViewItemDesc> itemDescList;
    Task nextBatch;

    ListviewItem* userScore = nullptr;
    ListviewItem* stickyCopy = nullptr;
};

} // namespace zentiq
