/*
 * Builds the draggable stage map and, separately, the plain overview map. The WorldCampaignScene
 * constructor nests the background and an elements node under bgRoot; dragging moves bgRoot alone,
 * so picture and stage icons travel together. initStage fills elements from the lookup functions
 * in CampaignMapData and can run again, since it empties the node first. The static entry points
 * reach the scene through liveWorld and do nothing while it is null. updateProcess opens the stage
 * panel when a request flag is waiting in the map data.
 */
#include "app/campaign/WorldCampaignScene.h"
#include "app/campaign/screens/WorldCampaignPanel.h"

#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneKit.h"
#include "app/campaign/CampaignMapData.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/CampaignTables.h"
#include "engine/Armature.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"

namespace kh {

using namespace scenekit;
using engine::Node;
using engine::Vec2;

namespace {

// Non-owning. The newest scene sets it, and a scene resets it only while it still points to
// itself, so an old scene destroyed late cannot unhook its successor.
WorldCampaignScene* liveWorld = nullptr;

std::vector<std::string> worldAtlases() { return {worldPath() + "worldMap", worldPath() + "campainIcon"}; }

engine::Size visible() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->director().getVisibleSize() : engine::Director::kDesignSize;
}

}  // namespace

WorldCampaignScene* WorldCampaignScene::current() { return liveWorld; }

WorldCampaignScene::WorldCampaignScene() {
    GuiManager::addResource(worldAtlases());
    container = Node::create();
    container->setName("WorldCampaignScene");
    liveWorld = this;
    // ifPlayBack is a one-time request, cleared before the delay starts so that another scene
    // built meanwhile does not send the event again. The action runs on the container and captures
    // nothing from the scene.
    if (auto* d = CampaignMapData::find(); d && d->ifPlayBack) {
        d->ifPlayBack = false;
        using namespace engine;
        container->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([] {
                                                   dispatchGameEvent(EventDefines::SCENE_SWITCH{});
                                               })}));
    }
    bgRoot = Node::create();
    bgRoot->setName("bgRoot");
    container->addChild(bgRoot);
    bg = image(worldPath() + "base" + resFormat());
    bg->setName("bg");
    bg->setScale(kScale);
    bgRoot->addChild(bg);
    elements = Node::create();
    elements->setName("elements");
    bgRoot->addChild(elements);
    // The content size is the unscaled picture, so kScale has to be applied again here;
    // clampOffset compares this size with the screen's.
    const auto natural = bg->getContentSize();
    mapSize = {natural.width * kScale, natural.height * kScale};
    screenSize = visible();
    // Dragging: the container takes every touch; stage buttons take their own taps first.
    engine::TouchListener l;
    l.hitTest = false;
    l.onBegan = [this](const engine::Touch& t) {
        dragStart_ = t.location;
        offsetStart_ = bgRoot->getPosition();
        return true;
    };
    l.onMoved = [this](const engine::Touch& t) {
        // The offset is measured from where the drag began, not from the last move. Clamped moves
        // therefore leave no drift: bringing the finger back to its start brings the map back too.
        const Vec2 moved{offsetStart_.x + t.location.x - dragStart_.x, offsetStart_.y + t.location.y - dragStart_.y};
        bgRoot->setPosition(clampOffset(moved, kTopAllowance));
    };
    container->addTouchListener(std::move(l));
}

WorldCampaignScene::~WorldCampaignScene() {
    if (liveWorld == this) liveWorld = nullptr;
}

// p is the map's centre relative to the screen's centre, and the map is expected to be at least as
// large as the screen. With W 3000 and SW 1000, x stays within -1000 to 1000: at 1200 the left
// edge would lie at -300, inside the screen's edge at -500, so x becomes 1000.
Vec2 WorldCampaignScene::clampOffset(Vec2 p, float allowance) const {
    const float W = mapSize.width, H = mapSize.height, SW = screenSize.width, SH = screenSize.height;
    if (p.x - W / 2 > -SW / 2) p.x = W / 2 - SW / 2;
    else if (p.x + W / 2 < SW / 2) p.x = SW / 2 - W / 2;
    // Only the top edge gets the allowance. With H 2000, SH 600 and allowance 60, y runs from -760
    // to 700; with allowance 0 the lower bound is -700.
    if (p.y - H / 2 > -SH / 2) p.y = H / 2 - SH / 2;
    else if (p.y + H / 2 < SH / 2 - allowance) p.y = SH / 2 - H / 2 - allowance;
    return p;
}

void WorldCampaignScene::initScene() {
    if (liveWorld) liveWorld->initStage();
}

