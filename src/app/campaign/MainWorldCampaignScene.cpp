/*
 * Draws the campaign map one area at a time, with icons, arrows, names and stars for normal or
 * elite campaigns. gotoArea builds the background and the elements node and calls switchType,
 * which empties that node and fills it through drawNormal or drawElite. Progress comes from the
 * hooks of CampaignMapData, which may be absent or unset, so fallbacks stand in for them. One
 * scene at a time is live; it holds the shared guide target and the atlas uses until clear gives
 * them up.
 */
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/UnlockSystem.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/MainWorldStageSelectElitePanel.h"

#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneKit.h"
#include "app/campaign/CampaignMapData.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/models/FormationOptData.h"
#include "platform/Places.h"
#include "app/ports/campaign/CampaignAreaShown.h"
#include "app/ports/campaign/ChosenEliteCampaignBuilt.h"
#include "app/ports/campaign/MAINWORLD_SHOW_CAMPAIGN.h"
#include "app/ports/campaign/MAINWORLD_SWITCH_BATTLE.h"
#include "app/ports/fleet/LineUp.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/CampaignTables.h"
#include "engine/Animation.h"
#include "engine/Armature.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh {

using namespace scenekit;
using engine::Node;

namespace {

// The one scene that was allowed to build, not owned here. The constructor sets it; the destructor
// and clear reset it, each only when it points to themselves.
MainWorldCampaignScene* liveScene = nullptr;
// Weak, so the guide does not keep an icon alive after its area is cleared; getGuidestep then
// returns null.
std::weak_ptr<Node> guideTarget;

CampaignMapData* data() { return CampaignMapData::find(); }

// Calls a hook of the map data if it is set and otherwise returns the fallback, which also fixes
// the result type. Callers pass an empty function when there is no map data at all, so both cases
// end in the fallback.
template <class R, class Fn, class... A>
R ask(const Fn& fn, R fallback, A... args) {
    return fn ? fn(args...) : fallback;
}

// Pads the number to three digits: prefix "a" and 7 give "a_007.png".
std::string frameNumber(const std::string& prefix, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%03d.png", i);
    return prefix + buf;
}

}  // namespace

std::vector<std::string> MainWorldCampaignScene::atlases() {
    std::vector<std::string> out;
    for (int i = 1; i <= 7; ++i) out.push_back(worldPath() + "area_map_" + std::to_string(i));
    out.push_back(worldPath() + "campainIcon");
    return out;
}

// Compares by multiplying, so no fraction is lost to integer division. Of 30 possible stars, 30
// earned give 3, 20 give 2, 10 give 1 and 9 give 0. With nothing possible the result is 0, not the
// full three that 0 == 0 would give.
int MainWorldCampaignScene::starCount(int earned, int possible) {
    if (possible <= 0) return 0;
    if (earned == possible) return 3;
    if (3 * earned >= 2 * possible) return 2;
    if (3 * earned >= possible) return 1;
    return 0;
}

Node* MainWorldCampaignScene::getGuidestep() { return guideTarget.lock().get(); }

