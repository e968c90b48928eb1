#pragma once
// The fleet raid's screens: the main screen (stage reached, best stage,
// attacks, the actions), the raid fleet's ten slots, a sweep's drops and the
// rank list.

#include <memory>
#include <vector>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"
#include "common.pb.h"

namespace kh {

class FleetRaidPanel : public ReplyScreen<FleetRaidPanel> {
    friend class ReplyScreen<FleetRaidPanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "fleet_raid_panel";
    static std::shared_ptr<FleetRaidPanel> open();
    static void RefreshPanel();
    static void RefreshShipCount();
    static void RefreshBtnState();
    static void ResetPanel();
    std::string panelName() const override { return "FleetRaidPanel"; }

private:
    void redraw();
};

// The list screens share the plane stages' list layout and row.
template <class Self>
class FleetRaidListScreen : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "leytebay_list_panel";
    static constexpr const char* kRow = "leytebay_mission_item";
    std::string panelName() const override { return Self::kName; }
    void redrawRows() {
        if (list_) list_->reset();
    }

protected:
    static std::shared_ptr<Self> buildList(const std::string& title, std::function<int()> count,
                                           std::function<void(LayoutNode&, int)> bind, std::function<void(int)> tap);

private:
    std::shared_ptr<List> list_;
};

class FleetRaidFormationPanel : public FleetRaidListScreen<FleetRaidFormationPanel> {
public:
    static constexpr const char* kName = "FleetRaidFormationPanel";
    static std::shared_ptr<FleetRaidFormationPanel> open();
    static void closeCurWindow() { close(); }
};

class FleetRaidSweepPanel : public FleetRaidListScreen<FleetRaidSweepPanel> {
public:
    static constexpr const char* kName = "FleetRaidSweepPanel";
    static std::shared_ptr<FleetRaidSweepPanel> open(const google::protobuf::RepeatedPtrField<msg::DropList>& drops);
    std::vector<msg::DropList> drops;
};

class FleetRaidRankPanel : public FleetRaidListScreen<FleetRaidRankPanel> {
public:
    static constexpr const char* kName = "FleetRaidRankPanel";
    static std::shared_ptr<FleetRaidRankPanel> open();
};

}  // namespace kh
