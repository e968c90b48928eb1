/*
 * Builds the plot board's screen over a loaded layout, wires its buttons and redraws its parts
 * from the board state kept in DramaEncounterSystem. The constructor fixes the plot row and up to
 * three boss points, and later redraws reuse them. Static entry points look up the live screen
 * first and do nothing when there is none, while the draw methods write into layout nodes found by
 * path. Free rolls and rolls already bought decide the price shown and whether the purchase dialog
 * opens. The pricing, stepping, buff and sweep rules at the end are static and do not touch the
 * screen, so the dialog's callbacks can use them too.
 */
#include "app/campaign/DramaEncounterUI.h"
#include "app/campaign/screens/DramaEncounterSweepScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/base/CanUseSystem.h"
#include "app/base/QualitySystem.h"
#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/screens/AddCountNormalPanel.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/kit/AudioManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "platform/Places.h"
#include "app/ports/campaign/DramaEncounterLeft.h"
#include "app/ports/events/EventRules.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/fleet/PlayerProfile.h"
#include "app/ports/services/Chat.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/ShipTables.h"
#include "app/tables/VipTables.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Null while no screen is up, so callers test it before use. Button and timer callbacks go through
// here instead of capturing the screen.
DramaEncounterUI* liveDrama() { return DramaEncounterUI::getInstance(); }

DramaEncounterSystem& board() { return DramaEncounterSystem::instance(); }
// Can be null; the readers below then count rolls and steps as zero or leave their part undrawn.
const msg::DsePlotCopyWarData* state() { return board().getCurPoltSerData(); }

std::vector<std::string> uiAtlases() { return {scenekit::uiPath() + "ui_main/ui_main", scenekit::uiPath() + "w_activity_icon/w_activity_icon"}; }

// Shortest decimal form without trailing zeros (1.5, 5, 3.5).
std::string shortest(double v) {
    // Four decimals are printed and then cut back: 1.5 gives "1.5000" and then "1.5", while 5
    // gives "5.0000", then "5." and then "5".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point goes after the zeros, and just one is removed. Zeros before the point survive,
    // because the loop above stops at the point: 100 stays "100".
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 prints as "-0.0000" and is cut to "-0", which is shown as
    // plain zero.
    return s == "-0" ? "0" : s;
}

// Buff values are whole numbers in the tables and are divided by this for display: 150 reads "1.5"
// for type 2, "15" for type 13 and "150" for type 1. A type not listed is shown as stored.
double divisorOf(int type) {
    switch (type) {
        case 2: case 4: case 6: case 8: case 10: case 22: return 100;
        case 13: case 15: case 17: case 19: return 10;
        default: return 1;
    }
}

engine::Label* labelAt(LayoutNode* root, const std::string& path) {
    // A missing root, a missing node and a node that is no label all end as null. The pointer
    // returned does not own the label, so it is good while the label stays in the tree.
    auto n = root ? root->findPath(path) : nullptr;
    return dynamic_cast<engine::Label*>(n.get());
}

void colour(LayoutNode* root, const std::string& path, engine::Color3B c) {
    if (auto* l = labelAt(root, path)) l->setTextColor(c);
}

// A list of white or coloured lines below `parent`, one under another.
void lines(engine::Node& parent, const std::vector<std::pair<std::string, engine::Color3B>>& rows, float top) {
    // Rows step down by 24 from `top`: with top 0, three rows sit at 0, -24 and -48. An empty text
    // still takes up a row, which drawNationBonus uses as a spacer.
    float y = top;
    for (const auto& [t, c] : rows) {
        auto l = scenekit::label(t, 18, c, {}, engine::TextHAlign::Left, 2);
        // Anchored at the left edge and mid-height, so texts of different length line up on the
        // left and y is the middle of the row.
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(10, y);
        parent.addChild(l);
        y -= 24;
    }
}

}  // namespace

// Returns a reference into the system object, so toggling it writes the lasting flag, and a screen
// built later opens its panel as it was left.
bool& DramaEncounterUI::shipPanelOpen() {
    return DramaEncounterSystem::instance().shipPanelOpen;
}

bool& DramaEncounterUI::bossPanelOpen() {
    return DramaEncounterSystem::instance().bossPanelOpen;
}

