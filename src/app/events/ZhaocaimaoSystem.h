#pragma once
// The lucky cat (activity 20): each spin costs `cost` gems, the player has
// `count` spins, and the gem total of the reply gives what the spin returned.

#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ZhaocaimaoSystem : public Module<ZhaocaimaoSystem> {
public:
    // The screen's toast codes of a spin refused before it is sent.
    static constexpr int kNoSpinsLeft = 1;
    static constexpr int kTooFewGems = 2;

    // The catalogue entry: asks for the cat's data (the request raises the framed frame).
    void OpenPanel();
    void setValue(const msg::LuckyCatData& data);
    // A spin: refused with the screen's code when the gems or the spins run short.
    void zhaocai();
    // What the last spin returned: the gems after it minus the gems when it was sent.
    long long getCash() const { return cash - oldcash; }

    int count = 0;
    int cost = 0;
    long long cash = 0;
    long long lastcash = 0;
    long long oldcash = 0;
    int gem = 0;
};

}  // namespace kh
