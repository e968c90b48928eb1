#include "app/home/screens/SmrzPanel.h"

namespace kh {

std::shared_ptr<SmrzPanel> SmrzPanel::open() {
    SmrzPanelState::instance().needShow = false;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The screen tells the state; OK and the close button both take it away.
    screen::onTap(p->layout.get(), "btn_ok", [] { close(); });
    screen::onTap(p->layout.get(), "btn_close", [] { close(); });
    p->draw();
    return p;
}

const std::optional<msg::DseIdentity>& SmrzPanel::state() {
    return SmrzPanelState::instance().state;
}

void SmrzPanel::processData(const msg::DseIdentity& pkg) {
    auto& s = SmrzPanelState::instance();
    if (!s.state) s.state.emplace();
    s.state->CopyFrom(pkg);
    if (pkg.needidentity() && !isOpen()) s.needShow = true;
    ifOpen([](SmrzPanel& p) { p.draw(); });
}

bool SmrzPanel::needShowPanel() {
    return SmrzPanelState::instance().needShow;
}

void SmrzPanel::draw() {
    const auto& k = state();
    if (!k) return;
    // The check's state in words: done, still to do, or to do before play goes on. The server's
    // own state number has no meaning the player could read.
    const char* shown = !k->needidentity() ? "panel_smrz_state_verified"
                        : k->force()       ? "panel_smrz_state_required"
                                           : "panel_smrz_state_open";
    screen::label(layout.get(), "txt_state", screen::text(shown));
    screen::label(layout.get(), "txt_reward", screen::text(k->isreward() ? "panel_smrz_reward_taken" : "panel_smrz_reward_open"));
}

}  // namespace kh
