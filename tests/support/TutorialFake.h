#pragma once
// A stand-in for the tutorial in test worlds that leave the tutorial out: its
// contract answers whether the tutorial (and the demo) runs as the test says
// (ContractFake.h: `answer("isRun", true)`); it hears what the tutorial
// hears, each kept as text in order
// ("ShopShown", "ShipBuildAnswered(0)").

#include <string>
#include <vector>

#include "ContractFake.h"

namespace kh::ports {
struct Tutorial;
}  // namespace kh::ports

namespace kh::test {

class TutorialFake final : public StandInFake<TutorialFake, ports::Tutorial> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // A second binding in the same set keeps the first (and its record).
    static TutorialFake& bindIn(ModuleSet& set);

    // Its questions are answered, not noted: the record keeps the places and events.
    static bool noted(std::string_view) { return false; }

private:
    // The events it keeps as text (TutorialFake.cpp).
    template <class E, class Fn>
    void hear(Fn text);
    void standIn();

    std::vector<Subscription> heard_;
};

}  // namespace kh::test
