/*
 * Builds windows from layouts and keeps the full ones on a shared stack: construct() loads the
 * atlases, then doLayout() hides the old top, pushes an entry and adds its nodes to the win layer.
 * closePanel() runs the way back: entry and nodes go, atlases are released, the new top is shown,
 * and the object is retired for one more frame. The stack comes from the module set and may be
 * absent, so it is looked up and tested at each use. The key handlers find a button in the top
 * layout and press it with real touches. The lite window shares the blocker and the closing effect
 * but keeps its own nodes.
 */
#include "app/kit/BasePanel.h"

#include <algorithm>

#include "app/kit/GlobalSystem.h"
#include "app/kit/KitEvents.h"
#include "app/shell/managers/EventManager.h"
#include "app/kit/KitNeeds.h"
#include "app/shell/core/Config.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/kit/PanelLocal.h"
#include "app/kit/UiLayers.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

using panel_local::stack;
Node* winLayer() { return UiLayers::instance().layer(UiLayers::Win); }
Node* uiLayer() { return UiLayers::instance().layer(UiLayers::Ui); }
using panel_local::uiPath;
std::string layoutPath() { return Config::instance().LAYOUT_PATH; }

Size screen() {
    // Without a running engine the design size stands in, so nodes can still be sized.
    if (Engine* e = Engine::currentOrNull()) return e->director().getVisibleSize();
    return Director::kDesignSize;
}

// A full-screen blocker from a small image scaled over the screen.
Node::Ptr coverImage(const std::string& path, float side) {
    auto [img, ok] = FileManager::loadImg(path);
    (void)ok;
    img->setContentSize({side, side});
    Size s = screen();
    // The content size was forced to a square above, so each axis gets its own exact factor: a 960
    // by 640 screen with side 20 scales by 48 and 32.
    img->setScale(s.width / side, s.height / side);
    img->setPosition(0, 0);
    return img;
}

// Swallows every touch that reaches it; a touch that ends outside `box()`
// runs `outside()`.
std::uint64_t swallowTouches(Node& blocker, std::function<Rect()> box, std::function<void()> outside) {
    // 0 means no listener was registered; the removal code tests for it before it calls
    // removeTouchListener().
    if (!Engine::currentOrNull()) return 0;
    TouchListener l;
    l.swallow = true;
    l.hitTest = false;
    l.onBegan = [](const Touch&) { return true; };
    l.onEnded = [box = std::move(box), outside = std::move(outside)](const Touch& t) {
        // The box is asked for when the touch ends, not when the listener is made, so a layout
        // that has moved since is tested where it is now.
        if (!box().containsPoint(t.getLocation())) outside();
    };
    return blocker.addTouchListener(std::move(l));
}

void removeEntryNodes(PanelEntry& e) {
    // The listener goes while its blocker is still at hand. Any part of an entry may be missing
    // and is then skipped.
    if (e.swallow && e.listener) e.swallow->removeTouchListener(e.listener);
    if (e.panel) e.panel->removeFromParent(true);
    if (e.swallow) e.swallow->removeFromParent(true);
}

void showEntry(PanelEntry& e, bool on) {
    if (e.swallow) e.swallow->setVisible(on);
    if (e.panel) e.panel->setVisible(on);
}

// Removes entry i; when it was the top, the new top runs its pending refresh.
void removeEntry(std::size_t i) {
    PanelStack* st = stack();
    if (!st || i >= st->Panel_Stack.size()) return;
    // Has to be worked out before the erase, which changes the size: of three entries only index 2
    // is the top.
    bool wasTop = i + 1 == st->Panel_Stack.size();
    // A copy, so that the nodes and the instance outlive the erase and stay valid to the end of
    // this function.
    PanelEntry e = st->Panel_Stack[i];
    removeEntryNodes(e);
    st->Panel_Stack.erase(st->Panel_Stack.begin() + static_cast<long>(i));
    ++st->changes;
    if (wasTop && !st->Panel_Stack.empty()) {
        auto top = st->Panel_Stack.back().instance;
        if (top && top->needRefresh) {
            // Cleared before the call, so a request made during newRefresh() is kept for the next
            // time. The local pointer keeps the panel alive even if it closes itself in there.
            top->needRefresh = false;
            top->newRefresh();
        }
    }
    platform::logInfo("Panel_Stack length: " + std::to_string(st->Panel_Stack.size()));
    if (st->Panel_Stack.empty()) {
        dispatchGameEvent(PanelStackEmptied{});
        // The picture stood in for the hidden scene, so dropping it and showing the scene belong
        // together; resetting it lets the next first panel take a new one.
        if (st->scenePicture) {
            st->scenePicture->removeFromParent(true);
            st->scenePicture.reset();
            UiLayers::instance().setSceneVisible(true);
        }
    }
}

}  // namespace

