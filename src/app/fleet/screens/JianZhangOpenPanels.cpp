#include "app/fleet/screens/JianZhangOpenPanels.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainTables.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/CaptainShopRules.h"
#include "app/fleet/screens/CaptainTexts.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "engine/Sprite.h"

namespace kh {

void RecruitResult::take(const msg::DseRecruitCaptain& pkg) {
    captains.assign(pkg.captainid().begin(), pkg.captainid().end());
    owned.assign(captains.size(), false);
    for (int i = 0; i < pkg.ishave_size() && static_cast<std::size_t>(i) < owned.size(); ++i)
        owned[static_cast<std::size_t>(i)] = pkg.ishave(i);
    kind = JianZhangSystem::instance().ZhaoMuType.value_or(0);
}

bool RecruitResult::again(int times) const { return captainshop::tryRecruit(kind, times); }

void RecruitResult::drawItems(LayoutNode* root, int kind) {
    auto row = CaptainRecruitDataLib::getDataBtId(kind);
    auto price = captainshop::price(kind);
    screen::label(root, "txt_item",
                  row && price ? reply::text("panel_jianzhang_shop_have",
                                             {captainshop::itemName(row->itemId), static_cast<long long>(price->items())})
                               : std::string());
}

// A captain drawn that the player holds already turns into the pieces its
// row names (`turnPiece` of `pieceId`); the card says which and how many.
std::string RecruitResult::turnedInto(int captainId, int times) {
    auto row = CaptainDataLib::get(captainId);
    if (!row || row->pieceId == 0 || row->turnPiece <= 0 || times <= 0) return {};
    return dropLine(DROP_TYPE_CAPTAINPIECE, row->pieceId, row->turnPiece * times);
}

std::string RecruitResult::ownedText(int captainId) {
    const std::string pieces = turnedInto(captainId);
    if (pieces.empty()) return reply::text("panel_jianzhang_open_owned_kept");
    return reply::text("panel_jianzhang_open_owned", {pieces});
}

void RecruitResult::draw(LayoutNode* root, int cards) const {
    if (root == nullptr) return;
    for (int i = 1; i <= cards; ++i) {
        LayoutNode* card = root->getNode("item_" + std::to_string(i));
        if (card == nullptr) continue;
        const std::size_t at = static_cast<std::size_t>(i - 1);
        card->setVisible(at < captains.size());
        if (at >= captains.size()) continue;
        const int id = captains[at];
        if (auto bg = card->getChildAs<engine::Sprite>("img_bg")) {
            const auto image = JianZhangSystem::GetQualityBG(captaintext::tableQuality(id));
            if (image) bg->setSpriteFrame(*image);
        }
        screen::label(card, "txt_name", captaintext::tableName(id));
        screen::label(card, "txt_have", owned[at] ? ownedText(id) : reply::text("panel_jianzhang_open_new"));
    }
    drawItems(root, kind);
}

void returnToCaptainShop() { JianZhangShopPanel::open(); }

}  // namespace kh
