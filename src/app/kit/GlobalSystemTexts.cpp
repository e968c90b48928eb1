// Toasts and the transient texts, the alert shortcuts, exit and restart.
#include "app/kit/GlobalSystem.h"

#include <algorithm>

#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/kit/ResourcePath.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/KitNeeds.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

std::string lang(const std::string& key, std::initializer_list<LangArg> args = {}) {
    return Config_LocaleText::instance().lang(key, args);
}

Color3B rgb(int r, int g, int b) {
    // Clamping comes before the narrowing cast, which would otherwise wrap: 300 becomes 255 here
    // instead of 44.
    auto c = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return {c(r), c(g), c(b)};
}

// The toast bar, scaled to 960 wide, and the container that fades as one.
Node::Ptr toastContainer() {
    std::string path = Config::instance().UI_PATH + "ui_comment/Sliders2_03" + Config::instance().RES_FORMAT;
    auto container = Node::create();
    auto [bar, ok] = FileManager::loadImg(path);
    (void)ok;
    float w = bar->getContentSize().width;
    // A bar without width is left unscaled, which avoids dividing by zero. A bar 480 wide gets the
    // factor 2.
    if (w > 0) bar->setScaleX(960.f / w);
    bar->setPosition(0, 0);
    container->addChild(bar);
    // Toasts run their fade on the container alone; the cascade carries the changing opacity down
    // to the bar and the text.
    container->setCascadeOpacityEnabled(true);
    return container;
}

}  // namespace

// ---- toasts ----

