/*
 * Builds a centred row of glyph sprites from a list of texts and runs the timed sequence that
 * lifts, holds, fades and removes it. Creation loads the atlas, maps characters to frames and lays
 * the sprites out hidden; slow and quick both end in animate, which reveals them at once or after
 * a delay. The sprite list is shared by the layout, the reveal and the fade, and is emptied when
 * the node is destroyed.
 */
#include "app/kit/ColorText.h"

#include "app/shell/core/Config.h"
#include "app/kit/FileManager.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

// Digits and signs take a suffix when the colour is one of the five listed: '-' in red gives
// "#sub_red.png", while an empty or unlisted colour gives "#sub.png". The letters ignore the
// colour, so 'g' gives "#gold.png" even in red.
std::optional<std::string> ColorText::glyphFrame(char c, const std::string& color) {
    std::string base;
    bool coloured = true;
    if (c >= '0' && c <= '9') base = std::string(1, c);
    else if (c == '-') base = "sub";
    else if (c == '+') base = "add";
    else {
        coloured = false;
        switch (c) {
        case 'c': base = "gems"; break;
        case 'f': base = "food"; break;
        case 'h': base = "longhun"; break;
        case 'g': base = "gold"; break;
        case 'x': base = "xp"; break;
        default: return std::nullopt;
        }
    }
    static const char* const colours[] = {"red", "blue", "yellow", "gold", "pink"};
    bool known = false;
    for (const char* k : colours) known = known || color == k;
    if (coloured && known) base += "_" + color;
    return "#" + base + ".png";
}

std::shared_ptr<ColorText> ColorText::create(const std::vector<Entry>& text_list, const std::string& head_img) {
    auto t = std::make_shared<ColorText>();
    std::string format = Config::instance().RES_FORMAT;
    FileManager::addPlistImage("colortext.plist", "colortext" + format);
    if (!head_img.empty()) t->imgs.push_back(FileManager::loadImg(head_img).first);
    for (const auto& e : text_list)
        for (char c : e.text) {
            auto frame = glyphFrame(c, e.color);
            if (!frame) {
                // Not a glyph of the atlas: left out, the rest still shows.
                platform::logError(std::string("ColorText: no glyph for ") + c);
                continue;
            }
            t->imgs.push_back(FileManager::loadImg(*frame).first);
        }
    float total = 0;
    for (const auto& s : t->imgs) total += s->getContentSize().width;
    // Widths of 30 and 20 total 50, so x starts at -25 and the centres land at -10 and 15: the row
    // spans -25 to 25.
    float x = -total / 2;
    for (const auto& s : t->imgs) {
        float w = s->getContentSize().width;
        s->setPosition(x + w / 2, 0);
        s->setVisible(false);
        t->addChild(s);
        x += w;
    }
    return t;
}

void ColorText::showAllImgs() {
    if (destroyed_) return;
    for (const auto& s : imgs) s->setVisible(true);
}

void ColorText::destory() {
    destroyed_ = true;
    imgs.clear();
    removeFromParent();
}

void ColorText::slow() { slow(Args{}); }
void ColorText::quick() { quick(Args{}); }
void ColorText::slow(const Args& args) { animate(args, args.upTo.value_or(100), 0.5f, false); }
void ColorText::quick(const Args& args) { animate(args, args.upTo.value_or(300), 0.3f, true); }

void ColorText::animate(const Args& args, float rise, float seconds, bool grow) {
    // The callbacks hold the node weakly, so a pending action does not keep it alive;
    // shared_from_this needs the node to be owned by a shared_ptr, as create arranges.
    std::weak_ptr<ColorText> weak = std::static_pointer_cast<ColorText>(shared_from_this());
    auto show = CallFunc::create([weak] {
        if (auto t = weak.lock()) t->showAllImgs();
    });
    std::vector<ActionPtr> steps;
    if (args.delay > 0) {
        steps.push_back(DelayTime::create(args.delay));
        steps.push_back(show);
    } else {
        showAllImgs();
    }
    ActionPtr up = EaseBackOut::create(MoveBy::create(seconds, {0, rise}));
    if (grow) up = Spawn::create({up, EaseBackOut::create(ScaleTo::create(seconds, 1.2f))});
    steps.push_back(up);
    steps.push_back(DelayTime::create(args.hold));
    steps.push_back(CallFunc::create([weak] {
        auto t = weak.lock();
        if (!t) return;
        for (const auto& s : t->imgs) s->runAction(FadeOut::create(0.4f));
    }));
    // The fades run on the sprites, outside this sequence, so this wait has to match their 0.4
    // seconds or the row would vanish before it has faded. A default quick lasts 0.3 + 0.5 + 0.4 =
    // 1.2 seconds.
    steps.push_back(DelayTime::create(0.4f));
    steps.push_back(CallFunc::create([weak] {
        if (auto t = weak.lock()) t->destory();
    }));
    runAction(Sequence::create(std::move(steps)));
}

}  // namespace kh
