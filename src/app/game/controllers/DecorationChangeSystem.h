#pragma once
// The medal fitting screen's controller: it keeps the callback and the ship
// of the position being fitted, sends the fitting, and on the reply patches
// the medal cache, closes the screen and calls the callback once; result 5
// keeps the screen and the callback for the next try.

#include <functional>
#include <optional>
#include <string>

#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DecorationChangeSystem : public Module<DecorationChangeSystem> {
public:
    using Callback = std::function<void(const msg::DseEquipSoul&)>;

    bool open = false;

    void openPanel(int position, int slot, Callback callback, const std::string& shipId);
    static void equip(const std::string& medalId, int position, int slot);
    void onEquip(const msg::DseEquipSoul& pkg);
    void onClosePanel();

private:
    Callback callback_;
    std::optional<std::string> shipId_;
    int position_ = 0, slot_ = 0;
};

}  // namespace kh
