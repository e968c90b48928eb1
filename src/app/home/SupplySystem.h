#pragma once
// The supply centre as the home port drives it: the gold button opens the
// supply screen on its supply-centre tab, and two rows of the main tick ask
// the server for the centre's recovery when it is due and run the collect
// button's cool-down with the supply building's red dot. The new amounts
// come back in the next player data.

#include "platform/ModuleSet.h"

namespace kh {

class SupplySystem : public Module<SupplySystem> {
public:
    static constexpr long long TWO_HOURS = 7200;  // one gold collection every two hours
    static constexpr int THREE_MINUTE = 180;      // the collect button's cool-down, in ticks
    static constexpr int kMostCollections = 6;
    static constexpr int kEveningHour = 22;

    // The supply screen on its supply-centre tab (2).
    static void openPanel();
    void Autosupply();
    void BtnLimitRefresh();

    // The collect button is limited while its cool-down runs (the screen
    // sets it when it collects).
    bool getBtnLimit() const { return btnLimit_; }
    void setBtnLimit(bool on) { btnLimit_ = on; }
    int getSconds() const { return seconds_; }
    void setSconds(int sec) { seconds_ = sec; }

private:
    bool btnLimit_ = false;
    int seconds_ = 0;
};

}  // namespace kh
