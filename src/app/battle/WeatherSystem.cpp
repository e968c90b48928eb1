/*
 * Picks a weather and draws it as nodes in the container the caller passes. The pick goes through
 * randomWeatherByList, which settles the stored value and hands it to draw, which calls one
 * builder. The builders add named nodes that run on their own actions; nothing here removes the
 * weather drawn before. Storm rain is the most involved: the rain sprite acts as the timer that
 * starts lightning bursts on two hidden sibling sprites.
 */
#include "app/battle/WeatherSystem.h"

#include <random>

#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Config.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/battle/view/BattleViewKit.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace kh {

using namespace engine;

namespace {

using battleview::effectPath;
using battleview::mapPath;
std::string commonPath() { return Config::instance().UI_COMMON_PATH; }

Size screenSize() {
    const auto [l, r] = GlobalSystem::getLeftAndRight();
    const auto [t, b] = GlobalSystem::getTopAndBottom();
    return {r - l, t - b};
}

std::shared_ptr<Sprite> file(const std::string& path) {
    return FileManager::loadImg(path, std::nullopt, std::nullopt, true).first;
}

// Scales each axis on its own, so the picture fills the screen without keeping its proportions:
// 570 wide on a screen of 1140 gives an x scale of 2. A node of zero size, such as the empty
// sprite from weatherLoop, is left alone, which avoids dividing by zero.
void stretch(Node& n) {
    const Size s = screenSize(), c = n.getContentSize();
    if (c.width > 0 && c.height > 0) n.setScale(s.width / c.width, s.height / c.height);
}

// A looping frame animation of a weather sheet.
std::shared_ptr<Sprite> weatherLoop(const std::string& sheet, int frames, float time) {
    auto anim = GlobalSystem::addAnimationByPics(effectPath() + sheet + ".plist", effectPath() + sheet + ".png", 1,
                                                 sheet + "_", 1, frames, time);
    // An empty sprite instead of nullptr lets the callers scale, name and add the result
    // unchecked; stormRain also needs it to carry its timer.
    if (!anim) return Sprite::create(Size{});
    anim->sprite->runAction(RepeatForever::create(Animate::create(anim->animation)));
    return anim->sprite;
}

}  // namespace

WeatherSystem::WeatherSystem() {
    // Shared so that copies of random continue one sequence. An empty or reversed range returns
    // lo, since the distribution requires lo <= hi.
    auto gen = std::make_shared<std::mt19937>(std::random_device{}());
    random = [gen](int lo, int hi) { return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi)(*gen); };
}

int WeatherSystem::randomWeatherByList(Node& container) {
    int choice = SUNDOWN;
    // Bounds are inclusive, so three candidates draw an index from 0 to 2. A weather listed twice
    // is twice as likely as one listed once.
    if (!RandomList.empty()) choice = RandomList[static_cast<std::size_t>(rand(0, static_cast<int>(RandomList.size()) - 1))];
    const bool replay = BattleSystem::instance().replay_flag;
    // In a replay the draw is thrown away and the value of the earlier battle stays.
    if (!replay) stored = choice;
    // Also covers a replay shown before anything was stored. After this line stored holds a value,
    // so the dereferences below are valid.
    if (!stored || *stored < SUNDOWN || *stored > SNOW) stored = SUNDOWN;
    draw(container, *stored);
    return *stored;
}

void WeatherSystem::draw(Node& container, int weather) {
    switch (weather) {
        case STORMRAIN: stormRain(container); break;
        case CLOUD_LESS: cloud(container, 0); break;
        case CLOUD_MUCH: cloud(container, 1); break;
        case SNOW: snow(container); break;
        default: sunDown(container); break;
    }
}

void WeatherSystem::sunDown(Node& container) {
    // On other fields nothing is drawn, yet the pick remains stored and is returned as the sunset.
    if (BattleFieldSystem::instance().getCurrentField() != BattleFieldSystem::MAP_NORMAL) return;
    auto [light, found] = FileManager::loadImg(mapPath() + "light.png", std::nullopt, std::nullopt, true);
    // The light multiplies what lies beneath: a stand-in picture would
    // darken the whole field, so without the image there is no light.
    if (!found) return;
    light->setBlendFunc(EffectSystem::BLENDFUNC_ADD);
    stretch(*light);
    light->setName("weather_sundown");
    container.addChild(light);
}

