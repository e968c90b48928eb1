#pragma once
// The plot board's sweep dialog and reward preview. The sweep dialog offers
// the three star grades of a sweep (three stars first, chosen when it opens)
// and sends the sweep of the current plot from the player's point with the
// chosen grade; the reply takes an attempt and shows the drops. The reward
// preview lists the current plot's reward kinds, each with its name, the
// experience of a battle of that kind and up to four of its rewards.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class GuardDramaEncounterQkPanel : public ReplyScreen<GuardDramaEncounterQkPanel> {
public:
    static constexpr const char* kLayout = "dramaEncounter_qk";
    static constexpr int kOptions = 3;
    static std::shared_ptr<GuardDramaEncounterQkPanel> open();
    std::string panelName() const override { return "GuardDramaEncounterQkPanel"; }

    // Option n (1 at the top) sweeps with 4 - n stars.
    static int starsOf(int option) { return kOptions + 1 - option; }
    // Ticks option n and clears the others; other values change nothing.
    void choose(int option);
    int chosen = 1;
    // Sends the sweep with the chosen grade and closes the dialog.
    void confirm();
};

class GuardDramaEncounterYLPanel : public ReplyScreen<GuardDramaEncounterYLPanel> {
public:
    static constexpr const char* kLayout = "guard_dramaEncounter_yl";
    static constexpr int kRows = 3, kSlots = 4;
    static std::shared_ptr<GuardDramaEncounterYLPanel> open();
    std::string panelName() const override { return "GuardDramaEncounterYLPanel"; }

    // One reward kind of the plot as its row shows it.
    struct Row {
        int kind = 0;
        std::string name;
        int exp = 0;
        std::vector<std::string> rewards;  // "name xN", at most kSlots
    };
    // The current plot's reward kinds in kind order, at most kRows.
    static std::vector<Row> rows();
    // The experience a battle of reward kind `kind` gives on a plot whose
    // experience base is `expAll`: the boss kind (3) 40 %, the others 30 %,
    // as the battle replay credits it.
    static int expOfKind(int kind, int expAll);
};

}  // namespace kh
