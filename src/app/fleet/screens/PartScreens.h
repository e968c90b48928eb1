#pragma once
// The part screens reached from the fleet screen and the parts screen:
// fitting parts to the ship of a fleet position, the detail of one part (its
// ship, removal), and the upgrade, remould and revolve of one part. Each
// implements the operations the replies call on it; a refresh does nothing
// while closed and a result code always shows its text.

#include <initializer_list>
#include <string>
#include <vector>

#include "app/fleet/screens/FleetScreen.h"
#include "app/models/PartsOptData.h"
#include "equipment.pb.h"

namespace kh {

namespace fleetui {
// The fleet position (1-14) whose ship carries the part; 0 when none does.
int partPosition(const std::string& partId);
// Parts that no fleet position carries and that fit a ship of this type, in list order.
std::vector<std::string> freePartsFor(int shipType);
// The first part fitted to the ship of a fleet position ("" when none is).
std::string firstPartAt(int pos);
// A part's name from the part table by its table id (`partsid`), never its instance id.
std::string partName(const PartsOptData::Entry& p);
// A part's name and upgrade level on one line ("" for a part not in the list).
std::string partLine(const std::string& partId);
}  // namespace fleetui

// Fitting: the four part slots of the ship in one fleet position and the
// free parts that fit it; a fit goes out for the position (the server picks
// the slot); every fitted part is taken off at once.
class PartsChangePanel : public FleetScreen<PartsChangePanel> {
public:
    static constexpr const char* kLayout = "parts_change_panel";
    static constexpr int kSlots = 4;
    static std::shared_ptr<PartsChangePanel> open(int pos);
    // After every fleet-position reply.
    static void ShowWord() { refresh(); }
    static void ChangeSuccess();
    // A refused fitting ("panel_parts_equip_res_" + code).
    static void Wind_Words(int res);
    std::string panelName() const override { return "PartsChangePanel"; }

    int pos = 1;
    std::vector<std::string> offered;
    void fit(const std::string& partId);
    // Takes every part off the position's ship, back into the store.
    void recollect();
    // The parts fitted to the position's ship, in slot order.
    std::vector<std::string> fitted() const;
    void fill() override;
};

// What the one-part screens share: the part's name, grade and level at the
// top, a title and buttons that call the screen's actions.
template <class Self>
class PartScreen : public FleetScreen<Self> {
public:
    std::string partId;

protected:
    struct Action {
        const char* button;
        const char* captionKey;
        void (Self::*fn)();
    };
    static std::shared_ptr<Self> openFor(const std::string& layoutName, const std::string& id, const std::string& titleKey,
                                         std::initializer_list<Action> actions);
    // The part's lines; false when the part is no longer in the list.
    bool header();
};

// The upgrade, remould and revolve screens share one layout: two lines and two buttons.
inline constexpr const char* kPartActionLayout = "parts_action_panel";

// One part: grade, level, remould level, points, the ship types it fits and
// the ship that carries it; from here it is upgraded, remoulded, revolved or
// taken off its ship.
class PartsDetailPanel : public PartScreen<PartsDetailPanel> {
public:
    static constexpr const char* kLayout = "parts_detail_panel";
    static std::shared_ptr<PartsDetailPanel> open(const std::string& id);
    static void ShowWord() { refresh(); }
    // Taken off: the text of success, and the screen closes.
    static void UnequipSuccess(const msg::DseUnEquipParts& pkg);
    // A refused removal ("panel_parts_unequip_res_" + code).
    static void Wind_Words(int res);
    std::string panelName() const override { return "PartsDetailPanel"; }

    void unequip();
    void openUpgrade();
    void openTransform();
    void openRevolve();
    void fill() override;
};

// Upgrading one part by one level or up to its limit (three times the player's level).
class PartsUpgradePanel : public PartScreen<PartsUpgradePanel> {
public:
    static constexpr const char* kLayout = kPartActionLayout;
    static std::shared_ptr<PartsUpgradePanel> open(const std::string& id);
    // "panel_parts_upgrade_res_" + code.
    static void Wind_Words(int res);
    static int limit();
    std::string panelName() const override { return "PartsUpgradePanel"; }

    bool atLimit() const { return atLimit(partId); }
    static bool atLimit(const std::string& id);
    void upgrade(bool all) { upgradePart(partId, all); }
    // Up to the limit only; also used by the ship's own screen.
    static void upgradePart(const std::string& id, bool all);
    void upgradeOnce() { upgrade(false); }
    void upgradeAll() { upgrade(true); }
    void fill() override;
};

// Remoulding one part.
class PartsTransformPanel : public PartScreen<PartsTransformPanel> {
public:
    static constexpr const char* kLayout = kPartActionLayout;
    static std::shared_ptr<PartsTransformPanel> open(const std::string& id);
    // "panel_parts_transform_res_" + code.
    static void Wind_Words(int res);
    std::string panelName() const override { return "PartsTransformPanel"; }

    void transform() { transformPart(partId); }
    // Also used by the ship's own screen.
    static void transformPart(const std::string& id);
    void fill() override;
};

// Revolving one part.
class PartsRevolvePanel : public PartScreen<PartsRevolvePanel> {
public:
    static constexpr const char* kLayout = kPartActionLayout;
    static std::shared_ptr<PartsRevolvePanel> open(const std::string& id);
    // "panel_parts_revolve_res_" + code.
    static void Wind_Words_Revolve(int res);
    std::string panelName() const override { return "PartsRevolvePanel"; }

    void revolve();
    void fill() override;
};

}  // namespace kh
