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
    // Levels 0 ... N, N the length of the run of levels from 1; a missing
    // level adds nothing; the list ends with the fifth level above `level`.
    std::vector<Ptr> out;
    const int top = keyRun();
    int above = 0;
    for (int lv = 0; lv <= top && above < 5; ++lv) {
        if (lv < level) continue;
        auto row = get(lv);
        if (!row) continue;
        out.push_back(std::move(row));
        if (lv > level) ++above;
    }
    return out;
}

bool VipGiftBlingBlingLib::checkExist(int giftId, int itemid) {
    bool found = false;
    forEachRow([&](const Ptr& r) { found = found || (r->giftId == giftId && r->itemid == itemid); });
    return found;
}

}  // namespace kh
