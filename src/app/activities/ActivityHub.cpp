/*
 * Links requests for activity data to the screens that wait for them. An open call sets a one-shot
 * request flag and then sends the request; the reply's handler takes the flag and uses it to open
 * a screen, refresh one or drop the reply. The flag has to be set before sending, so that the
 * answer finds it. Most replies leave as events, while the general data reply also drives several
 * panels directly. The last part calls the activity web service with the player's identity.
 */
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/ActivityHub.h"

#include <algorithm>

#include "app/activities/screens/ActivityPanel.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/connection/IODefines.h"
#include "app/ports/events/EventRedDots.h"
#include "app/ports/activities/ActivityWindowArmed.h"
#include "app/ports/activities/CursorGiftsWaiting.h"
#include "app/ports/activities/EVENT_ACTIVITY_REFRESH.h"
#include "app/ports/activities/HubReplyTaken.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/core/WebAddress.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/ContestShopTables.h"
#include "arena.pb.h"
#include "festival.pb.h"
#include "lottery.pb.h"
#include "platform/BuildSettings.h"
#include "app/base/AppEnvironment.h"
#include "app/base/ChosenServer.h"
#include "platform/Json.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/UrlEncode.h"

namespace kh {

namespace {

// The stored openid of the last login (the login screen keeps it under this key).
constexpr const char* kHubOpenIdKey = "OpenIdKey";

// May be null, so callers test it. A request flag set while there is no sender stays set until a
// matching reply takes it.
SocketSender* hubSender() { return SocketSender::find(); }

std::string hubOpenId() {
    auto* store = platform::KeyValueStore::find();
    return store ? store->getStringForKey(kHubOpenIdKey) : std::string();
}

}  // namespace

// ============================================================ general data

ActivityHub::~ActivityHub() = default;

void ActivityHub::listenForClaims() {
    // Keeps a repeated call from adding a second listener, which would hand each claim's answer to
    // the panel twice.
    if (claimListener_) return;
    listen<EventDefines::EVENT_ACTIVITY_REFRESH>(claimListener_, [](const EventDefines::EVENT_ACTIVITY_REFRESH& e) {
            if (e.pkg) ActivityPanel::claimAnswered(e.pkg->id(), e.pkg->res());
        });
}

// The view is kept even when the flag is being cleared, and is read when the data reply opens the
// window. Only arming the window sends the event.
void ActivityHub::setActivityPanelFlag(bool flag, ActivityPanelView view) {
    general_.set(flag);
    view_ = view;
    if (flag) dispatchGameEvent(ports::ActivityWindowArmed{});
}

void ActivityHub::openWindow(ActivityPanelView view) {
    setActivityPanelFlag(true, view);
    if (auto* s = hubSender()) s->ActivityData();
}

// One data reply can satisfy several requests at once, so each flag is taken on its own instead of
// in an else chain.
void ActivityHub::openActivityPanel(const msg::DseActivityData& pkg) {
    if (xspq_.take()) ActivityXSPQPanel::open(pkg);
    const bool opened = general_.take();
    if (opened) ActivityPanel::new_(pkg, view_);
    if (xffl_.take()) ActivityXFFLPanel::open(pkg);
    // A pending code is used once, then cleared. With code 3 and the window asked for, the window
    // opens and is then refreshed with 3. With code 0 a window just opened is not refreshed, as it
    // was built from this same data.
    if (refreshCode_ != 0) {
        ActivityPanel::refreshPanel(pkg, refreshCode_);
        refreshCode_ = 0;
    } else if (!opened) {
        // Data nobody asked the window for still keeps an open window current
        // (a sign-in's new count, a claim's answer).
        ActivityPanel::refreshPanel(pkg, 0);
    }
    // Updated by every data reply, asked for or not, and before the notice below, which reads both
    // the count and the list. Setting cjzjCharge_ here is what makes its dereference there valid.
    cjzjList_.assign(pkg.rechargelist_func().begin(), pkg.rechargelist_func().end());
    cjzjCharge_ = pkg.rechargecount_func();
    // The result is not needed: taking the flag just marks the refresh as done.
    cjzjRefresh_.take();
    // The recharge-warship entry asked: its recharge and the rewards taken, in a notice.
    if (cjzjOpen_.take())
        Alerts::instance().alertOK(reply::text("panel_activity_cjzj_info", {static_cast<long long>(*cjzjCharge_),
                                                                           static_cast<long long>(cjzjList_.size())}),
                                   {});
    // While the cursor gift is disabled its refresh request stays set.
    // Its dot on the assistant cursor shows while a day's or a week's gift waits.
    if (ports::EventRedDots::get().cursorGiftIfOpen()) {
        if (cursor_.take()) dispatchGameEvent(ports::HubReplyTaken<msg::DseActivityData>{&pkg, true});
        // A 0 in either field counts as a waiting gift: day 1 and week 0 give true, 1 and 1 give
        // false. Sent with each reply while the cursor gift is open, so the dot also goes out
        // again.
        dispatchGameEvent(ports::CursorGiftsWaiting{pkg.daygiftenable() == 0 || pkg.weekgiftenable() == 0});
    }
}

// ============================================================ open and show pairs

void ActivityHub::openValentinesDayPanel() {
    valentine_.set();
    if (auto* s = hubSender()) s->GetValentineData();
}

void ActivityHub::ShowValentinesDayPanel(const msg::DseValentineDataRequest& pkg) {
    // A reply nobody asked for is dropped whole, so the kept score does not change either.
    if (!valentine_.take()) return;
    valentineScore_ = pkg.score();
    // The event carries a pointer to the caller's message, so a listener must copy what it wants
    // to keep.
    dispatchGameEvent(ports::HubReplyTaken<msg::DseValentineDataRequest>{&pkg, true});
}

void ActivityHub::openActivitLipaoPanel() {
    lipao_.set();
    if (auto* s = hubSender()) s->GetSaluteData(SocketSender::SaluteType{true});
}

// Unlike the Valentine reply, this one is passed on in either case; the second value tells the
// listener whether the player asked for the screen.
void ActivityHub::showActivityLipaoPanel(const msg::DseSaluteData& pkg) {
    const bool asked = lipao_.take();
    dispatchGameEvent(ports::HubReplyTaken<msg::DseSaluteData>{&pkg, asked});
}

void ActivityHub::ShowRedBagPanel(const msg::BonusFlyList& list) {
    if (redBag_.take()) dispatchGameEvent(ports::HubReplyTaken<msg::BonusFlyList>{&list, true});
}

void ActivityHub::openQTDLPanel() {
    qtdl_.set();
    if (auto* s = hubSender()) s->SeizeBeachData();
}

void ActivityHub::openYXZGPanel() {
    yxzg_.set();
    if (auto* s = hubSender()) s->HeroPaeanData();
}

void ActivityHub::showQTDLPanel(const msg::DseSeizeBeachData& pkg) {
    const bool asked = qtdl_.take();
    dispatchGameEvent(ports::HubReplyTaken<msg::DseSeizeBeachData>{&pkg, asked});
}

void ActivityHub::showYXZGPanel(const msg::DseHeroPaeanData& pkg) {
    const bool asked = yxzg_.take();
    dispatchGameEvent(ports::HubReplyTaken<msg::DseHeroPaeanData>{&pkg, asked});
}

// Sends three requests but sets one flag, which showJZSPPanel takes when a captain-exchange reply
// comes. The two list replies do not open the screen through this flag.
void ActivityHub::openJZDHPanel() {
    jzdh_.set();
    if (auto* s = hubSender()) {
        s->DceCaptainList();
        s->DceCaptainPieceList();
        s->CaptainExchange(3);
    }
}

void ActivityHub::showJZSPPanel(const msg::DseCaptainExchange& pkg) {
    if (jzdh_.take()) dispatchGameEvent(ports::HubReplyTaken<msg::DseCaptainExchange>{&pkg, true});
}

void ActivityHub::openXHFLPanel() {
    xhfl_.set();
    if (auto* s = hubSender()) s->AlloyActivityOpt(0);
}

// The command is tested before the flag is taken, so a reply to another command leaves a pending
// open request in place for the reply with command 0 that openXHFLPanel asked for.
void ActivityHub::showXHFLPanel(const msg::DseAlloyActivityOpt& pkg) {
    // Every reply, refused or not, goes to the event screen, which reports a
    // refusal: the one the player just asked for opens it, the others refresh it.
    const bool asked = pkg.cmd() == 0 && xhfl_.take();
    dispatchGameEvent(ports::HubReplyTaken<msg::DseAlloyActivityOpt>{&pkg, asked});
}

// ============================================================ event state

void ActivityHub::setValentinesCurRankList(const msg::DseRankList& pkg) {
    valentineRanks_.assign(pkg.data().list().begin(), pkg.data().list().end());
    // Sorted by ascending rank, with equal ranks kept in the order received: ranks 2, 1, 2 become
    // 1, 2, 2, and the two second places do not swap.
    std::stable_sort(valentineRanks_.begin(), valentineRanks_.end(),
                     [](const msg::RankPlayer& a, const msg::RankPlayer& b) { return a.rank() < b.rank(); });
}

const std::vector<msg::RankPlayer>& ActivityHub::getValentinesCurRankList() const { return valentineRanks_; }

// ============================================================ web calls

std::optional<std::string> ActivityHub::webAddress(const std::string& host, const std::string& path,
                                                   const std::vector<std::pair<std::string, std::string>>& query) {
    // Without a host there is no address, and the callers then send nothing.
    if (host.empty()) return std::nullopt;
    // Trailing slashes are removed because the paths begin with one; a host ending in two slashes
    // still gives a single slash before the path.
    std::string base = host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    platform::QueryBuilder q;
    for (const auto& [k, v] : query) q.add(k, v);
    return q.appendTo(base + path);
}

namespace {
// The activity service's host with the scheme the build asks for.
std::string activityHost() {
    // A build without this setting counts as not a release.
    const bool release = platform::BuildSettings::instance().getBool("platform/release", false);
    return webHostWithScheme(StartupGlobals::instance().ActiveURL, release);
}
}  // namespace

void ActivityHub::sendWeb(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query,
                          bool token) {
    auto url = webAddress(activityHost(), path, query);
    if (!url) return;
    // Recorded only once an address exists, so the list holds no call that was dropped for want of
    // a host.
    sentPaths_.push_back(path);
    ActivityWebCall call{*url, token};
    // When the hook is set it takes the call in place of the real post. The real post ignores its
    // answer, so a failure goes unnoticed here.
    if (post) {
        post(call);
        return;
    }
    // The pairs (ids, the channel's token) go as a form body.
    AppEnvironment::instance().postPairs(call.url, [](int, const std::string&) {});
}

namespace {
// The order of the first three pairs matters: getGiftInYYB picks them by position, 0 for the uid
// and 2 for the openid. New pairs belong at the end.
std::vector<std::pair<std::string, std::string>> hubIdentity(bool withOrigin) {
    std::vector<std::pair<std::string, std::string>> q;
    q.emplace_back("uid", IODefines::instance().uid);
    q.emplace_back("channel", std::to_string(StartupGlobals::instance().LOGIN_CHANNEL));
    q.emplace_back("openid", hubOpenId());
    if (withOrigin)
        q.emplace_back("origin", std::to_string(StartupGlobals::instance().active));
    return q;
}
}  // namespace

void ActivityHub::getShereCDKey() { sendWeb("/cdkey/origin", hubIdentity(true), false); }

void ActivityHub::getTenPackage() {
    if (StartupGlobals::instance().LOGIN_CHANNEL != Channels::TENCETN_SERVER) return;
    // The channel's flag and login token come from its SDK, which this
    // desktop build does not have: without them nothing is sent.
    const auto info = tenInfo ? tenInfo() : std::nullopt;
    // Needs both an answer from tenInfo and a flag of exactly "1"; an unset tenInfo counts as no
    // answer.
    if (!info || info->first != "1") return;
    auto q = hubIdentity(false);
    q.emplace_back("token", info->second);
    sendWeb("/myappuseraward", q, true);
}

// Posts directly instead of through sendWeb, because the caller needs the answer. One bind runs at
// a time: a call made while another is pending, or without a host, gets false at once and sends
// nothing.
void ActivityHub::bindBrothersCode(const std::string& code, std::function<void(bool)> done) {
    const std::string region = chosenserver::region();
    auto url = webAddress(activityHost(), "/invitation/bind",
                          {{"uid", IODefines::instance().uid},
                           {"region", region},
                           {"code", code}});
    if (!url || binding_) {
        if (done) done(false);
        return;
    }
    binding_ = true;
    sentPaths_.push_back("/invitation/bind");
    // The answer may come after a restart: it is taken by the hub then live.
    AppEnvironment::instance().postPairs(*url, [done = std::move(done)](int error, const std::string& body) {
        // Cleared before done runs, so the callback may start another bind straight away.
        if (auto* hub = ActivityHub::find()) hub->binding_ = false;
        auto reply = error == 0 ? platform::parseJson(body) : std::nullopt;
        // Success needs no transport error, a body that parses to a JSON object, and a code of 0.
        // A missing code reads as -1 and so counts as a failure.
        const bool ok = reply && reply->is_object() && platform::jsonInt(*reply, "code", -1) == 0;
        if (done) done(ok);
    });
}

void ActivityHub::getGiftInYYB() {
    const auto id = hubIdentity(false);
    // Sends the openid first and then the uid; the channel is left out.
    sendWeb("/myappuseraward/userinfo/update", {id[2], id[0]}, false);
}

}  // namespace kh
