/*
 * Draws the frame around the guild battle's map: both guilds' badges, attack counts and star bars,
 * the phase line, and the buttons for the battle list, an extra attack and the other side's
 * line-up. The state lives in GuildBattlePVPSystem, and the static methods find the open screen
 * through getInstance, so the ones that draw return early without it. Stars won by the last
 * attack, kept as TX_Id and TX_Star, are first held back from the own bar and count; Texiao then
 * flies them in and restores the full number. The constructor relies on that order when it starts
 * the bars.
 */
#include "app/contests/screens/GuildBattlePVPUI.h"

#include <algorithm>

#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/connection/IODefines.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/GuildTournamentMap.h"
#include "app/contests/screens/GuildBattlePvpScene.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/kit/AudioManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "platform/Places.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"

namespace kh {

namespace {

GuildBattlePVPSystem& hudGt() { return GuildBattlePVPSystem::instance(); }
GuildBattlePVPUI* hud() { return GuildBattlePVPUI::getInstance(); }

std::vector<std::string> hudAtlases() {
    const std::string ui = scenekit::uiPath();
    return {ui + "panel_worldbattle/panel_worldbattle", ui + "panel_guildbattlepvp_yxs_jg/panel_guildbattlepvp_yxs_jg",
            ui + "ui_guildbattlepvp/ui_guildbattlepvp"};
}

// Returns a plain pointer that the layout tree keeps alive, so use it at once and do not store it.
// It is null for a missing root or path, and the callers test for that.
engine::Node* hudNode(LayoutNode* root, const std::string& path) {
    auto n = root ? root->findPath(path) : nullptr;
    return n.get();
}

// The own guild is found by its id in the match; null without a match or without a guild. The
// enemy guild is found by its index instead.
const msg::NewGuildBattleGuildJoiner* hudOwnGuild() {
    auto& s = hudGt();
    if (!s.MatchInfo.has()) return nullptr;
    const auto id = gbpvp::ownGuildId();
    return id ? s.GetMatchInfoById(*id) : nullptr;
}
const msg::NewGuildBattleGuildJoiner* hudEnemyGuild() {
    auto& s = hudGt();
    return s.guildAt(s.GetEnemyGuildINDEX());
}
const msg::NewGuildBattleGuildMember* hudOwnSlot() {
    auto& s = hudGt();
    return gbpvp::ownSlot(s.guildAt(s.GetSelfGuildINDEX()), gbpvp::playerUid());
}
// The stars of the last attack that the own side does not show yet. ReFreshPanel and the
// constructor both subtract this, so the count and the bar agree until the flight lands.
long long hudGain() {
    auto& s = hudGt();
    return gbpvp::pendingGain(hudEnemyGuild(), s.TX_Id, s.TX_Star);
}

// A guild's badge in its holder, replacing the one before; a release on it opens the guild's description.
void hudBadge(engine::Node* holder, int medal, const std::string& guildId) {
    // The badge goes by its name "badge", so a redraw replaces the old one instead of stacking a
    // second on top. Medal 3 takes the frame "#badge_B_3.png".
    if (!holder) return;
    if (auto* old = holder->getChildByName("badge")) old->removeFromParent();
    auto badge = scenekit::image("#badge_B_" + std::to_string(medal) + ".png");
    badge->setName("badge");
    badge->setScale(0.7f);
    holder->addChild(badge);
    scenekit::onTap(
        *badge, [guildId](engine::Vec2, engine::Vec2) { GuildBattlePVPGuildDescPanel::openFor(guildId); },
        [b = badge.get()](engine::Vec2 at) {
            // A bounding box is in the parent's coordinates, so the touch is converted to the
            // parent's space first. Returning false lets go of a press outside the badge, and the
            // sound is played for accepted presses only.
            if (!b->getBoundingBox().containsPoint(b->getParent() ? b->getParent()->convertToNodeSpace(at) : at)) return false;
            AudioManager::playSound(SOUND_BTN);
            return true;
        });
}

void hudColour(LayoutNode* root, const std::string& path, engine::Color3B c) {
    // A missing node, or one that is not a plain label, keeps its colour.
    if (auto* l = dynamic_cast<engine::Label*>(hudNode(root, path))) l->setColor(c);
}

}  // namespace

// Wires the buttons and fills the texts, then starts the bars and, if the last attack won stars,
// their flight. The held-back gain has to be read before it is forgotten further down, as the own
// bar's first target depends on it.
GuildBattlePVPUI::GuildBattlePVPUI()
    : ModeScreen("GuildBattlePVPUI", {kLayout, hudAtlases(), modescreen::kCorners | modescreen::kCloseButton}) {
    auto* r = root_.get();
    auto& s = hudGt();
    // The scene switch ends half a second after the screen is built.
    container->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
                                                       dispatchGameEvent(EventDefines::SCENE_SWITCH{});
                                                   })}));
    screen::onTap(r, "close", [] { returnHome(); });
    // Only x is moved, to 34 units inside the right edge of the visible area; y stays as the
    // layout has it.
    if (auto* right = hudNode(r, "Right")) right->setPosition(GlobalSystem::getLeftAndRight().second - 34, right->getPosition().y);
    screen::label(r, "btn_blue/txt_name", reply::text("panel_GuildBattlePVPPanel_yxs_comment_10"));
    screen::label(r, "btn_red/txt_name", reply::text("panel_GuildBattlePVPPanel_yxs_comment_11", {static_cast<long long>(gbpvp::kAttackPrice)}));
    // Only a signed-up member may buy; decided once.
    if (auto* red = hudNode(r, "btn_red")) red->setVisible(s.isInNumberList());
    screen::onTap(r, "btn_blue/btn_blue", [] { battleList(); });
    screen::onTap(r, "btn_red/btn_red", [] { buyAttack(); });
    screen::onTap(r, "Right/btn_change", [] { changeSide(); });
    ReFreshPanel();
    // Back from a replay the report panel started: the battle list again.
    if (s.PanelRecallType == 3) {
        // Cleared before the list is asked for, so the return from a replay is used once and a
        // later opening does not bring the list up again.
        s.PanelRecallType = 0;
        battleList();
    }

    // The bars: the opponent's grows from the right.
    auto makeBar = [r](const char* holder, bool own) {
        auto bar = scenekit::image(scenekit::uiPath() + kBar + ".png");
        bar->setName(own ? "bar_own" : "bar_enemy");
        // Scaling works around the anchor: with x at 0 the own bar grows from its left end, with x
        // at 1 the opponent's grows from its right end, which is why that one is placed at the
        // holder's full width.
        bar->setAnchorPoint({own ? 0.f : 1.f, 0.5f});
        if (auto* h = hudNode(r, std::string("middle/") + holder)) {
            bar->setPosition(own ? 0.f : h->getContentSize().width, h->getContentSize().height / 2);
            h->addChild(bar);
        }
        // Starts empty; runBar gives it its length as a share of kStarsPerGuild, so half of those
        // stars make a scale of 0.5.
        bar->setScaleX(0);
        return bar;
    };
    ownBar_ = makeBar("progress1", true);
    enemyBar_ = makeBar("progress2", false);
    const auto* enemy = hudEnemyGuild();
    const auto* own = hudOwnGuild();
    runBar(false, 0, enemy ? static_cast<float>(enemy->star()) / gbpvp::kStarsPerGuild : 0.f, 0.5f);

    // The stars the last attack won fly to the own bar; no gain forgets the attack.
    const long long gain = hudGain();
    // The flight needs the attacked slot in the present opponent's line-up; an id left from
    // another match finds none.
    const bool matched = s.TX_Id && gbpvp::slotById(enemy, *s.TX_Id);
    if (matched && gain != 0) {
        // The short delay lets the constructor finish first, as Texiao works on the open screen.
        // It also takes over the clearing of TX_Id and TX_Star.
        container->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([gain] { Texiao(gain); })}));
    } else {
        s.TX_Id.reset();
        s.TX_Star = 0;
    }
    // Stops short of the gain: with 20 stars of which 3 were just won, the bar runs to 17 shares
    // now and Texiao takes it from 17 to 20.
    runBar(true, 0, own ? static_cast<float>(own->star() - gain) / gbpvp::kStarsPerGuild : 0.f, 0.5f);

    std::vector<engine::Node*> top{hudNode(r, "middle")};
    std::vector<engine::Node*> bottom{hudNode(r, "txt_comment_1"), hudNode(r, "btn_blue"), hudNode(r, "btn_red"), hudNode(r, "btn_quick")};
    // hudNode gives null for a node the layout lacks, so those are dropped before the lists are
    // handed on for placing.
    top.erase(std::remove(top.begin(), top.end(), nullptr), top.end());
    bottom.erase(std::remove(bottom.begin(), bottom.end(), nullptr), bottom.end());
    GlobalSystem::resetTopList(top);
    GlobalSystem::resetBottomList(bottom);
    // Fills the phase line and the attack count at once instead of leaving them blank until the
    // next update.
    update();
}

