#pragma once
// The operations of the login feature (the login road, the channel SDKs and
// the publisher editions' adapters) that other features call: one contract,
// bound by the login feature (LoginContract, app/login).

#include <functional>
#include <string>

#include "app/ports/Places.h"
#include "platform/Contract.h"

namespace kh::ports {

// The channel SDK answered its exit dialog: the game ends (its text is logged).
struct SdkExitConfirmed {
    static constexpr const char* kName = "SdkExitConfirmed";
    std::string text;
};


// ---- the places the login owns (ports/Places.h: `ports::open(P{...})`) ----

// The purchase of the recharge catalogue's product on the edition's purchase road.
struct Purchase {
    static constexpr const char* kPlace = "Purchase";
    int rechargeId = 0;
};
// The iOS publisher edition's share card.
struct ShareCard {
    static constexpr const char* kPlace = "ShareCard";
    std::string text;
};
// The Android publisher edition's share to friends; `onShared` runs once the share is done.
struct FriendsShare {
    static constexpr const char* kPlace = "FriendsShare";
    std::string text;
    std::function<void()> onShared;
};

// The channel SDKs' exits of the back key: the UC SDK's exit dialog, and the
// 360 SDK's exit once the player has confirmed it.
struct UcSdkExit {
    static constexpr const char* kPlace = "UcSdkExit";
};
struct QiHooExit {
    static constexpr const char* kPlace = "QiHooExit";
};

// The edition's customer-support report of the player's data.
struct SupportReport {
    static constexpr const char* kPlace = "SupportReport";
};
// The rating prompt's rate button: the store page and the reward request.
struct CommentReward {
    static constexpr const char* kPlace = "CommentReward";
};

struct Login : Contract<Login> {
    static constexpr const char* kContractName = "Login";

    // The region the player last chose at the login ("" before the first).
    virtual std::string region() { return unbound<std::string>("region", {}); }
    // The device model as the login reports it.
    virtual std::string GetModel() { return unbound<std::string>("GetModel", {}); }
    // The device's unique code as the login reports it.
    virtual std::string getUniqueCode() { return unbound<std::string>("getUniqueCode", {}); }
};

}  // namespace kh::ports
