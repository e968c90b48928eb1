/*
 * Joins three things: the entry records the features register, the live readings behind
 * ActivityBarSource, and the bar that combines the two. For the open list, stateOf packs the
 * readings for an id into one state and the entry's own rule judges it. For the catalogue,
 * initList copies names and images once but wraps countdown and opener in functions, so those two
 * are read when called. Entries have to be registered before the first getActivityList, since a
 * filled catalogue is not rebuilt unless initList is called again.
 */
#include "app/activities/ActivityBar.h"

#include <algorithm>
#include <ctime>
#include <set>

#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivitySystem.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/IntMath.h"
#include "app/ports/ActivityEntries.h"
#include "app/ports/ActivityEntryFace.h"
#include "platform/Log.h"

namespace kh {

namespace {

constexpr long long kBarDay = 86400;
// Shown where an event that names its own entry is not built.
constexpr const char* kEventNameFallback = "panel_activity_event_name";
constexpr const char* kEventNormalFallback = "Gem-gift_03.png";
constexpr const char* kEventPressFallback = "Gem-gift-prees_03.png";

std::string barText(std::string_view key, std::initializer_list<LangArg> args = {}) {
    return Config_LocaleText::instance().lang(key, args);
}

PlayerOptData* barPlayer() { return PlayerOptData::find(); }

}  // namespace

// The functions capture nothing and look their modules up on each call, so building the source
// reads no game state. The readings taken from the player record fall back to 0 or false while
// there is none.
ActivityBarSource standardActivityBarSource() {
    ActivityBarSource s;
    s.onlineIds = [] {
        std::vector<int> out;
        for (const auto& [id, model] : ModelManager::instance().getModelList())
            if (model && model->isOnline()) out.push_back(id);
        return out;
    };
    s.record = [](int id) -> std::optional<SwitchRecord> {
        return ModelManager::instance().getModelDataByID(id);
    };
    s.level = [] { return barPlayer() ? barPlayer()->getLevel() : 0; };
    s.serverTime = [] { return barPlayer() ? barPlayer()->getServerTime() : 0LL; };
    s.serverStartTime = []() -> std::optional<long long> {
        return ActivitySystem::instance().getServerStartTime();
    };
    s.regTime = [] { return barPlayer() ? static_cast<long long>(barPlayer()->getRegtime()) : 0LL; };
    s.playerServerStart = [] { return barPlayer() ? static_cast<long long>(barPlayer()->getserverstarttime()) : 0LL; };
    s.regDayCount = [] { return barPlayer() ? barPlayer()->getRegDayCount() : 0; };
    s.flag = [](int id) {
        // This goes by the day count, so 7 is still on and 8 is off, while the countdown below
        // measures seconds from the registration time.
        if (id == 995) return barPlayer() != nullptr && barPlayer()->getRegDayCount() <= 7;
        if (id == 75) return ActivityFlags::instance().holdsSuperSupplyPack();
        auto& clock = ActivitySystem::instance();
        switch (id) {
            case 999: return clock.getLimitWarFlag();
            case 998: return clock.getRechargeEveryDayFlag();
            case 997: return clock.getStartFlag();
            case 996: return clock.getNextDayTime().has_value();
            case 41: return clock.getSchlFlag();
            case 103: return clock.getXSPQFlag();
            case 119: return clock.getJXTZFlag();
            // An id without a case reads as off, so an entry whose rule depends on the flag needs
            // a case here to be listed.
            default: return false;
        }
    };
    s.tip = [](int id) { return ActivityRedDots::instance().getTipList(id); };
    s.countdown = [](int id) -> std::optional<Countdown> {
        if (id == 995) {
            // The trainee welfare lasts the player's first seven days.
            auto* p = barPlayer();
            if (!p) return std::nullopt;
            // With 6 days and 1 hour gone since registration, 604800 - 522000 leaves 82800
            // seconds, shown as 23 hours.
            return activityclock::split(p->getRegtime() + 7 * kBarDay - p->getOldServerTime());
        }
        auto& clock = ActivitySystem::instance();
        Window own;
        switch (id) {
            case 999: own = clock.getLimitWarTime(); break;
            case 998: own = clock.getRechargeEveryDayTime(); break;
            case 997: own = clock.getStartTime(); break;
            case 996: own = clock.getNextDayTime(); break;
            case 103: own = clock.getXSPQTime(); break;
            case 119: own = clock.getJXTZTime(); break;
            default:
                return ActivityFlags::instance().countdownOf(id);
        }
        // A closed window becomes zeros and not an empty result, because an empty result would
        // send the bar on to the switch's window.
        return own.value_or(Countdown{});
    };
    s.midnight = [](long long t) {
        std::time_t tt = static_cast<std::time_t>(t);
        std::tm local{};
        localtime_r(&tt, &local);
        local.tm_hour = local.tm_min = local.tm_sec = 0;
        // Lets mktime work out daylight saving for midnight itself. Keeping the value that held at
        // t could put the result an hour off on a changeover day.
        local.tm_isdst = -1;
        return static_cast<long long>(std::mktime(&local));
    };
    return s;
}

// ============================================================ open list

long long ActivityBar::daysOpen() const {
    const auto start = source_.serverStartTime ? source_.serverStartTime() : std::nullopt;
    if (!start) return 0;
    // Both times are on the shifted scale, so the zone offset cancels out. 90000 seconds after the
    // opening count as 1 day.
    return floorDiv(source_.serverTime() - *start, kBarDay);
}

Countdown ActivityBar::getExcessTimeById(int id) const {
    const auto rec = source_.record ? source_.record(id) : std::nullopt;
    if (!rec) return {};
    // A window that ends at the top of the server's clock has no end.
    if (rec->endTime >= kNoEnd) return kEndless;
    return activityclock::split(rec->endTime - source_.serverTime());
}

// Level, serverTime, regTime, playerServerStart, flag and tip are called unchecked, so a replaced
// source must fill them or std::function throws. The record and the server start may be left
// empty.
ports::ActivityEntryState ActivityBar::stateOf(int id, bool online) const {
    ports::ActivityEntryState s;
    s.id = id;
    s.online = online;
    if (const auto rec = source_.record ? source_.record(id) : std::nullopt) {
        s.hasSwitch = true;
        s.para = rec->para;
        s.startTime = rec->startTime;
        s.endTime = rec->endTime;
    }
    s.level = source_.level();
    s.daysOpen = daysOpen();
    s.serverTime = source_.serverTime();
    s.regTime = source_.regTime();
    s.playerServerStart = source_.playerServerStart();
    s.flag = source_.flag(id);
    s.tip = source_.tip(id);
    s.midnight = source_.midnight;
    return s;
}

std::vector<int> ActivityBar::getOpenList() const {
    std::set<int> online;
    for (int id : source_.onlineIds ? source_.onlineIds() : std::vector<int>{}) online.insert(id);
    // The pointers are used until the keys are copied out below, so the registered records must
    // stay in place until then.
    std::vector<const ports::ActivityEntry*> listed;
    for (const auto& entry : ports::activityEntries()) {
        // Erasing answers whether the id is online and also leaves in the set just the ids no
        // entry claimed, which the log loop below relies on.
        const bool on = online.erase(entry.key) > 0;
        if (entry.needsSwitch && !on) continue;
        if (!entry.offered || entry.offered(stateOf(entry.key, on))) listed.push_back(&entry);
    }
    // What is left online has no entry: no feature of this build offers it.
    for (int id : online)
        if (unexplained_.insert(id).second) platform::logInfo("no event behind activity entry " + std::to_string(id));
    // A higher lead comes first, then the lower key: 995 with lead 3 stands before 997 with lead
    // 2.
    std::sort(listed.begin(), listed.end(), [](const ports::ActivityEntry* a, const ports::ActivityEntry* b) {
        return a->lead != b->lead ? a->lead > b->lead : a->key < b->key;
    });
    std::vector<int> out;
    for (const auto* entry : listed) out.push_back(entry->key);
    return out;
}

// ============================================================ catalogue

void ActivityBar::initList() {
    for (const auto& r : ports::activityEntries()) {
        ActivityBarEntry e;
        e.id = r.key;
        e.normal = r.normal;
        e.press = r.press;
        // The event is asked for its face only when the entry has no name key, and with online
        // passed as false whatever the switch says.
        const auto face = r.nameKey.empty() && r.face ? r.face(stateOf(r.key, false)) : std::nullopt;
        if (!r.nameKey.empty()) {
            e.name = barText(r.nameKey);
        } else if (face) {
            // The events that name their own entry: name, and images where
            // the entry leaves them to the event.
            e.name = face->name;
            // Both images are replaced together, so a resting image is not paired with a pressed
            // one from another source.
            if (e.normal.empty()) {
                e.normal = face->normal;
                e.press = face->press;
            }
        } else {
            e.name = barText(kEventNameFallback);
        }
        if (e.normal.empty()) {
            e.normal = kEventNormalFallback;
            e.press = kEventPressFallback;
        }
        const int id = r.key;
        // Captures this bar, so the catalogue's functions must not outlive it or be used from a
        // copy of it. The countdown of the source wins over the switch window.
        e.time = [this, id] {
            if (auto own = source_.countdown ? source_.countdown(id) : std::nullopt) return *own;
            return getExcessTimeById(id);
        };
        e.fun = [open = r.open] {
            if (open) open();
        };
        catalogue_[id] = std::move(e);
    }
}

const std::map<int, ActivityBarEntry>& ActivityBar::getActivityList() {
    // With no entries registered yet the map stays empty, and the next call tries again.
    if (catalogue_.empty()) initList();
    return catalogue_;
}

}  // namespace kh
