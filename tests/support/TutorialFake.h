#pragma once
// A stand-in for the tutorial in test worlds that leave the tutorial out: its
// contract answers whether the tutorial (and the demo) runs as the test says
// (ContractFake.h: `answer("isRun", true)`); it hears what the tutorial
// hears, each kept as text in order
// ("ShopShown", "ShipBuildAnswered(0)").

#include <string>
#include <vector>

#include "app/ports/Tutorial.h"
#include "ContractFake.h"

namespace kh::test {

class TutorialFake final : public StandInFake<TutorialFake, ports::Tutorial> {
public:
    // A second binding in the same set keeps the first (and its record).
    static TutorialFake& bindIn(ModuleSet& set) {
        if (auto* bound = TutorialFake::find()) return *bound;
        auto& fake = StandInFake::bindIn(set);
        fake.standIn();
        return fake;
    }

    // Its questions are answered, not noted: the record keeps the places and events.
    static bool noted(std::string_view) { return false; }

private:
    template <GameEvent E, class Fn>
    void hear(Fn text) {
        if (auto* bus = EventManager::find()) heard_.push_back(bus->listen<E>([this, text](const E& e) { calls.push_back(text(e)); }));
    }
    template <class T>
    static auto byName() {
        return [](const T&) { return std::string(T::kName); };
    }
    void standIn();

    std::vector<Subscription> heard_;
};

}  // namespace kh::test
