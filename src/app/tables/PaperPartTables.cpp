/*
 * Binds the columns of the blueprint, part and refit files to the members of their row classes.
 * Each schema() builds its description once, on the first call, in a function-local static, and
 * later calls return the same object, which is why handing out a reference is sound. The chain
 * starts from a temporary, so s is declared as a value and not as a reference. A col() call pairs
 * a column number with a member pointer, so the numbers must follow the file's layout, while the
 * order of the calls need not. A ref() call names the table that a member's value points into.
 */
#include "app/tables/PaperPartTables.h"

namespace kh {

using library::Schema;

// Columns 12 to 17 are missing from the chain because readDerived takes them itself and scales
// them; column 8 is bound to nothing. readDerived also builds the icon name from shipType, so
// column 7 has to be in the row before it runs.
const Schema<PaperDataLib>& PaperDataLib::schema() {
    using T = PaperDataLib;
    static const auto s = Schema<T>("PaperDataLib", "paperData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::quality)
                          .col(4, &T::shipId)
                          .col(5, &T::pieceId)
                          .col(6, &T::pieceCount)
                          .col(7, &T::shipType)
                          .col(9, &T::order)
                          .col(10, &T::buffType)
                          .col(11, &T::buffValue)
                          .col(18, &T::stageDataId)
                          .col(19, &T::stageSpecialDataId)
                          .col(20, &T::LimitShip)
                          .col(21, &T::recommendCaptain)
                          .col(22, &T::Blackgold)
                          .col(23, &T::canDrop)
                          .then(readDerived)
                          .ref(&T::shipId, "ShipDataLib", "shipId")
                          .ref(&T::pieceId, "PaperPieceDataLib", "pieceId");
    return s;
}

// paperId points back to PaperDataLib, whose pieceId points here. As the two tables refer to each
// other, neither loading order lets both links be resolved while rows are being read; that has to
// wait until both are loaded. The last string of ref() repeats the member's name, and the compiler
// doesn't check it, so a rename must change it by hand.
const Schema<PaperPieceDataLib>& PaperPieceDataLib::schema() {
    using T = PaperPieceDataLib;
    static const auto s = Schema<T>("PaperPieceDataLib", "paperPieceData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::shipType)
                          .col(4, &T::icon)
                          .col(5, &T::quality)
                          .localised(6, &T::desc_l)
                          .localised(7, &T::fullname)
                          .col(8, &T::paperId)
                          .ref(&T::paperId, "PaperDataLib", "paperId");
    return s;
}

// getDataByQuality passes the quality to get() as the key, so a lookup gives one row per quality
// and type can't be used to choose between rows.
const Schema<PaperSaleDataLib>& PaperSaleDataLib::schema() {
    using T = PaperSaleDataLib;
    static const auto s = Schema<T>("PaperSaleDataLib", "paperSaleData.txt")
                          .col(1, &T::quality)
                          .col(2, &T::type)
                          .col(3, &T::count);
    return s;
}

// chargeType and type are different columns. getPaperChargeCount sorts offers by chargeType, 1 for
// junior and 2 for senior, and leaves other values out; swapping columns 2 and 3 would still
// compile, as both are ints.
const Schema<PaperChargeDataLib>& PaperChargeDataLib::schema() {
    using T = PaperChargeDataLib;
    static const auto s = Schema<T>("PaperChargeDataLib", "paperChargeData.txt")
                          .col(1, &T::id)
                          .col(2, &T::chargeType)
                          .col(3, &T::type)
                          .col(4, &T::count)
                          .col(5, &T::vipLevel)
                          .col(6, &T::order);
    return s;
}

// price is a percentage and not an amount: getPriceDataByCount returns it, with 100 as the base
// price.
const Schema<PaperChargeCountDataLib>& PaperChargeCountDataLib::schema() {
    using T = PaperChargeCountDataLib;
    static const auto s = Schema<T>("PaperChargeCountDataLib", "paperChargeCount.txt")
                          .col(1, &T::count)
                          .col(2, &T::price);
    return s;
}

// The ids carry meaning: afterLoad groups rows by id / 100, so renumbering a part can move it to
// another group and change what getMaxLevelById returns for both. upgradeValue and
// advance_upgradeValue are optional, so their type can tell a missing value from 0, which the int
// members can't.
const Schema<PartDataLib>& PartDataLib::schema() {
    using T = PartDataLib;
    static const auto s = Schema<T>("PartDataLib", "parts.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::type)
                          .col(4, &T::equipfor)
                          .col(5, &T::quality)
                          .col(6, &T::upgradeType)
                          .col(7, &T::upgradeValue)
                          .col(8, &T::remouldType)
                          .col(9, &T::remouldValue)
                          .col(10, &T::remouldCostPoint)
                          .col(11, &T::decomposepoints)
                          .col(12, &T::icon)
                          .localised(13, &T::desc_l)
                          .col(14, &T::basicValue)
                          .col(15, &T::advance_upgradeValue)
                          .col(16, &T::advance_remouldvalue)
                          .col(17, &T::advance_material)
                          .col(18, &T::recycle_material);
    return s;
}

// part_id takes column 2, so name sits in column 3 here and not in column 2 as in the parts file.
// getPiecesCount groups these rows by their own id and not by part_id.
const Schema<PartspiecesDataLib>& PartspiecesDataLib::schema() {
    using T = PartspiecesDataLib;
    static const auto s = Schema<T>("PartspiecesDataLib", "partspieces.txt")
                          .col(1, &T::id)
                          .col(2, &T::part_id)
                          .localised(3, &T::name)
                          .col(4, &T::icon)
                          .col(5, &T::npc_rate)
                          .col(6, &T::user_rate)
                          .localised(7, &T::desc)
                          .ref(&T::part_id, "PartDataLib", "part_id");
    return s;
}

// The list for quality q is in column q + 1, so quality 3 reads upCost3 from column 4. One cell
// holds several costs, and getUpCostByLevelAndQuiality picks one by its position. A seventh
// quality would need a new member, a column here, and both a new array entry and a higher limit in
// that method.
const Schema<PartsUpgradeDataLib>& PartsUpgradeDataLib::schema() {
    using T = PartsUpgradeDataLib;
    static const auto s = Schema<T>("PartsUpgradeDataLib", "partsUpgradeData.txt")
                          .col(1, &T::level)
                          .col(2, &T::upCost1)
                          .col(3, &T::upCost2)
                          .col(4, &T::upCost3)
                          .col(5, &T::upCost4)
                          .col(6, &T::upCost5)
                          .col(7, &T::upCost6);
    return s;
}

// getDataBySuitCount compares suitCount for equality. With rows for 2 and 4, a count of 3 matches
// neither, so a caller wanting the best set reached has to step down itself.
const Schema<PartSuitDataLib>& PartSuitDataLib::schema() {
    using T = PartSuitDataLib;
    static const auto s = Schema<T>("PartSuitDataLib", "part_suit.txt")
                          .col(1, &T::id)
                          .col(2, &T::suitCount)
                          .col(3, &T::suitValue)
                          .localised(4, &T::des);
    return s;
}

// Items and gold alternate in the file although the calls list them in two groups. For star n the
// item count is in column 3 + 2n and the gold in column 4 + 2n, so star 4 uses 11 and 12.
// SixStarItemCount, in column 17, stands outside that pattern and is separate from Star6ItemCount.
const Schema<ModifyCostDataLib>& ModifyCostDataLib::schema() {
    using T = ModifyCostDataLib;
    static const auto s = Schema<T>("ModifyCostDataLib", "ModifyCost.txt")
                          .col(1, &T::position)
                          .localised(2, &T::name)
                          .col(3, &T::Star0ItemCount)
                          .col(5, &T::Star1ItemCount)
                          .col(7, &T::Star2ItemCount)
                          .col(9, &T::Star3ItemCount)
                          .col(11, &T::Star4ItemCount)
                          .col(13, &T::Star5ItemCount)
                          .col(15, &T::Star6ItemCount)
                          .col(4, &T::Star0GoldCount)
                          .col(6, &T::Star1GoldCount)
                          .col(8, &T::Star2GoldCount)
                          .col(10, &T::Star3GoldCount)
                          .col(12, &T::Star4GoldCount)
                          .col(14, &T::Star5GoldCount)
                          .col(16, &T::Star6GoldCount)
                          .col(17, &T::SixStarItemCount);
    return s;
}

// The value for step n is in column 5 + n, from 5 for modifyBuff0Value to 11 for modifyBuff6Value.
// These values, the weights and Buffid are strings, so callers convert them before calculating;
// skillId and the two costs are ints.
const Schema<ModifyEffectDataLib>& ModifyEffectDataLib::schema() {
    using T = ModifyEffectDataLib;
    static const auto s = Schema<T>("ModifyEffectDataLib", "ModifyEffectData.txt")
                          .col(1, &T::ModifyBuff)
                          .col(2, &T::type)
                          .col(3, &T::Buffid)
                          .col(4, &T::skillId)
                          .col(5, &T::modifyBuff0Value)
                          .col(6, &T::modifyBuff1Value)
                          .col(7, &T::modifyBuff2Value)
                          .col(8, &T::modifyBuff3Value)
                          .col(9, &T::modifyBuff4Value)
                          .col(10, &T::modifyBuff5Value)
                          .col(11, &T::modifyBuff6Value)
                          .localised(12, &T::remarks)
                          .col(13, &T::weight1)
                          .col(14, &T::weight2)
                          .col(15, &T::weight3)
                          .col(16, &T::Openbuffcost)
                          .col(17, &T::Openbuffcostgold);
    return s;
}

const Schema<ModifyLockDataLib>& ModifyLockDataLib::schema() {
    using T = ModifyLockDataLib;
    static const auto s = Schema<T>("ModifyLockDataLib", "ModifyLock.txt")
                          .col(1, &T::number)
                          .col(2, &T::cost);
    return s;
}

// getDataByScore counts both scoremin and scoremax as inside the range. Neighbouring rows
// therefore shouldn't share a bound: with 0 to 100 and 100 to 200, a score of 100 fits both, and
// the walk order decides.
const Schema<ModifyScoreDataLib>& ModifyScoreDataLib::schema() {
    using T = ModifyScoreDataLib;
    static const auto s = Schema<T>("ModifyScoreDataLib", "ModifyScore.txt")
                          .col(1, &T::id)
                          .col(2, &T::scoremin)
                          .col(3, &T::scoremax)
                          .col(4, &T::score);
    return s;
}

// gift is text and has no ref(), so this schema declares no link from it to another table.
const Schema<ModernisationRefitCostDataLib>& ModernisationRefitCostDataLib::schema() {
    using T = ModernisationRefitCostDataLib;
    static const auto s = Schema<T>("ModernisationRefitCostDataLib", "modernisationRefitCost.txt")
                          .col(1, &T::id)
                          .col(2, &T::cost)
                          .col(3, &T::gift);
    return s;
}

}  // namespace kh