void WeatherSystem::stormRain(Node& container) {
    AudioManager::playSound(SOUND_BATTLE_BAOFENG, true);
    auto rain = weatherLoop("weather_rain", 7, 0.2f);
    stretch(*rain);
    rain->setName("weather_rain");
    container.addChild(rain);
    const auto [l, r] = GlobalSystem::getLeftAndRight();
    const auto [t, b] = GlobalSystem::getTopAndBottom();
    auto bolt = file(commonPath() + "weatherThunder.png");
    const Size bs = bolt->getContentSize();
    // Half the picture's size in from the left and top edges, which puts a centred sprite into the
    // corner.
    bolt->setPosition(l + bs.width / 2, t - bs.height / 2);
    bolt->setVisible(false);
    auto flash = file(commonPath() + "write.png");
    flash->setScale(screenSize().width / 10, screenSize().height / 10);
    flash->setBlendFunc(EffectSystem::BLENDFUNC_OVER);
    flash->setColor(Color3B::white());
    flash->setVisible(false);
    container.addChild(bolt);
    container.addChild(flash);
    // Every 5 s a burst begins after 0-10 s; bursts may overlap.
    Node* b0 = bolt.get();
    Node* f0 = flash.get();
    // The rain sprite drives the timer, so bursts stop being started when it is removed. The
    // closure holds bare pointers: bolt and flash must stay in the container for as long as the
    // rain runs.
    rain->runAction(RepeatForever::create(Sequence::create({DelayTime::create(5.0f), CallFunc::create([this, b0, f0] {
                                                                thunder(*b0, *f0);
                                                            })})));
    (void)r, (void)b;
}

void WeatherSystem::thunder(Node& bolt, Node& flash) {
    // The whole burst is laid out here as one sequence. With begin = 4 and n = 2 the strikes fall
    // at 4.15 s and 4.30 s.
    const int begin = rand(0, 10);
    const int n = rand(1, 3);
    std::vector<ActionPtr> steps{DelayTime::create(static_cast<float>(begin))};
    for (int i = 1; i <= n; ++i) {
        steps.push_back(DelayTime::create(0.15f));
        Node* b = &bolt;
        Node* f = &flash;
        steps.push_back(CallFunc::create([this, b, f] {
            // Angle and sound are drawn when the strike happens, so the strikes of one burst can
            // differ.
            b->setRotation(static_cast<float>(rand(0, 90)));
            b->setVisible(true);
            f->setVisible(true);
            // The fade of the strike before left the opacity at 0; without this reset only the
            // first flash would be seen.
            f->setOpacity(255);
            static const int kThunder[] = {SOUND_BATTLE_DALEI_1, SOUND_BATTLE_DALEI_2, SOUND_BATTLE_DALEI_3};
            AudioManager::playSound(kThunder[rand(0, 2)]);
            // The fade takes 0.1 s and the next strike of the burst comes after 0.15 s, so bolt
            // and flash go dark in between.
            f->runAction(Sequence::create({FadeOut::create(0.1f), CallFunc::create([b, f] {
                                               b->setVisible(false);
                                               f->setVisible(false);
                                           })}));
        }));
    }
    // Runs on the parent, so flash must already have been added to a node, as stormRain does
    // before it starts the timer.
    flash.getParent()->runAction(Sequence::create(std::move(steps)));
}

void WeatherSystem::cloud(Node& container, int much) {
    const std::string sheet = effectPath() + "weather_cloud";
    auto batch = FileManager::addBatchNode(sheet + ".plist", sheet + ".png");
    // A plain node takes the place of a missing batch, so the loop below needs no second path.
    if (!batch) batch = Node::create();
    const int count = much == 1 ? 60 : 10;
    for (int i = 0; i < count; ++i) {
        // True for 6 to 10, half of the draws. The heights become 200 to 500 or -500 to -200,
        // which leaves the middle band free of clouds.
        const bool below = rand(1, 10) > 5;
        const float x = static_cast<float>(rand(-400, 450));
        float y = static_cast<float>(rand(200, 500));
        if (below) y = -y;
        auto c = FileManager::loadImg("#weather_cloud_00" + std::to_string(rand(1, 8)) + ".png").first;
        c->setPosition(x, y);
        // Each cloud drifts 150 to the left once and is then removed. No new ones follow, so the
        // last is gone after at most 65 s.
        c->runAction(Sequence::create({MoveTo::create(static_cast<float>(rand(25, 65)), {x - 150, y}), RemoveSelf::create()}));
        batch->addChild(c);
    }
    // Tilts the whole batch, so the clouds drift along a slant although each moves only in x.
    batch->setRotation(-20);
    batch->setName("weather_cloud");
    container.addChild(batch);
}

void WeatherSystem::snow(Node& container) {
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            auto s = weatherLoop("weather_snow", 10, 0.6f);
            // Four columns at x = -450, -150, 150 and 450 in two rows at y = 150 and -150 tile the
            // field with eight loops.
            s->setPosition(-450.0f + 300.0f * static_cast<float>(i), row == 0 ? 150.0f : -150.0f);
            s->setName("weather_snow");
            container.addChild(s);
        }
}

}  // namespace kh
