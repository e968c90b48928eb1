// The narrator of the first-start demo: a portrait and a text box over the
// screen on a full-screen transparent touch layer, dismissed by the first
// touch-down anywhere. The layer and its handler go before the action runs,
// so later touches reach nothing of it.

#include "app/base/ReplyScreen.h"
#include "app/base/SceneKit.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/kit/UiLayers.h"
#include "app/ports/battle/BATTLE_ACTION_END.h"
#include "app/ports/battle/FightStoryBeat.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "app/shell/core/Config.h"
#include "app/tutorial/DemoSystem.h"
#include "app/tutorial/TutorialContract.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh {

namespace {

constexpr const char* kNarratorKey = "demo_girl_words_";

}  // namespace

// Builds the narrator from scratch and shows its first page. The returned pointer is borrowed:
// narrator_ and the ui layer's tree hold the node. Null means there is no ui layer, and the
// callers then run their follow-up at once so that the demo does not wait for a touch that cannot
// come.
engine::Node* DemoSystem::openNarrator(const std::string& key, const std::string& portrait) {
    closeNarrator();
    engine::Node* ui = UiLayers::instance().layer(UiLayers::Ui);
    if (ui == nullptr) {
        platform::logWarning("DemoSystem: no ui layer for the narrator");
        return nullptr;
    }
    GuiManager::addResource({scenekit::uiPath() + "panel_tutorial/panel_tutorial"});
    auto* e = engine::Engine::currentOrNull();
    const engine::Size screen = e ? e->director().getVisibleSize() : engine::Size{1136, 640};
    auto layer = engine::LayerColor::create({0, 0, 0, 0}, screen);
    layer->setName("demo_narrator");
    // The layer is shifted by half the screen and "centre" shifted back by the same amount, so
    // "centre" lies on the ui layer's origin. At 1136x640 that is (-568, -320) and then (568,
    // 320).
    layer->setPosition(-screen.width / 2, -screen.height / 2);
    narrator_ = layer;
    ui->addChild(layer, 1000);

    auto centre = engine::Node::create();
    centre->setName("centre");
    centre->setPosition(screen.width / 2, screen.height / 2);
    layer->addChild(centre);
    auto face = scenekit::image(portrait);
    portrait_ = portrait;
    face->setName("portrait");
    face->setPosition(-330, -20);
    centre->addChild(face, 0);
    engine::Node::Ptr box = LayoutLoader::load(screen::layoutPath() + "panel_tutorial");
    // An empty node stands in for a layout that did not load; chatPage then hangs the words on the
    // box itself.
    if (!box) box = engine::Node::create();
    box->setName("box");
    box->setPosition(0, -100);
    centre->addChild(box, 1);
    chatPage(key, portrait);
    return layer.get();
}

// Shows a page: the portrait and the text of the key.
void DemoSystem::chatPage(const std::string& key, const std::string& portrait) {
    // Works on the standing narrator only, so openNarrator sets narrator_ and adds "centre" and
    // "box" before calling it. Without them the page is dropped.
    if (!narrator_) return;
    auto* centre = narrator_->getChildByName("centre");
    if (centre == nullptr) return;
    if (auto* face = centre->getChildByName("portrait")) {
        auto fresh = scenekit::image(portrait);
        portrait_ = portrait;
        fresh->setName("portrait");
        // The position is read from the old portrait before that one is removed, so every page
        // keeps the place openNarrator chose.
        fresh->setPosition(face->getPosition());
        face->removeFromParent();
        centre->addChild(fresh, 0);
    }
    engine::Node* box = centre->getChildByName("box");
    engine::Node* anchor = box ? box->getChildByName("text") : nullptr;
    if (anchor == nullptr) anchor = box;
    if (anchor == nullptr) return;
    auto* old = dynamic_cast<engine::Label*>(anchor->getChildByName("words"));
    // The first page creates the label; later pages find it by name and only change its text.
    if (old == nullptr) {
        auto label = scenekit::label("", 20, {255, 255, 255}, {450, 150}, engine::TextHAlign::Left);
        label->setName("words");
        label->setPosition(0, -40);
        anchor->addChild(label, 2);
        old = label.get();
    }
    scenekit::setLabelText(*old, scenekit::text(key));
}