// Lets go of the bars before the base clears the screen; a runBar after this records its target
// and touches no node.
void GuildBattlePVPUI::clear() {
    ownBar_.reset();
    enemyBar_.reset();
    ModeScreen::clear();
}

// Runs a bar from one share to another. The target is recorded even when there is no bar, and
// negative shares count as 0.
void GuildBattlePVPUI::runBar(bool own, float from, float to, float seconds) {
    auto& bar = own ? ownBar_ : enemyBar_;
    (own ? ownTarget_ : enemyTarget_) = std::max(0.f, to);
    if (!bar) return;
    // A run still under way would go on setting the scale against the new one, so it is stopped
    // before the start value is set.
    bar->stopAllActions();
    bar->setScaleX(std::max(0.f, from));
    bar->runAction(engine::ScaleTo::create(seconds, std::max(0.f, to), 1.f));
}

// Redraws the texts and badges of both guilds but not the bars, which runBar moves. A guild that
// is not known yet leaves its half as it was.
void GuildBattlePVPUI::ReFreshPanel() {
    auto* ui = hud();
    auto& s = hudGt();
    if (!ui) return;
    auto* r = ui->root();
    if (const auto* own = hudOwnGuild()) {
        // The guild model's badge and name, and the login's region; the match record's while those are not known.
        const int modelMedal = GuildOptData::instance().getGuildMedal();
        // Medal 0 in the guild model means it is not known, just as an empty name or region does;
        // each of the three falls back to the match record on its own.
        hudBadge(hudNode(r, "middle/left/img"), modelMedal != 0 ? modelMedal : own->medal(), own->guildid());
        const std::string modelName = GuildOptData::instance().getGuildName();
        const std::string name = modelName.empty() ? own->name() : modelName;
        const std::string loginRegion = IODefines::instance().region;
        const std::string region = loginRegion.empty() ? std::to_string(own->region()) : loginRegion;
        screen::label(r, "middle/left/txt_name", reply::text("panel_GuildBattlePVPPanel_yxs_comment_12", {region, name}));
        screen::label(r, "middle/left/txt_count", gbpvp::attackCount(*own));
        // Shows the stars without the pending gain, to match the bar; Texiao writes the full
        // number when the flight is over.
        screen::label(r, "middle/left/txt_count_last", std::to_string(own->star() - hudGain()));
    }
    // Side 2 is the opponent's line-up, as changeSide sets it.
    screen::label(r, "Right/txt_zhenying",
                  reply::text(s.FightPanelType_INDEX == 2 ? "panel_GuildBattlePVPPanel_yxs_comment_13" : "panel_GuildBattlePVPPanel_yxs_comment_14"));
    if (const auto* enemy = hudEnemyGuild()) {
        hudBadge(hudNode(r, "middle/right/img"), enemy->medal(), enemy->guildid());
        screen::label(r, "middle/right/txt_name",
                      reply::text("panel_GuildBattlePVPPanel_yxs_comment_12", {static_cast<long long>(enemy->region()), enemy->name()}));
        screen::label(r, "middle/right/txt_count", gbpvp::attackCount(*enemy));
        screen::label(r, "middle/right/txt_count_last", std::to_string(enemy->star()));
        hudColour(r, "middle/right/txt_name", {255, 0, 0});
        hudColour(r, "middle/right/txt_count", {255, 0, 0});
    }
}

