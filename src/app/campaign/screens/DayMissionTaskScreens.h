#pragma once
// The challenge-task screens: the overview with one entry per group and its
// mark, one screen per group (its chain steps, stars and star boxes) and the
// star-box claim dialog.

#include <memory>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class DayMissionTiaoZhanPanel : public ReplyScreen<DayMissionTiaoZhanPanel> {
public:
    static constexpr const char* kLayout = "day_mission_tiaozhan_panel";
    static std::shared_ptr<DayMissionTiaoZhanPanel> open();
    static void Refresh();
    std::string panelName() const override { return "DayMissionTiaoZhanPanel"; }

private:
    void redraw();
};

// The screen of one challenge group (1 to 4).
template <int Group>
class ChallengeGroupPanel : public ReplyScreen<ChallengeGroupPanel<Group>> {
public:
    using Base = ReplyScreen<ChallengeGroupPanel<Group>>;
    static constexpr const char* kLayout = "day_mission_tiaozhan_group";
    static constexpr const char* kRow = "day_mission_tiaozhan_item";
    static std::shared_ptr<ChallengeGroupPanel> open();
    static void Refresh() {
        Base::ifOpen([](ChallengeGroupPanel& p) { p.redraw(); });
    }
    static void refreshPanel() { Refresh(); }
    // The star-box row the group's box button claims next (0: none reachable).
    static int nextBox();
    std::string panelName() const override { return "ChallengeGroupPanel" + std::to_string(Group); }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

using DayMissionZHGZLPanel = ChallengeGroupPanel<1>;
using DayMissionZYSJPanel = ChallengeGroupPanel<2>;
using DayMissionGJZBPanel = ChallengeGroupPanel<3>;
using DayMissionJJZXPanel = ChallengeGroupPanel<4>;

// The star-box claim dialog: the box's rewards and its claim button.
class DayMissionAcceptPanel : public ReplyScreen<DayMissionAcceptPanel> {
public:
    static constexpr const char* kLayout = "alert_day_mission_accept";
    // Opens on star-box row `row`.
    static std::shared_ptr<DayMissionAcceptPanel> open(int row);
    int row = 0;
    std::string panelName() const override { return "DayMissionAcceptPanel"; }
};

extern template class ChallengeGroupPanel<1>;
extern template class ChallengeGroupPanel<2>;
extern template class ChallengeGroupPanel<3>;
extern template class ChallengeGroupPanel<4>;

}  // namespace kh