void DemoSystem::closeNarrator() {
    if (!narrator_) return;
    // Giving up the member first makes a second call return at once, while the local pointer keeps
    // the layer alive until its touch handlers are removed and it has left the tree.
    auto layer = std::move(narrator_);
    portrait_.clear();
    if (auto* e = engine::Engine::currentOrNull()) e->touch().removeAllFor(layer.get());
    layer->setVisible(false);
    layer->removeFromParent();
}

void DemoSystem::girlWords(const std::string& key, const std::string& portrait, std::function<void()> action) {
    engine::Node* layer = openNarrator(key, portrait);
    if (layer == nullptr) {
        if (action) action();
        return;
    }
    engine::TouchListener l;
    l.swallow = true;
    l.hitTest = false;
    // The narrator closes before the action runs. The other way round, a narrator opened by the
    // action would be the one closed here.
    l.onBegan = [this, action](const engine::Touch&) {
        closeNarrator();
        if (action) action();
        return true;
    };
    layer->addTouchListener(std::move(l));
}

// The event goes out on the dismissing touch or, when there is no ui layer, from within this call.
void DemoSystem::showGirlWords1() {
    girlWords("demo_girl_words_1", "tutorial_3.png", [] { dispatchGameEvent(EventDefines::BATTLE_ACTION_END{}); });
}

void DemoSystem::showGirlWords2() {
    girlWords("demo_girl_words_2", "tutorial_3.png",
              [] { dispatchGameEvent(EventDefines::DEMO_STEP{DemoSystem::DEMO_WORDS}); });
}

// clearSystem comes before the event, so whatever answers BATTLE_ACTION_END runs after the demo
// system's own clearing.
void DemoSystem::showGirlWords3() {
    girlWords("demo_girl_words_3", "tutorial_1.png", [this] {
        clearSystem();
        dispatchGameEvent(EventDefines::BATTLE_ACTION_END{});
    });
}

// Shows two pages, one touch each, when started at 4 or 6. From 4 the first touch shows page 5 and
// the second, reaching 6, closes and calls back; from 6 the pages are 6 and 7, and reaching 8
// closes. The opening portrait depends on the index, while follow-up pages use tutorial_4.png.
void DemoSystem::showVirtualChat(int index, std::function<void()> callback) {
    const std::string portrait = index == 4 ? "tutorial_2.png" : index == 6 ? "tutorial_1.png" : "tutorial_4.png";
    GuiManager::addResource({Config::instance().RES_TUTORIAL_PATH + "tutorial"});
    engine::Node* layer = openNarrator(kNarratorKey + std::to_string(index), portrait);
    if (layer == nullptr) {
        if (callback) callback();
        return;
    }
    chatIndex_ = index;
    chatDone_ = std::move(callback);
    engine::TouchListener l;
    l.swallow = true;
    l.hitTest = false;
    l.onBegan = [this](const engine::Touch&) {
        ++chatIndex_;
        if (chatIndex_ == 5 || chatIndex_ == 7) {
            chatPage(kNarratorKey + std::to_string(chatIndex_), "tutorial_4.png");
            return true;
        }
        closeNarrator();
        // The callback is moved out before it is called, so that it can start another chat, which
        // stores its own callback in chatDone_.
        auto done = std::move(chatDone_);
        if (done) done();
        return true;
    };
    layer->addTouchListener(std::move(l));
}

// The guide's lines at the scripted fight's start and end and at the first
// stage's start (their touch goes on as the demo goes), the paged chat over
// the scripted fight's held action and before the scripted rounds' win.
void hearFightStory() {
    // The two held beats hand over goOn, which is copied into the chat because the beat itself is
    // only borrowed for this call. The fight's continuation thus waits for the last page's touch.
    listen<ports::FightStoryBeat>([](const ports::FightStoryBeat& b) {
        auto& d = DemoSystem::instance();
        switch (b.beat) {
            case ports::FightStoryBeat::ScriptedPlayBegins: d.showGirlWords1(); break;
            case ports::FightStoryBeat::ScriptedFightOver: d.showGirlWords2(); break;
            case ports::FightStoryBeat::FirstStagePlayBegins: d.showGirlWords3(); break;
            case ports::FightStoryBeat::ScriptedActionHeld: d.showVirtualChat(4, b.goOn); break;
            case ports::FightStoryBeat::ScriptedRoundsOver: d.showVirtualChat(6, b.goOn); break;
        }
    });
}

}  // namespace kh
