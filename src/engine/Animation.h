#pragma once
// Frame animations: a list of frames with one delay per frame, played on a
// sprite by the Animate action (once, Repeat(n) or RepeatForever).

#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/SpriteFrame.h"

namespace kh::engine {

struct Animation {
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    float delayPerUnit = 0.1f;
    unsigned loops = 1;
    float duration() const { return static_cast<float>(frames.size()) * delayPerUnit * static_cast<float>(loops); }

    // From frame names of the frame cache; nullptr (and a log line with the
    // name) when a frame is missing.
    static std::shared_ptr<Animation> createWithFrameNames(const std::vector<std::string>& names, float delay,
                                                           unsigned loops = 1);
};

class Animate : public ActionInterval {
public:
    static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(animation_); }

private:
    explicit Animate(std::shared_ptr<Animation> animation);
    std::shared_ptr<Animation> animation_;
    int current_ = -1;
};

}  // namespace kh::engine
