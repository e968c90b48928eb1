#pragma once
// The operations of the activity framework: activity models, switches, the
// activity bar and hub, welfare, gifts, exchanges and recharge events (not
// built yet) that other features and the layers below call. Each is a typed
// port (see platform/Port.h) named "Owner.operation", grouped by its owner; the
// owner binds it when the composition root registers the owner, and until then
// the call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::msg {
class DseActivityData;
}

namespace kh::engine {
class Node;
}

namespace kh::ports {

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
    } ActivityXFFLPanel;
    struct {
        // Whether the new player's limited war is still open for this player.
        Port<bool()> getLimitWarFlag{"ActivitySystem.getLimitWarFlag", false};
    } ActivitySystemFlags;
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
