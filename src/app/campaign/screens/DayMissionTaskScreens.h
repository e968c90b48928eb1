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

// What the screens of the challenge groups (1 to 4) share: the group's chain
// steps with their claim, its stars and its star-box button.
template <int Group, class Self>
class ChallengeGroupPanel : public ReplyScreen<Self> {
public:
    using Base = ReplyScreen<Self>;
    static constexpr const char* kLayout = "day_mission_tiaozhan_group";
    static constexpr const char* kRow = "day_mission_tiaozhan_item";
    static std::shared_ptr<Self> open();
    static void Refresh() {
        Base::ifOpen([](ChallengeGroupPanel& p) { p.redraw(); });
    }
    static void refreshPanel() { Refresh(); }
    // The star-box row the group's box button claims next (0: none reachable).
    static int nextBox();

private:
    void redraw();
    std::shared_ptr<List> list_;
};

// The group screens, one a group.
class DayMissionZHGZLPanel final : public ChallengeGroupPanel<1, DayMissionZHGZLPanel> {
public:
    std::string panelName() const override { return "DayMissionZHGZLPanel"; }
};
class DayMissionZYSJPanel final : public ChallengeGroupPanel<2, DayMissionZYSJPanel> {
public:
    std::string panelName() const override { return "DayMissionZYSJPanel"; }
};
class DayMissionGJZBPanel final : public ChallengeGroupPanel<3, DayMissionGJZBPanel> {
public:
    std::string panelName() const override { return "DayMissionGJZBPanel"; }
};
class DayMissionJJZXPanel final : public ChallengeGroupPanel<4, DayMissionJJZXPanel> {
public:
    std::string panelName() const override { return "DayMissionJJZXPanel"; }
};

// The star-box claim dialog: the box's rewards and its claim button.
class DayMissionAcceptPanel : public ReplyScreen<DayMissionAcceptPanel> {
public:
    static constexpr const char* kLayout = "alert_day_mission_accept";
    // Opens on star-box row `row`.
    static std::shared_ptr<DayMissionAcceptPanel> open(int row);
    int row = 0;
    std::string panelName() const override { return "DayMissionAcceptPanel"; }
};

extern template class ChallengeGroupPanel<1, DayMissionZHGZLPanel>;
extern template class ChallengeGroupPanel<2, DayMissionZYSJPanel>;
extern template class ChallengeGroupPanel<3, DayMissionGJZBPanel>;
extern template class ChallengeGroupPanel<4, DayMissionJJZXPanel>;

}  // namespace kh
