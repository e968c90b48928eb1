/*
 * Binds the guild battle's settings, ports and rewards, and the cross-server team battle's
 * settings and rewards, to row fields. Most of the work is a plain mapping from column to field.
 * The port table does more: it splits one column into a position and declares its neighbour list
 * as references back to itself. Two small checks on the loaded rows answer whether a day is open
 * and whether one port can be reached from another. The function at the end passes the tables to
 * the registry.
 */
#include "app/tables/GuildBattleTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "app/tables/CampBattleTables.h"

namespace kh {

using library::Fields;
using library::LoadContext;
using library::Schema;

const Schema<GuildBattleBaseDataLib>& GuildBattleBaseDataLib::schema() {
    using T = GuildBattleBaseDataLib;
    // Column numbers start at 1 and must follow the layout of the text file. A column inserted in
    // the middle of the file shifts the ones after it, and their numbers here have to move along.
    // The static is built once, on the first call.
    static const auto s = Schema<T>("GuildBattleBaseDataLib", "GuildBattleBaseData.txt")
                              .col(1, &T::id)
                              .col(2, &T::reqLevel)
                              .col(3, &T::beginDay)
                              .col(4, &T::battleStartTime)
                              .col(5, &T::battleEndTime)
                              .col(6, &T::signTimes)
                              .col(7, &T::prepareTimes)
                              .col(8, &T::battleCD)
                              .col(9, &T::moveCD)
                              .col(10, &T::deadCD)
                              .col(11, &T::clearCDCost)
                              .col(12, &T::produceElapse)
                              .col(13, &T::moraleLimit)
                              .col(14, &T::openDay)
                              .col(15, &T::bloodTimes)
                              .col(16, &T::bloodCost)
                              .col(17, &T::bloodCostPlus)
                              .col(18, &T::bloodCostMorale);
    return s;
}

// The day must use the same numbering as the entries of openDay, since the number is compared as
// it is, with no conversion between weekday conventions. The start and end times play no part in
// this answer.
bool GuildBattleBaseDataLib::checkIsOpen(int week) const { return listHoldsInt(openDay, week); }

// Column 3 feeds two fields, so it goes through a handler instead of a plain col binding. The 3
// given to reads matches the column that handler takes; if the position moves to another column,
// both have to change.
const Schema<GuildBattleMapDataLib>& GuildBattleMapDataLib::schema() {
    using T = GuildBattleMapDataLib;
    static const auto s = Schema<T>("GuildBattleMapDataLib", "GuildBattleMapData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .reads(3)
                              .then([](T& row, const Fields& f, const LoadContext&) {
                                  // The column holds x and y as two pieces: 120 and 45 become posX
                                  // 120 and posY -45. The size checks keep a short or empty column
                                  // from being read past its end; a missing coordinate becomes 0,
                                  // so a port without a position lands at the origin.
                                  auto pieces = f[3].pieces();
                                  row.posX = pieces.size() > 0 ? static_cast<int>(library::toint(pieces[0])) : 0;
                                  // The sign of y is flipped while loading, so posY already holds
                                  // the negated value and code that places a port must not negate
                                  // it again.
                                  row.posY = pieces.size() > 1 ? -static_cast<int>(library::toint(pieces[1])) : 0;
                              })
                              .col(4, &T::canAtk)
                              .col(5, &T::produce)
                              .col(6, &T::nearList)
                              .refs([](const T& row, library::RefSink& sink) {
                                  // Each neighbour is declared as a reference into this same
                                  // table, under the field name nearList. The list holds several
                                  // ids, so it needs this loop rather than the single-field ref
                                  // used for giftid further down. An empty list declares nothing.
                                  for (const auto& p : row.nearList)
                                      sink.ref("nearList", "GuildBattleMapDataLib", library::toint(p));
                              });
    return s;
}

// Port 8 is refused before the list is looked at, so it answers false even when nearList names it.
// The check runs one way: it reads this port's list and not that of portId, so two ports are
// mutual neighbours only if each lists the other.
bool GuildBattleMapDataLib::checkInPortList(int portId) const {
    return portId != 8 && listHoldsInt(nearList, portId);
}

const Schema<GuildBattleRewardDataLib>& GuildBattleRewardDataLib::schema() {
    using T = GuildBattleRewardDataLib;
    static const auto s = Schema<T>("GuildBattleRewardDataLib", "GuildBattleRewardData.txt")
                              .col(1, &T::id)
                              .col(2, &T::rankUp)
                              .col(3, &T::rankBottom)
                              .col(4, &T::gold)
                              .col(5, &T::prestige);
    return s;
}

const Schema<GuildBatttleRankRewardLib>& GuildBatttleRankRewardLib::schema() {
    using T = GuildBatttleRankRewardLib;
    static const auto s = Schema<T>("GuildBatttleRankRewardLib", "GuildBatttleRankReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::goldReward)
                              .col(3, &T::prestigeReward);
    return s;
}

const Schema<GlobalTeambattleBasedataLib>& GlobalTeambattleBasedataLib::schema() {
    using T = GlobalTeambattleBasedataLib;
    static const auto s = Schema<T>("GlobalTeambattleBasedataLib", "GlobalTeambattleBasedata.txt")
                              .col(1, &T::id)
                              .col(2, &T::enable)
                              .col(3, &T::reqLevel)
                              .col(4, &T::beginDay)
                              .col(5, &T::openDay)
                              .col(6, &T::startTime)
                              .col(7, &T::endTime)
                              .col(8, &T::countingtime)
                              .col(9, &T::doubletime)
                              .col(10, &T::dismatch)
                              .col(11, &T::freetimes)
                              .col(12, &T::prostrateCost1)
                              .col(13, &T::prostrateCost2)
                              .col(14, &T::prostrategift1)
                              .col(15, &T::prostrategift2)
                              .col(16, &T::serverid);
    return s;
}

// Column 1 goes into RewardTimes, and no separate id is bound, so code that handles these rows
// should read RewardTimes where other tables have an id.
const Schema<GlobalTeambattleRewardTimesDataLib>& GlobalTeambattleRewardTimesDataLib::schema() {
    using T = GlobalTeambattleRewardTimesDataLib;
    static const auto s = Schema<T>("GlobalTeambattleRewardTimesDataLib", "GlobalTeambattleRewardTimes.txt")
                              .col(1, &T::RewardTimes)
                              .col(2, &T::NeedVip)
                              .col(3, &T::Costs);
    return s;
}

// The gift id is both bound as a column and declared as a reference to GiftDataLib; the ref call
// names the field again, so renaming it touches both lines.
const Schema<GlobalTeambattleRewarddataLib>& GlobalTeambattleRewarddataLib::schema() {
    using T = GlobalTeambattleRewarddataLib;
    static const auto s = Schema<T>("GlobalTeambattleRewarddataLib", "GlobalTeambattleRewarddata.txt")
                              .col(1, &T::id)
                              .col(2, &T::startRank)
                              .col(3, &T::endRank)
                              .col(4, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

// Takes one line per table class; a new table in this family needs its own add here to become
// known to the registry.
void library::addGuildBattleTables(library::TableRegistry& r) {
    r.add<GuildBattleBaseDataLib>();
    r.add<GuildBattleMapDataLib>();
    r.add<GuildBattleRewardDataLib>();
    r.add<GuildBatttleRankRewardLib>();
    r.add<GlobalTeambattleBasedataLib>();
    r.add<GlobalTeambattleRewardTimesDataLib>();
    r.add<GlobalTeambattleRewarddataLib>();
}

}  // namespace kh
