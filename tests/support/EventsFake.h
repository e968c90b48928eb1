#pragma once
// A fake of the events for worlds that leave the events out: the calls of
// the contract's parts are kept and answer what the test set (ContractFake.h:
// `answer("points", 40)`, `answer("likeRechargeDayState(1)", 2)`), the least
// behaviour until it does. The feature worlds add it; a world that adds the
// events binds the real contract, which then takes the calls.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::ports {
struct EventWindowPages;
struct EventRedDots;
struct EventBanners;
struct EventShopQueries;
}  // namespace kh::ports

namespace kh::test {

class EventsFake final
    : public StandInFake<EventsFake, ports::EventWindowPages, ports::EventRedDots, ports::EventBanners, ports::EventShopQueries> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // Whether the events bound their own contract (then the fake is not needed).
    static bool ownerBound();
    // Binds the fake and stands in for the events' places (`places`).
    static EventsFake& bindIn(ModuleSet& set);
    // The events' places opened (the material exchange, a rules page, the
    // invitation code, the recharge exchange, the pick-one pack's choice made).
    ChannelLog places;
    // The record keeps the points read and the pick-one pack's screen asked;
    // the other questions are answered, not noted.
    static bool noted(std::string_view op) { return op == "points" || op == "pickOnePackIsOpen"; }
};

}  // namespace kh::test
