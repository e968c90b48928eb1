// The opening of a battle: the camera zooms out, the flagship and support
// notes fill the HUD's note boxes, the speed duel names both fleets and the
// first mover, the support ships parade along the edges, the bench shadows
// appear, and the first action is asked for. Times are plain seconds.

#include <algorithm>

#include "app/base/BuffSystem.h"
#include "app/base/SceneKit.h"
#include "app/base/TutorialManager.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/BattleUI.h"
#include "app/battle/EffectSystem.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/battle/view/ViewUnit.h"
#include "app/battle/view/ViewUnitTitle.h"
#include "app/kit/AudioManager.h"
#include "app/kit/ColorLabel.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutLoader.h"
#include "app/ports/battle/BATTLE_ACTION_END.h"
#include "app/shell/core/Config.h"
#include "app/tables/ItemTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/VirtualBattleTables.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

// Runs the opening as a chain of timers that begins in startIntro and ends in startPlay, which
// sends the event that gets the first action going. The notes are built first, because the number
// of children in each note box decides how its panel is drawn; the support notes carry fixed tags,
// by which hideQijianEff later tells them from the flagship's. showSpeed schedules both the bench
// shadows and the start of play, so play depends on it being reached. benchShadows and
// hideBenchShadow share one numbering of the bench widgets and must stay in step.
constexpr Color3B kOrange{255, 128, 51};
using battleview::battleType;
using battleview::unit;

// The note lines of a side's flagship skill, as colour markup: a green "+"
// and value, then the white buff name.
std::vector<std::string> flagLines(std::optional<int> skillId) {
    // An empty result stands for no note: no skill, an unknown skill or buff, or a buff whose
    // three slots are unused. createQijianEff then leaves the box without a title.
    std::vector<std::string> lines;
    if (!skillId) return lines;
    const auto skill = SkillDataLib::getSkillDataById(*skillId);
    if (!skill) return lines;
    const auto buff = BuffDataLib::get(skill->buff);
    if (!buff) return lines;
    for (auto [type, value] : {std::pair{buff->buffType1, buff->buffValue1}, std::pair{buff->buffType2, buff->buffValue2},
                               std::pair{buff->buffType3, buff->buffValue3}}) {
        // A slot counts when both its type and its value are set, so the result holds zero to
        // three lines and a gap in the slots leaves no blank line.
        if (type == 0 || value == 0) continue;
        const std::string name = BuffSystem::instance().getBuffNameById(type).name;
        lines.push_back("#5ced2f+" + BuffSystem::getBuffValueById(type, value) + "##ffffff" + name + "#");
    }
    return lines;
}

// A line of colour markup in a box of w x h, its top-left corner at `at`.
std::shared_ptr<Node> markupLine(const std::string& markup, float w, float h, float size, Vec2 at) {
    auto line = ColorLabel::create(w, h, size);
    GlobalSystem::ColorTextFunc(*line, markup);
    line->setCascadeOpacityEnabled(true);
    line->layer->setPosition(at.x, at.y + h / 2);
    return line->layer;
}

// The first-mover mark: its picture with the words it stands for over it,
// so that the mark reads the same whatever the picture holds; it fades with it.
std::shared_ptr<Sprite> firstMoverMark(std::optional<float> x, std::optional<float> y) {
    auto mark = FileManager::loadImg(scenekit::localePath() + "battle_speed_show_words.png", x, y, true).first;
    const auto size = mark->getContentSize();
    auto words = scenekit::label(scenekit::text("ui_mainBattle_firstMover"), 18, Color3B::white(), {size.width, size.height});
    words->setPosition(size.width / 2, size.height / 2);
    words->setName("words");
    mark->setCascadeOpacityEnabled(true);
    mark->addChild(words);
    return mark;
}

std::shared_ptr<Node> noteLabel(const std::string& text, Color3B colour, float w, float h, float size, bool shadow) {
    auto l = scenekit::label(text, size, colour, {w, h}, TextHAlign::Left, shadow ? 2.0f : 0.0f);
    l->setCascadeOpacityEnabled(true);
    return l;
}

// The height of everything in a box (lowest child bottom to highest top).
float boxHeight(const Node& box) {
    // Measures by treating a child's y as its centre. The first child sets both bounds, so 0 is
    // not mixed in. A child at y 10 with height 24 spans -2 to 22; adding one at -12 with height
    // 20 stretches that to -22 to 22, which gives 44.
    float lo = 0, hi = 0;
    bool any = false;
    for (const auto& c : box.getChildren()) {
        const float y = c->getPositionY();
        const float h = c->getContentSize().height;
        lo = any ? std::min(lo, y - h / 2) : y - h / 2;
        hi = any ? std::max(hi, y + h / 2) : y + h / 2;
        any = true;
    }
    return any ? hi - lo : 0;
}

}  // namespace

