#include "app/activities/ActivityBar.h"

#include <algorithm>
#include <ctime>

#include "app/activities/ActivityCatalogueTable.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivitySystem.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/shell/core/Alerts.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ProgressRewardTables.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/IntMath.h"
#include "app/ports/Activities.h"
#include "app/ports/Services.h"
#include "app/ports/Events.h"
#include "app/ports/ModeScreens.h"

namespace kh {

namespace {

constexpr long long kBarDay = 86400;
constexpr int kFirstNewcomerWindow = 995;
// The text of the update reward's entry, fixed in the catalogue.
constexpr const char* kDownloadName = "更新有奖";
// Shown where an event that names its own entry is not built.
constexpr const char* kEventNameFallback = "panel_activity_event_name";
constexpr const char* kEventNormalFallback = "Gem-gift_03.png";
constexpr const char* kEventPressFallback = "Gem-gift-prees_03.png";

std::string barText(std::string_view key, std::initializer_list<LangArg> args = {}) {
    return Config_LocaleText::exists() ? Config_LocaleText::instance().lang(key, args) : std::string(key);
}

void levelToast(const char* key, long long value) {
    if (Alerts::exists()) Alerts::instance().Wind_Words(barText(key, {value}));
}

PlayerOptData* barPlayer() { return PlayerOptData::find(); }

}  // namespace

ActivityBarSource standardActivityBarSource() {
    ActivityBarSource s;
    s.onlineIds = [] {
        std::vector<int> out;
        if (!ModelManager::exists()) return out;
        for (const auto& [id, model] : ModelManager::instance().getModelList())
            if (model && model->isOnline()) out.push_back(id);
        return out;
    };
    s.record = [](int id) -> std::optional<SwitchRecord> {
        if (!ModelManager::exists()) return std::nullopt;
        return ModelManager::instance().getModelDataByID(id);
    };
    s.level = [] { return barPlayer() ? barPlayer()->getLevel() : 0; };
    s.serverTime = [] { return barPlayer() ? barPlayer()->getServerTime() : 0LL; };
    s.serverStartTime = []() -> std::optional<long long> {
        return ActivitySystem::exists() ? ActivitySystem::instance().getServerStartTime() : std::nullopt;
    };
    s.regTime = [] { return barPlayer() ? static_cast<long long>(barPlayer()->getRegtime()) : 0LL; };
    s.playerServerStart = [] { return barPlayer() ? static_cast<long long>(barPlayer()->getserverstarttime()) : 0LL; };
    s.regDayCount = [] { return barPlayer() ? barPlayer()->getRegDayCount() : 0; };
    s.flag = [](int id) {
        if (id == 995) return barPlayer() != nullptr && barPlayer()->getRegDayCount() <= 7;
        if (id == 75) return ActivityFlags::exists() && ActivityFlags::instance().holdsSuperSupplyPack();
        auto* clock = ActivitySystem::find();
        if (!clock) return false;
        switch (id) {
            case 999: return clock->getLimitWarFlag();
            case 998: return clock->getRechargeEveryDayFlag();
            case 997: return clock->getStartFlag();
            case 996: return clock->getNextDayTime().has_value();
            case 41: return clock->getSchlFlag();
            case 103: return clock->getXSPQFlag();
            case 119: return clock->getJXTZFlag();
            default: return false;
        }
    };
    s.tip = [](int id) { return ActivityRedDots::exists() && ActivityRedDots::instance().getTipList(id); };
    s.countdown = [](int id) -> std::optional<Countdown> {
        if (id == 995) {
            // The trainee welfare lasts the player's first seven days.
            auto* p = barPlayer();
            if (!p) return std::nullopt;
            return activityclock::split(p->getRegtime() + 7 * kBarDay - p->getOldServerTime());
        }
        auto* clock = ActivitySystem::find();
        Window own;
        switch (id) {
            case 999: own = clock ? clock->getLimitWarTime() : Window{}; break;
            case 998: own = clock ? clock->getRechargeEveryDayTime() : Window{}; break;
            case 997: own = clock ? clock->getStartTime() : Window{}; break;
            case 996: own = clock ? clock->getNextDayTime() : Window{}; break;
            case 103: own = clock ? clock->getXSPQTime() : Window{}; break;
            case 119: own = clock ? clock->getJXTZTime() : Window{}; break;
            default:
                if (ActivityFlags::exists()) return ActivityFlags::instance().countdownOf(id);
                return std::nullopt;
        }
        return own.value_or(Countdown{});
    };
    s.midnight = [](long long t) {
        std::time_t tt = static_cast<std::time_t>(t);
        std::tm local{};
        localtime_r(&tt, &local);
        local.tm_hour = local.tm_min = local.tm_sec = 0;
        local.tm_isdst = -1;
        return static_cast<long long>(std::mktime(&local));
    };
    return s;
}

// ============================================================ open list

int ActivityBar::sortWeight(int id) {
    switch (id) {
        case 119: return 5;
        case 995: return 4;
        case 48:
        case 997: return 3;
        case 59: return 2;
        default: return 1;
    }
}

long long ActivityBar::para(const std::string& text, int n) {
    if (n < 1) return 0;
    std::size_t start = 0;
    for (int i = 1;; ++i) {
        const auto bar = text.find('|', start);
        if (i == n) {
            const std::string v = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            if (v.empty()) return 0;
            std::size_t used = 0;
            try {
                const long long out = std::stoll(v, &used);
                return used == v.size() ? out : 0;
            } catch (...) {
                return 0;
            }
        }
        if (bar == std::string::npos) return 0;
        start = bar + 1;
    }
}

long long ActivityBar::daysOpen() const {
    const auto start = source_.serverStartTime ? source_.serverStartTime() : std::nullopt;
    if (!start) return 0;
    return floorDiv(source_.serverTime() - *start, kBarDay);
}

Countdown ActivityBar::getExcessTimeById(int id) const {
    const auto rec = source_.record ? source_.record(id) : std::nullopt;
    if (!rec) return {};
    return activityclock::split(rec->endTime - source_.serverTime());
}

bool ActivityBar::listed(int id) const {
    const auto rec = source_.record ? source_.record(id) : std::nullopt;
    std::string p = rec ? rec->para : std::string();
    if (id == 75 || id == 109) std::erase_if(p, [](char c) { return c == '\n' || c == '\r'; });
    const int level = source_.level();
    switch (id) {
        // The guild battle and the activities that have a screen of their
        // own elsewhere never go on the bar; 35 and 47 have no entry.
        case 35: case 36: case 44: case 47: case 50: case 51: case 52: case 58:
        case 86: case 99: case 100: case 111:
            return false;
        // The account-binding survey: the build asks the web host once, and
        // offers the survey after it answered that the account is not bound.
        case 55:
            if (!ports::ModeScreens::exists()) return false;
            ports::modeScreens().ActivityBlindUser.askBlind();
            return ports::modeScreens().ActivityBlindUser.offered(level);
        case 41: return source_.flag(41);
        case 53:
        case 54: return para(p, 1) <= daysOpen() && level >= para(p, 2);
        case 61: return daysOpen() >= para(p, 3);
        case 62: return rec && source_.regTime() < rec->startTime - 1123200;
        case 68: return level >= para(p, 1);
        case 72: return source_.tip(72);
        case 74: return level >= (p.find('|') == std::string::npos ? para(p, 1) : 0);
        case 34:
        case 76: return level >= 50;
        case 79: return level >= 40;
        case 45:
        case 93: return level >= 70;
        case 83:
        case 84: return level >= 60;
        case 118: return level >= 140;
        case 75: {
            if (!rec) return false;
            const long long now = source_.serverTime();
            if (now <= source_.midnight(source_.playerServerStart() + 1296000)) return false;
            const long long left = source_.flag(75) ? rec->endTime - now : rec->startTime + para(p, 1) * 3600 - now;
            return left > 0;
        }
        case 103: return source_.flag(103);
        case 109: return level >= para(p, 6);
        case 112:
        case 113:
        case 115: return level >= para(p, 1);
        case 119: return source_.flag(119);
        case 121:
        case 122: return level >= para(p, 2);
        case 127: return level >= 1;
        default: return true;
    }
}

std::vector<int> ActivityBar::getOpenList() const {
    std::vector<int> out;
    for (int id = 999; id >= kFirstNewcomerWindow; --id)
        if (source_.flag(id)) out.push_back(id);
    for (int id : source_.onlineIds ? source_.onlineIds() : std::vector<int>{})
        if (id < kFirstNewcomerWindow && listed(id)) out.push_back(id);
    std::sort(out.begin(), out.end(), [](int a, int b) {
        const int wa = sortWeight(a), wb = sortWeight(b);
        return wa != wb ? wa > wb : a < b;
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// ============================================================ catalogue

namespace {

void barSend(const std::function<void(SocketSender&)>& fn) {
    if (auto* s = SocketSender::find()) fn(*s);
}

ActivityHub* barHub() { return ActivityHub::find(); }

void requestActivityData() {
    barSend([](SocketSender& s) { s.ActivityData(); });
}

// The general activity window in a view (1 normal, 2 rebate, 3 trainee):
// its owner arms it, the data reply opens it.
void openGeneralWindow(long long view) {
    ports::activities().ActivitySystem.setActivityPanelFlag(view);
    requestActivityData();
}

}  // namespace

// The opener of an entry; the events not built yet get the events' opener.
namespace {
void openActivity(ActivityBar& bar, int id) {
    const int level = bar.source().level();
    auto switchPara = [&bar, id](int n) {
        const auto rec = bar.source().record ? bar.source().record(id) : std::nullopt;
        return rec ? ActivityBar::para(rec->para, n) : 0;
    };
    auto* hub = barHub();
    switch (id) {
        case 12:
            if (hub) {
                hub->setActivityPanelFlag(false);
                hub->setXFFLPanelOpen(true);
            }
            requestActivityData();
            return;
        case 21:
            if (hub) hub->setCJZJData(true, false);
            requestActivityData();
            return;
        case 25:
            if (hub) hub->SetRedBagPanelFlag(true);
            barSend([](SocketSender& s) { s.GetBonusFlyData(); });
            return;
        case 30:
            if (hub) hub->openValentinesDayPanel();
            return;
        case 38:
            if (hub) hub->openActivitLipaoPanel();
            return;
        // The gem gift shows what the last top-up notice kept; it asks for nothing.
        case 7: ActivtyGemPanel::show(); return;
        case 41: return openGeneralWindow(1);
        case 45:
            if (level < switchPara(4)) return levelToast("panel_limit_captain_txt_6", switchPara(4));
            break;
        case 46:
            if (level < switchPara(1)) return levelToast("panel_limit_captain_txt_6", switchPara(1));
            break;
        case 49:
            if (level < 50) {
                if (Alerts::exists()) Alerts::instance().Wind_Words(barText("panel_jinpailingxiu_comment_26"));
                return;
            }
            break;
        case 53: ports::activities().ActivityRewardOpeners.openCzddhPanel(); return;
        case 61: ports::activities().ActivityRewardOpeners.openDailySpend(); return;
        case 9: ports::activities().ActivityRewardOpeners.openSuperDH(0); return;
        case 34: ports::activities().ActivityRewardOpeners.openSuperDH(1); return;
        case 10: ports::activities().ActivityRewardOpeners.openSevenDayExchange(); return;
        case 68:
            if (hub) hub->openQTDLPanel();
            return;
        case 71:
            if (hub) hub->openYXZGPanel();
            return;
        case 55: ports::modeScreens().ActivityBlindUser.new_(); return;
        case 72: ports::activities().ActivityDownload.new_(); return;
        case 37: barSend([](SocketSender& s) { s.LimitTimeShopInfo(); }); return;
        case 54:
            if (ports::Services::exists()) ports::services().DailyDiscountShop.openTttjPanel();
            return;
        case 73: ports::activities().ActivityRewardOpeners.openQMFLPanel(); return;
        case 76:
            if (level < 50) return levelToast("panel_limit_captain_txt_6", 50);
            if (hub) hub->openJZDHPanel();
            return;
        case 79:
            if (hub) hub->openXHFLPanel();
            return;
        case 93:
            if (level < 70) return levelToast("panel_offshore_exercise_level_not_enough", 70);
            barSend([](SocketSender& s) { s.ID_DceOlympicOp(3, 0); });
            return;
        case 103:
            if (hub) hub->setXSPQOpen(true);
            requestActivityData();
            return;
        case 995: return openGeneralWindow(3);
        case 996: ports::activities().ActivityRewardOpeners.openNextDay(); return;
        case 997: return openGeneralWindow(2);
        case 998: ports::activities().ActivityRewardOpeners.openRechargeEvery(); return;
        case 999:
            LimitDataLib::setIsAsk(true);
            barSend([](SocketSender& s) { s.GetLimitWarData(); });
            return;
        default: break;
    }
    ports::events().ActivityEventOpener.open(id);
}
}  // namespace

void ActivityBar::initList() {
    for (const auto& f : activitycatalogue::kFaces) {
        ActivityBarEntry e;
        e.id = f.id;
        std::string nameKey = f.name ? f.name : "";
        e.normal = f.normal ? f.normal : "";
        e.press = f.press ? f.press : "";
        if (f.id == 81) {
            const auto rec = source_.record ? source_.record(81) : std::nullopt;
            nameKey = rec && para(rec->para, 1) == 1 && rec->para.find('|') == std::string::npos
                          ? "panel_activity_festival_gift_1"
                          : "panel_activity_festival_gift";
        }
        if (f.id == 72) {
            e.name = kDownloadName;
        } else if (!nameKey.empty()) {
            e.name = barText(nameKey);
        } else if (auto face = ports::Events::exists() ? ports::events().ActivityEventOpener.face(f.id)
                                                        : std::nullopt) {
            // The events that name their own entry: name, and images where
            // the table leaves them to the event.
            e.name = face->name;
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
        const int id = f.id;
        e.time = [this, id] {
            if (auto own = source_.countdown ? source_.countdown(id) : std::nullopt) return *own;
            return getExcessTimeById(id);
        };
        e.fun = [this, id] { openActivity(*this, id); };
        catalogue_[id] = std::move(e);
    }
}

const std::map<int, ActivityBarEntry>& ActivityBar::getActivityList() {
    if (catalogue_.empty()) initList();
    return catalogue_;
}

}  // namespace kh