// ---- PanelStack ----

PanelStack::PanelStack() = default;

PanelStack::~PanelStack() {
    // The nodes hang on a layer that holds them as well, so clearing the vector alone would leave
    // them on screen.
    for (auto& e : Panel_Stack) removeEntryNodes(e);
}

void PanelStack::retire(std::shared_ptr<BasePanel> p) {
    retired_.push_back(std::move(p));
    Engine* e = Engine::currentOrNull();
    // One flush serves all the panels retired before it runs. Without an engine there is no
    // scheduler, and the panels wait here for a later flush or the end of the stack.
    if (!e || flushScheduled_) return;
    flushScheduled_ = true;
    e->scheduler().scheduleOnce(
        [](float) {
            // A restart may have taken the stack away before this frame.
            if (PanelStack::find() == nullptr) return;
            PanelStack& s = PanelStack::instance();
            s.flushScheduled_ = false;
            // Moved to a local first: a panel destructor that retires another panel then adds to a
            // fresh list, and with the flag already cleared it schedules its own flush.
            auto old = std::move(s.retired_);
            s.retired_.clear();
        },
        0);
}

// ---- BasePanel ----

BasePanel::~BasePanel() = default;

bool BasePanel::isOnStack() const {
    PanelStack* st = stack();
    if (!st) return false;
    return std::any_of(st->Panel_Stack.begin(), st->Panel_Stack.end(),
                       [this](const PanelEntry& e) { return e.instance.get() == this; });
}

bool BasePanel::construct(const std::string& layoutName, std::optional<int> panelType,
                          const std::vector<std::string>* further, bool isLoadTmp, bool async) {
    std::vector<std::string> load;
    // Sorts each atlas into one of two lists: what this panel must load goes to resList, what is
    // loaded already goes to retained_. releaseAtlases() gives back both, so an atlas must not be
    // left out of them.
    auto consider = [&](const std::string& base) {
        if (GuiManager::isTextureLoaded(base)) {
            // Another screen loaded it: take a share so that its close keeps it for us.
            GuiManager::retain(base);
            retained_.push_back(base);
        } else {
            load.push_back(base);
        }
    };
    if (further)
        for (const auto& base : *further) consider(base);
    if (!isLoadTmp) consider(uiPath() + layoutName + "/" + layoutName);
    resList = load;
    isAsync = async;
    if (async) {
        // Holds the panel until loading ends, and needs it to be owned by a shared_ptr already, so
        // construct() cannot be called from a constructor. A close in the meantime sets released_,
        // and the callback then builds nothing.
        auto self = shared_from_this();
        GuiManager::addResourceAsync(resList, [self, layoutName, panelType] {
            if (self->released_) return;
            if (self->doLayout(layoutName, panelType)) self->onInited();
        });
        // True only says that loading was started; layout may still be null, so work on it belongs
        // in onInited().
        return true;
    }
    GuiManager::addResource(resList);
    if (!doLayout(layoutName, panelType)) {
        releaseAtlases();
        return false;
    }
    onInited();
    return true;
}

