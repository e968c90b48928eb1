#pragma once
// The medal fitting screen's controller: it keeps the callback and the ship
// of the position being fitted, sends the fitting, and on the reply patches
// the medal cache, closes the screen and calls the callback once; result 5
// keeps the screen and the callback for the next try. Closing the screen
// keeps the callback and the ship: a fitting sent just before the close
// still marks its medal with the right ship when the reply comes.

#include <functional>
#include <optional>
#include <string>

#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DecorationChangeSystem : public Module<DecorationChangeSystem> {
public:
    using Callback = std::function<void(const msg::DseEquipSoul&)>;

    // What the screen gets: the cached medal list, the fleet position, the
    // slot, the source screen, the ship id and the empty-slot flag.
    struct Screen {
        std::function<void(const msg::SoulList&, int position, int slot, const std::string& source,
                           const std::string& shipId, bool emptySlot)>
            open;
        std::function<void()> close;
    } screen;

    bool open = false;

    void openPanel(int position, int slot, Callback callback, const std::string& shipId,
                   const std::string& source = {}, bool emptySlot = false);
    static void equip(const std::string& medalId, int position, int slot);
    void onEquip(const msg::DseEquipSoul& pkg);
    void onClosePanel();
    const std::optional<std::string>& shipId() const { return shipId_; }

private:
    Callback callback_;
    std::optional<std::string> shipId_;
    int position_ = 0, slot_ = 0;
};

}  // namespace kh
