/*
 * Describes the goal and reward tables, and links the goals to the player's progress. The goal
 * rows hold only what the file says; whether a goal is completed or its reward taken lives in
 * LimitOptData, keyed by goal id. The setters write there, the row methods read it back, and
 * checkAllGetten condenses the result into a flag in ModelFlags. The setters don't refresh that
 * flag, so checkAllGetten has to run after a change.
 */
#include "app/tables/ProgressRewardTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "app/models/LimitOptData.h"
#include "app/models/flags/ModelFlags.h"

namespace kh {

using library::Schema;

const Schema<LimitDataLib>& LimitDataLib::schema() {
    using T = LimitDataLib;
    static const auto s = Schema<T>("LimitDataLib", "sevengoals.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::type)
                              .col(4, &T::stageId)
                              .col(5, &T::reward)
                              .ref(&T::reward, "GiftDataLib", "reward");
    return s;
}

// Matches on the row's id member instead of fetching by key, and keeps the first hit.
LimitDataLib::Ptr LimitDataLib::getDataById(int id) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        if (!found && row->id == id) found = row;
    });
    return found;
}

void LimitDataLib::setCompletedById(int id) {
    // The lookup acts as a guard: an id without a row is ignored and leaves no mark in
    // LimitOptData.
    if (getDataById(id)) LimitOptData::instance().setCompleted(id);
}

void LimitDataLib::setGottenById(int id) {
    if (getDataById(id)) LimitOptData::instance().setGotten(id);
}

bool LimitDataLib::completed() const { return LimitOptData::instance().isCompleted(id); }
bool LimitDataLib::havGotten() const { return LimitOptData::instance().isGotten(id); }

// The flag becomes true if at least one goal is completed with its reward not yet taken. It is
// written on every call, so it also drops back to false once nothing is waiting or when there are
// no rows.
void LimitDataLib::checkAllGetten() {
    bool flag = false;
    walkFromOne([&](const Ptr& row) {
        if (!flag && row->completed() && !row->havGotten()) flag = true;
    });
    ModelFlags::instance().CanUseSystem.limitUseFlag = flag;
}

void LimitDataLib::setIsAsk(bool isAsk) {
    LimitOptData::instance().askForOpen = isAsk;
}

bool LimitDataLib::getIsAsk() { return LimitOptData::instance().askForOpen; }

const Schema<LevelRewardDataLib>& LevelRewardDataLib::schema() {
    using T = LevelRewardDataLib;
    static const auto s = Schema<T>("LevelRewardDataLib", "levelReward.txt")
                              .col(1, &T::level)
                              .col(2, &T::reward_1)
                              .ref(&T::reward_1, "GiftDataLib", "reward_1");
    return s;
}

const Schema<GrowUpDataLib>& GrowUpDataLib::schema() {
    using T = GrowUpDataLib;
    static const auto s =
        Schema<T>("GrowUpDataLib", "growUpPlan.txt").col(1, &T::id).col(2, &T::level).col(3, &T::cash);
    return s;
}

const Schema<LoginBigGiftDataLib>& LoginBigGiftDataLib::schema() {
    using T = LoginBigGiftDataLib;
    static const auto s = Schema<T>("LoginBigGiftDataLib", "LoginBigGiftId.txt")
                              .col(1, &T::index)
                              .col(2, &T::giftId)
                              .ref(&T::giftId, "GiftDataLib", "giftId");
    return s;
}

const Schema<InvitersPointsRewardDataLib>& InvitersPointsRewardDataLib::schema() {
    using T = InvitersPointsRewardDataLib;
    static const auto s = Schema<T>("InvitersPointsRewardDataLib", "InvitersPointsReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::point)
                              .col(3, &T::reward)
                              .ref(&T::reward, "GiftDataLib", "reward");
    return s;
}

// The qualified name defines a function that namespace library must already have declared. A table
// added to this family needs its own line here as well as a schema.
void library::addProgressRewardTables(library::TableRegistry& r) {
    r.add<LimitDataLib>();
    r.add<LevelRewardDataLib>();
    r.add<GrowUpDataLib>();
    r.add<LoginBigGiftDataLib>();
    r.add<InvitersPointsRewardDataLib>();
}

}  // namespace kh
