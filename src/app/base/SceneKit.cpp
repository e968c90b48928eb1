/*
 * Gives scene and screen code short calls for requests, toasts, loading frames, resource paths,
 * labels and touches, hiding the singletons behind them. Requests and paths tolerate a service
 * that does not exist yet: nothing is sent, or a default path is returned. Labels may carry a
 * shadow as a named child, so their text has to be changed through the helpers here that know of
 * it. The touch helpers differ in reach: a card or blocker claims touches on what it shows, while
 * the map listener takes them without a hit test.
 */
#include "app/base/SceneKit.h"

#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/kit/FileManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "engine/Button.h"
#include "engine/HitArea.h"
#include "engine/TouchDispatcher.h"

namespace kh::scenekit {

void send(const std::function<void(SocketSender&)>& fn) {
    // The request functions join the set with the game connection: before it
    // first opens (the first-start demo, the role choice) nothing is sent.
    if (auto* s = SocketSender::find()) fn(*s);
}

void toast(const std::string& t) {
    GlobalSystem::Wind_Words(nullptr, t);
}

void levelToast(int level) { toast(text("ui_main_function_scientific", {static_cast<long long>(level)})); }

void loadingFrame(int mark) {
    // The mark is set before the frame is shown, so the frame never appears under the mark of an
    // earlier wait.
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(mark);
    LoadingFrame::instance().LoadingFrame_Show();
}

void loadingFrameNoImage(int mark) {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(mark);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

namespace {
// Looked up at each call rather than kept, so the paths below move from their defaults to the
// configured values as soon as a Config exists.
const Config* cfg() { return Config::find(); }
}  // namespace

std::string uiPath() { return cfg() ? cfg()->UI_PATH : "normal/ui/"; }
std::string uiCommonPath() { return cfg() ? cfg()->UI_COMMON_PATH : "normal/ui/ui_common/"; }
std::string resFormat() { return cfg() ? cfg()->RES_FORMAT : ".png"; }
std::string basePath() { return cfg() ? cfg()->RES_BASE_PATH : "normal/base/"; }
std::string loginPath() { return cfg() ? cfg()->RES_LOGIN_PATH : "normal/ui/panel_login/"; }
std::string localePath() { return cfg() ? cfg()->LOCALLIZE_PATH : "normal/localization/en/"; }
std::string headPath() { return cfg() ? cfg()->RES_HEAD_PATH : "normal/head/"; }
std::string worldPath() { return cfg() ? cfg()->RES_BATTLE_WORLD_PATH : "normal/battle/world/"; }
std::string iconPath() { return cfg() ? cfg()->RES_ICON_PATH : "normal/icon/"; }
std::string uiFont() { return cfg() ? cfg()->RES_FONT_UI_PATH : ""; }

std::string text(std::string_view key, std::initializer_list<LangArg> args) {
    return Config_LocaleText::instance().lang(key, args);
}

std::shared_ptr<engine::Sprite> image(const std::string& path) { return FileManager::loadImg(path).first; }

std::shared_ptr<engine::Label> label(const std::string& s, float size, engine::Color3B color, engine::Size box,
                                     engine::TextHAlign h, float shadowDrop) {
    auto l = engine::Label::create(s, uiFont(), size, box, h, engine::TextVAlign::Center);
    l->setColor(color);
    if (shadowDrop > 0) {
        // The shadow repeats the text, font, size and box so that it covers the same shape. With
        // its corner anchored at the label's origin, a drop of 2 puts it 2 lower, and z -1 draws
        // it behind the text.
        auto shadow = engine::Label::create(s, uiFont(), size, box, h, engine::TextVAlign::Center);
        shadow->setColor({0, 0, 0});
        shadow->setName("shadow");
        shadow->setAnchorPoint({0, 0});
        shadow->setPosition(0, -shadowDrop);
        l->addChild(shadow, -1);
    }
    return l;
}

void setLabelText(engine::Label& l, const std::string& s) {
    l.setString(s);
    // The shadow is found by the name `label` gave it; changing only the label would leave the old
    // words showing behind the new ones.
    if (auto* shadow = dynamic_cast<engine::Label*>(l.getChildByName("shadow"))) shadow->setString(s);
}

void setText(engine::Node* n, const std::string& t) {
    // The cast yields null for a null node as well as for one that is not a label, so both are
    // passed over.
    if (auto* l = dynamic_cast<engine::Label*>(n)) setLabelText(*l, t);
}

void onClick(engine::Node* n, std::function<void()> fn) {
    auto* b = dynamic_cast<engine::Button*>(n);
    if (!b) return;
    // Clearing first makes a repeated call replace the action, which matters for rows that are
    // filled again; otherwise one click would run the old and the new function.
    b->removeAllEventListeners();
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click && fn) fn();
    });
}

