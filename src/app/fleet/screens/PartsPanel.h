#pragma once
// The parts screen: the player's parts with grade, level, the ship types
// they fit and their lock; the chosen part can be upgraded, locked and
// decomposed, or opened in its detail screen (long decompositions go out in chunks, and each chunk's reply
// drops its ids from the screen). It opens on the parts list after a caller
// armed it and redraws on every part event.

#include <set>

#include "app/fleet/screens/FleetScreen.h"
#include "equipment.pb.h"

namespace kh {

class PartsPanel : public FleetScreen<PartsPanel> {
public:
    static constexpr const char* kLayout = "parts_panel";
    static constexpr const char* kRow = "parts_item";
    static constexpr int kRows = 7;
    static std::shared_ptr<PartsPanel> open();
    // A decomposition chunk succeeded (its ids have left the parts list): the chosen part goes
    // with them.
    static void DecomposeParts(const std::vector<std::string>& ids);
    static void restoreParts(const msg::DseReductionParts& pkg);
    static void preRestoreParts(const msg::DseReductionPartsInfo& pkg);
    static void lock_Wind_Words(int sucess);
    std::string panelName() const override { return "PartsPanel"; }

    std::string chosen;                 // the chosen part's instance id
    std::vector<std::string> listed;
    void choose(const std::string& id);
    void upgrade();
    void lock();
    void decompose();
    // Opens the chosen part's detail (fitting ship, upgrade, remould, revolve).
    void detail();
    // The chosen part's reduction: the first press asks what it gives back,
    // which the screen shows; a press on that preview reduces the part.
    void restore();

    // Redraws from the models.
    void fill() override;

private:
    std::string asked_;      // the part whose preview was asked for last
    std::string previewed_;  // the chosen part whose preview is shown, or ""
    std::string preview_;    // what that preview reads
};

// The decomposition of several parts, opened from the parts screen: the
// parts that may go (locked and fitted ones stay), a tap on a row ticks or unticks it,
// "all" ticks every one, and the decompose button sends the ticked ones
// (long lists go out in chunks, while which the button waits).
class PartsResolvePanel : public FleetScreen<PartsResolvePanel> {
public:
    static constexpr const char* kLayout = "parts_resolve_panel";
    static constexpr int kRows = 7;
    static std::shared_ptr<PartsResolvePanel> open();
    // A decomposition in chunks runs (true) or has sent its last chunk (false).
    static void setIsStepResolve(bool running);
    static bool isStepResolve() { return stepping_; }
    std::string panelName() const override { return "PartsResolvePanel"; }

    std::vector<std::string> listed;  // the parts that may go, in the list's order
    std::set<std::string> ticked;
    void tick(const std::string& id);
    void tickAll();
    void resolve();
    void fill() override;

private:
    static inline bool stepping_ = false;
};

}  // namespace kh
