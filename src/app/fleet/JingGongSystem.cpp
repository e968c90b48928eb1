/*
 * Opens the precision-equipment screen, sorts and filters lists of pieces, and sums what a
 * soldier's pieces add to the attributes. openJingGongPanel() sets the armed flag, sends five
 * requests and starts a watch; ShowJingGongPanel() then opens the screen if the flag is set, and
 * otherwise refreshes the panels. The sums go from soldierPieces(), which collects a soldier's
 * pieces, through calJingGongAddProperty(), which works on plain values, to the rows of the info
 * panel. Slot types and soldier positions count from 1, and 0 stands for none.
 */
#include "app/fleet/JingGongSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

#include "app/base/BuffSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/JingGongDetilPanel.h"
#include "app/fleet/screens/JingGongGZPanel.h"
#include "app/fleet/screens/JingGongPanel.h"
#include "app/fleet/screens/JingGongSJPanel.h"
#include "app/fleet/screens/JingGongShipInfoPanel.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"

namespace kh {

namespace {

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

void JingGongSystem::openJingGongPanel(bool training) {
    const int level = PlayerOptData::instance().getLevel();
    // Below the opening level the player gets a notice, and nothing is armed or sent.
    if (level < kOpenLevel) return reply::toast("ui_main_function_scientific", {static_cast<long long>(kOpenLevel)});
    JingGong_pane_is_open_flag = true;
    openOnTraining = training;
    auto& s = SocketSender::instance();
    s.getShipList();
    s.GetTactic();
    s.getSoliderList();
    s.GetSeikoPieceList();
    s.GetSeikoList();
    burst_.start([this] {
        // Clears both flags and ends the wait, so a late reply takes the refresh path of
        // ShowJingGongPanel() instead of opening the screen.
        JingGong_pane_is_open_flag = openOnTraining = false;
        reply::endWait(reply::Wait::Framed);
    });
}

void JingGongSystem::ShowJingGongPanel() {
    burst_.stop();
    if (!JingGong_pane_is_open_flag) return updateCurShowJGPanel();
    // Cleared before opening, so the next reply refreshes instead of opening again; exchange()
    // reads the training wish and resets it in one step.
    JingGong_pane_is_open_flag = false;
    const bool training = std::exchange(openOnTraining, false);
    if (auto p = JingGongPanel::open(); p && training) p->openTraining();
}

void JingGongSystem::updateCurShowJGPanel() {
    JingGongPanel::refreshCurPanel();
    JingGongDetilPanel::refreshCurItem();
    JingGongSJPanel::refresCurPanel();
    JingGongGZPanel::refresCurPanel();
}

int JingGongSystem::equippedPosition(const JinggongOptData::Entry& piece) {
    const int type = piece.type();
    // The type is also the slot: a type 3 piece is compared with the third id of each soldier.
    // Soldiers with shorter lists still count towards the position.
    if (type < 1 || type > 4) return 0;
    int position = 0;
    for (const auto& soldier : ShipOptData::instance().getSoliderList()) {
        ++position;
        const auto& list = soldier.soliderdata.seikolist;
        if (static_cast<int>(list.size()) >= type && list[static_cast<std::size_t>(type - 1)] == piece.serverData.id())
            return position;
    }
    return 0;
}

bool JingGongSystem::isEquipped(const JinggongOptData::Entry& piece) { return equippedPosition(piece) != 0; }

bool JingGongSystem::isUntouched(const JinggongOptData::Entry& piece) {
    const auto& d = piece.serverData;
    // Upgrade levels 0 and 1 both count as untouched, provided no remould was done and the first
    // four training values are 0.
    if (d.remouldlevel() >= 1 || d.upgradelevel() > 1) return false;
    for (int i = 0; i < d.buffvaluelist_size() && i < 4; ++i)
        if (d.buffvaluelist(i) != 0) return false;
    return true;
}

JingGongSystem::List JingGongSystem::equipsortList(const List& list) {
    return joined(filtered(list, isEquipped), noEquipsortList(list));
}

JingGongSystem::List JingGongSystem::noEquipsortList(const List& list) {
    return filtered(list, [](const JinggongOptData::Entry& e) { return !isEquipped(e); });
}

JingGongSystem::List JingGongSystem::EquipsortListForHY(const List& list) {
    return filtered(list, [](const JinggongOptData::Entry& e) { return !isEquipped(e) && !isUntouched(e); });
}

JingGongSystem::List JingGongSystem::NewEquipsortListForHY(const List& list) {
    // Equipped pieces are left out altogether; worked pieces come first and untouched ones last.
    return joined(EquipsortListForHY(list),
                  filtered(list, [](const JinggongOptData::Entry& e) { return !isEquipped(e) && isUntouched(e); }));
}

JingGongSystem::Steps JingGongSystem::steps(const std::vector<std::string>& seikolist, int currentType) {
    std::vector<int> filled;
    // A slot counts as filled when its id is neither "0" nor empty: {"12", "0", "", "9"} gives {1,
    // 4}.
    for (int slot = 1; slot <= 4; ++slot)
        if (static_cast<int>(seikolist.size()) >= slot && seikolist[static_cast<std::size_t>(slot - 1)] != "0" &&
            !seikolist[static_cast<std::size_t>(slot - 1)].empty())
            filled.push_back(slot);
    if (currentType == 0) return {};
    return SlotSteps::around(filled, currentType);
}

JingGongSystem::Steps JingGongSystem::calOneSoliderPreAndNextJGState(std::optional<int> position, int currentType) {
    if (!position) return {};
    const auto& list = ShipOptData::instance().getSoliderList();
    if (*position < 1 || *position > static_cast<int>(list.size())) return {};
    return steps(list[static_cast<std::size_t>(*position - 1)].soliderdata.seikolist, currentType);
}

namespace {

// Entry `i` (from 1) of a "|" list as a number; nothing when absent.
std::optional<double> entry(std::span<const std::string> list, int i) {
    if (i < 1 || i > static_cast<int>(list.size())) return std::nullopt;
    return std::atof(list[static_cast<std::size_t>(i - 1)].c_str());
}

// A set bonus column: an attribute id, then its value.
void addBonus(std::map<int, double>& totals, std::span<const std::string> column) {
    if (column.size() >= 2) totals[std::atoi(column[0].c_str())] += std::atof(column[1].c_str());
}

}  // namespace

std::map<int, double> JingGongSystem::calJingGongAddProperty(const std::vector<Piece>& pieces) {
    std::map<int, double> totals;
    std::map<int, std::pair<int, int>> groups;  // group: pieces, red pieces
    for (const auto& p : pieces) {
        auto row = SeikoDataLib::getItemById(p.seikoId);
        if (!row) continue;
        // Remould levels start at 0 while the lists count from 1, so level 2 reads entry 3. When
        // that entry is absent the one before it is used, and failing that 0.
        const double b = entry(row->basicValue, p.remouldLv + 1).value_or(entry(row->basicValue, p.remouldLv).value_or(0));
        const double u =
            entry(row->upgradeValue, p.remouldLv + 1).value_or(entry(row->upgradeValue, p.remouldLv).value_or(0));
        // Rounded down once, after adding: base 100 with 2.5 a level at upgrade level 4 gives
        // 107.5, so 107. Level 1 gives the base alone.
        totals[row->upgradeType] += std::floor(b + u * (p.upgradeLv - 1));
        // Quality caps the remould bonuses: quality 4 at remould level 6 takes entries 1 to 4.
        for (int i = 1; i <= row->quality && i <= p.remouldLv; ++i) {
            auto type = entry(row->remouldType, i);
            auto value = entry(row->remouldValue, i);
            if (type && value) totals[static_cast<int>(*type)] += *value;
        }
        // The training row's id is built from the type, 3 giving 301. A missing value adds 0,
        // which still puts the attribute in the map.
        if (auto train = SeikotrainDataLib::getItemById(row->traintype * 100 + 1))
            for (std::size_t m = 0; m < train->valuebuffid.size(); ++m) {
                const int value = m < p.buffvaluelist.size() ? p.buffvaluelist[m] : 0;
                totals[std::atoi(train->valuebuffid[m].c_str())] += value;
            }
        if (row->groupID != 0) {
            auto& g = groups[row->groupID];
            ++g.first;
            if (p.remouldLv >= 6) ++g.second;
        }
    }
    for (const auto& [id, counts] : groups) {
        auto set = SeikogroupDataLib::getItemById(id);
        if (!set) continue;
        const auto [n, r] = counts;
        const library::List<std::string>* plain[5] = {nullptr, nullptr, &set->inspire1, &set->inspire2, &set->inspire3};
        const library::List<std::string>* red[5] = {nullptr, nullptr, &set->inspire4, &set->inspire5, &set->inspire6};
        // A tier is paid once, red where enough red pieces exist and plain above that. Four pieces
        // with two red take plain tiers 4 and 3 (inspire3, inspire2) and red tier 2 (inspire4).
        // Tiers 0 and 1 are never reached, so the null entries are not read, and min() keeps the
        // index at 4 or less.
        for (int tier = std::min(n, 4); tier >= std::max(r, 1) + 1; --tier) addBonus(totals, *plain[tier]);
        for (int tier = std::min(r, 4); tier >= 2; --tier) addBonus(totals, *red[tier]);
    }
    return totals;
}

void JingGongSystem::openShipJingGongAddPropertyPanel(int position) {
    std::vector<std::pair<std::string, std::string>> rows;
    // The map is ordered by attribute id, and so are the rows; the cast drops any fraction.
    for (const auto& [buff, value] : calJingGongAddProperty(soldierPieces(position))) {
        const std::string name = BuffSystem::instance().getBuffNameById(buff).name;
        rows.emplace_back(name, BuffSystem::getBuffCurValueById(buff, static_cast<long long>(value)));
    }
    JingGongShipInfoPanel::open(rows);
}

std::vector<JingGongSystem::Piece> JingGongSystem::soldierPieces(int position) {
    std::vector<Piece> out;
    const auto& list = ShipOptData::instance().getSoliderList();
    if (position < 1 || position > static_cast<int>(list.size())) return out;
    const auto& slots = list[static_cast<std::size_t>(position - 1)].soliderdata.seikolist;
    for (int type = 1; type <= 4 && type <= static_cast<int>(slots.size()); ++type) {
        const auto& id = slots[static_cast<std::size_t>(type - 1)];
        if (id.empty() || id == "0") continue;
        for (const auto& e : JinggongOptData::instance().getTypeList(type)) {
            // A slot whose id is not found in the list of its type adds no piece, so it counts for
            // neither values nor sets.
            if (e->serverData.id() != id) continue;
            const auto& d = e->serverData;
            // A red piece counts as remould level 6 whatever its own level, which is the threshold
            // for red in the set count.
            Piece p{d.seikoid(), d.upgradelevel(), d.isred() ? 6 : d.remouldlevel(), {}};
            for (int i = 0; i < 4; ++i) p.buffvaluelist.push_back(i < d.buffvaluelist_size() ? d.buffvaluelist(i) : 0);
            out.push_back(std::move(p));
        }
    }
    return out;
}

}  // namespace kh
