/*
 * Draws the alloy smelting event: the furnaces, the detail of one furnace where metal is poured,
 * an alloy's attributes, the smelt-out confirmation and the task list. The screens read their
 * figures from the ActivityAlloySmeltSystem singleton and send requests through it; they do not
 * change a furnace's progress themselves. A tap on a furnace leads to its detail, from there to
 * the confirmation, and confirming sends the smelt-out request, whose result playOutAction
 * reveals. A pour shares fullItemCount with the system: addOne and addTen set it before the
 * request, and pourToasts reads and clears it.
 */
#include "app/events/screens/AlloySmeltScreens.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"

#include <algorithm>
#include <cmath>

#include "app/base/QualitySystem.h"
#include "app/base/SceneKit.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventShopKit.h"
#include "app/events/screens/ShopScreenKit.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/kit/AudioManager.h"
#include "app/kit/ColorLabel.h"
#include "app/kit/FileManager.h"
#include "app/kit/KitNeeds.h"
#include "app/kit/GlobalSystem.h"
#include "app/events/EventDrawSupport.h"
#include "app/events/GoodsEventKit.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/ports/campaign/CombatHubOverArena.h"
#include "app/ports/campaign/EliteOnNextMapEntry.h"
#include "app/ports/services/ActiveGame.h"
#include "app/ports/services/Recharge.h"
#include "platform/Places.h"
#include "app/requests/SocketSender.h"
#include "platform/Log.h"
#include "engine/Animation.h"
#include "engine/Armature.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

// The hub's links and the adviser's mode number the missions' Go buttons use.
constexpr int kArenaLink = 2;
constexpr int kOffshoreExerciseLink = 15;
constexpr int kPlunderMode = 4;

constexpr int kAlloyDropType = 32;
constexpr int kAlloyChestKind = 23;
constexpr int kAlloyRulesId = 80;
// The furnace's fire effects of the smelt-out go this long after it starts.
constexpr float kAlloyOutFireSeconds = 0.7f;
// Without the furnace's skeleton (its files missing) the reveal comes this long after the start.
constexpr float kAlloyOutSeconds = 1.0f;
constexpr float kAlloyIconWidth = 82;
// A pour's toasts come this long after refreshPanelWithAnim starts, and the furnace is redrawn
// kAlloyRedrawSeconds after them, 1.15 seconds in all.
constexpr float kAlloyToastSeconds = 0.8f;
constexpr float kAlloyRedrawSeconds = 0.35f;


// Furnace numbers run from 1 to kFurnaces, one above their place in params. The result is null
// while params is unset or the number is out of range, so callers test it. It points into the
// system's own data: look it up again in a delayed callback instead of capturing it.
const ActivityAlloySmeltSystem::Furnace* smeltFurnace(int n) {
    auto& s = ActivityAlloySmeltSystem::instance();
    if (!s.params || n < 1 || n > ActivityAlloySmeltSystem::kFurnaces) return nullptr;
    return &(*s.params)[static_cast<std::size_t>(n - 1)];
}

long long smeltMetal() { return shopkit::bagCount(ActivityAlloySmeltSystem::kMetalItem); }
// Parameters are known by number. In this code 2 is the progress one item gives, 3 and 4 are the
// gem prices for one and for ten, and 5 and 6 are the gem amounts the toasts tell for one and for
// ten.
int smeltPara(int n) { return shopkit::switchPara(ActivityAlloySmeltSystem::kSwitch, n); }

// The screens' own images, frame animations and skeleton.
std::string smeltFolder() { return scenekit::uiPath() + "panel_activity_alloy_smelt/"; }
std::string smeltFrame(const std::string& name) {
    return GlobalSystem::translatePicResType("panel_activity_alloy_smelt/" + name + ".png", true);
}

// A chance row: emptied, then the rate in white and the candidate's name in
// the colour of its grade, as two runs of one coloured label.
void smeltChanceRow(const LayoutNode* root, const std::string& path, double rate, const AlloyDataLib::Ptr& alloy) {
    auto row = root ? root->findPath(path) : nullptr;
    if (!row) return;
    // Emptied before the candidate is tested, so a row whose candidate has gone does not keep its
    // old text.
    row->removeAllChildren();
    if (!alloy) return;
    auto label = ColorLabel::create(400, 20, 16);
    label->addString(reply::text("panel_activity_alloy_smelt_18", {shopui::number(rate)}), scenekit::uiFont(),
                     engine::Color3B::white());
    // A grade without a colour of its own is written in white.
    label->addString(alloy->alloyname, scenekit::uiFont(),
                     QualitySystem::getCCC3ByQuality(alloy->quality).value_or(engine::Color3B::white()));
    row->addChild(label->layer);
}

// The alloy icon `icon` (its table name, without extension) alone in the
// node at `path`, 82 wide; no icon leaves the node empty.
void smeltIcon(const LayoutNode* root, const std::string& path, const std::string& icon) {
    auto holder = root ? root->findPath(path) : nullptr;
    if (!holder) return;
    holder->removeAllChildren();
    if (icon.empty()) return;
    // The extension is added when the name has no dot, so both "part" and "part.png" ask for
    // "part.png".
    auto sprite = engine::Sprite::create(GlobalSystem::translatePicResType(icon.find('.') == std::string::npos ? icon + ".png" : icon, true));
    if (!sprite) return;
    sprite->setName("icon");
    const float width = sprite->getContentSize().width;
    // An image 164 wide is scaled by 0.5. An image without width keeps its scale, since the
    // division would have no finite result.
    if (width > 0) sprite->setScale(kAlloyIconWidth / width);
    holder->addChild(sprite);
}

