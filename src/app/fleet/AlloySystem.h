#pragma once
// The alloy controller: the nine alloy commands of DceAlloyPartsOpt, the
// one-touch fitting and removal of a part's four alloy slots (run here, or
// on the server), the reply processing by command and result, and the
// floating numbers of the ship's stat changes after a fitting change.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class AlloySystem : public Module<AlloySystem> {
public:
    // One floating number: the stat's text and the rounded change, green for a gain.
    struct Step {
        std::string text;
        std::array<int, 3> colour;
        bool operator==(const Step&) const = default;
    };
    // Replaces how the steps are shown (tests); unset, runSteps shows them.
    std::function<void(const std::vector<Step>&)> showSteps;
    // The kit's rising numbers on the alert layer, the first at once and each
    // later one kStepSpacing seconds after the one before.
    static constexpr float kStepSpacing = 0.3f;
    static void runSteps(const std::vector<Step>& steps);

    bool IfShowChangeData = false;
    bool IfInProcess = false;
    int DealCounts = 0;

    static void EquipAlloy(const std::string& part, const std::string& alloy);
    static void UnequipAlloy(const std::string& part, const std::string& alloy);
    static void UpgradeAlloy(const std::string& alloy, const std::vector<std::string>& fed);
    static void OnekeyUpgradeAlloy(const std::string& alloy);
    static void AlloyUpgradeByExpPool(const std::string& alloy);
    static void AlloyResolve(const std::vector<std::string>& ids);
    static void AlloyAutoResolve();
    void OnekeyEquipAlloy(const std::string& part);
    void OnekeyEquipAlloyEx(const std::string& part);
    void OnekeyUnequipAlloyEx(const std::string& part);
    static bool IfHaveBetterAlloy(int slot, const std::optional<std::string>& fitted);

    void RecordShipData(int position);
    void ShowChangeNum();
    // The steps of the change from `before` to `now` (hp, attack, fire and explosion defence).
    static std::vector<Step> changeSteps(const std::array<double, 4>& before, const std::array<double, 4>& now,
                                         bool fireAttack);
    static void ShowError(int res);
    void DealData(const msg::DseAlloyPartsOpt& pkg);

private:
    // The fitted alloy of each slot 1-4 of a part ("" when empty).
    static std::array<std::string, 4> fittedOf(const std::string& part);
    std::optional<std::array<double, 4>> statsAt(int position, bool* fireAttack) const;
    std::array<double, 4> recorded_{};
    int recordedPosition_ = 0;
};

}  // namespace kh