MainWorldCampaignScene::MainWorldCampaignScene() {
    container = Node::create();
    container->setName("MainWorldCampaignScene");
    // A second scene keeps its bare container but never becomes alive, so gotoArea and switchType
    // do nothing on it and clear releases no atlas.
    if (liveScene) {
        platform::logWarning("MainWorldCampaignScene: another campaign map is alive; nothing is built");
        return;
    }
    alive = true;
    liveScene = this;
    LoadingFrame::instance().LoadingFrame_Hide();
    // Counts one use of the icon atlas, given back in clear.
    GuiManager::addResource({worldPath() + "campainIcon"});
    frame = image("campainIcon_frame.png");
    frame->setName("frame");
    container->addChild(frame, 1);
    // The map is a destination of the curtain (the way back of a stage
    // battle, the campaign button): it opens the curtain once shown, or the
    // touches stay locked until the curtain gives up on its own.
    container->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
                                                      dispatchGameEvent(EventDefines::SCENE_SWITCH{});
                                                  })}));
    // CampaignOpen has to be read here, at construction: the first switchType clears it once the
    // area is drawn. The unlock animation starts after 2.2 seconds, and the formation check
    // follows 1.5 seconds later.
    if (data() && data()->CampaignOpen) {
        using namespace engine;
        container->runAction(Sequence::create(
            {DelayTime::create(2.2f), CallFunc::create([] {
                 UnlockSystem::instance().CampaignUnlockAnimation();
             }),
             DelayTime::create(1.5f), CallFunc::create([] {
                 auto* formation = FormationOptData::find();
                 if (formation == nullptr || !formation->getNeedGoTo()) return;
                 // Taken back before the screen opens, so one request leads to the line-up only
                 // once.
                 formation->setNeedGoTo(false);
                 places::open(ports::LineUp{.formation = true});
             })}));
    }
    using namespace EventDefines;
    // The area is checked for visibility and access before it is drawn, and CampaignAreaShown goes
    // out last, when the new icons are in place. The handlers capture this scene, so clear drops
    // both listeners.
    listen<MAINWORLD_SHOW_CAMPAIGN>(showListener_, [this](const MAINWORLD_SHOW_CAMPAIGN& e) {
        auto& w = MainWorldSystem::instance();
        w.checkAreaVisible(e.area);
        w.checkAreaEnable(e.area);
        gotoArea(e.area);
        dispatchGameEvent(ports::CampaignAreaShown{});
    });
    listen<MAINWORLD_SWITCH_BATTLE>(switchListener_, [this](const MAINWORLD_SWITCH_BATTLE& e) { switchType(e.kind); });
}

MainWorldCampaignScene::~MainWorldCampaignScene() {
    // A scene that was refused at construction must not unregister the live one when it goes.
    if (liveScene == this) liveScene = nullptr;
}

void MainWorldCampaignScene::clearArea() {
    if (bg) bg->removeFromParent();
    bg.reset();
}

// Empties the elements node but keeps it, so switchType can fill it again under the same
// background.
void MainWorldCampaignScene::clearCampaign() {
    if (elements) elements->removeAllChildren();
}

void MainWorldCampaignScene::gotoArea(int showArea) {
    if (!alive) return;
    // An area off the map is pulled to the nearest end and logged, so a bad number still shows a
    // map.
    if (showArea < CampaignMapData::kFirstArea || showArea > CampaignMapData::kLastArea) {
        const int clamped = std::clamp(showArea, CampaignMapData::kFirstArea, CampaignMapData::kLastArea);
        platform::logWarning("MainWorldCampaignScene: area " + std::to_string(showArea) + " is not on the map; showing " +
                             std::to_string(clamped));
        showArea = clamped;
    }
    area = showArea;
    clearArea();
    if (elements) elements->removeFromParent();
    // Each area atlas counts one user for the scene, released at clear.
    if (loadedAtlases_.insert(atlasOf(showArea)).second)
        GuiManager::addResource({worldPath() + "area_map_" + std::to_string(atlasOf(showArea))});
    bg = image("area_map_" + std::to_string(showArea) + resFormat());
    bg->setName("bg");
    container->addChild(bg, 0);
    elements = Node::create();
    elements->setName("elements");
    container->addChild(elements, 0);
    // Needs the new elements node, as switchType returns at once without one. With no battle type
    // to ask for, the normal campaigns are drawn.
    switchType(ask(data() ? data()->getCurrentBattleType : std::function<int()>{}, BATTLE_TYPE_NORMAL));
    // Swiping: one area per gesture, whatever the speed.
    engine::TouchListener l;
    l.swallow = true;
    l.onBegan = [this](const engine::Touch& t) {
        swipeX_ = t.location.x;
        // Each new touch may turn one page again.
        pagedThisGesture_ = false;
        return true;
    };
    l.onMoved = [this](const engine::Touch& t) {
        const float x = t.location.x;
        // A move to the left calls downArea, one to the right upArea. The flag is set before the
        // hook runs, and later moves of the same touch then turn no further page.
        if (!pagedThisGesture_ && swipeX_ - x > kSwipeStep) {
            pagedThisGesture_ = true;
            if (auto* d = data(); d && d->downArea) d->downArea();
        } else if (!pagedThisGesture_ && x - swipeX_ > kSwipeStep) {
            pagedThisGesture_ = true;
            if (auto* d = data(); d && d->upArea) d->upArea();
        }
        // Follows the finger, so the step is measured from the previous move and not from where
        // the touch began.
        swipeX_ = x;
    };
    // The listener belongs to this background, which is why every gotoArea installs a new one.
    bg->addTouchListener(std::move(l));
}