bool BasePanel::doLayout(const std::string& layoutName, std::optional<int> panelType) {
    // Loaded before the stack is touched, so a layout that fails leaves the open panels as they
    // were.
    layout = LayoutLoader::load(layoutPath() + layoutName);
    if (!layout) return false;
    PanelStack* st = stack();
    if (!st) {
        platform::logError("BasePanel: no panel stack in the module set");
        return false;
    }
    if (!st->Panel_Stack.empty()) {
        // Only the entry directly below changes: hidden for a normal panel, shown for a level-3
        // dialog. Entries further down keep the state they have.
        showEntry(st->Panel_Stack.back(), false);
        if (panelType == PANELTYPE_LVL_3) showEntry(st->Panel_Stack.back(), true);
    }
    Node::Ptr blocker;
    // noBg is read here, so a derived class has to set it before the layout is built.
    if (noBg) {
        blocker = coverImage(uiPath() + "ui_common/transparent.png", 20);
    } else {
        blocker = FileManager::loadImg(uiPath() + "ui_full_frame/ui_full_frame_bg.png").first;
        blocker->setPosition(0, 0);
    }
    blocker->setName("swallow");
    // The touch handler holds weak references, so the blocker does not keep the panel or its
    // layout alive. Once they are gone, an outside tap does nothing.
    std::weak_ptr<BasePanel> weak = weak_from_this();
    std::weak_ptr<LayoutNode> weakLayout = layout;
    std::uint64_t listener = swallowTouches(
        *blocker,
        [weakLayout] {
            auto l = weakLayout.lock();
            return l ? l->getCascadeBoundingBox() : Rect{};
        },
        [weak] {
            auto p = weak.lock();
            if (p && p->isShadowClose) {
                platform::logInfo("BasePanel: outside tap closes " + p->panelName());
                p->closePanel();
            }
        });
    // Overwrites a value set before construct(); a panel that must stay open on an outside tap has
    // to clear the flag after this point.
    isShadowClose = true;

    // Only the first panel on an empty stack takes the picture. It is made before the scene is
    // hidden, since it is drawn from it, and joins the layer before the panel so that it lies
    // underneath. If none can be made, the scene stays visible.
    if (st->Panel_Stack.empty() && !st->scenePicture && KitNeeds::get().scenePictureAllowed() &&
        UiLayers::instance().root()) {
        Node* root = UiLayers::instance().root();
        Node* whole = root->getParent() ? root->getParent() : root;
        if (auto picture = GlobalSystem::createMaskByScene(*whole)) {
            st->scenePicture = picture;
            UiLayers::instance().setSceneVisible(false);
            if (Node* win = winLayer()) win->addChild(picture);
        }
    }

    st->Panel_Stack.push_back({blocker, layout, shared_from_this(), listener, panelType == PANELTYPE_LVL_3});
    ++st->changes;
    platform::logInfo("Panel_Stack push, length: " + std::to_string(st->Panel_Stack.size()));
    dispatchGameEvent(PanelPushed{});
    // Counted after the push, so the first panel gets 1 and one opened over two others gets 3.
    panelIndex = static_cast<int>(st->Panel_Stack.size());
    if (Node* win = winLayer()) {
        // The blocker goes in first so that the layout lies over it. Without a layer the entry
        // still stays on the stack and the call succeeds.
        win->addChild(blocker);
        win->addChild(layout);
    } else {
        platform::logWarning("BasePanel: no win layer");
    }
    platform::logInfo("==================== " + panelName() + " : " + layoutName + " ====================");
    return true;
}

void BasePanel::releaseAtlases() {
    // Each share may be given back only once, however often the panel is closed. The flag also
    // tells a pending async load to stop.
    if (released_) return;
    released_ = true;
    GuiManager::removeResourceCache(resList);
    if (!retained_.empty()) GuiManager::removeResourceCache(retained_);
}

void BasePanel::closePanel() {
    PanelStack* st = stack();
    if (!st) return;
    auto it = std::find_if(st->Panel_Stack.begin(), st->Panel_Stack.end(),
                           [this](const PanelEntry& e) { return e.instance.get() == this; });
    if (it == st->Panel_Stack.end()) {
        // Not open (closed already, or still loading): only the atlases go.
        if (isAsync) releaseAtlases();
        return;
    }
    // The stack entry may hold the last reference, so this one must be taken before removeEntry();
    // the steps below still use the object.
    auto self = shared_from_this();
    removeEntry(static_cast<std::size_t>(it - st->Panel_Stack.begin()));
    releaseAtlases();
    // removeEntry() has already run the new top's pending refresh, so it appears up to date.
    OpenPanelByStack();
    st->retire(self);
}

void BasePanel::OpenPanelByStack() {
    PanelStack* st = stack();
    if (st && !st->Panel_Stack.empty()) showEntry(st->Panel_Stack.back(), true);
}

void BasePanel::setTopPanelVisible(bool isShow) {
    PanelStack* st = stack();
    if (st && !st->Panel_Stack.empty()) showEntry(st->Panel_Stack.back(), isShow);
}

void BasePanel::CloseAllPanel() {
    PanelStack* st = stack();
    if (!st) return;
    // Each close erases from the stack, which would break a loop over it. The copy runs from the
    // top down: with A, B, C open, C closes first and A last. A panel that has gone in the
    // meantime is no longer found by the base closePanel().
    std::vector<std::shared_ptr<BasePanel>> copy;
    for (auto it = st->Panel_Stack.rbegin(); it != st->Panel_Stack.rend(); ++it) copy.push_back(it->instance);
    for (auto& p : copy)
        if (p) p->closePanel();
}