// Notes are built at once, the speed duel comes at 2.5 s, the panel action at 3.5 s and the
// support parade at 4 s. The duel overlaps the last half second of the camera move.
void BattleScene::startIntro() {
    // Camera: from scale 2 at (500, 200) to the whole field over 3 s.
    if (container) {
        container->setScale(2);
        container->setPosition(500, 200);
        container->runAction(Spawn::create({MoveTo::create(3.0f, {0, 0}), ScaleTo::create(3.0f, 1)}));
    }
    createQijianEff();
    after(2.5, [this] {
        const auto l = BattleSystem::instance().getLeftTeam(), r = BattleSystem::instance().getRightTeam();
        // Needs both teams. The timer that leads to startPlay is set inside showSpeed, so this
        // call is what carries the opening on into play.
        if (l && r) showSpeed(l->name, l->speed, r->name, r->speed);
    });
    after(3.5, [] { BattleUI::panelAction(); });
    after(4.0, [] { showZhuzhanShip(); });
}

// Finds the two note boxes and keeps them for hideQijianEff, fills in the flagship notes, then the
// support notes, and last fits each panel to what its box holds.
void BattleScene::createQijianEff() {
    auto* leftBox = hudWidget("bottomLeft/info/node");
    auto* rightBox = hudWidget("bottomRight/info/node");
    mineQijianEffNode = leftBox ? leftBox->shared_from_this() : nullptr;
    enemyQijianEffNode = rightBox ? rightBox->shared_from_this() : nullptr;
    for (auto [box, skill] : {std::pair{mineQijianEffNode, mineFlagSkill}, std::pair{enemyQijianEffNode, enemyFlagSkill}}) {
        const auto lines = flagLines(skill);
        if (!box || lines.empty()) continue;
        auto title = noteLabel(scenekit::text("panel_ShipsDetailpanelB_txt_skill_flag"), kOrange, 400, 24, 20, true);
        title->setPosition(0, 10);
        box->addChild(title);
        std::string first = lines[0];
        if (lines.size() > 1) first += "#ffe4c4,#" + lines[1];
        box->addChild(markupLine(first, 400, 20, 17, {0, -12}));
        if (lines.size() > 2) box->addChild(markupLine(lines[2], 400, 20, 17, {0, -32}));
    }
    // Has to stand between the two loops: it places its notes below the flagship lines already in
    // the box, and the loop after it counts the children of both.
    createZhuzhanEff();
    for (auto [box, left, info] : {std::tuple{mineQijianEffNode, true, "bottomLeft/info"},
                                   std::tuple{enemyQijianEffNode, false, "bottomRight/info"}}) {
        Node* infoNode = hudWidget(info);
        const std::size_t n = box ? box->getChildren().size() : 0;
        // The child count tells what the box holds. Starting from an empty box, 0 means no notes
        // and the panel is hidden; 2 or 3 is a flagship title with one or two line nodes; support
        // notes add 6 children, so 6, 8 or 9 keeps the full background.
        if (n == 0) {
            if (infoNode) infoNode->setVisible(false);
            left ? BattleUI::setMyData(false) : BattleUI::setOherData(false);
        } else if (n == 2 || n == 3) {
            if (auto* bg = hudWidget(std::string(info) + "/bg")) {
                // Halves the background's height and raises it by 50 for a flagship note alone.
                // Both changes build on the current values, so a second run on the same widgets
                // would shrink and shift it again.
                bg->setScaleY(bg->getScaleY() / 2);
                bg->setPositionY(bg->getPositionY() + 50);
            }
        }
    }
}

