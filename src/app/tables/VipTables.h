#pragma once
// VIP levels and their privileges, the reward package of each level and the
// listed items of VIP gifts.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// VIP levels 0 ... N and their privileges ("vip.txt"), loaded at start. A
// privilege getter answers the lowest level from 1 up that holds it; the
// player has it from that level on.
class ViplDataLib : public library::TableClass<ViplDataLib> {
public:
    int level = 0;
    int costCash = 0;
    int dayBuyOilCnt = 0;
    int dayCenterAddCnt = 0;
    int dayCenterAddPer = 0;
    int daySpecialCnt = 0;
    int jjcgoumaicishu = 0;
    int autoShipUp = 0;
    int autoPartUp = 0;
    int autoChestOpen = 0;
    std::string desc;
    int saodangcishu = 0;
    int autoTenTrain = 0;
    int fiftyOpen = 0;
    int buyRefresh = 0;
    int buyChance = 0;
    int autoExplore = 0;
    int itemUseTen = 0;
    int freeRefresh = 0;
    int honour = 0;
    int freeChatTimes = 0;
    int fiftyExplore = 0;
    int fiftySeniorExplore = 0;
    int lostMorale = 0;
    int robTen = 0;
    int spyFirstDiscount = 0;
    int addArenaTimes = 0;
    int recruitFirstDiscount = 0;
    int addOilLimit = 0;
    int eliteRaids = 0;
    int seikoFreeRefresh = 0;
    int oilguardskip = 0;
    int ArenaContinuousChallenge = 0;
    int dayCenterAddVIP = 0;
    int plotInstanceVIP = 0;
    int taskAuto = 0;
    int AllUpgrade = 0;
    int supermopup = 0;
    int autoStageTower = 0;
    int buyStageWorldBuff = 0;
    int AllUpgrade1 = 0;
    int AllUpgrade2 = 0;
    int supermopup1 = 0;
    int extremeGiftID = 0;
    int freeGiftID = 0;
    int offshoredrilltimes = 0;
    int fiveHundredExplore = 0;
    int changeDiscount = 0;
    int AllUpgrade3 = 0;
    int captainExchangeDiscount = 0;
    int worldQuickSweep = 0;

    static const library::Schema<ViplDataLib>& schema();
    static Ptr getDataBylevel(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    static int getMaxLevel();
    // The lowest level from 1 up whose `dayCenterAddVIP` is 1, else the top level + 1.
    static int getOnekeySupplyLevelLimit();
    // The first levels found by the two cached getters, kept for the process.
    struct Derived {
        std::optional<int> autoTenTrain, itemUseTen;
    };
    static std::optional<int> getautoShipUp() { return lowest([](const ViplDataLib& r) { return r.autoShipUp == 1; }); }
    static std::optional<int> getautoPartUp() { return lowest([](const ViplDataLib& r) { return r.autoStageTower != 0; }); }
    static std::optional<int> getautoTenTrain() { return cachedLowest(&Derived::autoTenTrain, [](const ViplDataLib& r) { return r.autoTenTrain == 1; }); }
    static std::optional<int> getItemUseTen() { return cachedLowest(&Derived::itemUseTen, [](const ViplDataLib& r) { return r.itemUseTen == 1; }); }
    static std::optional<int> getDecDiscover50() { return lowest([](const ViplDataLib& r) { return r.fiftyExplore == 1; }); }
    static std::optional<int> getDecDiscover500() { return lowest([](const ViplDataLib& r) { return r.fiveHundredExplore == 1; }); }
    static std::optional<int> getSeniorDecDiscover50() { return lowest([](const ViplDataLib& r) { return r.fiftySeniorExplore == 1; }); }
    static std::optional<int> getAllUpgrade_part() { return lowest([](const ViplDataLib& r) { return r.AllUpgrade == 1; }); }
    static std::optional<int> getAllUpgrade_captain() { return lowest([](const ViplDataLib& r) { return r.AllUpgrade1 == 1; }); }
    static std::optional<int> getAllUpgrade_ship() { return lowest([](const ViplDataLib& r) { return r.AllUpgrade2 == 1; }); }
    static std::optional<int> getAllUpgrade_JG() { return lowest([](const ViplDataLib& r) { return r.AllUpgrade3 == 1; }); }
    static std::optional<int> getSupermopup_elite() { return lowest([](const ViplDataLib& r) { return r.supermopup == 1; }); }
    static std::optional<int> getSupermopup_normal() { return lowest([](const ViplDataLib& r) { return r.supermopup1 == 1; }); }
    static std::optional<int> getworldQuickSweep() { return lowest([](const ViplDataLib& r) { return r.worldQuickSweep == 1; }); }

    private:
    template <class P>
    static std::optional<int> lowest(P&& pred) {
        auto row = findFromOne(pred);
        return row ? std::optional<int>(row->level) : std::nullopt;
    }
    template <class P>
    static std::optional<int> cachedLowest(std::optional<int> Derived::*slot, P&& pred) {
        auto* d = mutableDerived();
        if (d != nullptr && d->*slot) return d->*slot;
        auto found = lowest(pred);
        if (d != nullptr && found) d->*slot = found;
        return found;
    }
};

// "vipReward.txt"
class VipRewardDataLib : public library::TableClass<VipRewardDataLib> {
public:
    int level = 0;
    int reward_1 = 0;

    static const library::Schema<VipRewardDataLib>& schema();
    static Ptr getListByGiftId(int id) { return get(id); }
    // The rows of levels `level` ... `level` + 5 of the run of levels from 0,
    // in rising order: at most six, none for a level above the top one.
    static std::vector<Ptr> getShowDataByLevel(int level);
};

// Listed (gift, item) pairs of VIP gifts ("vipGiftBlingBling.txt"), keyed by
// column 1 exactly as written.
class VipGiftBlingBlingLib : public library::TableClass<VipGiftBlingBlingLib, std::string> {
public:
    int giftId = 0;
    int itemid = 0;

    static const library::Schema<VipGiftBlingBlingLib>& schema();
    static Ptr getDataByKey(const std::string& k) { return get(k); }
    // Whether a row lists the item `itemid` of the gift `giftId`.
    static bool checkExist(int giftId, int itemid);
};

}  // namespace kh
