#pragma once
// What the shop needs from the server: items bought once, today's and this
// week's purchases per item, and the VIP free-gift state of every VIP level.

#include <optional>
#include <vector>

#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ShopOptData : public Module<ShopOptData> {
public:
    void newData(const msg::ShopData& shop);
    std::optional<int> OnceItemById(int id) const;
    const msg::ShopBuyData* DayItemById(int id) const;
    const msg::ShopBuyData* WeekItemById(int id) const;
    // The gift of VIP level `level` (0-based) can be claimed (state 3).
    bool IsCanGetVipHaoLiById(int level) const;
    // Any gift up to the player's VIP level can be claimed.
    bool IsCanGetVipHaoLi() const;

private:
    std::vector<int> once_;
    std::vector<msg::ShopBuyData> today_, week_;
    std::vector<int> vipfree_;
    bool init_ = false;
};

}  // namespace kh
