#pragma once
// Captain event, offers, exchanges and skills; aircraft with their star-up
// attributes, pieces, builds, collection and plane-team titles.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include <string_view>

namespace kh {

// Aircraft ("planeData.txt"): the star is the id's last two digits, so the
// rows of one aircraft at stars 0, 1, 2 ... have consecutive ids. A single
// value in the star-up columns counts as a list of one.
class PlaneDataLib : public library::TableClass<PlaneDataLib> {
public:
    int id = 0;
    std::string name;
    int country = 0;
    int quality = 0;
    int remouldMaterial = 0;
    int remouldGold = 0;
    int hp = 0;
    int fire = 0;
    int explosion = 0;
    int fireDef = 0;
    int explosionDef = 0;
    int skilllimit = 0;
    int planeskill = 0;
    int remouldId = 0;
    int remouldLv = 0;
    library::List<int> remouldAddId;
    library::List<int> remouldAddValue;
    int modelId = 0;
    int dirId = 0;
    std::string desc;
    int decomposition = 0;
    int remouldLimit = 0;

    static const library::Schema<PlaneDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // The five attributes that star-ups raise (buff ids 9, 1, 3, 5, 7).
    struct Attrs {
        long long hp = 0, fire = 0, explosion = 0, fireDef = 0, explosionDef = 0;
        bool operator==(const Attrs&) const = default;
    };
    // What the next star-up adds: only the attributes it names.
    using Gain = std::map<std::string, long long>;
    struct StarUp {
        Attrs remouldBase;
        Gain remouldAdd;
    };
    struct Derived {
        std::map<int, StarUp> starUp;
    };
    // Derives every row's star-up attributes from its own and its lower stars' rows.
    static void afterLoad(const Map& rows, Derived& d);
    // One row's derivation (afterLoad runs it on every row): it reads only
    // the lower rows' own columns, so the order of the rows does not matter.
    static StarUp dealStarUpAttrs(const Map& rows, const PlaneDataLib& row);
    // The aircraft at this star: its base values plus the gains of its lower stars.
    Attrs remouldBase() const;
    Gain remouldAdd() const;
};

// "planePieceData.txt"
class PlanePieceDataLib : public library::TableClass<PlanePieceDataLib> {
public:
    int id = 0;
    std::string name;
    int country = 0;
    int quality = 0;
    int pieceNum = 0;
    std::string desc;
    std::string fullname;
    int planeId = 0;

    static const library::Schema<PlanePieceDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "planeBuildData.txt"
class PlaneBuildDataLib : public library::TableClass<PlaneBuildDataLib> {
public:
    int id = 0;
    std::string name;
    int freeCount = 0;
    int cd = 0;
    int itemId = 0;
    int freeItemId = 0;
    int credit = 0;
    int creditforten = 0;
    int gamblegold = 0;

    static const library::Schema<PlaneBuildDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "planeBuildRndData.txt"
class PlaneBuildRndDataLib : public library::TableClass<PlaneBuildRndDataLib> {
public:
    int id = 0;
    int type = 0;
    int planeid = 0;

    static const library::Schema<PlaneBuildRndDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "planeCollection.txt"
class PlaneCollectionDataLib : public library::TableClass<PlaneCollectionDataLib> {
public:
    int id = 0;
    std::string name;
    int buffType = 0;
    int buffValue = 0;
    int order = 0;
    int offsetX = 0;

    static const library::Schema<PlaneCollectionDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "planeTeamTitle.txt"
class PlaneTeamTitleDataLib : public library::TableClass<PlaneTeamTitleDataLib> {
public:
    int id = 0;
    int remouldLv = 0;
    library::List<int> addBuffId;
    library::List<int> addBuffValue;
    std::string name;
    int quality = 0;

    static const library::Schema<PlaneTeamTitleDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // "name+value" of each buff of a title, joined by the separator.
    static std::string getBuffDescStr(int titleId, std::string_view separator = "    ");
};

// The captain event ("captainActivityData.txt"); ids run 1 ... n. The score
// ladder is held sorted by score, each score with its award.
class captainActivityDataLib : public library::TableClass<captainActivityDataLib> {
public:
    int id = 0;
    int captainid = 0;
    std::string captainicon;
    std::string titleicon;
    int rankstart = 0;
    std::string captainname;
    library::List<int> score;
    std::vector<int> scoreAward;

    static const library::Schema<captainActivityDataLib>& schema();
    static const Map& getDataList() { return all(); }
    // Columns 7 and 8: the scores ascending, each with the award that stands at
    // the first place of that score in the file (0 where the award list is short).
    static void sortScoreAwards(captainActivityDataLib& row, const library::Fields& f, const library::LoadContext& ctx);
    static Ptr getDataByCaptainID(int captainId) {
        return findFromOne([captainId](const captainActivityDataLib& r) { return r.captainid == captainId; });
    }
};

// "captainChargeData.txt"
class captainChargeDataLib : public library::TableClass<captainChargeDataLib> {
public:
    int id = 0;
    int type = 0;
    int count = 0;
    int order = 0;

    static const library::Schema<captainChargeDataLib>& schema();
    static Ptr getDataBtId(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // The offers of a kind: captains of country 2 first, then the others; each
    // group by country, then captain id.
    static std::vector<Ptr> getDataBytype(int kind);
    static std::vector<Ptr> getDataBytype(std::string_view kind) { return getDataBytype(static_cast<int>(library::toint(kind))); }
    static bool sortList(const captainChargeDataLib& a, const captainChargeDataLib& b);
};

// "captainChargeCount.txt"
class captainChargeCountLib : public library::TableClass<captainChargeCountLib> {
public:
    int count = 0;
    int per = 0;

    static const library::Schema<captainChargeCountLib>& schema();
    static const Map& getDataList() { return all(); }
    // The row of a count; the row of count 25 for a count without a row.
    static Ptr getDataBtId(int count) {
        auto row = get(count);
        return row ? row : get(25);
    }
};

// "captainExchange.txt"
class captainExchangeDataLib : public library::TableClass<captainExchangeDataLib> {
public:
    int id = 0;
    int value = 0;
    int cost = 0;

    static const library::Schema<captainExchangeDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "captainExchangeSecret.txt"
class captainExchangeSecretDataLib : public library::TableClass<captainExchangeSecretDataLib> {
public:
    int index = 0;
    int type = 0;
    int itemid = 0;
    int count = 0;
    int costDiamond = 0;
    int costSoul = 0;
    int rnd = 0;
    std::string remarks;

    static const library::Schema<captainExchangeSecretDataLib>& schema();
    static Ptr getDataByid(int id) { return get(id); }
};

// "captainSkill.txt"
class captainSkillDataLib : public library::TableClass<captainSkillDataLib> {
public:
    int id = 0;
    std::string name;
    std::string describe;
    int appearTime = 0;
    int appearParam = 0;
    int target = 0;
    int appearCount = 0;
    std::string buffType;
    std::string buffValue;
    std::string skilIcon;

    static const library::Schema<captainSkillDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

}  // namespace kh
