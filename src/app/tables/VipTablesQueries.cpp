// The queries of the VIP tables.
#include "app/tables/VipTables.h"

namespace kh {

int ViplDataLib::getMaxLevel() {
    auto top = get(keyRun());
    return top ? top->level : 0;
}

int ViplDataLib::getOnekeySupplyLevelLimit() {
    if (auto level = lowest([](const ViplDataLib& r) { return r.dayCenterAddVIP == 1; })) return *level;
    return getMaxLevel() + 1;
}

std::vector<VipRewardDataLib::Ptr> VipRewardDataLib::getShowDataByLevel(int level) {
    std::vector<Ptr> out;
    const int top = keyRun();
    int above = 0;
    for (int i = std::max(level, 0); i <= top; ++i) {
        if (auto row = get(i)) out.push_back(row);
        if (i > level && ++above == 5) break;
    }
    return out;
}

bool VipGiftBlingBlingLib::checkExist(int giftId, int itemid) {
    for (const auto& [key, row] : all())
        if (row->giftId == giftId && row->itemid == itemid) return true;
    return false;
}

}  // namespace kh
