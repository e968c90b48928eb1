#include "app/events/HubScreenAnswers.h"

#include "app/events/screens/CursorGiftScreens.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/events/screens/SaluteScreens.h"
#include "app/events/screens/ScoredEventScreens.h"
#include "app/events/screens/TowerAlloyScreens.h"
#include "app/events/screens/ValentineScreens.h"
#include "app/ports/activities/HubReplyTaken.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace {

// The screen opens when it was asked for, else an open one redraws.
template <class Reply>
Subscription answer(void (*open)(const Reply&), void (*refresh)(const Reply&)) {
    return listenGameEvent<ports::HubReplyTaken<Reply>>([open, refresh](const ports::HubReplyTaken<Reply>& e) {
        if (e.pkg == nullptr) return;
        if (e.asked) open(*e.pkg);
        else if (refresh != nullptr) refresh(*e.pkg);
    });
}

}  // namespace

HubScreenAnswers::HubScreenAnswers() {
    heard_.push_back(answer<msg::DseSaluteData>([](const msg::DseSaluteData& p) { ActivityLiPaoPanel::open(p); },
                                                ActivityLiPaoPanel::updateLastCount));
    heard_.push_back(answer<msg::BonusFlyList>([](const msg::BonusFlyList& l) { ActivityRedBagPanel::open(l); }, nullptr));
    heard_.push_back(answer<msg::DseHeroPaeanData>([](const msg::DseHeroPaeanData& p) { ActivityYXZGPanel::open(p); },
                                                   ActivityYXZGPanel::refresh));
    heard_.push_back(answer<msg::DseSeizeBeachData>([](const msg::DseSeizeBeachData& p) { ActivityQTDLPanel::open(p); },
                                                    ActivityQTDLPanel::refresh));
    heard_.push_back(answer<msg::DseAlloyActivityOpt>(ActivityXHFLPanel::open, ActivityXHFLPanel::refresh));
    heard_.push_back(answer<msg::DseValentineDataRequest>(ActivtyValentinesDayPanel::open, nullptr));
    heard_.push_back(answer<msg::DseActivityData>(ActivityCursorLibaoPanel::refreshFrom, nullptr));
    heard_.push_back(answer<msg::DseCaptainExchange>([](const msg::DseCaptainExchange&) { ActivityJZDHPanel::new_(); }, nullptr));
}

void addHubScreenAnswers(ModuleSet& set) {
    set.add<HubScreenAnswers>();
}

}  // namespace kh