int BasePanel::getPanelCount() {
    PanelStack* st = stack();
    return st ? static_cast<int>(st->Panel_Stack.size()) : 0;
}

Node* BasePanel::topPanelLayout() {
    PanelStack* st = stack();
    return st && !st->Panel_Stack.empty() ? st->Panel_Stack.back().panel.get() : nullptr;
}

namespace {

bool shown(const Node& node) {
    // A node's own flag says nothing about its ancestors, so one hidden parent anywhere above
    // makes it not shown.
    for (const Node* at = &node; at != nullptr; at = at->getParent())
        if (!at->isVisible()) return false;
    return true;
}

// A button named so, or the button of a group named so ("btn_ok/btn_red").
bool named(const Button& b, std::string_view name) {
    return b.getName() == name || (b.getParent() != nullptr && b.getParent()->getName() == name);
}

// The image name also catches close buttons that a layout has given another name.
bool isClose(const Button& b) { return named(b, "btn_close") || b.normalImage().ends_with("common_btn_close.png"); }
bool isCancel(const Button& b) { return named(b, "btn_cancel"); }
bool isDefault(const Button& b) { return named(b, "btn_ok"); }

// The first shown button of a tree that `is` picks, in draw order.
Button* findShown(Node& node, bool (*is)(const Button&)) {
    // A hidden node ends the search of its whole branch. A node is tested before its children, and
    // children in their order.
    if (!node.isVisible()) return nullptr;
    if (auto* b = dynamic_cast<Button*>(&node); b != nullptr && is(*b) && shown(*b)) return b;
    for (const Node::Ptr& child : node.getChildren())
        if (Button* b = findShown(*child, is)) return b;
    return nullptr;
}

// A finger's tap at a world point; not while a finger is down.
bool tapAt(Vec2 p) {
    Engine* e = Engine::currentOrNull();
    if (!e || e->touch().isTouching()) return false;
    // Both halves come at the same point with no move between, so a button sees a complete press.
    e->touch().touchBegan(p);
    e->touch().touchEnded(p);
    return true;
}

// A tap on the middle of the part of a node that is drawn.
bool tap(const Node& node) {
    const Size s = node.getContentSize();
    // Aims at what is left after clipping: of a button spanning x 0 to 100 with only 0 to 40
    // drawn, the tap lands at 20. If nothing is drawn there is no tap and the result is false.
    const Rect drawn = drawnPart(node, node.getNodeToWorldTransform().applyRect({0, 0, s.width, s.height}));
    if (drawn.size.width <= 0 || drawn.size.height <= 0) return false;
    return tapAt({drawn.getMidX(), drawn.getMidY()});
}

}  // namespace

bool BasePanel::backKey() {
    PanelStack* st = stack();
    if (!st || st->Panel_Stack.empty()) return false;
    const PanelEntry& top = st->Panel_Stack.back();
    if (!top.panel) return true;
    // The whole tree is searched for a close button before any cancel button counts. The key is
    // used up even if the tap itself is refused.
    for (auto is : {isClose, isCancel})
        if (Button* b = findShown(*top.panel, is)) {
            tap(*b);
            return true;
        }
    // No such control: where a tap beside the panel closes it, one beside
    // it, in a corner of the screen that the panel leaves free.
    if (!top.instance || !top.instance->isShadowClose) return true;
    const Rect panel = top.panel->getCascadeBoundingBox();
    const Size screen = Engine::currentOrNull() ? Engine::current().director().getVisibleSize() : Director::kDesignSize;
    // The points lie one unit inside the screen: for 960 by 640 they are (1,1), (959,1), (1,639)
    // and (959,639). The first one free is tapped, and the blocker's handler does the closing; if
    // the panel covers all four, nothing is tapped.
    for (Vec2 corner : {Vec2{1, 1}, Vec2{screen.width - 1, 1}, Vec2{1, screen.height - 1},
                        Vec2{screen.width - 1, screen.height - 1}})
        if (!panel.containsPoint(corner)) {
            tapAt(corner);
            break;
        }
    return true;
}

bool BasePanel::confirmKey() {
    PanelStack* st = stack();
    if (!st || st->Panel_Stack.empty() || !st->Panel_Stack.back().dialog || !st->Panel_Stack.back().panel) return false;
    Button* ok = findShown(*st->Panel_Stack.back().panel, isDefault);
    return ok != nullptr && tap(*ok);
}