// Never returns null: when the icon frame is missing, an empty node stands at the same place, so
// the callers can still hide it or make it the guide target. That node takes no taps. The table's
// y is negated here and in the other drawing methods.
engine::Node::Ptr MainWorldCampaignScene::icon(const CampaignPlace& c, std::function<void()> tap) {
    auto b = engine::Button::create("#" + c.icon + ".png", "#" + c.icon + "_h.png");
    if (!b) {
        platform::logWarning("MainWorldCampaignScene: no icon frame " + c.icon);
        auto empty = Node::create();
        empty->setPosition(c.iconX, -c.iconY);
        elements->addChild(empty);
        return empty;
    }
    b->setName("icon_" + std::to_string(c.id));
    b->setPosition(c.iconX, -c.iconY);
    b->addEventListener([tap](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click && tap) tap();
    });
    elements->addChild(b, 10);
    return b;
}

// Shows the last frame, the finished arrow, for a campaign already open. With its unlock pending
// it starts at frame 1 and, after 1.5 seconds, plays all frames in half a second: ten frames take
// 0.05 seconds each. A row without an arrow image or frames draws nothing.
void MainWorldCampaignScene::arrow(const CampaignPlace& c, bool unlockPending) {
    if (c.arrowIcon.empty() || c.count <= 0) return;
    // The sheet has to be loaded before the sprite can be found by its frame name.
    FileManager::addPlistImage(worldPath() + c.arrowIcon + ".plist", worldPath() + c.arrowIcon + resFormat());
    auto s = engine::Sprite::createWithSpriteFrameName(frameNumber(c.arrowIcon, unlockPending ? 1 : c.count));
    if (!s) return;
    s->setName("arrow_" + std::to_string(c.id));
    s->setPosition(c.arrowIconX, -c.arrowIconY);
    if (c.flipType == 1) s->setFlippedX(true);
    if (c.flipType == 2) s->setFlippedY(true);
    s->setRotation(c.angle);
    if (unlockPending) {
        std::vector<std::string> names;
        for (int i = 1; i <= c.count; ++i) names.push_back(frameNumber(c.arrowIcon, i));
        if (auto anim = engine::Animation::createWithFrameNames(names, 0.5f / static_cast<float>(c.count))) {
            using namespace engine;
            s->runAction(Sequence::create({DelayTime::create(1.5f), Animate::create(anim)}));
        }
    }
    elements->addChild(s, 5);
}

// Lays out up to three places, left, middle and right of the icon, 0.4 of the image width apart to
// match the scale. Count 2 with 3 slots gives three slots with the left two filled; slots 0 leaves
// out the empty backgrounds. Stars take order 100, above the slots at 99.
void MainWorldCampaignScene::stars(const CampaignPlace& c, int count, int slots, const std::string& starImage) {
    for (int i = 0; i < 3; ++i) {
        const float offsets[] = {-1, 0, 1};
        if (i < slots) {
            auto slot = image(uiCommonPath() + "game_success_star_bg" + resFormat());
            slot->setScale(0.4f);
            slot->setName("slot");
            slot->setPosition(c.iconX + offsets[i] * 0.4f * slot->getContentSize().width, -c.iconY - 30);
            elements->addChild(slot, 99);
        }
        if (i < count) {
            auto star = image(uiCommonPath() + starImage + resFormat());
            star->setScale(0.4f);
            star->setName("star");
            star->setPosition(c.iconX + offsets[i] * 0.4f * star->getContentSize().width, -c.iconY - 30);
            elements->addChild(star, 100);
        }
    }
}

