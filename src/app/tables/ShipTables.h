#pragma once
// Ships and their pictures, names, level costs and encyclopedia; skills; the
// power weights; computer ships; research; military ranks; the fleet handbook.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include <array>

namespace kh {

// "shipData.txt", loaded at start
class ShipDataLib : public library::TableClass<ShipDataLib> {
public:
    int id = 0;
    std::string name;
    int shipType = 0;
    int atkType = 0;
    int quality = 0;
    int produceCost = 0;
    int remouldCost = 0;
    int drawingId = 0;
    int remouldCount = 0;
    int remouldSeniorPaper = 0;
    int remouldMaterial = 0;
    int hp = 0;
    int fire = 0;
    int explosion = 0;
    int fireDef = 0;
    int explosionDef = 0;
    int hpRate = 0;
    int fireRate = 0;
    int explosionRate = 0;
    int fireDefRate = 0;
    int explosionDefRate = 0;
    int spd = 0;
    int hit = 0;
    int eva = 0;
    int cri = 0;
    int deCri = 0;
    int normalSkill = 0;
    int activeSkill = 0;
    int leaderSkill = 0;
    int remouldId = 0;
    int remouldLv = 0;
    ConfigField remouldAddId;
    ConfigField remouldAddValue;
    int activateAddId = 0;
    int modelId = 0;
    int icon = 0;
    int dirId = 0;
    int country = 0;
    std::string desc;
    std::string theoryID;
    std::optional<double> damageCof;
    int modifyEffect1 = 0;
    int modifyEffect2 = 0;
    int openNum = 0;

    static const library::Schema<ShipDataLib>& schema();
    static Ptr getShipDataById(int id) { return get(id); }
    static const Map& getShipList() { return all(); }

    // Columns 32 and 33: kept as written when column 32 has length 4 (a list of
    // four ids or a text of four characters), else both read as whole numbers
    // (their decimal text).
    static void readRemouldAdd(ShipDataLib& row, const library::Fields& f, const library::LoadContext& ctx);
    // The ship that a blueprint builds, or nothing.
    static Ptr getShipDataByPaperId(int paperId);
    // The modernisation data of the twelve stages of the ship's line (ids
    // ⌊id / 10⌋ × 10 to + 11): effect ids 1 and 2 in stage order, and each
    // `openNum` under the position (from 1) of the effect 2 it pairs with.
    struct EffectData {
        std::vector<int> modifyEffect1, modifyEffect2;
        std::map<int, int> openNum;
    };
    static EffectData GetEffectDataByShipId(int shipId);
    // Finds nothing for every id: what it should find is not settled.
    static Ptr getNextShipLvl(int) { return nullptr; }
};

// "shipModelData.txt", loaded at start
class ShipModelDataLib : public library::TableClass<ShipModelDataLib> {
public:
    int id = 0;
    std::string url;
    std::string classType;
    int shipType = 0;
    int country = 0;
    int deadType = 0;
    std::string firePos;
    library::List<std::string> maskRes;
    std::optional<double> scale;
    std::string urlsmall;
    struct Point {
        double x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };
    // From column 7: values 1-2 and 3-4; (0, 0) where the column gives no pair.
    Point rightCenterPos, leftCenterPos;

    static const library::Schema<ShipModelDataLib>& schema();
    static Ptr getModelById(int id) { return get(id); }
    static void readCenterPos(ShipModelDataLib& row, const library::Fields& f, const library::LoadContext& ctx);
};

// Random ship names ("shipName.txt"), keyed by their place in the file.
class ShipNamelDataLib : public library::TableClass<ShipNamelDataLib> {
public:
    int id = 0;
    std::string chName;
    int engName = 0;
    int country = 0;

    static const library::Schema<ShipNamelDataLib>& schema();
    // The rows of countries 1 ... 7, in file order.
    struct Derived {
        std::map<int, std::vector<Ptr>> byCountry;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // A random name of the country, or nothing for a country outside 1 ... 7
    // or without names.
    static std::optional<std::string> getRandomNameByCountry(int country);
    // A random name among the rows whose id has digits 1-2 = country × 10 and
    // digits 3-4 = the ship type; nothing when no row has.
    static std::optional<std::string> getRandomNameByCountryAndShipType(int country, int shipType);
};

// "shipUpgrade.txt"
class ShipUpgradeLib : public library::TableClass<ShipUpgradeLib> {
public:
    int level = 0;
    int quality1 = 0;
    int quality2 = 0;
    int quality3 = 0;
    int quality4 = 0;
    int quality5 = 0;
    int quality6 = 0;
    int traincost = 0;