void WorldCampaignScene::hideGiftBag(int stageId) {
    if (!liveWorld) return;
    auto it = liveWorld->giftBoxes.find(stageId);
    // The box is only hidden and stays in giftBoxes until the next clearCampaign. A stage without
    // a box is ignored.
    if (it != liveWorld->giftBoxes.end()) it->second->setVisible(false);
}

// The map shares ownership of the boxes, so it has to be emptied along with the node; otherwise
// hideGiftBag would find boxes that are no longer drawn.
void WorldCampaignScene::clearCampaign() {
    if (elements) elements->removeAllChildren();
    giftBoxes.clear();
}

void WorldCampaignScene::initStage() {
    clearCampaign();
    auto* d = CampaignMapData::find();
    if (!d) return;
    // An unset lookup counts as 0. A last id of 0 draws nothing because the loop starts at
    // kFirstStage, and a current id of 0 leaves every drawn stage locked.
    const int last = d->worldLastId ? d->worldLastId() : 0;
    const int currentId = d->currentStageId ? d->currentStageId() : 0;
    std::optional<CampaignPlace> currentPlace;
    for (int id = kFirstStage; id <= last; ++id) {
        auto stage = d->worldCampaignData ? d->worldCampaignData(id) : std::nullopt;
        // Three lookups lead to a place: the stage gives its boss index, that gives the campaign
        // number and name, and the number gives the icon's position. A gap at any step skips this
        // stage alone.
        if (!stage || stage->bossindex == 0) continue;
        auto row = d->worldStage ? d->worldStage(id, stage->bossindex) : std::nullopt;
        if (!row) continue;
        auto c = d->campaign ? d->campaign(row->first) : std::nullopt;
        if (!c) continue;
        // The current stage itself is open: with currentId 10005, stage 10005 can be entered and
        // 10006 is locked.
        const bool locked = id > currentId;
        auto name = label(row->second, 24, locked ? engine::Color3B{204, 204, 204} : engine::Color3B{255, 255, 0},
                          {300, 35.7f}, engine::TextHAlign::Center, 3);
        name->setName("name_" + std::to_string(id));
        name->setPosition(c->iconX, c->iconY + 70);
        elements->addChild(name, 100);
        if (id == currentId) {
            // Kept before the animation is tried, so the map still scrolls to this stage if the
            // highlight cannot be created.
            currentPlace = c;
            const std::string hl = worldPath() + "guankachixu";
            if (auto a = GlobalSystem::addAnimationByBone(hl + resFormat(), hl + ".plist", hl + ".xml", "guankachixu", true)) {
                a->getAnimation().play("normal", 1);
                a->setPosition(c->iconX, c->iconY);
                elements->addChild(a, 9);
            }
        }
        // A locked stage uses the grey frame for both states, so pressing it changes nothing
        // visibly; an open one switches from ".png" to "_h.png".
        const std::string normal = "#" + c->icon + (locked ? "_g.png" : ".png");
        const std::string pressed = "#" + c->icon + (locked ? "_g.png" : "_h.png");
        Node::Ptr button = engine::Button::create(normal, pressed);
        // Without a button, a bare node keeps the name and position, but it gets no click handler.
        if (!button) button = Node::create();
        button->setName("stage_" + std::to_string(id));
        button->setPosition(c->iconX, c->iconY);
        if (auto* b = dynamic_cast<engine::Button*>(button.get())) {
            // id and locked are copied into the handler, so progress made later changes a button's
            // behaviour only after initStage runs again.
            b->addEventListener([id, locked](engine::Button&, engine::Button::Event e) {
                if (e != engine::Button::Event::Click) return;
                if (locked) toast(text("ui_world_battle_res_2"));
                else WorldCampaignPanel::open(id);
            });
        }
        elements->addChild(button, 10);
        if (!locked && !c->arrowIcon.empty() && c->count > 0) {
            char buf[16];
            // The count picks the frame: 7 gives "_007.png". Since it is positive, the longest
            // result is ten digits plus five characters and the terminator, exactly the 16 bytes
            // of buf.
            std::snprintf(buf, sizeof buf, "_%03d.png", c->count);
            if (auto s = engine::Sprite::createWithSpriteFrameName(c->arrowIcon + buf)) {
                s->setPosition(c->arrowIconX, c->arrowIconY);
                s->setFlippedX(c->flipType == 1);
                s->setFlippedY(c->flipType == 2);
                s->setRotation(c->angle);
                elements->addChild(s, 5);
            }
        }
        // A stage without stars shows no slots at all. Otherwise all three are drawn and the first
        // ones filled: with star 2, slots 0 and 1 get a red star and slot 2 stays empty. The step
        // is the scaled slot width, so they sit edge to edge.
        if (stage->star > 0) {
            for (int i = 0; i < 3; ++i) {
                const float offsets[] = {-1, 0, 1};
                auto slot = image(uiCommonPath() + "world_campaign_bg_star" + resFormat());
                slot->setName("slot");
                slot->setScale(0.8f);
                slot->setPosition(c->iconX + offsets[i] * 0.8f * slot->getContentSize().width, c->iconY - 30);
                elements->addChild(slot, 99);
                if (i < stage->star) {
                    auto star = image(uiCommonPath() + "world_campaign_bg_star_red" + resFormat());
                    star->setName("star");
                    star->setScale(0.8f);
                    star->setPosition(slot->getPosition());
                    elements->addChild(star, 100);
                }
            }
        }
        // The box needs all three stars and an unclaimed reward. Order 101 puts it above the stars
        // and names at 100.
        if (stage->getreward == 0 && stage->star == 3) {
            auto box = image(iconPath() + "box_two" + resFormat());
            box->setName("gift_" + std::to_string(id));
            box->setScale(0.4f);
            box->setPosition(c->iconX + 40, c->iconY + 37);
            elements->addChild(box, 101);
            giftBoxes[id] = box;
        }
    }
    // Shifting the map by the negated icon position brings the current stage to the screen's
    // centre. The clamp wins near an edge, where the stage then sits off centre. If the current
    // stage was not drawn, the map keeps its offset.
    if (currentPlace) bgRoot->setPosition(clampOffset({-currentPlace->iconX, -currentPlace->iconY}, 0));
}