void GuildBattlePVPUI::update() {
    auto& s = hudGt();
    auto* r = root();
    const int phase = s.GetGuildBattlePVPStep();
    // The two preliminary and two final phases have steps of their own; any other phase goes by
    // step 1.
    int step = 1;
    switch (phase) {
        case GuildBattlePVPSystem::yuxuan: step = s.YuxuanSaiStep().first; break;
        case GuildBattlePVPSystem::jinji: step = s.JinjiSaiStep().first; break;
        case GuildBattlePVPSystem::Allyuxuan: step = s.AllYuxuanSaiStep().first; break;
        case GuildBattlePVPSystem::Alljinji: step = s.JinjiSaiStepAll().first; break;
        default: break;
    }
    // In the worship phase the line keeps its last text.
    if (const auto key = gbpvp::phaseLineKey(phase, step)) screen::label(r, "txt_comment_1", reply::text(*key) + s.GetTimeFormat());
    // A member whose slot the match does not list yet keeps the count the tips gave.
    if (const auto* own = s.isInNumberList() ? hudOwnSlot() : nullptr) {
        // The count is also written back to the system, so whatever reads attacktimes there
        // follows the match from now on.
        s.attacktimes = gbpvp::attacksLeft(*own);
        screen::label(r, "btn_red/txt_count", reply::text("panel_GuildBattlePVPPanel_yxs_comment_37", {static_cast<long long>(s.attacktimes)}));
    }
}

