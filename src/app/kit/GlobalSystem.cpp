#include "app/kit/GlobalSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/kit/BasePanel.h"
#include "app/kit/UiLayers.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;


long long toint(const std::string& text) {
    const char* s = text.c_str();
    char* end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    if (end != s && *end == '\0') return v;
    double d = std::strtod(s, &end);
    if (end != s && *end == '\0' && std::isfinite(d)) return static_cast<long long>(d);
    return 0;
}

GlobalSystem::GlobalSystem() = default;

// Toasts come through the alert queue's view, which outlives GlobalSystem as
// the set is torn down.
GlobalSystem* GlobalSystem::self() { return find(); }

Node* GlobalSystem::alertLayer() {
    // The battle's world holds no layers: no toast there.
    UiLayers* layers = UiLayers::find();
    Node* layer = layers ? layers->layer(UiLayers::Alert) : nullptr;
    if (!layer) platform::logWarning("GlobalSystem: no alert layer");
    return layer;
}

// ---- resource names ----

namespace {

bool replaceFirst(std::string& s, const std::string& what, const std::string& with) {
    auto pos = s.find(what);
    if (pos == std::string::npos) return false;
    s = s.substr(0, pos) + with;
    return true;
}

}  // namespace

std::string GlobalSystem::translatePicResType(const std::string& name, bool isCache) {
    if (name.empty()) return "";
    std::string s = name;
    if (isCache) {
        if (!replaceFirst(s, ".jpg", ".png") && !replaceFirst(s, ".pvr.ccz", ".png")) replaceFirst(s, ".pkm", ".png");
        if (s.find('#') == std::string::npos) {
            auto slash = s.find_last_of('/');
            s = "#" + (slash == std::string::npos ? s : s.substr(slash + 1));
        }
        return s;
    }
    std::string format = Config::instance().RES_FORMAT;
    if (!replaceFirst(s, ".png", format)) replaceFirst(s, ".jpg", format);
    return s;
}

// ---- screen limits ----

namespace {

Size screenSize() {
    if (Engine* e = Engine::currentOrNull()) return e->director().getVisibleSize();
    return Director::kDesignSize;
}

StartupSettings settingsNow() { return GlobalSystem::instance().settings; }

}  // namespace

std::pair<float, float> GlobalSystem::getLeftAndRight() {
    StartupSettings st = settingsNow();
    float half = st.CONFIG_SIDE_BORDER == 0 ? screenSize().width / 2 : st.CONFIG_RES_WIDTH / 2;
    return {std::max(-half, -640.f), std::min(half, 640.f)};
}

std::pair<float, float> GlobalSystem::getTopAndBottom() {
    StartupSettings st = settingsNow();
    float half = st.CONFIG_TOP_BORDER == 0 ? screenSize().height / 2 : st.CONFIG_RES_HEIGHT / 2;
    return {half, -half};
}

// ---- edge placement ----

void GlobalSystem::setUIFromFreeSizeWindow(Node* layout) {
    auto* root = dynamic_cast<LayoutNode*>(layout);
    if (!root) return;
    auto [left, right] = getLeftAndRight();
    auto [top, bottom] = getTopAndBottom();
    auto move = [&](const char* name, float x, float y) {
        if (auto n = root->getChild(name)) {
            Size s = n->getContentSize();
            n->setPosition(x + (x < 0 ? s.width / 2 : -s.width / 2), y + (y < 0 ? s.height / 2 : -s.height / 2));
        }
    };
    move("topLeft", left, top);
    move("topRight", right, top);
    move("bottomLeft", left, bottom);
    move("bottomRight", right, bottom);
}

// A screen's close button at the window's top right corner: 27 points in
// from the right and 12 down from the top, or further in where the button is
// larger, so that the whole of it stays inside the window (a 52-point button
// 12 down from the top had a quarter of itself above the window's edge).
void GlobalSystem::resetCloseBtn(Node* node) {
    if (!node) return;
    const Size size = node->getBoundingBox().size;
    node->setPosition(getLeftAndRight().second - std::max(27.0f, size.width / 2),
                      getTopAndBottom().first - std::max(12.0f, size.height / 2));
}

void GlobalSystem::resetTopList(const std::vector<Node*>& nodes) {
    float d = settingsNow().CONFIG_HEIGHT_DIFF / 2;
    for (Node* n : nodes)
        if (n) n->setPositionY(n->getPositionY() + d);
}

void GlobalSystem::resetBottomList(const std::vector<Node*>& nodes) {
    float d = settingsNow().CONFIG_HEIGHT_DIFF / 2;
    for (Node* n : nodes)
        if (n) n->setPositionY(n->getPositionY() - d);
}

}  // namespace kh