void MainWorldCampaignScene::switchType(int bltType) {
    if (!alive || !elements) return;
    clearCampaign();
    auto* d = data();
    const int look = ask(d ? d->getLookArea : std::function<int()>{}, area);
    const auto areaRow = AreaDataLib::getDataById(look);
    MainWorldCampaignUI::setTitle(areaRow ? areaRow->name : std::string{});
    MainWorldCampaignUI::setRewardState();
    const auto ids = ask(d ? d->campaignsOfArea : std::function<std::vector<int>(int)>{}, std::vector<int>{}, look);
    // Dropped before drawing, so that an area whose first campaign is locked leaves no target from
    // the area before.
    guideTarget.reset();
    if (bltType == BATTLE_TYPE_NORMAL) drawNormal(ids);
    else if (bltType == BATTLE_TYPE_SPECIAL) drawElite(ids);
    // Cleared only after the draw methods have read it, so the next redraw shows the icon and the
    // finished arrow without the unlock show.
    if (d) d->CampaignOpen = false;
}

// The current campaign's icon waits, grey, for the unlock show.
void MainWorldCampaignScene::handOverForUnlock(int id, Node& ic) {
    auto& u = UnlockSystem::instance();
    u.setCampaignIcon(id);
    u.addGrayPic();
    // Hidden, not removed: the node stays among the elements and can still become the guide
    // target.
    ic.setVisible(false);
}

// The campaign to clear next: a looping highlight on its icon (not while its
// unlock is still to play) and the holder of the unlock animation.
void MainWorldCampaignScene::markCurrent(float iconX, float iconY, bool unlock) {
    if (!unlock) {
        const std::string hl = worldPath() + "guankachixu";
        // If the animation cannot be built, only the highlight is missing; the holder below is
        // still added.
        if (auto a = GlobalSystem::addAnimationByBone(hl + resFormat(), hl + ".plist", hl + ".xml", "guankachixu", true)) {
            a->getAnimation().play("normal", 1);
            a->setPosition(iconX, -iconY);
            elements->addChild(a, 9);
        }
    }
    auto holder = Node::create();
    holder->setTag(105);
    elements->addChild(holder, 0);
}

// Campaigns open in id order: those up to the current one get an icon, those above it only a grey
// name. Without a hook the current id is 0, which locks every positive id.
void MainWorldCampaignScene::drawNormal(const std::vector<int>& ids) {
    auto* d = data();
    const int current = ask(d ? d->getCurrentCampaign : std::function<int()>{}, 0);
    const auto won = ask(d ? d->getwinCampaignList : std::function<std::set<int>()>{}, std::set<int>{});
    const bool unlock = d && d->CampaignOpen;
    bool first = true;
    for (int id : ids) {
        auto c = d && d->campaign ? d->campaign(id) : std::nullopt;
        // A campaign without a row is skipped before first is cleared, so the guide target falls
        // to the first one that has a row, if it is open.
        if (!c) continue;
        auto name = label(c->name, 24, {255, 255, 0}, {300, 35.7f}, engine::TextHAlign::Center, 3);
        name->setName("name_" + std::to_string(id));
        name->setPosition(c->iconX, -c->iconY + 70);
        elements->addChild(name, 100);
        if (id <= current) {
            if (id == current) markCurrent(c->iconX, c->iconY, unlock);
            const int cid = id;
            auto ic = icon(*c, [cid] {
                AudioManager::playSound(SOUND_BTN);
                send([](SocketSender& s) { s.DceGuildScienceList(); });
                auto& w = MainWorldSystem::instance();
                // Set before the enter request goes out, so it is already in place when an answer
                // comes.
                w.IsOpenNormalStagePanel.set(true);
                w.sendEnterCampaign(cid, BATTLE_TYPE_NORMAL);
            });
            arrow(*c, unlock && id == current);
            // Only campaigns already won show stars. 6 of 9 gives two; with no star hook the pair
            // is 0 and 0, which draws three empty slots.
            if (won.count(id)) {
                const auto [earned, possible] = d->campaignStars ? d->campaignStars(id) : std::pair<int, int>{0, 0};
                stars(*c, starCount(earned, possible), 3, "Silver-star_03");
            }
            if (unlock && id == current) handOverForUnlock(id, *ic);
            if (first) guideTarget = ic;
        } else {
            name->setColor({204, 204, 204});
        }
        first = false;
    }
}

