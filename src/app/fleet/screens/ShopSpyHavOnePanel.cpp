#include "app/fleet/screens/ShopSpyHavOnePanel.h"

#include <algorithm>

#include "app/fleet/PaperSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/PaperPartTables.h"
#include "app/base/SceneKit.h"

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
    p->fill();
    return p;
}

template <class Self>
void BlueprintDrawResult<Self>::again() {
    if (again_) again_();
    else PaperSystem::instance().drawPapers(drawId, ten);
}

template <class Self>
void BlueprintDrawResult<Self>::fill() {
    LayoutNode* list = this->layout->getNode("list");
    if (list == nullptr) return;
    list->removeAllChildren();
    const std::vector<int> none;
    // "Again" repeats the form of the draw shown, which a refresh may have changed.
    auto& papers = PaperSystem::instance();
    ten = papers.drawnTen;
    again_ = papers.drawAgain;
    const auto& drawn = papers.drawnPapers;
    const auto& fresh = ten ? papers.newPapers : none;
    fleetui::show(this->layout.get(), "txt_empty", drawn.empty());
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

template class BlueprintDrawResult<ShopSpyHavOnePanel>;
template class BlueprintDrawResult<ShopSpyHavTenForType3Panel>;

}  // namespace kh
