#pragma once

#include "app/ui/list/list_view_item.h"

namespace zentiq {

struct ShopRow {
    static constexpr int videoRewardType = 0;

    std::string productId;
    std::string name;
    std::string tag;
    int quantity = 0;
    int order = 0;
    int type = videoRewardType;

    bool isVideoReward() const { return type == videoRewardType; }
};

/// What is on offer right now, in display order.
std::vector<ShopRow> readShopRows();

ListViewItemDesc describeShopRow(const ShopRow& row);
/// The list's row template.
void buildShopRow(ListviewItem& item, size_t position);

} // namespace zentiq
