/*
 * Lets a test steer the clock, calendar, channel and region a switch environment reports. Each
 * override calls its function member when the test has set one and otherwise the base
 * SwitchEnvironment's version, so a test sets only the answers it cares about.
 */
#pragma once
// A switch environment whose answers a test sets one by one; an answer left
// empty is the stand-in's (time 0, no channel or region, the device's calendar).

#include <functional>
#include <optional>
#include <string>

#include "app/shell/managers/ModelManager.h"
#include "platform/ModuleSet.h"

namespace kh::test {

struct SwitchEnvironmentFake : Module<SwitchEnvironmentFake>, SwitchEnvironment {
    // Asked anew at each call, so a test can move the time by changing what its function returns.
    std::function<long long()> now;
    std::function<long long(long long)> shift;
    std::function<int(long long)> weekdayOf;
    std::function<std::string()> channel, regionIs, playerChannelIs;
    // Two kinds of nothing: an unset function gives the base's answer, while a function returning
    // nullopt answers that there is no start.
    std::function<std::optional<long long>()> opening;
    std::function<long long()> serverStart;

    static SwitchEnvironmentFake& bindIn(ModuleSet& set) {
        return set.addContract<SwitchEnvironment, SwitchEnvironmentFake>();
    }

    // The qualified name calls the base version directly; a plain serverTime() would call this
    // override again without end.
    long long serverTime() override { return now ? now() : SwitchEnvironment::serverTime(); }
    long long timeZoneChange(long long t) override { return shift ? shift(t) : SwitchEnvironment::timeZoneChange(t); }
    int weekday(long long t) override { return weekdayOf ? weekdayOf(t) : SwitchEnvironment::weekday(t); }
    std::string loginChannel() override { return channel ? channel() : SwitchEnvironment::loginChannel(); }
    std::string region() override { return regionIs ? regionIs() : SwitchEnvironment::region(); }
    std::string playerChannel() override { return playerChannelIs ? playerChannelIs() : SwitchEnvironment::playerChannel(); }
    std::optional<long long> serverOpeningActivityStart() override {
        return opening ? opening() : SwitchEnvironment::serverOpeningActivityStart();
    }
    long long playerServerStartTime() override {
        return serverStart ? serverStart() : SwitchEnvironment::playerServerStartTime();
    }
};

}  // namespace kh::test