void GlobalSystem::dropToast(const Node* toast) {
    // Removes the given toast and also every entry whose node is gone; with null only the dead
    // entries go, since a live node never equals null. Walking from the back keeps the indices
    // still to be visited valid after an erase. toasts_ and toastTexts_ are parallel lists, so
    // both must lose the same index.
    for (std::size_t i = toasts_.size(); i-- > 0;) {
        if (!toasts_[i].expired() && toasts_[i].lock().get() != toast) continue;
        toasts_.erase(toasts_.begin() + static_cast<std::ptrdiff_t>(i));
        toastTexts_.erase(toastTexts_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GlobalSystem::restack() {
    dropToast(nullptr);
    // The newest toast sits lowest: walking from the back of the list gives it height 61, the one
    // before it 122, then 183. Dead entries are dropped first so that they leave no gap.
    float y = 61;
    for (auto it = toasts_.rbegin(); it != toasts_.rend(); ++it, y += 61)
        if (auto n = it->lock()) n->setPositionY(y);
}

// Returns false when the same text is still on screen, so repeated messages do not pile up. The
// purge must come first, or the text of a toast that has already gone would block a new one.
bool GlobalSystem::makeRoomForToast(const std::string& text) {
    dropToast(nullptr);
    if (std::find(toastTexts_.begin(), toastTexts_.end(), text) != toastTexts_.end()) return false;
    while (toasts_.size() >= kToastsShown) {
        // Stopping the actions also cancels the callback that would have taken this toast off the
        // lists, so the two erases below do it by hand. The locked pointer keeps the node alive
        // until it has left its parent.
        if (auto oldest = toasts_.front().lock()) {
            oldest->stopAllActions();
            oldest->removeFromParent();
        }
        toasts_.erase(toasts_.begin());
        toastTexts_.erase(toastTexts_.begin());
    }
    return true;
}

// The container must already hang in the layer, as the list keeps only a weak reference to it. The
// y given here lasts only until restack at the end assigns the heights; x stays.
void GlobalSystem::pushToast(const Node::Ptr& container, std::string text, float x, float y) {
    container->setPosition(x, y);
    toasts_.push_back(container);
    toastTexts_.push_back(std::move(text));
    // The raw pointer serves only for comparison in dropToast and is not dereferenced. Capturing
    // the shared pointer instead would make the container own an action that owns the container.
    const Node* raw = container.get();
    container->runAction(Sequence::create({DelayTime::create(1.5f), FadeOut::create(2.f), CallFunc::create([raw] {
                                               // The fade may end after a restart took the set away.
                                               if (auto* gs = GlobalSystem::find()) gs->dropToast(raw);
                                           }),
                                           RemoveSelf::create()}));
    restack();
}

namespace {

void noteInHistory(const std::string& text) {
    Alerts::instance().noteToast(text);
}

}  // namespace

void GlobalSystem::Wind_Words(Node* panel, const std::string& text, int r, int g, int b, float x, float y,
                              bool otherColor) {
    // The history gets the text before any drawing is tried, so it also records toasts that are
    // refused as duplicates or have no layer to appear in. drawToast is the way to show a text
    // without recording it.
    noteInHistory(text);
    drawToastIn(panel, text, r, g, b, x, y, otherColor);
}

void GlobalSystem::drawToast(const std::string& text) { drawToastIn(nullptr, text, 255, 255, 255, 0, 0, false); }

void GlobalSystem::drawToastIn(Node*, const std::string& text, int r, int g, int b, float x, float y,
                               bool otherColor) {
    GlobalSystem* gs = self();
    Node* layer = alertLayer();
    // makeRoomForToast stands last because it can evict an older toast; that must not happen when
    // there is no layer for the new one.
    if (!gs || !layer || !gs->makeRoomForToast(text)) return;
    auto label = Label::create(text, uiFontFile(), 24);
    // The colour arguments count only when otherColor is set; otherwise the text is white whatever
    // they say.
    label->setColor(otherColor ? rgb(r, g, b) : Color3B::white());
    auto container = toastContainer();
    label->setPosition(0, 0);
    container->addChild(label);
    layer->addChild(container);
    gs->pushToast(container, text, x, y);
}

void GlobalSystem::Wind_Words_Multi_Color(Node*, float x, float y, const std::vector<ColorSegment>& segments) {
    // The joined text stands for the whole toast, both in the history and in the duplicate check,
    // so the same words in other colours still count as a repeat.
    std::string whole;
    for (const auto& seg : segments) whole += seg.str;
    noteInHistory(whole);
    GlobalSystem* gs = self();
    Node* layer = alertLayer();
    if (!gs || !layer || !gs->makeRoomForToast(whole)) return;
    auto container = toastContainer();
    auto row = Node::create();
    row->setCascadeOpacityEnabled(true);
    float at = 0;
    for (const auto& seg : segments) {
        auto l = Label::create(seg.str, uiFontFile(), 24);
        l->setColor(rgb(seg.r, seg.g, seg.b));
        // Anchoring at the left edge lets each segment start where the previous one ended. With
        // widths 30 and 50 the labels sit at 0 and 30, the total is 80, and the row is then moved
        // by -40 to centre it.
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(at, 0);
        at += l->getContentSize().width;
        row->addChild(l);
    }
    row->setPositionX(-at / 2);
    container->addChild(row);
    layer->addChild(container);
    gs->pushToast(container, whole, x, y);
}

void GlobalSystem::globalWindWords(const std::string& text) { Wind_Words(nullptr, text, 255, 0, 0, 0, 0, false); }

// Shows one message at a time in a slot node that is created once and reused. A new message
// replaces the current one at once; it neither enters the history nor counts among the stacked
// toasts.
void GlobalSystem::showOneLineWords(const std::string& text, int r, int g, int b, float x, float y) {
    GlobalSystem* gs = self();
    Node* layer = alertLayer();
    if (!gs || !layer) return;
    auto label = Label::create(text, uiFontFile(), 24);
    label->setColor(rgb(r, g, b));
    if (!gs->oneLineSlot_) {
        gs->oneLineSlot_ = Node::create();
        gs->oneLineSlot_->setName("oneLineSlot");
        gs->oneLineSlot_->setCascadeOpacityEnabled(true);
        layer->addChild(gs->oneLineSlot_);
    }
    Node& slot = *gs->oneLineSlot_;
    // The old sequence has to stop before the new label goes in, or its final callback would clear
    // the new message early.
    slot.stopAllActions();
    slot.removeAllChildren();
    slot.addChild(label);
    slot.setPosition(x, y);
    slot.setVisible(true);
    // An earlier fade leaves the slot partly or fully transparent, so the opacity is restored
    // before the next run.
    slot.setOpacity(255);
    Node* raw = &slot;
    // Only the label is removed at the end; the slot stays in the layer for the next message.
    slot.runAction(Sequence::create(
        {DelayTime::create(1.5f), FadeOut::create(1.5f), CallFunc::create([raw] { raw->removeAllChildren(); })}));
}

// The label moves and fades over the same two seconds and then removes itself. Without an alert
// layer it is still returned, but with no parent and no animation.
std::shared_ptr<Label> GlobalSystem::Add_NumForPart(Node*, const std::string& text, Color3B color, float x, float y) {
    auto label = Label::create(text, uiFontFile(), 36);
    label->setColor(color);
    label->setPosition(x, y);
    if (Node* layer = alertLayer()) {
        layer->addChild(label);
        label->runAction(Sequence::create(
            {Spawn::create({MoveTo::create(2.f, {0, 200}), FadeOut::create(2.f)}), RemoveSelf::create()}));
    }
    return label;
}

// ---- alert shortcuts ----

namespace {

// Opens the dialog through the shared queue of Alerts.
void openAlert(const std::string& text, const std::string& okKey, const std::string& cancelKey,
               std::function<void()> onOk, std::function<void()> onCancel) {
    // The callbacks are moved along, and an empty one means that button has no action of its own,
    // as with the cancel side of alertNormal.
    Alerts::instance().openDialog(AlertRequest::buttons(text, okKey, cancelKey, std::move(onOk), std::move(onCancel)));
}

}  // namespace

void GlobalSystem::alertNormal(const std::string& text, std::function<void()> onOk) {
    openAlert(text, "alert_ok", "alert_cancel", std::move(onOk), nullptr);
}

void GlobalSystem::alertOK(const std::string& text, std::function<void()> onOk) {
    openAlert(text, "alert_ok", "", std::move(onOk), nullptr);
}

void GlobalSystem::alertCancel(const std::string& text) { openAlert(text, "", "alert_cancel", nullptr, nullptr); }

void GlobalSystem::alertRestart() {
    // Touch is switched on again and the loading frame hidden before the dialog is requested, so
    // neither is left over from the failed connection while the player has to choose.
    KitNeeds::get().setAllTouchEnable(true);
    LoadingFrame::instance().LoadingFrame_Hide();
    openAlert(lang("alert_conectFail"), "alert_restart", "alert_content", [] { GlobalSystem::restart(); },
              [] { KitNeeds::get().resetAskTryConnect(); });
}

namespace {

bool isIos(TargetPlatform p) { return p == TargetPlatform::IPhone || p == TargetPlatform::IPad; }

void openDownloadPage(bool iosToo) {
    GlobalSystem& gs = GlobalSystem::instance();
    const std::string url = StartupGlobals::instance().downInstallURL;
    if (gs.platform == TargetPlatform::Android) {
        // The signature describes a Java method that takes one string and returns nothing, so the
        // argument list must hold exactly the address. Changing one means changing the other.
        GlobalSystem::callAndroid("com/morrowdale/games/keelhaven/Keelhaven", "turnToPage", "(Ljava/lang/String;)V", {url});
    } else if (iosToo && isIos(gs.platform)) {
        GlobalSystem::callIos(gs.LOGIN_CHANNEL == APPSTORE_SERVER ? "IOSPayUtil" : "SystemUtil", "jumpToCommentArea",
                         {{"ios7url", url}, {"ios6url", url}});
    }
}

// GuiManager::initStart lists the same four atlases. Where they are loaded already, this call adds
// one more user to each, which keeps them cached when another user releases them.
void loadAlertAtlases() {
    const Config& c = Config::instance();
    GuiManager::addResource({c.UI_COMMON_PATH + "ui_common", c.UI_COMMON_PATH + "ui_common_new",
                             c.UI_COMMON_PATH + "ui_common_bg", c.UI_PATH + "ui_frames/ui_frames"});
}

}  // namespace

// The size is filled into the localized text. Declining leaves the game through exit, so the
// dialog offers no way to carry on without the download.
void GlobalSystem::alertUpdate(const std::string& size) {
    loadAlertAtlases();
    openAlert(lang("alert_update", {size}), "alert_download", "alert_quit", [] { openDownloadPage(false); },
              [] { GlobalSystem::exit(); });
}

void GlobalSystem::exit() {
    platform::logInfo("GlobalSystem.exit");
    // Without a running engine there is no director to end, and the call does no more than log;
    // restart below follows the same rule.
    if (Engine* e = Engine::currentOrNull()) e->director().end();
}

void GlobalSystem::restart() {
    platform::logInfo("GlobalSystem.restart");
    if (Engine* e = Engine::currentOrNull()) e->director().restart();
}

}  // namespace kh
