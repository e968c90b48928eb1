#pragma once
// What the features offer on the home port: each offer is a record that the
// feature owning the screen adds in its adder, keyed by what it offers. The
// home port places each offer at its own controls (src/app/home: its
// screen's nodes, its buildings, the cursor's menu, its notices, the review
// mode's variants) and binds the taps and draws the dots from the records,
// naming none of the features; a control whose offer has no record does
// nothing when tapped and shows no dot. No feature names a control.
//
// The offers, by their owners:
//   - activities: "activities" (the activity window), "activitiesDot",
//     "limitedBar" (after the limited bar's rebuild), "cursorGift",
//     "onlineGift", "downloadGift" (the old package's download offer);
//   - campaign: "oil", "gold", "refinery" (the supply screen; the refinery
//     with its dot), "campaign" (the area map), "versusHub", "pveHub",
//     "pveDot", "dailyTasks", "dailyTasksShown", "dailyTasksDot" (something
//     to claim), "dailyTasksNew" (something to do), "fullAssault",
//     "fullAssaultShown", "fullAssaultDot";
//   - contests: "allGameRanking", "rushHour", "rushHourShown";
//   - events: "exchange", "monthCard", "floatingCursor" (whether the cursor shows);
//   - fleet: "parts", "partsDot", "formation", "formationDot", "atlas",
//     "atlasDot", "profile", "shipyard", "dock", "medals", "medalsDot",
//     "precisionGearDot", "captains", "science", "aircraftCentre",
//     "militaryRank", "militaryRankDot", and the first-open notices
//     "paperAtlasNotice", "captainAtlasNotice", "medalAtlasNotice",
//     "formationNotice", "precisionGearNotice", "captainsNotice", "talentNotice";
//   - map wars: "campBattle", "campBattleShown", "globalCampBattle",
//     "globalCampBattleShown", "guildBattle", "guildBattleShown";
//   - services: "warehouse", "warehouseDot", "shop", "shopDot", "recharge",
//     "vip", "notices" (the review mode's notice board), "eventsPage",
//     "communityPage", "settings", "mail", "mailDot", "awardCentre",
//     "adviser", "adviserDot", "firstGameTime" (at each build), the battle
//     reports "battleReports1" ... "battleReports5" (by kind), "friends",
//     "friendsDot", "chatFeed" (the strip it fills), "chatDot", "guild";
//   - the client's order: "recentRoles" (at each build).
// An offer named "...Dot" lights a dot, "...Shown" says whether its control
// shows; the others open what their name says. Opening an offer and
// asking for its dot by its name are in HomeEntryLookup.h.

#include <functional>
#include <initializer_list>
#include <string>


namespace kh::engine {
class Node;
}

namespace kh::ports {

// When the screen draws a record's dot and visibility by itself; besides,
// a record is redrawn when a state its dot reads is told changed
// (ports/StateChanges.h; the home port maps the state to the offers that
// show it).
enum class HomeRedraw {
    OnBuild,      // when the screen is built
    EverySecond,  // when the screen is built and at each of its one-second refreshes
    WhenAsked,    // only when asked, or where the screen draws it itself (the
                  // drawer's dots while the drawer is open, the buildings' flags,
                  // the report icons, the cursor, the notices)
};

struct HomeEntry {
    // What the record offers (one of the names above).
    std::string key{};
    // What a tap opens.
    std::function<void()> open{};
    // Whether the offer's red dot is lit (none: the record lights no dot).
    std::function<bool()> dot{};
    // Whether the offer's control shows (none: the screen decides).
    std::function<bool()> visible{};
    HomeRedraw redraw = HomeRedraw::OnBuild;
    // Runs each time the screen is built (the control's own start: a check
    // of its feature, the strip it fills).
    std::function<void()> enter{};
    // Runs where `enter` runs, with the screen's node where the offer is
    // placed (nullptr when the screen has none): the strip the feature fills in it (the chat
    // feed). The node is the screen's and lives only as long as it does.
    std::function<void(engine::Node*)> fill{};
    // Runs after the record was drawn (its dot, its visibility; for the
    // limited bar's button, the bar rebuilt): the owner's open screens that
    // show the same state redraw theirs.
    std::function<void()> alsoRedraw{};
};

// Adds entries to the live registry.
void addHomeEntries(std::initializer_list<HomeEntry> entries);

// The live record of an offer, or nullptr.
const HomeEntry* homeEntry(const std::string& offer);

}  // namespace kh::ports
