#pragma once
// The role choice of a login whose account has roles on several servers:
// the role records of the reply; the chosen role logs in
// (LoginSystem::HefuFunction). Closing without a choice hides the loading
// frame, so the login screen can be used again.

#include "app/login/screens/ChoicePanel.h"

namespace kh {

class LoginChoosePanel : public ChoicePanel<LoginChoosePanel> {
public:
    static constexpr const char* kLayout = "panel_login_choose";
    static std::shared_ptr<LoginChoosePanel> open(const platform::Json& roles);
    std::string panelName() const override { return "LoginChoosePanel"; }
    void closePanel() override;

    std::pair<std::string, std::string> captions(const platform::Json& role) const;
    void choose(const platform::Json& role);

private:
    bool chosen_ = false;
};

}  // namespace kh
