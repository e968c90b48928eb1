#pragma once
// The science centre's controller: it arms the centre (ScienceCenterPanel)
// and sends what the centre needs, forwards the research requests, and keeps
// the client copy of the fleet tactics.
//
// Tactic ids come in blocks of 1000: the block's base row describes the
// tactic and row base + l holds what level l costs; the server sends a
// tactic's state as base + current level.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/fleet/GearBurst.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ScienceSystem : public Module<ScienceSystem> {
public:
    static constexpr int kTacticBlock = 1000;
    static constexpr int kMaxTacticLevel = 30;

    struct Position {
        int soloid = 0;      // base + level of the position training
        int soldierpos = 0;  // the fleet position it belongs to
    };
    struct Tactic {
        int data = 0;  // the base row
        int index = 0;  // position in the server's list, from 1
        bool open = false;
        bool apply = false, active = false;
        int curLevel = 0;
        int maxLevel = kMaxTacticLevel;
        std::vector<Position> posData;
    };

    bool ScienceSystem_Open = false;
    int openType = 1;

    // Science centre.
    void openNewSciencePanel(int tab = 1);
    // Called by the science-list reply: creates the centre when armed. The
    // list is the burst's last reply, so the burst's wait ends here too (a
    // list reply of another family may not end its own).
    void openPanel();
    static void UpgradeScience(int id);
    static void AutoUpgradeScience();
    // The parts decomposition, as the parts controller sends it; the type
    // goes nowhere (the request carries only the ids).
    static void DecomposeParts(const std::vector<std::string>& list, int type = 0);

    // Tactics.
    static void openZhanshuPanel();
    static void showZhanshuPanel();
    void setZhanshuData(const msg::DseStrategyOpt& pkg);
    const std::map<int, Tactic>& getZhanshuData() const { return sys_ZX_Data; }
    const std::vector<int>& getZhanshuYBData() const { return sys_ZX_yb; }
    static void openZhanshu(int index);
    static void useZhanshu(int index);
    static void reuseZhanshu(int index);
    // Material 1, material 2 and gold spent on the tactic at that position.
    std::array<long long, 3> getReGetItem(int index) const;

private:
    GearBurst burst_{"ScienceSystem"};
    std::map<int, Tactic> sys_ZX_Data;  // by position, from 1
    std::vector<int> sys_ZX_yb;
};

}  // namespace kh
