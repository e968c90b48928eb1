/*
 * Opens the blueprint screens once their data has arrived, draws the pointer on the campaign map
 * and keeps the results of blueprint draws. The source and outcome screens work in two steps: a
 * show method stores the id and raises a flag, then openPieceFromPanel consumes the flag and opens
 * the screen. Draws run from drawPapers through paperOwned to showDraw, which share newPapers and
 * collectingNew.
 */
#include "app/fleet/PaperSystem.h"

#include "app/fleet/FleetKit.h"
#include "app/shell/core/Config.h"
#include "app/kit/FileManager.h"
#include "app/base/SceneKit.h"
#include "app/kit/UiLayers.h"
#include "app/fleet/screens/ChangePanel.h"
#include "app/fleet/screens/PaperPanel.h"
#include "app/ports/campaign/PieceStageLists.h"
#include "platform/Places.h"
#include "app/ports/RequestTakers.h"
#include "app/fleet/screens/PaperPieceFromPanel.h"
#include "app/fleet/screens/PaperPieceOutComePanel.h"
#include "app/fleet/screens/QualityPanel.h"
#include "app/fleet/screens/ShopSpyHavOnePanel.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Engine.h"
#include "engine/IntervalActions.h"
#include "engine/LayerColor.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

namespace kh {

namespace {
constexpr int BATTLE_TYPE_SPECIAL = 2;  // the elite campaign's stage-list kind
}

void PaperSystem::openPanel() {
    if (!PaperSystem_Open) return;
    // Every piece list comes here while the flag is set (the shipyard and the
    // source screens ask for it too): one screen, refreshed by the later lists.
    if (PaperPanel::isOpen()) {
        PaperPanel::refresh();
        return;
    }
    // The open mark is set only when the panel really came up.
    if (PaperPanel::open()) open = true;
}

void PaperSystem::openQualityPanel() {
    QualityPanel::open();
}

void PaperSystem::openChangePanel(int item, int type) {
    ChangePanel::open(item, type);
}

void PaperSystem::SetSalePaper(const std::vector<SocketSender::PaperCount>& list) {
    if (auto* s = fleet::sender()) s->SetSalePaper(list);
}

void PaperSystem::GetPaperPiece() {
    if (auto* s = fleet::sender()) s->GetPaperPiece();
}

void PaperSystem::loadCampaign(bool withPieces) {
    // The stage lists are asked for first and the piece counts second; captains skip the second
    // request.
    places::open(ports::PieceStageLists{});
    if (withPieces) GetPaperPiece();
}

void PaperSystem::showPicecFromPanel(int paperId) {
    fleet::showFrame(1);
    // The flag, id and type are set before loadCampaign, since openPieceFromPanel reads them when
    // the replies come.
    Piece_From_Panel_flag = true;
    showPaperId = paperId;
    showPaperType = 1;
    loadCampaign(true);
}

void PaperSystem::showCaptainPicecFromPanel(int captainId) {
    fleet::showFrame(1);
    Piece_From_Panel_flag = true;
    showPaperId = captainId;
    // Type 2 marks the id as a captain's and becomes the true second argument of
    // PaperPieceFromPanel::open.
    showPaperType = 2;
    loadCampaign(false);
}

void PaperSystem::showPieceOutComePanel(int paperId, ShipOptData::EntryPtr ship) {
    fleet::showFrame(1);
    Piece_OutCome_Panel_flag = true;
    showPaperId = paperId;
    showShipItem = std::move(ship);
    loadCampaign(true);
}

bool PaperSystem::servesWaitingScreens(int stageKind) {
    // Tells whether a stage list of this kind may open the waiting screens: kinds 3, 4, 5, 6 and
    // 40 may not, any other may.
    return stageKind != 3 && stageKind != 4 && stageKind != 40 && stageKind != 5 && stageKind != 6;
}

void PaperSystem::openPieceFromPanel() {
    if (Piece_From_Panel_flag) {
        // Lowered before opening, so a further stage list does not open the screen again.
        Piece_From_Panel_flag = false;
        PaperPieceFromPanel::open(showPaperId, showPaperType == 2);
    }
    if (Piece_OutCome_Panel_flag) {
        Piece_OutCome_Panel_flag = false;
        PaperPieceOutComePanel::open(showPaperId, showShipItem);
    }
}

std::shared_ptr<engine::Node> PaperSystem::CreateClippingNode(engine::Vec2 worldPos, float width, float height) {
    auto* engine = engine::Engine::currentOrNull();
    if (engine == nullptr) return nullptr;
    const engine::Size screen = engine->director().getVisibleSize();
    auto root = engine::Node::create();
    root->setName("stage_pointer");
    auto layer = engine::LayerColor::create({0, 0, 0, 0}, screen);
    root->addChild(layer);

    const std::string tutorial = Config::instance().RES_TUTORIAL_PATH;
    const std::string format = scenekit::resFormat();
    if (auto arrow = scenekit::image(tutorial + "tutorial_arrow" + format)) {
        const float arrowWidth = arrow->getContentSize().width;
        // Places the arrow to the right of the target with a gap of 20. For a target 120 wide and
        // an arrow 80 wide, the offset from worldPos is 60 + 40 + 20 = 120.
        arrow->setPosition(worldPos.x + width / 2 + arrowWidth / 2 + 20, worldPos.y);
        // The two moves cancel out, so the arrow swings 20 units over one second without drifting.
        arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.5f, {-20, 0}), engine::MoveBy::create(0.5f, {20, 0})})));
        layer->addChild(arrow);
    }
    // The sheet has to be loaded before the animation and the sprite look their frames up by name.
    FileManager::addPlistImage(tutorial + "tutorial.plist", tutorial + "tutorial" + format);
    std::vector<std::string> frames;
    for (int i = 1; i <= 14; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "tutorial_frame_%03d.png", i);
        frames.emplace_back(name);
    }
    auto holder = engine::Node::create();
    holder->setTag(kFrameTag);
    holder->setPosition(worldPos);
    // The frame is scaled as 100 units wide and high, with a margin of 8: a 120 by 100 target
    // gives 1.28 and 1.08.
    holder->setScale((width + 8) / 100, (height + 8) / 100);
    // Fourteen frames at 1/14 second each make one round per second.
    if (auto anim = engine::Animation::createWithFrameNames(frames, 1.0f / 14)) {
        auto sprite = engine::Sprite::createWithSpriteFrameName(frames.front());
        if (sprite) {
            sprite->runAction(engine::RepeatForever::create(engine::Animate::create(anim)));
            holder->addChild(sprite);
        }
    }
    root->addChild(holder);

    // The first touch anywhere takes the pointer away and is not claimed, so
    // the button under it is pressed all the same.
    std::weak_ptr<engine::Node> weak = root;
    engine::TouchListener touch;
    touch.hitTest = false;
    touch.onBegan = [weak](const engine::Touch&) {
        if (auto r = weak.lock()) {
            r->setVisible(false);
            // Removed after the touch's dispatch, not from inside it.
            if (auto* e = engine::Engine::currentOrNull())
                e->scheduler().scheduleOnce([weak](float) {
                    if (auto r2 = weak.lock()) r2->removeFromParent();
                }, 0.0f);
        }
        return false;
    };
    layer->addTouchListener(std::move(touch));

    // Shifts by half the visible size, -640 and -360 on a 1280 by 720 screen, so that world
    // positions fit a layer whose origin is mid-screen.
    root->setPosition(-screen.width / 2, -screen.height / 2);
    if (auto* alert = UiLayers::instance().layer(UiLayers::Alert)) alert->addChild(root);
    return root;
}

