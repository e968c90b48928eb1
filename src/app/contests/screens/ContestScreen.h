#pragma once
// What the contests' screens share. Each exposes static operations that the
// controllers and the main tick call whether or not the screen is open:
// open() builds it (or returns the open one, redrawn), RefreshPanel() redraws
// an open screen, refreshCountDown() updates its countdown once a second;
// both do nothing while it is closed.

#include <functional>
#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "engine/Button.h"

namespace kh {

// A list row's button whose tap runs fn (rows are rebound as the list scrolls).
inline void contestRowTap(LayoutNode& row, const std::string& path, std::function<void()> fn) {
    auto btn = std::dynamic_pointer_cast<engine::Button>(row.findPath(path));
    if (!btn) return;
    btn->removeAllEventListeners();
    btn->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

template <class Self>
class ContestScreen : public ReplyScreen<Self> {
public:
    static std::shared_ptr<Self> open() {
        auto p = Self::panel();
        if (!p) {
            p = Self::build(Self::kLayout);
            if (!p) return nullptr;
            p->wire();
        }
        p->draw();
        return p;
    }
    static bool checkIfOpen() { return Self::isOpen(); }
    static void RefreshPanel() {
        if (auto p = Self::panel()) p->draw();
    }
    static void refreshCountDown() {
        if (auto p = Self::panel()) p->countdown();
    }
    std::string panelName() const override { return Self::kName; }

protected:
    virtual void wire() {}
    virtual void draw() = 0;
    virtual void countdown() {}
};

}  // namespace kh
