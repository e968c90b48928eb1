#pragma once
// The world campaign map's head-up display: the title and the season's dates,
// the rules, the way home, the chapter map of the kind last shown, the line-up, the
// one-key fight (asked first in its dialog) and the quick sweep. Its
// once-a-second refresh is empty: the campaign controller changes it when a
// reply arrives.

#include <memory>
#include <string>

#include "app/kit/LayoutLoader.h"
#include "app/base/SceneObject.h"

namespace kh {

class WorldBattleUI : public SceneObject {
public:
    static constexpr const char* kLayout = "ui_worldbattle";
    WorldBattleUI();
    ~WorldBattleUI() override;
    std::string className() const override { return "WorldBattleUI"; }
    void clear() override;
    static WorldBattleUI* current();
    // The one-key button is disabled once the server says quick_sweep 1; this
    // screen never enables it again.
    static void ResetOneKeyBtn();
    // Whether the one-key fight may start; shows the refusal otherwise.
    static bool oneKeyAllowed();
    // The one-key dialog: it asks before the fight is sent.
    static void openOneKeyDialog();
    // The season's dates: the month and day of its first and of its last
    // second on the device's calendar, from its start (milliseconds since
    // the epoch) and its length in days.
    struct SeasonDays {
        int fromMonth, fromDay, toMonth, toDay;
    };
    static SeasonDays seasonDays(long long startMs, int days);
    LayoutNode* root() const { return root_.get(); }

private:
    std::shared_ptr<LayoutNode> root_;
};

}  // namespace kh
