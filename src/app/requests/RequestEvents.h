#pragma once
// What the request functions tell as a request goes out (events of the bus,
// EventManager), each just before the request itself, for the controllers
// that keep track of their own questions.

namespace kh {

// A battle review is asked for: `kind` 0 from the mail, else the chat's kind.
struct BattleReviewAsked {
    static constexpr const char* kName = "BattleReviewAsked";
    int kind = 0;
};
// A part decomposition runs in steps (chunked): `running` as its first chunk
// goes, false once the last one has gone.
struct PartsResolvingInSteps {
    static constexpr const char* kName = "PartsResolvingInSteps";
    bool running = false;
};
// The arena is entered.
struct ArenaEntryAsked {
    static constexpr const char* kName = "ArenaEntryAsked";
};
// A stage-tower box is bought from the sweep result.
struct StageTowerSweepBoxAsked {
    static constexpr const char* kName = "StageTowerSweepBoxAsked";
};
// A gold island is opened aside: the open request only refreshes its data.
struct GoldIslandRefreshAsked {
    static constexpr const char* kName = "GoldIslandRefreshAsked";
};

}  // namespace kh
