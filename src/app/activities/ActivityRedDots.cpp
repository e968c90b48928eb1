/*
 * Keeps one on/off dot per activity id in a shared map and works out the dots that depend on local
 * state. A tips message is applied in two passes: a table copies the server's flags to ids, then
 * local rules overwrite or add to the result. The dots for 7 and 119 also consult the key-value
 * store, so a dot already dealt with need not light again. The event ports may be unbound and the
 * store may be absent, and both cases are handled with a fixed fallback.
 */
#include "app/activities/ActivityRedDots.h"

#include <vector>

#include "app/activities/ActivityClock.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivitySystem.h"
#include "app/shell/managers/ModelManager.h"
#include "app/ports/events/EventRedDots.h"
#include "login.pb.h"
#include "platform/KeyValueStore.h"

namespace kh {

namespace {

constexpr const char* kGemStartKey = "ZSDFS_OPEN_TIME";
constexpr const char* kGemDotKey = "ZSDFS_FLAG";

using TipField = bool (msg::FuncActiveTips::*)() const;

// One flag of the tips message, held as a pointer to its getter, and the ids that take its value.
struct TipDots {
    TipField field;
    std::vector<int> ids;
};

// Which tips flag drives which dots. A flag may drive several: limitcaptain sets both 32 and 33.
// An id listed here is rewritten by each tips message, off as well as on, so a value set for it
// elsewhere, such as 102, lasts only until the next one. Ids in no row, such as 61 or 77, keep
// their value.
const std::vector<TipDots>& tipDots() {
    using T = msg::FuncActiveTips;
    static const std::vector<TipDots> table = {
        {&T::luckycat, {20}},
        {&T::luckywheel, {14}},
        {&T::loverecharge, {998}},
        {&T::sevenactive, {997}},
        {&T::comsumeactive, {12}},
        {&T::limitship, {13}},
        {&T::ghostship, {11}},
        {&T::limitcaptain, {32, 33}},
        {&T::chritmaslottery, {18}},
        {&T::flyredbag, {25}},
        {&T::valentine, {30}},
        {&T::onearmedbandit, {31}},
        {&T::luckygodness, {16}},
        {&T::goldleader, {39, 49}},
        {&T::flippoker, {26}},
        {&T::salute, {38}},
        {&T::loginseven, {10}},
        {&T::regist2daypaper, {996}},
        {&T::limitfight, {999}},
        {&T::dayday, {54}},
        {&T::oceanexplore, {64, 65}},
        {&T::power_race, {69}},
        {&T::seizebeach, {68}},
        {&T::heropaean, {71}},
        {&T::rechargeback, {48}},
        {&T::general_welfare_recharge, {73}},
        {&T::millionaire, {74}},
        {&T::supper_supply, {75}},
        {&T::alloy_activity, {79}},
        {&T::holiday_pack, {81}},
        {&T::centernialnavy, {82}},
        {&T::legendary_ship, {83}},
        {&T::legendary_captain, {84}},
        {&T::youme, {80}},
        {&T::tradefleet, {88}},
        {&T::guild_donate, {89}},
        {&T::urgent_dispatch, {121}},
        {&T::urgent_recruit, {122}},
        {&T::guild_pack, {91}},
        {&T::olympics, {93}},
        {&T::recharge_login, {95}},
        {&T::anniversary_review, {96}},
        {&T::threeyeargift, {101}},
        {&T::coastal_storm, {97}},
        {&T::second_world, {92}},
        {&T::limitdiscountshop, {102}},
        {&T::battlefield_aid, {104}},
        {&T::xmasspecialgift, {108}},
        {&T::centerluckycard, {109}},
        {&T::luckyrobbery, {110}},
        {&T::shinetimes, {112}},
        {&T::lanternfestival, {113}},
        {&T::navysupply, {114}},
        {&T::alloysmelt, {115}},
        {&T::planemilitarygoods, {117}},
        {&T::dragonboats, {123}},
        {&T::worldcup, {126}},
        {&T::thunder_bombing, {127}},
    };
    return table;
}

platform::KeyValueStore* store() { return platform::KeyValueStore::find(); }

bool flagOpen(int id) { return ActivityFlags::instance().isOpen(id); }

}  // namespace

void ActivityRedDots::setTipList(const msg::FuncActiveTips& tips) {
    for (const auto& row : tipDots()) {
        const bool on = (tips.*row.field)();
        for (int id : row.ids) dots_[id] = on;
    }
    // From here on the order matters: these rules must follow the table, which would otherwise
    // overwrite 999, 114 and 117.
    dots_[7] = ZSFSFlag();
    setAnuualDoubleFlag();
    if (!ActivitySystem::instance().getLimitWarFlag()) dots_[999] = false;
    if (ports::EventRedDots::bound()) {
        auto& plane = ports::EventRedDots::get();
        if (plane.dayFirstLogin()) dots_[114] = true;
        // When planemilitarygoods is set the table has already lit 117; this covers the second
        // reason for the same dot.
        if (!tips.planemilitarygoods() && tips.planerechargegoods() && !plane.checkedCurrLoginFlag()) dots_[117] = true;
    }
}

// Looks up with find, so asking about an unknown id reads as off and adds no entry.
bool ActivityRedDots::getTipList(int id) const {
    auto it = dots_.find(id);
    return it != dots_.end() && it->second;
}

bool ActivityRedDots::getActiveFlag() const {
    for (const auto& [id, on] : dots_)
        if (on) return true;
    return false;
}

void ActivityRedDots::setTipListById(int id, bool value) {
    if (getTipList(id)) dots_[id] = value;
}

// Compares the start time of activity 7 with the last one stored. With 1000 stored and a record
// starting at 2000, the dot lights and both keys are written; later calls find 2000 on both sides
// and return the remembered dot. While the activity is closed nothing is read or changed.
bool ActivityRedDots::ZSFSFlag() {
    if (!flagOpen(7)) return false;
    auto* kv = store();
    if (!gemStart_) {
        const std::string text = kv != nullptr ? kv->getStringForKey(kGemStartKey) : std::string();
        // Text that yields no number counts as start 0, as does a missing record below.
        gemStart_ = activityclock::paraNumber(text, 0).value_or(0);
    }
    const auto rec = activityclock::record(7);
    const long long start = rec ? rec->startTime : 0;
    if (*gemStart_ != start) {
        gemStart_ = start;
        gemDot_ = true;
        if (kv != nullptr) {
            kv->setBoolForKey(kGemDotKey, true);
            kv->setStringForKey(kGemStartKey, std::to_string(start));
        }
    } else if (!gemDot_) {
        // Reached only while the dot has no value yet, not when it is false, so a dot put out in
        // this run is not read again.
        gemDot_ = kv != nullptr && kv->getBoolForKey(kGemDotKey, false);
    }
    return *gemDot_;
}

// Leaves the remembered start time alone; the same edition therefore stays dark, and a new start
// time lights the dot again.
void ActivityRedDots::setZSFSFlag() {
    gemDot_ = false;
    dots_[7] = false;
    if (auto* kv = store()) kv->setBoolForKey(kGemDotKey, false);
}

void ActivityRedDots::setAnuualDoubleFlag() {
    // Tested before each get, so an unbound port turns both dots off.
    const bool events = ports::EventRedDots::bound();
    dots_[90] = events && ports::EventRedDots::get().ifSecondChapterRedPot();
    dots_[94] = events && ports::EventRedDots::get().ifFirstChapterRedPot();
}

std::string ActivityRedDots::limitChallengeDayKey(const std::string& userId, long long raw, int zone) {
    return userId + activityclock::serverDate(raw, zone) + "JXTZ";
}

void ActivityRedDots::JXTZlag(bool flag, std::optional<bool> isXG) {
    // Only an explicit false for isXG together with a false flag consults the store; an absent
    // isXG or a true flag sets the dot directly.
    if (isXG.has_value() && !*isXG && !flag) {
        const ClockReading c = activityclock::now();
        const std::string key = limitChallengeDayKey(activityclock::player().userId, c.raw, c.zone);
        auto* kv = store();
        // Without a store no mark can be found, so the dot is on. The key contains the server
        // date, so yesterday's mark does not count today.
        dots_[119] = kv == nullptr || kv->getStringForKey(key).empty();
        return;
    }
    dots_[119] = flag;
}

void ActivityRedDots::startDots() {
    // An absent id reads as off, so emptying the map is enough. The gem activity's remembered
    // start and dot are kept.
    dots_.clear();
    JZZBFlag(true);
    RiraruJZZBFlag(true);
}

}  // namespace kh
