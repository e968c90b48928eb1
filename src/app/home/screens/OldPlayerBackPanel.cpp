#include "app/home/screens/OldPlayerBackPanel.h"

#include "app/kit/GlobalSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"

namespace kh {

std::shared_ptr<OldPlayerBackPanel> OldPlayerBackPanel::open(int giftId, const std::vector<ports::GiftRow>& rows) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->giftId = giftId;
    p->rows = rows;
    // Each row by the name the player knows the reward by (its number when
    // no table names it), with its count.
    auto shown = [](const ports::GiftRow& row) {
        std::string name;
        const auto drop = GlobalSystem::getDropDataByTypeAndId(row.type, row.item, row.count);
        if (const auto* rec = std::get_if<DropRecord>(&drop)) name = rec->name;
        if (name.empty()) name = std::to_string(row.item);
        return name + " x" + std::to_string(row.count);
    };
    for (std::size_t i = 0; i < 4; ++i)
        screen::label(p->layout.get(), "txt_item_" + std::to_string(i + 1), i < rows.size() ? shown(rows[i]) : std::string());
    screen::onTap(p->layout.get(), "btn_get", [] {
        auto* sender = SocketSender::find();
        if (sender == nullptr) return;
        LoadingFrame::instance().LoadingFrame_Show();
        sender->oldplayerBackReward();
    });
    return p;
}

}  // namespace kh
