#pragma once
// The combat-mode hub: a row of cards, one per mode, open modes first. Each
// card is a record its mode registers (`ports::HubCard`); a tap on a card runs
// the mode's opener, which applies the mode's own gate and opens its screen
// above the hub. When it is built the hub follows the links other screens
// left for it (`ports::JumpTarget` of kind `HubLink`).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

struct ShownCard;  // ShownCards.h: a card as the hub shows it

class ActiveGamePanel : public ReplyScreen<ActiveGamePanel> {
public:
    static constexpr const char* kLayout = "panel_stageselect_normal";
    static constexpr const char* kCardLayout = "panel_active_game_lite";

    static std::shared_ptr<ActiveGamePanel> open();
    static void closePanelOnClick();
    // The first card's back, which the guided tutorial points at.
    static engine::Node* getGuidestep();
    // A tap at a world point on the card row: every touch is locked and the
    // entry of the card under it runs on a later frame (LockedEntry.h);
    // false for a point on no card, or while an entry is under way.
    static bool onTap(engine::Vec2 at);
    // Runs the entry of the card at index (0-based, display order) at once.
    static void tapCard(std::size_t index);
    // The owner of the touch lock a tap takes.
    static constexpr const char* kTouchOwner = "ActiveGamePanel";
    // Redraws the counter line of the card of that mode while the hub shows it.
    static void refreshCard(const std::string& mode);
    // The main tick's second: at the badge refresh time the war cards redraw.
    static void tick();
    static bool isPVE;
    // The auto-fight states of the camp, cross-server camp and guild wars, and
    // whether the guild war's preparation is done.
    static std::array<bool, 4> autoFlags;
    // Keeps the four states the server's red-dot tips carry and redraws the
    // three war cards that show them.
    static void SetAutoFlag(bool camp, bool crossCamp, bool guild, bool guildPrepared);
    static constexpr int kOilFieldLevel = 25;  // below it the close counts no oil-field attacks
    static constexpr int kBadgeRefreshAt = 20 * 3600 + 20 * 60;  // 20:20:00, server clock
    ActiveGamePanel();
    ~ActiveGamePanel() override;
    std::string panelName() const override { return "ActiveGamePanel"; }
    // The cards as this build shows them (ShownCards.h).
    const std::vector<ShownCard>& cards() const { return cards_; }

private:
    void build();
    static void followJumps();
    void listenToCardRow(engine::Node& row, float areaWidth, float rowWidth);
    std::optional<std::size_t> cardAt(engine::Vec2 p) const;
    bool enterCard(std::size_t index);
    void fillCounter(const ShownCard& c);
    std::vector<ShownCard> cards_;
    std::vector<std::shared_ptr<LayoutNode>> cardNodes_;
};

// Adds the guided tutorial's anchor and action on the hub.
void bindActiveGamePanel();

}  // namespace kh