// The progress bar in the node at `path`, in place of the one before: the
// bar image filled from its left end to the unrounded percent.
void smeltBar(const LayoutNode* root, const std::string& path, double percent) {
    auto holder = root ? root->findPath(path) : nullptr;
    if (!holder) return;
    holder->removeAllChildren();
    // Without its image the bar is an empty sprite, which still fills to the progress.
    auto bar = engine::Sprite::create(smeltFrame("panel_activity_alloy_smelt_exp_up"));
    if (!bar) bar = engine::Sprite::create(engine::Size{});
    bar->setName("bar");
    // The bar spans the holder's width when the layout gives one, else the image's.
    const auto size = holder->getContentSize().width > 0 ? holder->getContentSize() : bar->getContentSize();
    bar->setContentSize(size);
    // Anchored at its left end, the bar keeps that end in place when scaled and grows to the
    // right. Half the width to the left puts that end at the edge of a holder whose origin is its
    // middle.
    bar->setAnchorPoint({0, 0.5f});
    bar->setPositionX(-size.width / 2);
    // 45.5 percent gives a scale of 0.455. The clamp keeps progress above 100 from running past
    // the frame and a negative one from mirroring the bar.
    bar->setScaleX(static_cast<float>(std::clamp(percent, 0.0, 100.0) / 100.0));
    holder->addChild(bar);
}

// A label at `path` in the colour of a quality grade.
void smeltTint(const LayoutNode* root, const std::string& path, int quality) {
    auto n = root ? root->findPath(path) : nullptr;
    if (!n) return;
    // A grade without a colour leaves the label in the colour it has.
    if (auto c = QualitySystem::getCCC3ByQuality(quality)) n->setColor(*c);
}

// The frames `prefix` 001 to `count` of the screens' atlas, looping in
// `seconds` in a sprite added to `node`; nothing when the frames are missing.
std::shared_ptr<engine::Sprite> smeltLoopFrames(engine::Node* node, const std::string& prefix, int count, float seconds) {
    // Returns the added sprite so that the caller can set its opacity or scale, and null without a
    // node or frames, so a result that is used must be tested first.
    if (!node) return nullptr;
    const std::string atlas = smeltFolder() + "panel_activity_alloy_smelt";
    auto anim = GlobalSystem::addAnimationByPics(atlas + ".plist", atlas + scenekit::resFormat(), 0, prefix, 1, count, seconds);
    if (!anim) return nullptr;
    anim->sprite->setBlendFunc(engine::kBlendDstColorOne);
    anim->sprite->runAction(engine::RepeatForever::create(engine::Animate::create(anim->animation)));
    node->addChild(anim->sprite);
    return anim->sprite;
}

// A scale to `to`, back to `back`, then a pause, for ever.
void smeltBreathe(engine::Node* node, float to, float toSeconds, float back, float backSeconds, float pause) {
    using namespace engine;
    // Callers pass the raw result of findPath, which is null when the layout lacks the node.
    if (!node) return;
    node->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(toSeconds, to), ScaleTo::create(backSeconds, back), DelayTime::create(pause)})));
}

// The furnace screen's fire, molten metal, swinging clock and sparks, for the life of the screen.
void smeltAmbient(const LayoutNode* root) {
    using namespace engine;
    if (!root) return;
    if (auto clock = root->findPath("bg_clock")) {
        // It swings about its top-left corner; the move of the anchor is made
        // good by the position, so the clock does not jump.
        const auto size = clock->getContentSize();
        const auto anchor = clock->getAnchorPoint();
        clock->setAnchorPoint({0, 1});
        // Worked out from the old anchor, which is why it is read before the change. A clock of
        // 100 by 80 at scale 1 with its anchor in the middle moves 50 left and 40 up, which is
        // where its top-left corner already was.
        clock->setPosition(clock->getPositionX() - size.width * anchor.x * clock->getScaleX(),
                           clock->getPositionY() + size.height * (1 - anchor.y) * clock->getScaleY());
        // The turns of 8, -16 and 8 add up to 0, so the swing ends each 10-second round where it
        // began and does not drift.
        clock->runAction(RepeatForever::create(
            Sequence::create({RotateBy::create(2.5f, 8), RotateBy::create(5, -16), RotateBy::create(2.5f, 8)})));
    }
    smeltLoopFrames(root->findPath("bg_up_node").get(), "panel_activity_alloy_smelt_fire_up_", 11, 1);
    if (auto flame = smeltLoopFrames(root->findPath("bg_upfire_node").get(), "panel_activity_alloy_smelt_flame_", 12, 1))
        flame->setOpacity(100);
    smeltLoopFrames(root->findPath("bg_down_node").get(), "panel_activity_alloy_smelt_fire_down_", 12, 1);
    if (auto flame = smeltLoopFrames(root->findPath("bg_downfire_node").get(), "panel_activity_alloy_smelt_flame_", 12, 1))
        flame->setScale(2);
    for (const char* water : {"up_water", "down_water"})
        if (auto metal = std::dynamic_pointer_cast<Sprite>(root->findPath(water))) metal->setBlendFunc(kBlendDstColorOne);
    if (auto up = root->findPath("up_water")) {
        up->setOpacity(150);
        // Grows to 1.3 and back to 1 in 0.9 seconds, then rests 0.225. The lower metal below works
        // the other way, shrinking from 1 to 0.95, and rests half a second.
        smeltBreathe(up.get(), 1.3f, 0.45f, 1, 0.45f, 0.225f);
    }
    smeltBreathe(root->findPath("down_water").get(), 1, 1, 0.95f, 1, 0.5f);
    if (auto sparks = root->findPath("particle"))
        for (const char* effect : {"Ghuoxing", "Gyanchen"})
            if (auto e = GlobalSystem::addParticial(effect)) sparks->addChild(e);
}

// Runs `fn` after the wait as an action of `node`, or at once without a node, so the work is not
// lost. The callbacks passed in still test their panel, which may have closed during the wait.
void smeltAfter(LayoutNode* node, float seconds, std::function<void()> fn) {
    using namespace engine;
    if (!node) return fn();
    node->runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create(std::move(fn))}));
}

void smeltRechargeOffer() {
    GlobalSystem::alertNormal(screen::text("panel_shoptrade_txt_windword_for_pay"), [] {
        // The panels are closed before the recharge place is opened; in the other order the new
        // one would be closed with them.
        BasePanel::CloseAllPanel();
        places::open(ports::Recharge{});
    });
}