// Adds a title and five bonus labels for a side whose support is open and has bonus values.
void BattleScene::createZhuzhanEff() {
    for (auto [box, zz] : {std::pair{mineQijianEffNode, &minezzData}, std::pair{enemyQijianEffNode, &nemyzzData}}) {
        if (!box || !zz->assistopen || zz->zzBuff.empty()) continue;
        // The offset is the height already used plus a gap of 10. In an empty box h is 10, so the
        // title is at -10 and the bonus rows at -35, -55 and -75.
        const float h = boxHeight(*box) + 10;
        auto title = noteLabel(scenekit::text("panel_marine_bench4_2"), kOrange, 400, 24, 20, false);
        title->setPosition(0, -h);
        // Tags 1001 for the title and 1002 to 1006 for the bonuses are the range hideQijianEff
        // tests, so a change here must be made there too.
        title->setTag(1001);
        box->addChild(title);
        static const char* const kKeys[] = {"BUFFSYSTEM_FIRE_ATK_CON", "BUFFSYSTEM_EXPL_ATK_CON", "BUFFSYSTEM_FIER_DEF_CON",
                                            "BUFFSYSTEM_EXPL_DEF_CON", "BUFFSYSTEM_HP_CON"};
        static const Vec2 kAt[] = {{0, -25}, {170, -25}, {0, -45}, {170, -45}, {0, -65}};
        for (int i = 0; i < 5; ++i) {
            // Values are matched to the keys by position. A short list is filled up with 0, so
            // five labels appear whatever its length and the tag range stays complete.
            const int v = i < static_cast<int>(zz->zzBuff.size()) ? zz->zzBuff[static_cast<std::size_t>(i)] : 0;
            auto l = noteLabel(scenekit::text(kKeys[i]) + " +" + std::to_string(v), Color3B::white(), 400, 20, 17, false);
            l->setPosition(kAt[i].x, -h + kAt[i].y);
            l->setTag(1002 + i);
            box->addChild(l);
        }
    }
}

