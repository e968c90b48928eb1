#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/campaign/screens/CampaignAwardScreens.h"

#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/SceneSystem.h"
#include "app/kit/AudioManager.h"
#include "app/kit/ColorLabel.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/tables/VirtualBattleTables.h"
#include "engine/Button.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

#include <optional>
#include <utility>
#include "app/ports/campaign/CampaignMapLeft.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/activities/ActivitySwitches.h"
#include "app/ports/events/EventBanners.h"
#include "platform/Places.h"
#include "app/ports/campaign/ScriptedFightMapBack.h"
#include "app/base/TutorialManager.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/StartupGlobals.h"

namespace kh {

using namespace campaignkit;

namespace {

MainWorldCampaignUI* liveCampaignUI = nullptr;

constexpr int kRechargeLevel = 6;

const char* arrowOf(int side) { return side == 1 ? "btn_areaLeft" : "btn_areaRight"; }
const char* lockedOf(int side) { return side == 1 ? "areaLeft_l" : "areaRight_l"; }

bool normalKind() {
    auto& w = MainWorldSystem::instance();
    return w.getCurrentBattleType() != MainWorldSystem::BATTLE_TYPE_SPECIAL;
}

// The elite tab's action: the controller gates it by level and asks for the
// elite map.
void enterElite() {
    MainWorldSystem::instance().sendEnterSpecial();
}

void addEffect(engine::Node* holder, const char* name, float scale = 1) {
    if (!holder) return;
    if (auto p = GlobalSystem::addParticial(name)) {
        p->setScale(scale);
        holder->addChild(p);
    }
}

}  // namespace

std::vector<std::string> MainWorldCampaignUI::atlases() {
    const std::string ui = scenekit::uiPath();
    return {ui + "ui_mainworldcampaign/ui_mainworldcampaign", ui + "panel_tutorial/panel_tutorial",
            ui + "panel_reward_double/panel_reward_double", ui + "panel_stageselect_normal/panel_stageselect_normal"};
}

MainWorldCampaignUI::MainWorldCampaignUI() {
    GuiManager::addResource(atlases());
    root_ = loadScreen(kLayout, "MainWorldCampaignUI");
    container = root_;
    liveCampaignUI = this;
    // The top and the bottom rows keep to the screen's edges.
    GlobalSystem::resetTopList({find(root_.get(), "top")});
    GlobalSystem::resetBottomList({find(root_.get(), "bottom")});
    const bool normal = normalKind();
    buildTabs(normal);
    LayoutNode* r = root_.get();
    onTap(r, "topRight", [] {
        AudioManager::playSound(SOUND_BTN);
        goHome();
    });
    buildRewardBoxes(normal);
    placeArrows();
    buildBottomButtons(normal);
    showRewardDouble();
    followJumps();
    showRechargeDouble();
    followLateJumps();
}

// The tab of the kind shown is disabled, in the gold tab image; the other
// one asks for its map, whose reply builds the map again in that kind.
void MainWorldCampaignUI::buildTabs(bool normal) {
    LayoutNode* r = root_.get();
    setText(r, "top/btn_normal/txt_name", numText("ui_mainWorld_battle_normal"));
    setText(r, "top/btn_special/txt_name", numText("ui_mainWorld_battle_special"));
    const std::string gold = GlobalSystem::translatePicResType("#tab_bar_btn_gold.png", true);
    for (const auto& [path, shown] : {std::pair{"top/btn_normal/btn_redLab", normal}, std::pair{"top/btn_special/btn_redLab", !normal}})
        if (auto* b = dynamic_cast<engine::Button*>(find(r, path))) {
            b->loadTextures(b->normalImage(), b->pressedImage(), gold);
            b->setEnabled(!shown);
        }
    onTap(r, "top/btn_normal/btn_redLab", [] {
        MainWorldSystem::instance().sendEnterNormal();
    });
    onTap(r, "top/btn_special/btn_redLab", [] { enterElite(); });
    show(r, "all_star", normal);
}

// Both looks of the shown kind's box open its chapter-award panel on the
// shown area's campaigns.
void MainWorldCampaignUI::buildRewardBoxes(bool normal) {
    LayoutNode* r = root_.get();
    setText(r, "bottom/reward_label", numText("panel_stage_reward_title"));
    for (const char* box : {"bottom/normal_reward", "bottom/special_reward"}) {
        const std::string b = box;
        addEffect(find(r, b + "/redpot"), "stage_reward_1");
        addEffect(find(r, b + "/redpot"), "stage_reward_2");
        addEffect(find(r, b + "/redpot_back"), "stage_reward_3", 0.7f);
        for (const char* look : {"/btn", "/btn_open"}) {
            onTap(r, b + look, [] {
                const int area = MainWorldSystem::instance().getLookArea();
                if (normalKind()) NormalStageRewardPanel::open(area);
                else SpecialStageRewardPanel::open(area);
            });
        }
    }
    show(r, "bottom/normal_reward", normal);
    show(r, "bottom/special_reward", !normal);
}

// The arrows stand just inside the screen's edges, their red dots beside
// them; the locked looks wait until an area beyond the newest reached is
// next. The previous side's locked arrow takes no touch, the next side's
// says the area is not open yet.
void MainWorldCampaignUI::placeArrows() {
    LayoutNode* r = root_.get();
    const auto [left, right] = GlobalSystem::getLeftAndRight();
    auto place = [r](const char* arrow, const char* locked, const char* flag, float x) {
        auto* a = find(r, arrow);
        if (!a) return;
        const float dx = x - a->getPositionX();
        a->setPositionX(x);
        if (auto* l = find(r, locked)) l->setPositionX(x);
        if (auto* f = find(r, flag)) f->setPositionX(f->getPositionX() + dx);
    };
    place("btn_areaLeft", "areaLeft_l", "flag_left", left + 23);
    place("btn_areaRight", "areaRight_l", "flag_right", right - 24);
    for (const char* locked : {"areaLeft_l", "areaRight_l"}) {
        show(r, locked, false);
        if (auto* b = find(r, locked)) b->setColor({128, 128, 128});
    }
    for (const char* flag : {"flag_left", "flag_right"}) show(r, flag, false);
    onTap(r, "btn_areaLeft", [] {
        MainWorldSystem::instance().upArea();
    });
    onTap(r, "btn_areaRight", [] {
        MainWorldSystem::instance().downArea();
    });
    onTap(r, "areaRight_l", [] { scenekit::toast(scenekit::text("ui_mainWorld_notOpen")); });
}

void MainWorldCampaignUI::buildBottomButtons(bool normal) {
    LayoutNode* r = root_.get();
    // The campaign ranking (type 2 normal, 3 elite); in store review the
    // button leads home instead.
    if (StartupGlobals::instance().inStoreReview()) {
        setText(r, "bottom/txt_rank", numText("ui_campBattle_return"));
        onTap(r, "bottom/btn_rank", [] {
            MainWorldSystem::instance().clearLookArea();
            SceneSystem::instance().initBaseScene();
        });
    } else {
        setText(r, "bottom/txt_rank", numText("ui_mainWorld_rank"));
        onTap(r, "bottom/btn_rank", [normal] { openMainWorldRank(normal ? 2 : 3); });
    }
    setText(r, "bottom/btn_quick/txt_name", numText("ui_mainWorld_quick_sweep"));
    onTap(r, "bottom/btn_quick/btn_red", [normal] { QuickSweepPanel::tryOpen(normal); });
    setText(r, "bottom/txt_change", numText("ui_mainWorld_change"));
    onTap(r, "bottom/btn_change", [] { places::open(ports::LineUp{.formation = true}); });
}

// The reward double's banner: while the offer runs and the player is not
// below its level, with the offer's small title and its sparkle.
void MainWorldCampaignUI::showRewardDouble() {
    LayoutNode* r = root_.get();
    auto* banner = find(r, "reward_double");
    if (!banner) return;
    const bool on = ports::ActivitySwitches::get().getJiangLiDaFanBeiIsOpenFlag() && !ports::EventBanners::get().rewardDoubleIsLimitLv();
    banner->setVisible(on);
    if (!on) return;
    if (auto* img = dynamic_cast<engine::Sprite*>(find(r, "reward_double/img")))
        img->setSpriteFrame(ports::EventBanners::get().rewardDoubleSmallTitle());
    addEffect(find(r, "reward_double/img_node"), "xingxing");
}

// The recharge double's banner: from level 6 in the first week after
// registration, and in the second while that day's seven-day recharge is
// waiting or claimed; in the reward double's place when that one is hidden.
void MainWorldCampaignUI::showRechargeDouble() {
    LayoutNode* r = root_.get();
    auto* banner = find(r, "recharge_double");
    if (!banner) return;
    auto& player = PlayerOptData::instance();
    const int day = player.getRegDayCount();
    bool on = false;
    if (player.getLevel() >= kRechargeLevel) {
        if (day >= 1 && day <= 7) {
            on = true;
        } else if (day >= 8 && day <= 14) {
            const auto state = ports::EventBanners::get().likeRechargeDayState(day);
            on = state && (*state == 1 || *state == 2);
        }
    }
    banner->setVisible(on);
    auto* reward = find(r, "reward_double");
    if (on && reward && !reward->isVisible()) banner->setPositionY(reward->getPositionY());
}

// Jumps other screens left for the map, each taken once: the daily tasks'
// elite campaign and world campaign, the adviser's, the reward double's and
// a blueprint source's elite campaign.
void MainWorldCampaignUI::followJumps() {
    auto& tasks = DayMissionSystem::instance();
    if (std::exchange(tasks.special_flag, false)) enterElite();
    if (std::exchange(tasks.world_campaign_flag, false)) {
        MainWorldSystem::instance().setIfOpenWorldCampaign(true);
        scenekit::send([](SocketSender& s) { s.RequestWorldCampaign(); });
    }
    if (auto* w = MainWorldSystem::find(); w && std::exchange(w->eliteOnNextEntry, false)) enterElite();
    if (std::exchange(MainWorldSystem::instance().Show_IsSpecialStage, false)) enterElite();
}

// Then the achievements' elite campaign, and the tutorial's scripted battle:
// the map back from it resumes the tutorial a second later.
void MainWorldCampaignUI::followLateJumps() {
    if (std::exchange(ChengJiuSystem::instance().special_flag, false)) enterElite();
    if (VirtualBattleShipDataLib::isReplaceVirtualData()) {
        VirtualBattleShipDataLib::setReplaceVirtualData(false);
        GameTimer::after(1.0, [] { dispatchGameEvent(ports::ScriptedFightMapBack{}); });
    }
}

MainWorldCampaignUI::~MainWorldCampaignUI() {
    if (liveCampaignUI == this) liveCampaignUI = nullptr;
}

void MainWorldCampaignUI::clear() {
    if (liveCampaignUI == this) liveCampaignUI = nullptr;
    SceneObject::clear();
    root_.reset();
    GuiManager::removeResourceCache(atlases());
}

MainWorldCampaignUI* MainWorldCampaignUI::current() { return liveCampaignUI; }

// The normal award box, by the look it shows (the one a touch reaches).
engine::Node* MainWorldCampaignUI::getGuidestep() const {
    auto* open = find(root_.get(), "bottom/normal_reward/btn_open");
    return open && open->isVisible() ? open : find(root_.get(), "bottom/normal_reward/btn");
}

void MainWorldCampaignUI::goHome() {
    // Home from the map ends the tutorial's hold on it: its first-run flag
    // and its overlay go, and the pause it set at level 2.
    if (auto* t = TutorialManager::find()) {
        if (PlayerOptData::instance().getLevel() == 2) t->pause = false;
        t->first = false;
    }
    dispatchGameEvent(ports::CampaignMapLeft{});
    MainWorldSystem::instance().clearLookArea();
    SceneSystem::instance().initBaseScene();
}

engine::Node* MainWorldCampaignUI::getGuidestepClose() const { return find(root_.get(), "topRight"); }

void MainWorldCampaignUI::setTitle(const std::string& text) {
    if (liveCampaignUI) setText(liveCampaignUI->root(), "top/txt_title", text);
}

void MainWorldCampaignUI::setRewardState() {
    if (!liveCampaignUI) return;
    LayoutNode* r = liveCampaignUI->root();
    auto& w = MainWorldSystem::instance();
    const bool normal = normalKind();
    const auto look = w.areaAwardLook(w.getLookArea(), normal);
    show(r, "bottom/normal_reward", normal);
    show(r, "bottom/special_reward", !normal);
    const std::string box = normal ? "bottom/normal_reward" : "bottom/special_reward";
    show(r, box + "/redpot", look.ready);
    show(r, box + "/redpot_back", look.ready);
    show(r, box + "/btn_open", look.opened);
    show(r, box + "/btn", !look.opened);
    show(r, "flag_left", w.GetIfShowAreaRedPot(true, normal));
    show(r, "flag_right", w.GetIfShowAreaRedPot(false, normal));
}

void MainWorldCampaignUI::showSide(int side) {
    const int i = side == 1 ? 0 : 1;
    // A shown side offers either its arrow or its locked look, never both.
    show(root_.get(), arrowOf(side), shown_[i] && enabled_[i]);
    show(root_.get(), lockedOf(side), shown_[i] && !enabled_[i]);
}

void MainWorldCampaignUI::setUpAndDownVisible(int side, bool on) {
    if (!liveCampaignUI || (side != 1 && side != 2)) return;
    liveCampaignUI->shown_[side - 1] = on;
    liveCampaignUI->showSide(side);
}

void MainWorldCampaignUI::setUpAndDownEnable(int side, bool on) {
    if (!liveCampaignUI || (side != 1 && side != 2)) return;
    liveCampaignUI->enabled_[side - 1] = on;
    liveCampaignUI->showSide(side);
}

void MainWorldCampaignUI::setStar(int earned, int total) {
    if (!liveCampaignUI) return;
    auto* holder = find(liveCampaignUI->root(), "all_star");
    if (!holder) return;
    holder->removeAllChildren();
    auto line = ColorLabel::create(400, 28, 18);
    const engine::Color3B white{255, 255, 255};
    const std::string star = "game_success_star.png";
    const bool plain = false;  // runs without a shadow
    line->addString(std::to_string(earned), scenekit::uiFont(), white, false, std::nullopt, plain);
    line->addStarImg(star, 0.5f);
    line->addString("/" + std::to_string(total), scenekit::uiFont(), white, false, std::nullopt, plain);
    line->addStarImg(star, 0.5f);
    line->layer->setName("line");
    holder->addChild(line->layer);
}

}  // namespace kh
