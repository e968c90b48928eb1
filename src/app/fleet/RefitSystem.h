#pragma once
// The ship-refit controller: the refit operations and their result toasts and
// refreshes, the final refit's lock and exchange, which refit slots a ship
// may use, the refit red dot of the fleet screen, and the star and grade
// colours and images the refit screens draw.

#include <array>
#include <optional>
#include <string>

#include "app/models/ShipOptData.h"
#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class RefitSystem : public Module<RefitSystem> {
public:
    using Color = std::array<int, 3>;

    bool ifOpenPanel = false;
    bool ifSureAttr = false;
    bool ispromote = false;

    void OpenPanel();
    static void RequestUnlockRefit(const std::string& ship, int slot);
    static void RequestUpgradeRefit(const std::string& ship, int slot);
    static void RequestRefreshAttr(const std::string& ship, int slot);
    void RequestConfirmAttr(const std::string& ship, int slot, bool confirm);
    void DealData(const msg::DseShipRefitOp& pkg) const;
    // A successful reply's slots (or final-refit lines) become the ship's own
    // record, so the refit screens and the fleet's red dot draw what the
    // server now holds; a failed reply or an unknown ship changes nothing.
    static void keepSlots(const msg::DseShipRefitOp& pkg);
    static void keepFinal(const msg::DseShipRefitFinalOp& pkg);
    static void ShowError(int code);

    // Final refit.
    static void lock(int opcode, int pos, const std::string& shipid);
    static void change(int opcode, const std::string& shipid);
    static void ErrorMsgShow(int code);

    // Queries.
    static bool CheckIfTransformCanUpgrade(const ShipOptData::RosterEntry& soldier, int slot);
    static std::optional<int> GetStarByShipItemAndId(const ShipOptData::RosterEntry& soldier, int slotId);
    static bool CheckIfShowRedPotInMarine(const ShipOptData::RosterEntry* soldier);
    static double CalcShipSkillByIndex(const ShipOptData::Entry& ship, int index);
    static Color GetCCC3ByStar(int star);
    static std::string GetImgStrByStar(int star);
    // The colour and the localised name of a final-refit grade 1-5.
    static std::optional<std::pair<Color, std::string>> getQualityName(int grade);

    // The eligibility rule on a ship's grade and remould level.
    static bool slotEligible(int quality, int remouldLv, int slot);

    // The final-refit opcodes the screens send: lock and unlock a line, draw
    // new lines (the reply opens the exchange view), take the drawn lines.
    static constexpr int kFinalLock = 4, kFinalUnlock = 5, kFinalDraw = 2, kFinalTake = 3;
    static constexpr int kMaxStar = 6;
};

}  // namespace kh
