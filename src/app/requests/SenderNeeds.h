#pragma once
// What the request functions need of the layers above: the player's levels
// for the guards, the controllers and screens a request marks or asks, and
// the spacing of chunked bulk requests on the current screen. Base implements
// it (SenderHooks) and binds it where the connection is made; until then each
// call does its least behaviour below: a guard allows (the player reads as of
// every level), a mark does nothing and the chunks go at once (see
// platform/Contract.h).

#include <functional>
#include <limits>

#include "app/protocol/PkgMap.h"
#include "platform/Contract.h"

namespace kh {

struct SenderNeeds : Contract<SenderNeeds> {
    static constexpr const char* kContractName = "SenderNeeds";
    static constexpr int kEveryLevel = std::numeric_limits<int>::max();

    // ---- the player ----
    virtual int playerLevel() {
        unbound("playerLevel");
        return kEveryLevel;
    }
    virtual int vipLevel() {
        unbound("vipLevel");
        return kEveryLevel;
    }

    // ---- the map wars ----
    virtual void campBattleNeedOpen() { unbound("campBattleNeedOpen"); }
    virtual void guildBattleNeedOpen() { unbound("guildBattleNeedOpen"); }
    // Told after the guild battle data request went out (the guild battle
    // controller then knows the reply answers its own question).
    virtual void onGuildBattleDataAsked() { unbound("onGuildBattleDataAsked"); }

    // ---- the events ----
    virtual void rechargeGiftAsked() { unbound("rechargeGiftAsked"); }

    // ---- the rush-hour ladder ----
    virtual void rushHourSetType(int /*type*/) { unbound("rushHourSetType"); }
    // Shows its own toast when it answers false.
    virtual bool rushHourCanFight() {
        unbound("rushHourCanFight");
        return true;
    }
    // A fight goes out: the controller keeps grade, star and medal as the
    // old values and, in the ladder's closing window, restarts its counter.
    virtual void rushHourFightStarts() { unbound("rushHourFightStarts"); }
    // The plunder screen's current part type (5: medal pieces).
    virtual int plunderPartType() {
        unbound("plunderPartType");
        return 0;
    }

    // ---- the requests ----
    // Whether a layer above takes the filled request of `id` and sends it its
    // own way (the request function then sends nothing). Least: none does,
    // and a world without the layers above sends every request as it is.
    virtual bool takesOver(int id, const Pkg& /*request*/) { return standIn("takesOver", false, id); }

    // ---- the current screen ----
    // Runs `run` after `seconds` on the current mode screen (the chunked bulk
    // requests); the run is dropped when that screen goes first. Least: the
    // chunks are sent at once.
    virtual void scheduleOnCurrentScreen(double /*seconds*/, std::function<void()> run) {
        unbound("scheduleOnCurrentScreen");
        run();
    }
};

}  // namespace kh
