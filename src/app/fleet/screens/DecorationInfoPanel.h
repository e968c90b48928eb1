#pragma once
// The information of one medal: name, level and cap, quality, experience,
// property, the ship it is fitted to, an action button whose caption and
// callback its opener chooses, and, for a fitted medal, a button that lists
// the medals of that ship.

#include "app/fleet/DecorationInfoSystem.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class DecorationInfoPanel : public ReplyScreen<DecorationInfoPanel> {
public:
    static constexpr const char* kLayout = "decoration_info_panel";

    static std::shared_ptr<DecorationInfoPanel> open(const DecorationDataSystem::Record& record,
                                                     const std::string& buttonName);
    const DecorationDataSystem::Record& record() const { return record_; }
    // The medals fitted to the same ship as this one, in list order.
    std::vector<msg::SoulData> shipMedals() const;

    void closePanel() override;
    std::string panelName() const override { return "DecorationInfoPanel"; }

private:
    DecorationDataSystem::Record record_;
};

}  // namespace kh
