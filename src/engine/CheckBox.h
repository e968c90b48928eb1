#pragma once
// A check box: images for selected, unselected, pressed (while held, one per
// state) and disabled (one per state). A tap that ends on it toggles it and
// reports the new state; setSelected changes it without an event. Anchored
// at its centre; content size of the unselected image.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Pressable.h"

namespace kh::engine {

class Sprite;

struct CheckBoxImages {
    std::string selected;
    std::string unselected;
    std::string selectedPressed;    // empty: the selected image
    std::string unselectedPressed;  // empty: the unselected image
    std::string selectedDisabled;   // empty: the selected image
    std::string unselectedDisabled; // empty: the unselected image
};

class CheckBox : public Pressable {
public:
    enum class Event { Selected, Unselected };
    using Handler = std::function<void(CheckBox&, Event)>;

    static std::shared_ptr<CheckBox> create(const CheckBoxImages& images);
    CheckBox();
    std::string typeName() const override { return "CheckBox"; }

    void setSelected(bool on);
    bool isSelected() const { return selected_; }
    void addEventListener(Handler fn) { handlers_.push_back(std::move(fn)); }
    void removeAllEventListeners() { handlers_.clear(); }
    // The frame name shown now.
    const std::string& currentImage() const { return shown_; }

private:
    void showState() override;
    void pressEnded(bool inside) override;

    CheckBoxImages images_;
    std::shared_ptr<Sprite> image_;
    std::string shown_;
    std::vector<Handler> handlers_;
    bool selected_ = false;
};

}  // namespace kh::engine
