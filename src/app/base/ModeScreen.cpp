/*
 * Builds the node tree of a mode screen, fills its shared corner pieces and takes it down again. A
 * live screen is reachable through the caller's slot and through one process-wide pointer; the
 * constructor sets both, and clear() or the destructor resets them. The static helpers take the
 * live pointer and do nothing useful without it, so callers need not check for an open screen.
 * Quick messages go through QuickMsgColumn, which keeps the newest lines and restacks them at each
 * add.
 */
#include "app/base/ModeScreen.h"

#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Config.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/models/PlayerOptData.h"
#include "app/tables/ShipTables.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh {

// Places count from 1, the newest. Place 1 gives y -35 and opacity 255, place 2 gives -95 and 205,
// place 3 gives -155 and 155. Place 6 still has opacity 5; from place 7 on it is negative and
// would wrap in the cast to a byte in add(), which bounds how far kLines can grow.
QuickMsgColumn::Place QuickMsgColumn::placeOf(std::size_t i) {
    const auto n = static_cast<float>(i);
    return {-(35 * n + 25 * (n - 1)), 255 - 50 * static_cast<int>(i - 1)};
}

void QuickMsgColumn::add(engine::Node* holder, const std::string& text) {
    if (!holder) return;
    auto line = scenekit::label(text, 15, {255, 255, 255}, {width_, 70}, engine::TextHAlign::Left, 1);
    line->setVerticalAlignment(engine::TextVAlign::Top);
    line->setAnchorPoint({0, 0.5f});
    line->setCascadeOpacityEnabled(true);
    holder->addChild(line);
    lines_.push_back(line);
    // One line comes in per call, so dropping one is enough to keep the limit. It has to leave
    // both the node tree and the list.
    if (lines_.size() > kLines) {
        lines_.front()->removeFromParent();
        lines_.pop_front();
    }
    // Newest first: the last line added stands on top.
    std::size_t place = 1;
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it, ++place) {
        const Place p = placeOf(place);
        (*it)->setPosition(0, p.y);
        (*it)->setOpacity(static_cast<std::uint8_t>(p.opacity));
    }
}

namespace modescreen {

// Never returns null: a missing layout is logged and replaced by an empty root, on which the later
// lookups find nothing. The same atlas list has to go to release() when the screen ends.
std::shared_ptr<LayoutNode> build(const std::string& className, const std::string& layout,
                                  const std::vector<std::string>& atlases, unsigned placement) {
    GuiManager::addResource(atlases);
    std::shared_ptr<LayoutNode> root;
    if (layout.empty()) {
        // A screen of code alone: a plain root.
        root = std::make_shared<LayoutNode>();
    } else {
        root = LayoutLoader::load(Config::instance().LAYOUT_PATH + layout);
    }
    if (!root) {
        platform::logError(className + ": the layout " + layout + " is missing");
        root = std::make_shared<LayoutNode>();
    }
    root->setName(className);
    if (placement & kCorners) GlobalSystem::setUIFromFreeSizeWindow(root.get());
    if (placement & kCloseButton) GlobalSystem::resetCloseBtn(root->getChild("close").get());
    // The chat red flag shows only once the chat says so.
    if (auto flag = root->findPath("bottomLeft/chat_flag")) flag->setVisible(false);
    return root;
}

void release(const std::vector<std::string>& atlases) { GuiManager::removeResourceCache(atlases); }

// build() leaves the flag hidden, and this copies the stored value once, so it has to be called
// again after the value changes.
void showChatFlag(LayoutNode* root) {
    auto flag = root ? root->findPath("bottomLeft/chat_flag") : nullptr;
    if (flag) flag->setVisible(CanUseSystem::instance().getChatUseFlag());
}

// Expects a freshly built root: the face is added without removing an earlier one.
void showHead(LayoutNode* root) {
    auto* p = PlayerOptData::find();
    auto head = root && p ? root->findPath("topLeft/headImg") : nullptr;
    if (!head) return;
    auto face = scenekit::image(scenekit::headPath() + "head_yuan-" + std::to_string(p->getHead()) + scenekit::resFormat());
    face->setName("face");
    head->addChild(face);
}

void showMilitaryRank(LayoutNode* root, float scale) {
    auto* p = PlayerOptData::find();
    auto m = root && p ? root->findPath("topLeft/military") : nullptr;
    if (!m) return;
    // Emptying the node first lets a repeated call replace the badge instead of stacking a second
    // one.
    m->removeAllChildren();
    const auto& ranks = MilitaryRankDataLib::getData();
    // The player's rank is a rank id (the lowest rank's is that of the row of index 1).
    auto row = MilitaryRankDataLib::getDataByid(p->getMilitaryranktype());
    // The order of the tests matters: an empty table or an unknown rank must be caught before the
    // first row and the player's row are read. Both cases hide the badge, as the lowest rank does.
    const bool lowest = ranks.empty() || !row || row->id == ranks.begin()->second->id;
    m->setVisible(!lowest);
    if (lowest) return;
    auto badge = scenekit::image(scenekit::uiPath() + "ui_main/" + row->picture + ".png");
    badge->setName("rank");
    badge->setScale(scale);
    m->addChild(badge);
}

void stopMarquee() { dispatchGameEvent(MarqueeScreenCleared{}); }

void enterHomePort() {
    SceneSystem::instance().initBaseScene();
}

namespace {
// The screen built last and not cleared yet: the current one, since the
// scene switch clears the old screen before it builds the new one.
ModeScreenCore* currentModeScreen = nullptr;
}  // namespace

engine::Node* currentMarquee() { return ModeScreenCore::huadongOf(currentModeScreen); }

}  // namespace modescreen