DramaEncounterUI::DramaEncounterUI()
    : ModeScreen("DramaEncounterUI", {kLayout, uiAtlases(), modescreen::kCorners, true}) {
    auto* r = root_.get();
    // Read before any drawing, because the bonus block and the roll price both depend on it. It
    // can be null, and the draw methods allow for that.
    plot_ = board().getCurPoltBaseData();
    // The scene switch ends half a second after the screen is built.
    container->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
                                                       dispatchGameEvent(EventDefines::SCENE_SWITCH{});
                                                   })}));
    pvescreen::onTap(r, "topLeft/optBtn/btn", [] {
        // The flag flips first and the live screen is then brought in line with it, so
        // applyPanelFlags stays the one place that turns flags into visible nodes.
        shipPanelOpen() = !shipPanelOpen();
        if (liveDrama()) liveDrama()->applyPanelFlags();
    });
    pvescreen::onTap(r, "bottomRight/optBtn/btn", [] {
        bossPanelOpen() = !bossPanelOpen();
        if (liveDrama()) liveDrama()->applyPanelFlags();
    });
    pvescreen::onTap(r, "topLeft/headImg/btn", [] { places::open(ports::PlayerProfile{}); });
    pvescreen::label(r, "bottomLeft/btn_chat/txt_name", pvescreen::text("panel_chat_icon"));
    pvescreen::onTap(r, "bottomLeft/btn_chat/btn_chat", [] {
        places::open(ports::Chat{.tab = CanUseSystem::instance().getChatUseFlag() ? 2 : 3});
    });
    pvescreen::label(r, "bottomRight/btn_desc/txt_name", pvescreen::text("panel_oilfiled_txt_btn_1"));
    pvescreen::onTap(r, "bottomRight/btn_desc/btn_desc", [] { places::open(ports::EventRules{10}); });
    pvescreen::label(r, "bottomRight/btn_jiangli/txt_name", pvescreen::text("ui_globalCampBattle_RewardPanel_title"));
    pvescreen::onTap(r, "bottomRight/btn_jiangli/btn_jiangli", [] { GuardDramaEncounterYLPanel::open(); });
    pvescreen::label(r, "bottomRight/btn_zhenrong/txt_name", pvescreen::text("ui_mainWorld_change"));
    pvescreen::onTap(r, "bottomRight/btn_zhenrong/btn_zhenrong",
                     [] { places::open(ports::LineUp{.formation = true}); });
    pvescreen::label(r, "bottomRight/btn_return/txt_name", pvescreen::text("ui_campBattle_return"));
    pvescreen::onTap(r, "bottomRight/btn_return/btn_return", [] {
        // The battle data is dropped and the leaving event sent before returnHome, so listeners
        // hear of the exit before the switch home is asked for.
        board().setGoldBattleData(nullptr);
        // The camp war's state starts afresh; the home port is entered either way.
        dispatchGameEvent(ports::DramaEncounterLeft{});
        returnHome();
    });
    pvescreen::label(r, "bottomRight/addBtn/txt_name", pvescreen::text("panel_guard_drama_btn_txt_comment_1"));
    pvescreen::onTap(r, "bottomRight/addBtn/btn_red", [] { showBuyCount(); });
    pvescreen::label(r, "bottomRight/btn_qk/txt", pvescreen::text("panel_guard_drama_lable_txt_comment_31"));
    pvescreen::onTap(r, "bottomRight/btn_qk/btn", [] {
        // The VIP level in the pair matters just for the refusal, where the toast names both ways
        // in: level 80, or that VIP level.
        const auto [allowed, vip] = sweepGate();
        if (allowed) GuardDramaEncounterQkPanel::open();
        else reply::toast("panel_guard_drama_lable_txt_comment_33", {static_cast<long long>(kSweepLevel), static_cast<long long>(vip)});
    });
    pvescreen::label(r, "bottomRight/comment/comment_1", pvescreen::text("panel_guard_drama_lable_txt_comment_1"));
    pvescreen::label(r, "bottomRight/comment/comment_2", pvescreen::text("panel_guard_drama_lable_txt_comment_2"));
    pvescreen::show(r, "btnPanel", false);
    // Brings the fresh layout in line with the flags kept from an earlier screen.
    applyPanelFlags();
    const int camp = PlayerOptData::find() ? PlayerOptData::find()->getCamp() : 0;
    if (auto z = std::dynamic_pointer_cast<engine::Sprite>(r->findPath("topLeft/zhenying"))) {
        // Camps 1 and 2 have their own emblem; any other number, including the 0 used when there
        // is no player data, takes the third.
        const char* emblem = camp == 1 ? "Justice-insets" : camp == 2 ? "Iron-insets" : "Glory-insets";
        if (auto s = scenekit::image(scenekit::uiPath() + "ui_main/" + emblem + ".png")) {
            s->setName("emblem");
            s->setScale(0.6f);
            // The layout's own children go out just when the picture has loaded, so a missing file
            // leaves the node as it was.
            z->removeAllChildren();
            z->addChild(s);
        }
    }
    drawNationBonus();
    // The one call that asks for the portrait. Later calls pass false, since each portrait is
    // added without removing the one before.
    drawPlayer(true);
    // The current plot's boss points, each with its line. (Reading plot 1's
    // points for every plot named bosses of another map, whose lines never
    // turned green.)
    for (const auto& row : PlotInstanceMidwayMapDatalib::getItemList(board().getCurPolt()))
        if (row->isBoss > 0 && bosses_.size() < 3) bosses_.push_back(row);
    // One entry per boss at the same index. It is sized after bosses_ is filled, because
    // drawBosses uses one index for both.
    bossKilled_.assign(bosses_.size(), false);
    pvescreen::label(r, "bottomRight/ship_panel/txt_title", pvescreen::text("panel_guard_drama_lable_txt_comment_4"));
    const char* bossLines[] = {"txt_buffTitle", "txt_buff1", "txt_buff2"};
    // Covers the layout's three lines: those without a boss are hidden, so a plot with two boss
    // points shows two lines and hides txt_buff2.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string path = std::string("bottomRight/ship_panel/") + bossLines[i];
        pvescreen::show(r, path, i < bosses_.size());
        if (i >= bosses_.size()) continue;
        // The name comes from the NPC row named by typeId, whereas the kill check in drawBosses
        // compares the point's own id. A missing NPC row leaves the name empty.
        auto npc = PlotInstanceNpcDataLib::getItemById(bosses_[i]->typeId);
        pvescreen::label(r, path, pvescreen::text("panel_guard_drama_lable_txt_comment_5", {npc ? npc->name : std::string()}));
        colour(r, path, {0, 160, 255});
    }
    updateUIByData();
}

