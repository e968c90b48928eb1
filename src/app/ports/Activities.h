#pragma once
// The operations of the activity framework: activity models, switches, the
// activity bar and hub, welfare, gifts, exchanges and recharge events (not
// built yet) that other features and the layers below call. Each is a typed
// port (see platform/Port.h) named "Owner.operation", grouped by its owner; the
// owner binds it when the composition root registers the owner, and until then
// the call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kh::msg {
class DseActivityData;
class DseAlloyActivityOpt;
class DseValentineDataRequest;
}

namespace kh::engine {
class Node;
}

namespace kh::ports {

// A button of the activity bar as the home port draws it.
struct ActivityButton {
    std::string name, normal, press;
    // Days, hours, minutes and seconds left.
    std::function<std::array<int, 4>()> time;
    std::function<void()> fun;
};

class Activities : public Module<Activities> {
public:
    struct {
        Port<void()> new_{"ActivityDownload.new"};
    } ActivityDownload;
    struct {
        Port<void()> frushYYHD{"ActivityPanel.frushYYHD"};
        Port<bool()> isopen{"ActivityPanel.isopen"};
        Port<void()> update{"ActivityPanel.update"};
    } ActivityPanel;
    struct {
        Port<bool()> getStartTime{"ActivitySystem.getStartTime"};
        // The activity data arrived: opens the screen whose flag its opener set.
        Port<void(const msg::DseActivityData&)> openActivityPanel{"ActivitySystem.openActivityPanel"};
        Port<void(long long)> setActivityPanelFlag{"ActivitySystem.setActivityPanelFlag"};
        Port<void(long long)> setCursorLibaoOpen{"ActivitySystem.setCursorLibaoOpen"};
    } ActivitySystem;
    struct {
        Port<void(const msg::DseActivityData&)> setPkg{"ActivityXFFLPanel.setPkg"};
        // The spending-rebate screen, opened with the activity data.
        Port<void(const msg::DseActivityData&)> new_{"ActivityXFFLPanel.new"};
    } ActivityXFFLPanel;
    struct {
        // Whether the new player's limited war is still open for this player.
        Port<bool()> getLimitWarFlag{"ActivitySystem.getLimitWarFlag", false};
    } ActivitySystemFlags;
    // ---- the activity bar and hub: what the home port reads, the hub's
    // replies and the welfare screens the hub opens ----
    struct {
        // The ids on the activity bar now, in display order.
        Port<std::vector<int>()> getOpenList{"YYActivitySystem.getOpenList", std::vector<int>{}};
        // The bar button of an id: name, images, countdown and opener.
        Port<std::optional<ActivityButton>(int)> getActivity{"YYActivitySystem.getActivity", std::nullopt};
        // The red dot of an activity, and whether any activity has one.
        Port<bool(int)> getTipList{"YYActivitySystem.getTipList", false};
        Port<bool()> getActiveFlag{"YYActivitySystem.getActiveFlag", false};
    } YYActivityBar;
    struct {
        // The claim of an activity gift was answered (`id`, `res`).
        Port<void(int, int)> activityClaimed{"ActivitySystem.activityClaimed"};
        // Every alloy activity reply; the hub opens or refreshes its screen.
        Port<void(const msg::DseAlloyActivityOpt&)> showXHFLPanel{"ActivitySystem.showXHFLPanel"};
        // A Valentine's Day data reply with `res` 0.
        Port<void(const msg::DseValentineDataRequest&)> ShowValentinesDayPanel{"ActivitySystem.ShowValentinesDayPanel"};
        // The recharge-every-day data has been handed to its screen.
        Port<void()> ShowRechargeEvery{"ActivitySystem.ShowRechargeEvery"};
    } ActivityHubReplies;
    struct {
        Port<void()> new_{"ActivityXSPQPanel.new"};
    } ActivityXSPQPanel;
    struct {
        Port<void()> new_{"ActivityLikeRecharge.new"};
    } ActivityLikeRecharge;
    // ---- the activity models, flags and clock ----
    struct {
        // A login burst begins (relogin or reconnect): the account's activity
        // state (flags, red dots, open requests, kept replies) is cleared.
        Port<void()> resetForLogin{"YYActivitySystem.resetForLogin"};
    } YYActivitySystem;
    // ---- anchors of the guided tutorial ----
    struct {
        // Opens the activity screen on a page, or switches it there.
        Port<void(int)> showPanelByIndex{"ActivityPanel.showPanelByIndex"};
        // The open page's claim button.
        Port<engine::Node*()> getGuidestep{"ActivityPanel.getGuidestep", nullptr};
        Port<void()> ChangeSuccess{"ActivityPanel.ChangeSuccess"};
    } ActivityPanelAnchors;
};

inline Activities& activities() { return Activities::instance(); }

}  // namespace kh::ports
