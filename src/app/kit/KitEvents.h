#pragma once
// What the kit tells of its panel stack and its prompts (events of the bus,
// EventManager), for whoever keeps something beside them.

namespace kh {

// A panel was pushed onto the panel stack (its picture of the scene taken,
// before the panel is shown).
struct PanelPushed {
    static constexpr const char* kName = "PanelPushed";
};
// The panel stack became empty (before the picture of the scene goes).
struct PanelStackEmptied {
    static constexpr const char* kName = "PanelStackEmptied";
};
// The rating prompt has been built (`open`) or, being the open one, closed.
struct RatingPromptShown {
    static constexpr const char* kName = "RatingPromptShown";
    bool open = false;
};

}  // namespace kh