DramaEncounterUI::~DramaEncounterUI() = default;

void DramaEncounterUI::clear() {
    // Both lists are emptied together, since an index into one is used on the other.
    bosses_.clear();
    bossKilled_.clear();
    ModeScreen::clear();
}

void DramaEncounterUI::closeCurUI() {
    if (liveDrama()) liveDrama()->clear();
}

// Passes false so that the repeated refresh renews texts and badge without stacking another
// portrait.
void DramaEncounterUI::update() { drawPlayer(false); }

void DramaEncounterUI::applyPanelFlags() {
    auto* r = root();
    // The ship texts and their background are separate nodes under topLeft, so both must follow
    // the one flag.
    pvescreen::show(r, "topLeft/ship_txt", shipPanelOpen());
    pvescreen::show(r, "topLeft/ship_panel", shipPanelOpen());
    pvescreen::show(r, "bottomRight/ship_panel", bossPanelOpen());
    // The arrows point the other way while their panel is closed.
    if (auto a = r->findPath("topLeft/optBtn/btn")) a->setScaleX(shipPanelOpen() ? 1 : -1);
    if (auto a = r->findPath("bottomRight/optBtn/btn")) a->setScaleX(bossPanelOpen() ? 1 : -1);
}

void DramaEncounterUI::updateUIByData() {
    // The three parts are drawn together because they all read the same board state; call this
    // after that state has changed.
    if (!liveDrama()) return;
    liveDrama()->drawRollArea();
    liveDrama()->drawBosses();
    liveDrama()->drawBuffs();
}

