/*
 * Lists the gift's contents and sends the claim; the panel stays open until the reply.
 */
#include "app/home/screens/OldPlayerBackPanel.h"

#include "app/kit/DropNames.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/ports/home/GiftRow.h"

namespace kh {

std::shared_ptr<OldPlayerBackPanel> OldPlayerBackPanel::open(int giftId, const std::vector<ports::GiftRow>& rows) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->giftId = giftId;
    p->rows = rows;
    // All four labels are written: with two rows, the third and fourth become empty.
    for (std::size_t i = 0; i < 4; ++i)
        screen::label(p->layout.get(), "txt_item_" + std::to_string(i + 1),
                      i < rows.size() ? dropLine(rows[i].type, rows[i].item, rows[i].count) : std::string());
    screen::onTap(p->layout.get(), "btn_get", [] {
        auto* sender = SocketSender::find();
        // Without a sender no request goes out, so no reply would take the loading frame down.
        if (sender == nullptr) return;
        LoadingFrame::instance().LoadingFrame_Show();
        sender->oldplayerBackReward();
    });
    return p;
}

}  // namespace kh
