/*
 * Connects the activity hub's replies to the event screens. The constructor subscribes once per
 * reply type and pairs it with an open function and, where there is one, a redraw function. When a
 * reply arrives, its asked flag picks between the two, so data nobody asked to see does not pop up
 * a screen.
 */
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
void answer(std::vector<Subscription>& heard, void (*open)(const Reply&), void (*refresh)(const Reply&)) {
    // The two function pointers are captured by value because the listener outlives this call.
    // With no refresh function, a reply that was not asked for is dropped.
    listen<ports::HubReplyTaken<Reply>>(heard, [open, refresh](const ports::HubReplyTaken<Reply>& e) {
        if (e.pkg == nullptr) return;
        if (e.asked) open(*e.pkg);
        else if (refresh != nullptr) refresh(*e.pkg);
    });
}

}  // namespace

HubScreenAnswers::HubScreenAnswers() {
    // The reply type is spelled out because a lambda cannot be deduced as a function pointer
    // parameter; naming the type lets it convert.
    answer<msg::DseSaluteData>(heard_, [](const msg::DseSaluteData& p) { ActivityLiPaoPanel::open(p); },
                               ActivityLiPaoPanel::updateLastCount);
    answer<msg::BonusFlyList>(heard_, [](const msg::BonusFlyList& l) { ActivityRedBagPanel::open(l); }, nullptr);
    answer<msg::DseHeroPaeanData>(heard_, [](const msg::DseHeroPaeanData& p) { ActivityYXZGPanel::open(p); },
                                  ActivityYXZGPanel::refresh);
    answer<msg::DseSeizeBeachData>(heard_, [](const msg::DseSeizeBeachData& p) { ActivityQTDLPanel::open(p); },
                                   ActivityQTDLPanel::refresh);
    answer<msg::DseAlloyActivityOpt>(heard_, ActivityXHFLPanel::open, ActivityXHFLPanel::refresh);
    answer<msg::DseValentineDataRequest>(heard_, ActivtyValentinesDayPanel::open, nullptr);
    answer<msg::DseActivityData>(heard_, ActivityCursorLibaoPanel::refreshFrom, nullptr);
    // The reply's content is not used here; its arrival is only the signal to bring up the screen.
    answer<msg::DseCaptainExchange>(heard_, [](const msg::DseCaptainExchange&) { ActivityJZDHPanel::new_(); }, nullptr);
}

void addHubScreenAnswers(ModuleSet& set) {
    set.add<HubScreenAnswers>();
}

}  // namespace kh
