#include "app/home/screens/SmrzPanel.h"

#include "app/base/replies/ReplyPorts.h"

namespace kh {

namespace {
// The kept state lives with the reply ports, so it follows the module set.
std::optional<msg::DseIdentity>& kept() {
    static std::optional<msg::DseIdentity> none;
    if (!ReplyPorts::exists()) return none;
    return ReplyPorts::instance().SmrzPanel.state;
}

bool& needShow() {
    static bool none = false;
    if (!ReplyPorts::exists()) return none;
    return ReplyPorts::instance().SmrzPanel.needShow;
}
}  // namespace

std::shared_ptr<SmrzPanel> SmrzPanel::open() {
    needShow() = false;
    auto p = build(kLayout);
    if (p) p->draw();
    return p;
}

const std::optional<msg::DseIdentity>& SmrzPanel::state() { return kept(); }

void SmrzPanel::processData(const msg::DseIdentity& pkg) {
    auto& k = kept();
    if (!k) k.emplace();
    k->CopyFrom(pkg);
    if (pkg.needidentity() && !isOpen()) needShow() = true;
    ifOpen([](SmrzPanel& p) { p.draw(); });
}

bool SmrzPanel::needShowPanel() { return needShow(); }

void SmrzPanel::draw() {
    const auto& k = kept();
    if (!k) return;
    screen::label(layout.get(), "txt_state", screen::text("panel_smrz_state_" + std::to_string(k->state())));
    screen::label(layout.get(), "txt_reward", screen::text(k->isreward() ? "panel_smrz_reward_taken" : "panel_smrz_reward_open"));
}

}  // namespace kh
