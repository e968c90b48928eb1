#pragma once
// The activity framework as the events meet it in a world without the
// activities: it records what the events hand it (the catalogue's dots, the
// general window's redraws), as "JZZBFlag(true)", stands in for the places
// it owns (`places`: the reward display, the points screen), and answers
// what a test sets. A call the events
// make that is not listed here still fails loudly.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ChannelLog.h"
#include "app/ports/Activities.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class EventActivities : public Module<EventActivities>, public ports::Activities {
public:
    // Adds the fake to `set` and binds it as the activities.
    static EventActivities& bindTo(ModuleSet& set) {
        auto& fake = set.add<EventActivities>();
        set.bind<ports::Activities>(fake);
        fake.places.standIn<ports::RewardDisplay>().standIn<ports::RewardDisplayList>().standIn<ports::RechargePoints>();
        return fake;
    }

    std::vector<std::string> calls;
    // The activities' places the events open (the reward display, the points screen).
    ChannelLog places;
    // Whether a call was recorded whose text is `call` or starts with `call(`.
    bool has(const std::string& call) const {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c == call || c.rfind(call + "(", 0) == 0; });
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c == call || c.rfind(call + "(", 0) == 0;
        }));
    }

    // What the events read.
    std::map<int, bool> dots;                  // the red dot of an entry
    std::map<int, std::string> dates;          // an entry's date range
    bool welfareOpen = false;                  // the general activity window
    bool ttxfOpen = false;                     // the daily spend's switch
    int czddhPoints = 0;                       // the recharge exchange's points
    std::map<int, int> czddhTimes;             // and times exchanged by entry
    int valentineScore = 0;
    std::function<void()> whenAnnualDoubleRecomputed;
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
    void bindBrothersCode(const std::string& code, std::function<void(bool)> done) override {
        calls.push_back("bindBrothersCode(" + code + ")");
        if (brothersCode) return brothersCode(code, std::move(done));
        if (done) done(false);
    }

    void armRewardDisplay(int giftId) override { calls.push_back("armRewardDisplay(" + list({giftId}) + ")"); }
    void LimitDiscountShopFlag(bool on) override { calls.push_back(flag("LimitDiscountShopFlag", on)); }
    void JZZBFlag(bool on) override { calls.push_back(flag("JZZBFlag", on)); }
    void RiraruJZZBFlag(bool on) override { calls.push_back(flag("RiraruJZZBFlag", on)); }
    void TTXFFlag(bool on) override { calls.push_back(flag("TTXFFlag", on)); }
    void JXTZlag(bool on, bool isXG) override {
        calls.push_back(std::string("JXTZlag(") + (on ? "true" : "false") + ", " + (isXG ? "true" : "false") + ")");
    }
    // The annual doubles' dots are recomputed; `whenAnnualDoubleRecomputed` runs then.
    void setAnuualDoubleFlag() override {
        calls.push_back("setAnuualDoubleFlag");
        if (whenAnnualDoubleRecomputed) whenAnnualDoubleRecomputed();
    }
    void update() override { calls.push_back("update"); }
    void RetrieveRefresh() override { calls.push_back("RetrieveRefresh"); }
    void rechargePointMarkClose(bool on) override { calls.push_back(flag("rechargePointMarkClose", on)); }
private:
    static std::string list(std::initializer_list<int> values) {
        std::string out;
        for (int v : values) out += (out.empty() ? "" : ", ") + std::to_string(v);
        return out;
    }
    static std::string flag(const char* name, bool on) { return std::string(name) + (on ? "(true)" : "(false)"); }
};

}  // namespace kh::test