// A reward of a task row in its cell: the name in the colour of its grade
// (with the count before it for the drops counted in the name), the grade's
// background under the icon at 94 wide, and the count badge for a count above
// 1 of a drop that is not counted in its name or a currency. Hidden without one.
void smeltRewardCell(LayoutNode& row, const std::string& path, const GiftItem* item) {
    shopui::show(&row, path, item != nullptr);
    if (!item) return;
    // Both of these types also stand in kNoBadge, so a count written into the name is not shown
    // again as a badge. A type added here belongs in that list too.
    const bool countInName = item->type == DROP_TYPE_GUARD_BIWU || item->type == DROP_TYPE_SHENGWANG;
    // An item without a name shows its id, so the cell is not left unlabelled.
    const std::string name = item->name.empty() ? std::to_string(item->item) : item->name;
    shopui::setText(&row, path + "/item_name", countInName ? std::to_string(item->count) + name : name);
    const auto rgb = GlobalSystem::getColorByQuality(item->quality);
    if (auto label = row.findPath(path + "/item_name"))
        label->setColor({static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]), static_cast<std::uint8_t>(rgb[2])});
    if (auto img = row.findPath(path + "/item_img")) {
        // The picture is rebuilt at each fill. Without this a row filled again would pile new
        // icons on the old ones.
        img->removeAllChildren();
        if (item->quality > 0)
            if (auto back = QualitySystem::getItemSmallBack(item->quality)) {
                back->setTag(1);
                img->addChild(back);
            }
        if (!item->icon.empty()) {
            const std::string frame = item->icon.find('.') == std::string::npos ? item->icon + ".png" : item->icon;
            if (auto icon = engine::Sprite::create(GlobalSystem::translatePicResType(frame, true))) {
                const float w = icon->getContentSize().width;
                // Scaled to the cell whatever the image's size: one 188 wide gets 0.5. The
                // background added before it keeps its own scale.
                if (w > 0) icon->setScale(94 / w);
                img->addChild(icon);
            }
        }
    }
    static constexpr int kNoBadge[] = {DROP_TYPE_GOLD,       DROP_TYPE_CASH,       DROP_TYPE_SCIENCE,        DROP_TYPE_OIL,
                                       DROP_TYPE_GUARD_BIWU, DROP_TYPE_SHENGWANG, DROP_TYPE_JINGGONG_POINT};
    // The badge needs both a count above 1 and a type outside the list: three of an ordinary item
    // show 3, while 500 gold shows no badge.
    const bool badge = item->count > 1 && std::find(std::begin(kNoBadge), std::end(kNoBadge), item->type) == std::end(kNoBadge);
    shopui::show(&row, path + "/item_count", badge);
    if (badge) shopui::setText(&row, path + "/item_count/txt_num", std::to_string(item->count));
}

// A mission's Go: every panel closes, then the player goes where the mission
// is done (a mission of category 1 has no Go).
void smeltGo(int category) {
    // Closing comes first, because the places opened below would otherwise be closed as well. A
    // category without a case ends with the panels closed and nothing opened.
    BasePanel::CloseAllPanel();
    // The combat-mode hub on one list, with the link that opens the mode above
    // it, asked for as the adviser asks for it.
    auto overHub = [](bool pveList, int link) { places::open(ports::CombatHubOverArena{.pve = pveList, .link = link}); };
    switch (category) {
        // Both categories enter the main world. Category 3 first leaves the request for the elite
        // part, which has to be in place before the map is entered.
        case 2:
        case 3:
            // The campaign map, on its elite part for category 3.
            if (category == 3) places::open(ports::EliteOnNextMapEntry{});
            drawevent::wait(1, true);
            if (auto* s = goodsevent::sender()) s->enterMainWorld();
            break;
        case 4: overHub(false, kArenaLink); break;
        case 5: places::open(ports::ActiveGame{kPlunderMode}); break;
        case 6: overHub(true, kOffshoreExerciseLink); break;
        default: break;
    }
}

}  // namespace

// ---- the furnace screen ----

namespace {

// The gems and metal a furnace screen shows are redrawn whenever the
// player's record or the bag arrives, whichever comes before or after the
// pour's answer.
template <class Screen>
void followFigures(const std::shared_ptr<Screen>& p, std::vector<Subscription>& into, void (Screen::*draw)()) {
    // The subscriptions are kept in the screen's own figures_, so a shared pointer in them would
    // let the screen keep itself alive.
    std::weak_ptr<Screen> weak = p;
    auto redraw = [weak, draw] {
        // A screen can still be held somewhere after it has left the stack, so being alive is not
        // enough for a redraw.
        if (auto s = weak.lock(); s && s->isOnStack()) ((*s).*draw)();
    };
    listen<EventDefines::EVENT_REFERSH_USERDATA>(into, [redraw](const auto&) { redraw(); });
    listen<EventDefines::EVENT_REFRESH_ITEM>(into, [redraw](const auto&) { redraw(); });
}

// The stamp of a smelt-out grade (1 base, 2 advanced, 3 top): its mark, its
// text key and the grade's quality; none for another grade.
std::optional<ports::ChestStamp> stampOf(int outResult) {
    // Base green, advanced purple, top orange.
    switch (outResult) {
        // The mark is a bare frame name and the text a key, not words. drawSlot and playOutAction
        // each turn them into what they need on their own copy.
        case 1: return ports::ChestStamp{"panel_activity_alloy_smelt_mark_green", "panel_activity_alloy_smelt_1", 2};
        case 2: return ports::ChestStamp{"panel_activity_alloy_smelt_mark_purple", "panel_activity_alloy_smelt_2", 4};
        case 3: return ports::ChestStamp{"panel_activity_alloy_smelt_mark_orange", "panel_activity_alloy_smelt_3", 5};
        default: return std::nullopt;  // a part none of the candidates names has no stamp
    }
}

}  // namespace