void BasePanel::initPanelAnimation(Vec2 pos) {
    if (!layout) return;
    layout->setPosition(pos);
    layout->setOpacity(0);
    // Lets the children fade with the layout instead of showing at full strength from the start.
    layout->setCascadeOpacityEnabled(true);
    layout->runAction(FadeIn::create(0.1f));
}

namespace {
void closingEffect(Node& layout, Vec2 pos, std::function<void()> callBack) {
    layout.setPosition(pos);
    // Move and scale run together, and callBack follows when both end after 0.2 seconds. Nothing
    // is closed here; that is left to callBack.
    layout.runAction(Sequence::create({Spawn::create({MoveTo::create(0.2f, pos), ScaleTo::create(0.2f, 1)}),
                                       CallFunc::create(std::move(callBack))}));
}
}  // namespace

void BasePanel::closePanelAniamtion(Vec2 pos, std::function<void()> callBack) {
    if (layout) closingEffect(*layout, pos, std::move(callBack));
}

// ---- BasePanelLite ----

BasePanelLite::~BasePanelLite() = default;

std::shared_ptr<BasePanelLite> BasePanelLite::open(const std::string& layoutName, std::optional<int>,
                                                   const std::vector<std::string>* further, Node* container) {
    // The constructor is protected, so std::make_shared cannot reach it. The shared_ptr must exist
    // before construct(), which takes a weak reference to the object. The caller has to keep the
    // result: no stack holds it.
    std::shared_ptr<BasePanelLite> p(new BasePanelLite());
    if (!p->construct(layoutName, further, container)) return nullptr;
    return p;
}

bool BasePanelLite::construct(const std::string& layoutName, const std::vector<std::string>* further,
                              Node* container) {
    std::vector<std::string> list;
    if (further) list = *further;
    list.push_back(uiPath() + layoutName + "/" + layoutName);
    resList = list;
    GuiManager::addResource(resList);
    layout = LayoutLoader::load(layoutPath() + layoutName);
    platform::logInfo("BasePanelLite: " + layoutName);
    if (!layout) {
        GuiManager::removeResourceCache(resList);
        // Marks the window closed, so a later closePanel() does not release the atlases a second
        // time.
        closed_ = true;
        return false;
    }
    SwallowTouch = coverImage(uiPath() + "ui_common/Translucent-reproduction.png", 10);
    SwallowTouch->setOpacity(100);
    std::weak_ptr<BasePanelLite> weak = weak_from_this();
    std::weak_ptr<LayoutNode> weakLayout = layout;
    listener_ = swallowTouches(
        *SwallowTouch,
        [weakLayout] {
            auto l = weakLayout.lock();
            return l ? l->getCascadeBoundingBox() : Rect{};
        },
        [weak] {
            auto p = weak.lock();
            if (p && p->isShadowClose) p->closePanel();
        });
    // With neither a container nor a ui layer the window is built but attached to nothing, and the
    // call still succeeds.
    Node* target = container ? container : uiLayer();
    if (target) {
        target->addChild(SwallowTouch);
        target->addChild(layout);
    }
    return true;
}

void BasePanelLite::closePanel() {
    if (closed_) return;
    // Set before the nodes go, so a second call made during the removal returns at once.
    closed_ = true;
    auto keep = shared_from_this();
    if (layout) layout->removeFromParent(true);
    if (SwallowTouch) {
        if (listener_) SwallowTouch->removeTouchListener(listener_);
        SwallowTouch->removeFromParent(true);
    }
    GuiManager::removeResourceCache(resList);
    // Keep the object until the next frame: the touch handler that closed it may still run.
    if (Engine* e = Engine::currentOrNull()) e->scheduler().scheduleOnce([keep](float) {}, 0);
}

void BasePanelLite::initPanelAnimation(Vec2 pos) {
    if (!layout) return;
    layout->setPosition(pos);
    layout->setScale(0.1f);
    // Grows from a tenth to full size on the way from pos, and ends at the origin whatever pos
    // was.
    layout->runAction(Spawn::create({MoveTo::create(0.2f, {0, 0}), ScaleTo::create(0.2f, 1)}));
}

void BasePanelLite::closePanelAniamtion(Vec2 pos, std::function<void()> callBack) {
    if (layout) closingEffect(*layout, pos, std::move(callBack));
}

}  // namespace kh
