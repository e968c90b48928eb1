/*
 * Fills and updates the widgets that war screens share: the player block, chat button,
 * automatic-play banner, repair button, cooldown and end-time clock, plus panning and centring of
 * the map. Widgets are reached by slash-separated paths through find, and the text, colour, tap
 * and visibility helpers skip a path that isn't there. The build functions wire captions and taps
 * once a layout is loaded, and the refresh and show functions then rewrite values from their
 * arguments. No state is kept here between calls; the banner's dot counter belongs to the caller.
 */
#include "app/mapwars/screens/WarScreenKit.h"

#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"

#include "app/base/ModeScreen.h"
#include "app/kit/AlertFrame.h"
#include "app/base/SceneKit.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/core/Config.h"
#include "app/kit/LayoutLoader.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh::warui {

// The result is a borrowed pointer: use it while the layout still holds the node, and don't store
// it past that.
engine::Node* find(LayoutNode* root, const std::string& path) {
    if (root == nullptr) return nullptr;
    auto n = root->findPath(path);
    return n.get();
}

// A path that leads to a node of another type is skipped too, since the cast then gives null.
void label(LayoutNode* root, const std::string& path, const std::string& text) {
    if (auto* l = dynamic_cast<engine::Label*>(find(root, path))) l->setString(text);
}

void colour(LayoutNode* root, const std::string& path, engine::Color3B c) {
    if (auto* n = find(root, path)) n->setColor(c);
}

