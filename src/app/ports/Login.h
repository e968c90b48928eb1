#pragma once
// The operations of the login feature (the login road, the channel SDKs and
// the publisher editions' adapters) that other features call: one contract,
// bound by the login feature (LoginContract, app/login).

#include <functional>
#include <string>

#include "platform/Contract.h"

namespace kh::ports {

struct Login : Contract<Login> {
    static constexpr const char* kContractName = "Login";

    // ---- the login road ----
    // The region the player last chose at the login ("" before the first).
    virtual std::string region() {
        unbound("region");
        return {};
    }
    // The device model as the login reports it.
    virtual std::string GetModel() {
        unbound("GetModel");
        return {};
    }
    // The device's unique code as the login reports it.
    virtual std::string getUniqueCode() {
        unbound("getUniqueCode");
        return {};
    }
    // The edition's customer-support report of the player's data.
    virtual void customerSupportReport() { unbound("customerSupportReport"); }
    // The rating prompt's rate button: the store page and the reward request.
    virtual void requestCommentReward() { unbound("requestCommentReward"); }

    // ---- the channel SDK's reports ----
    // A new role was made.
    virtual void RoleRegister() { unbound("RoleRegister"); }
    // The guided tutorial has reached its closing dialogue.
    virtual void FinishTutorial() { unbound("FinishTutorial"); }
    // The editions' own reports of the first login and of a new role: the
    // first US iOS edition's, the Chinese Android partner SDK's, and
    // Facebook's app event of a new role.
    virtual void iosRoleLogin() { unbound("iosRoleLogin"); }
    virtual void iosRoleRegister() { unbound("iosRoleRegister"); }
    virtual void brightloomRoleLogin() { unbound("brightloomRoleLogin"); }
    virtual void brightloomRoleRegister() { unbound("brightloomRoleRegister"); }
    virtual void LogRegisterRole() { unbound("LogRegisterRole"); }

    // ---- the first login's purchases and menus ----
    // The publisher Amazon build's delayed purchases.
    virtual void PayDelayLogin() { unbound("PayDelayLogin"); }
    // Google Play's unfinished orders of a type.
    virtual void handleIncompleteOrder(int type) { (void)type, unbound("handleIncompleteOrder"); }
    // The publisher's SDK menu, after the player's data has gone to the SDK.
    virtual void ShowQNMenu() { unbound("ShowQNMenu"); }

    // ---- the channel SDKs' exits of the back key ----
    virtual void ExitRequestForQiHoo360() { unbound("ExitRequestForQiHoo360"); }
    // The UC SDK's exit; it answers the home port's UCExitGame.
    virtual void ucSdkExit() { unbound("ucSdkExit"); }

    // ---- purchases ----
    // Buys the recharge catalogue's product `rechargeId` on the edition's purchase road.
    virtual void Recharge(int rechargeId) { (void)rechargeId, unbound("Recharge"); }

    // ---- shares ----
    // The server's verdict on a share claim: the native share only when granted.
    virtual void RealShare(bool granted) { (void)granted, unbound("RealShare"); }
    // The publisher editions' share cards.
    // The Android edition's share to friends; `onShared` runs once the share is done.
    virtual void ShareFaceBookFriends(const std::string& text, std::function<void()> onShared) {
        (void)text, (void)onShared, unbound("ShareFaceBookFriends");
    }
    // The iOS edition's share card.
    virtual void Share(const std::string& text) { (void)text, unbound("Share"); }
};

}  // namespace kh::ports