    static const library::Schema<ShipUpgradeLib>& schema();
    static Ptr getUpgradeDataByLevel(int id) { return get(id); }
    static const Map& getUpgradeList() { return all(); }
};

// "shipCollectData.txt"
class ShipCollectDataLib : public library::TableClass<ShipCollectDataLib> {
public:
    int id = 0;
    std::string name;
    int order = 0;
    int shipType = 0;
    int norDrainage = 0;
    int maxDrainage = 0;
    int length = 0;
    int width = 0;
    int draught = 0;
    int power = 0;
    std::string speed;
    std::string durability;
    int member = 0;
    int plant = 0;
    std::string weapon1;
    std::string weapon2;
    std::string weapon3;
    std::string weapon4;

    static const library::Schema<ShipCollectDataLib>& schema();
    static Ptr getShipDataById(int id) { return get(id); }
};

// "skillData.txt", loaded at start
class SkillDataLib : public library::TableClass<SkillDataLib> {
public:
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    std::string action;
    int quality = 0;
    int skillType = 0;
    int targetType = 0;
    int actionRate = 0;
    int hit = 0;
    int damage = 0;
    int criDmg = 0;
    int cri = 0;
    int buff = 0;
    int level = 0;
    int upLevel = 0;
    int upgradeCostItem = 0;
    int upgradeCostCount = 0;
    int profMax = 0;
    int atkType = 0;
    std::string skillNameRes;
    library::List<std::string> skillShake;
    int plantUp = 0;
    int bulletCount = 0;
    std::string sound;
    int attackTimes = 0;
    int idType = 0;
    std::string desc2;
    int baseDamage = 0;

    static const library::Schema<SkillDataLib>& schema();
    static Ptr getSkillDataById(int id) { return get(id); }
    // The first skill of the walk from id 1 whose `idType` is `type`.
    static Ptr getSkillDataByType(int type) { return findFromOne([type](const SkillDataLib& r) { return r.idType == type; }); }
};

// "powerData.txt"
class PowerDataLib : public library::TableClass<PowerDataLib> {
public:
    int id = 0;
    std::string desc;
    std::optional<double> power;

    static const library::Schema<PowerDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "npcData.txt"
class NpcDataLib : public library::TableClass<NpcDataLib> {
public:
    int id = 0;
    int modelId = 0;
    std::string name;
    int shipType = 0;
    int country = 0;
    int level = 0;
    int quality = 0;
    int fireAtk = 0;
    int explAtk = 0;
    int fireDef = 0;
    int explDef = 0;
    int hp = 0;
    int spd = 0;
    int hit = 0;
    int eva = 0;
    int cri = 0;
    int deCri = 0;
    int criDmg = 0;
    int skillUse = 0;
    int skillDmg = 0;
    int skillHit = 0;
    int normalSkill = 0;
    int activeSkill = 0;
    std::optional<double> damageCof;

    static const library::Schema<NpcDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "scienceData.txt", loaded at start
class ScienceDataLib : public library::TableClass<ScienceDataLib> {
public:
    int level = 0;
    static constexpr int AMMO = 1, AIR = 2, MACHINE = 3, ELEC = 4, IRON = 5, HDL = 6, HDL_OPEN_LV = 80;
    // The cost of one research level; `needlevel` only for HDL entries.
    struct Cost {
        int costGold = 0, costItem = 0, costCount = 0, needlevel = 0;
        bool operator==(const Cost&) const = default;
    };
    // Indexed by kind 1 ... 5 (index 0 unused).
    std::array<Cost, 6> cost{};
    // The HDL cost of this row, when column 17 is above 0.
    std::optional<Cost> hdl;

