/*
 * Sends a ship's refit requests and turns the replies into stored state, toasts and redraws.
 * DealData first writes the reply's slots into the ship's record through keepSlots, then reports
 * by operation, so a refreshed screen finds the new slots in place. The queries for eligibility,
 * stars, the red dot and skill values read that same record, some of them together with the ship's
 * table row. The final refit has its own path: lock and change share finalOp, and keepFinal stores
 * its reply.
 */
#include "app/fleet/RefitSystem.h"

#include <cstdlib>
#include <variant>

#include "app/kit/GlobalSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/RefitPanel.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/models/PlayerOptData.h"

namespace kh {

namespace {

// Null when the entry's variant holds something other than msg::ShipData, which callers treat as
// having no slots. The pointer leads into the entry itself, so it must not outlive it.
const google::protobuf::RepeatedPtrField<msg::ShipRefitSlot>* slotsOf(const ShipOptData::Entry& ship) {
    if (const auto* s = std::get_if<msg::ShipData>(&ship.serverData)) return &s->refit_slot_list();
    return nullptr;
}

ShipDataLib::Ptr rowOf(const ShipOptData::Entry& ship) { return ShipDataLib::getShipDataById(ship.shipid()); }

RefitSystem::Color qualityColor(int q) { return GlobalSystem::getColorByQuality(q); }

void refreshScreen() { RefitPanel::refresh(); }

// Matches the slot's own id, not its place in the list; with duplicate ids the first one wins.
const msg::ShipRefitSlot* slotById(const google::protobuf::RepeatedPtrField<msg::ShipRefitSlot>& slots, int id) {
    for (const auto& s : slots)
        if (s.id() == id) return &s;
    return nullptr;
}

}  // namespace

// Raises the flag and asks the server; no panel is opened here.
void RefitSystem::OpenPanel() {
    ifOpenPanel = true;
    SocketSender::with([](SocketSender& s) { s.DceRiraruOpt(1); });
}

// The leading number tells the operation apart: 1, 2, 3 and 4 for the four requests from here to
// RequestConfirmAttr.
void RefitSystem::RequestUnlockRefit(const std::string& ship, int slot) {
    SocketSender::with([&](SocketSender& s) { s.RequestRefitOpt(1, ship, slot); });
}

void RefitSystem::RequestUpgradeRefit(const std::string& ship, int slot) {
    SocketSender::with([&](SocketSender& s) { s.RequestRefitOpt(2, ship, slot); });
}

void RefitSystem::RequestRefreshAttr(const std::string& ship, int slot) {
    SocketSender::with([&](SocketSender& s) { s.RequestRefitOpt(3, ship, slot); });
}

void RefitSystem::RequestConfirmAttr(const std::string& ship, int slot, bool confirm) {
    // The answer is also kept on the module, which is why this request is not static like the
    // three above.
    ifSureAttr = confirm;
    SocketSender::with([&](SocketSender& s) { s.RequestRefitOpt(4, ship, slot, confirm); });
}

void RefitSystem::ShowError(int code) {
    // Codes outside 1 to 9 show nothing, so an operation refused with 10 ends in DealData with
    // neither toast nor refresh.
    if (code >= 1 && code <= 9) reply::toastCode("panel_refit_result_", code);
}

namespace {

// The result points into the stored entry, so a write through it changes the ship's record. Use it
// at once and do not keep it: the store, not the caller, owns the entry.
msg::ShipData* ownRecord(const std::string& id) {
    if (id.empty()) return nullptr;
    auto ship = ShipOptData::instance().getShipDataByServerId(id);
    return ship ? std::get_if<msg::ShipData>(&ship->serverData) : nullptr;
}

}  // namespace

void RefitSystem::keepSlots(const msg::DseShipRefitOp& pkg) {
    // A successful reply without slots must not wipe the stored ones. Otherwise the list is
    // replaced whole, not merged slot by slot.
    if (pkg.res() != 0 || pkg.refit_slot_list().empty()) return;
    if (auto* record = ownRecord(pkg.ship_id())) *record->mutable_refit_slot_list() = pkg.refit_slot_list();
}

void RefitSystem::keepFinal(const msg::DseShipRefitFinalOp& pkg) {
    // The presence check tells "no final data sent" from "sent but empty"; without it an absent
    // field would overwrite the stored lines with defaults.
    if (pkg.res() != 0 || !pkg.has_finaldatas()) return;
    if (auto* record = ownRecord(pkg.shipid())) *record->mutable_finaldata() = pkg.finaldatas();
}

void RefitSystem::DealData(const msg::DseShipRefitOp& pkg) const {
    const int res = pkg.res();
    // Must come before the switch, since the branches below refresh the screen. It checks res
    // itself, so a failed reply may pass through, and it also stores slots for operations that the
    // switch ignores.
    keepSlots(pkg);
    switch (pkg.op_type()) {
        case 1:
            if (res != 0) return ShowError(res);
            reply::toast("panel_refit_19");
            return refreshScreen();
        case 2:
            if (res != 0) return ShowError(res);
            // The flag chooses between two success messages and is left as it was; this method is
            // const and cannot reset it.
            reply::toast(ispromote ? "panel_refit_58" : "panel_refit_20");
            return refreshScreen();
        case 3:
            if (res != 0) return ShowError(res);
            // Slots 1 to 4 refresh without a toast; slot 5 has its own message, and 6 and 7 share
            // one.
            if (pkg.slot_id() == 5) reply::toast("panel_refit_22");
            if (pkg.slot_id() == 6 || pkg.slot_id() == 7) reply::toast("panel_refit_25");
            return refreshScreen();
        case 4:
            if (res != 0) return ShowError(res);
            return refreshScreen();
        // Reports failure alone: on success the slots are already stored, but no redraw is asked
        // for.
        case 5:
            if (res != 0) ShowError(res);
            return;
        default: return;
    }
}

namespace {

// The final refit waits under the framed loading frame (kind 1).
void finalOp(int opcode, std::optional<int> pos, const std::string& shipid) {
    // The frame goes up before the request leaves, so the reply has a frame to end;
    // onShipRefitFinalOp closes the framed wait.
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(1);
    LoadingFrame::instance().LoadingFrame_Show();
    SocketSender::with([&](SocketSender& s) { s.DceShipRefitFinalOp(opcode, pos, shipid); });
}

}  // namespace

void RefitSystem::lock(int opcode, int pos, const std::string& shipid) { finalOp(opcode, pos, shipid); }

// No single line is meant here, so the position is sent as absent rather than as some number.
void RefitSystem::change(int opcode, const std::string& shipid) { finalOp(opcode, std::nullopt, shipid); }

void RefitSystem::ErrorMsgShow(int code) {
    // Unlike ShowError, a code outside the range still gets a message: a general toast with the
    // number as its argument.
    if (code >= 1 && code <= 11) return reply::toastCode("RefitSystem_error_", code);
    reply::toast("panel_ActivityAtlanticeBattle_wind_100", {std::to_string(code)});
}

bool RefitSystem::slotEligible(int quality, int remouldLv, int slot) {
    // Slots outside 1 to 7 are not restricted by this rule, so a caller that needs a real slot
    // must check the range itself.
    if (slot < 1 || slot > 7) return true;
    // Slots 1 to 4 are open at once; slot 5 needs remould level 1, slot 6 level 2 and slot 7 level
    // 3.
    if (quality == 6) return slot <= 4 || remouldLv >= slot - 4;
    // Slots 1, 2 and 3 need remould levels 3, 4 and 5; slots 4 to 7 stay shut at any level.
    if (quality == 5) return slot <= 3 && remouldLv >= slot + 2;
    return false;
}

bool RefitSystem::CheckIfTransformCanUpgrade(const ShipOptData::RosterEntry& soldier, int slot) {
    if (!soldier.shipdata) return false;
    auto row = rowOf(*soldier.shipdata);
    return row && slotEligible(row->quality, row->remouldLv, slot);
}

// An empty result means no ship, no server record or no such slot. A star of -1 is a stored value
// and is returned as it stands.
std::optional<int> RefitSystem::GetStarByShipItemAndId(const ShipOptData::RosterEntry& soldier, int slotId) {
    if (!soldier.shipdata) return std::nullopt;
    const auto* slots = slotsOf(*soldier.shipdata);
    const auto* slot = slots ? slotById(*slots, slotId) : nullptr;
    return slot ? std::optional<int>(slot->star()) : std::nullopt;
}

// Lights when an eligible slot has star -1 and the slot before it has at least 3 stars; slot 1
// needs no predecessor. For quality 6 with stars 3, -1, -1 and so on, slot 2 lights the dot while
// slot 3 does not, as its predecessor is at -1.
bool RefitSystem::CheckIfShowRedPotInMarine(const ShipOptData::RosterEntry* soldier) {
    const int level = PlayerOptData::instance().getLevel();
    if (level < 130 || !soldier || !soldier->shipdata) return false;
    auto row = rowOf(*soldier->shipdata);
    const auto* slots = slotsOf(*soldier->shipdata);
    if (!row || row->quality < 5 || !slots || slots->empty()) return false;
    bool lit = false;
    for (int i = 1; i <= 7; ++i) {
        if (i > slots->size()) return false;  // a short list gives no dot, whatever was found
        const auto& slot = slots->Get(i - 1);
        if (!slotEligible(row->quality, row->remouldLv, i) || slot.star() != -1) continue;
        if (i == 1) {
            // Notes the find and goes on instead of returning, because the loop must still reach
            // slot 7 to notice a short list.
            lit = true;
            continue;
        }
        // The predecessor is looked up by id, whereas the slot itself was taken by its place in
        // the list.
        const auto* before = slotById(*slots, i - 1);
        if (before && before->star() >= 3) lit = true;
    }
    return lit;
}

double RefitSystem::CalcShipSkillByIndex(const ShipOptData::Entry& ship, int index) {
    // The index selects both the slot and the effect: index 2 with star 4 reads the second slot,
    // the second entry of modifyEffect2 and then modifyBuff4Value.
    if (index != 2 && index != 3) return 0;
    const auto* slots = slotsOf(ship);
    if (!slots || index > slots->size()) return 0;
    const int star = slots->Get(index - 1).star();
    // Keeps the star within the seven columns below; a slot at -1 therefore adds 0.
    if (star < 0 || star > 6) return 0;
    const auto effects = ShipDataLib::GetEffectDataByShipId(ship.shipid()).modifyEffect2;
    if (static_cast<int>(effects.size()) < index) return 0;
    auto effect = ModifyEffectDataLib::getDataById(effects[static_cast<std::size_t>(index - 1)]);
    if (!effect) return 0;
    const std::string* columns[7] = {&effect->modifyBuff0Value, &effect->modifyBuff1Value, &effect->modifyBuff2Value,
                                     &effect->modifyBuff3Value, &effect->modifyBuff4Value, &effect->modifyBuff5Value,
                                     &effect->modifyBuff6Value};
    // Text that does not start with a number converts to 0. The columns point into the effect row,
    // which is still held here.
    return std::atof(columns[star]->c_str());
}

// Stars share colours in pairs, and anything outside 0 to 6, such as -1, gets the colour of
// quality 1. GetImgStrByStar uses the same bands, so change both together.
RefitSystem::Color RefitSystem::GetCCC3ByStar(int star) {
    if (star == 0 || star == 1) return qualityColor(3);
    if (star == 2 || star == 3) return qualityColor(4);
    if (star == 4 || star == 5) return qualityColor(5);
    if (star == 6) return qualityColor(6);
    return qualityColor(1);
}

std::string RefitSystem::GetImgStrByStar(int star) {
    if (star == 0 || star == 1) return "panel_refit_bg_blue_small";
    if (star == 2 || star == 3) return "panel_refit_bg_purple_small";
    if (star == 4 || star == 5) return "panel_refit_bg_orange_small";
    if (star == 6) return "panel_refit_bg_red_small";
    return "panel_refit_bg_gray_small";
}

std::optional<std::pair<RefitSystem::Color, std::string>> RefitSystem::getQualityName(int grade) {
    static constexpr Color kColors[5] = {{8, 244, 69}, {19, 197, 242}, {184, 37, 232}, {255, 170, 49}, {239, 22, 22}};
    // Guards the array index: grade 1 reads the first colour, grade 5 the last.
    if (grade < 1 || grade > 5) return std::nullopt;
    return std::make_pair(kColors[grade - 1], reply::text("RefitGaiZaoPanel_Quality_" + std::to_string(grade)));
}

}  // namespace kh
