/*
 * Sends requests by command number (2 opens the board, 0 rolls, 1 settles a cell reward) and
 * applies the replies, which DealPkg tells apart by the same numbers. Sending changes no state
 * here: open and roll replies overwrite the board, ranks and gifts from the message, and a reward
 * reply only shows a toast and, for a multiple, refreshes the screen. The gifts kept from the last
 * open or roll reply are also the input of the eight-dice roll, so one of those replies must have
 * come first.
 */
#include "app/events/ActivityMonopolySystem.h"

#include "app/events/BoardKit.h"
#include "app/events/screens/BoardScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/EventGoodsTables.h"

namespace kh {

void ActivityMonopolySystem::SendRequestData() {
    scenekit::send([](SocketSender& s) { s.DceMillionare(2, 0); });
}

void ActivityMonopolySystem::sendRequestDice() {
    scenekit::send([](SocketSender& s) { s.DceMillionare(0, 0); });
}

bool ActivityMonopolySystem::sendEightDice() {
    // An eight-dice reply can leave more than four gifts here; only the first four are sent back,
    // each paired by position with a multiple of 1.
    if (Gifts.size() < kEightDiceItems) return false;
    std::vector<SocketSender::MillionaireItem> items;
    std::vector<int> multiples;
    for (std::size_t i = 0; i < kEightDiceItems; ++i) {
        items.push_back({Gifts[i].item});
        multiples.push_back(1);
    }
    scenekit::send([items, multiples](SocketSender& s) { s.DceEightMillionare(items, multiples); });
    return true;
}

void ActivityMonopolySystem::sendRequestTimes(int k) {
    scenekit::send([k](SocketSender& s) { s.DceMillionare(1, k); });
}

void ActivityMonopolySystem::rebuildRanks(const msg::DseMillionaire& r) {
    // Every place is first reset to empty with its own number, so ranks the reply leaves out do
    // not keep an old player. Rank r sits at index r - 1.
    for (int i = 0; i < kPlaces; ++i) Ranks[static_cast<std::size_t>(i)] = Place{true, i + 1, {}, 0};
    const auto& list = r.data().list();
    for (int i = 0; i < list.size() && i < kPlaces; ++i) {
        const auto& e = list[i];
        // A place outside the ten has nowhere to go.
        if (e.rank() < 1 || e.rank() > kPlaces) continue;
        Ranks[static_cast<std::size_t>(e.rank() - 1)] = Place{false, e.rank(), e.name(), e.score()};
    }
}

void ActivityMonopolySystem::rebuildBoard(const msg::DseMillionaire& r) {
    Rewards.fill(0);
    for (int i = 1; i <= kMarkers && i <= r.pos_size(); ++i) {
        const int pos = r.pos(i - 1);
        // -1: the marker is gone; a position off the board is dropped, not written past it.
        if (pos < 0 || pos >= kCells) continue;
        // Markers cycle through six kinds by their order in the reply, and a remainder of 0 stands
        // for kind 6: marker 8 gives 8 % 6 = 2, marker 12 gives 0 and so 6. A cell holding 0 has
        // no marker, which is why kind 6 must not be stored as 0.
        const int kind = i % 6;
        Rewards[static_cast<std::size_t>(pos)] = kind == 0 ? 6 : kind;
    }
    Already.fill(0);
    for (int i = 0; i < r.getrewardpos_size() && i < kTakenShown; ++i) {
        const int pos = r.getrewardpos(i);
        if (pos >= 0 && pos < kCells) Already[static_cast<std::size_t>(pos)] = 1;
    }
    rebuildRanks(r);
}

void ActivityMonopolySystem::takeGifts(const msg::DseMillionaire& r, std::optional<int> most) {
    Gifts.clear();
    for (const auto& d : r.drop().droplist()) {
        if (most && static_cast<int>(Gifts.size()) >= *most) break;
        Gifts.push_back({d.id(), d.type(), d.count()});
    }
}

void ActivityMonopolySystem::applyRoll(const msg::DseMillionaire& r) {
    rebuildRanks(r);
    score = r.score();
    rank = r.myrank();
    circle = r.circle();
    FreeTimes = r.count();
    // Taking the smaller of the list size and the cap keeps the end iterator inside a shorter
    // list.
    Steps.assign(r.steplist().begin(), r.steplist().begin() + std::min(r.steplist_size(), 6));
    rebuildBoard(r);
    // Type 1 is the eight-dice roll: all its drops are kept and the marker position is taken at
    // once. A plain roll keeps at most four drops and leaves currentPos at its old value.
    if (r.type() == 1) {
        takeGifts(r, std::nullopt);
        currentPos = r.currpos();
    } else {
        takeGifts(r, 4);
    }
    MulDice.assign(r.mulstep().begin(), r.mulstep().begin() + std::min(r.mulstep_size(), 8));
    addcircle = r.addcircle();
    costcrash = r.costcrash();
    totalstep = r.totalstep();
    extrastep = r.extrastep();
}

void ActivityMonopolySystem::DealPkg(const msg::DseMillionaire& r) {
    switch (r.cmd()) {
        case 2:
            // A pending choice comes with a full board, so it is applied like a success; the
            // choice is shown only after the board has been opened.
            if (r.res() != 0 && r.res() != kPendingChoice) return ReportError(r.res());
            pkg_.keep(r);
            rebuildBoard(r);
            takeGifts(r, 4);
            score = r.score();
            rank = r.myrank();
            currentPos = r.currpos();
            circle = r.circle();
            cash = r.cash();
            FreeTimes = r.count();
            ActivityMonopolyPanel::open();
            if (r.res() == kPendingChoice) ActivityMonopolyPanel::ShowDouble();
            return;
        case 0:
            if (r.res() != 0) return ReportError(r.res());
            // Checked before applyRoll, so a roll type without a screen action leaves the state
            // untouched.
            if (r.type() != 0 && r.type() != 1) return;
            applyRoll(r);
            if (r.type() == 0)
                ActivityMonopolyPanel::StartDice();
            else
                ActivityMonopolyPanel::startEightDice();
            return;
        case 1: {
            if (r.res() != 0) return ReportError(r.res());
            if (r.type() == 0) return reply::toast("panel_activity_monopoly_get_reward");
            if (r.type() != 1 && r.type() != 2) return;
            const auto times = MonopolyeventDataLib::GetTimesAndCost(r.type());
            // Without a table row for the type, the toast falls back to a multiple of 1.
            reply::toast("panel_activity_monopoly_get_double_reward", {times ? times->first : 1LL});
            ActivityMonopolyPanel::refresh();
            return;
        }
        default: return;
    }
}

void ActivityMonopolySystem::ReportError(int code) {
    if (code >= 1 && code <= kHighestCode) reply::toastCode("panel_activity_monopoly_error_", code);
}

}  // namespace kh