// Opens the furnace screen, or does nothing when it is already open. The atlases are loaded before
// smeltAmbient and redraw, which take their frames from them, and the fixed texts and taps are set
// once here while redraw handles what changes.
void ActivityAlloySmeltPanel::new_() {
    if (isOpen()) return;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return;
    auto* root = p->layout.get();
    // The screen's own frames, and the two atlases it shares with other events.
    for (const std::string& atlas : {smeltFolder() + "panel_activity_alloy_smelt", scenekit::uiPath() + "panel_activity_ghsy/panel_activity_ghsy",
                                    scenekit::uiPath() + "panel_activity_cjbj/panel_activity_cjbj"})
        FileManager::loadAtlas(atlas + ".plist", atlas + scenekit::resFormat());
    // The two groups keep to the screen's left and right edges whatever its aspect.
    const float width = engine::Engine::currentOrNull() ? engine::Engine::current().director().getVisibleSize().width
                                                        : engine::Director::kDesignSize.width;
    // The groups are placed from the middle of the screen: a visible width of 1280 gives -640 and
    // 640. Without a running engine the design width stands in.
    if (auto left = root->findPath("left")) left->setPositionX(-width / 2);
    if (auto right = root->findPath("right")) right->setPositionX(width / 2);
    // Stays hidden until playOutAction shows it for the smelt-out; the reveal hides it again.
    shopui::show(root, "ten_dice_bg", false);
    smeltAmbient(root);
    std::weak_ptr<ActivityAlloySmeltPanel> weak = p;
    if (auto close = root->findPath("close")) GlobalSystem::resetCloseBtn(close.get());
    shopui::onTap(root, "close", [] { close(); });
    shopui::onTap(root, "left/btn_sm", [] { ActivityYaoQingDescPanel::open(kAlloyRulesId); });
    shopui::onTap(root, "left/mission_bg", [] {
        ActivityAlloySmeltSystem::instance().openAlloySmeltReward();
    });
    for (int n = 1; n <= ActivityAlloySmeltSystem::kFurnaces; ++n) {
        const std::string at = "right/alloy_" + std::to_string(n) + "/";
        // The furnace's number is captured by value, so each tap keeps its own; the furnace itself
        // is looked up at the tap.
        shopui::onTap(root, at + "bg", [weak, n] {
            if (auto self = weak.lock()) self->tapSlot(n);
        });
        // The stamp is pressed on aslant.
        if (auto stamp = root->findPath(at + "complete")) stamp->setRotation(-15);
    }
    shopui::setText(root, "left/time", reply::text("panel_activity_zongheng_text_1") + shopkit::dateRange(ActivityAlloySmeltSystem::kSwitch));
    shopui::setText(root, "right/alloy_title", reply::text("panel_activity_alloy_smelt_7"));
    shopui::setText(root, "left/own", reply::text("panel_shop_spy_hav_txt_7"));
    shopui::setText(root, "left/mission", reply::text("panel_activity_alloy_smelt_5"));
    followFigures(p, p->figures_, &ActivityAlloySmeltPanel::drawCounts);
    p->redraw();
}

// Does nothing while the screen is closed, so an answer that arrives late needs no test by the
// caller.
void ActivityAlloySmeltPanel::refreshPanel() {
    if (auto p = panel()) p->redraw();
}

// Kept apart from the furnaces because the events in followFigures call it alone. A change of gems
// or metal then leaves bars, chance rows and stamps untouched, and a smelt-out result is not drawn
// before its reveal.
void ActivityAlloySmeltPanel::drawCounts() {
    auto* root = layout.get();
    shopui::setText(root, "left/geml_count", std::to_string(shopkit::gems()));
    shopui::setText(root, "left/metal_count", std::to_string(smeltMetal()));
}

// Draws the figures, the furnaces and the task mark again. While params is unset the furnace slots
// keep what they show, as smeltFurnace returns null.
void ActivityAlloySmeltPanel::redraw() {
    auto* root = layout.get();
    drawCounts();
    for (int n = 1; n <= ActivityAlloySmeltSystem::kFurnaces; ++n)
        if (const auto* f = smeltFurnace(n)) drawSlot(n, *f);
    auto& s = ActivityAlloySmeltSystem::instance();
    shopui::show(root, "left/mission_redpot", s.getIfShowRedPot());
}

// A slot has two looks, chosen by whether a part has been obtained. The two groups of nodes are
// switched to opposite states on every draw, so a slot can change either way without traces of the
// other look.
void ActivityAlloySmeltPanel::drawSlot(int n, const ActivityAlloySmeltSystem::Furnace& f) {
    auto* root = layout.get();
    const std::string at = "right/alloy_" + std::to_string(n) + "/";
    shopui::setText(root, at + "name", f.name);
    shopui::setText(root, at + "phase", reply::text("panel_activity_alloy_smelt_16", {static_cast<long long>(f.phase)}));
    const bool out = f.alloypartsid > 0;
    for (const char* k : {"pro_bg", "pro_img", "pro", "attr1", "attr2", "attr3"}) shopui::show(root, at + k, !out);
    for (const char* k : {"ok_pro_bg", "ok_pro_img", "ok_pro", "phase_complete", "complete"}) shopui::show(root, at + k, out);
    // The furnace's picture: its alloy before the smelt-out, the part obtained after.
    const AlloyDataLib::Ptr obtained = out ? AlloyDataLib::get(f.alloypartsid) : nullptr;
    // An obtained part missing from the table gives an empty name, which clears the picture
    // instead of leaving the furnace's old alloy there.
    smeltIcon(root, at + "img", out ? (obtained ? obtained->alloyicon : std::string()) : f.icon);
    // Rounded down, so 99.7 percent reads 99 and 100 appears only when it is reached. The bar
    // takes the unrounded value and may therefore stand slightly ahead of the text.
    const auto percent = reply::text("panel_activity_alloy_smelt_17", {static_cast<long long>(std::floor(f.percent()))});
    smeltTint(root, at + (out ? "ok_pro" : "pro"), 2);
    smeltBar(root, at + (out ? "ok_pro_img" : "pro_img"), f.percent());
    if (!out) {
        shopui::setText(root, at + "pro", percent);
        smeltChanceRow(root, at + "attr1", f.rates.R1rate, f.R1Data);
        smeltChanceRow(root, at + "attr2", f.rates.R2rate, f.R2Data);
        smeltChanceRow(root, at + "attr3", f.rates.R3rate, f.R3Data);
        return;
    }
    shopui::setText(root, at + "ok_pro", percent);
    shopui::setText(root, at + "phase_complete",
                    reply::text("panel_activity_alloy_smelt_16", {static_cast<long long>(f.phase)}) +
                        reply::text("panel_activity_alloy_smelt_24"));
    // The stamp of the grade obtained, drawn afresh: its mark, and above it
    // the grade's name in the grade's colour, the whole at half size.
    auto stamp = root->findPath(at + "complete");
    if (!stamp) return;
    // Cleared before the grade is looked up: repeated draws do not stack stamps, and a grade
    // without a look leaves the stamp empty.
    stamp->removeAllChildren();
    const auto look = stampOf(f.outResult);
    if (!look) return;
    if (auto mark = engine::Sprite::create(smeltFrame(look->image))) {
        mark->setName("mark");
        stamp->addChild(mark);
    }
    auto txt = engine::Label::create(reply::text(look->text), scenekit::uiFont(), 24);
    txt->setName("txt");
    txt->setAnchorPoint({0.5f, 0.5f});
    txt->setPosition(-3, 7);
    // The tilt adds to the -15 that new_ gives the stamp itself, so the words lean more than the
    // mark.
    txt->setRotation(-17);
    if (auto c = QualitySystem::getCCC3ByQuality(look->quality)) txt->setColor(*c);
    stamp->addChild(txt);
    // The scale is set, not multiplied, so drawing again does not halve the stamp once more.
    stamp->setScale(0.5f);
}

