/*
 * Opens and draws the ocean exploration screen from one shared state. An entry marks the state as
 * waiting to open and sends the requests; an accepted reply is stored in OceanExplorationState,
 * and then the screen is opened or refreshed. The view takes its figures from that state alone, so
 * a reply has to be stored before the screen is drawn.
 */
#include "app/events/screens/OceanExplorationScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventCatalogue.h"
#include "app/events/GiftEventKit.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {


void oceanAsk(int cmd, int type) {
    if (auto* snd = giftkit::sender()) snd->DceOceanExploration(cmd, type);
}

long long oceanNum(int v) { return static_cast<long long>(v); }

}  // namespace

void OceanicTreasurePanel::openFrom(int instance) {
    auto& s = OceanExplorationState::instance();
    s.entry = instance;
    // Set before the requests go out, so that the state reply finds it and opens the screen;
    // without it that reply would only refresh.
    s.needOpen = true;
    if (auto* snd = giftkit::sender()) snd->GetPaperPiece();
    oceanAsk(kInfo, 0);
}

void OceanicTreasurePanel::RefreshByPkg(const msg::DseOceanExploration& pkg) {
    auto& s = OceanExplorationState::instance();
    if (pkg.res() != 0) {
        // A refused operation changes nothing; the state stays asked for.
        reply::toastCode("panel_oceanic_treasure_res_", pkg.res());
        return;
    }
    s.exploreCount = pkg.explorecount();
    s.freeUsed = pkg.usefreecount();
    s.rank = pkg.rank();
    // A reply without a ranking leaves the last one in place, and only an exploration rewrites the
    // drops line.
    if (pkg.has_data()) s.ranking.assign(pkg.data().list().begin(), pkg.data().list().end());
    if (pkg.cmd() == kExplore) s.lastDrops = kh::dropsLine(pkg.droplist().droplist());
    // The flag is used up by the first accepted state reply, so a later one refreshes the screen
    // instead of opening it again.
    if (pkg.cmd() == kInfo && s.needOpen) {
        s.needOpen = false;
        new_();
        return;
    }
    refresh();
}

GuildEventView OceanicTreasurePanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_oceanic_treasure_title");
    const auto& s = OceanExplorationState::instance();
    v.lines = {reply::text("panel_oceanic_treasure_counts", {oceanNum(s.exploreCount), oceanNum(s.freeUsed)}),
               reply::text("panel_oceanic_treasure_rank", {oceanNum(s.rank)})};
    if (!s.lastDrops.empty()) v.lines.push_back(reply::text("panel_oceanic_treasure_got") + s.lastDrops);
    // The place shown is the one the reply gives for the player, not the position in the list.
    for (std::size_t i = 0; i < s.ranking.size() && i < kRanksShown; ++i)
        v.rows.push_back({std::to_string(s.ranking[i].rank()) + ". " + s.ranking[i].name(),
                          reply::text("panel_ActivityLZDS_points", {oceanNum(s.ranking[i].score())}), "", {}});
    v.actions = {{"", "", reply::text("panel_oceanic_treasure_one"), [] { oceanAsk(kExplore, kOne); }},
                 {"", "", reply::text("panel_oceanic_treasure_ten"), [] { oceanAsk(kExplore, kTen); }},
                 {"", "", reply::text("panel_scored_event_ranking"), [] { oceanAsk(kRanking, 0); }}};
    return v;
}

void addOceanExplorationScreen(ModuleSet& set) {
    set.add<OceanExplorationState>();
    for (int instance : {64, 65})
        eventcatalogue::add(instance, {[instance] { OceanicTreasurePanel::openFrom(instance); }, {}});
}

}  // namespace kh
