/*
 * Describes how thirteen text tables are read into their row classes; the functions here do no
 * lookup or calculation. Each schema() names a table and its file, then pairs column numbers,
 * counted from 1, with members, using localised() in place of col() for some of the texts. The
 * schemas do not depend on each other, and none of the chains calls ref(), so ids are bound as
 * ordinary columns. One schema leaves the rest of its row to a function through then().
 */
#include "app/tables/MedalSeikoTables.h"

namespace kh {

using library::Schema;

// This class reads decoration.txt, while medalData.txt belongs to MedalDecDataLib. Go by the file
// name in the schema, not by the class name, when looking for a column.
const Schema<MedalDataLib>& MedalDataLib::schema() {
    using T = MedalDataLib;
    static const auto s = Schema<T>("MedalDataLib", "decoration.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::decorationType)
                          .col(4, &T::buff)
                          .col(5, &T::buffValue)
                          .col(6, &T::costType)
                          .col(7, &T::costStars)
                          .col(8, &T::costGold)
                          .col(9, &T::icon);
    // Hands out the one static object, which lives to the end of the program, so callers may keep
    // the reference.
    return s;
}

const Schema<MedalDecDataLib>& MedalDecDataLib::schema() {
    using T = MedalDecDataLib;
    // The numbers, not the order of these lines, decide what a member receives. A column inserted
    // into the file at 11 would move collectid to 12 and push each later number up by one, as far
    // as 29 for adv_buff_value. desc and dec are separate texts, in columns 10 and 23.
    static const auto s = Schema<T>("MedalDecDataLib", "medalData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::equipfor)
                          .col(4, &T::quality)
                          .col(5, &T::medalType)
                          .col(6, &T::buff)
                          .col(7, &T::buffValue)
                          .col(8, &T::exp)
                          .col(9, &T::icon)
                          .localised(10, &T::desc)
                          .col(11, &T::collectid)
                          .col(12, &T::collectbuff)
                          .col(13, &T::collectbuffvalue)
                          .localised(14, &T::desc_collect)
                          .col(15, &T::collecticon)
                          .col(16, &T::icon_1)
                          .col(17, &T::remouldType)
                          .col(18, &T::remouldValue)
                          .col(19, &T::remouldCostPoint)
                          .col(20, &T::decomposepoints)
                          .localised(21, &T::desc_collect_abbr)
                          .col(22, &T::equip_priority)
                          .localised(23, &T::dec)
                          .col(24, &T::adv_cost_exploit_count)
                          .col(25, &T::adv_cost_prop_count)
                          .col(26, &T::adv_update_value)
                          .col(27, &T::adv_buff_type)
                          .col(28, &T::adv_buff_value);
    return s;
}

const Schema<MedalDecExpDataLib>& MedalDecExpDataLib::schema() {
    using T = MedalDecExpDataLib;
    // Column 1 is the level instead of an id. exp1 to exp4 follow it, so a member's column is its
    // own number plus one: exp3 is in column 4.
    static const auto s = Schema<T>("MedalDecExpDataLib", "medalexpData.txt")
                          .col(1, &T::level)
                          .col(2, &T::exp1)
                          .col(3, &T::exp2)
                          .col(4, &T::exp3)
                          .col(5, &T::exp4);
    return s;
}

const Schema<MedalDecDropDataLib>& MedalDecDropDataLib::schema() {
    using T = MedalDecDropDataLib;
    // rnd1 to rnd5 fill columns 2 to 6; a sixth value would go in column 7 and need a member of
    // its own.
    static const auto s = Schema<T>("MedalDecDropDataLib", "medaldropData.txt")
                          .col(1, &T::id)
                          .col(2, &T::rnd1)
                          .col(3, &T::rnd2)
                          .col(4, &T::rnd3)
                          .col(5, &T::rnd4)
                          .col(6, &T::rnd5);
    return s;
}

const Schema<MedalDecSalvageDataLib>& MedalDecSalvageDataLib::schema() {
    using T = MedalDecSalvageDataLib;
    // cost and probability share a row, so one row supplies both and they cannot come from
    // different ids.
    static const auto s = Schema<T>("MedalDecSalvageDataLib", "medalsalvageData.txt")
                          .col(1, &T::id)
                          .col(2, &T::cost)
                          .col(3, &T::probability);
    return s;
}

const Schema<SeikoDataLib>& SeikoDataLib::schema() {
    using T = SeikoDataLib;
    // Related columns come in blocks: the upgrade figures in 6 to 8, the remould ones in 9 to 12,
    // the piece ones in 15 and 16, and the advance ones from 23 on, after gradeLv.
    // remouldcostpoint is all lower case, unlike remouldCostPoint in MedalDecDataLib, so a line
    // copied from one schema to the other does not fit as it stands.
    static const auto s = Schema<T>("SeikoDataLib", "seiko.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::type)
                          .col(4, &T::quality)
                          .col(5, &T::equipfor)
                          .col(6, &T::upgradeType)
                          .col(7, &T::basicValue)
                          .col(8, &T::upgradeValue)
                          .col(9, &T::remouldType)
                          .col(10, &T::remouldValue)
                          .col(11, &T::remouldcostpoint)
                          .col(12, &T::remouldcostseiko)
                          .col(13, &T::traintype)
                          .col(14, &T::decomposepoints)
                          .col(15, &T::pieceID)
                          .col(16, &T::pieceNum)
                          .col(17, &T::groupID)
                          .localised(18, &T::desc)
                          .col(19, &T::icon)
                          .col(20, &T::recoverycost)
                          .localised(21, &T::desc_s)
                          .col(22, &T::gradeLv)
                          .col(23, &T::advanceCostItemNum)
                          .col(24, &T::advanceCostPoint)
                          .col(25, &T::advancegradeLv);
    return s;
}

const Schema<SeikogroupDataLib>& SeikogroupDataLib::schema() {
    using T = SeikogroupDataLib;
    // The inspire columns form two blocks, inspire1 to inspire3 in 5 to 7 and inspire4 to inspire6
    // in 10 to 12, with groupname and groupIcon in between. Counting on from inspire3 would hit
    // groupname in column 8, not inspire4.
    static const auto s = Schema<T>("SeikogroupDataLib", "seikogroup.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::quality)
                          .col(4, &T::seikoid)
                          .col(5, &T::inspire1)
                          .col(6, &T::inspire2)
                          .col(7, &T::inspire3)
                          .localised(8, &T::groupname)
                          .col(9, &T::groupIcon)
                          .col(10, &T::inspire4)
                          .col(11, &T::inspire5)
                          .col(12, &T::inspire6);
    return s;
}

const Schema<SeikopieceDataLib>& SeikopieceDataLib::schema() {
    using T = SeikopieceDataLib;
    // SeikoDataLib has a pieceNum too, there in column 16 and here in column 9. The two are filled
    // from separate files, so a change to one file does not reach the other.
    static const auto s = Schema<T>("SeikopieceDataLib", "seikopiece.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::seikotype)
                          .col(4, &T::icon)
                          .col(5, &T::quality)
                          .localised(6, &T::desc)
                          .localised(7, &T::fullname)
                          .col(8, &T::seikoId)
                          .col(9, &T::pieceNum);
    return s;
}

const Schema<SeikotrainDataLib>& SeikotrainDataLib::schema() {
    using T = SeikotrainDataLib;
    // The cost is spread over two pairs, costItem with costItemCount and costType with costCredit.
    // The four limits come last, after valuebuffid, and only the column number ties each figure to
    // its member, so keep hpLmt, atkLmt, fireDefLmt and explosionDefLmt in the file's order.
    static const auto s = Schema<T>("SeikotrainDataLib", "seikotrain.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::traintype)
                          .col(4, &T::costItem)
                          .col(5, &T::costItemCount)
                          .col(6, &T::costType)
                          .col(7, &T::costCredit)
                          .col(8, &T::valuebuffid)
                          .col(9, &T::hpLmt)
                          .col(10, &T::atkLmt)
                          .col(11, &T::fireDefLmt)
                          .col(12, &T::explosionDefLmt);
    return s;
}

const Schema<SeikoupgradeDataLib>& SeikoupgradeDataLib::schema() {
    using T = SeikoupgradeDataLib;
    // Only level has a fixed column here. Whatever else the row holds is left to readCosts,
    // attached with then(), so a change to the columns after the first concerns that function
    // before it concerns this chain.
    static const auto s = Schema<T>("SeikoupgradeDataLib", "seikoupgrade.txt")
                          .col(1, &T::level)
                          .then(readCosts);
    return s;
}

const Schema<SeikoExchangeDataLib>& SeikoExchangeDataLib::schema() {
    using T = SeikoExchangeDataLib;
    // itemtype, itemid and itemcount belong together and sit in columns 3 to 5. name goes through
    // col(), where SeikoDataLib uses localised() for its own name, so the two texts are not read
    // the same way.
    static const auto s = Schema<T>("SeikoExchangeDataLib", "seikoExchange.txt")
                          .col(1, &T::id)
                          .col(2, &T::costscore)
                          .col(3, &T::itemtype)
                          .col(4, &T::itemid)
                          .col(5, &T::itemcount)
                          .col(6, &T::timeslimit)
                          .col(7, &T::name)
                          .col(8, &T::isflash);
    return s;
}

const Schema<SpyDataLib>& SpyDataLib::schema() {
    using T = SpyDataLib;
    // itemId, credit and gold are three separate columns, so one row can fill more than one of
    // them; the schema sets no priority, and the code using the row has to choose. name_1 is read
    // with col(), not localised().
    static const auto s = Schema<T>("SpyDataLib", "spyData.txt")
                          .col(1, &T::id)
                          .col(2, &T::name_1)
                          .col(3, &T::freeCount)
                          .col(4, &T::cd)
                          .col(5, &T::itemId)
                          .col(6, &T::credit)
                          .col(7, &T::gold);
    return s;
}

const Schema<SpyRollRewardDataLib>& SpyRollRewardDataLib::schema() {
    using T = SpyRollRewardDataLib;
    // type and reward are bound as two independent columns, so how type bears on reward is for the
    // code using the row to decide.
    static const auto s = Schema<T>("SpyRollRewardDataLib", "spyRollReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::record)
                          .col(3, &T::type)
                          .col(4, &T::reward);
    return s;
}

}  // namespace kh
