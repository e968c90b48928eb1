/*
 * Lists the blueprints of the last draw and offers to repeat it, with a second form that can also
 * draw a hundred. open builds the layout, wires the buttons once and calls fill, which reads the
 * draw from PaperSystem afresh on each redraw. The ten draw's screen runs the shared fill first
 * and then puts its own controls on top. Its bag subscription updates just the item count, without
 * rebuilding the list.
 */
#include "app/fleet/screens/ShopSpyHavOnePanel.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/fleet/DrawPrice.h"
#include "app/fleet/PaperSystem.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/requests/SocketSender.h"
#include "app/tables/PaperPartTables.h"
#include "engine/Pressable.h"

namespace kh {

template <class Self>
std::shared_ptr<Self> BlueprintDrawResult<Self>::open(int id) {
    auto p = ReplyScreen<Self>::build(kLayout);
    if (!p) return nullptr;
    p->drawId = id;
    std::weak_ptr<Self> weak = p;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_paper_drawn"));
    screen::label(p->layout.get(), "btn_again_txt", fleetui::text("panel_paper_draw_again"));
    screen::onTap(p->layout.get(), "btn_again", [weak] {
        if (auto s = weak.lock()) s->again();
    });
    // The derived screen declares wire as protected, so the call goes through the base type, where
    // this template has access.
    static_cast<BlueprintDrawResult<Self>*>(p.get())->wire();  // virtual: the screen's own controls
    p->fill();
    return p;
}

template <class Self>
void BlueprintDrawResult<Self>::again() {
    // A stored repeat function takes precedence; without one the draw is asked for by kind and
    // form.
    if (again_) again_();
    else PaperSystem::instance().drawPapers(drawId, ten);
}

template <class Self>
void BlueprintDrawResult<Self>::fill() {
    LayoutNode* list = this->layout->getNode("list");
    if (list == nullptr) return;
    list->removeAllChildren();
    const std::vector<int> none;
    // "Again" repeats the kind and form of the draw shown, which a refresh may have changed.
    auto& papers = PaperSystem::instance();
    // This replaces the id given to open, so the buttons act on the kind PaperSystem drew last.
    drawId = papers.drawnKind;
    ten = papers.drawnTen;
    again_ = papers.drawAgain;
    const auto& drawn = papers.drawnPapers;
    const auto& fresh = ten ? papers.newPapers : none;
    fleetui::show(this->layout.get(), "txt_empty", drawn.empty());
    // The draw items and the hundred draw are the ten draw's screen's.
    for (const char* name : {"txt_dj", "btn_hundred", "btn_hundred_txt"}) fleetui::show(this->layout.get(), name, false);
    // At most kLines rows are shown, 30 units apart downwards: the third blueprint becomes paper_3
    // at y -60.
    for (std::size_t i = 0; i < drawn.size() && i < kLines; ++i) {
        auto row = PaperDataLib::getDataByPaperId(drawn[i]);
        std::string name = row ? row->name : std::to_string(drawn[i]);
        // The mark goes by blueprint id, so a new blueprint drawn twice is marked in both rows.
        if (std::find(fresh.begin(), fresh.end(), drawn[i]) != fresh.end()) name += "  " + fleetui::text("panel_paper_drawn_new");
        auto l = scenekit::label(name, 20, engine::Color3B::white(), {400, 30},
                                 engine::TextHAlign::Center);
        l->setName("paper_" + std::to_string(i + 1));
        l->setPosition(0, -static_cast<float>(i) * 30.0f);
        list->addChild(l);
    }
}

void ShopSpyHavTenForType3Panel::wire() {
    std::weak_ptr<ShopSpyHavTenForType3Panel> weak = std::static_pointer_cast<ShopSpyHavTenForType3Panel>(shared_from_this());
    screen::label(layout.get(), "btn_hundred_txt", fleetui::text("panel_paper_draw_hundred"));
    screen::onTap(layout.get(), "btn_hundred", [weak] {
        if (auto s = weak.lock()) s->drawHundred();
    });
    listen<EventDefines::EVENT_REFRESH_ITEM>(bag_, [weak](const auto&) {
        if (auto s = weak.lock(); s && s->isOnStack()) s->drawCount();
    });
}

void ShopSpyHavTenForType3Panel::fill() {
    // The shared fill hides the three controls handled below, so it has to run before they are
    // shown again.
    BlueprintDrawResult<ShopSpyHavTenForType3Panel>::fill();
    items_ = PaperSystem::instance().drawItems;
    // A kind drawn with draw items shows them and draws a hundred with them.
    for (const char* name : {"txt_dj", "btn_hundred", "btn_hundred_txt"})
        fleetui::show(layout.get(), name, !items_.empty());
    drawCount();
}

long long ShopSpyHavTenForType3Panel::drawItemsHeld() const {
    long long held = 0;
    for (int item : items_) held += bagItemCount(item);
    return held;
}

void ShopSpyHavTenForType3Panel::drawCount() {
    screen::label(layout.get(), "txt_dj", fleetui::text("panel_paper_draw_items", {drawItemsHeld()}));
}

void ShopSpyHavTenForType3Panel::drawHundred() {
    // Without draw items the hundred draw is not offered, and a stray call sends nothing.
    if (items_.empty()) return;
    PaperSystem::instance().drawHundred(drawId);
}

void ShopSpyHavTenForType3Panel::RefreshDJItem() {
    ifOpen([](ShopSpyHavTenForType3Panel& p) { p.drawCount(); });
}

void ShopSpyHavTenForType3Panel::EnableBtn() {
    ifOpen([](ShopSpyHavTenForType3Panel& p) {
        for (const char* name : {"btn_again", "btn_hundred"})
            if (auto b = std::dynamic_pointer_cast<engine::Pressable>(p.layout->findPath(name))) b->setEnabled(true);
    });
}

void ShopSpyHavTenForType3Panel::closePanel() {
    // The subscription ends before the panel closes, so a bag change no longer reaches a screen on
    // its way out.
    bag_.reset();
    BlueprintDrawResult<ShopSpyHavTenForType3Panel>::closePanel();
}

// The member templates are defined in this source file and the header declares these two
// instantiations extern, so a further screen type needs its own line here and there.
template class BlueprintDrawResult<ShopSpyHavOnePanel>;
template class BlueprintDrawResult<ShopSpyHavTenForType3Panel>;

}  // namespace kh
