/*
 * Requests the data behind the piece panel, opens or refreshes that panel, and sorts pieces into
 * groups for its lists. openJingGongPanel raises JingGong_pane_is_open_flag and sends five
 * requests; ShowJingGongPanel uses up the flag for one opening and refreshes the screens when the
 * flag is down. The sort functions combine two tests, isEquipped, which looks through the
 * soldiers' slots, and isUntouched, and keep the input order inside each group. The step functions
 * collect a soldier's filled slots and leave the search for neighbours to SlotSteps.
 */
#include "app/game/controllers/JingGongSystem.h"

#include "app/game/core/io/SocketSender.h"
#include "app/game/core/io/replies/ReplyConventions.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ShipOptData.h"

namespace kh {

namespace {

// Null entries are dropped before keep is called, so the predicates can take a reference and every
// sorted list is free of nulls.
template <class Keep>
JingGongSystem::List filtered(const JingGongSystem::List& list, Keep keep) {
    JingGongSystem::List out;
    for (const auto& e : list)
        if (e && keep(*e)) out.push_back(e);
    return out;
}

JingGongSystem::List joined(JingGongSystem::List a, const JingGongSystem::List& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

void JingGongSystem::openJingGongPanel() {
    const int level = PlayerOptData::exists() ? PlayerOptData::instance().getLevel() : 0;
    if (level < kOpenLevel) return reply::toast("ui_main_function_scientific", {static_cast<long long>(kOpenLevel)});
    JingGong_pane_is_open_flag = true;
    if (SocketSender::exists()) {
        auto& s = SocketSender::instance();
        s.getShipList();
        s.GetTactic();
        s.getSoliderList();
        s.GetSeikoPieceList();
        s.GetSeikoList();
    }
    // If this callback runs while the panel is still awaited, it lowers the flag, so a later
    // ShowJingGongPanel refreshes instead of opening the screen.
    burst_.start([this] {
        JingGong_pane_is_open_flag = false;
        reply::endWait(reply::Wait::Framed);
    });
}

void JingGongSystem::ShowJingGongPanel() {
    // The burst is stopped on both paths, before the flag is read, because its callback changes
    // the same flag.
    burst_.stop();
    if (!JingGong_pane_is_open_flag) return updateCurShowJGPanel();
    JingGong_pane_is_open_flag = false;
    if (ReplyPorts::exists()) ReplyPorts::instance().SeikoScreens.open();
}

void JingGongSystem::updateCurShowJGPanel() {
    if (!ReplyPorts::exists()) return;
    auto& s = ReplyPorts::instance().SeikoScreens;
    s.refreshCurPanel();
    s.detilRefresh();
    s.sjRefresh();
    s.gzRefresh();
}

bool JingGongSystem::isEquipped(const JinggongOptData::Entry& piece) {
    if (!ShipOptData::exists()) return false;
    const int type = piece.type();
    if (type < 1 || type > 4) return false;
    for (const auto& soldier : ShipOptData::instance().getSoliderList()) {
        const auto& list = soldier.soliderdata.seikolist;
        // The type is the one-based slot: a piece of type 3 is compared with list[2], and a
        // soldier with fewer than three entries cannot hold it.
        if (static_cast<int>(list.size()) >= type && list[static_cast<std::size_t>(type - 1)] == piece.serverData.id())
            return true;
    }
    return false;
}

bool JingGongSystem::isUntouched(const JinggongOptData::Entry& piece) {
    const auto& d = piece.serverData;
    // An upgradelevel of 1 still counts as untouched, while a remouldlevel of 1 does not.
    if (d.remouldlevel() >= 1 || d.upgradelevel() > 1) return false;
    for (int i = 0; i < d.buffvaluelist_size() && i < 4; ++i)
        if (d.buffvaluelist(i) != 0) return false;
    return true;
}

JingGongSystem::List JingGongSystem::equipsortList(const List& list) {
    // Equipped pieces come first, the others after them.
    return joined(filtered(list, isEquipped), noEquipsortList(list));
}

JingGongSystem::List JingGongSystem::noEquipsortList(const List& list) {
    return filtered(list, [](const JinggongOptData::Entry& e) { return !isEquipped(e); });
}

JingGongSystem::List JingGongSystem::EquipsortListForHY(const List& list) {
    return filtered(list, [](const JinggongOptData::Entry& e) { return !isEquipped(e) && !isUntouched(e); });
}

JingGongSystem::List JingGongSystem::NewEquipsortListForHY(const List& list) {
    // Equipped pieces are left out; pieces already worked on come before the untouched ones.
    return joined(EquipsortListForHY(list),
                  filtered(list, [](const JinggongOptData::Entry& e) { return !isEquipped(e) && isUntouched(e); }));
}

JingGongSystem::Steps JingGongSystem::steps(const std::vector<std::string>& seikolist, int currentType) {
    std::vector<int> filled;
    // Both "0" and an empty text mean an empty slot: {"12", "0", "", "7"} gives filled = {1, 4}. A
    // list shorter than four simply has no further slots.
    for (int slot = 1; slot <= 4; ++slot)
        if (static_cast<int>(seikolist.size()) >= slot && seikolist[static_cast<std::size_t>(slot - 1)] != "0" &&
            !seikolist[static_cast<std::size_t>(slot - 1)].empty())
            filled.push_back(slot);
    if (currentType == 0) return {};
    return SlotSteps::around(filled, currentType);
}

JingGongSystem::Steps JingGongSystem::calOneSoliderPreAndNextJGState(std::optional<int> position, int currentType) {
    // The position counts from 1, so with three soldiers 1 to 3 pass; a missing position, 0 or 4
    // gives empty steps.
    if (!position || !ShipOptData::exists()) return {};
    const auto& list = ShipOptData::instance().getSoliderList();
    if (*position < 1 || *position > static_cast<int>(list.size())) return {};
    return steps(list[static_cast<std::size_t>(*position - 1)].soliderdata.seikolist, currentType);
}

}  // namespace kh
