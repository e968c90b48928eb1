#pragma once
// The home port's controls that lead into a feature: each is a record that
// the feature owning the screen adds in its adder. The home-port screen
// (BaseUI) and the port picture (BaseScene) bind the taps and draw the dots
// from the records and name none of the features; a control without a
// record does nothing when tapped and shows no dot.
//
// A record's key is the path of its node:
//   - on the screen (layout "ui_main"): the corner group and the path below
//     it ("topLeft/oil_btn", "bottomRight/btn_ship/btn"); a dot of its own
//     has the dot's path ("bottomRight/hav_flag_5"); a root node has its
//     name ("cursor"); a battle-report icon "zb_node/<kind>" (1-5);
//   - a building of the port picture: "building/<id>" (the building table's id);
//   - a button of the floating cursor's menu, on either side: "menu/btn_<n>";
//   - a first-open notice: "notice/<name>" (BaseUI's notices), and the old
//     package's download offer "notice/download";
//   - in the review mode, where a control leads elsewhere: its path with
//     "@review" ("bottomRight/gongneng_btn/paihang_btn/btn@review");
//   - a call of the screen's build that draws nothing (`enter` only):
//     "start/<name>".

#include <functional>
#include <initializer_list>
#include <string>


namespace kh::engine {
class Node;
}

namespace kh::ports {

// When the screen draws a record's dot and visibility by itself; besides,
// a record is redrawn when a state its dot reads is told changed
// (ports/StateChanges.h; the home port maps the state to its records' keys).
enum class HomeRedraw {
    OnBuild,      // when the screen is built
    EverySecond,  // when the screen is built and at each of its one-second refreshes
    WhenAsked,    // only when asked, or where the screen draws it itself (the
                  // drawer's dots while the drawer is open, the buildings' flags,
                  // the report icons, the cursor, the notices)
};

struct HomeEntry {
    std::string key{};
    // What a tap opens.
    std::function<void()> open{};
    // Whether the red dot at the key is lit (none: the record lights no dot).
    std::function<bool()> dot{};
    // Whether the node at the key shows (none: the screen decides).
    std::function<bool()> visible{};
    HomeRedraw redraw = HomeRedraw::OnBuild;
    // Runs each time the screen is built (the control's own start: a check
    // of its feature, the strip it fills).
    std::function<void()> enter{};
    // Runs where `enter` runs, with the screen's node at the key (nullptr
    // when the screen has none): the strip the feature fills in it (the chat
    // feed). The node is the screen's and lives only as long as it does.
    std::function<void(engine::Node*)> fill{};
    // Runs after the record was drawn (its dot, its visibility; for the
    // limited bar's button, the bar rebuilt): the owner's open screens that
    // show the same state redraw theirs.
    std::function<void()> alsoRedraw{};
};

// Adds entries to the live registry.
void addHomeEntries(std::initializer_list<HomeEntry> entries);

// The live record of a key, or nullptr.
const HomeEntry* homeEntry(const std::string& key);

// Runs the opener of a key's record; a control without one does nothing.
void openHomeEntry(const std::string& key);

// Whether a key's record lights its dot: no record, no dot.
bool homeEntryDot(const std::string& key);

}  // namespace kh::ports
