#pragma once
// Where the home port places what the features offer: each offer a feature
// keeps as a HomeEntry record (app/ports/HomeEntries.h, keyed by the offer's
// name) stands at one or more control paths of the home port, and only the
// home port knows those paths. A path is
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
//   - none (""): an offer that only runs at the screen's build (`enter`).

#include <string_view>
#include <vector>

namespace kh::ports {
struct HomeEntry;
}

namespace kh {

// The offer the home port places at a path, or "" where it places none.
std::string_view homeOfferAt(std::string_view path);

// The paths at which the home port places an offer, in the table's order
// (none for an offer it does not place).
std::vector<std::string_view> homePlacesOf(std::string_view offer);

// Every offer the home port places, once each, in the table's order.
std::vector<std::string_view> homeOffers();

// Every path of the table, once each, in the table's order.
std::vector<std::string_view> homePlaces();

// The live record of the offer at a path, or nullptr (no offer placed
// there, or none registered).
const ports::HomeEntry* homeEntryAt(std::string_view path);

// A tap of the control at a path: its offer's opener; nothing without one.
void openHomeEntryAt(std::string_view path);

// Whether the offer at a path lights its dot: no record, no dot.
bool homeEntryDotAt(std::string_view path);

}  // namespace kh
