#pragma once
// The loading screen of the start-up: background picture, progress bar with
// its background, status text, tip box and tip text, on one layer of one
// scene. The version check and the updater write its status text, bar and
// tip; the layer also carries the "win" node on which alert frames open while
// the main scene does not exist yet.
//
// Atlas frames are looked up along the resource search paths; a missing atlas
// or frame is logged and an empty sprite of the expected size stands in. A
// development build draws the development placeholders of these frames.

#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace kh {

// A line of text on the loading screen: a label in the loading font, centred
// on its position.
class LoadingText : public engine::Label {
public:
    LoadingText(const std::string& font, float fontSize) {
        setFont(font, fontSize);
        setAnchorPoint({0.5f, 0.5f});
    }
    const std::string& font() const { return getFont().file; }
    float fontSize() const { return getFont().size; }
};

class LoadingScreen {
public:
    static constexpr const char* kFont = "res/normal/font/yahei_Bold.ttf";

    // Builds the scene; the caller makes it the running scene.
    LoadingScreen();
    // Lets go of the atlases it loaded and the frames it drew that no other
    // screen shows.
    ~LoadingScreen();
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    const std::shared_ptr<engine::Scene>& scene() const { return scene_; }
    const std::shared_ptr<engine::Node>& layer() const { return layer_; }

    void setStatus(const std::string& text) { status_->setString(text); }
    const std::string& status() const { return status_->getString(); }
    void setTip(const std::string& text, engine::Color3B colour = engine::Color3B::white());
    const std::string& tip() const { return tip_->getString(); }
    // 0 to 100; the bar fills from the left.
    void setPercent(double percent);
    double percent() const { return percent_; }

private:
    std::shared_ptr<engine::Sprite> frameSprite(const std::string& frame, engine::Size fallback);

    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<engine::Node> layer_;
    std::shared_ptr<engine::Sprite> bar_;
    std::shared_ptr<engine::SpriteFrame> barFrame_;
    std::shared_ptr<LoadingText> status_;
    std::shared_ptr<LoadingText> tip_;
    double percent_ = 100;
    std::vector<std::string> atlases_;     // frame lists this screen loaded
    std::vector<std::string> frameNames_;  // the frames it asked for
};

}  // namespace kh
