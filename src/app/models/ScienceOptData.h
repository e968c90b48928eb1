#pragma once
// The levels of the player's sciences as the last science list gave them, each
// with the cost record of its current level, and the science hint: whether at
// least one science can be raised now.

#include <optional>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "platform/ModuleSet.h"

namespace kh {

class ScienceOptData : public Module<ScienceOptData> {
public:
    struct Entry {
        int serverData = 0;                   // the science's level
        std::optional<ScienceCost> baseData;  // none: the cost table has no row of that level
    };

    static Entry newEntry(int scienceId, int level);
    // Position k of `levels` becomes science k.
    void processData(const std::vector<int>& levels);
    const std::vector<Entry>& getScienceList() const { return list_; }
    const Entry* getOptDataById(int id) const;
    // Recomputes the hint, stores it as the science red dot and redraws the
    // home port's building hints.
    void tips();
    bool computeHint() const;

private:
    std::vector<Entry> list_;
};

}  // namespace kh
