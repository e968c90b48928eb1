#pragma once
// A push button: a normal and a pressed image (frame names; "#" ignored),
// optionally a disabled one. Shows the pressed image while a touch that
// began on it is held over it. Events: Press (touch began), Release (touch
// ended or cancelled, inside or not), Click (ended inside), Cancel. A
// disabled button declines touches. Anchored at its centre; its content
// size is the normal image's. Missing images are logged and draw nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace kh::engine {

class Sprite;

class Button : public Node {
public:
    enum class Event { Press, Release, Click, Cancel };
    using Handler = std::function<void(Button&, Event)>;

    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed,
                                          const std::string& disabled = "");
    Button();
    std::string typeName() const override { return "Button"; }

    void addEventListener(Handler fn) { handlers_.push_back(std::move(fn)); }
    void removeAllEventListeners() { handlers_.clear(); }
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    Sprite* getRenderer() const { return image_.get(); }
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");

    // Feeds one touch phase straight into the button's handler (tests and
    // tutorials); p in world space.
    bool onTouchBegan(Vec2 p);
    void onTouchMoved(Vec2 p);
    void onTouchEnded(Vec2 p);
    void onTouchCancelled(Vec2 p);

protected:
    void onEnter() override;

private:
    void registerTouch();
    void showState();
    void fire(Event e);

    std::shared_ptr<Sprite> image_;
    std::string normal_, pressed_, disabled_;
    std::vector<Handler> handlers_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool tracking_ = false;
    ListenerHandle listener_ = 0;
};

}  // namespace kh::engine