// The area number is not used. The flag is cleared before the panel opens, so one request opens it
// once.
void WorldCampaignScene::updateProcess(int) {
    auto* d = CampaignMapData::find();
    if (!d || !d->ifOpenPanel) return;
    d->ifOpenPanel = false;
    WorldCampaignPanel::open(d->stageId ? d->stageId() : 0);
}

void WorldCampaignScene::clear() {
    clearCampaign();
    SceneObject::clear();
    bg.reset();
    bgRoot.reset();
    // Releases the atlases the constructor added, after the nodes drawn from them have been let
    // go.
    GuiManager::removeResourceCache(worldAtlases());
    if (liveWorld == this) liveWorld = nullptr;
}

// ---- the overview map ----

MainWorldScene::MainWorldScene() {
    GuiManager::addResource({worldPath() + "worldMap"});
    container = Node::create();
    container->setName("MainWorldScene");
    bg = image(worldPath() + "base" + resFormat());
    container->addChild(bg);
}

void MainWorldScene::updateProcess(int currentArea, const std::vector<int>& currentCampaignList) {
    auto* e = engine::Engine::currentOrNull();
    if (!e) return;
    // Sprites are created only for loaded frames, because the code below uses the new sprite
    // without a null check.
    auto loaded = [e](const std::string& f) { return e->frames().getSpriteFrameByName(f) != nullptr; };
    const std::string areaFrame = "area_" + std::to_string(currentArea) + ".png";
    if (loaded(areaFrame)) {
        auto s = engine::Sprite::createWithSpriteFrameName(areaFrame);
        if (auto row = AreaDataLib::getDataById(currentArea))
            s->setPosition(static_cast<float>(row->posX), static_cast<float>(-row->posY));
        using namespace engine;
        // One round lasts 3.5 seconds. From the second round on, the first fade goes from 255 to
        // 255 and so acts as a one-second hold before the mark fades out and back in.
        s->runAction(RepeatForever::create(Sequence::create(
            {FadeTo::create(1, 255), FadeTo::create(1, 0), FadeTo::create(1, 255), DelayTime::create(0.5f)})));
        container->addChild(s);
    }
    for (std::size_t i = 0; i < currentCampaignList.size(); ++i) {
        if (i == 13 || i == 28) continue;  // the 14th and 29th entries are not drawn
        const std::string f = "chapter_win_" + std::to_string(currentCampaignList[i]) + ".png";
        if (!loaded(f)) continue;
        auto s = engine::Sprite::createWithSpriteFrameName(f);
        // The table's y has the opposite sign to the scene's, hence the negation. Without a table
        // row the sprite stays at its default position.
        if (auto row = CampaignDataLib::getDataById(currentCampaignList[i]))
            s->setPosition(static_cast<float>(row->posX), static_cast<float>(-row->posY));
        container->addChild(s);
        campaignList.push_back(s);
    }
}

void MainWorldScene::clear() {
    SceneObject::clear();
    bg.reset();
    GuiManager::removeResourceCache({worldPath() + "worldMap"});
}

}  // namespace kh