std::shared_ptr<engine::Node> PaperSystem::onStepSpecialStage(engine::Node& icon) {
    return CreateClippingNode(icon.convertToWorldSpace({0, 0}), 120, 100);
}

namespace {

// The node named `name` below `root`, depth first; nullptr when none is.
engine::Node* findNamed(engine::Node& root, const std::string& name) {
    // The root itself can match, null children are skipped and the first match in depth-first
    // order wins.
    if (root.getName() == name) return &root;
    for (const auto& c : root.getChildren())
        if (auto* n = c ? findNamed(*c, name) : nullptr) return n;
    return nullptr;
}

}  // namespace

// The campaign map names the elite campaign it built; the pointer needs that
// campaign's icon ("icon_<id>") in the running scene. A map that is still
// being built is in the scene by the next frame.
void PaperSystem::onStepSpecialStage(int campaign) {
    const std::string name = "icon_" + std::to_string(campaign);
    // Captures the name by value because the scheduler may run it after this method has returned.
    // It reports whether the icon was found.
    auto point = [name] {
        auto* e = engine::Engine::currentOrNull();
        engine::Scene* scene = e ? e->director().getRunningScene() : nullptr;
        engine::Node* icon = scene ? findNamed(*scene, name) : nullptr;
        if (icon) onStepSpecialStage(*icon);
        return icon != nullptr;
    };
    // Tries at once and, failing that, a single time more through the scheduler; after that no
    // pointer is shown.
    if (point()) return;
    if (auto* e = engine::Engine::currentOrNull()) e->scheduler().scheduleOnce([point](float) { point(); }, 0.0f);
}

void PaperSystem::drawPapers(int id, bool ten) {
    if (ten) {
        // Cleared and switched on before the request, so that papers reported while the draw is
        // under way land in a fresh list.
        newPapers.clear();
        collectingNew = true;
    }
    // The blueprint screen's draw, never the shop's first scouting draw.
    ports::PlainRequests plain;
    SocketSender::instance().ShopSpy(id, 1, ten);
}

void PaperSystem::drawHundred(int id) { SocketSender::instance().ShopSpy(id, 1, false, std::nullopt, true); }

void PaperSystem::paperOwned(int paperId) {
    // Papers count as new only between a ten draw's request and its showDraw.
    if (collectingNew) newPapers.push_back(paperId);
}

void PaperSystem::showDraw(const std::vector<int>& papers, bool ten, int id, std::function<void()> again,
                           std::vector<int> items) {
    // The results are stored before a panel opens or refreshes, so the panel can read them from
    // here.
    drawnPapers = papers;
    drawnKind = id;
    drawnTen = ten;
    drawAgain = std::move(again);
    drawItems = std::move(items);
    // A ten draw shows on its own screen, a single draw on the single's.
    if (ten) {
        if (ShopSpyHavTenForType3Panel::isOpen()) ShopSpyHavTenForType3Panel::refresh();
        else ShopSpyHavTenForType3Panel::open(id);
    } else if (ShopSpyHavOnePanel::isOpen()) {
        ShopSpyHavOnePanel::refresh();
    } else {
        ShopSpyHavOnePanel::open(id);
    }
    // Collecting ends only once the screen is up. The list itself stays until the next ten draw
    // clears it.
    if (ten) collectingNew = false;
}

}  // namespace kh
