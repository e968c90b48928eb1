// What the server tells a commander without being asked, outside any one
// feature: the first-time notices of the features that open at a level, and
// the welcome-back offer of a returning commander.
//
// A first-time notice goes once per account, when the commander's level
// reaches its mark in play (a won battle's level-up). An account that starts
// at or above a mark had its notice long ago, so the standard world sends
// none at the login; a world (or a test, through the state) may still hold
// notices due at the next login under state["notices"]["firstTimeDue"].
//
// The welcome-back offer: an account marked as returning (state["comeback"]
// with the gift's id, and the items it holds for a gift the server does not
// keep) is offered the gift after each login burst until it claims it; the
// claim grants what the gift holds (its items to the bag, its gold and gems
// to the commander) and ends the mark, a claim without an offer grants
// nothing and says so.

#include <algorithm>
#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

struct FirstTime {
    int level;
    const char* name;  // the notice's message, also its key in the state
    std::shared_ptr<google::protobuf::Message> (*make)();
};

template <class M>
std::shared_ptr<google::protobuf::Message> make() {
    return std::make_shared<M>();
}

// The features that open at a level and announce it once.
const FirstTime kFirstTimes[] = {
    {20, "DseOwnedPaperFirstFlag", make<msg::DseOwnedPaperFirstFlag>},        // the blueprint atlas
    {40, "DseOwnedSoulPaperFirstFlag", make<msg::DseOwnedSoulPaperFirstFlag>},  // the medal atlas
    {47, "DseTalentSysFirstFlag", make<msg::DseTalentSysFirstFlag>},          // the talents
    {50, "DseCaptainPaperFirstFlag", make<msg::DseCaptainPaperFirstFlag>},    // the captain atlas
    {70, "DseSeikoSysFirstFlag", make<msg::DseSeikoSysFirstFlag>},            // the precision equipment
};

nlohmann::json& listAt(nlohmann::json& state, const char* key) {
    auto& list = state["notices"][key];
    if (!list.is_array()) list = nlohmann::json::array();
    return list;
}

bool listed(const nlohmann::json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Sends a notice not sent before on this account (after `delay` seconds, 0: now) and keeps it sent.
void sendOnce(Exchange& ex, const FirstTime& f, double delay) {
    auto& sent = listAt(ex.state(), "firstTimeSent");
    if (listed(sent, f.name)) return;
    sent.push_back(f.name);
    const auto m = f.make();
    if (delay > 0) ex.later(delay, *m);
    else ex.reply(*m);
}

}  // namespace

void announceLevelsReached(Exchange& ex, long long from, long long to) {
    for (const auto& f : kFirstTimes)
        if (from < f.level && f.level <= to) sendOnce(ex, f, 0);
}

void noticesAfterLogin(Exchange& ex) {
    auto& due = listAt(ex.state(), "firstTimeDue");
    for (const auto& f : kFirstTimes)
        if (listed(due, f.name)) sendOnce(ex, f, kAfterLoginBurst);
    due = nlohmann::json::array();
    const auto& state = ex.state();
    if (state.contains("comeback") && state["comeback"].contains("giftid")) {
        msg::DseUserComeBack offer;
        offer.set_giftid(static_cast<int>(jsonInt(state["comeback"]["giftid"])));
        ex.later(kAfterLoginBurst, offer);
    }
}

void addNoticeRules(Rules& rules) {
    rules.on<msg::DceUserComeBackReward>([](const msg::DceUserComeBackReward&, Exchange& ex) {
        msg::DseUserComeBackReward r;
        auto& state = ex.state();
        const bool offered = state.contains("comeback") && state["comeback"].contains("giftid");
        r.set_sucess(offered);
        // What the offered gift holds (a gift the server does not keep: the items the mark lists).
        msg::DropList gift;
        if (offered) {
            gift = giftDrops(static_cast<int>(jsonInt(state["comeback"]["giftid"])));
            if (gift.droplist_size() == 0)
                for (const auto& item : state["comeback"].value("items", nlohmann::json::array())) {
                    auto* d = gift.add_droplist();
                    d->set_type(1);
                    d->set_id(static_cast<int>(jsonInt(item.value("id", nlohmann::json(0)))));
                    d->set_count(static_cast<int>(jsonInt(item.value("count", nlohmann::json(0)))));
                }
            state.erase("comeback");
        }
        ex.reply(r);
        if (offered) grantDrops(ex, gift);
    });
}

}  // namespace kh::devserver::world
