#pragma once
// Random role names: a family name and a given name of the name table for the
// chosen character's sex, never the previous pick again, whose two parts
// count fewer than 15 characters. A table too small for the rules (one name
// of a kind, none, or no pair short enough) still gives a name: it draws
// from what exists and ends with a numbered name.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class PlayerNameSystem : public Module<PlayerNameSystem> {
public:
    struct NameRow {
        int id = 0;
        std::string name;
        int wordnumber = 0;
        int firstmatch = 0;
    };
    static constexpr int kMostLetters = 15;
    static constexpr int kTries = 64;  // candidates drawn before the numbered name

    PlayerNameSystem();
    // Builds the lists from the name table, once: the role creation may ask
    // for a name before the main tick's start does.
    void init();
    void setSexName(int id) { sex = id < 3 ? 2 : 3; }
    std::string getPalyerChooseName();
    void getFamilyName();
    void getPlayerName();
    bool checkFMList(int position) const { return pairingsUsed.contains(position); }

    // Uniform integer in [lo, hi]; the process's generator unless a test sets one.
    std::function<int(int lo, int hi)> random;

    std::vector<NameRow> familyMale, familyFemale, givenMale, givenFemale;
    int lastFamily = 1, lastGivenMale = 0, lastGivenFemale = 0;
    std::set<int> pairingsUsed;
    int sex = 1;
    std::string familyName, givenName;
    int familyLength = 0, givenLength = 0;

private:
    bool built_ = false;
    // A position of a list of n that differs from `last` when the list allows it.
    int drawPosition(int n, int last) const;
};

}  // namespace kh