// A furnace that already has a result can take no more metal, so it answers with a toast; any
// other opens its detail.
void ActivityAlloySmeltPanel::tapSlot(int n) {
    const auto* f = smeltFurnace(n);
    if (!f) return;
    if (f->outResult > 0) return reply::toast("panel_activity_alloy_smelt_25");
    ActivityAlloySmeltDetailPanel::new_(n);
}

// Plays the smelt-out on the open furnace screen and then reveals the part. The reveal hangs on
// the skeleton's end, or on a plain wait when the skeleton cannot be loaded or played, so the
// result is shown in both cases. With the screen closed nothing plays.
void ActivityAlloySmeltPanel::playOutAction(int alloyPartsId, int outResult) {
    auto p = panel();
    if (!p) return;
    auto* root = p->layout.get();
    shopui::show(root, "ten_dice_bg", true);
    engine::Node* stage = root->findPath("actionNode").get();
    if (!stage) stage = root;
    std::weak_ptr<ActivityAlloySmeltPanel> weak = p;
    // The reveal: the result window with the grade obtained, and the furnaces redrawn.
    auto reveal = [weak, alloyPartsId, outResult] {
        auto self = weak.lock();
        // The animation may outlast the screen; then neither the window nor the redraw follows.
        if (!self || !self->isOnStack()) return;
        shopui::show(self->layout.get(), "ten_dice_bg", false);
        const std::vector<msg::DropData> got{shopkit::drop(kAlloyDropType, alloyPartsId, 1)};
        if (auto look = stampOf(outResult)) {
            // The result window gets the frame with its folder and the translated words. `look` is
            // this call's own copy, so stampOf's values stay as they are.
            look->image = "panel_activity_alloy_smelt/" + look->image;
            look->text = reply::text(look->text);
            places::open(ports::ChestWindow{.drops = got, .style = kAlloyChestKind, .stamp = *look});
        } else {
            shopkit::showChest(got, kAlloyChestKind);
        }
        // The furnaces are drawn again here, at the end, so that the slot does not give the part
        // away during the animation.
        self->redraw();
    };
    // Held weakly because the stage owns the effects, which may be gone before the timer that
    // removes them runs.
    std::vector<std::weak_ptr<engine::Node>> fires;
    auto fire = [&](const char* name, float x, float y) {
        if (auto e = GlobalSystem::addParticial(name)) {
            e->setPosition(x, y);
            stage->addChild(e);
            fires.push_back(e);
        }
    };
    fire("rongluhou1", -20, 75);
    fire("rongluhou2", -20, 75);
    const std::string skeleton = smeltFolder() + "yelianhejin";
    auto furnace = GlobalSystem::addAnimationByBone(skeleton + scenekit::resFormat(), skeleton + ".plist", skeleton + ".xml",
                                                    "yelianhejin", false, reveal);
    bool playing = false;
    if (furnace) {
        stage->addChild(furnace);
        furnace->getAnimation().setSpeedScale(1);
        playing = furnace->getAnimation().play("normal", 0);
        // A skeleton that will not play is taken off the stage, and the timed reveal below takes
        // its place.
        if (!playing) furnace->removeFromParent();
    }
    fire("rongluqian", 0, 75);
    using namespace engine;
    // The callback copies `fires` at this point, so an effect started after this line would not be
    // removed with the others.
    stage->runAction(Sequence::create({DelayTime::create(kAlloyOutFireSeconds), CallFunc::create([fires] {
                                           for (const auto& f : fires)
                                               if (auto e = f.lock()) e->removeFromParent();
                                       })}));
    if (!playing) {
        platform::logWarning("alloy smelting: no furnace skeleton; the part shows without it");
        stage->runAction(Sequence::create({DelayTime::create(kAlloyOutSeconds), CallFunc::create(reveal)}));
    }
}

// ---- the furnace detail ----

ActivityAlloySmeltDetailPanel::Costs ActivityAlloySmeltDetailPanel::costs(const ActivityAlloySmeltSystem::Furnace& f,
                                                                          long long metal, int perItem, int onePrice,
                                                                          int tenPrice) {
    // The values stand in the order count and gems flag for one, the same for ten, then the
    // partial count. Metal and gems are not mixed in one pour: with 1 to 9 metal, one item is paid
    // in metal but ten cost the full gem price.
    Costs c;
    if (metal >= 10) c = {1, false, 10, false, 0};
    else if (metal >= 1) c = {1, false, tenPrice, true, 0};
    else c = {onePrice, true, tenPrice, true, 0};
    const int left = f.smeltExp() - f.smeltprof;
    // In the last phase, a furnace with room for less than ten items gets a smaller pour in place
    // of ten. With 10 progress an item, 45 left is below 100 and counts, while exactly 100 left
    // stays an ordinary ten. A perItem of 0 is kept out because it divides below.
    if (f.phase == ActivityAlloySmeltSystem::kLastPhase && perItem > 0 && left > 0 && left < 10 * perItem) {
        // The items a full furnace still takes; a part of an item counts whole.
        const int n = (left + perItem - 1) / perItem;
        c.partial = n;
        if (metal < n) {
            // The price of ten is shared out by items and rounded up: 5 items at 95 gems for ten
            // cost 47.5, so 48.
            c.tenCount = static_cast<long long>(std::ceil(n / 10.0 * tenPrice));
            c.tenGems = true;
        } else {
            c.tenCount = n;
            c.tenGems = false;
        }
    }
    return c;
}

