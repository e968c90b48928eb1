/*
 * Describes the captain tables, from base attributes and pieces to upgrade costs, retirement and
 * recruitment, and answers a few lookups on them. Each schema() keeps one static binding of column
 * numbers to members, built on first call and shared afterwards. The binding also declares which
 * members refer to rows of other tables. Lookups by a column other than the key walk the rows,
 * while the retirement lookup goes straight by key. The last function puts every row type bound
 * here into the registry.
 */
#include "app/tables/CaptainTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

const Schema<CaptainDataLib>& CaptainDataLib::schema() {
    using T = CaptainDataLib;
    // Columns 7 to 16 alternate between a basic value and its upgrade step, in five pairs: HP in 7
    // and 8, fire attack in 9 and 10, and so on. promoteType2 stands in column 32, far from
    // promoteType in column 17, so a member's number cannot be guessed from its neighbours. The
    // ref() calls name their tables as strings, which the compiler does not check: a renamed row
    // class must be followed up here by hand.
    static const auto s = Schema<T>("CaptainDataLib", "captainData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::picture)
                              .col(4, &T::country)
                              .col(5, &T::goodat)
                              .col(6, &T::quality)
                              .col(7, &T::basicHp)
                              .col(8, &T::upgradeAddHp)
                              .col(9, &T::basicFireAttack)
                              .col(10, &T::upgradeAddFireAttack)
                              .col(11, &T::basicExplosionAttack)
                              .col(12, &T::upgradeAddExplosionAttack)
                              .col(13, &T::basicFireDefen)
                              .col(14, &T::upgradeAddFireDefen)
                              .col(15, &T::basicExpDefen)
                              .col(16, &T::upgradeAddExpDefen)
                              .col(17, &T::promoteType)
                              .col(18, &T::promoteValue)
                              .col(19, &T::activeType1)
                              .col(20, &T::activeValue1)
                              .col(21, &T::activeType2)
                              .col(22, &T::activeValue2)
                              .col(23, &T::promoteCostSoul)
                              .col(24, &T::promoteCostGold)
                              .col(25, &T::turnPiece)
                              .col(26, &T::pieceId)
                              .col(27, &T::pieceNum)
                              .localised(28, &T::introduction)
                              .col(29, &T::activeLvLimit1)
                              .col(30, &T::activeLvLimit2)
                              .col(31, &T::pictureSmall)
                              .col(32, &T::promoteType2)
                              .col(33, &T::matchShip)
                              .col(34, &T::promoteCostCaptainSoul)
                              .col(35, &T::promoteCostMaterial)
                              .col(36, &T::captainSkill)
                              .ref(&T::pieceId, "CaptainPieceDataDataLib", "pieceId")
                              .ref(&T::promoteType2, "AdvancedBuffLib", "promoteType2")
                              .ref(&T::captainSkill, "SkillDataLib", "captainSkill");
    return s;
}

// pieceId is not what get() looks up, so this walks the table and costs time in proportion to its
// size. Callers must be ready for an empty Ptr when no captain uses the piece.
CaptainDataLib::Ptr CaptainDataLib::getDataBtPieceId(int pieceId) {
    Ptr found;
    forEachRow([&](const Ptr& row) {
        // The test on found keeps the first match; without it, a later captain with the same
        // pieceId would replace it. The walk still runs to the end.
        if (!found && row->pieceId == pieceId) found = row;
    });
    return found;
}

// Tells which advanced buffs a captain has at a promotion level, in the order of promoteType2. The
// result is a new list, empty when the level is too low or the captain has no such buffs.
std::vector<int> CaptainDataLib::advancedBuffsAt(int promotionLevel) const {
    std::vector<int> out;
    // Place i opens at level i + 2. With three buffs, level 1 gives none, level 2 the first, level
    // 3 the first two, and level 4 or more all three. The place in the list sets the level, so
    // reordering the column changes when each buff opens. The cast keeps the comparison signed, so
    // a negative level gives none rather than all.
    for (std::size_t i = 0; i < promoteType2.size(); ++i)
        if (promotionLevel >= static_cast<int>(i) + 2) out.push_back(promoteType2[i]);
    return out;
}

const Schema<AdvancedBuffLib>& AdvancedBuffLib::schema() {
    using T = AdvancedBuffLib;
    // The id is what the promoteType2 entries of a captain refer to, so renumbering a row here
    // means changing the captains that list it.
    static const auto s = Schema<T>("AdvancedBuffLib", "AdvancedbuffData.txt")
                              .col(1, &T::id)
                              .col(2, &T::buffType1)
                              .col(3, &T::buffValue1)
                              .localised(4, &T::des);
    return s;
}

const Schema<CaptainPieceDataDataLib>& CaptainPieceDataDataLib::schema() {
    using T = CaptainPieceDataDataLib;
    // Pieces and captains point at each other: captainId here, pieceId in CaptainDataLib. Each
    // side is a column of its own, so moving a piece to another captain means editing both files.
    static const auto s = Schema<T>("CaptainPieceDataDataLib", "captainPieceData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::captainCountry)
                              .col(4, &T::icon)
                              .col(5, &T::quality)
                              .localised(6, &T::desc_l)
                              .localised(7, &T::fullname_l)
                              .col(8, &T::captainId)
                              .col(9, &T::stageDataId)
                              .col(10, &T::stageSpecialDataId)
                              .col(11, &T::LimitCaptain)
                              .col(12, &T::captainExchange)
                              .ref(&T::captainId, "CaptainDataLib", "captainId");
    return s;
}

// The counterpart of getDataBtPieceId(), going by the piece's own captainId column. The two agree
// only while both files name the same pair.
CaptainPieceDataDataLib::Ptr CaptainPieceDataDataLib::getDataByCaptainId(int captainId) {
    Ptr found;
    forEachRow([&](const Ptr& row) {
        // If several pieces name one captain, the first one visited wins.
        if (!found && row->captainId == captainId) found = row;
    });
    return found;
}

const Schema<CaptainCollectionDataLib>& CaptainCollectionDataLib::schema() {
    using T = CaptainCollectionDataLib;
    // Ename and date are localised, whereas name in column 2 is bound as it stands.
    static const auto s = Schema<T>("CaptainCollectionDataLib", "captainCollection.txt")
                              .col(1, &T::id)
                              .col(2, &T::name)
                              .col(3, &T::buffType)
                              .col(4, &T::buffValue)
                              .localised(5, &T::Ename)
                              .localised(6, &T::date)
                              .col(7, &T::order);
    return s;
}

const Schema<CaptainUpgradeData>& CaptainUpgradeData::schema() {
    using T = CaptainUpgradeData;
    // Two runs of six costs: upgradeCostN is in column N + 1 and upgradeCostSoulN in column N + 7.
    // For N = 3 that makes columns 4 and 10. A seventh cost added to the first run would shift the
    // whole second run.
    static const auto s = Schema<T>("CaptainUpgradeData", "captainUpgradeData.txt")
                              .col(1, &T::level)
                              .col(2, &T::upgradeCost1)
                              .col(3, &T::upgradeCost2)
                              .col(4, &T::upgradeCost3)
                              .col(5, &T::upgradeCost4)
                              .col(6, &T::upgradeCost5)
                              .col(7, &T::upgradeCost6)
                              .col(8, &T::upgradeCostSoul1)
                              .col(9, &T::upgradeCostSoul2)
                              .col(10, &T::upgradeCostSoul3)
                              .col(11, &T::upgradeCostSoul4)
                              .col(12, &T::upgradeCostSoul5)
                              .col(13, &T::upgradeCostSoul6);
    return s;
}

const Schema<CaptainRetireDataLib>& CaptainRetireDataLib::schema() {
    using T = CaptainRetireDataLib;
    // quality serves as the key, as the get(quality) in getJieGuData() shows.
    static const auto s = Schema<T>("CaptainRetireDataLib", "captainRetireData.txt")
                              .col(1, &T::quality)
                              .col(2, &T::type)
                              .col(3, &T::count);
    return s;
}

// Returns nullopt for a quality without a row, which lets a caller tell that case from a row whose
// count is 0.
std::optional<std::pair<int, int>> CaptainRetireDataLib::getJieGuData(int quality) {
    auto row = get(quality);
    if (!row) return std::nullopt;
    // The count comes first, the reverse of the file's column order: a row with type 2 and count
    // 50 gives {50, 2}. Both halves are int, so swapping them by mistake would still compile.
    return std::make_pair(row->count, row->type);
}

const Schema<CaptainRecruitDataLib>& CaptainRecruitDataLib::schema() {
    using T = CaptainRecruitDataLib;
    // itemId and freeItemId both refer to ItemDataLib. They are separate columns with a ref()
    // each, so either can name a different item.
    static const auto s = Schema<T>("CaptainRecruitDataLib", "CaptainRecruitData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::freeCount)
                              .col(4, &T::cd)
                              .col(5, &T::itemId)
                              .col(6, &T::freeItemId)
                              .col(7, &T::credit)
                              .col(8, &T::creditforten)
                              .col(9, &T::gamblegold)
                              .ref(&T::itemId, "ItemDataLib", "itemId")
                              .ref(&T::freeItemId, "ItemDataLib", "freeItemId");
    return s;
}

const Schema<CaptainRecruitExchangeDataLib>& CaptainRecruitExchangeDataLib::schema() {
    using T = CaptainRecruitExchangeDataLib;
    // propid is bound without a ref(), next to a separate type column.
    static const auto s = Schema<T>("CaptainRecruitExchangeDataLib", "CaptainRecruitExchange.txt")
                              .col(1, &T::id)
                              .col(2, &T::money)
                              .col(3, &T::type)
                              .col(4, &T::propid)
                              .col(5, &T::propcount)
                              .col(6, &T::timeslimit);
    return s;
}

const Schema<CaptainExchangePriceDataLib>& CaptainExchangePriceDataLib::schema() {
    using T = CaptainExchangePriceDataLib;
    static const auto s = Schema<T>("CaptainExchangePriceDataLib", "captainExchangePrice.txt")
                              .col(1, &T::time)
                              .col(2, &T::price1)
                              .col(3, &T::price2);
    return s;
}

// CaptainDataLib is added before AdvancedBuffLib and CaptainPieceDataDataLib, though its schema
// refers to both. The names in ref() are strings, so the schema needs neither class when it is
// built.
void library::addCaptainTables(library::TableRegistry& r) {
    r.add<CaptainDataLib>();
    r.add<AdvancedBuffLib>();
    r.add<CaptainPieceDataDataLib>();
    r.add<CaptainCollectionDataLib>();
    r.add<CaptainUpgradeData>();
    r.add<CaptainRetireDataLib>();
    r.add<CaptainRecruitDataLib>();
    r.add<CaptainRecruitExchangeDataLib>();
    r.add<CaptainExchangePriceDataLib>();
}

}  // namespace kh
