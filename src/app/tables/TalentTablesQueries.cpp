// The queries of the talent, training, level and medal-piece tables.
#include <iterator>

#include "app/tables/ShipTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/TableText.h"
#include "app/tables/TalentTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/TacticTrainOptData.h"
#include "app/models/TalentOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/models/needs/BattleNeeds.h"

namespace kh {

using library::toint;

namespace {

std::string text(std::string_view key, std::initializer_list<LangArg> args = {}) {
    return Config_LocaleText::instance().lang(key, args);
}

// The bonus ids of the talent totals: key, the slots that count for it, the
// fraction key (95-99) and the divisor of its rate text (0: a plain number).
struct Bonus {
    int id;
    const char* key;
    std::initializer_list<int> slots;
    const char* fraction;
    int rateDivisor;
};
const Bonus BONUSES[] = {
    {1, "huogong", {1}, nullptr, 0},         {3, "baogong", {1, 2}, nullptr, 0},
    {5, "huofang", {1, 2}, nullptr, 0},      {7, "baofang", {2}, nullptr, 0},
    {9, "shengming", {1, 3}, nullptr, 0},    {11, "sudu", {1}, nullptr, 0},
    {13, "mingzhong", {1}, nullptr, 10},     {15, "shanbi", {1}, nullptr, 10},
    {17, "baoji", {1}, nullptr, 10},         {19, "jianren", {1}, nullptr, 10},
    {95, "shijiezhanyi", {1}, "shijiezhanyiPercent", 100},
    {96, "gangkouGold", {1}, "gangkouGoldPercent", 100},
    {97, "gold", {1}, "goldPercent", 100},
    {98, "add", {1}, "addPercent", 100},
    {99, "exp", {1}, "expPercent", 100},
};

const Bonus* bonusOf(int id) {
    for (const auto& b : BONUSES)
        if (b.id == id) return &b;
    return nullptr;
}

TelentDataLib::Totals zeroTotals() {
    TelentDataLib::Totals t;
    for (const auto& b : BONUSES) {
        t[b.key] = 0.0;
        if (b.fraction != nullptr) t[b.fraction] = 0.0;
    }
    return t;
}

void toRateTexts(TelentDataLib::Totals& t) {
    for (const auto& b : BONUSES)
        if (b.rateDivisor != 0) t[b.key] = library::percentText(std::get<double>(t[b.key]) / b.rateDivisor);
}

// The sum of the first `level` elements of a per-level list.
long long levelSum(const std::vector<std::string>& values, int level) {
    long long sum = 0;
    for (int i = 0; i < level && static_cast<std::size_t>(i) < values.size(); ++i)
        sum += toint(values[static_cast<std::size_t>(i)]);
    return sum;
}

std::string talentName(int id) {
    auto row = TelentDataLib::getDataById(id);
    return row ? row->name : std::string();
}

}  // namespace

// ---------------------------------------------------------------- TelentDataLib

int TelentDataLib::level() const {
    return TalentOptData::instance().getLevel(id);
}

bool TelentDataLib::unuse() const { return TalentOptData::instance().getUnuse(id); }

void TelentDataLib::processServerData(const google::protobuf::RepeatedPtrField<msg::TalentData>& records) {
    TalentOptData::instance().processServerData(records);
}

void TelentDataLib::processServerRedFlagData(const google::protobuf::RepeatedField<google::protobuf::int32>& ids) {
    TalentOptData::instance().processServerRedFlagData(ids);
}

namespace {
std::pair<TelentDataLib::Totals, std::map<int, TelentDataLib::Totals>> buildTotals() {
    auto totals = zeroTotals();
    std::map<int, TelentDataLib::Totals> own;
    TelentDataLib::walkFromOne([&](const TelentDataLib::Ptr& row) {
        auto mine = zeroTotals();
        const int lv = row->level();
        const std::pair<int, const library::List<std::string>*> slots[] = {
            {row->addBuff1, &row->addValues1}, {row->addBuff2, &row->addValues2}, {row->addBuff3, &row->addValues3}};
        for (int s = 0; s < 3; ++s) {
            const Bonus* b = bonusOf(slots[s].first);
            if (b == nullptr) continue;
            if (std::find(b->slots.begin(), b->slots.end(), s + 1) == b->slots.end()) continue;
            const double amount = static_cast<double>(levelSum(*slots[s].second, lv));
            totals[b->key] = std::get<double>(totals[b->key]) + amount;
            mine[b->key] = amount;
            if (b->fraction != nullptr) {
                totals[b->fraction] = std::get<double>(totals[b->fraction]) + amount / 10000;
                mine[b->fraction] = amount / 10000;
            }
        }
        toRateTexts(mine);
        own[row->id] = std::move(mine);
    });
    toRateTexts(totals);
    return {std::move(totals), std::move(own)};
}
}  // namespace

TelentDataLib::Totals TelentDataLib::getTotalData() { return buildTotals().first; }

std::map<int, TelentDataLib::Totals> TelentDataLib::getCertainDataList() { return buildTotals().second; }

std::optional<TelentDataLib::Value> TelentDataLib::getOneValue(const Totals& totals, int buffId) {
    const Bonus* b = bonusOf(buffId);
    if (b == nullptr || buffId > 19) return std::nullopt;
    auto it = totals.find(b->key);
    if (it == totals.end()) return std::nullopt;
    return it->second;
}

TelentDataLib::Value TelentDataLib::getBuffValue(int buffId, double value) {
    if (buffId == 13 || buffId == 15 || buffId == 17 || buffId == 19) return library::percentText(value / 10);
    if (buffId >= 95 && buffId <= 99) return library::percentText(value / 100);
    return value;
}

std::pair<TelentDataLib::Color, std::string> TelentDataLib::getConditionStr(const TelentDataLib& row) {
    const Color color = row.level() == -1 ? GREY : ORANGE;
    const int v = row.getValue;
    switch (row.getType) {
        case 1: {
            const std::string digits = std::to_string(v);
            const long long n = toint(std::string_view(digits).substr(0, 2)) - 9;
            auto stage = StageDataLib::getDataById(v);
            return {color, text("panel_telent_condition1", {n}) + (stage ? stage->name : std::string())};
        }
        case 2: return {color, text("panel_telent_condition2", {static_cast<long long>(v)})};
        case 3: {
            auto rank = MilitaryRankDataLib::getDataByid(v);
            return {color, text("panel_telent_condition3") + (rank ? rank->name : std::string())};
        }
        case 4:
            return {color, text("panel_telent_condition4",
                                {static_cast<long long>(v / 100 % 100), static_cast<long long>(v % 100)})};
        default: return {color, std::string()};
    }
}

std::pair<TelentDataLib::Color, std::string> TelentDataLib::getActStr(const TelentDataLib& row) {
    const std::string needs = text("panel_telent_actStr1", {static_cast<long long>(row.activateLevel)});
    if (row.activateType == 1) {
        const int playerLevel = PlayerOptData::instance().getLevel();
        return {playerLevel < row.activateLevel ? GREY : ORANGE, text("panel_telent_actStr2") + needs};
    }
    auto pre = getDataById(row.preTalent);
    const int preLevel = pre ? pre->level() : -1;
    return {preLevel < row.activateLevel ? GREY : ORANGE, talentName(row.preTalent) + needs};
}

std::string TelentDataLib::getUpgradeStr(const TelentDataLib& row) {
    const int lv = row.level();
    if (lv == row.levelLimit) return text("panel_parts_upgrade_txt_lvlmax");
    if (row.levelUpLimit.empty()) return text("panel_telent_upgrade1");
    // Element `level` (from 1) of the list; a talent at level 0 or below has no
    // such element and shows the first one.
    const std::size_t at = lv >= 1 ? static_cast<std::size_t>(lv) - 1 : 0;
    const long long need = at < row.levelUpLimit.size() ? toint(row.levelUpLimit[at]) : 0;
    return talentName(row.preTalent) + text("panel_telent_actStr1", {need});
}

// ---------------------------------------------------------------- tactic training

bool TacticTrainAchieveDataLib::achieved() const {
    return TacticTrainOptData::instance().isAchieved(id);
}

std::map<int, long long> TacticTrainAchieveDataLib::getTotalBuffData() {
    std::map<int, long long> out;
    forEachRow([&](const Ptr& row) {
        const bool reached = row->achieved();
        for (std::size_t i = 0; i < row->buffers.size(); ++i) {
            auto& sum = out[static_cast<int>(toint(row->buffers[i]))];
            if (reached && i < row->buffValues.size()) sum += toint(row->buffValues[i]);
        }
    });
    return out;
}

std::string TacticTrainAchieveDataLib::getBuffDescStr(const TacticTrainAchieveDataLib& row, std::string_view separator) {
    std::string out;
    auto& buffs = modelneeds::Battle::get();
    for (std::size_t i = 0; i < row.buffers.size(); ++i) {
        const int buffId = static_cast<int>(toint(row.buffers[i]));
        const long long value = i < row.buffValues.size() ? toint(row.buffValues[i]) : 0;
        if (i > 0) out += separator;
        out += buffs.getBuffNameById(buffId);
        out += "+";
        out += buffs.getBuffValueByIdEx(buffId, value);
    }
    return out;
}

// ---------------------------------------------------------------- player levels

int UserExpDataLib::getMaxExpByLevel(int level) {
    auto next = get(level + 1);
    return next ? next->exp : 0;
}

namespace {
// The row of a level; a level past the table's last row keeps the last row's
// limits (the table need not reach the level cap).
UserExpDataLib::Ptr levelRow(int level) {
    if (auto row = UserExpDataLib::get(level)) return row;
    const auto& rows = UserExpDataLib::all();
    if (rows.empty()) return nullptr;
    const auto& last = *std::prev(rows.end());
    return level > last.first ? last.second : nullptr;
}
}  // namespace

int UserExpDataLib::getSpeedUpLv(int level) {
    auto row = levelRow(level);
    return row ? row->speedUpLv : 1;
}

UserExpDataLib::SpeedUp UserExpDataLib::checkSpeedUpLv(int level, int speed) {
    if (auto row = levelRow(level); row && row->speedUpLv >= speed) return {SpeedUp::Kind::Open, 0};
    if (auto opens = findFromOne([speed](const UserExpDataLib& r) { return r.speedUpLv == speed; }))
        return {SpeedUp::Kind::LockedUntil, opens->level};
    return {SpeedUp::Kind::Never, 0};
}

// ---------------------------------------------------------------- medal pieces

int medalpieceDataLib::getPiecesCount(int medalId) {
    int n = 0;
    forEachRow([&](const Ptr& row) {
        if (library::pieceOf(row->id, medalId)) ++n;
    });
    return n;
}

}  // namespace kh
