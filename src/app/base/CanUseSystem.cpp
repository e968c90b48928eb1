/*
 * Turns activity data, the server clock, reward tables and the player's mail and paper counts into
 * red-dot booleans. setActivityData() stores the copy that CheckGetOil() and CheckActivityYYHD()
 * read; until it has run, both return without touching their flags and the claim queries answer
 * false. Their results are not live: they stay as they are until a check, a recount or a setter
 * runs again, while getSupplyUseFlag() and getGuildbattleFlag() test their conditions at each
 * read.
 */
#include "app/base/CanUseSystem.h"

#include <limits>

#include "app/tables/PaperPartTables.h"
#include "app/tables/ShopTables.h"
#include "app/tables/WelfareExchangeTables.h"
#include "app/ports/activities/ActivityCalendar.h"

#include <algorithm>

#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/ports/MapWars.h"
#include "app/ports/StateChanges.h"
#include "app/ports/home/EVENT_MAIL_FALG.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {

WallClock serverClock() {
    return ServerClock::instance().serverWallClock();
}

bool listHas(const google::protobuf::RepeatedField<std::int32_t>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

CanUseSystem::~CanUseSystem() = default;

void CanUseSystem::init() {
    // A held subscription marks the work as done, so a repeated init() does not register the
    // recount again.
    if (mailListener_) return;
    listen<EventDefines::EVENT_MAIL_FALG>(mailListener_, [this](const EventDefines::EVENT_MAIL_FALG&) { recountMail(); });
}

#define KH_DEFINE_PORT_FLAG(field, Setter, Getter)                                  \
    void CanUseSystem::Setter(bool v) {                                              \
        ModelFlags::instance().CanUseSystem.field = v;                               \
    }                                                                                \
    bool CanUseSystem::Getter() const {                                              \
        return ModelFlags::instance().CanUseSystem.field;                            \
    }
KH_CANUSE_PORT_FLAGS(KH_DEFINE_PORT_FLAG)
#undef KH_DEFINE_PORT_FLAG

bool CanUseSystem::getSupplyUseFlag() const {
    const int level = PlayerOptData::instance().getLevel();
    return level >= 9 && supply_;
}

// The guild's leader or deputy (positions 0 and 1) is called to sign the
// guild up while the sign-up runs.
bool CanUseSystem::getGuildbattleFlag() const {
    const bool haveGuild = PlayerOptData::instance().getHaveGuild();
    const int pos = GuildOptData::instance().getGuildPos();
    auto& calendar = ports::MapWars::get();
    return calendar.guildBattlePhase() == 1 && haveGuild && !calendar.guildSignedUp() && (pos == 0 || pos == 1);
}

// Each call overwrites canauth_ too, so a value put there through its setter lasts only until the
// next activity data.
void CanUseSystem::setActivityData(const msg::DseActivityData& data) {
    activity_ = data;
    const int channel = StartupGlobals::instance().LOGIN_CHANNEL;
    canauth_ = channel == TB_SERVER ? false : data.canauth();
}

void CanUseSystem::CheckGetOil() {
    if (!activity_) return;
    const WallClock c = serverClock();
    const int h = c.hour, m = c.minute;
    // The start hour counts and the end hour does not: with the noon oil unclaimed, 13:59 gives
    // true and 14:00 gives false.
    bool oil = (h >= 12 && h < 14 && !activity_->oil_noon()) || (h >= 18 && h < 20 && !activity_->oil_evening());
    // The activity flag is only ever raised here, since the old value is or-ed in; activityOil_
    // follows the value both ways. Each apply tells the listeners, so one check can send two
    // events.
    auto apply = [&](bool value) {
        activityOil_ = value;
        setActivityUseFlag(getActivityUseFlag() || value);
        dispatchGameEvent(ports::StateChanged{"oilSupply"});
    };
    apply(oil);
    if (!getActivityUseFlag()) return;
    oil = oil || (((h == 20 && m >= 20 && m <= 59) || h == 21) && !activity_->oil_midnight());
    apply(oil);
}

void CanUseSystem::CheckAllCanUseByTime() {
    const WallClock c = serverClock();
    if (c.minute != 0 || c.second != 0) return;
    activityOil_ = true;
}

// True for an id that the claimed list does not hold, which includes an id that no table knows.
bool CanUseSystem::isCanGetGood(int id) const {
    if (!activity_) return false;
    return !listHas(activity_->rechargelist(), id);
}

bool CanUseSystem::XFFLisCanGetGood(int id) const {
    if (!activity_) return false;
    return !listHas(activity_->costlist(), id);
}

// The first unclaimed tier with 0 < cashCount <= the amount, while the
// activity runs; nothing changes without activity data.
bool CanUseSystem::tierDue(const std::vector<Tier>& tiers, bool (CanUseSystem::*canGet)(int) const, long long amount,
                           bool running) const {
    if (!running) return false;
    // With an amount of 500, a claimed tier of 100 is passed over and an unclaimed one of 300
    // gives true; an unclaimed one of 600 does not.
    for (const Tier& t : tiers)
        if ((this->*canGet)(t.id) && t.cashCount > 0 && t.cashCount <= amount) return true;
    return false;
}

void CanUseSystem::CheckActivityYYHD() {
    if (!activity_) return;
    activityYYHD_ = tierDue(rechargeTiers(), &CanUseSystem::isCanGetGood, activity_->rechargecount(),
                            ports::ActivityCalendar::get().getStartTime());
}

namespace {
template <class Lib>
std::vector<CanUseSystem::Tier> tiersOf() {
    // Built anew from the table at each call; tierDue() looks for any match, so the order of the
    // rows does not matter.
    std::vector<CanUseSystem::Tier> out;
    for (const auto& [id, row] : Lib::getDataList()) out.push_back({row->id, row->cashCount});
    return out;
}
}  // namespace

std::vector<CanUseSystem::Tier> CanUseSystem::rechargeTiers() { return tiersOf<RechargeRewardDataLib>(); }

void CanUseSystem::recountMail() {
    const auto& p = PlayerOptData::instance();
    mail_ = p.getUnreadmail() > 0 || p.getUngetmail() > 0;
    // No offer of a kind: no price the player could pay.
    const auto offers = PaperChargeDataLib::getPaperChargeCount();
    // The largest value stands in for a missing price: with no junior offer and a senior price of
    // 30, holding 30 senior papers sets the flag and 29 does not.
    constexpr long long kNone = std::numeric_limits<long long>::max();
    charge_ = offers.junior.value_or(kNone) <= p.getJuniorpaper() || offers.senior.value_or(kNone) <= p.getSeniorpaper();
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
}

}  // namespace kh
