/*
 * Offers another set of fights at a stage, with the price of the next purchase and the number of
 * purchases left. The purchases made today come from the stage's server data and the limit and
 * price list from its table row; open puts both together once, and the buy button hands the stage
 * to StageCountSystem.
 */
#include "app/campaign/screens/BuyStageCountPanel.h"

#include "app/campaign/StageCountSystem.h"
#include "app/tables/StageTables.h"
#include "app/tables/TableEngine.h"
#include "app/models/MainStageOptData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignScreenKit.h"

namespace kh {

using namespace campaignkit;

// The prices stand in one text parted by "|". With "50|100|200", no purchase yet gives 50, one
// gives 100 and five give 200. An unknown stage or an empty list gives 0.
int BuyStageCountPanel::price(int stageId, int bought) {
    const auto row = StageDataLib::getDataById(stageId);
    if (!row) return 0;
    std::vector<int> prices;
    std::size_t from = 0;
    const std::string& s = row->resetCost;
    while (from <= s.size()) {
        const auto at = s.find('|', from);
        const std::string part = s.substr(from, at == std::string::npos ? std::string::npos : at - from);
        // Empty parts are skipped and take no place in the order: "10||20" holds two prices.
        if (!part.empty()) prices.push_back(static_cast<int>(library::toint(part)));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    if (prices.empty()) return 0;
    // The lower bound comes before the cast, as a negative number would turn into a huge index and
    // pick the last price.
    return prices[std::min<std::size_t>(static_cast<std::size_t>(std::max(bought, 0)), prices.size() - 1)];
}

std::shared_ptr<BuyStageCountPanel> BuyStageCountPanel::open(int stageId) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->stage_ = stageId;
    const auto row = StageDataLib::getDataById(stageId);
    const auto* e = MainStageOptData::instance().getNormalstageOptBy(stageId);
    // A stage without server data counts as not bought today.
    const int bought = e && e->serverData ? e->serverData->todaybuycnt() : 0;
    setText(p->layout.get(), "txt_title", numText("BuyStageCountPanel_txt_title"));
    setText(p->layout.get(), "txt_introduce_2", numText("BuyStageCountPanel_txt_price", {price(stageId, bought)}));
    setText(p->layout.get(), "btn_buy/txt_name", numText("BuyStageCountPanel_btn_buy"));
    setText(p->layout.get(), "btn_cancel/txt_name", numText("BuyStageCountPanel_btn_cancel"));
    if (auto* intro = find(p->layout.get(), "txt_introduce_1")) {
        auto line = scenekit::label(
            numText("BuyStageCountPanel_txt_left", {row ? row->resetCount - bought : 0, row ? row->resetCount : 0}), 20,
            {255, 255, 255}, {}, engine::TextHAlign::Left);
        line->setName("txt_left");
        line->setAnchorPoint({0, 0.5f});
        intro->addChild(line);
    }
    // The tap only passes the stage on; it does not close the panel.
    onTap(p->layout.get(), "btn_buy/btn_red", [stageId] {
        StageCountSystem::instance().BuyStageCount(stageId);
    });
    onTap(p->layout.get(), "btn_cancel/btn_blue", [] { close(); });
    return p;
}

}  // namespace kh