// The slot's address is kept and written again in clear() and the destructor, so the slot must
// outlive the screen.
ModeScreenCore::ModeScreenCore(ModeScreenCore** slot, const std::string& className, Setup setup)
    : slot_(slot), atlases_(std::move(setup.atlases)), marquee_(setup.marquee), quickMsgs_(setup.quickMsgWidth) {
    // The atlas list was moved out of setup above, so the member is the one to pass here.
    root_ = modescreen::build(className, setup.layout, atlases_, setup.placement);
    container = root_;
    *slot_ = this;
    modescreen::currentModeScreen = this;
}

ModeScreenCore::~ModeScreenCore() {
    // If a newer screen has already taken the slot, it no longer holds this one and must be left
    // alone. The atlases are given back in clear(), not here.
    if (*slot_ == this) *slot_ = nullptr;
    if (modescreen::currentModeScreen == this) modescreen::currentModeScreen = nullptr;
}

void ModeScreenCore::clear() {
    // Both pointers go first, so a listener of the marquee event below no longer finds this screen
    // through them.
    if (*slot_ == this) *slot_ = nullptr;
    if (modescreen::currentModeScreen == this) modescreen::currentModeScreen = nullptr;
    if (marquee_) modescreen::stopMarquee();
    quickMsgs_.clear();
    SceneObject::clear();
    root_.reset();
    // The mark makes a second clear() skip the atlases, which are given back once per screen.
    if (!released_) modescreen::release(atlases_);
    released_ = true;
}

// Null without a live screen, for one set up without a marquee, after clear() has dropped the
// root, or when the layout has no such node.
engine::Node* ModeScreenCore::huadongOf(const ModeScreenCore* live) {
    return live && live->marquee_ && live->root_ ? live->root_->findPath("topLeft/huadong").get() : nullptr;
}

// A text that arrives with no live screen is dropped, not kept for the next one.
void ModeScreenCore::quickMsgOn(ModeScreenCore* live, const std::string& text) {
    if (live && live->root_) live->quickMsgs_.add(live->root_->findPath("topLeft/quickMsg").get(), text);
}

void ModeScreenCore::chatFlagOn(const ModeScreenCore* live) {
    if (live) modescreen::showChatFlag(live->root_.get());
}

}  // namespace kh