// fn must not be empty, because a click calls it unchecked and an empty std::function throws.
void onTap(LayoutNode* root, const std::string& path, std::function<void()> fn) {
    auto* b = dynamic_cast<engine::Button*>(find(root, path));
    if (b == nullptr) return;
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

void show(LayoutNode* root, const std::string& path, bool visible) {
    if (auto* n = find(root, path)) n->setVisible(visible);
}

bool shown(LayoutNode* root, const std::string& path) {
    auto* n = find(root, path);
    return n != nullptr && n->isVisible();
}

std::string text(std::string_view key, std::initializer_list<LangArg> args) {
    return Config_LocaleText::instance().lang(key, args);
}

// Runs for half a second and doesn't repeat, so a lasting flash needs a new call for each blink.
void blink(engine::Node* node) {
    if (node == nullptr) return;
    node->runAction(engine::Sequence::create({engine::FadeOut::create(0.25f), engine::FadeIn::create(0.25f)}));
}

std::shared_ptr<LayoutNode> loadLayout(const std::string& name) {
    auto root = LayoutLoader::load(Config::instance().LAYOUT_PATH + name);
    if (!root) platform::logError("the layout " + name + " is missing");
    return root;
}

// The map follows the finger: a drag from x 100 to 130 gives dx -30, and subtracting it moves the
// map 30 to the right before clamping. True means the drag passed the pans test, even if the clamp
// held the map where it was.
bool panMap(engine::Node& map, engine::Vec2 from, engine::Vec2 to, const campwar::MapBounds& b) {
    const float dx = from.x - to.x, dy = from.y - to.y;
    if (!campwar::pans(dx, dy)) return false;
    const auto pos = map.getPosition();
    auto [x, y] = campwar::clampMap(pos.x - dx, pos.y - dy, b);
    map.setPosition(x, y);
    return true;
}

// Shifts the map by the target's offset from the parent's origin, so the target lands on that
// origin unless the clamp stops it. With the target at x 300 and the origin at 480, dx is -180 and
// the map moves by +180.
bool centreMap(engine::Node& map, const engine::Node& target, const campwar::MapBounds& b, bool isNow) {
    const engine::Vec2 s = target.convertToWorldSpace({0, 0});
    const auto* parent = map.getParent();
    const engine::Vec2 origin = parent ? parent->convertToWorldSpace({0, 0}) : engine::Vec2{0, 0};
    const float dx = s.x - origin.x, dy = s.y - origin.y;
    if (!campwar::pans(dx, dy)) return false;
    const auto pos = map.getPosition();
    auto [x, y] = campwar::clampMap(pos.x - dx, pos.y - dy, b);
    // An earlier glide still running would go on moving the map against the new position.
    map.stopAllActions();
    if (isNow) map.setPosition(x, y);
    else map.runAction(engine::EaseIn::create(engine::MoveTo::create(0.5f, {x, y}), 0.2f));
    return true;
}

// Call once per loaded layout, as each call adds another emblem child. Any camp other than 1 or 2
// gets the third emblem.
void buildPlayerBlock(LayoutNode* r, int camp, void (*headTap)()) {
    const char* emblem = camp == 1 ? "Justice-insets" : camp == 2 ? "Iron-insets" : "Glory-insets";
    if (auto* z = find(r, "topLeft/zhenying")) {
        auto img = scenekit::image(scenekit::uiPath() + "ui_main/" + emblem + scenekit::resFormat());
        img->setScale(0.6f);
        z->addChild(img);
    }
    label(r, "topLeft/txt_shiqiTitle", text("ui_campBattle_over_shiqiTitle"));
    label(r, "topLeft/txt_zhangongTitle", text("ui_campBattle_zgRank_zgTitle"));
    modescreen::showHead(r);
    // A null headTap becomes a do-nothing function so that a click has something to call.
    onTap(r, "topLeft/headImg/btn", headTap ? headTap : +[] {});
    label(r, "topLeft/txt_user_lvl", std::to_string(PlayerOptData::instance().getLevel()));
}

void buildChatButton(LayoutNode* r, const char* key, void (*chat)()) {
    if (auto* bg = find(r, "bottomLeft/btn_chat/bg")) bg->setScale(0.85f);
    label(r, "bottomLeft/btn_chat/txt_name", text(key));
    onTap(r, "bottomLeft/btn_chat/btn_chat", chat);
}

void buildAutoBanner(LayoutNode* r, bool on, const char* confirmKey, void (*cancel)()) {
    show(r, "middle", on);
    if (!on) return;
    label(r, "middle/btn/txt_name", text("ui_campBattle_campLite_cancelAI"));
    label(r, "middle/txt", text("ui_campBattle_campLite_AIing") + ".");
    // The listener keeps confirmKey as a bare pointer and reads it at tap time, so the key must
    // outlive the button, as a string literal does.
    onTap(r, "middle/btn/btn_red", [confirmKey, cancel] {
        AlertFrame::open(text(confirmKey), text("ui_campBattle_campLite_cancelAI"), text("panel_retired_btn_blue"), cancel, nullptr, "",
                         3);
    });
}

// The count runs 0 to 4 and wraps: 3 becomes 4 and shows four dots, then 4 becomes 0 and shows
// none.
void advanceAutoDots(LayoutNode* r, int& dots) {
    dots = dots >= 4 ? 0 : dots + 1;
    label(r, "middle/txt", text("ui_campBattle_campLite_AIing") + std::string(static_cast<std::size_t>(dots), '.'));
}

void refreshPlayerBlock(LayoutNode* r, int morale, int moraleLmt, int score, int green, int yellow, bool name) {
    label(r, "topLeft/txt_shiqil", "/" + std::to_string(moraleLmt));
    label(r, "topLeft/txt_shiqil_1", std::to_string(morale));
    static const engine::Color3B bands[] = {{255, 0, 0}, {255, 255, 0}, {0, 244, 69}};
    // moraleBand's result indexes the array directly, so it must stay within 0 to 2: red, yellow,
    // green.
    colour(r, "topLeft/txt_shiqil_1", bands[campwar::moraleBand(morale, green, yellow)]);
    label(r, "topLeft/txt_jungong", std::to_string(score));
    const auto& p = PlayerOptData::instance();
    if (name) label(r, "topLeft/txt_userName", p.getName());
    label(r, "topLeft/txt_fighting_capacity", text("ui_main_power", {static_cast<long long>(p.getPower())}));
    modescreen::showMilitaryRank(r);
}

void refreshRepair(LayoutNode* r, const std::string& path, int useTimes, int times, int cost, int costPlus, int timesMax) {
    label(r, path + "/txt_name", std::to_string(campwar::repairPrice(useTimes, costPlus, cost)));
    // Remaining charges and the price exclude each other: with times 2 and timesMax 5 the charge
    // text ends in "/5" and the price is hidden; at 0 the price and its icon return.
    const bool charges = times > 0;
    if (charges)
        label(r, path + "/txt_desc",
              text("ui_campbattle_bloodTimeDesc", {static_cast<long long>(times)}) + "/" + std::to_string(timesMax));
    show(r, path + "/txt_desc", charges);
    show(r, path + "/zuan", !charges);
    show(r, path + "/txt_name", !charges);
}

void showCooldown(LayoutNode* r, int seconds) {
    show(r, "topRight/cd", seconds > 0);
    if (seconds <= 0) return;
    label(r, "topRight/cd/txt_cdTime", text("ui_campBattle_cd", {static_cast<long long>(seconds)}));
    // The last nine seconds blink once per call.
    if (seconds < 10) blink(find(r, "topRight/cd/txt_cdTime"));
}

void showEndTime(LayoutNode* r, const std::string& hms, bool isFlash) {
    label(r, "topRight/leftTimePanel/txt_leftTime", campwar::endTimeLabel(hms));
    // White is set explicitly so that the red goes away once isFlash turns false.
    colour(r, "topRight/leftTimePanel/txt_leftTime", isFlash ? engine::Color3B{255, 39, 41} : engine::Color3B{255, 255, 255});
    if (isFlash) blink(find(r, "topRight/leftTimePanel/txt_leftTime"));
}

void toggleLook(LayoutNode* r, const std::string& path, bool open) {
    show(r, path + "/img", !open);
    show(r, path + "/img_2", open);
}

}  // namespace kh::warui
