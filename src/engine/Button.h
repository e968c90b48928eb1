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

#include "engine/Pressable.h"

namespace kh::engine {

class Sprite;

class Button : public Pressable {
public:
    enum class Event { Press, Release, Click, Cancel };
    using Handler = std::function<void(Button&, Event)>;

    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed,
                                          const std::string& disabled = "");
    Button();
    std::string typeName() const override { return "Button"; }

    void addEventListener(Handler fn) { handlers_.push_back(std::move(fn)); }
    void removeAllEventListeners() { handlers_.clear(); }
    bool isHighlighted() const { return isHeld(); }
    Sprite* getRenderer() const { return image_.get(); }
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");
    // The frame names it shows when up and when held.
    const std::string& normalImage() const { return normal_; }
    const std::string& pressedImage() const { return pressed_; }

private:
    void showState() override;
    void pressBegan() override;
    void pressEnded(bool inside) override;
    void pressCancelled() override;
    void fire(Event e);

    std::shared_ptr<Sprite> image_;
    std::string normal_, pressed_, disabled_;
    std::vector<Handler> handlers_;
};

}  // namespace kh::engine