// Shows the speed banner, fills the top bar and sets the timers for the rest of the opening. The
// speeds given here affect the display and the first-mover mark.
void BattleScene::showSpeed(const std::string& leftName, int leftSpeed, const std::string& rightName0, int rightSpeed) {
    BattleSceneState::instance().ChangeNameType = false;
    const int type = battleType();
    const std::string rightName =
        type == BattleSystem::BATTLE_TYPE_CHALLENGEARMADA ? scenekit::text("panel_challengs_win_2") : rightName0;
    // In this battle type the left side is named first mover whatever the speeds are, and the
    // speed texts are left out of the banner and hidden in the top bar.
    const bool tower = type == BattleSystem::BATTLE_TYPE_ZONGHENG;
    // Named values, not a structured binding: clang 14 cannot capture one.
    const auto edges = GlobalSystem::getLeftAndRight();
    const float le = edges.first, re = edges.second;
    const auto [top, bottom] = GlobalSystem::getTopAndBottom();
    // The dimming strip along the top, shown from the start of play.
    speedBlack = FileManager::loadImg(scenekit::uiCommonPath() + "black.png", std::nullopt, std::nullopt, true).first;
    const float bw = speedBlack->getContentSize().width;
    speedBlack->setScale((re - le) / 10, 6);
    speedBlack->setOpacity(51);
    speedBlack->setPosition(0, top - bw / 2);
    // Built now but kept hidden until startPlay turns it on.
    speedBlack->setVisible(false);
    addToLayer(speedBlack, LAYER_TYPE_DESC);
    // The comparison is strict, so equal speeds, say 120 against 120, put the mark on the right.
    const bool leftFirst = tower || leftSpeed > rightSpeed;
    // The banner.
    auto banner = Node::create();
    banner->setName("speedBanner");
    banner->addChild(EffectSystem::getSpeedTitleBack());
    auto group = Node::create();
    auto mover = firstMoverMark(leftFirst ? -180.0f : 180.0f, -45.0f);
    mover->setOpacity(0);
    // The group owns the mark, and the mark owns this action, so a shared pointer here would make
    // a cycle; the raw pointer holds as long as the action can run. The names and speeds vanish
    // with the group after 1.4 s, and the banner's backing follows at 1.6 s.
    mover->runAction(Sequence::create({FadeIn::create(0.2f), DelayTime::create(1.2f), CallFunc::create([g = group.get()] {
                                           g->removeFromParent();
                                       })}));
    group->addChild(mover);
    auto ln = scenekit::label(leftName, 21, Color3B::white(), {200, 30});
    ln->setPosition(-240, -95);
    auto rn = scenekit::label(rightName, 21, Color3B::white(), {200, 30});
    rn->setPosition(120, -95);
    group->addChild(ln);
    group->addChild(rn);
    const std::string ls = scenekit::text("ui_mainBattle_speedTitle", {static_cast<long long>(leftSpeed)});
    const std::string rs = scenekit::text("ui_mainBattle_speedTitle", {static_cast<long long>(rightSpeed)});
    if (!tower) {
        // Each speed stands outside its side's name; a name long enough to
        // reach it (a default "Commander" in the window's font does) pushes
        // it outward, to stay a few points clear of the name's line.
        constexpr float kClear = 8;
        // Half the width the text really takes, capped at its box, so that a short name does not
        // push the speed outward.
        const auto drawnHalf = [](const Label& l, float box) { return std::min(l.layout().size.width, box) / 2; };
        auto a = scenekit::label(ls, 19, {0, 153, 204});
        const float aHalf = a->layout().size.width / 2;
        // The smaller x wins. With a speed text 100 wide, a name drawn 200 wide gives -240 - 100 -
        // 8 - 50 = -398, and the speed moves out to there; a name 60 wide gives -328, and it stays
        // at -350.
        a->setPosition(std::min(-350.0f, -240 - drawnHalf(*ln, 200) - kClear - aHalf), -95);
        auto b = scenekit::label(rs, 19, {0, 153, 204});
        const float bHalf = b->layout().size.width / 2;
        // Mirrored with the larger x. The right name is centred at 120, which leaves more room:
        // even a full 200 wide name moves the speed just when the speed text is wider than 244.
        b->setPosition(std::max(350.0f, 120 + drawnHalf(*rn, 200) + kClear + bHalf), -95);
        group->addChild(a);
        group->addChild(b);
    }
    banner->addChild(group);
    banner->runAction(Sequence::create({DelayTime::create(1.6f), RemoveSelf::create()}));
    addToLayer(banner, LAYER_TYPE_DESC);
    // The HUD's top bar.
    auto setText = [this](const std::string& path, const std::string& text, bool visible) {
        // A widget that is missing or is not a label makes the cast null, and the text is skipped.
        if (auto* l = dynamic_cast<Label*>(hudWidget(path))) {
            scenekit::setLabelText(*l, text);
            l->setVisible(visible);
        }
    };
    setText("top/txt_name", leftName, true);
    setText("top/txt_name_r", rightName, true);
    setText("top/txt_speed", ls, !tower);
    setText("top/txt_speed_r", rs, !tower);
    // Waits until the banner has gone at 1.6 s before the lasting first-mover mark fades in. The
    // bench shadows are set up even when there is no HUD root to hang the mark on.
    after(1.8, [this, leftFirst, le, re] {
        if (auto root = hudRoot()) {
            auto mark = firstMoverMark(std::nullopt, std::nullopt);
            mark->setPosition(leftFirst ? le + 50 : re - 50, 280);
            mark->setOpacity(0);
            mark->setScale(2);
            mark->runAction(Spawn::create({FadeIn::create(0.2f), ScaleTo::create(0.2f, 1)}));
            mark->setName("firstMover");
            root->addChild(mark, 50);
        }
        benchShadows();
    });
    // Fires before the timer above, although it is written after it.
    after(1.0, [this, type] {
        if (type != BattleSystem::BATTLE_TYPE_DFTZ)
            for (auto* path : {"bottomLeft", "bottomRight"})
                if (auto* n = hudWidget(path)) n->setVisible(true);
        const std::size_t n = std::max(minezzData.zzShiplist.size(), nemyzzData.zzShiplist.size());
        // The longer support list sets the wait. With no support ships, play starts 1.2 s after
        // showSpeed began; with four on one side it starts after 2.4 s. The inner timer counts
        // from this callback, not from the call to showSpeed.
        after(0.2 + 0.3 * static_cast<double>(n), [this] { startPlay(); });
    });
    (void)bottom;
}

// Reveals the end button and the dimming strip, then opens play. The paths below exclude each
// other, so the first event is sent directly or handed to one story beat, not both.
void BattleScene::startPlay() {
    auto& b = BattleSystem::instance();
    BattleUI::setEndButtonShow(b.replay_flag || b.checkEndButtonShow());
    if (speedBlack) speedBlack->setVisible(true);
    const int type = battleType();
    // The opening reuses the end-of-action event: reporting an action as finished is what asks for
    // the next one, here the first.
    auto first = [] {
        dispatchGameEvent(EventDefines::BATTLE_ACTION_END{});
    };
    if (type == BattleSystem::BATTLE_TYPE_VIRTUAL) {
        // Replaced virtual data skips the story beat and starts at once; otherwise the callback
        // goes to storyBeat as its continuation.
        if (VirtualBattleShipDataLib::isReplaceVirtualData()) first();
        else battleview::storyBeat({.beat = ports::FightStoryBeat::ScriptedPlayBegins}, first);
        return;
    }
    if (TutorialManager::instance().first) {
        battleview::storyBeat({.beat = ports::FightStoryBeat::FirstStagePlayBegins}, first);
        return;
    }
    first();
}

