/*
 * Decides what using, selling or opening the bag leads to, while the requests themselves go
 * through SocketSender. The bag screen opens in two steps: the flag is armed first, and openPanel
 * consumes it when the bag list arrives. Counts are read from WarehouseOptData, so they are as
 * fresh as the last list processed.
 */
#include "app/services/WarehouseSystem.h"

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ItemDataLib.h"
#include "app/models/AlloyOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/activities/ChoicePack.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/ports/events/PickOnePack.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/BagSellPanel.h"
#include "platform/Places.h"

namespace kh {

namespace {

// Auto-resolve lifts the limit: with it on, even 500 alloys or more do not count as full.
bool alloyStorageFull() {
    const auto& alloys = AlloyOptData::instance();
    return alloys.getalloyList().size() >= WarehouseSystem::kAlloyLimit && !alloys.getAutoResolve();
}

}  // namespace

void WarehouseSystem::openPanel() {
    if (!open_) return;
    // Cleared before opening, so later bag lists, such as those refreshOpenBag asks for, do not
    // open the screen again.
    open_ = false;
    BagPanel::open();
}

bool WarehouseSystem::bagitemUseById(int id, std::optional<int>, std::optional<int> useten) {
    // A pack to choose in is not used here: its screen lets the player choose
    // and sends the use with the choice. The pick-one pack's screen comes
    // before the alloy storage's check, the choice packs' after it.
    const ItemDataLib::Ptr item = useten.value_or(0) == 0 ? ItemDataLib::getItemById(id) : nullptr;
    // Kind 0 stands for a batch use or an unknown item; it matches neither pack type, so such a
    // use goes on to the plain request.
    const int kind = item ? item->type : 0;
    // When the place does not open, the use falls through to the checks and the request below.
    if (kind == kPickOnePackType && places::open(ports::PickOnePack{.itemId = id})) return true;
    // Both ends count and batch uses are checked too: 1440 with 500 alloys and no auto-resolve is
    // refused, 1441 passes.
    if (id >= kAlloyBoxFirst && id <= kAlloyBoxLast && alloyStorageFull()) {
        BagPanel::Wind_Words_AlloyNumLimit();
        return false;
    }
    if (kind == kChoicePackType && places::open(ports::ChoicePack{.itemId = id})) return true;
    SocketSender::instance().BagItemUse(id, useten.value_or(0));
    return true;
}

void WarehouseSystem::bagitemSellById(int id, int count) {
    SocketSender::instance().BagItemSell(id, count);
}

void WarehouseSystem::openBagSellPanel(int id) { BagSellPanel::open(id); }

void WarehouseSystem::BagChestOpenPanel(const msg::DropList& drops, std::optional<int>, int) {
    places::open(ports::ChestWindow{.drops = {drops.droplist().begin(), drops.droplist().end()}, .style = 0});
}

void WarehouseSystem::refreshOpenBag() {
    if (BagPanel::isOpen()) SocketSender::instance().getBagItemData();
}

long long WarehouseSystem::getItemCount(int id) {
    const auto* e = WarehouseOptData::instance().getBagitemById(id);
    return e ? e->serverData.count() : 0;
}

}  // namespace kh
