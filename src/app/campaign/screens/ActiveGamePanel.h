#pragma once
// The combat-mode hub: a row of cards, one per side mode, open modes first.
// A tap on a card runs the mode's entry (a port the mode binds),
// which applies the mode's own gate and opens its screen above the hub.
// The versus list holds the cards of the modes built so far (gold island).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "platform/Port.h"

namespace kh {

// What the card rules read, gathered once per build.
struct HubGates {
    int level = 0;
    int pirateLevel = 0;  // stage level of the pirate line
    int lineLevel = 0;    // stage level of the transport line
    bool raceEnabled = false;
    int raceLevel = 0;
    bool plotOpen = false;
    int armadaLevel = 0;     // the armada's required level
    int armadaDaysLeft = 0;  // days of server age until the armada opens (0 or less: open)
    int cruiseLevel = 11;
    int towerLevel = 70;
    int offshoreLevel = 100;
    int raidLevel = 0;  // from the raid's base table
    int leyteLevel = 140;
    int goldLevel = 37;
    int oceanLevel = 15;  // the ocean battle's entry level, from its base table
    // The anniversary double rewards: of the pirate, transport-line and
    // oil-field modes, and of the arena.
    bool annualDouble = false;
    bool annualDoubleArena = false;
};

struct HubCard {
    std::string mode;     // short name, also the card node's name
    std::string title;    // localisation key
    std::string picture;  // picture name
    const Port<void()>* entry = nullptr;  // the mode's port, run on a tap
    int sort = 0;
    bool shownFirst = false;  // the mode is open: sorts before the closed ones
    bool locked = false;      // drawn grey with the lock reason
    int lockLevel = 0;        // level named by the lock reason (0: none)
    // A card with its own lock: the counter line's key with its number, and
    // the toast a tap shows instead of running the entry (empty: the entry runs).
    std::string lockLine = {};
    std::string refusal = {};
    int lockArg = 0;
    bool ribbon = false;  // the double-reward corner ribbon
};

// The side-mode cards in display order.
std::vector<HubCard> pveHubCards(const HubGates& g);
// The versus cards in display order.
std::vector<HubCard> pvpHubCards(const HubGates& g);
HubGates currentHubGates();

class ActiveGamePanel : public ReplyScreen<ActiveGamePanel> {
public:
    static constexpr const char* kLayout = "panel_stageselect_normal";
    static constexpr const char* kCardLayout = "panel_active_game_lite";
    static constexpr int kOilLevel = 25;

    static std::shared_ptr<ActiveGamePanel> open();
    static void closePanelOnClick();
    // The first card's back, which the guided tutorial points at.
    static engine::Node* getGuidestep();
    // Runs the entry of the card at index (0-based, display order).
    static void tapCard(std::size_t index);
    static void refreshDefence();
    static void refreshRace();
    // Redraws the counter line of the card of that mode while the hub shows it.
    static void refreshCard(const std::string& mode);
    // The main tick's second: at the badge refresh time the war cards redraw.
    static void tick();
    static bool isPVE;
    // Whether the global arena opens over the hub (the activity list clears it).
    static bool globalAreanFlag;
    // The auto-fight states of the camp, cross-server camp and guild wars, and
    // whether the guild war's preparation is done.
    static std::array<bool, 4> autoFlags;
    static constexpr int kArenaLevel = 15;
    static constexpr int kPlunderLevel = 19;
    static constexpr int kBadgeRefreshAt = 20 * 3600 + 20 * 60;  // 20:20:00, server clock
    std::string panelName() const override { return "ActiveGamePanel"; }
    const std::vector<HubCard>& cards() const { return cards_; }

private:
    void build();
    static void followJumps();
    void listenToCardRow(engine::Node& row, float areaWidth);
    void fillCounter(const HubCard& c);
    static void goldLines(LayoutNode* card, bool locked);
    static void bindVersusEntries();
    friend void bindActiveGamePanel();
    std::vector<HubCard> cards_;
    std::vector<std::shared_ptr<LayoutNode>> cardNodes_;
};

// Binds the hub's ports.
void bindActiveGamePanel();

}  // namespace kh
