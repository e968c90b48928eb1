// The queries of the medal, decoration and precision-equipment tables.
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/TableText.h"
#include "app/models/MedalOptData.h"

namespace kh {

namespace {
int medalLevel() { return MedalOptData::instance().getMedal(); }
}  // namespace

// ---------------------------------------------------------------- MedalDataLib

MedalDataLib::Ptr MedalDataLib::getNextMedalData() { return getDataByMedal(medalLevel() + 1); }

void MedalDataLib::processServerData(const msg::DseMedalData& pkg) {
    MedalOptData::instance().processServerData(pkg);
}
int MedalDataLib::getJuniorstar() { return MedalOptData::instance().getJuniorstar(); }
int MedalDataLib::getSeniorstar() { return MedalOptData::instance().getSeniorstar(); }
int MedalDataLib::getMedal() { return medalLevel(); }
void MedalDataLib::setIsOpen(bool open) {
    MedalOptData::instance().setIsOpen(open);
}
bool MedalDataLib::getIsOpen() { return MedalOptData::instance().getIsOpen(); }
void MedalDataLib::setIsToOpen(bool toOpen) {
    MedalOptData::instance().setIsToOpen(toOpen);
}
bool MedalDataLib::getIsToOpen() { return MedalOptData::instance().getIsToOpen(); }

// ---------------------------------------------------------------- decorations

std::optional<MedalDecDataLib> MedalDecDataLib::getDataById(int id) {
    auto row = get(id);
    if (!row) return std::nullopt;
    return *row;
}

void MedalDecExpDataLib::afterLoad(const Map&, Derived& d) {
    std::array<long long, 4> total{};
    walkFromOne([&](const Ptr& row) {
        const std::array<long long, 4> cost{row->exp1, row->exp2, row->exp3, row->exp4};
        for (std::size_t i = 0; i < 4; ++i) total[i] += cost[i];
        d.costs.push_back(cost);
        d.totals.push_back(total);
    });
}

namespace {
// The experience column of a quality (2 ... 5), or -1 for none.
int expColumn(int quality) { return quality >= 2 && quality <= 5 ? quality - 2 : -1; }
}  // namespace

int MedalDecExpDataLib::getLevelByExp(long long exp, int quality) {
    const int col = expColumn(quality);
    if (col < 0) return 1;
    const auto& costs = derived().costs;
    if (costs.empty()) return 1;
    int level = static_cast<int>(costs.size());
    for (std::size_t k = 0; k < costs.size(); ++k) {
        exp -= costs[k][static_cast<std::size_t>(col)];
        if (exp < 0) {
            level = static_cast<int>(k);
            break;
        }
        if (exp == 0) {
            level = static_cast<int>(k) + 1;
            break;
        }
    }
    return std::max(level, 1);
}

// ---------------------------------------------------------------- precision equipment

void SeikoupgradeDataLib::readCosts(SeikoupgradeDataLib& row, const library::Fields& f, const library::LoadContext&) {
    for (int entry = 2; entry <= 5; ++entry) {
        const int column = 2 * (entry - 1);
        row.upCostgold[entry] = std::string(f[column].text);
        row.upCostitem[entry] = std::string(f[column + 1].text);
    }
}

}  // namespace kh
