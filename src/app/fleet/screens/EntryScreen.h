#pragma once
// What the screens of one owned thing share (a captain's detail, training,
// promotion or restore; a precision piece's detail, upgrade, remould or
// training): the key of the thing they show, opening on it, and a redraw
// that closes the screen when the thing has gone (dismissed, reduced).
// `Self::lookup(key)` finds the thing, `Self::draw(thing)` draws it.

#include "app/base/ReplyScreen.h"

namespace kh {

template <class Self, class Key>
class EntryScreen : public ReplyScreen<Self> {
public:
    const Key& key() const { return id_; }
    // Redraws the open screen from the model.
    static void redraw() {
        ReplyScreen<Self>::ifOpen([](Self& s) { s.showEntry(); });
    }

protected:
    // Builds the screen on the thing and draws it; an open one is closed first,
    // so a second open builds afresh (its buttons wired once). nullptr when
    // the thing is unknown (nothing stays open then). A dialog over the
    // thing's own screen passes PANELTYPE_LVL_3, so that screen stays drawn.
    static std::shared_ptr<Self> openOn(const char* layoutName, Key key, std::optional<int> panelType = std::nullopt) {
        ReplyScreen<Self>::close();
        auto p = ReplyScreen<Self>::build(layoutName, panelType);
        if (!p) return nullptr;
        p->id_ = std::move(key);
        p->showEntry();
        return p->isOnStack() ? p : nullptr;
    }
    void showEntry() {
        const auto* e = Self::lookup(id_);
        if (!e) return this->closePanel();
        static_cast<Self*>(this)->draw(*e);
    }
    Key id_{};
};

}  // namespace kh