void DramaEncounterUI::drawRollArea() {
    auto* r = root();
    const auto* s = state();
    // Without board state both counts are zero, so the area shows the price of a first bought roll
    // and zero steps.
    const int freeLeft = s ? s->lastroll() : 0, bought = s ? s->diarolltimes() : 0;
    // The free-roll text and the icon with its price share one place, so exactly one of the two is
    // shown.
    const bool free = freeLeft > 0;
    pvescreen::show(r, "bottomRight/comment_2/comment_1", free);
    pvescreen::show(r, "bottomRight/comment_2/icon", !free);
    pvescreen::show(r, "bottomRight/comment_2/num", !free);
    if (free) pvescreen::label(r, "bottomRight/comment_2/comment_1", pvescreen::text("panel_guard_drama_lable_txt_comment_3", {static_cast<long long>(freeLeft)}));
    else pvescreen::label(r, "bottomRight/comment_2/num", std::to_string(plot_ ? nextRollPrice(*plot_, freeLeft, bought) : 0));
    show_Number(s ? s->laststeps() : 0);
}

void DramaEncounterUI::drawBosses() {
    const auto* s = state();
    // Without state the colours stay as they are, because a missing state says nothing about
    // kills.
    if (!s) return;
    const char* bossLines[] = {"txt_buffTitle", "txt_buff1", "txt_buff2"};
    for (std::size_t i = 0; i < bosses_.size(); ++i) {
        const int id = bosses_[i]->id;
        // Kills are only ever added here. A later state that no longer lists the boss does not
        // clear its mark.
        if (std::find(s->killboss().begin(), s->killboss().end(), id) != s->killboss().end()) bossKilled_[i] = true;
        // A line once green stays green while the screen lives.
        if (bossKilled_[i]) colour(root(), std::string("bottomRight/ship_panel/") + bossLines[i], {0, 255, 0});
    }
}

void DramaEncounterUI::drawBuffs() {
    auto* r = root();
    auto node = r->findPath("bottomLeft/buff/node");
    if (!node) return;
    // The list is rebuilt from nothing each time, so rows of an earlier state cannot remain under
    // the new ones.
    node->removeAllChildren();
    const auto* s = state();
    std::vector<int> ids;
    if (s) ids.assign(s->buffs().begin(), s->buffs().end());
    std::vector<std::pair<std::string, engine::Color3B>> rows;
    // Buffs are summed by type first, so two buffs of one type give one line with their total, and
    // the lines come in ascending type order.
    for (const auto& [type, sum] : AddBuffForShipByData(ids))
        for (const auto& t : showAddBuffByData(type, sum)) rows.push_back({t, {255, 255, 255}});
    lines(*node, rows, 0);
    if (auto bg = r->findPath("bottomLeft/buff/bg")) {
        bg->setVisible(!rows.empty());
        // One row is the background's natural height, so four rows stretch it four times. With no
        // rows it is hidden and its scale put back to 1.
        bg->setScaleY(rows.empty() ? 1 : static_cast<float>(rows.size()));
    }
}

void DramaEncounterUI::updateEff() {
    if (liveDrama()) liveDrama()->drawNationBonus();
}

