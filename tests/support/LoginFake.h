#pragma once
// A stand-in for the login feature (ports::Login) in test worlds that leave
// it out: it answers the region and the device model as the test says and
// keeps every other call as text ("RoleRegister", "Share(\"Come\")"), in order.

#include <functional>
#include <string>

#include "app/ports/Login.h"
#include "ContractFake.h"

namespace kh::test {

class LoginFake final : public ContractFake<LoginFake, ports::Login> {
public:
    std::string regionKey;  // what region answers
    std::string model;      // what GetModel answers
    std::string uniqueCode;  // what getUniqueCode answers

    std::string region() override { return regionKey; }
    std::string GetModel() override { return model; }
    std::string getUniqueCode() override { return uniqueCode; }
    void customerSupportReport() override { note("customerSupportReport"); }
    void requestCommentReward() override { note("requestCommentReward"); }
    void RoleRegister() override { note("RoleRegister"); }
    void FinishTutorial() override { note("FinishTutorial"); }
    void ExitRequestForQiHoo360() override { note("ExitRequestForQiHoo360"); }
    void ucSdkExit() override { note("ucSdkExit"); }
    void ShareFaceBookFriends(const std::string& text, std::function<void()> onShared) override {
        note("ShareFaceBookFriends", text);
        shared = std::move(onShared);
    }
    void Share(const std::string& text) override { note("Share", text); }
    void iosRoleLogin() override { note("iosRoleLogin"); }
    void iosRoleRegister() override { note("iosRoleRegister"); }
    void brightloomRoleLogin() override { note("brightloomRoleLogin"); }
    void brightloomRoleRegister() override { note("brightloomRoleRegister"); }
    void LogRegisterRole() override { note("LogRegisterRole"); }
    void PayDelayLogin() override { note("PayDelayLogin"); }
    void handleIncompleteOrder(int type) override { note("handleIncompleteOrder", {type}); }
    void ShowQNMenu() override { note("ShowQNMenu"); }
    void Recharge(int rechargeId) override { note("Recharge", {rechargeId}); }
    void RealShare(bool granted) override { note("RealShare", granted); }

    std::function<void()> shared;  // the last Android share's completion
};

}  // namespace kh::test