// Has no scene object of its own, so it asks for the current one and does nothing when there is
// none. The ships of a side hang under one node, which lets them leave together.
void BattleScene::showZhuzhanShip() {
    auto s = current();
    if (!s) return;
    const auto [le, re] = GlobalSystem::getLeftAndRight();
    auto left = Node::create(), right = Node::create();
    left->setPosition(le + 152, 0);
    right->setPosition(re - 152, 0);
    s->addToLayer(left, LAYER_TYPE_BASEEFFTOP);
    s->addToLayer(right, LAYER_TYPE_BASEEFFTOP);
    for (int i = 1; i <= 4; ++i) {
        // Four rows spaced 93 apart and centred on 0: 139.5, 46.5, -46.5 and -139.5. Their delays
        // run from 0.1 to 0.4 s, so they appear from the top down. Ships past the fourth in a list
        // are not shown.
        const float y = 139.5f - 93.0f * static_cast<float>(i - 1);
        const float t = 0.1f * static_cast<float>(i);
        if (static_cast<int>(s->minezzData.zzShiplist.size()) >= i)
            addZhuzhanArm(s->minezzData.zzShiplist[static_cast<std::size_t>(i - 1)], *left, y, t, false);
        if (static_cast<int>(s->nemyzzData.zzShiplist.size()) >= i)
            addZhuzhanArm(s->nemyzzData.zzShiplist[static_cast<std::size_t>(i - 1)], *right, y, t, true);
    }
    // Both sides leave at 0.9 s and are removed at 1.1 s, taking the rows with them. The last row
    // is in place by about 0.5 s, so it can be seen before it goes.
    left->runAction(Sequence::create({DelayTime::create(0.9f), MoveBy::create(0.2f, {-300, 0}), RemoveSelf::create()}));
    right->runAction(Sequence::create({DelayTime::create(0.9f), MoveBy::create(0.2f, {300, 0}), RemoveSelf::create()}));
}

void BattleScene::addZhuzhanArm(int spId, Node& node, float pos_y, float times, bool isR) {
    Node* parent = &node;
    // The action runs on the very node it points to, so the raw pointer is valid whenever the
    // callback fires. The row is built at that moment, not when the parade is set up.
    node.runAction(Sequence::create({DelayTime::create(times), CallFunc::create([parent, spId, pos_y, isR] {
        auto row = Node::create();
        row->setPosition(0, pos_y);
        const std::string sheet = scenekit::uiPath() + "ui_mainbattle/arm_zhuzhan_tx";
        if (auto anim = GlobalSystem::addAnimationByPics(sheet + ".plist", sheet + ".png", 1, "arm_zhuzhan_", 1, 10,
                                                         static_cast<float>(unit()))) {
            // Repeats without an end of its own; it stops when the side's node is removed.
            anim->sprite->runAction(RepeatForever::create(Animate::create(anim->animation)));
            anim->sprite->setFlippedX(isR);
            row->addChild(anim->sprite);
        }
        auto tag = FileManager::loadImg("#ui_mainbattle_zhuzhan.png", isR ? 100.0f : -100.0f, 30.0f).first;
        tag->setScale(0.3f);
        row->addChild(tag);
        std::string url;
        if (auto ship = ShipDataLib::getShipDataById(spId))
            if (auto model = ShipModelDataLib::getModelById(ship->modelId)) url = model->url;
        const std::string shipPath = Config::instance().RES_SHIP_PATH;
        auto pic = FileManager::loadImg(shipPath + (isR ? "z_" : "y_") + url + ".png", std::nullopt, std::nullopt, true).first;
        const float w = pic->getContentSize().width;
        // Brings the picture to a width of 170: one 340 wide gets scale 0.5. The test avoids
        // dividing by zero for a picture with no width.
        if (w > 0) pic->setScale(170 / w);
        pic->setPosition(isR ? 200.0f : -200.0f, 0);
        // The picture slides in from its own edge, 200 out, and stops at 0 on the right and at 20
        // on the left.
        pic->runAction(MoveTo::create(0.1f, isR ? Vec2{0, 0} : Vec2{20, 0}));
        row->addChild(pic);
        parent->addChild(row);
    })}));
}

