/*
 * Sends the alloy commands and processes their replies in DealData, which branches on the same
 * command numbers. One-touch fitting exists in two forms: OnekeyEquipAlloy picks the alloys here
 * and sends one request per slot, counting the replies in DealCounts, while the Ex methods send a
 * single command for the whole part. For the floating stat changes, RecordShipData has to run
 * before the fitting changes and IfShowChangeData has to be set, as ShowChangeNum compares the
 * recorded stats with the current ones. The code here only lowers IfInProcess and
 * IfShowChangeData; callers raise them.
 */
#include "app/fleet/AlloySystem.h"

#include <cmath>
#include <variant>

#include "app/kit/GlobalSystem.h"
#include "app/kit/UiLayers.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "platform/Log.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/AlloyChangePanel.h"
#include "app/fleet/screens/AlloyDetailPanel.h"
#include "app/fleet/screens/AlloyResolvePanel.h"
#include "app/tables/ShipTables.h"
#include "app/models/AlloyOptData.h"
#include "app/models/PartsOptData.h"
#include "app/models/ShipOptData.h"

namespace kh {

namespace {

// Common path of the commands. Those that name no single alloy pass "0" as its id, and those that
// concern no part pass an empty part.
void opt(int cmd, const std::string& alloy, const std::string& part, const std::vector<std::string>& list = {}) {
    std::vector<NumText> ids(list.begin(), list.end());
    SocketSender::instance().RequestAlloyOpt(cmd, alloy, part, ids);
}


}  // namespace

void AlloySystem::EquipAlloy(const std::string& part, const std::string& alloy) { opt(0, alloy, part); }
void AlloySystem::UnequipAlloy(const std::string& part, const std::string& alloy) { opt(1, alloy, part); }
void AlloySystem::UpgradeAlloy(const std::string& alloy, const std::vector<std::string>& fed) { opt(2, alloy, "", fed); }
void AlloySystem::OnekeyUpgradeAlloy(const std::string& alloy) { opt(3, alloy, ""); }
void AlloySystem::AlloyUpgradeByExpPool(const std::string& alloy) { opt(6, alloy, ""); }
void AlloySystem::AlloyResolve(const std::vector<std::string>& ids) { opt(7, "0", "", ids); }
void AlloySystem::AlloyAutoResolve() { opt(8, "0", ""); }

std::array<std::string, 4> AlloySystem::fittedOf(const std::string& part) {
    std::array<std::string, 4> out;
    auto p = PartsOptData::instance().GetPartByServerId(part);
    if (!p) return out;
    const auto& slots = p->serverData.alloypartslist();
    // Bounded by both the array and the server's list, so a part with fewer than four entries
    // leaves the remaining slots as empty strings.
    for (int i = 0; i < 4 && i < slots.size(); ++i) out[static_cast<std::size_t>(i)] = slots.Get(i).id();
    return out;
}

// Compares levels only, with the slot number serving as the alloy type. An empty slot, an id of
// "0" or an alloy unknown to AlloyOptData counts as level 0. The comparison is strict: with level
// 5 fitted, spares of 4 and 5 give false and a spare of 6 gives true.
bool AlloySystem::IfHaveBetterAlloy(int slot, const std::optional<std::string>& fitted) {
    const auto& alloys = AlloyOptData::instance();
    int base = 0;
    if (fitted && !fitted->empty() && *fitted != "0")
        if (auto e = alloys.GetAlloyByServerId(*fitted)) base = e->level();
    for (const auto& e : alloys.getUnequipAlloyListByType(slot))
        if (e && e->level() > base) return true;
    return false;
}

void AlloySystem::OnekeyEquipAlloy(const std::string& part) {
    const auto fitted = fittedOf(part);
    // Starts at four and drops by one for each slot that sends nothing, leaving the number of
    // replies to wait for. If slots 1 and 3 have something better, two requests go out and the
    // count ends at 2, which DealData then lowers as the successful replies come in.
    DealCounts = 4;
    bool sent = false;
    for (int slot = 1; slot <= 4; ++slot) {
        const auto& now = fitted[static_cast<std::size_t>(slot - 1)];
        auto best = AlloyOptData::instance().GetUnequipedBestAlloy(slot);
        if (IfHaveBetterAlloy(slot, now.empty() ? std::nullopt : std::optional<std::string>(now)) && best) {
            EquipAlloy(part, *best);
            sent = true;
        } else {
            --DealCounts;
        }
    }
    if (!sent) reply::toast("panel_alloy_no_onekey_up_alloy");
    // With no request sent, no reply will come to end the process, so it ends here.
    if (DealCounts == 0) IfInProcess = false;
}

// Checks the slots only to learn whether a request is worthwhile; the choice of alloys is left to
// the server, which gets the part alone. When nothing is better, both flags are lowered because
// DealData will not be reached.
void AlloySystem::OnekeyEquipAlloyEx(const std::string& part) {
    const auto fitted = fittedOf(part);
    int better = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const auto& now = fitted[static_cast<std::size_t>(slot - 1)];
        better += IfHaveBetterAlloy(slot, now.empty() ? std::nullopt : std::optional<std::string>(now)) ? 1 : 0;
    }
    if (better == 0) {
        reply::toast("panel_alloy_no_onekey_up_alloy");
        IfInProcess = IfShowChangeData = false;
        return;
    }
    opt(4, "0", part);
}

