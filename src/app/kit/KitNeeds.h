#pragma once
// What the kit needs of the layers above it: the connection's retry, the
// scene layer's touch lock, the start-up funnel beacons (device, code, the
// POST), the scouting of a ranked player, the drop lookup's last resort, the
// rating prompt's, the blueprint card's and the share prompt's calls, and the home port's answer
// to the panel stack (what the kit only tells is in KitEvents.h). Base implements it (`BaseKitNeeds`) and the module order
// binds it before the kit's modules; until then each call does its least
// behaviour below (see platform/Contract.h).

#include <optional>
#include <string>

#include "app/kit/GlobalSystem.h"
#include "platform/Contract.h"

namespace kh {

struct KitNeeds : Contract<KitNeeds> {
    static constexpr const char* kContractName = "KitNeeds";

    // ---- the connection and the screen ----
    // A further series of connection attempts (the lost-connection alert's retry).
    virtual void resetAskTryConnect() { unbound("resetAskTryConnect"); }
    // The screen-wide touch lock, taken or released on the kit's behalf.
    virtual void setAllTouchEnable(bool /*enable*/) { unbound("setAllTouchEnable"); }

    // ---- the start-up funnel beacons ----
    virtual std::string deviceName() {
        unbound("deviceName");
        return {};
    }
    virtual std::string uniqueCode() {
        unbound("uniqueCode");
        return {};
    }
    // An asynchronous POST with no body whose reply is ignored.
    virtual void postBeacon(const std::string& /*url*/) { unbound("postBeacon"); }
    // The edition's customer-support report, sent on entering the game.
    virtual void customerSupportReport() { unbound("customerSupportReport"); }

    // ---- lookups ----
    // Scouting a ranked player: the other-player view, the level, the request.
    virtual void scoutPlayer(const std::string& /*uid*/, int /*level*/) { unbound("scoutPlayer"); }
    // The record of a drop type no data table names (none: nothing to show).
    virtual std::optional<DropRecord> unnamedDrop(int /*id*/, int /*type*/) {
        unbound("unnamedDrop");
        return std::nullopt;
    }

    // ---- the rating prompt ----
    // Opens the ship detail panel of a ship id (the blueprint card's tap).
    virtual void openShipDetail(int /*shipId*/) { unbound("openShipDetail"); }
    // The rate button: the store page and the reward request.
    virtual void requestCommentReward() { unbound("requestCommentReward"); }
    // The share prompt's share button: the share service shares the game.
    virtual void shareGame() { unbound("shareGame"); }

    // ---- the panel stack ----
    // Whether the first panel over the scene may replace the live scene by its picture.
    virtual bool scenePictureAllowed() {
        unbound("scenePictureAllowed");
        return false;
    }
};

}  // namespace kh
