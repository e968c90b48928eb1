/*
 * Decides when a player may be prompted to share the game, starts the share by the route of the
 * login channel, and claims the reward from the server. The prompt allowance, the day it belongs
 * to and the already-shared flag live in the device's key-value store under keys that start with
 * the player's uid. showShareAlert sets the text that ToShare sends, so it comes first. On the
 * routes that pass a callback, ToShare leads to requestShareReward, whose answer ends in
 * onShareReward.
 */
#include "app/services/ShareSystem.h"

#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/login/FriendsShare.h"
#include "app/ports/login/ShareCard.h"
#include "platform/Places.h"
#include "platform/BuildSettings.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/KeyValueStore.h"
#include "platform/NativeBridge.h"
#include "platform/UrlEncode.h"

namespace kh {

using namespace Channels;

namespace {

int shareChannel() { return StartupGlobals::instance().LOGIN_CHANNEL; }

// May be null, so callers test it before use.
platform::KeyValueStore* shareStore() { return platform::KeyValueStore::find(); }

std::string shareLang(const std::string& key, std::initializer_list<LangArg> args = {}) {
    return Config_LocaleText::instance().lang(key, args);
}

void shareToast(const std::string& text) { Alerts::instance().Wind_Words(text); }

}  // namespace

// The uid in front keeps accounts on one device apart: uid 123 and "shareday" give "123shareday".
std::string ShareSystem::key(const std::string& word) {
    return IODefines::instance().uid + word;
}

// Gates the prompts and the first game time. ToShare doesn't ask it and chooses its route from the
// channel directly.
bool ShareSystem::isShareChannel() {
    const int c = shareChannel();
    return c == QN_USA_ANDROID_SERVER || c == DRUV_LOCAL_SERVER || c == QRN_USA_IOS_SERVER ||
           c == QN_USA_AMAZON_ANDROID_SERVER;
}

// A true answer uses up one prompt of this type for the day, so call it once per prompt and not as
// a plain query. The checks that can refuse run before the counter is touched, so a refusal costs
// nothing.
bool ShareSystem::needShow(int type) {
    if (!isShareChannel()) return false;
    if (PlayerOptData::instance().getLevel() < kLevel) return false;
    if (type < 1 || type > 3) return false;
    auto* store = shareStore();
    if (!store) return false;
    if (store->getBoolForKey(key("first_share"), false)) return false;
    const long long now = serverNow();
    std::string day = store->getStringForKey(key("shareday"));
    // On an account's first call the current time becomes the day mark, so the comparison below
    // finds the same day and the counters start from their default.
    if (day.empty()) {
        day = std::to_string(now);
        store->setStringForKey(key("shareday"), day);
    }
    // The shifted clock read as device time gives the server's calendar.
    auto fields = [](long long t) {
        const long long offset = ServerClock::instance().deviceOffset(t);
        return ServerClock::utcFields(t + offset);
    };
    const WallClock was = fields(std::stoll(day));
    const WallClock today = fields(now);
    // Comparing the fields one by one still catches a month's end: from 31 January to 1 February
    // the day falls from 31 to 1, but the month rises from 1 to 2.
    if (today.year > was.year || today.month > was.month || today.day > was.day) {
        // All three types are refilled together because they share one day mark. Refilling only
        // the requested type would leave the others spent, since the mark moves on to today.
        for (int k = 1; k <= 3; ++k) store->setStringForKey(key("day_sharetimes" + std::to_string(k)), "3");
        store->setStringForKey(key("shareday"), std::to_string(now));
    }
    const std::string countKey = key("day_sharetimes" + std::to_string(type));
    // With 3 left, three calls return true and store 2, 1 and 0; the fourth reads 0 and returns
    // false until the day changes.
    const int left = std::stoi(store->getStringForKey(countKey, std::to_string(kPromptsPerDay)));
    if (left < 1) return false;
    store->setStringForKey(countKey, std::to_string(left - 1));
    return true;
}

void ShareSystem::ToShare() {
    const int c = shareChannel();
    // This route hands over the text alone; the two routes below also pass a callback that claims
    // the reward.
    if (c == QRN_USA_IOS_SERVER) {
        places::open(ports::ShareCard{shareText});
        return;
    }
    if (c == QN_USA_ANDROID_SERVER || c == QN_USA_AMAZON_ANDROID_SERVER) {
        places::open(ports::FriendsShare{shareText, [] { ShareSystem::instance().requestShareReward(); }});
        return;
    }
    // Any channel not handled above ends up here, and without a native bridge the share is dropped
    // silently.
    auto* bridge = platform::NativeBridge::find();
    if (!bridge) return;
    const platform::Json args{{"shareStr", shareText},
                              {"urls", platform::BuildSettings::instance().getString("share/appStoreUrl")},
                              {"title", platform::BuildSettings::instance().getString("share/title")}};
    bridge->callIos("SSOUtil", "WxShared", args, [](const std::string&) {
        ShareSystem::instance().requestShareReward();
    });
}

void ShareSystem::requestShareReward() {
    auto* http = platform::HttpClient::find();
    if (!http) return;
    std::string base = StartupGlobals::instance().ActiveURL;
    // Both exits come before the loading frame is shown, so a claim that can't be sent never
    // leaves it on screen.
    if (base.empty()) return;
    platform::QueryBuilder q;
    // The uid and channel travel in the query string; the post body is empty.
    q.add("uid", IODefines::instance().uid).add("channel", shareChannel());
    LoadingFrame::instance().LoadingFrame_Show();
    // Set before the answer is known, so needShow already refuses while the claim is under way.
    if (auto* store = shareStore()) store->setBoolForKey(key("first_share"), true);
    http->post(q.appendTo(base + "/share"), "", [](const platform::HttpResponse& r) {
        ShareSystem::instance().onShareReward(r.errorCode, r.body);
    });
}

void ShareSystem::onShareReward(int errorCode, const std::string& body) {
    // Runs ahead of every early return, because each outcome must take down the frame
    // requestShareReward put up.
    LoadingFrame::instance().LoadingFrame_Hide();
    auto* store = shareStore();
    if (errorCode != 0) {
        shareToast(shareLang("login_txt_error", {static_cast<long long>(errorCode)}));
        return;
    }
    auto json = platform::parseJson(body);
    if (!json || !json->is_object()) {
        shareToast(shareLang("login_txt_error_3"));
        return;
    }
    // A missing or non-numeric code becomes -1, so it can't be mistaken for the 0 that means
    // success.
    const long long code = json->contains("code") && (*json)["code"].is_number() ? (*json)["code"].get<long long>() : -1;
    // A refused claim is silent, and the prompts stay off: the flag was set when the claim went out.
    if (code == 0 && store) store->setBoolForKey(key("first_share"), true);
}

// Only stores the text for a later ToShare. No message selects the localized default, while an
// empty one that is present is kept as given.
void ShareSystem::showShareAlert(const std::optional<std::string>& msg) {
    shareText = msg ? *msg : shareLang("Share_Dec_1");
}

// Written once per account: an existing key is left alone, so entering the home port again keeps
// the earliest time.
void ShareSystem::setFirstGameTime() {
    if (!isShareChannel()) return;
    auto* store = shareStore();
    if (!store || store->hasKey(key("FIRST_GAME_TIME"))) return;
    store->setStringForKey(key("FIRST_GAME_TIME"), std::to_string(serverNow()));
}

}  // namespace kh