void AlloySystem::OnekeyUnequipAlloyEx(const std::string& part) {
    int fittedCount = 0;
    // Both an empty string and "0" mean a slot without an alloy, so a part holding only these
    // sends no request.
    for (const auto& now : fittedOf(part)) fittedCount += !now.empty() && now != "0" ? 1 : 0;
    if (fittedCount == 0) {
        reply::toast("panel_alloy_no_onekey_down_alloy");
        IfInProcess = IfShowChangeData = false;
        return;
    }
    opt(5, "0", part);
}

// Reads the stats of the ship at a position counted from 1. It gives nothing for a position out of
// range, an entry without a ship, or ship data held in another form than msg::ShipData. fireAttack
// may be null; it is written only on the way to a result and tells which attack label applies.
std::optional<std::array<double, 4>> AlloySystem::statsAt(int position, bool* fireAttack) const {
    const auto& list = ShipOptData::instance().getSoliderList();
    if (position < 1 || position > static_cast<int>(list.size())) return std::nullopt;
    const auto& ship = list[static_cast<std::size_t>(position - 1)].shipdata;
    if (!ship) return std::nullopt;
    const auto* d = std::get_if<msg::ShipData>(&ship->serverData);
    if (!d) return std::nullopt;
    if (fireAttack) {
        auto row = ShipDataLib::getShipDataById(d->shipid());
        *fireAttack = row && row->fire != -1;
    }
    return std::array<double, 4>{static_cast<double>(d->maxhp()), static_cast<double>(d->attack()),
                                 static_cast<double>(d->firedefence()), static_cast<double>(d->explosiondefence())};
}

void AlloySystem::RecordShipData(int position) {
    recordedPosition_ = position;
    // A position without a readable ship is recorded as four zeros.
    recorded_ = statsAt(position, nullptr).value_or(std::array<double, 4>{});
}

// Compares the stats index by index, so both arrays must keep the order that statsAt gives: hp,
// attack, fire defence, explosion defence. Unchanged stats yield no step.
std::vector<AlloySystem::Step> AlloySystem::changeSteps(const std::array<double, 4>& before,
                                                        const std::array<double, 4>& now, bool fireAttack) {
    const std::string keys[4] = {"panel_parts_change_txt_wind_1",
                                 fireAttack ? "panel_parts_change_txt_wind_2" : "panel_parts_change_txt_wind_3",
                                 "panel_parts_change_txt_wind_4", "panel_parts_change_txt_wind_5"};
    std::vector<Step> out;
    for (std::size_t i = 0; i < 4; ++i) {
        const double diff = now[i] - before[i];
        if (diff == 0) continue;
        const std::string label = reply::text(keys[i]);
        // Rounds towards zero in both directions: a change of 12.7 shows "+12" and one of -12.7
        // shows "-12". Only the gain needs its sign added, since the number's own text carries the
        // minus.
        if (diff > 0)
            out.push_back({label + "+" + std::to_string(static_cast<long long>(std::floor(diff))), {0, 255, 0}});
        else
            out.push_back({label + std::to_string(static_cast<long long>(std::ceil(diff))), {255, 0, 0}});
    }
    return out;
}

