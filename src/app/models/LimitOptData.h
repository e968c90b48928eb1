#pragma once
// The player's state of the seven goals of the first days: which goals the
// server reports completed and which rewards taken, and whether the player
// asked for the goals panel. The goal rows themselves are static data; the
// state lives here, in the module set, so a relogin starts without it.

#include <set>

#include "platform/ModuleSet.h"

namespace kh {

class LimitOptData : public Module<LimitOptData> {
public:
    void setCompleted(int id) { completed_.insert(id); }
    void setGotten(int id) { gotten_.insert(id); }
    bool isCompleted(int id) const { return completed_.count(id) != 0; }
    bool isGotten(int id) const { return gotten_.count(id) != 0; }
    bool askForOpen = false;
    void clear() {
        completed_.clear();
        gotten_.clear();
        askForOpen = false;
    }

private:
    std::set<int> completed_;
    std::set<int> gotten_;
};

}  // namespace kh
