// The two choice panels of the login screen.
#include "app/login/LoginSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/login/WebExchange.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/LoginChoosePanel.h"
#include "app/login/screens/ServerChoosePanel.h"
#include "platform/KeyValueStore.h"

namespace kh {

namespace {

// A text field that the service may send as a number or as text.
std::string field(const platform::Json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

}  // namespace

// ---- server choice ----------------------------------------------------------

std::shared_ptr<ServerChoosePanel> ServerChoosePanel::open(const platform::Json& servers) {
    return openWith(kLayout, servers, "panel_server_choose_title");
}

std::pair<std::string, std::string> ServerChoosePanel::captions(const platform::Json& server) const {
    const std::string state = field(server, "regionState");
    return {field(server, "regionId") + screen::text("panel_login_regeion") + "\xE2\x80\x94" +
                field(server, "regionName"),
            state.empty() ? std::string{} : screen::text("panel_server_state_" + state)};
}

void ServerChoosePanel::choose(const platform::Json& server) {
    const std::string id = field(server, "regionId");
    // A record without an id names no server to log in to.
    if (id.empty()) return;
    auto& kv = platform::KeyValueStore::instance();
    kv.setStringForKey(LoginSystem::REGION, id);
    kv.setStringForKey(LoginSystem::REGIONNAME, field(server, "regionName"));
    kv.setStringForKey(LoginSystem::REGIONSTATE, field(server, "regionState"));
    LoginUI::refresh();
}

// ---- role choice ------------------------------------------------------------

std::shared_ptr<LoginChoosePanel> LoginChoosePanel::open(const platform::Json& roles) {
    auto p = openWith(kLayout, roles, "panel_login_choose_title");
    if (!p) return p;
    p->chosen_ = false;
    // The choice is the player's: the login's frame would cover it and hold
    // every touch until its time-out. The chosen role raises it again.
    hideLoadingFrame();
    return p;
}

std::pair<std::string, std::string> LoginChoosePanel::captions(const platform::Json& role) const {
    return {field(role, "region") + screen::text("panel_login_regeion"), field(role, "uid")};
}

void LoginChoosePanel::choose(const platform::Json& role) {
    chosen_ = true;
    LoadingFrame::instance().LoadingFrame_Show();
    LoginSystem::instance().HefuFunction(role);
}

void LoginChoosePanel::closePanel() {
    const bool wasOpen = isOnStack();
    ChoicePanel::closePanel();
    // Closed without a choice: the login that raised the frame is over.
    if (wasOpen && !chosen_) hideLoadingFrame();
}

}  // namespace kh