    static const library::Schema<ScienceDataLib>& schema();
    static void readCosts(ScienceDataLib& row, const library::Fields& f, const library::LoadContext& ctx);
    struct Derived {
        std::array<std::optional<int>, 6> maxLevel{};  // kinds 1 ... 5
        std::vector<Cost> hdl;  // HDL levels 1, 2 ... in row order
    };
    static void afterLoad(const Map& rows, Derived& d);
    // What a research step costs: `noLevel` when the table has no row of that
    // level; otherwise the record of the kind (HDL: the level-th HDL entry), or
    // nothing for an unknown kind or a missing HDL entry.
    struct LevelCost {
        bool noLevel = false;
        std::optional<Cost> cost;
    };
    static LevelCost getDataByIdAndLevel(int kind, int level);
    // The last level whose cost of the kind (1 ... 5) has gold above 0.
    static std::optional<int> getMaxLevelById(int kind);
};

// "science.txt", loaded at start
class ScienceLib : public library::TableClass<ScienceLib> {
public:
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;

    static const library::Schema<ScienceLib>& schema();
    static Ptr getScienceDataByid(int id) { return get(id); }
    static const Map& getScienceList() { return all(); }
};

// "MilitaryRank.txt", loaded at start
class MilitaryRankDataLib : public library::TableClass<MilitaryRankDataLib> {
public:
    int index = 0;
    int id = 0;
    int nextrank = 0;
    std::string name;
    std::string picture;
    std::string pic_ch;
    std::string pic_ch_s;
    int honour = 0;
    int gold = 0;
    int diamond = 0;
    int quality = 0;
    library::List<std::string> privilege;

    static const library::Schema<MilitaryRankDataLib>& schema();
    static Ptr getDataByindex(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // The row of a rank id (0 reads as 10).
    static Ptr getDataByid(int rankId);
    // The ranks up to two above the player's, in promotion order.
    static std::vector<Ptr> getShowData();
};

// "MilitaryRights.txt"
class MilitaryRightsDataLib : public library::TableClass<MilitaryRightsDataLib> {
public:
    int id = 0;
    std::string righttype;
    int numtype = 0;
    int num = 0;
    std::string rightname;

    static const library::Schema<MilitaryRightsDataLib>& schema();
    static Ptr getDataByid(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "manual.txt", loaded at start
class ManualDataLib : public library::TableClass<ManualDataLib> {
public:
    int id = 0;
    std::string name;
    int targetType1 = 0;
    int buff1 = 0;
    int value1 = 0;
    int value1rate = 0;
    std::string intro1;
    int targetType2 = 0;
    int buff2 = 0;
    int value2 = 0;
    int value2rate = 0;
    std::string intro2;
    int stage = 0;
    std::string desc1;
    std::string desc2;
    std::string icon;

    static const library::Schema<ManualDataLib>& schema();
    static const Map& getDataList() { return all(); }
    static Ptr getDataById(int id) { return findFromOne([id](const ManualDataLib& r) { return r.id == id; }); }
};

// "manualupdate.txt", loaded at start
class ManualUpdateDataLib : public library::TableClass<ManualUpdateDataLib> {
public:
    int level = 0;
    int manual = 0;
    int gold = 0;

    static const library::Schema<ManualUpdateDataLib>& schema();
    // (manual, gold) of the first row of the key run with that level; (0, 0) when none.
    static std::pair<int, int> getCostAndCountByLevel(int level);
    static int getMaxLevel() { return keyRun(); }
};

// "manualstar.txt"
class ManualstarDataLib : public library::TableClass<ManualstarDataLib> {
public:
    int id = 0;
    std::string name;
    int num = 0;
    int level = 0;
    int buff = 0;
    int value = 0;
    int quality = 0;

    static const library::Schema<ManualstarDataLib>& schema();
    static const Map& getDataList() { return all(); }
    static Ptr getDataByLevel(int step) { return findFromOne([step](const ManualstarDataLib& r) { return r.id == step; }); }
    // The star bonuses of steps 1 ... step as display texts.
    struct Totals {
        std::string huogong, baogong, huofang, baofang, shengming, mingzhong;
        bool operator==(const Totals&) const = default;
    };
    static Totals getTotalDataByLevel(int step);
};

}  // namespace kh