void DramaEncounterUI::drawNationBonus() {
    auto* r = root();
    auto block = r->findPath("topLeft/ship_txt");
    if (!block) return;
    block->removeAllChildren();
    // Without a plot row the nation is 0, and the heading and the comparison below both use that
    // number.
    const int nation = plot_ ? plot_->shipNation : 0;
    std::vector<std::pair<std::string, engine::Color3B>> rows;
    rows.push_back({pvescreen::text("panel_guard_drama_lable_txt_comment_6", {pvescreen::text("panel_jianzhang_detail_guojia_" + std::to_string(nation))}),
                    {255, 255, 255}});
    int qualified = 0;
    const auto& list = ShipOptData::instance().getSoliderList();
    // Looks at the first ten entries of the list at most; empty entries among them use up a place
    // but give no row.
    for (std::size_t i = 0; i < list.size() && i < 10; ++i) {
        const auto& e = list[i].shipdata;
        if (!e || !e->baseData) continue;
        auto ship = ShipDataLib::getShipDataById(e->baseData->id);
        // The country is read from the ship table, not from the player's record, so a ship whose
        // id has no table row does not count.
        if (!ship || ship->country != nation) continue;
        ++qualified;
        // The name is drawn in its quality's colour, or in white when the quality has none.
        const auto q = QualitySystem::getColorByQuality(e->baseData->quality).value_or(QualitySystem::Rgb{255, 255, 255});
        rows.push_back({e->baseData->name + pvescreen::text("GlobalSystem_ShipType_" + std::to_string(e->baseData->shipType)),
                        {static_cast<std::uint8_t>(q.r), static_cast<std::uint8_t>(q.g), static_cast<std::uint8_t>(q.b)}});
    }
    if (qualified == 0) rows.push_back({pvescreen::text("panel_guard_biwu_comment_38"), {0, 160, 255}});
    rows.push_back({"", {255, 255, 255}});
    rows.push_back({pvescreen::text("panel_guard_drama_lable_txt_comment_7"), {255, 255, 255}});
    // One matching ship is enough to turn the bonus lines green, and more of them change nothing
    // here. With none the lines are still listed, but in grey.
    const engine::Color3B bonus = qualified ? engine::Color3B{0, 255, 0} : engine::Color3B{127, 127, 127};
    // A missing plot or buff row gives no list at all, and the block then ends after its title
    // line.
    if (auto texts = showBuffForShipByData(plot_ ? BuffDataLib::getBuffDataById(plot_->buffId) : nullptr))
        for (const auto& t : *texts) rows.push_back({t, bonus});
    lines(*block, rows, 0);
    // Six rows fit the panel's natural height. Nine rows scale it to 1.5, while four would give
    // 0.67 and are held at 1.
    if (auto bg = r->findPath("topLeft/ship_panel")) bg->setScaleY(std::max(1.0f, rows.size() / 6.0f));
}

void DramaEncounterUI::drawPlayer(bool once) {
    auto* r = root();
    auto* p = PlayerOptData::find();
    // Without player data the layout is left untouched, and a later refresh fills it once the data
    // is there.
    if (!p) return;
    if (once) {
        if (auto head = r->findPath("topLeft/headImg")) {
            auto face = scenekit::image(scenekit::headPath() + "head_yuan-" + std::to_string(p->getHead()) + scenekit::resFormat());
            face->setName("face");
            head->addChild(face);
        }
    }
    pvescreen::label(r, "topLeft/txt_userName", p->getName());
    pvescreen::label(r, "topLeft/txt_user_lvl", std::to_string(p->getLevel()));
    pvescreen::label(r, "topLeft/txt_fighting_capacity", pvescreen::text("ui_main_power", {static_cast<long long>(p->getPower())}));
    pvescreen::label(r, "topLeft/txt_gold", shortAmount(static_cast<long long>(p->getGold())));
    pvescreen::label(r, "topLeft/txt_gem", shortAmount(p->getCash()));
    if (auto m = r->findPath("topLeft/military")) {
        m->removeAllChildren();
        const auto& ranks = MilitaryRankDataLib::getData();
        auto row = MilitaryRankDataLib::getDataByindex(p->getMilitaryranktype());
        // The first row of the rank table counts as the lowest and gets no badge, like an unknown
        // rank. The empty test must come first, since begin() of an empty table must not be read.
        const bool lowest = ranks.empty() || !row || row->id == ranks.begin()->second->id;
        if (!lowest) {
            auto badge = scenekit::image(scenekit::uiPath() + "ui_main/" + row->picture + ".png");
            badge->setScale(0.4f);
            m->addChild(badge);
        }
    }
}

void DramaEncounterUI::show_Number(int n) {
    auto* r = root();
    auto num = r->findPath("bottomRight/comment/num");
    if (!num) return;
    num->removeAllChildren();
    // The node may itself be a label with digits from the layout. They are blanked so they do not
    // show behind the new number.
    if (auto* l = dynamic_cast<engine::Label*>(num.get())) l->setString("");
    auto big = scenekit::label(std::to_string(n), 40, {255, 255, 255}, {}, engine::TextHAlign::Center, 3);
    big->setName("steps");
    num->addChild(big);
}

