/*
 * Sets the starting state of the battle screen and changes it as the battle runs. The constructor
 * fills and positions the layout's groups but leaves several hidden, shifted or transparent, and
 * panelAction later runs the timed reveal that undoes exactly those offsets. Static operations
 * find the live screen through getInstance() and return quietly when there is none, while instance
 * methods work on root_ directly. Nodes are looked up by path on each use, so renaming a node in
 * the layout silently disables the code that names it.
 */
#include "app/battle/BattleUI.h"

#include "app/base/SceneKit.h"
#include "app/battle/BattleRecords.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/BattleModes.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "platform/KeyValueStore.h"

namespace kh {

using namespace engine;

namespace {

// Gives a raw pointer that does not keep the node alive, so use it at once and do not store it.
// Null stands for both a missing root and a path that is not in the layout.
Node* battleNode(LayoutNode* root, const std::string& path) { return root ? root->findPath(path).get() : nullptr; }

void showNode(LayoutNode* root, const std::string& path, bool show) {
    if (auto* n = battleNode(root, path)) n->setVisible(show);
}

BattleSystem& battle() { return BattleSystem::instance(); }

int battleTypeNow() { return battle().getBattleType(); }

bool infoSetting() {
    return platform::KeyValueStore::instance().getBoolForKey(BattleUI::kInfoShowKey, true);
}

void storeInfoSetting(bool show) {
    platform::KeyValueStore::instance().setBoolForKey(BattleUI::kInfoShowKey, show);
}

// Replaces the children of a holder with one image at a scale.
void holderImage(LayoutNode* root, const std::string& path, const std::string& image, float scale = 1) {
    auto* holder = battleNode(root, path);
    if (!holder) return;
    holder->removeAllChildren();
    auto sprite = scenekit::image(image);
    sprite->setScale(scale);
    holder->addChild(sprite);
}

// The result is the middle part of an image name, as in
// "#ui_guildbattlepvp_fight_desc_lan_bg.png". For any other camp it is nullptr, and the caller
// must test for that before joining strings.
const char* campColour(int camp) {
    switch (camp) {
        case 1: return "lan";
        case 2: return "hong";
        case 3: return "lv";
        default: return nullptr;
    }
}

}  // namespace

BattleUI::BattleUI()
    : ModeScreen("BattleUI", {.layout = kLayout,
                              .atlases = {scenekit::uiPath() + "ui_mainbattle/ui_mainbattle",
                                          scenekit::uiPath() + "ui_guildbattlepvp/ui_guildbattlepvp",
                                          scenekit::uiPath() + "panel_gold_island/panel_gold_island"},
                              .placement = modescreen::kNoPlacement}) {
    // The calls below to setEndButtonShow, SetChangeShipName and battleRoundChange go through
    // getInstance(), so they take effect here only because the ModeScreen base is expected to have
    // registered this object before the body runs.
    auto* root = root_.get();
    const int type = battleTypeNow();
    const bool replay = battle().replay_flag;
    showNode(root, "replayTitle", replay);
    showNode(root, "replayBack", replay);
    // The skip button shows once the battle scene's opening banner says so.
    scenekit::setText(battleNode(root, "bottomRight/txt_close"), scenekit::text("btn_skip"));
    setEndButtonShow(false);
    showNode(root, "bottomLeft/speed_bg", true);
    wireButtons();
    // Takes over the speed the battle already has, so a new screen does not show a different one
    // from the speed in force.
    setSpeed(battle().CURRENT_SPEED_TYPE);
    setRoundShow(false);
    const bool firstStart = type == BattleSystem::BATTLE_TYPE_VIRTUAL;
    showNode(root, "btn_change_ship_name", !firstStart);
    if (!firstStart) SetChangeShipName(false);
    if (type == BattleSystem::BATTLE_TYPE_DFTZ) {
        showNode(root, "dftz_panel", true);
        CreateDFTZPersonHead();
    } else {
        showNode(root, "dftz_panel", false);
    }
    // Must come before the level check at the end, which overrides the stored choice for low-level
    // players without writing to the store.
    applyInfoSetting();
    placeGroups();
    battleRoundChange(1);
    // At level 74 the switches disappear and both panels are turned on even if the stored setting
    // is off; at level 75 the stored setting decides.
    if (scenekit::playerLevel() < kInfoSwitchLevel) {
        showNode(root, "bottomLeft/showBtn", false);
        showNode(root, "bottomLeft/hideBtn", false);
        showNode(root, "bottomLeft/info", true);
        showNode(root, "bottomRight/info", true);
    }
}

// The two flags are static and outlive the screen, so they go back to true here; otherwise a side
// without data in one battle would keep its panel closed in the next.
void BattleUI::clear() {
    myData_ = otherData_ = true;
    ModeScreen::clear();
}

void BattleUI::wireButtons() {
    auto* root = root_.get();
    scenekit::onClick(battleNode(root, "bottomRight/btn_close"), [] {
        battle().pressEndButton();
    });
    // The battle owns the speed. The handler advances it there and then reads it back, so the icon
    // follows whatever nextSpeed() chose.
    scenekit::onClick(battleNode(root, "bottomLeft/speed_bg"), [this] {
        auto& b = battle();
        b.nextSpeed();
        setSpeed(b.CURRENT_SPEED_TYPE);
    });
    scenekit::onClick(battleNode(root, "btn_change_ship_name/btn"), [] { BattleScene::ChangeShipName(); });
    scenekit::onClick(battleNode(root, "bottomLeft/showBtn"), [this] { showInfo(); });
    scenekit::onClick(battleNode(root, "bottomLeft/hideBtn"), [this] { hideInfo(); });
}

// Keeps exactly one of the two switches visible. A setting of "off" closes both panels, but "on"
// leaves the panels as they stand, unlike showInfo, which opens them according to the data flags.
void BattleUI::applyInfoSetting() {
    auto* root = root_.get();
    const bool show = infoSetting();
    showNode(root, "bottomLeft/showBtn", !show);
    showNode(root, "bottomLeft/hideBtn", show);
    if (!show) showPanels(false, false);
}

void BattleUI::showPanels(bool own, bool enemy) {
    showNode(root_.get(), "bottomLeft/info", own);
    showNode(root_.get(), "bottomRight/info", enemy);
}

void BattleUI::showInfo() {
    showNode(root_.get(), "bottomLeft/showBtn", false);
    showNode(root_.get(), "bottomLeft/hideBtn", true);
    // Opens a panel only for a side whose flag says it has data. setMyData and setOherData merely
    // record the flags, so a change made while the panels are open shows at the next showInfo.
    showPanels(myData_, otherData_);
    storeInfoSetting(true);
}

void BattleUI::hideInfo() {
    showNode(root_.get(), "bottomLeft/showBtn", true);
    showNode(root_.get(), "bottomLeft/hideBtn", false);
    showPanels(false, false);
    storeInfoSetting(false);
}

// Puts the groups where the reveal starts from. It shifts "top" relative to its current position,
// so a second run on the same screen would raise the bar by another 62.
void BattleUI::placeGroups() {
    auto* root = root_.get();
    auto* top = battleNode(root, "top");
    // panelAction moves the bar down by the same 62, so the two numbers must change together.
    if (top) top->setPositionY(top->getPositionY() + 62);
    std::vector<Node*> topList;
    for (auto* name : {"top", "left", "right"})
        if (auto* n = battleNode(root, name)) topList.push_back(n);
    GlobalSystem::resetTopList(topList);
    for (auto* name : {"left", "right"})
        if (auto* n = battleNode(root, name)) {
            // With cascading on, the children follow the group's opacity, so setting the group to
            // 0 hides its contents and the later FadeIn brings them all back.
            n->setCascadeOpacityEnabled(true);
            n->setOpacity(0);
        }
    const auto [left, right] = GlobalSystem::getLeftAndRight();
    if (auto* n = battleNode(root, "bottomLeft")) {
        // The bottom groups are hidden as a whole, separately from the info panels inside them.
        // Panel visibility can therefore be set before the reveal without anything appearing
        // early.
        n->setVisible(false);
        n->setPositionX(left + 228);
    }
    if (auto* n = battleNode(root, "bottomRight")) {
        n->setVisible(false);
        n->setPositionX(right + 10);
    }
    // The peak challenge's line-up: the left team's places and mark against
    // the window's left edge, the right team's against its right edge, so
    // that the whole column shows at every width.
    for (int i = 1; i <= kLineUp; ++i)
        if (auto* n = battleNode(root, "dftz_panel/item_" + std::to_string(i)))
            n->setPositionX(i <= kLineUp / 2 ? left + kLineUpInset : right - kLineUpInset);
    if (auto* n = battleNode(root, "dftz_panel/team_1")) n->setPositionX(left + kLineUpInset);
    if (auto* n = battleNode(root, "dftz_panel/team_2")) n->setPositionX(right - kLineUpInset);
}

void BattleUI::setSpeed(int speedType) {
    // An out-of-range speed leaves the current icon and text alone instead of hiding all three
    // icons.
    if (speedType < 1 || speedType > 3) return;
    for (int s = 1; s <= 3; ++s) showNode(root_.get(), "bottomLeft/speed" + std::to_string(s), s == speedType);
    // The chosen speed in words on the control, readable whatever its icon.
    scenekit::setText(battleNode(root_.get(), "bottomLeft/txt_speed"),
                      scenekit::text("ui_mainBattle_speedShown", {static_cast<long long>(speedType)}));
}

void BattleUI::setRoundShow(bool show) {
    showNode(root_.get(), "top/round", show);
    showNode(root_.get(), "top/txt_round", show);
}

// The first match wins when a uid occurs twice. An empty uid, which a missing team yields, goes
// straight to the fallback even if the list holds empty uids. For {"a","b"}, "b" gives 2.
int BattleUI::placeOf(const std::vector<std::string>& uids, const std::string& uid, int fallback) {
    for (std::size_t i = 0; i < uids.size(); ++i)
        if (!uid.empty() && uids[i] == uid) return static_cast<int>(i) + 1;
    return fallback;
}

std::vector<BattleUI::PlaceMark> BattleUI::lineUpMarks(int mine, int enemy) {
    std::vector<PlaceMark> marks(kLineUp);
    for (int team = 0; team < 2; ++team) {
        const int lo = 1 + 5 * team, hi = 5 + 5 * team;
        // Each team takes whichever fighter lies in its range, so the arguments may come in either
        // order: mine 8 and enemy 2 light places 2 and 8 and mark 1, 6 and 7 as fought. If neither
        // lies in the range, the team's first place is lit and none is fought.
        const int fighter = mine >= lo && mine <= hi ? mine : enemy >= lo && enemy <= hi ? enemy : lo;
        for (int place = lo; place <= hi; ++place) {
            marks[place - 1].fought = place < fighter;
            marks[place - 1].lit = place == fighter;
        }
    }
    return marks;
}

void BattleUI::CreateDFTZPersonHead() {
    auto* root = root_.get();
    const auto* mode = battle().mode();
    // Without a mode or a line-up provider the board has its default contents. The local copy also
    // keeps the reference `list` below valid until the method ends.
    const auto board = mode && mode->lineUp ? mode->lineUp() : ports::LineUpBoard{};
    const auto& list = board.fighters;
    std::vector<std::string> uids;
    for (const auto& f : list) uids.push_back(f.uid);
    auto uidOf = [](const BattleTeamPtr& t) { return t ? t->uid : std::string(); };
    // The fallbacks 1 and 6 are the first places of the two teams, so a fighter who is not on the
    // board counts as the opening one.
    const int mine = placeOf(uids, uidOf(battle().tmpMine), 1);
    const int enemy = placeOf(uids, uidOf(battle().tmpEnemy), 6);
    const auto marks = lineUpMarks(mine, enemy);
    for (int i = 1; i <= kLineUp; ++i) {
        const std::string item = "dftz_panel/item_" + std::to_string(i);
        // Places beyond the end of the list are hidden and skipped, which also keeps the index
        // below in range.
        const bool present = i <= static_cast<int>(list.size());
        showNode(root, item, present);
        if (!present) continue;
        const auto& f = list[static_cast<std::size_t>(i - 1)];
        if (const char* colour = campColour(f.camp)) {
            holderImage(root, item + "/bg", std::string("#ui_guildbattlepvp_fight_desc_") + colour + "_bg.png");
            holderImage(root, item + "/frame", std::string("#ui_guildbattlepvp_fight_desc_") + colour + "_frame.png");
        }
        // Numbers restart for the second team, so place 7 shows the digit 2.
        holderImage(root, item + "/num", "#gold_island_num_" + std::to_string(i <= 5 ? i : i - 5) + ".png", 0.7f);
        holderImage(root, item + "/img", "#head_yuan-" + std::to_string(GlobalSystem::getChangeHead(f.head)) + ".png", 0.8f);
        scenekit::setText(battleNode(root, item + "/txt_xiachang"), scenekit::text("panel_dftz_battle_comment_1"));
        const auto& m = marks[static_cast<std::size_t>(i - 1)];
        showNode(root, item + "/xiachang", m.fought);
        showNode(root, item + "/txt_xiachang", m.fought);
        showNode(root, item + "/light", m.lit);
    }
    const bool left = board.selfLeft;
    holderImage(root, "dftz_panel/team_1", left ? "#my_team.png" : "#my_team_enemy.png");
    holderImage(root, "dftz_panel/team_2", left ? "#my_team_enemy.png" : "#my_team.png");
}

std::shared_ptr<Node> BattleUI::getPanelNode() {
    auto* ui = getInstance();
    return ui ? ui->container : nullptr;
}

void BattleUI::setMyData(bool has) { myData_ = has; }

void BattleUI::setOherData(bool has) { otherData_ = has; }

// An unknown battle type gets the default round count of ports::BattleMode rather than zero.
int BattleUI::roundMax(int battleType) {
    const auto* m = BattleSystem::modeOf(battleType);
    return m ? m->rounds : ports::BattleMode{}.rounds;
}

std::optional<std::string> BattleUI::stageCaption(int battleType) {
    const auto* m = BattleSystem::modeOf(battleType);
    return m && m->stageCaption ? m->stageCaption() : std::nullopt;
}

// Plays the reveal once for a newly built screen: the top bar slides in from 0.5 to 0.8 seconds, a
// caption appears at 0.8, and the side and bottom groups follow at 2.0. Running it again would
// move the bar down another 62 and add a second caption.
void BattleUI::panelAction() {
    auto* ui = getInstance();
    if (!ui || !ui->root_) return;
    auto root = ui->root_;
    // The action belongs to the root, so capturing a strong pointer in its callback would make the
    // root hold itself. The weak pointer avoids that cycle, and the text is captured by value
    // because `caption` is gone by the time the callback runs.
    std::weak_ptr<LayoutNode> weak = root;
    const auto caption = stageCaption(battleTypeNow());
    if (caption)
        root->runAction(Sequence::create({DelayTime::create(0.8f), CallFunc::create([weak, text = *caption] {
                                              auto r = weak.lock();
                                              if (!r) return;
                                              const auto [top, bottom] = GlobalSystem::getTopAndBottom();
                                              (void)bottom;
                                              auto l = scenekit::label(text, 24, {255, 255, 255});
                                              l->setName("stageCaption");
                                              // 60 left of the design width's middle.
                                              l->setPosition(-60, top - 70);
                                              r->addChild(l);
                                          })}));
    ui->setRoundShow(true);
    if (auto top = root->findPath("top"))
        top->runAction(Sequence::create({DelayTime::create(0.5f), MoveBy::create(0.3f, {0, -62})}));
    for (auto* name : {"left", "right"})
        if (auto n = root->findPath(name)) n->runAction(Sequence::create({DelayTime::create(2.0f), FadeIn::create(0.5f)}));
    // These groups were made invisible rather than transparent, so they need Show where "left" and
    // "right" need FadeIn.
    for (auto* name : {"bottomLeft", "bottomRight"})
        if (auto n = root->findPath(name)) n->runAction(Sequence::create({DelayTime::create(2.0f), Show::create()}));
}

void BattleUI::setEndButtonShow(bool show) {
    if (auto* ui = getInstance())
        for (auto* path : {"bottomRight/btn_close", "bottomRight/txt_close"}) showNode(ui->root(), path, show);
}

// Changes only the text on the button, choosing between two captions; whether the button is
// visible was settled in the constructor.
void BattleUI::SetChangeShipName(bool own) {
    auto* ui = getInstance();
    if (!ui) return;
    scenekit::setText(battleNode(ui->root(), "btn_change_ship_name/txt_name"),
                      scenekit::text(own ? "panel_oilfiled_battle_ui_btn_changename_2"
                                         : "panel_oilfiled_battle_ui_btn_changename"));
}

// Builds a new counter for each call after removing the old one, so round 3 of a 15-round battle
// reads "3/15". The limit is looked up from the current battle type every time.
void BattleUI::battleRoundChange(int round) {
    auto* ui = getInstance();
    if (!ui) return;
    auto* holder = battleNode(ui->root(), "top/txt_round");
    if (!holder) return;
    holder->removeAllChildren();
    auto counter = scenekit::label(std::to_string(round) + "/" + std::to_string(roundMax(battleTypeNow())), 24,
                                   {255, 233, 165}, {}, TextHAlign::Left, 1);
    counter->setName("counter");
    // Anchored at its left edge, so the text grows to the right and its start stays put when the
    // round goes from 9 to 10.
    counter->setAnchorPoint({0, 0.5f});
    holder->addChild(counter);
}

}  // namespace kh
