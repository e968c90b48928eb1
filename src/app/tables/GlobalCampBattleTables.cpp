/*
 * Binds the columns of the cross-server camp war's text tables to row fields and answers the
 * queries made on those rows. The level bands carry the most logic: afterLoad notes the last band
 * of each server type when the table loads, and the getCurrentLevel queries first narrow the bands
 * to the player's server type, then match a level or a centre. Band and score queries walk the
 * keys 1, 2 ... in order, so the order of the rows decides positions, runs and which band counts
 * as the highest. The function at the end hands the tables to the registry.
 */
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include <algorithm>

#include "app/tables/CampBattleTables.h"
#include "app/models/PlayerOptData.h"

namespace kh {

using library::Schema;
using library::toint;

// The columns shared with the other camp war settings are bound by campWarSettings; the two fields
// this row adds, in columns 17 and 19, are chained on afterwards.
const Schema<GlobalCampBattleBaseDataLib>& GlobalCampBattleBaseDataLib::schema() {
    using T = GlobalCampBattleBaseDataLib;
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for callers that keep it.
    static const auto s =
        campWarSettings<T>("GlobalCampBattleBaseDataLib", "globalCampBattleBaseData.txt", 18, 21)
            .col(17, &T::rankreward)
            .col(19, &T::killTimeBuff);
    return s;
}

const Schema<GlobalCampBattleBuffDataLib>& GlobalCampBattleBuffDataLib::schema() {
    using T = GlobalCampBattleBuffDataLib;
    static const auto s = Schema<T>("GlobalCampBattleBuffDataLib", "globalCampBattleBuffData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::type)
                              .col(4, &T::effectType)
                              .col(5, &T::effectNum)
                              .col(6, &T::numType);
    return s;
}

const Schema<GlobalCampBattleMapDataLib>& GlobalCampBattleMapDataLib::schema() {
    static const auto s = campWarMap<GlobalCampBattleMapDataLib>("GlobalCampBattleMapDataLib", "globalCampBattleMapData.txt");
    return s;
}

const Schema<GlobalCampBattleLevelDataLib>& GlobalCampBattleLevelDataLib::schema() {
    using T = GlobalCampBattleLevelDataLib;
    static const auto s = Schema<T>("GlobalCampBattleLevelDataLib", "globalCampBattleLevel.txt")
                              .col(1, &T::id)
                              .col(2, &T::serverid)
                              .col(3, &T::startLevel)
                              .col(4, &T::endLevel)
                              .col(5, &T::rewardcoefficient)
                              .col(6, &T::battlefield);
    return s;
}

// Dividing by 100 drops the last two digits: a first centre id of 203 gives type 2. The other
// centres of the band are not looked at. An empty list gives 0, and so does a first id below 100.
int GlobalCampBattleLevelDataLib::serverType() const {
    return serverid.empty() ? 0 : static_cast<int>(toint(serverid.front()) / 100);
}

// Later keys overwrite earlier ones, so the band kept for a type is its last in key order; the
// levels are not compared. The bands of one type must therefore stand in ascending level order.
// With keys 1 and 2 of type 1 and key 3 of type 2, the result is 2 and 3.
void GlobalCampBattleLevelDataLib::afterLoad(const Map& rows, Derived& d) {
    std::map<int, int> lastOfType;
    for (int k = 1;; ++k) {
        auto row = rows.get(k);
        // The walk ends at the first missing key, so a band placed after a gap is not considered.
        if (!row) break;
        lastOfType[row->serverType()] = k;
    }
    for (auto [type, key] : lastOfType) d.maxBands.push_back(key);
}

// Compares the row's table key, not its id field, because afterLoad stores keys.
bool GlobalCampBattleLevelDataLib::isMax() const {
    const auto& bands = derived().maxBands;
    return std::find(bands.begin(), bands.end(), key) != bands.end();
}

// The first band in key order wins when a centre is listed in several. The test of found comes
// first, so the lists of later rows are not searched after a match.
GlobalCampBattleLevelDataLib::Ptr GlobalCampBattleLevelDataLib::getDataById(long long centreId) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        if (!found && listHoldsInt(row->serverid, centreId)) found = row;
    });
    return found;
}

// The bands come out in key order, and Found::position is counted from that order, so sorting or
// filtering here would change the positions callers get.
std::vector<GlobalCampBattleLevelDataLib::Ptr> GlobalCampBattleLevelDataLib::getLevelList(int serverType) {
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& row) {
        if (row->serverType() == serverType) out.push_back(row);
    });
    return out;
}

namespace {
// The channel is compared directly with serverType(), so it has to use the same numbering as
// centre id / 100.
int playerServerType() { return PlayerOptData::instance().getChannel(); }
}  // namespace

// Both level limits are inclusive, and the first matching band wins if two overlap. The position
// counts within the type's list and is not the table key: if the type owns keys 4, 5 and 6 and the
// level falls in key 5, the position is 2. The result is empty when the type has no bands or the
// level lies outside them.
std::optional<GlobalCampBattleLevelDataLib::Found> GlobalCampBattleLevelDataLib::getCurrentLevel(int level) {
    auto list = getLevelList(playerServerType());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->startLevel <= level && level <= list[i]->endLevel)
            return Found{list[i], static_cast<int>(i) + 1};
    return std::nullopt;
}

// Unlike getDataById, this searches the bands of the player's server type alone, and the last
// match wins because the loop does not stop. A centre listed in a band of another type gives an
// empty result.
std::optional<GlobalCampBattleLevelDataLib::Found> GlobalCampBattleLevelDataLib::getCurrentLevelByCenterId(
    long long centreId) {
    auto list = getLevelList(playerServerType());
    std::optional<Found> answer;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (listHoldsInt(list[i]->serverid, centreId)) answer = Found{list[i], static_cast<int>(i) + 1};
    return answer;
}