void DramaEncounterUI::showBuyCount() {
    const auto* s = state();
    auto& b = board();
    auto plot = b.getCurPoltBaseData();
    if (!plot) return;
    // Read afresh on each tap, because rolls may have been used or bought since the screen was
    // built.
    const int freeLeft = s ? s->lastroll() : 0, bought = s ? s->diarolltimes() : 0;
    const long long cash = PlayerOptData::find() ? PlayerOptData::find()->getCash() : 0;
    // Tests the price of one roll, which is 0 while free rolls remain, so a player without gems
    // can still open the dialog then. The cost of a larger count is worked out by the dialog's
    // price callback.
    if (cash < nextRollPrice(*plot, freeLeft, bought)) {
        reply::toast("ui_globalCampBattle_clearCDError3");
        return;
    }
    AddCountNormalPanel::Options o;
    o.title = pvescreen::text("panel_guard_drama_btn_txt_comment_1");
    o.comment = pvescreen::text("panel_guard_drama_lable_txt_comment_23", {static_cast<long long>(freeLeft)});
    o.base = bought;
    o.max = kMaxRolls;
    // The plot row and both counts are copied in, so the quoted price keeps to the figures the
    // dialog opened with. The gem balance below is instead read at each call.
    o.price = [plot, freeLeft, bought](int n) { return purchasePrice(*plot, freeLeft, bought, n); };
    o.plusOne = [](int c) { return plusOne(c, kMaxRolls); };
    o.plusTen = [](int c) { return plusTen(c, kMaxRolls); };
    o.cash = [] { return PlayerOptData::find() ? static_cast<long long>(PlayerOptData::find()->getCash()) : 0LL; };
    o.confirm = [](int n) {
        auto& d = board();
        // The plot is looked up at the moment of confirming, then copied into the request together
        // with the count.
        const int plotId = d.getCurPolt();
        scenekit::send([plotId, n](SocketSender& ss) { ss.PlotCopyWarRollStep(plotId, n); });
    };
    AddCountNormalPanel::open(std::move(o));
}

void DramaEncounterUI::showTX() {
    // The root is tested as well as the screen, since the effect is attached directly to it.
    if (!liveDrama() || !liveDrama()->root_) return;
    using namespace engine;
    auto trail = ParticleSystem::create(scenekit::uiPath() + "ui_dramaEnconter/tuowei.plist");
    // Without the particle file the trail is a small picture on the same road.
    Node::Ptr node = trail ? std::static_pointer_cast<Node>(trail)
                           : std::static_pointer_cast<Node>(scenekit::image(scenekit::uiPath() + "ui_dramaEnconter/ui_drama_tuowei.png"));
    node->setName("trail");
    node->setPosition(0, -400);
    liveDrama()->root_->addChild(node, 200);
    // A cubic curve from below the centre up to the right, over 2 s.
    const float a = 45 * 3.14159f / 180, h = 600;
    const Vec2 s{0, -400}, e{300, 100};
    const float x1 = s.x + (e.x - s.x) / 4, x2 = s.x + (e.x - s.x) / 2;
    auto curve = BezierTo::create(2, {x1, h + s.y + std::cos(a) * x1}, {x2, h + s.y + std::cos(a) * x2}, e);
    // The node owns its running action, so the callback holds it weakly; a strong pointer would
    // form a cycle. Removal comes last in the sequence, after the curve has ended.
    node->runAction(Sequence::create({EaseSineOut::create(curve), CallFunc::create([n = std::weak_ptr<Node>(node)] {
                                          if (auto p = n.lock()) p->removeFromParent();
                                      })}));
}

// ---- rules ----

int DramaEncounterUI::nextRollPrice(const PlotInstanceBaseDataLib& plot, int freeLeft, int bought) {
    if (freeLeft > 0) return 0;
    // The price climbs by payAdd for each roll already bought, up to the limit. With firstPay 10,
    // payAdd 5 and limit 22, two bought rolls make the next cost 20, and three make it 22 instead
    // of 25.
    return std::min(plot.firstPay + plot.payAdd * bought, plot.limitPrice);
}

long long DramaEncounterUI::purchasePrice(const PlotInstanceBaseDataLib& plot, int freeLeft, int bought, int n) {
    long long total = 0;
    // Free rolls are used up first and the rest priced one by one. With firstPay 10, payAdd 5,
    // limit 22, two bought, one free and n = 4, three are paid: 20 + 22 + 22 = 64. When the free
    // rolls cover n, the loop does not run and the total is 0.
    for (int k = 1; k <= n - std::max(0, freeLeft); ++k)
        total += std::min<long long>(plot.firstPay + static_cast<long long>(plot.payAdd) * (bought + k - 1), plot.limitPrice);
    return total;
}

