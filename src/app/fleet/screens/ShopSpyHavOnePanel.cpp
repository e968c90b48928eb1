#include "app/fleet/screens/ShopSpyHavOnePanel.h"

#include <algorithm>

#include "app/fleet/PaperSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/PaperPartTables.h"
#include "app/base/SceneKit.h"

namespace kh {

std::shared_ptr<ShopSpyHavOnePanel> ShopSpyHavOnePanel::open(int id) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->drawId = id;
    p->ten = PaperSystem::instance().drawnTen;
    std::weak_ptr<ShopSpyHavOnePanel> weak = p;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_paper_drawn"));
    screen::label(p->layout.get(), "btn_again_txt", fleetui::text("panel_paper_draw_again"));
    screen::onTap(p->layout.get(), "btn_again", [weak] {
        if (auto s = weak.lock()) s->again();
    });
    p->fill();
    return p;
}

void ShopSpyHavOnePanel::again() {
    auto& papers = PaperSystem::instance();
    if (papers.drawAgain) papers.drawAgain();
    else papers.drawPapers(drawId, ten);
}

void ShopSpyHavOnePanel::fill() {
    LayoutNode* list = layout->getNode("list");
    if (list == nullptr) return;
    list->removeAllChildren();
    const std::vector<int> none;
    // "Again" repeats the last draw's form, which a refresh may have changed.
    ten = PaperSystem::instance().drawnTen;
    const auto& drawn = PaperSystem::instance().drawnPapers;
    const auto& fresh = ten ? PaperSystem::instance().newPapers : none;
    fleetui::show(layout.get(), "txt_empty", drawn.empty());
    for (std::size_t i = 0; i < drawn.size() && i < kLines; ++i) {
        auto row = PaperDataLib::getDataByPaperId(drawn[i]);
        std::string name = row ? row->name : std::to_string(drawn[i]);
        if (std::find(fresh.begin(), fresh.end(), drawn[i]) != fresh.end()) name += "  " + fleetui::text("panel_paper_drawn_new");
        auto l = scenekit::label(name, 20, engine::Color3B::white(), {400, 30},
                                 engine::TextHAlign::Center);
        l->setName("paper_" + std::to_string(i + 1));
        l->setPosition(0, -static_cast<float>(i) * 30.0f);
        list->addChild(l);
    }
}

}  // namespace kh