namespace {

// A listener that claims the touches beginning on node. A node of no size of
// its own (a layout row's root, a card, a modal root) takes them over what it
// shows, so a touch anywhere on the card reaches it; the box is taken at each
// touch (engine/HitArea.h), `kind` saying whether it is a control or a
// blocker. The hit area set here only tells where its middle lies now.
void claimTouches(engine::Node& node, double kind, std::function<void(engine::Vec2, engine::Vec2)> onEnded,
                  std::function<bool(engine::Vec2)> onBegan) {
    engine::TouchListener l;
    l.swallow = true;
    // Without an `onBegan` the touch is claimed at once; with one, the caller may refuse it by
    // returning false.
    l.onBegan = [onBegan](const engine::Touch& t) { return onBegan ? onBegan(t.location) : true; };
    l.onEnded = [onEnded](const engine::Touch& t) {
        // The handler gets the end point and then the start point, so it can tell a tap from a
        // drag.
        if (onEnded) onEnded(t.location, t.startLocation);
    };
    const engine::Size own = node.getContentSize();
    // A node with a width, a height or a hit area of its own keeps it; only one without any of
    // these is measured by what it draws.
    if (own.width <= 0 && own.height <= 0 && !node.getHitArea()) {
        node.setProperty(engine::kHitOverDrawn, kind);
        const engine::Rect drawn = node.getCascadeBoundingBox();
        // The drawn box is brought into the node's own coordinates before it becomes the hit area.
        // A node that draws nothing yet gets none.
        if (drawn.size.width > 0 && drawn.size.height > 0) node.setHitArea(node.getWorldToNodeTransform().applyRect(drawn));
    }
    node.addTouchListener(std::move(l));
}

}  // namespace

void onTap(engine::Node& node, std::function<void(engine::Vec2, engine::Vec2)> onEnded,
           std::function<bool(engine::Vec2)> onBegan) {
    claimTouches(node, engine::kOverDrawnControl, std::move(onEnded), std::move(onBegan));
}

// With both callbacks null, touches on the node are claimed and nothing is run, which keeps them
// from what lies below.
void swallowTouches(engine::Node& node) { claimTouches(node, engine::kOverDrawnBlocker, nullptr, nullptr); }

void onMapTouches(engine::Node& node, std::function<void(engine::Vec2)> began, std::function<void(engine::Vec2)> moved,
                  std::function<void(engine::Vec2)> ended) {
    engine::TouchListener l;
    // Touches are not limited to the node's box, and `swallow` is not set here as it is for cards.
    l.hitTest = false;
    l.onBegan = [began = std::move(began)](const engine::Touch& t) {
        if (began) began(t.location);
        return true;
    };
    l.onMoved = [moved = std::move(moved)](const engine::Touch& t) {
        if (moved) moved(t.location);
    };
    l.onEnded = [ended = std::move(ended)](const engine::Touch& t) {
        if (ended) ended(t.location);
    };
    node.addTouchListener(std::move(l));
}

int playerLevel() { return PlayerOptData::instance().getLevel(); }

void cardBadge(LayoutNode& card, const std::string& s, engine::Color3B color) {
    auto* picture = card.getChild("imageContainer").get();
    if (!picture) return;
    // The old badge goes before the empty check, so an empty text clears the badge and a repeated
    // call does not stack a second one.
    if (auto old = picture->getChildByName("badge")) old->removeFromParent();
    if (s.empty()) return;
    auto badge = label(s, 18, color, {150, 24});
    badge->setName("badge");
    // Its box runs across the picture from 75 left of its middle, 12 below it.
    badge->setAnchorPoint({0, 0.5f});
    badge->setPosition({-75, -12});
    picture->addChild(badge, 998);
}

long long serverDaysLeft(long long day) {
    const long long start = serverOpenedAt().value_or(0);
    // Only full days count: with `day` 7 and an opening 216000 seconds ago, 216000 / 86400 gives 2
    // and the result is 5. An unknown opening time leaves `day` unchanged, and the result turns
    // negative once the day has passed.
    return day - (start > 0 ? (serverNow() - start) / 86400 : 0);
}

void anchorText(LayoutNode* parent, const std::string& anchor, const std::string& value, float size,
                engine::Color3B color, bool endsAtAnchor, float maxWidth) {
    LayoutNode* at = parent ? parent->getNode(anchor) : nullptr;
    if (!at) return;
    // The anchor is emptied on each call, so it must hold nothing but this text; an empty value
    // just clears it.
    at->removeAllChildren();
    if (value.empty()) return;
    auto l = label(value, size, color, {}, endsAtAnchor ? engine::TextHAlign::Right : engine::TextHAlign::Left);
    l->setName("text");
    l->setAnchorPoint({endsAtAnchor ? 1.0f : 0.0f, 0.5f});
    const float width = l->getContentSize().width;
    // A text 200 wide with a limit of 150 is scaled to 0.75, in height as well. The anchor point
    // lies at the fixed end, so shrinking does not move that end. A limit of 0 or less turns this
    // off.
    if (maxWidth > 0 && width > maxWidth) l->setScale(maxWidth / width);
    at->addChild(l);
}

}  // namespace kh::scenekit
