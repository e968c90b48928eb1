#pragma once
// The Christmas events' screens, drawn from the holiday model
// (ChristmasOptData) on the event screens' list layout:
// - the wishing tree (activity 18): the tree score, the free wish and the
//   time to the next one, what the last wish brought, the score rewards by
//   position (an exchange each) and the one and ten wishes;
// - the treasure hunt (activity 19): per mine what was found and the digs
//   left, a dig each.
// Each tells the model whether it is open, so a state reply refreshes an
// open screen instead of opening a second one.

#include <optional>
#include <string>

#include "app/events/screens/GuildEventScreens.h"

namespace kh::ports {
struct ActivityEntryFace;
}  // namespace kh::ports

namespace kh {

class ChristmasTreePanel : public GuildEventScreen<ChristmasTreePanel> {
public:
    static constexpr const char* kName = "ChristmasTreePanel";
    static constexpr int kEntry = 18;
    // The wish kinds of the draw request.
    static constexpr int kOneWish = 1, kTenWishes = 2;
    // Opens the screen (or redraws the open one) and marks it open in the model.
    static void open();
    // The state reply refreshed the model; the score exchange took a reward.
    static void update() { refresh(); }
    static void updateUI() { refresh(); }
    // A wish came back: what it brought is shown.
    static void showDropList() { refresh(); }
    // The once-a-second refresh of the free wish's countdown.
    static void tick() {
        ifOpen([](ChristmasTreePanel& p) { p.redrawFigures(); });
    }
    // The edition of the event (switch 18's first parameter; 1 when absent),
    // which picks the bar entry's name and images.
    static int getType();
    static std::optional<ports::ActivityEntryFace> face();
    void closePanel() override;
    GuildEventView view() const;
};

class ChristmasTreasurePanel : public GuildEventScreen<ChristmasTreasurePanel> {
public:
    static constexpr const char* kName = "ChristmasTreasurePanel";
    static constexpr int kEntry = 19;
    static void open();
    static void updateUI() { refresh(); }
    static void tick() {
        ifOpen([](ChristmasTreasurePanel& p) { p.redrawFigures(); });
    }
    static int getType();
    static std::optional<ports::ActivityEntryFace> face();
    void closePanel() override;
    GuildEventView view() const;
};

// The time left as h:mm:ss ("" once it has come).
std::string christmasCountdown(long long secondsLeft);

}  // namespace kh
