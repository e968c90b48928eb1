#include "app/home/screens/SmrzPanel.h"

#include <ctime>

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/base/ScreenPaths.h"
#include "app/models/ServerClock.h"
#include "engine/EditBox.h"
#include "platform/CalendarDate.h"


namespace kh {

std::shared_ptr<SmrzPanel> SmrzPanel::open() {
    SmrzPanelState::instance().needShow = false;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The screen tells the state; OK and the close button both take it away.
    screen::onTap(p->layout.get(), "btn_ok", [] { close(); });
    screen::onTap(p->layout.get(), "btn_close", [] { close(); });
    std::weak_ptr<SmrzPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_submit", [weak] {
        if (auto self = weak.lock()) self->submit();
    });
    p->addBirthdayBox();
    p->draw();
    return p;
}

// The entry of the date of birth, over its field. It shows the digits as they
// are typed (a date is no password: the player checks what was entered); no
// log line and no other screen shows it.
void SmrzPanel::addBirthdayBox() {
    engine::Node::Ptr field = layout->getChild("txt_birthday");
    if (!field) return;
    auto edit = engine::EditBox::create({300, 36}, "#transparent.png");
    edit->setName("edit_birthday");
    edit->setAnchorPoint({0, 0});
    edit->setMaxLength(8);
    edit->setPlaceHolder(screen::text("panel_smrz_birthday_hint"));
    std::weak_ptr<SmrzPanel> weak = std::static_pointer_cast<SmrzPanel>(shared_from_this());
    edit->addEventListener([weak](engine::EditBox& box, engine::EditBox::Event e) {
        if (e != engine::EditBox::Event::Changed) return;
        if (auto s = weak.lock()) s->birthday_ = box.getText();
    });
    field->addChild(edit);
}

void SmrzPanel::submit() {
    if (birthday_.empty()) return scenekit::toast(screen::text("panel_smrz_birthday_empty"));
    // A day that does not exist (31 February) or has not come yet is no date of birth.
    if (!platform::isPastCalendarDate(birthday_, serverNow() > 0 ? serverNow() : std::time(nullptr)))
        return scenekit::toast(screen::text("panel_smrz_birthday_invalid"));
    if (auto* sender = SocketSender::find()) sender->DceIdentity(birthday_);
}

const std::optional<msg::DseIdentity>& SmrzPanel::state() {
    return SmrzPanelState::instance().state;
}

void SmrzPanel::processData(const msg::DseIdentity& pkg) {
    auto& s = SmrzPanelState::instance();
    if (!s.state) s.state.emplace();
    s.state->CopyFrom(pkg);
    if (pkg.needidentity() && !isOpen()) s.needShow = true;
    ifOpen([&pkg](SmrzPanel& p) {
        // A date the server did not accept is told; the entry stays for another try.
        if (pkg.res() != 0) scenekit::toast(screen::text("panel_smrz_res_fail"));
        p.draw();
    });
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
    // The entry and its submit while the check is still to be done.
    for (const char* n : {"txt_birthday", "btn_submit", "btn_submit_txt"}) screenpath::show(layout.get(), n, k->needidentity());
}

}  // namespace kh
