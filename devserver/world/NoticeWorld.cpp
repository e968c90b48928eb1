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
//
// The identity check: an account whose check is due (state["identity"]
// with "need" true, "force" when play waits for it) is told so after each
// login burst until a date of birth is submitted; a date of eight digits
// (year, month 1-12, day 1-31) verifies it, and only that it was verified
// is kept, never the date.

#include <algorithm>
#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "platform/CalendarDate.h"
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
    if (const auto id = state.find("identity");
        id != state.end() && id->is_object() && id->value("need", false) && !id->value("verified", false)) {
        msg::DseIdentity due;
        due.set_needidentity(true);
        due.set_force(id->value("force", false));
        due.set_state(0);
        ex.later(kAfterLoginBurst, due);
    }
    rushWelfareAfterLogin(ex);
    if (state.contains("comeback") && state["comeback"].contains("giftid")) {
        msg::DseUserComeBack offer;
        offer.set_giftid(static_cast<int>(jsonInt(state["comeback"]["giftid"])));
        ex.later(kAfterLoginBurst, offer);
    }
}

void addNoticeRules(Rules& rules) {
    // The identity check's submission (type 2, the date of birth in idnumber):
    // a valid date verifies the account; the answer tells the check's state.
    // 1: not a date of birth (no such day, or one still to come), nothing changes.
    rules.on<msg::DceIdentity>([](const msg::DceIdentity& q, Exchange& ex) {
        auto& id = ex.state()["identity"];
        if (!id.is_object()) id = nlohmann::json::object();
        const bool valid = q.type() == 2 && platform::isPastCalendarDate(q.idnumber(), ex.now());
        if (valid) id["verified"] = true;
        const bool verified = id.value("verified", false);
        msg::DseIdentity r;
        r.set_type(q.type());
        r.set_res(valid ? 0 : 1);
        r.set_needidentity(!verified && id.value("need", false));
        r.set_force(!verified && id.value("force", false));
        r.set_state(verified ? 1 : 0);
        r.set_isreward(false);
        ex.reply(r);
    });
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
