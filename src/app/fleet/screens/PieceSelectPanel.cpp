/*
 * Draws a grid of choices, marks the tapped one and sends it once confirmed. A tap stores the id
 * in chosen and redraws, so the grid is always built from choices and chosen. Confirming hands
 * over to the panel's sendChoice, which calls the send of its box type. Sending leaves the dialog
 * open; a successful reply closes it.
 */
#include "app/fleet/screens/PieceSelectPanel.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/tables/ModelTables.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/tables/PaperPartTables.h"
#include "app/fleet/screens/CaptainTexts.h"
#include "app/fleet/screens/PlaneTexts.h"

namespace kh {

void PieceSelectDialog::choose(int pieceId) {
    chosen = pieceId;
    // This class has no layout of its own. The concrete panel also derives from ReplyScreen, so
    // the cast reaches across to that side of the object.
    if (auto* self = dynamic_cast<BasePanel*>(this)) draw(self->layout.get(), static_cast<int>(choices.size()));
}

void PieceSelectDialog::confirm() {
    if (chosen == 0) return reply::toast(std::string(textPrefix()) + "none");
    sendChoice();
}

std::string PaperPieceBox::name(int pieceId) {
    auto row = PaperPieceDataLib::getDataById(pieceId);
    // A piece without a table row, or with an empty name, shows its id.
    return row && !row->name.empty() ? row->name : std::to_string(pieceId);
}

void PaperPieceBox::send(int giftId, int chosen) {
    SocketSender::instance().DceUsePaperPieceGift(giftId, chosen);
}

std::string CaptainBox::name(int captainId) { return captaintext::tableName(captainId); }

void CaptainBox::send(int giftId, int chosen) {
    SocketSender::instance().DceUseSuperCaptainGift(giftId, chosen);
}

std::string PlaneBox::name(int planeId) { return planetext::name(planeId); }

void PlaneBox::send(int giftId, int chosen) {
    SocketSender::instance().DceUseAirPlaneGift(giftId, chosen);
}

void PieceSelectDialog::draw(LayoutNode* root, int cells) {
    if (root == nullptr) return;
    const std::string prefix = textPrefix();
    screen::label(root, "txt_title", fleetui::text(prefix + "title", {static_cast<long long>(cells)}));
    screen::label(root, "btn_ok_txt", fleetui::text(prefix + "ok"));
    LayoutNode* grid = root->getNode("cells");
    if (grid == nullptr) return;
    grid->removeAllChildren();
    // Up to four cells share one line. A count of 0 gives 0 columns, but choices is then empty
    // too, so the loop below never divides by it.
    const int columns = cells <= 4 ? cells : 4;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto c = fleetui::row(kCell);
        if (!c) return;
        const int piece = choices[i];
        screen::label(c.get(), "txt_name", choiceName(piece));
        fleetui::show(c.get(), "img_select", piece == chosen);
        screen::onTap(c.get(), "btn", [this, piece] { choose(piece); });
        c->setName("cell_" + std::to_string(i + 1));
        const int col = static_cast<int>(i) % columns, line = static_cast<int>(i) / columns;
        // Centres the columns on x = 0: four columns sit at -255, -85, 85 and 255, two at -85 and
        // 85. Later lines go down by 110.
        c->setPosition((static_cast<float>(col) - (static_cast<float>(columns) - 1) / 2) * 170.0f,
                       -static_cast<float>(line) * 110.0f);
        grid->addChild(c);
    }
}


}  // namespace kh