void AlloySystem::ShowChangeNum() {
    if (!IfShowChangeData) return;
    // Lowered before the other checks, so one request to show the change is used up even when
    // there is nothing to show.
    IfShowChangeData = false;
    bool fireAttack = false;
    auto now = statsAt(recordedPosition_, &fireAttack);
    if (!now) return;
    const auto steps = changeSteps(recorded_, *now, fireAttack);
    if (steps.empty()) return;
    if (showSteps) return showSteps(steps);
    runSteps(steps);
}

void AlloySystem::runSteps(const std::vector<Step>& steps) {
    // One action sequence on the alert layer: the first number at once, each
    // later one kStepSpacing after the one before.
    engine::Node* layer = UiLayers::instance().layer(UiLayers::Alert);
    if (layer == nullptr || steps.empty()) return;
    std::vector<engine::ActionPtr> actions;
    for (const auto& s : steps) {
        // The delay goes before every step but the first, so three steps become five actions and
        // appear at 0, 0.3 and 0.6 seconds.
        if (!actions.empty()) actions.push_back(engine::DelayTime::create(kStepSpacing));
        const engine::Color3B colour{static_cast<std::uint8_t>(s.colour[0]), static_cast<std::uint8_t>(s.colour[1]),
                                     static_cast<std::uint8_t>(s.colour[2])};
        actions.push_back(engine::CallFunc::create(
            [text = s.text, colour] { GlobalSystem::Add_NumForPart(nullptr, text, colour, 0, 0); }));
    }
    layer->runAction(engine::Sequence::create(std::move(actions)));
}

// Codes 1 to 7 have their own texts; the game shows nothing for other
// refusals, which only the log keeps.
void AlloySystem::ShowError(int res) {
    if (res >= 1 && res <= 7) return reply::toastCode("panel_alloy_alloy_opt_result_", res);
    if (res != 0) platform::logWarning("AlloySystem: alloy operation refused with code " + std::to_string(res));
}

void AlloySystem::DealData(const msg::DseAlloyPartsOpt& pkg) {
    if (pkg.res() != 0) return ShowError(pkg.res());
    switch (pkg.cmd()) {
        case 0:
            AlloyChangePanel::ChangeSuccess();
            // A fit needs the same reloading as a removal, so it continues into the next case.
            [[fallthrough]];
        case 1: {
            auto& s = SocketSender::instance();
            // The reply's content is not written into the models here; the alloy, part, ship and
            // soldier lists are requested again instead.
            s.RequestAlloyList();
            s.getPartsList();
            s.getShipList();
            s.getSoliderList();
            // Counts only during a one-touch run, so single fits leave DealCounts alone. The last
            // awaited reply ends the run.
            if (IfInProcess && --DealCounts <= 0) {
                DealCounts = 0;
                IfInProcess = false;
            }
            return;
        }
        case 2:
        case 3:
            AlloyDetailPanel::upgradeSuc();
            return;
        case 4:
        case 5:
            // Compares against what ShipOptData holds at this moment, so new ship data must have
            // been stored before this reply is handled for a change to show.
            ShowChangeNum();
            IfInProcess = false;
            return;
        case 6:
            reply::toast("panel_alloy_fushion_success");
            AlloyDetailPanel::upgradeSuc();
            return;
        case 7:
            // The resolve screen may have been closed while the request was under way; its result
            // is then dropped.
            if (AlloyResolvePanel::isOpen()) {
                AlloyResolvePanel::showFusionSucc(pkg.point());
                AlloyResolvePanel::clearSelected();
                AlloyResolvePanel::refresh();
            }
            return;
        case 8:
            // Stored even with the screen closed, so the setting is current when the screen next
            // reads it.
            AlloyOptData::instance().setAutoResolve(pkg.autoexp());
            if (AlloyResolvePanel::isOpen())
                AlloyResolvePanel::refreshCheckAutoResolve(AlloyOptData::instance().getAutoResolve());
            return;
        default: return;
    }
}

}  // namespace kh
