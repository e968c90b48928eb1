/*
 * Keeps the shop's purchase records and VIP gift states and answers lookups by item id or VIP
 * level. Each newData replaces all four lists, so pointers returned by DayItemById and
 * WeekItemById must not be kept across it.
 */
#include "app/models/ShopOptData.h"

#include <algorithm>

#include "app/models/PlayerOptData.h"

namespace kh {

void ShopOptData::newData(const msg::ShopData& shop) {
    once_.assign(shop.oncebuyid().begin(), shop.oncebuyid().end());
    today_.assign(shop.todaybuylist().begin(), shop.todaybuylist().end());
    week_.assign(shop.weekbuylist().begin(), shop.weekbuylist().end());
    vipfree_.assign(shop.vipfree().begin(), shop.vipfree().end());
    init_ = true;
}

std::optional<int> ShopOptData::OnceItemById(int id) const {
    if (std::find(once_.begin(), once_.end(), id) != once_.end()) return id;
    return std::nullopt;
}

const msg::ShopBuyData* ShopOptData::DayItemById(int id) const {
    for (const auto& r : today_) if (r.id() == id) return &r;
    return nullptr;
}

const msg::ShopBuyData* ShopOptData::WeekItemById(int id) const {
    for (const auto& r : week_) if (r.id() == id) return &r;
    return nullptr;
}

bool ShopOptData::IsCanGetVipHaoLiById(int level) const {
    // The list position is the VIP level, so a level outside the list simply cannot be claimed.
    return level >= 0 && level < static_cast<int>(vipfree_.size()) && vipfree_[static_cast<std::size_t>(level)] == 3;
}

bool ShopOptData::IsCanGetVipHaoLi() const {
    const int vip = PlayerOptData::instance().getViplevel();
    // Both ends count: a player at VIP 3 has levels 0, 1, 2 and 3 checked.
    for (int level = 0; level <= vip; ++level) {
        if (IsCanGetVipHaoLiById(level)) return true;
    }
    return false;
}

}  // namespace kh
