/*
 * Shared behaviour of the dialogs in which the player picks one piece from a gift box. Tapping a
 * cell stores the piece and redraws the marks; confirming sends the gift id and the piece to the
 * server.
 */
#include "app/ui/panel/gear/PieceSelectPanel.h"

#include "app/game/core/io/SocketSender.h"
#include "app/game/core/io/replies/ReplyConventions.h"
#include "app/game/models/tables/ModelTables.h"
#include "app/ui/panel/fleet/FleetScreen.h"
#include "app/game/library/PaperPartTables.h"

namespace kh {

void PieceSelectDialog::choose(int pieceId) {
    chosen = pieceId;
    // The dialog class is not itself a panel, so the layout is reached through the panel class
    // that the same object also derives from. An object without one only stores the choice.
    if (auto* self = dynamic_cast<BasePanel*>(this)) draw(self->layout.get(), static_cast<int>(choices.size()));
}

void PieceSelectDialog::confirm() {
    // 0 stands for no choice, so it must not be used as a piece id.
    if (chosen == 0) return reply::toast("panel_piece_select_none");
    if (SocketSender::exists()) SocketSender::instance().DceUsePaperPieceGift(giftId, chosen);
}

void PieceSelectDialog::draw(LayoutNode* root, int cells) {
    if (root == nullptr) return;
    screen::label(root, "txt_title", fleetui::text("panel_piece_select_title", {static_cast<long long>(cells)}));
    screen::label(root, "btn_ok_txt", fleetui::text("panel_piece_select_ok"));
    LayoutNode* grid = root->getNode("cells");
    if (grid == nullptr) return;
    grid->removeAllChildren();
    // At most four columns. The cell count must be above 0 whenever there are choices, because the
    // column count is a divisor below.
    const int columns = cells <= 4 ? cells : 4;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto c = fleetui::row(kCell);
        if (!c) return;
        const int piece = choices[i];
        auto row = PaperPieceDataLib::getDataById(piece);
        screen::label(c.get(), "txt_name", row && !row->name.empty() ? row->name : std::to_string(piece));
        fleetui::show(c.get(), "img_select", piece == chosen);
        screen::onTap(c.get(), "btn", [this, piece] { choose(piece); });
        c->setName("cell_" + std::to_string(i + 1));
        const int col = static_cast<int>(i) % columns, line = static_cast<int>(i) / columns;
        c->setPosition((static_cast<float>(col) - (static_cast<float>(columns) - 1) / 2) * 170.0f,
                       -static_cast<float>(line) * 110.0f);
        grid->addChild(c);
    }
}

// Answers with the kind of the first open dialog in this order, or 0 when none is open.
int openPieceBoxKind() {
    if (EightSelectOnePanel::isOpen()) return EightSelectOnePanel::kKind;
    if (ShipAndCpS2to1Panel::isOpen()) return ShipAndCpS2to1Panel::kKind;
    if (SixteenSelectOnePanel::isOpen()) return SixteenSelectOnePanel::kKind;
    if (FourSelectOnePanel::isOpen()) return FourSelectOnePanel::kKind;
    return 0;
}

}  // namespace kh
