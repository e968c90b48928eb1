// The prologue of the first-start demo: a black fade, five lines that fade
// in one after another and out together, a sixth alone on the emptied
// screen, and a skip button. Its end or the skip gives DEMO_SELECT exactly
// once: both move the run on, so the other's late action finds nothing to do.

#include <array>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/kit/UiLayers.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "app/tutorial/DemoSystem.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayerColor.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh {

namespace {

struct DemoWordsLine {
    const char* key;
    bool centre;
    float y, fadeInAt, hold;
};
// Times from the start of the lines (after the black fade); each fades in
// over 0.5 s and out over 1 s.
constexpr std::array<DemoWordsLine, 6> kDemoWordsLines{{
    {"demo_words_1", false, 110, 1.0f, 11.0f},
    {"demo_words_2", false, 45, 3.5f, 8.5f},
    {"demo_words_3", false, 0, 5.5f, 6.5f},
    {"demo_words_4", false, -65, 7.5f, 4.5f},
    {"demo_words_5", false, -130, 9.5f, 2.5f},
    {"demo_words_6", true, 0, 14.0f, 2.0f},
}};

engine::Size demoWordsScreen() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->director().getVisibleSize() : engine::Size{1136, 640};
}

}  // namespace

void DemoSystem::showWords() {
    // Over whatever the scripted battle leaves on the screens' layer.
    engine::Node* ui = UiLayers::instance().layer(UiLayers::Alert);
    if (ui == nullptr) {
        platform::logWarning("DemoSystem: no layer for the prologue; on to the role choice");
        dispatchGameEvent(EventDefines::DEMO_STEP{DEMO_SELECT});
        return;
    }
    if (words_) words_->removeFromParent();
    const int run = ++wordsRun_;
    const engine::Size screen = demoWordsScreen();
    auto cover = engine::LayerColor::create({0, 0, 0, 255}, screen);
    cover->setName("demo_words");
    cover->setPosition(-screen.width / 2, -screen.height / 2);
    cover->setOpacity(0);
    words_ = cover;
    ui->addChild(cover, 1000);
    cover->runAction(engine::Sequence::create({engine::FadeTo::create(kBlackFade, 255),
                                               engine::CallFunc::create([this, run] { startWords(run); })}));
}

void DemoSystem::startWords(int run) {
    if (run != wordsRun_ || !words_) return;
    SceneSystem::instance().clearScene();
    const engine::Size screen = demoWordsScreen();
    auto lines = engine::Node::create();
    lines->setName("lines");
    lines->setPosition(screen.width / 2, screen.height / 2);  // from here on, pixels from the centre
    words_->addChild(lines, 1);

    auto skip = engine::Button::create("skip_demo_btn.png", "skip_btn_demo_a.png");
    skip->setName("btn_skip");
    skip->setPosition(screen.width / 2 - 100, screen.height / 2 - 60);
    scenekit::onClick(skip.get(), [this, run] { endWords(run); });
    lines->addChild(skip, 2);

    int n = 0;
    for (const auto& line : kDemoWordsLines) {
        auto label = scenekit::label(scenekit::text(line.key), 24, {255, 255, 255}, {800, 500},
                                     line.centre ? engine::TextHAlign::Center : engine::TextHAlign::Left);
        label->setName("line_" + std::to_string(++n));
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(-label->getContentSize().width / 2, line.y);
        label->setOpacity(0);
        label->runAction(engine::Sequence::create({engine::DelayTime::create(line.fadeInAt), engine::FadeIn::create(0.5f),
                                                   engine::DelayTime::create(line.hold), engine::FadeOut::create(1.0f)}));
        lines->addChild(label, 1);
    }
    lines->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kWordsEnd), engine::CallFunc::create([this, run] { endWords(run); })}));
}

void DemoSystem::endWords(int run) {
    if (run != wordsRun_ || !words_) return;
    ++wordsRun_;
    auto cover = std::move(words_);
    if (auto* e = engine::Engine::currentOrNull()) e->touch().removeAllFor(cover.get());
    cover->stopAllActions();
    cover->removeFromParent();
    SceneSystem::instance().clearScene();
    dispatchGameEvent(EventDefines::DEMO_STEP{DEMO_SELECT});
}

}  // namespace kh