// The index is a table key, not a position within a server type's list. A missing row answers
// false.
bool GlobalCampBattleLevelDataLib::isHavOtherCenterByindex(int index) {
    auto row = get(index);
    return row && row->serverid.size() >= 2;
}

// For a band with centres 201, 202 and 203, centre 202 gives (2, 3). Real positions start at 1, so
// 0 marks a missing row or centre; a centre listed twice gives its first position.
std::pair<int, int> GlobalCampBattleLevelDataLib::getIndexCenterByid(int index, long long centreId) {
    auto row = get(index);
    if (!row) return {0, 1};
    for (std::size_t i = 0; i < row->serverid.size(); ++i)
        if (toint(row->serverid[i]) == centreId) return {static_cast<int>(i) + 1, static_cast<int>(row->serverid.size())};
    return {0, 1};
}

const Schema<GlobalCampBattleLimitScoreDataLib>& GlobalCampBattleLimitScoreDataLib::schema() {
    static const auto s = campWarLimitScore<GlobalCampBattleLimitScoreDataLib>("GlobalCampBattleLimitScoreDataLib",
                                                                              "globalCampBattleLimitScoreData.txt");
    return s;
}

const Schema<GlobalCampBattleScoreDataLib>& GlobalCampBattleScoreDataLib::schema() {
    using T = GlobalCampBattleScoreDataLib;
    static const auto s = Schema<T>("GlobalCampBattleScoreDataLib", "globalCampBattleScoreData.txt")
                              .col(1, &T::id)
                              .col(2, &T::gold)
                              .col(3, &T::score);
    return s;
}

namespace {
int entryAt(const std::vector<std::string>& list, int position) {
    // Testing for values below 1 first matters: position 0 would otherwise become -1 and wrap to a
    // huge index when cast to size_t. A list too short for the battlefield type yields 0.
    if (position < 1 || static_cast<std::size_t>(position) > list.size()) return 0;
    return static_cast<int>(toint(list[static_cast<std::size_t>(position - 1)]));
}
}  // namespace

// With gold 500, 500, 300 in rows 1 to 3 and 100 in row 0, the ranges are 1 to 2, 3 to 3 and
// finally 0 to 3. A run keeps the score of its first row, so rows with equal gold but different
// scores show that first score.
std::vector<GlobalCampBattleScoreDataLib::Range> GlobalCampBattleScoreDataLib::getListByBattleField(int battleType) {
    std::vector<Range> out;
    walkFromOne([&](const Ptr& row) {
        const int i = row->key;
        const int g = entryAt(row->gold, battleType);
        const int s = entryAt(row->score, battleType);
        // Just the previous run is compared, so equal gold that returns after a different value
        // starts a new run.
        if (!out.empty() && out.back().gold == g) out.back().max = i;
        else out.push_back({s, g, i, i});
    });
    // This return must stay ahead of the row 0 entry, which reads out.back() for its upper limit.
    if (out.empty()) return out;
    if (auto zero = get(0))
        out.push_back({entryAt(zero->score, battleType), entryAt(zero->gold, battleType), 0, out.back().max});
    return out;
}

// With noLazyLoad a lookup does not bring the rows in; processData has to run before getDataById
// can find one.
const Schema<GlobalCampBattleReduceMoraleDataLib>& GlobalCampBattleReduceMoraleDataLib::schema() {
    using T = GlobalCampBattleReduceMoraleDataLib;
    static const auto s = Schema<T>("GlobalCampBattleReduceMoraleDataLib", "globalCampBattleReduceMorale.txt")
                              .noLazyLoad()
                              .col(1, &T::id)
                              .col(2, &T::itemType)
                              .col(3, &T::itemId)
                              .col(4, &T::itemNum);
    return s;
}

const Schema<GlobalCampBattleSingleScoreDataLib>& GlobalCampBattleSingleScoreDataLib::schema() {
    using T = GlobalCampBattleSingleScoreDataLib;
    static const auto s = Schema<T>("GlobalCampBattleSingleScoreDataLib", "globalCampBattleSingleScore.txt")
                              .noLazyLoad()
                              .col(1, &T::id)
                              .col(2, &T::score)
                              .col(3, &T::itemType)
                              .col(4, &T::itemId)
                              .col(5, &T::itemNum);
    return s;
}

const Schema<GlobalCampBattleWinTimesDataLib>& GlobalCampBattleWinTimesDataLib::schema() {
    using T = GlobalCampBattleWinTimesDataLib;
    static const auto s = Schema<T>("GlobalCampBattleWinTimesDataLib", "globalCampBattleWinTimes.txt")
                              .noLazyLoad()
                              .col(1, &T::id)
                              .col(2, &T::itemType)
                              .col(3, &T::itemId)
                              .col(4, &T::tiemNum);
    return s;
}

void library::addGlobalCampBattleTables(library::TableRegistry& r) {
    r.add<GlobalCampBattleBaseDataLib>();
    r.add<GlobalCampBattleBuffDataLib>();
    r.add<GlobalCampBattleMapDataLib>();
    r.add<GlobalCampBattleLevelDataLib>();
    r.add<GlobalCampBattleLimitScoreDataLib>();
    r.add<GlobalCampBattleScoreDataLib>();
    r.add<GlobalCampBattleReduceMoraleDataLib>();
    r.add<GlobalCampBattleSingleScoreDataLib>();
    r.add<GlobalCampBattleWinTimesDataLib>();
}

}  // namespace kh