// Asks for the battle list in the phases that have one and does nothing, without a message, in the
// others. The constructor also calls this after a replay, when the phase may have moved on.
void GuildBattlePVPUI::battleList() {
    auto& s = hudGt();
    if (!gbpvp::battleListPhase(s.GetGuildBattlePVPStep())) return;
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& x) { x.DceNewGuildBattleBattleList(); });
}

// Refusals come in two rounds: the time window and the slot before the question, the slot, VIP
// level and gems after the OK.
void GuildBattlePVPUI::buyAttack() {
    auto& s = hudGt();
    const int phase = s.GetGuildBattlePVPStep();
    // Buying is open in step 2 of a preliminary round; the phase decides which of the two rounds'
    // steps is read.
    const bool window = (phase == GuildBattlePVPSystem::yuxuan ? s.YuxuanSaiStep() : s.AllYuxuanSaiStep()).first == 2;
    if (const char* no = gbpvp::buyRefusalBeforeAsking(window, hudOwnSlot())) {
        reply::toast(no);
        return;
    }
    gbpvp::confirm(reply::text(gbpvp::buyQuestion(hudOwnSlot())), [] {
        // Read again inside the callback and not captured, since level, gems and the slot can
        // change while the question stands open.
        const int vip = PlayerOptData::instance().getViplevel();
        const long long gems = PlayerOptData::instance().getCash();
        if (const char* no = gbpvp::buyRefusalAfterOk(hudOwnSlot(), vip, gems)) {
            reply::toast(no);
            return;
        }
        scenekit::loadingFrame(1);
        scenekit::send([](SocketSender& x) { x.DceNewGuildBattleBuyAttack(); });
    });
}

// Flips between the own side (1) and the opponent's (2); any value other than 2 leads to 2. The
// index and the system's panel type are changed together, and before the redraws, because the
// caption is chosen by the index.
void GuildBattlePVPUI::changeSide() {
    auto& s = hudGt();
    if (s.FightPanelType_INDEX == 2) {
        s.FightPanelType_INDEX = 1;
        s.SetSelfGuildBattlePVPSystemFightPanelType();
    } else {
        s.FightPanelType_INDEX = 2;
        s.SetEnemyGuildBattlePVPSystemFightPanelType();
    }
    ReFreshPanel();
    GuildBattlePvpScene::updatePortList();
}

// The world position of the own bar holder's origin; empty while the screen is closed or the
// holder is missing.
std::optional<engine::Vec2> GuildBattlePVPUI::GetStarItem() {
    auto* ui = hud();
    auto* n = ui ? hudNode(ui->root(), "middle/progress1") : nullptr;
    if (!n) return std::nullopt;
    return n->convertToWorldSpace({0, 0});
}