// Opens the detail of furnace `slot`, unless a detail is already open. slot_ is set before
// anything is drawn, because furnace() finds the data through it and refreshPanel draws from that.
void ActivityAlloySmeltDetailPanel::new_(int slot) {
    if (isOpen()) return;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return;
    p->slot_ = slot;
    auto* root = p->layout.get();
    std::weak_ptr<ActivityAlloySmeltDetailPanel> weak = p;
    for (const char* effect : {"down_effect", "start_1", "start_10", "btn_smelt/btn_effect"}) shopui::show(root, effect, false);
    shopui::onTap(root, "top", [] { close(); });
    shopui::onTap(root, "btn_smelt/btn", [weak] {
        if (auto self = weak.lock()) self->openSmeltOut();
    });
    shopui::onTap(root, "btn_1/btn_blue", [weak] {
        if (auto self = weak.lock()) self->addOne();
    });
    shopui::onTap(root, "btn_10/btn_red", [weak] {
        if (auto self = weak.lock()) self->addTen();
    });
    // The picture's area keeps its press sound; its release shows the advanced candidate.
    screenpath::onTap(root, "left_bg", [weak] {
        auto self = weak.lock();
        const auto* f = self ? self->furnace() : nullptr;
        if (f && f->baseData) AlloyAttrShowPanel::new_(f->baseData->alloyRaID);
    });
    shopui::setText(root, "btn_1/txt_name", reply::text("panel_activity_alloy_smelt_12"));
    shopui::setText(root, "title_txt", reply::text("panel_activity_alloy_smelt_8"));
    shopui::setText(root, "right_title", reply::text("panel_activity_alloy_smelt_9"));
    shopui::setText(root, "warn_txt", reply::text("panel_activity_alloy_smelt_11"));
    shopui::setText(root, "own", reply::text("panel_shop_spy_hav_txt_7"));
    followFigures(p, p->figures_, &ActivityAlloySmeltDetailPanel::drawCounts);
    refreshPanel();
}

// Looked up at each call and not stored, so the screen shows the system's present data; null when
// there is none for the slot.
const ActivityAlloySmeltSystem::Furnace* ActivityAlloySmeltDetailPanel::furnace() const { return smeltFurnace(slot_); }

// Draws furnace and figures together at once. After a pour, refreshPanelWithAnim draws the same
// two parts at different times.
void ActivityAlloySmeltDetailPanel::refreshPanel() {
    auto p = panel();
    if (!p) return;
    p->drawSlot();
    p->drawCounts();
}

void ActivityAlloySmeltDetailPanel::drawSlot() {
    const auto* f = furnace();
    if (!f) return;
    auto* root = layout.get();
    shopui::setText(root, "left_title", f->name);
    shopui::setText(root, "left_value", reply::text("panel_activity_alloy_smelt_19", {static_cast<long long>(f->smeltprof),
                                                                                     static_cast<long long>(f->smeltExp())}));
    shopui::setText(root, "ok_pro", reply::text("panel_activity_alloy_smelt_17", {static_cast<long long>(std::floor(f->percent()))}));
    smeltTint(root, "ok_pro", 2);
    smeltBar(root, "ok_pro_img", f->percent());
    smeltIcon(root, "alloy_icon", f->icon);
    shopui::setText(root, "des_title", reply::text("panel_activity_alloy_smelt_20", {static_cast<long long>(f->phase)}));
    smeltChanceRow(root, "label_1", f->rates.R1rate, f->R1Data);
    smeltChanceRow(root, "label_2", f->rates.R2rate, f->R2Data);
    // The third candidate's row is hidden when there is none; the first two are merely emptied by
    // smeltChanceRow.
    shopui::show(root, "label_3", f->R3Data != nullptr);
    smeltChanceRow(root, "label_3", f->rates.R3rate, f->R3Data);
}

void ActivityAlloySmeltDetailPanel::drawCounts() {
    const auto* f = furnace();
    auto* root = layout.get();
    const long long metal = smeltMetal();
    shopui::setText(root, "geml_count", std::to_string(shopkit::gems()));
    shopui::setText(root, "metal_count", std::to_string(metal));
    if (!f) return;
    // addTen works out its pour with the same function and parameters, so the button's count and
    // currency match what a tap asks for while the bag is unchanged.
    const auto c = costs(*f, metal, smeltPara(2), smeltPara(3), smeltPara(4));
    shopui::setText(root, "1_count", std::to_string(c.oneCount));
    shopui::setText(root, "10_count", std::to_string(c.tenCount));
    shopui::show(root, "icon_1_gem", c.oneGems);
    shopui::show(root, "icon_1", !c.oneGems);
    shopui::show(root, "icon_10_gem", c.tenGems);
    shopui::show(root, "icon_10", !c.tenGems);
    shopui::setText(root, "btn_10/txt_name", c.partial > 0 ? reply::text("panel_activity_alloy_smelt_23", {static_cast<long long>(c.partial)})
                                                           : reply::text("panel_activity_alloy_smelt_13"));
}

// Pours one item: metal is used first, gems only when there is none, and without enough gems the
// recharge offer comes instead of a request. The arguments of requestAddMetal are paid with gems,
// the ten button, and the furnace's id.
void ActivityAlloySmeltDetailPanel::addOne() {
    auto& s = ActivityAlloySmeltSystem::instance();
    const auto* f = furnace();
    if (!f) return;
    // Clears what a partial pour may have left, since pourToasts would otherwise tell that pour's
    // amount for this one.
    s.fullItemCount = 0;
    // Fullness is tested in the last phase alone; in an earlier phase the request goes out
    // whatever the progress.
    if (f->phase == ActivityAlloySmeltSystem::kLastPhase && f->smeltExp() - f->smeltprof <= 0)
        return reply::toast("panel_activity_alloy_smelt_26");
    if (smeltMetal() >= 1) return s.requestAddMetal(false, false, f->id);
    if (shopkit::gems() < smeltPara(3)) return smeltRechargeOffer();
    s.requestAddMetal(true, false, f->id);
}