// Sets the bench widgets from the length of each team list: 9 entries mean one bench ship, 10 mean
// two, and another length hides that side's widget altogether.
void BattleScene::benchShadows() {
    const auto [le, re] = GlobalSystem::getLeftAndRight();
    for (const auto& row : {std::tuple{"left", &mineList, true}, std::tuple{"right", &enemyList, false}}) {
        // Named values, not a structured binding: the lambdas below use them,
        // and clang 14 cannot capture a binding.
        const char* side = std::get<0>(row);
        auto* list = std::get<1>(row);
        const bool left = std::get<2>(row);
        Node* w = hudWidget(side);
        if (!w) continue;
        for (auto* t : {"txt_1", "txt_2"})
            if (auto* l = dynamic_cast<Label*>(hudWidget(std::string(side) + "/" + t)))
                scenekit::setLabelText(*l, scenekit::text("panel_marine_bench2"));
        w->setPositionX(left ? le + 184 : re);
        if (left)
            if (auto* bg = dynamic_cast<Sprite*>(hudWidget(std::string(side) + "/bg"))) bg->setFlippedX(true);
        auto pair = [&](int n, bool show) {
            for (auto* part : {"txt_", "ship_"})
                if (auto* p = hudWidget(std::string(side) + "/" + part + std::to_string(n))) p->setVisible(show);
        };
        // A bench ship counts when its entry is set and it still has hit points. The index is
        // zero-based, so 8 and 9 here are entries 9 and 10.
        auto alive = [&](std::size_t i) { return (*list)[i] && (*list)[i]->serverData.hp() > 0; };
        if (list->size() == 9) {
            // A single bench ship uses the second text and picture pair, which hideBenchShadow
            // relies on.
            if (alive(8)) pair(1, false), pair(2, true);
        } else if (list->size() == 10) {
            // With two reserves, both pairs show if both ships are alive, and pair 2 alone if one
            // is. Entry 9 alive and entry 10 sunk gives n = 1: pair 1 hidden, pair 2 shown.
            const int n = static_cast<int>(alive(8)) + static_cast<int>(alive(9));
            pair(1, n == 2);
            pair(2, n >= 1);
        } else {
            w->setVisible(false);
        }
    }
}

// Fades out the shadow of the bench ship that enters. entry is 9 or 10, as worked out in
// onExchangeBench.
void BattleScene::hideBenchShadow(int entry, bool left) {
    const std::string side = left ? "left" : "right";
    const auto& list = left ? mineList : enemyList;
    int pairNo = 0;
    // Follows the layout of benchShadows: a list of 9 uses pair 2, while in a list of 10 entry 9
    // is pair 1 and entry 10 is pair 2. With other lengths there is nothing to fade.
    if (list.size() == 9) pairNo = 2;
    else if (list.size() == 10) pairNo = entry == 9 ? 1 : 2;
    if (pairNo == 0) return;
    for (auto* part : {"txt_", "ship_"})
        if (auto* p = hudWidget(side + "/" + part + std::to_string(pairNo))) p->runAction(FadeOut::create(1.5f));
}

// Called by sink when a captain goes down, to end that side's flagship note. A missing box means
// there was none to end.
void BattleScene::hideQijianEff(const std::shared_ptr<Node>& box, bool isLeft) {
    if (!box) return;
    const Vec2 at = box->getPosition();
    // Twenty jumps right and back, at 0.06 s a round, shake the box for 1.2 s. The move to the
    // saved position puts it back exactly where it was before the fade begins.
    box->runAction(Sequence::create({Repeat::create(Sequence::create({JumpBy::create(0.03f, {15, 0}, 3, 1),
                                                                        JumpBy::create(0.03f, {-15, 0}, 3, 1)}),
                                                    20),
                                     MoveTo::create(0.03f, at), FadeOut::create(1.0f)}));
    bool support = false;
    // One tag from the support range is enough to show that the box also holds support notes.
    for (int tag = 1001; tag <= 1006; ++tag) support = support || box->getChildByTag(tag) != nullptr;
    if (support) {
        // The support bonuses do not end with the flagship, so its own title and lines are hidden
        // here and the return keeps the panel around them.
        for (const auto& c : box->getChildren())
            if (c->getTag() < 1001 || c->getTag() > 1006) c->setVisible(false);
        return;
    }
    if (auto* info = hudWidget(isLeft ? "bottomLeft/info" : "bottomRight/info")) info->setVisible(false);
    isLeft ? BattleUI::setMyData(false) : BattleUI::setOherData(false);
}

}  // namespace kh
