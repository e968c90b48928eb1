#pragma once
// Blueprints and their pieces, sale and paper purchases; ship parts, their
// pieces, level-up costs and sets; refit slots, effects, locks and scores.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include <functional>

namespace kh {

// "paperData.txt", loaded at start
class PaperDataLib : public library::TableClass<PaperDataLib> {
public:
    int id = 0;
    std::string name;
    int quality = 0;
    int shipId = 0;
    int pieceId = 0;
    int pieceCount = 0;
    int shipType = 0;
    int order = 0;
    int buffType = 0;
    int buffValue = 0;
    double radarhp = 0;
    double radardefence = 0;
    double radarmiss = 0;
    double radarspeed = 0;
    double radarhit = 0;
    double radarattack = 0;
    std::string stageDataId;
    std::string stageSpecialDataId;
    int LimitShip = 0;
    std::string recommendCaptain;
    int Blackgold = 0;
    int canDrop = 0;
    // "paperIconType_" + shipType + the image suffix; not read from the file.
    std::string icon;

    static const library::Schema<PaperDataLib>& schema();
    static Ptr getDataByPaperId(int id) { return get(id); }
    static const Map& getPaperDataList() { return all(); }
    // The radar columns (whole numbers in ten-thousandths) and the icon.
    static void readDerived(PaperDataLib& row, const library::Fields& f, const library::LoadContext& ctx);
    // The blueprint of a ship, or nothing.
    static Ptr getDataByShipId(int shipId);
};

// "paperPieceData.txt"
class PaperPieceDataLib : public library::TableClass<PaperPieceDataLib> {
public:
    int id = 0;
    std::string name;
    int shipType = 0;
    std::string icon;
    int quality = 0;
    std::string desc_l;
    std::string fullname;
    int paperId = 0;

    static const library::Schema<PaperPieceDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "paperSaleData.txt"
class PaperSaleDataLib : public library::TableClass<PaperSaleDataLib> {
public:
    int quality = 0;
    int type = 0;
    int count = 0;

    static const library::Schema<PaperSaleDataLib>& schema();
    static Ptr getDataByQuality(int id) { return get(id); }
};

// "paperChargeData.txt", loaded at start
class PaperChargeDataLib : public library::TableClass<PaperChargeDataLib> {
public:
    int id = 0;
    int chargeType = 0;
    int type = 0;
    int count = 0;
    int vipLevel = 0;
    int order = 0;

    static const library::Schema<PaperChargeDataLib>& schema();
    static Ptr getDataByPaperId(int id) { return get(id); }
    static const Map& getPaperChargeDataList() { return all(); }
    // The cheapest current price of the offers paid with senior papers and of
    // those paid with junior papers, in that order; an offer costs
    // ⌈count × the percentage of its next purchase (PaperOptData) / 100⌉.
    struct Cheapest {
        std::optional<long long> senior, junior;
    };
    static Cheapest getPaperChargeCount();
};

// "paperChargeCount.txt", loaded at start
class PaperChargeCountDataLib : public library::TableClass<PaperChargeCountDataLib> {
public:
    int count = 0;
    int price = 0;

    static const library::Schema<PaperChargeCountDataLib>& schema();
    // The price percentage of the purchase after `count` purchases: row count + 1,
    // else count + 2, else the last row of the key run; 100 for an empty table.
    static int getPriceDataByCount(int count);
};

// "parts.txt", loaded at start
class PartDataLib : public library::TableClass<PartDataLib> {
public:
    int id = 0;
    std::string name;
    int type = 0;
    int equipfor = 0;
    int quality = 0;
    int upgradeType = 0;
    std::optional<double> upgradeValue;
    int remouldType = 0;
    std::string remouldValue;
    std::string remouldCostPoint;
    int decomposepoints = 0;
    std::string icon;
    std::string desc_l;
    int basicValue = 0;
    std::optional<double> advance_upgradeValue;
    std::string advance_remouldvalue;
    std::string advance_material;
    std::string recycle_material;

    static const library::Schema<PartDataLib>& schema();
    static Ptr getPartById(int id) { return get(id); }
    // Rows by group (id / 100), in key order.
    struct Derived {
        std::map<int, int> groupSize;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // The number of rows in the part's group; 0 for a group without rows.
    static int getMaxLevelById(int partId);

