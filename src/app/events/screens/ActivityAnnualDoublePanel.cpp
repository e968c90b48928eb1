/*
 * Builds a notice whose three offers share one numbering: button i names the nodes btn_i and
 * total_i, picks the label text and selects the entry in offerOf. A tap goes through pressOffer,
 * which checks the player's level and then either shows a toast or closes the notice and opens the
 * mode. The atlases are added before the build and handed back on a failed build or on close.
 */
#include "app/events/screens/ActivityAnnualDoublePanel.h"

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/GiftEventKit.h"
#include "app/tables/StageTables.h"
#include "app/kit/ColorLabel.h"
#include "app/kit/GuiManager.h"
#include "app/ports/services/ActiveGame.h"
#include "platform/Places.h"

namespace kh {

namespace {

std::vector<std::string> annualDoubleAtlases() { return {scenekit::uiPath() + "panel_activity_zongheng/panel_activity_zongheng"}; }

// The level a play-game line asks for: that of the special stage it starts with.
int annualLineLevel(int line) {
    // Two lookups, from line to stage and from stage to its row; if either finds nothing the level
    // is 0, which holds no player back.
    const auto stage = PlayGameStageDataLib::getStageDataById(line);
    const auto row = stage ? StageSpecialDataLib::getConverted(*stage) : nullptr;
    return row ? row->reqStage : 0;
}

// Empties a holder node and puts a centred label in it.
void annualCentred(LayoutNode* root, const std::string& holder, const std::shared_ptr<ColorLabel>& label) {
    auto* node = root ? root->findPath(holder).get() : nullptr;
    if (!node || !label) return;
    node->removeAllChildren();
    label->layer->setName("text");
    // Shifted left by half its width: a label 300 wide starts at x -150, so its middle falls on
    // the holder's origin.
    label->layer->setPosition({-label->width / 2, 0});
    node->addChild(label->layer);
}

}  // namespace

std::optional<ActivityAnnualDoublePanel::Offer> ActivityAnnualDoublePanel::offerOf(int button) {
    switch (button) {
        case 1: return Offer{annualLineLevel(1), 2};
        case 2: return Offer{annualLineLevel(4), 23};
        case 3: return Offer{25, 5};
        default: return std::nullopt;
    }
}

void ActivityAnnualDoublePanel::pressOffer(int button) {
    const auto offer = offerOf(button);
    if (!offer) return;
    // The required level itself passes: for button 3, level 24 gets the toast and 25 goes on.
    if (giftkit::level() < offer->level) {
        reply::toast("ui_main_function_scientific", {static_cast<long long>(offer->level)});
        return;
    }
    close();
    places::open(ports::ActiveGame{offer->target});
}

std::shared_ptr<ActivityAnnualDoublePanel> ActivityAnnualDoublePanel::open() {
    if (auto p = panel()) return p;
    const auto dates = giftkit::eventDates(kEntry);
    GuiManager::addResource(annualDoubleAtlases());
    auto p = build(kLayout);
    if (!p) {
        GuiManager::removeResourceCache(annualDoubleAtlases());
        return nullptr;
    }
    // Today's visit: the entry's red dot goes until tomorrow.
    AnnualDoubleSystem::setFirstChapterRedPot();

    auto* root = p->layout.get();
    screen::onTap(root, "close", [] { close(); });
    for (int i = 1; i <= kOffers; ++i) {
        const std::string btn = "btn_" + std::to_string(i);
        screen::label(root, btn + "/txt_name", scenekit::text("panel_activity_zongheng_btn_text_1"));
        // Captured by value, since the loop's counter is gone by the time of a tap.
        screen::onTap(root, btn + "/btn", [i] { pressOffer(i); });
    }

    const engine::Color3B white{255, 255, 255}, gold{255, 210, 0};
    auto line = ColorLabel::create(900, 30, 20);
    if (dates) {
        line->addString(scenekit::text("panel_activity_zongheng_text_1"), "", white);
        line->addString(*dates, "", gold);
    } else {
        line->addString(scenekit::text("panel_yy_activite_money_rank_3"), "", gold);
    }
    annualCentred(root, "time", line);
    for (int i = 1; i <= kOffers; ++i) annualCentred(root, "total_" + std::to_string(i), AnnualDoubleSystem::GetColorLabelByIndex(i));
    return p;
}

void ActivityAnnualDoublePanel::closePanel() {
    // Asked before the base class closes the panel, so the atlases are handed back for an open
    // screen and left alone when none is open.
    if (isOpen()) GuiManager::removeResourceCache(annualDoubleAtlases());
    ReplyScreen::closePanel();
}

}  // namespace kh