void ActivityAlloySmeltDetailPanel::addTen() {
    auto& s = ActivityAlloySmeltSystem::instance();
    const auto* f = furnace();
    if (!f) return;
    s.fullItemCount = 0;
    const long long metal = smeltMetal();
    if (f->phase == ActivityAlloySmeltSystem::kLastPhase) {
        if (f->smeltExp() - f->smeltprof <= 0) return reply::toast("panel_activity_alloy_smelt_26");
        // Worked out again at the tap, as the bag or the progress may have changed since the
        // button was drawn.
        const auto c = costs(*f, metal, smeltPara(2), smeltPara(3), smeltPara(4));
        if (c.partial > 0) {
            if (c.tenGems && shopkit::gems() < c.tenCount) return smeltRechargeOffer();
            // The request tells the ten button but not the number of items, so the number is kept
            // here for pourToasts. It is set after the gem test, so a tap that ends in the
            // recharge offer leaves it at 0.
            s.fullItemCount = c.partial;
            return s.requestAddMetal(c.tenGems, true, f->id);
        }
    }
    // Reached in earlier phases and when the last phase still has room for ten items.
    if (metal >= 10) return s.requestAddMetal(false, true, f->id);
    if (shopkit::gems() < smeltPara(4)) return smeltRechargeOffer();
    s.requestAddMetal(true, true, f->id);
}

void ActivityAlloySmeltDetailPanel::openSmeltOut() {
    const auto* f = furnace();
    if (!f) return;
    // The confirmation gets the phase and the rounded-down percent as they stand now, matching the
    // label on this screen, and the furnace's id, which the request needs, in place of its slot
    // number.
    ActivityAlloySmeltOutPanel::new_(f->phase, std::to_string(static_cast<long long>(std::floor(f->percent()))), f->id);
}

// Tells what the last pour gave and, when metal was bought, its gems. A partial count goes before
// the ten flag: with 10 progress an item, a partial pour of 5 tells 50, a full ten 100 and a
// single one 10.
void ActivityAlloySmeltDetailPanel::pourToasts(bool ten) {
    auto& s = ActivityAlloySmeltSystem::instance();
    const int perItem = smeltPara(2);
    const int n = s.fullItemCount;
    const long long added = n > 0 ? static_cast<long long>(perItem) * n : (ten ? perItem * 10LL : perItem);
    reply::toast("panel_activity_alloy_smelt_21", {added});
    if (s.ifBuyMetal) {
        const double gems = !ten ? smeltPara(5) : (n > 0 ? smeltPara(6) * n / 10.0 : smeltPara(6));
        reply::toast("panel_activity_alloy_smelt_22", {shopui::number(gems)});
    }
    // Cleared once told, so the next pour starts without this count.
    s.fullItemCount = 0;
}

// Shows a pour's result in steps: the gems and metal at once, the toasts next, and the furnace's
// new progress last. The bar is left alone until then, so it moves after the toasts have told why.
void ActivityAlloySmeltDetailPanel::refreshPanelWithAnim(bool ten) {
    auto p = panel();
    if (!p) return;
    p->drawCounts();
    std::weak_ptr<ActivityAlloySmeltDetailPanel> weak = p;
    smeltAfter(p->layout.get(), kAlloyToastSeconds, [weak, ten] {
        auto self = weak.lock();
        if (!self) return;
        self->pourToasts(ten);
        smeltAfter(self->layout.get(), kAlloyRedrawSeconds, [weak] {
            // The screen may have closed between the toasts and this step, so it is looked up
            // again and must still be on the stack.
            if (auto again = weak.lock(); again && again->isOnStack()) again->drawSlot();
        });
    });
}

// ---- one alloy's attributes ----

void AlloyAttrShowPanel::new_(int alloyId) {
    // The alloy is looked up before the panel is built, so an unknown id leaves a log line and no
    // empty panel.
    const auto alloy = AlloyDataLib::getDataById(alloyId);
    if (!alloy) {
        platform::logWarning("AlloyAttrShowPanel: no alloy " + std::to_string(alloyId));
        return;
    }
    // Read before build, after which the panel is open in any case. An open panel is reused for
    // another alloy, and its close button must not get a second listener.
    const bool wasOpen = isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return;
    if (!wasOpen) shopui::onTap(p->layout.get(), "btn_close", [] { close(); });
    p->alloyId_ = alloyId;
    p->redraw(*alloy);
}

void AlloyAttrShowPanel::redraw(const AlloyDataLib& alloy) {
    auto* root = layout.get();
    shopui::setText(root, "txt_name", alloy.alloyname);
    smeltTint(root, "txt_name", alloy.quality);
    smeltIcon(root, "alloy_icon", alloy.alloyicon);
    shopui::setText(root, "txt_quality", reply::text("panel_alloy_detail_quality", {static_cast<long long>(alloy.quality)}));
    shopui::setText(root, "txt_level",
                    reply::text("panel_alloy_detail_level", {static_cast<long long>(alloy.level),
                                                             static_cast<long long>(AlloyDataLib::getMaxLevelByType(alloy.location))}));
    shopui::setText(root, "txt_location", reply::text("panel_alloy_location_" + std::to_string(alloy.location)));
    const std::pair<int, int> bonuses[] = {{alloy.buffid1, alloy.buffvalue1}, {alloy.buffid2, alloy.buffvalue2}};
    for (int i = 0; i < 2; ++i) {
        const std::string path = "txt_attr_" + std::to_string(i + 1);
        const auto [buff, value] = bonuses[i];
        shopui::show(root, path, buff > 0);
        // A bonus with an id of 0 or less is hidden and its text emptied; for others the id picks
        // the sentence and the value fills it, so buff 3 reads panel_alloy_buff_3.
        shopui::setText(root, path, buff > 0 ? reply::text("panel_alloy_buff_" + std::to_string(buff), {static_cast<long long>(value)}) : "");
    }
}

// ---- the smelt-out confirmation ----

void ActivityAlloySmeltOutPanel::new_(int phase, const std::string& percent, int furnaceId) {
    // The texts are fixed at opening and do not follow later progress. A second call while the
    // panel is open is dropped, so the furnace being confirmed cannot change under the player.
    if (isOpen()) return;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return;
    p->furnaceId_ = furnaceId;
    auto* root = p->layout.get();
    std::weak_ptr<ActivityAlloySmeltOutPanel> weak = p;
    shopui::setText(root, "comment_title", reply::text("alert_title"));
    shopui::setText(root, "warn_txt", reply::text("panel_activity_alloy_smelt_15"));
    shopui::setText(root, "des_txt", reply::text("panel_activity_alloy_smelt_14", {static_cast<long long>(phase), percent}));
    shopui::setText(root, "btn_ok/txt_name", reply::text("alert_ok"));
    shopui::setText(root, "btn_cancel/txt_name", reply::text("alert_cancel"));
    shopui::onTap(root, "btn_ok/btn_red", [weak] {
        if (auto self = weak.lock()) self->confirm();
    });
    shopui::onTap(root, "btn_cancel/btn_blue", [] { close(); });
}

