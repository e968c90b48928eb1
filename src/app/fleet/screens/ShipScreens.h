#pragma once
// The ship's smaller screens, reached from the dock, the fleet screen and the
// line-up: training, skills, the result of an automatic skill upgrade, the
// results of the fleet-wide upgrades (ships, captains, parts), the formation
// upgrade and the display of a new formation star level. Each implements the
// operations the replies call on it; a refresh does nothing while closed and
// a result code always shows its text.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/fleet/screens/FleetScreen.h"
#include "equipment.pb.h"
#include "fleet.pb.h"

namespace kh {

// Training one ship: the trained values, the offer of the last training (kept
// or dropped with save or cancel), the two kinds of training and the training
// passed on to another of the player's ships.
class TrainPanel : public FleetScreen<TrainPanel> {
public:
    static constexpr const char* kLayout = "train_panel";
    static std::shared_ptr<TrainPanel> open(const std::string& shipId);
    // The training result of kind `type` ("panel_train_res_" + code).
    static void Wind_Words(int res, int type);
    std::string panelName() const override { return "TrainPanel"; }

    std::string shipId;
    // The training's kind of a passing on.
    static constexpr int kInheritType = 1;
    // The value lines, and the line that passes the training on.
    static constexpr float kLineStep = 50.0f;
    int heir = 0;  // which of the other ships the training would go to
    // The player's other ships, which may take this one's training.
    std::vector<std::string> heirs() const;
    bool hasTraining() const;
    void nextHeir();
    // Passes this ship's training to the chosen ship.
    void passOn();
    // Whether the last training left an offer to keep or drop.
    bool hasOffer() const { return offerOf(shipId); }
    void train(int type) { trainShip(shipId, type); }
    void save(bool keep) { keepOffer(shipId, keep); }
    void fill() override;
    // What the ship's own screen shares with this one: the offer, a training
    // of kind `type` and keeping or dropping the offer, for any ship.
    static bool offerOf(const std::string& shipId);
    static void trainShip(const std::string& shipId, int type);
    static void keepOffer(const std::string& shipId, bool keep);
    // The offer's line ("" without one).
    static std::string offerLine(const std::string& shipId);
};

// The three skills of one ship (normal, active, flagship) with their level
// and proficiency; each can be upgraded by hand or automatically.
class SkillPanel : public FleetScreen<SkillPanel> {
public:
    static constexpr const char* kLayout = "skill_panel";
    static constexpr int kSkills = 3;
    static std::shared_ptr<SkillPanel> open(const std::string& shipId);
    // The result of a manual upgrade ("panel_skill_upgrade_res_" + code) or
    // restore ("panel_skill_restore_res_" + code).
    static void Wind_Words(int res, bool restore);
    static void refresSkillTimes() { refresh(); }
    std::string panelName() const override { return "SkillPanel"; }

    std::string shipId;
    // Skill id of slot 1-3 (0: none).
    int skillOf(int slot) const;
    void upgrade(int slot);
    void upgradeAuto(int slot);
    void restore(int slot);
    void fill() override;
};

// The result of an automatic skill upgrade: the items it used and the
// proficiency gained; a failure shows its text and no dialog.
class SkillUpResultPanel : public FleetScreen<SkillUpResultPanel> {
public:
    static constexpr const char* kLayout = "skill_up_result_panel";
    static std::shared_ptr<SkillUpResultPanel> new_(const msg::DseUpgradeSkill& pkg);
    std::string panelName() const override { return "SkillUpResultPanel"; }
    void fill() override {}
};

// The result of a fleet-wide upgrade: one line per upgraded item with its new
// level, and the gold it cost. Kinds: 1 ships, 2 captains, 3 parts, 4
// precision parts.
class MarineAllUpgradeResultPanel : public FleetScreen<MarineAllUpgradeResultPanel> {
public:
    static constexpr const char* kLayout = "marine_all_upgrade_result_panel";
    static constexpr int kShips = 1, kCaptains = 2, kParts = 3, kSeiko = 4;
    static constexpr std::size_t kLines = 14;
    static std::shared_ptr<MarineAllUpgradeResultPanel> new_(int kind, const msg::DseUpgradeShip& pkg);
    static std::shared_ptr<MarineAllUpgradeResultPanel> new_(int kind, const msg::DseUpgradeCaptain& pkg);
    static std::shared_ptr<MarineAllUpgradeResultPanel> new_(const msg::DseUpgradeParts& pkg);
    static std::shared_ptr<MarineAllUpgradeResultPanel> new_(const msg::DseUpgradeSeiko& pkg);
    std::string panelName() const override { return "MarineAllUpgradeResultPanel"; }

    int kind = kShips;
    // (name, new level) per upgraded item; ids without a level are left out.
    std::vector<std::pair<std::string, int>> upgraded;
    std::string goldcost;
    // The material spent, for the precision parts (which take it besides gold).
    std::optional<std::string> material;
    void fill() override;

private:
    static std::shared_ptr<MarineAllUpgradeResultPanel> show(int kind, const google::protobuf::RepeatedPtrField<std::string>& ids,
                                                             const google::protobuf::RepeatedField<int>& levels,
                                                             const std::string& gold);
};

// The whole-fleet part upgrade's result: the same dialog, kind parts.
struct MarineAllUpgradeResultForPartsPanel {
    static void new_(const msg::DseUpgradeParts& pkg) { MarineAllUpgradeResultPanel::new_(pkg); }
};

// The whole-fleet precision-part upgrade's result: the same dialog, kind
// precision parts.
struct MarineAllUpgradeResultForSeikoPanel {
    static void new_(const msg::DseUpgradeSeiko& pkg) { MarineAllUpgradeResultPanel::new_(pkg); }
};

// The formations learnt, their levels and the star level; each formation can
// be upgraded, and one not in use chosen. A successful upgrade plays the
// screen's effect.
class FormationUpdatePanel : public FleetScreen<FormationUpdatePanel> {
public:
    static constexpr const char* kLayout = "formation_update_panel";
    static std::shared_ptr<FormationUpdatePanel> open();
    static void updateUI() { refresh(); }
    static void showParticle();
    std::string panelName() const override { return "FormationUpdatePanel"; }

    int effectsPlayed = 0;
    void upgrade(int formationId);
    void fill() override;
};

// The display of a new formation star level, its stars in a row.
class FormationUpgrade : public FleetScreen<FormationUpgrade> {
public:
    static constexpr const char* kLayout = "formation_upgrade";
    static constexpr int kMaxStars = 10;
    static std::shared_ptr<FormationUpgrade> new_(int level);
    std::string panelName() const override { return "FormationUpgrade"; }

    int level = 0;
    void fill() override;
};

}  // namespace kh
