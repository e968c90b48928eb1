#include "app/home/screens/SmrzPanel.h"

namespace kh {

namespace {
const std::optional<msg::DseIdentity> kNone;
}  // namespace

std::shared_ptr<SmrzPanel> SmrzPanel::open() {
    if (auto* s = SmrzPanelState::find()) s->needShow = false;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The screen tells the state; OK and the close button both take it away.
    screen::onTap(p->layout.get(), "btn_ok", [] { close(); });
    screen::onTap(p->layout.get(), "btn_close", [] { close(); });
    p->draw();
    return p;
}

const std::optional<msg::DseIdentity>& SmrzPanel::state() {
    const auto* s = SmrzPanelState::find();
    return s ? s->state : kNone;
}

void SmrzPanel::processData(const msg::DseIdentity& pkg) {
    auto* s = SmrzPanelState::find();
    if (!s) return;
    if (!s->state) s->state.emplace();
    s->state->CopyFrom(pkg);
    if (pkg.needidentity() && !isOpen()) s->needShow = true;
    ifOpen([](SmrzPanel& p) { p.draw(); });
}

bool SmrzPanel::needShowPanel() {
    const auto* s = SmrzPanelState::find();
    return s && s->needShow;
}

void SmrzPanel::draw() {
    const auto& k = state();
    if (!k) return;
    screen::label(layout.get(), "txt_state", screen::text("panel_smrz_state_" + std::to_string(k->state())));
    screen::label(layout.get(), "txt_reward", screen::text(k->isreward() ? "panel_smrz_reward_taken" : "panel_smrz_reward_open"));
}

}  // namespace kh