// Unlike the normal map, an id is open when checkSpecial returns an entry, whatever the current
// campaign is. That one only decides the highlight and the unlock show.
void MainWorldCampaignScene::drawElite(const std::vector<int>& ids) {
    auto* d = data();
    const int current = ask(d ? d->getCurrentSpecialCampaign : std::function<int()>{}, 0);
    const bool unlock = d && d->CampaignOpen;
    bool first = true;
    for (int id : ids) {
        auto c = d && d->campaign ? d->campaign(id) : std::nullopt;
        if (!c) continue;
        const auto eliteName = d->eliteName ? d->eliteName(id) : std::nullopt;
        auto name = label(eliteName.value_or(c->name), 24, {255, 255, 0}, {300, 35.7f}, engine::TextHAlign::Center, 3);
        name->setName("name_" + std::to_string(id));
        name->setPosition(c->iconX, -c->iconY + 70);
        elements->addChild(name, 100);
        auto entry = d->checkSpecial ? d->checkSpecial(id) : std::nullopt;
        if (entry) {
            if (id == current) markCurrent(c->iconX, c->iconY, unlock);
            const int star = entry->star.value_or(0);
            const int cid = id;
            auto ic = icon(*c, [cid, star] {
                AudioManager::playSound(SOUND_BTN);
                MainWorldStageSelectSpecialPanel::open(cid);
                // The count is captured when the icon is drawn, and a missing one is kept as 0.
                MainWorldSystem::instance().oldStar = star;
            });
            // The last two digits of the stage id name the campaign, so 1207 matches campaign 7.
            // The event goes out once its icon exists, and the id is then zeroed so a redraw does
            // not send it again.
            if (auto& w = MainWorldSystem::instance(); w.Show_SpecialStageID != 0 && w.Show_SpecialStageID % 100 == id) {
                dispatchGameEvent(ports::ChosenEliteCampaignBuilt{.campaign = id});
                w.Show_SpecialStageID = 0;
            }
            arrow(*c, unlock && id == current);
            // Here the star count is used as it is, not worked out from a share. Count 2 draws
            // three slots and two stars; 0 draws nothing, not even slots.
            if (entry->star) stars(*c, *entry->star, *entry->star > 0 ? 3 : 0, "game_success_star");
            if (unlock && id == current) handOverForUnlock(id, *ic);
            if (first) guideTarget = ic;
        } else {
            name->setColor({125, 125, 125});
        }
        first = false;
    }
}

void MainWorldCampaignScene::clear() {
    if (elements) elements->removeAllChildren();
    SceneObject::clear();
    bg.reset();
    showListener_.reset();
    switchListener_.reset();
    // Gives back exactly the atlases this scene counted: the icons and one per entry in
    // loadedAtlases_. As alive turns false below, a second clear releases nothing twice, and a
    // late gotoArea or switchType has no effect.
    if (alive) {
        std::vector<std::string> release{worldPath() + "campainIcon"};
        for (int a : loadedAtlases_) release.push_back(worldPath() + "area_map_" + std::to_string(a));
        GuiManager::removeResourceCache(release);
    }
    loadedAtlases_.clear();
    if (liveScene == this) liveScene = nullptr;
    alive = false;
    guideTarget.reset();
}

}  // namespace kh
