#pragma once
// The award centre's screens: the list of pending awards, each with its
// name, contents and claim button, and a claim-all button; and the screen of
// what a claim gave. Closing the list tells the award centre the player no
// longer wants it; closing the result tells the open list.

#include <memory>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"
#include "bag.pb.h"

namespace kh {

class AwardCenterPanel : public ReplyScreen<AwardCenterPanel> {
public:
    static constexpr const char* kLayout = "award_center_panel";
    static constexpr const char* kRow = "award_center_item";
    // Opens with the list, or refreshes the open screen with it.
    static std::shared_ptr<AwardCenterPanel> open(const std::vector<msg::AwardData>& list);
    static void onAwardAcceptPanelClose();
    void closePanel() override;

    std::vector<msg::AwardData> awards;
    std::string panelName() const override { return "AwardCenterPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

class AwardAcceptPanel : public ReplyScreen<AwardAcceptPanel> {
public:
    static constexpr const char* kLayout = "award_accept_panel";
    static std::shared_ptr<AwardAcceptPanel> open(const msg::DseGetAward& pkg);
    void closePanel() override;
    msg::DseGetAward pkg;
    std::string panelName() const override { return "AwardAcceptPanel"; }
};

// "name xN, name xN" of a drop list.
std::string awardDropsText(const msg::DropList& drops);

}  // namespace kh