std::pair<int, bool> DramaEncounterUI::plusOne(int count, int max) {
    // Reaching the limit is not yet a refusal: with max 10, a count of 9 gives (10, false), and a
    // further step gives (10, true).
    if (count + 1 > max) return {max, true};
    return {count + 1, false};
}

std::pair<int, bool> DramaEncounterUI::plusTen(int count, int max) {
    if (count >= max) return {max, true};
    // From 1 the step lands on 10, not 11, so the counts stay round: 1, 10, 20. A step past the
    // limit is cut to it without the toast flag, so 5 with max 10 gives (10, false).
    const int next = count == 1 ? 10 : count + 10;
    return {std::min(next, max), false};
}

std::vector<std::string> DramaEncounterUI::showAddBuffByData(int type, long long value) {
    // A type of zero or less marks an unused slot and gives no text, so callers can pass all of a
    // row's slots unchecked.
    if (type <= 0) return {};
    return {pvescreen::text("panel_atlas_main_panel_buff_txt_" + std::to_string(type), {shortest(static_cast<double>(value) / divisorOf(type))})};
}

std::optional<std::vector<std::string>> DramaEncounterUI::showBuffForShipByData(const BuffDataLib::Ptr& row) {
    // A missing row returns nullopt, while a row whose slots are all unused returns an empty list,
    // so a caller can tell the two apart.
    if (!row) return std::nullopt;
    std::vector<std::string> out;
    // Slots keep their table order and are not merged: a type found in two slots gives two lines
    // here, unlike in AddBuffForShipByData.
    for (const auto& [t, v] : std::vector<std::pair<int, int>>{{row->buffType1, row->buffValue1}, {row->buffType2, row->buffValue2},
                                                              {row->buffType3, row->buffValue3}})
        for (auto& s : showAddBuffByData(t, v)) out.push_back(std::move(s));
    return out;
}

std::map<int, long long> DramaEncounterUI::AddBuffForShipByData(const std::vector<int>& buffIds) {
    std::map<int, long long> sum;
    // An id that occurs twice counts twice: a buff with type 2 and value 150, gathered two times,
    // sums to 300 and is shown as "3". Ids without a row are skipped.
    for (int id : buffIds) {
        auto row = BuffDataLib::getBuffDataById(id);
        if (!row) continue;
        for (const auto& [t, v] : std::vector<std::pair<int, int>>{{row->buffType1, row->buffValue1}, {row->buffType2, row->buffValue2},
                                                                  {row->buffType3, row->buffValue3}})
            if (t > 0) sum[t] += v;
    }
    return sum;
}

std::string DramaEncounterUI::shortAmount(long long amount) {
    // The division drops the remainder, so 1234567 becomes "1234K". 999999 is still written in
    // full, and 1000000 is the first to be shortened, to "1000K".
    if (amount > 999999) return std::to_string(amount / 1000) + "K";
    return std::to_string(amount);
}

std::pair<bool, int> DramaEncounterUI::sweepGate() {
    auto* p = PlayerOptData::find();
    // Missing player data counts as level 0 and VIP 0, so the gate still gives an answer.
    const int level = p ? p->getLevel() : 0, vip = p ? p->getViplevel() : 0;
    auto row = ViplDataLib::getDataBylevel(vip);
    // Either way in is enough: the player's own VIP row carries the sweep right, or the level has
    // reached kSweepLevel. The second value is then an unused 0.
    if ((row && row->plotInstanceVIP == 1) || level >= kSweepLevel) return {true, 0};
    int lowest = 0;
    // Searches upwards so that the first hit is the lowest level granting the sweep. Levels
    // without a row are passed over, and 0 is returned when no level up to 15 grants it.
    for (int v = 0; v <= 15; ++v)
        if (auto r = ViplDataLib::getDataBylevel(v); r && r->plotInstanceVIP == 1) {
            lowest = v;
            break;
        }
    return {false, lowest};
}

}  // namespace kh