// Flies the won stars from the attacked slot to the own side, then fills the bar and the count.
// Stars whose starting place cannot be found appear at the landing point.
void GuildBattlePVPUI::Texiao(long long n) {
    auto* ui = hud();
    auto& s = hudGt();
    if (!ui) return;
    const auto* slot = s.TX_Id ? gbpvp::slotById(hudEnemyGuild(), *s.TX_Id) : nullptr;
    // The slot's node: its index in the opponent's line-up.
    engine::Node* node = nullptr;
    if (const auto* enemy = hudEnemyGuild(); slot && enemy) {
        // The nodes are matched to the line-up by position, so the walk stops at the shorter of
        // the two. Comparing addresses works because slotById returns an entry of this same guild.
        const auto nodes = GuildBattlePvpScene::GetportList();
        for (int k = 0; k < enemy->playerlist_size() && k < static_cast<int>(nodes.size()); ++k)
            if (&enemy->playerlist(k) == slot) node = nodes[static_cast<std::size_t>(k)];
    }
    // Forgotten once the slot is found, so the same attack is not flown again when the screen is
    // next built.
    s.TX_Id.reset();
    s.TX_Star = 0;
    auto* root = ui->root();
    auto* target = hudNode(root, "middle/left_star");
    // The star mark and the slots hang under different parents, so both ends go through world
    // space into the root's, where the flights are added.
    const engine::Vec2 land = target ? root->convertToNodeSpace(target->convertToWorldSpace({0, 0})) : engine::Vec2{0, 0};
    const auto tags = gbpvp::flightTags(n);
    float delay = 0;
    for (int tag : tags) {
        engine::Node* place = node ? node->getChildByTag(tag) : nullptr;
        const engine::Vec2 from = place ? root->convertToNodeSpace(place->convertToWorldSpace({0, 0})) : land;
        auto flight = engine::Node::create();
        flight->setName("star_flight");
        flight->setPosition(from);
        flight->setVisible(false);
        for (const char* fx : {"ui_guildbattlepvp_star_tx_2", "ui_guildbattlepvp_star_tx_1"})
            if (auto p = GlobalSystem::addParticial(fx)) flight->addChild(p);
        root->addChild(flight);
        auto* f = flight.get();
        // The action belongs to the flight node itself, so the plain pointer is valid whenever the
        // callback runs.
        flight->runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([f] { f->setVisible(true); }),
                                                    engine::MoveTo::create(1.5f, land)}));
        // Flights start 0.4 s apart: three of them start at 0, 0.4 and 0.8 s and the last lands at
        // 2.3 s.
        delay += 0.4f;
    }
    const long long ownStars = hudOwnGuild() ? hudOwnGuild()->star() : 0;
    // Takes back the step added after the last flight. With three flights the clean-up comes at
    // 0.8 + 3 = 3.8 s, well after the last landing; with none it still comes, at 2.6 s, so the bar
    // and the count are completed all the same.
    const float lastStart = delay - 0.4f;
    ui->container->runAction(engine::Sequence::create({engine::DelayTime::create(lastStart + 3.f), engine::CallFunc::create([n, ownStars] {
                                                           // The screen is looked up anew, because this runs
                                                           // seconds later and the pointer from the start of
                                                           // the flight may no longer be the open one.
                                                           auto* ui = hud();
                                                           if (!ui) return;
                                                           auto* root = ui->root();
                                                           while (auto* f = root->getChildByName("star_flight")) f->removeFromParent();
                                                           // Continues from where the constructor's run
                                                           // stopped, the stars without the gain, up to the
                                                           // full share.
                                                           ui->runBar(true, static_cast<float>(ownStars - n) / gbpvp::kStarsPerGuild,
                                                                      static_cast<float>(ownStars) / gbpvp::kStarsPerGuild, 0.3f);
                                                           screen::label(root, "middle/left/txt_count_last", std::to_string(ownStars));
                                                       })}));
}

// The base leaves the battle first; the hub, if the system asks for it, is opened before the guild
// battle's own panel, so that panel comes last.
void GuildBattlePVPUI::returnHome() {
    ModeScreen::returnHome();
    auto& s = hudGt();
    if (s.getShowActiviPanel()) places::open(ports::CombatHub{});
    GuildBattlePVPPanel::open();
}

}  // namespace kh
