#include "app/mapwars/screens/WarScreenKit.h"

#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"

#include "app/shell/core/Config.h"
#include "app/kit/LayoutLoader.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh::warui {

engine::Node* find(LayoutNode* root, const std::string& path) {
    if (root == nullptr) return nullptr;
    auto n = root->findPath(path);
    return n.get();
}

void label(LayoutNode* root, const std::string& path, const std::string& text) {
    if (auto* l = dynamic_cast<engine::Label*>(find(root, path))) l->setString(text);
}

void colour(LayoutNode* root, const std::string& path, engine::Color3B c) {
    if (auto* n = find(root, path)) n->setColor(c);
}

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

void blink(engine::Node* node) {
    if (node == nullptr) return;
    node->runAction(engine::Sequence::create({engine::FadeOut::create(0.25f), engine::FadeIn::create(0.25f)}));
}

std::shared_ptr<LayoutNode> loadLayout(const std::string& name) {
    auto root = LayoutLoader::load(Config::instance().LAYOUT_PATH + name);
    if (!root) platform::logError("the layout " + name + " is missing");
    return root;
}

bool panMap(engine::Node& map, engine::Vec2 from, engine::Vec2 to, const campwar::MapBounds& b) {
    const float dx = from.x - to.x, dy = from.y - to.y;
    if (!campwar::pans(dx, dy)) return false;
    const auto pos = map.getPosition();
    auto [x, y] = campwar::clampMap(pos.x - dx, pos.y - dy, b);
    map.setPosition(x, y);
    return true;
}

bool centreMap(engine::Node& map, const engine::Node& target, const campwar::MapBounds& b, bool isNow) {
    const engine::Vec2 s = target.convertToWorldSpace({0, 0});
    const auto* parent = map.getParent();
    const engine::Vec2 origin = parent ? parent->convertToWorldSpace({0, 0}) : engine::Vec2{0, 0};
    const float dx = s.x - origin.x, dy = s.y - origin.y;
    if (!campwar::pans(dx, dy)) return false;
    const auto pos = map.getPosition();
    auto [x, y] = campwar::clampMap(pos.x - dx, pos.y - dy, b);
    map.stopAllActions();
    if (isNow) map.setPosition(x, y);
    else map.runAction(engine::EaseIn::create(engine::MoveTo::create(0.5f, {x, y}), 0.2f));
    return true;
}

}  // namespace kh::warui
