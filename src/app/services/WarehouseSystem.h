#pragma once
// The bag (warehouse) controller: the bag screen's open-on-reply flag, the
// use and the sale of bag items (with the alloy-storage check before a use
// of an alloy box), the chest display of what a use gave, and the routing
// values that the gift-choice screens set before their requests.

#include <optional>
#include <vector>

#include "common.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class WarehouseSystem : public Module<WarehouseSystem> {
public:
    // Alloy boxes: a use needs room in the alloy storage.
    static constexpr int kAlloyBoxFirst = 1431, kAlloyBoxLast = 1440;
    static constexpr std::size_t kAlloyLimit = 500;
    // The item types whose plain use opens a screen to choose in, which then
    // sends the use with the choice: the choice packs and the pick-one pack.
    static constexpr int kChoicePackType = 7;
    static constexpr int kPickOnePackType = 9;

    // Armed by the home port's bag button before it asks for the bag.
    void SetWarehouseSystem_Open(bool open) { open_ = open; }
    bool isArmed() const { return open_; }
    // On every bag list: opens the bag screen once when it was asked for.
    void openPanel();

    // Uses an item (`useten` 0 one, 1 and 2 the batch modes); an alloy box
    // while the alloy storage is full shows the bag's warning and sends nothing.
    // This is where a use decides its screen: a plain use of a pick-one pack
    // with choices or of a choice pack opens that pack's screen instead.
    // Answers whether the request went out or the screen opened.
    bool bagitemUseById(int id, std::optional<int> type = std::nullopt, std::optional<int> useten = std::nullopt);
    void bagitemSellById(int id, int count);
    // The sale dialog of a stack.
    void openBagSellPanel(int id);
    // The chest display of what a use gave.
    void BagChestOpenPanel(const msg::DropList& drops, std::optional<int> type, int id);

    // After a use or a sale: the open bag screen asks for the bag again (the
    // replies themselves do not change it).
    static void refreshOpenBag();

    // How many of an item the bag holds (0 for one it does not list).
    static long long getItemCount(int id);


private:
    bool open_ = false;
};

}  // namespace kh
