/*
 * Shows one chat line with its sender and files a complaint from the reason button tapped. open
 * stores the line's data in the panel, and file reads it back at the tap.
 */
#include "app/home/screens/ChatReportPanel.h"

#include "app/home/screens/ChatPlayerMenu.h"
#include "app/requests/SocketSender.h"

namespace kh {

std::shared_ptr<ChatReportPanel> ChatReportPanel::open(const std::string& uid, const std::string& name,
                                                       const std::string& line) {
    // Asked before build, which opens the panel: the buttons are wired on the first opening only.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->uid_ = uid, p->name_ = name, p->line_ = line;
    LayoutNode* l = p->layout.get();
    screen::label(l, "txt_name", name);
    screen::label(l, "txt_chat", line);
    if (fresh) {
        std::weak_ptr<ChatReportPanel> weak = p;
        for (int r = 1; r <= kReasons; ++r)
            screen::onTap(l, "btn_reason_" + std::to_string(r), [weak, r] {
                // The panel's own layout holds this handler, so a shared pointer here would keep
                // the panel alive.
                if (auto self = weak.lock()) self->file(r);
            });
    }
    return p;
}

void ChatReportPanel::file(int reason) {
    if (reason < 1 || reason > kReasons) return;
    if (auto* sender = SocketSender::find()) sender->report(uid_, name_, reason, line_);
    close();
    ChatPlayerMenu::close();
}

}  // namespace kh
