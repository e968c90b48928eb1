#pragma once
// The plot board's head-up screen: the player block, the steps left, the
// free rolls or the price of the next bought roll, the nation bonus of the
// plot, the buffs gathered on the board and the plot's three boss points;
// it sells rolls, opens the sweep, reward, rules, line-up and chat, and
// leads back to the home port. The server rolls, moves and charges; this
// screen decides only what it shows and what it lets the player ask for.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/kit/LayoutLoader.h"
#include "app/tables/ItemTables.h"
#include "app/tables/TowerPlotTables.h"
#include "app/base/ModeScreen.h"

namespace kh {

class DramaEncounterUI : public ModeScreen<DramaEncounterUI> {
public:
    static constexpr const char* kLayout = "ui_dramaEncounter";
    static constexpr int kMaxRolls = 10;
    static constexpr int kSweepLevel = 80;

    DramaEncounterUI();
    ~DramaEncounterUI() override;
    std::string className() const override { return "DramaEncounterUI"; }
    // Once a second: the player block.
    void update() override;
    void clear() override;

    // getInstance, getHuadong, setQuickMsg, ShowChatCanUse and returnHome
    // are the mode screens' own.
    static void closeCurUI();
    // The roll area, the steps, the boss lines and the buff list.
    static void updateUIByData();
    // The nation-bonus block.
    static void updateEff();
    // The roll purchase (a toast when the gems do not cover the next roll).
    static void showBuyCount();
    // The dice trail.
    static void showTX();
    void show_Number(int n);

    // ---- rules the screen shows and checks ----
    // The price of the next roll.
    static int nextRollPrice(const PlotInstanceBaseDataLib& plot, int freeLeft, int bought);
    // The price of n rolls with f free rolls left and d bought before.
    static long long purchasePrice(const PlotInstanceBaseDataLib& plot, int freeLeft, int bought, int n);
    // The roll dialog's steps: (new count, the limit toast shown).
    static std::pair<int, bool> plusOne(int count, int max);
    static std::pair<int, bool> plusTen(int count, int max);
    // The texts of a buff row's slots; nothing when the row is missing.
    static std::optional<std::vector<std::string>> showBuffForShipByData(const BuffDataLib::Ptr& row);
    static std::vector<std::string> showAddBuffByData(int type, long long value);
    static std::map<int, long long> AddBuffForShipByData(const std::vector<int>& buffIds);
    // Amounts above 999,999 in thousands with "K".
    static std::string shortAmount(long long amount);
    // Whether the player may sweep, and the VIP level named when not.
    static std::pair<bool, int> sweepGate();

    // The module's panel flags (kept when the screen goes).
    static bool& shipPanelOpen();
    static bool& bossPanelOpen();

private:
    void drawRollArea();
    void drawBosses();
    void drawBuffs();
    void drawNationBonus();
    void drawPlayer(bool once);
    void applyPanelFlags();
    PlotInstanceBaseDataLib::Ptr plot_;
    std::vector<PlotInstanceMidwayMapDatalib::Ptr> bosses_;
    std::vector<bool> bossKilled_;
};

}  // namespace kh
