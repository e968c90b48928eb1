/*
 * Draws the grid of choices shared by the gift dialogs and sends the one picked. A tap stores the
 * choice and rebuilds the grid to move the mark; confirm() then sends it with the gift's id.
 */
#include "app/fleet/screens/DecorationGiftPanels.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/tables/ItemDataLib.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/DecorationScreenKit.h"

namespace kh {

namespace {

std::string itemName(int id) {
    auto row = ItemDataLib::getItemById(id);
    return row && !row->name.empty() ? row->name : reply::text("panel_dec_gift_item", {static_cast<long long>(id)});
}

}  // namespace

void MedalGiftDialog::choose(int choice) {
    chosen = choice;
    // This class has no layout of its own. The cast crosses to the panel base of the same object,
    // and gives null if there is none.
    if (auto* self = dynamic_cast<BasePanel*>(this)) draw(self->layout.get(), static_cast<int>(choices.size()));
}

void MedalGiftDialog::confirm() {
    if (chosen == 0) return reply::toast("panel_dec_gift_none");
    DecorationDataSystem::instance().giftChoiceKind = kind();
    SocketSender::instance().DceUseSoulGift(giftId, chosen);
}

void MedalGiftDialog::draw(LayoutNode* root, int cells) {
    if (root == nullptr) return;
    screen::label(root, "txt_title", reply::text("panel_dec_gift_title", {static_cast<long long>(cells)}));
    screen::label(root, "btn_ok_txt", reply::text("panel_dec_gift_ok"));
    LayoutNode* grid = root->getNode("cells");
    if (grid == nullptr) return;
    grid->removeAllChildren();
    // Up to five choices share one line, more wrap at seven: 14 make two lines of seven.
    const int columns = cells <= 5 ? cells : 7;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto c = fleetui::row(kCell);
        if (!c) return;
        const int choice = choices[i];
        screen::label(c.get(), "txt_name", medals() ? medalui::kindName(choice) : itemName(choice));
        screen::label(c.get(), "shuoming", choice == chosen ? reply::text("panel_dec_gift_chosen") : std::string());
        fleetui::show(c.get(), "img_select", choice == chosen);
        screen::onTap(c.get(), "btn", [this, choice] { choose(choice); });
        c->setName("cell_" + std::to_string(i + 1));
        const int col = static_cast<int>(i) % columns, line = static_cast<int>(i) / columns;
        c->setScale(0.8f);
        c->setPosition((static_cast<float>(col) - (static_cast<float>(columns) - 1) / 2) * 145.0f,
                       -static_cast<float>(line) * 170.0f);
        grid->addChild(c);
    }
}

}  // namespace kh
