#pragma once
// What the fleet's screens share beyond ReplyScreen: they redraw from the
// models whenever one of the list events they follow is dispatched (so a
// list that arrives after the screen opened, or out of the order the screen
// expected, still shows), and they remove their own listeners when they
// close. Rows are loaded from their own layout tables.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/managers/EventManager.h"
#include "app/game/models/ShipOptData.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/base/ReplyScreen.h"

namespace kh {

namespace fleetui {

// A row or cell built from its layout table; nullptr (and a log line) when it cannot be.
std::shared_ptr<LayoutNode> row(const std::string& layoutName);
// The grade letter of a quality (the empty text outside 1-6), tinted in the label's colour.
void quality(LayoutNode* parent, const std::string& name, int quality);
// Shows or hides the child `name`.
void show(LayoutNode* parent, const std::string& name, bool visible);
// The ship of the player's ship list with this instance id (the line-up's
// own records carry less); nullptr when it is not in the list.
std::shared_ptr<ShipOptData::Entry> ownedShip(const std::string& id);
// A ship's name: the one the server gives, else its table name.
std::string shipName(const ShipOptData::Entry& ship);
// A localised text with arguments.
std::string text(const std::string& key, std::initializer_list<LangArg> args = {});

}  // namespace fleetui

template <class Self>
class FleetScreen : public ReplyScreen<Self> {
public:
    // Redraws the open screen; nothing while it is closed.
    static void refresh() {
        if (auto p = ReplyScreen<Self>::panel()) p->fill();
    }

    void closePanel() override {
        unlisten();
        ReplyScreen<Self>::closePanel();
    }
    ~FleetScreen() override { unlisten(); }

protected:
    virtual void fill() = 0;

    // Redraw on each of these events while open.
    void follow(std::initializer_list<std::string_view> events) {
        if (!EventManager::exists()) return;
        std::weak_ptr<BasePanel> weak = this->shared_from_this();
        auto* self = static_cast<Self*>(this);
        listener_ = makeListener([weak, self](const EventData&) {
            if (weak.lock() && self->isOnStack()) self->fill();
        });
        for (auto e : events) {
            events_.emplace_back(e);
            EventManager::instance().addEventListener(e, listener_);
        }
    }

private:
    void unlisten() {
        if (listener_ && EventManager::exists())
            for (const auto& e : events_) EventManager::instance().removeEventListener(e, listener_);
        events_.clear();
        listener_.reset();
    }
    Listener listener_;
    std::vector<std::string> events_;
};

}  // namespace kh
