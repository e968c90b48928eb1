#pragma once
// The activity framework as the events meet it in a world without the
// activities: it stands in for the places it owns (`places`: the reward
// display, the points screen; the invitation code's binding answers through
// `brothersCode`), hears the changes the events tell it
// (`heard`: the catalogue's dots, the general window's lists), and answers
// what a test sets. A call the events make that is not listed here still
// fails loudly.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ChannelLog.h"
#include "app/ports/Activities.h"
#include "app/ports/Events.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class EventActivities : public Module<EventActivities>, public ports::Activities {
public:
    // Adds the fake to `set` and binds it as the activities.
    static EventActivities& bindTo(ModuleSet& set) {
        auto& fake = set.add<EventActivities>();
        set.bind<ports::Activities>(fake);
        fake.places.standIn<ports::RewardDisplay>().standIn<ports::RewardDisplayList>().standIn<ports::RechargePoints>();
        // The invitation code's binding; without one set it does not take.
        ports::addPlace<ports::InvitationCodeBinding>([&fake](const ports::InvitationCodeBinding& b) {
            if (fake.brothersCode) return fake.brothersCode(b.code, b.done);
            if (b.done) b.done(false);
        });
        fake.heard.hear<ports::EventDotChanged>()
            .hear<ports::LimitChallengeSeen>()
            .hear<ports::AnnualDoubleMarked>()
            .hear<ports::ArmamentListsChanged>()
            .hear<ports::RecoveryListChanged>()
            .hear<ports::RechargeGiftScreenAsked>();
        return fake;
    }

    // The activities' places the events open (the reward display, the points screen).
    ChannelLog places;
    // The changes the events tell the activities.
    ChannelLog heard;
    // The catalogue dots told for `entry`, in order (true: lit).
    std::vector<bool> dotsTold(int entry) const {
        std::vector<bool> out;
        for (const auto& d : heard.of<ports::EventDotChanged>())
            if (d.entry == entry) out.push_back(d.on);
        return out;
    }

    // What the events read.
    std::map<int, bool> dots;                  // the red dot of an entry
    std::map<int, std::string> dates;          // an entry's date range
    bool welfareOpen = false;                  // the general activity window
    bool ttxfOpen = false;                     // the daily spend's switch
    int czddhPoints = 0;                       // the recharge exchange's points
    std::map<int, int> czddhTimes;             // and times exchanged by entry
    int valentineScore = 0;
    // The invitation code's binding; without one it does not take.
    std::function<void(const std::string&, std::function<void(bool)>)> brothersCode;

    bool getTipList(int id) override {
        auto it = dots.find(id);
        return it != dots.end() && it->second;
    }
    std::optional<std::string> getActivityDateString(int id) override {
        auto it = dates.find(id);
        if (it == dates.end()) return std::nullopt;
        return it->second;
    }
    bool isopen() override { return welfareOpen; }
    bool getTTXFIsOpenFlag() override { return ttxfOpen; }
    int getCzddhNum() override { return czddhPoints; }
    std::map<int, int> getCzddhData() override { return czddhTimes; }
    int getValentinesCurScore() override { return valentineScore; }
};

}  // namespace kh::test