void ActivityAlloySmeltOutPanel::confirm() {
    // Copied before close(), so the request does not depend on a panel that has been closed.
    const int id = furnaceId_;
    close();
    ActivityAlloySmeltSystem::instance().requestAlloySmeltOut(id);
}

// ---- the task screen ----

void ActivityAlloySmeltRewardPanel::new_() {
    if (isOpen()) return;
    KitNeeds::get().setAllTouchEnable(true);
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return;
    auto* root = p->layout.get();
    shopui::onTap(root, "close", [] { close(); });
    for (const char* tab : {"btn_2", "btn_3", "btn_4"}) shopui::show(root, tab, false);
    shopui::show(root, "btn_1/flag", false);
    // With the other tabs hidden this is the one shown, so its button is disabled: there is
    // nothing to switch to.
    shopui::enable(root, "btn_1/btn", false);
    shopui::setText(root, "btn_1/txt_name", reply::text("panel_activity_alloy_smelt_5"));
    shopui::setText(root, "txt_title", reply::text("panel_activity_alloy_smelt_5"));
    shopui::setText(root, "txt_sm", reply::text("panel_activity_alloy_smelt_6"));
    std::weak_ptr<ActivityAlloySmeltRewardPanel> weak = p;
    // The list holds ids in order_, not rows. The fill looks each task up by id, so a refreshed
    // task shows its new state in its old place.
    p->list_ = screen::rowList(
        root, "huadong", kRow, 876, 146, [weak] { return weak.lock() ? static_cast<int>(weak.lock()->order_.size()) : 0; },
        [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            auto& s = ActivityAlloySmeltSystem::instance();
            if (!self || i < 1 || i > static_cast<int>(self->order_.size())) return;
            const int id = self->order_[static_cast<std::size_t>(i - 1)];
            const auto it = std::find_if(s.challengeData.begin(), s.challengeData.end(), [id](const auto& r) { return r.id == id; });
            if (it == s.challengeData.end()) return;
            const auto& r = *it;
            shopui::setText(&row, "txt_title", r.des);
            for (int k = 1; k <= 3; ++k)
                smeltRewardCell(row, "item_" + std::to_string(k),
                                k <= static_cast<int>(r.itemList.size()) ? &r.itemList[static_cast<std::size_t>(k - 1)] : nullptr);
            shopui::setText(&row, "txt_lingqu", reply::text("panel_rushhour_award_com_23"));
            // The angle is set, not added, so filling the row again does not turn the stamp
            // further.
            if (auto stamp = row.findPath("txt_lingqu")) stamp->setRotation(-15);
            shopui::setText(&row, "btn_red/txt_name", reply::text("panel_rushhour_award_com_6"));
            shopui::setText(&row, "btn_blue/txt_name", reply::text("panel_activity_zongheng_btn_text_1"));
            const bool claimed = r.state == ActivityAlloySmeltSystem::Claimed;
            shopui::show(&row, "btn_red", !claimed);
            // The button stays visible but disabled while the task is in progress; once claimed it
            // gives way to the stamp.
            shopui::enable(&row, "btn_red/btn_red", r.state == ActivityAlloySmeltSystem::Claimable);
            shopui::show(&row, "txt_lingqu", claimed);
            shopui::show(&row, "bg_lingqu", claimed);
            shopui::show(&row, "txt_pro", !claimed);
            shopui::setText(&row, "txt_pro", std::to_string(r.count) + "/" + std::to_string(r.times));
            // Go is offered for unfinished tasks alone, and not for type 1, for which smeltGo has
            // no place to open.
            shopui::show(&row, "btn_blue", r.state == ActivityAlloySmeltSystem::InProgress && r.type != 1);
            // Captured by value, as the tap comes long after the fill, when a reference to the
            // row's data might no longer hold.
            const int taskId = r.id;
            shopui::onTap(&row, "btn_red/btn_red", [taskId] {
                ActivityAlloySmeltSystem::instance().requestGetReward(taskId);
            });
            const int category = r.type;
            shopui::onTap(&row, "btn_blue/btn_blue", [category] { smeltGo(category); });
        });
    addItemToListForShipYard(true);
    refreshRedPot();
}

// With `reset` the tasks are sorted anew and the list starts over. Without it order_ is kept and
// the current rows are filled again, so a task that was just claimed does not jump away from under
// the player.
void ActivityAlloySmeltRewardPanel::addItemToListForShipYard(bool reset) {
    auto p = panel();
    auto& s = ActivityAlloySmeltSystem::instance();
    if (!p) return;
    if (reset) {
        auto& rows = s.getChallengeData();
        std::vector<const ActivityAlloySmeltSystem::ChallengeRow*> sorted;
        for (const auto& r : rows) sorted.push_back(&r);
        // Lower state values come first, then lower ids: tasks 4 and 2 in the same state are
        // listed as 2, 4. The sorted pointers lead into the system's rows and are not kept; order_
        // takes their ids.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
            return a->state != b->state ? a->state < b->state : a->id < b->id;
        });
        p->order_.clear();
        for (const auto* r : sorted) p->order_.push_back(r->id);
    }
    if (!p->list_) return;
    if (reset) p->list_->reset();
    else p->list_->updateCurrentItemsData();
}

// Uses the same test as the mark on the furnace screen's task button, so the two agree when both
// are refreshed.
void ActivityAlloySmeltRewardPanel::refreshRedPot() {
    auto p = panel();
    auto& s = ActivityAlloySmeltSystem::instance();
    if (!p) return;
    shopui::show(p->layout.get(), "btn_1/flag", s.getIfShowRedPot());
}

// A copy of the ids in the order the list shows them, as last sorted by addItemToListForShipYard.
std::vector<int> ActivityAlloySmeltRewardPanel::shownIds() const { return order_; }

}  // namespace kh
