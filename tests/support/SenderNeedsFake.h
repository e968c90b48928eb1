#pragma once
// The request functions' needs as a world without their owners sees them:
// each call is recorded ("rushHourSetType(3)"), the answers are the fields a
// test sets (by default those of an unbound world: every level, the fight
// allowed, no plunder screen) and the chunks go at
// once unless the test schedules them, and no request is taken unless the
// test takes it. `observe` sees each call as it is
// made, so a test can tell what had been sent by then.

#include <functional>
#include <string>

#include "ContractFake.h"
#include "app/requests/SenderNeeds.h"

namespace kh::test {

struct SenderNeedsFake : ContractFake<SenderNeedsFake, SenderNeeds> {
    int level = kEveryLevel, vip = kEveryLevel;
    bool canFight = true;
    int partType = 0;
    // scheduleOnCurrentScreen(); unset: runs at once.
    std::function<void(double seconds, std::function<void()> run)> schedule;
    std::function<void(const std::string& call)> observe;
    // takesOver(); unset: no request is taken.
    std::function<bool(int id, const Pkg& request)> take;

    int playerLevel() override { return level; }
    int vipLevel() override { return vip; }
    void campBattleNeedOpen() override { record("campBattleNeedOpen", {}); }
    void guildBattleNeedOpen() override { record("guildBattleNeedOpen", {}); }
    void onGuildBattleDataAsked() override { record("onGuildBattleDataAsked", {}); }
    void rechargeGiftAsked() override { record("rechargeGiftAsked", {}); }
    void rushHourSetType(int type) override { record("rushHourSetType", {type}); }
    bool rushHourCanFight() override {
        record("rushHourCanFight", {});
        return canFight;
    }
    void rushHourFightStarts() override { record("rushHourFightStarts", {}); }
    int plunderPartType() override { return partType; }
    bool takesOver(int id, const Pkg& request) override { return take && take(id, request); }
    void scheduleOnCurrentScreen(double seconds, std::function<void()> run) override {
        if (schedule)
            schedule(seconds, std::move(run));
        else
            run();
    }

private:
    void record(const char* name, std::initializer_list<long long> args) {
        note(name, args);
        if (observe) observe(calls.back());
    }
};

}  // namespace kh::test
