#include "app/home/screens/ChoosePersonPanel.h"

#include "app/base/SceneKit.h"
#include "app/ports/Services.h"
#include "app/ports/home/PLAYER_CHOOSE_NAME.h"
#include "app/requests/SocketSender.h"
#include "login.pb.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace kh {

std::shared_ptr<ChoosePersonPanel> ChoosePersonPanel::open(int camp) {
    // The same camp again (a second answer of the server's camp): the screen
    // keeps the portrait chosen and the name typed.
    if (auto open = panel(); open && open->camp == camp) return open;
    auto p = buildWithConfirm(kLayout);
    if (!p) return nullptr;
    p->camp = camp;
    p->chosen = 0;
    p->randomflag = randomNext_;
    p->portraits.clear();
    for (int i = 1; i <= 4; ++i) p->portraits.push_back(camp * 100 + i);
    p->addCards();
    p->addNameBox();
    // A role has to be made: there is no way out but the confirm button.
    if (auto close = p->layout->getChild("btn_close")) close->setVisible(false);
    // nor a tap beside the screen, which would leave the new commander on a black one.
    p->isShadowClose = false;
    screen::label(p->layout.get(), "txt_camp", screen::text("panel_personinf_txt_camp_" + std::to_string(camp)));
    return p;
}

// One card per portrait, side by side under "cards": the background of the
// camp's colour and the portrait's figure; the frame marks the chosen card.
void ChoosePersonPanel::addCards() {
    LayoutNode* cards = layout->getNode("cards");
    if (cards == nullptr) return;
    cards->removeAllChildren();  // a second open for another camp redraws the cards
    cards->setScale(0.85f);      // four cards of 400 between the camp line and the name field
    static const char* kBackgrounds[] = {"bg_blue", "bg_red", "bg_green"};
    float x = -1.5f * 230;
    for (int portrait : portraits) {
        auto card = LayoutLoader::load(screen::layoutPath() + kCard);
        if (!card) return;
        for (int c = 0; c < 3; ++c)
            if (auto bg = card->getChild(kBackgrounds[c])) bg->setVisible(c + 1 == camp);
        if (auto anchor = card->getChild("img")) {
            // The figure of the portrait, as the tutorial shows the player's own lines.
            if (auto figure = scenekit::image("person-" + std::to_string(portrait % 100) + ".png")) {
                figure->setName("portrait");
                anchor->addChild(figure);
            }
        }
        card->setName("card_" + std::to_string(portrait));
        card->setPosition(x, 0);
        x += 230;
        if (auto btn = std::dynamic_pointer_cast<engine::Button>(card->getChild("btn_choose"))) {
            std::weak_ptr<ChoosePersonPanel> weak = std::static_pointer_cast<ChoosePersonPanel>(shared_from_this());
            scenekit::onClick(btn.get(), [weak, portrait] {
                if (auto s = weak.lock()) s->choose(portrait);
            });
        }
        cards->addChild(card);
    }
    markChosen();
}

// The chosen card stands out: only it carries the frame, a little larger.
void ChoosePersonPanel::markChosen() {
    LayoutNode* cards = layout->getNode("cards");
    if (cards == nullptr) return;
    for (int p : portraits) {
        auto card = cards->getChildByName("card_" + std::to_string(p));
        if (!card) continue;
        card->setScale(p == chosen ? 1.06f : 1.0f);
        // The frame is the touch face's picture: the face keeps taking touches.
        if (auto* face = dynamic_cast<engine::Button*>(card->getChildByName("btn_choose")))
            if (auto* frame = face->getRenderer()) frame->setVisible(p == chosen);
    }
}

// The name entry over the name field; the random mode proposes a name once
// a portrait is chosen (the name follows the portrait's sex).
void ChoosePersonPanel::addNameBox() {
    engine::Node::Ptr field = layout->getChild("txt_name");
    if (!field) return;
    name.clear();
    proposed.clear();
    if (auto old = field->getChildByName("edit_name")) old->removeFromParent();
    auto edit = engine::EditBox::create({380, 40}, "#transparent.png");
    edit->setName("edit_name");
    edit->setAnchorPoint({0, 0});
    edit->setMaxLength(kNameMaxLength);
    edit->setText(name);
    edit->setPlaceHolder(screen::text("panel_chooseperson_txt_name"));
    std::weak_ptr<ChoosePersonPanel> weak = std::static_pointer_cast<ChoosePersonPanel>(shared_from_this());
    edit->addEventListener([weak](engine::EditBox& box, engine::EditBox::Event e) {
        auto s = weak.lock();
        if (!s) return;
        if (e == engine::EditBox::Event::Changed) {
            // The first key typed over the untouched proposal replaces it, as
            // over a selected text: what the player types is the whole name.
            const std::string& text = box.getText();
            if (!s->proposed.empty() && s->name == s->proposed && text.size() > s->proposed.size() &&
                text.compare(0, s->proposed.size(), s->proposed) == 0) {
                const std::string typed = text.substr(s->proposed.size());
                box.setText(typed);
            }
            s->name = box.getText();
        } else if (e == engine::EditBox::Event::Ended && !s->name.empty()) {
            if (auto* sender = SocketSender::find()) sender->CheckPlayerName(s->name);
        }
    });
    field->addChild(edit);
    listen<EventDefines::PLAYER_CHOOSE_NAME>(nameCheck_, [weak](const EventDefines::PLAYER_CHOOSE_NAME& e) {
        if (auto s = weak.lock(); s && e.pkg) s->nameChecked(e.pkg->name(), e.pkg->res());
    });
}

void ChoosePersonPanel::nameChecked(const std::string& checked, bool usable) {
    if (!usable && checked == name) scenekit::toast(screen::text("panel_chooseperson_txt_windword"));
}

void ChoosePersonPanel::choose(int portrait) {
    for (int p : portraits)
        if (p == portrait) chosen = portrait;
    // A name the player typed stays; a proposal follows the portrait.
    if (randomflag && chosen != 0 && (name.empty() || name == proposed)) {
        proposed = ports::Services::get().proposeRoleName(chosen);
        if (!proposed.empty()) {
            name = proposed;
            if (auto field = layout->getChild("txt_name"))
                if (auto* edit = dynamic_cast<engine::EditBox*>(field->getChildByName("edit_name")))
                    edit->setText(name);
        }
    }
    markChosen();
}

void ChoosePersonPanel::confirm() {
    auto* sender = SocketSender::find();
    // The role needs both: the player is told which is missing.
    if (chosen == 0) return scenekit::toast(screen::text("panel_chooseperson_txt_nohead"));
    if (name.empty()) return scenekit::toast(screen::text("panel_chooseperson_txt_noname"));
    if (sender == nullptr) return;
    // The reply (DseSetRole) takes the frame down.
    scenekit::loadingFrame(1);
    sender->setRole(name, chosen, camp, randomflag);
}

}  // namespace kh
