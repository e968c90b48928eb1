#pragma once
// The result of an arena sweep: one row per fight (its number, honour, score
// and gold, won or lost) and the challenges left. The sweep locked touches;
// the result gives them back as it opens, and its confirm button closes it.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"
#include "battle.pb.h"

namespace kh {

class ArenaSweepResultPanel : public ReplyScreen<ArenaSweepResultPanel> {
public:
    static constexpr const char* kLayout = "arena_sweep_result_panel";
    static constexpr const char* kRow = "arena_sweep_result_item";

    static std::shared_ptr<ArenaSweepResultPanel> open(const msg::DseBattleStartBySweep& sweep);
    std::string panelName() const override { return "ArenaSweepResultPanel"; }
    // The challenges left, redrawn (after a purchase of more).
    static void updateCount();
    void confirm();

    std::vector<msg::DseBattleStart> fights;  // copies of the sweep's records

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