    // The n-th buff (bufftype n, buffvalue n), the n-th produced item
    // (propid n, propcount n) and the next level's row (nextid). "parts.txt"
    // has none of those columns, so every row gives nothing.
    struct Pair {
        int first = 0, second = 0;
        bool operator==(const Pair&) const = default;
    };
    std::optional<Pair> getBuffByIndex(int /*n*/) const { return std::nullopt; }
    std::optional<Pair> getProduceItemByIndex(int /*n*/) const { return std::nullopt; }
    Ptr getNextLevelData() const { return nullptr; }
};

// "partspieces.txt"
class PartspiecesDataLib : public library::TableClass<PartspiecesDataLib> {
public:
    int id = 0;
    int part_id = 0;
    std::string name;
    std::string icon;
    int npc_rate = 0;
    int user_rate = 0;
    std::string desc;

    static const library::Schema<PartspiecesDataLib>& schema();
    static Ptr getDataByid(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // The pieces whose id without its last two digits is `group`.
    static int getPiecesCount(int group);
};

// "partsUpgradeData.txt"
class PartsUpgradeDataLib : public library::TableClass<PartsUpgradeDataLib> {
public:
    int level = 0;
    library::List<std::string> upCost1;
    library::List<std::string> upCost2;
    library::List<std::string> upCost3;
    library::List<std::string> upCost4;
    library::List<std::string> upCost5;
    library::List<std::string> upCost6;

    static const library::Schema<PartsUpgradeDataLib>& schema();
    // Element `kind` (from 1) of upCost<quality> of the level's row: nothing when the
    // list is shorter or the quality has no column, "0" when the level has no row.
    static std::optional<std::string> getUpCostByLevelAndQuiality(int level, int quality, int kind);
    static int getPartsMaxLevel() { return keyRun(); }
};

// "part_suit.txt"
class PartSuitDataLib : public library::TableClass<PartSuitDataLib> {
public:
    int id = 0;
    int suitCount = 0;
    std::string suitValue;
    std::string des;

    static const library::Schema<PartSuitDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static Ptr getDataBySuitCount(int count) { return findFromOne([count](const PartSuitDataLib& r) { return r.suitCount == count; }); }
};

// "ModifyCost.txt"
class ModifyCostDataLib : public library::TableClass<ModifyCostDataLib> {
public:
    int position = 0;
    std::string name;
    int Star0ItemCount = 0;
    int Star1ItemCount = 0;
    int Star2ItemCount = 0;
    int Star3ItemCount = 0;
    int Star4ItemCount = 0;
    int Star5ItemCount = 0;
    int Star6ItemCount = 0;
    int Star0GoldCount = 0;
    int Star1GoldCount = 0;
    int Star2GoldCount = 0;
    int Star3GoldCount = 0;
    int Star4GoldCount = 0;
    int Star5GoldCount = 0;
    int Star6GoldCount = 0;
    int SixStarItemCount = 0;

    static const library::Schema<ModifyCostDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "ModifyEffectData.txt"
class ModifyEffectDataLib : public library::TableClass<ModifyEffectDataLib> {
public:
    int ModifyBuff = 0;
    int type = 0;
    std::string Buffid;
    int skillId = 0;
    std::string modifyBuff0Value;
    std::string modifyBuff1Value;
    std::string modifyBuff2Value;
    std::string modifyBuff3Value;
    std::string modifyBuff4Value;
    std::string modifyBuff5Value;
    std::string modifyBuff6Value;
    std::string remarks;
    std::string weight1;
    std::string weight2;
    std::string weight3;
    int Openbuffcost = 0;
    int Openbuffcostgold = 0;

    static const library::Schema<ModifyEffectDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "ModifyLock.txt"
class ModifyLockDataLib : public library::TableClass<ModifyLockDataLib> {
public:
    int number = 0;
    int cost = 0;

    static const library::Schema<ModifyLockDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "ModifyScore.txt"
class ModifyScoreDataLib : public library::TableClass<ModifyScoreDataLib> {
public:
    int id = 0;
    int scoremin = 0;
    int scoremax = 0;
    std::string score;

    static const library::Schema<ModifyScoreDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    static Ptr getDataByScore(int score) {
        return findFromOne([score](const ModifyScoreDataLib& r) { return r.scoremin <= score && score <= r.scoremax; });
    }
};

// "modernisationRefitCost.txt"
class ModernisationRefitCostDataLib : public library::TableClass<ModernisationRefitCostDataLib> {
public:
    int id = 0;
    int cost = 0;
    std::string gift;

    static const library::Schema<ModernisationRefitCostDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
