#pragma once
// The player's medal ladder: junior and senior stars held, the medal level
// (steps taken) and the two screen flags (an opening asked for, the screen
// showing). Filled from DseMedalData; held in memory only, so a new login
// starts from nothing.

#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class MedalOptData : public Module<MedalOptData> {
public:
    void setJuniorstar(int n) { juniorstar_ = n; }
    int getJuniorstar() const { return juniorstar_; }
    void setSeniorstar(int n) { seniorstar_ = n; }
    int getSeniorstar() const { return seniorstar_; }
    void setMedal(int n) { medal_ = n; }
    int getMedal() const { return medal_; }
    void setIsToOpen(bool v) { isToOpen_ = v; }
    bool getIsToOpen() const { return isToOpen_; }
    void setIsOpen(bool v) { isOpen_ = v; }
    bool getIsOpen() const { return isOpen_; }

    // Stores stars and level; from player level 35 it also sets the medal red
    // dot, refreshes the open medal screen and opens one that was asked for.
    void processServerData(const msg::DseMedalData& pkg);

    // The player level from which the medal ladder reacts.
    static constexpr int OPEN_LEVEL = 35;

private:
    int juniorstar_ = 0, seniorstar_ = 0, medal_ = 0;
    bool isToOpen_ = false, isOpen_ = false;
};

}  // namespace kh
