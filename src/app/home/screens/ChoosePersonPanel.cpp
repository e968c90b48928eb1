#include "app/home/screens/ChoosePersonPanel.h"

#include "app/game/core/io/SocketSender.h"
#include "engine/Node.h"

namespace kh {

std::shared_ptr<ChoosePersonPanel> ChoosePersonPanel::open(int camp) {
    auto p = buildWithConfirm(kLayout);
    if (!p) return nullptr;
    p->camp = camp;
    p->chosen = 0;
    p->randomflag = true;
    p->portraits.clear();
    for (int i = 1; i <= 4; ++i) p->portraits.push_back(camp * 100 + i);
    p->addCards();
    screen::label(p->layout.get(), "txt_camp", screen::text("panel_personinf_txt_camp_" + std::to_string(camp)));
    return p;
}

// One card per portrait, side by side under "cards"; each shows only the
// background of the camp's colour.
void ChoosePersonPanel::addCards() {
    LayoutNode* cards = layout->getNode("cards");
    if (cards == nullptr) return;
    cards->removeAllChildren();  // a second open for another camp redraws the cards
    static const char* kBackgrounds[] = {"bg_blue", "bg_red", "bg_green"};
    float x = -1.5f * 230;
    for (int portrait : portraits) {
        auto card = LayoutLoader::load(screen::layoutPath() + kCard);
        if (!card) return;
        for (int c = 0; c < 3; ++c)
            if (auto bg = card->getChild(kBackgrounds[c])) bg->setVisible(c + 1 == camp);
        card->setName("card_" + std::to_string(portrait));
        card->setPosition(x, 0);
        x += 230;
        cards->addChild(card);
    }
}

void ChoosePersonPanel::choose(int portrait) {
    for (int p : portraits)
        if (p == portrait) chosen = portrait;
}

void ChoosePersonPanel::confirm() {
    if (chosen == 0 || name.empty() || !SocketSender::exists()) return;
    SocketSender::instance().setRole(name, chosen, camp, randomflag);
}

}  // namespace kh
