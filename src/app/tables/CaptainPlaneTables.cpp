/*
 * Binds the columns of the captain event, offer, exchange and skill tables and of the aircraft
 * tables to their row classes. Each schema() creates one static binding on first use and returns a
 * reference to it from then on. Most columns go straight into a member; the score ladder of the
 * captain event is filled by a row step attached with then(). Some columns are lists paired by
 * position, and the query methods of these classes rely on that pairing.
 */
#include "app/tables/CaptainPlaneTables.h"

namespace kh {

using library::Schema;

const Schema<PlaneDataLib>& PlaneDataLib::schema() {
    using T = PlaneDataLib;
    // remouldAddId and remouldAddValue are parallel lists: the value at place i belongs to the id
    // at place i. dealStarUpAttrs() reads them from the lower stars to build the totals, so a
    // change to one row also shifts the attributes of the higher stars of that aircraft. Columns 7
    // to 11 hold the row's own values, before those gains.
    static const auto s = Schema<T>("PlaneDataLib", "planeData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::country)
                          .col(4, &T::quality)
                          .col(5, &T::remouldMaterial)
                          .col(6, &T::remouldGold)
                          .col(7, &T::hp)
                          .col(8, &T::fire)
                          .col(9, &T::explosion)
                          .col(10, &T::fireDef)
                          .col(11, &T::explosionDef)
                          .col(12, &T::skilllimit)
                          .col(13, &T::planeskill)
                          .col(14, &T::remouldId)
                          .col(15, &T::remouldLv)
                          .col(16, &T::remouldAddId)
                          .col(17, &T::remouldAddValue)
                          .col(18, &T::modelId)
                          .col(19, &T::dirId)
                          .localised(20, &T::desc)
                          .col(21, &T::decomposition)
                          .col(22, &T::remouldLimit);
    return s;
}

const Schema<PlanePieceDataLib>& PlanePieceDataLib::schema() {
    using T = PlanePieceDataLib;
    // planeId is the link from a piece to its aircraft. It is bound as a plain number here, with
    // no ref() declared for it.
    static const auto s = Schema<T>("PlanePieceDataLib", "planePieceData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::country)
                          .col(4, &T::quality)
                          .col(5, &T::pieceNum)
                          .localised(6, &T::desc)
                          .localised(7, &T::fullname)
                          .col(8, &T::planeId);
    return s;
}

const Schema<PlaneBuildDataLib>& PlaneBuildDataLib::schema() {
    using T = PlaneBuildDataLib;
    // The nine columns have the same order and member names as those of CaptainRecruitDataLib, so
    // the two layouts can be compared side by side.
    static const auto s = Schema<T>("PlaneBuildDataLib", "planeBuildData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::freeCount)
                          .col(4, &T::cd)
                          .col(5, &T::itemId)
                          .col(6, &T::freeItemId)
                          .col(7, &T::credit)
                          .col(8, &T::creditforten)
                          .col(9, &T::gamblegold);
    return s;
}

const Schema<PlaneBuildRndDataLib>& PlaneBuildRndDataLib::schema() {
    using T = PlaneBuildRndDataLib;
    static const auto s = Schema<T>("PlaneBuildRndDataLib", "planeBuildRndData.txt")
                          .col(1, &T::id)
                          .col(2, &T::type)
                          .col(3, &T::planeid);
    return s;
}

const Schema<PlaneCollectionDataLib>& PlaneCollectionDataLib::schema() {
    using T = PlaneCollectionDataLib;
    // buffType and buffValue are single numbers here, unlike the buff lists of
    // PlaneTeamTitleDataLib.
    static const auto s = Schema<T>("PlaneCollectionDataLib", "planeCollection.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::buffType)
                          .col(4, &T::buffValue)
                          .col(5, &T::order)
                          .col(6, &T::offsetX);
    return s;
}

const Schema<PlaneTeamTitleDataLib>& PlaneTeamTitleDataLib::schema() {
    using T = PlaneTeamTitleDataLib;
    // addBuffId and addBuffValue are parallel lists too. getBuffDescStr() walks the ids and takes
    // the value at the same place, so the id list decides how many buffs a title shows.
    static const auto s = Schema<T>("PlaneTeamTitleDataLib", "planeTeamTitle.txt")
                          .col(1, &T::id)
                          .col(2, &T::remouldLv)
                          .col(3, &T::addBuffId)
                          .col(4, &T::addBuffValue)
                          .localised(5, &T::name)
                          .col(6, &T::quality);
    return s;
}

const Schema<captainActivityDataLib>& captainActivityDataLib::schema() {
    using T = captainActivityDataLib;
    // Columns 7 and 8 have no col() of their own. The scores must be sorted while each keeps its
    // award, which needs both raw columns at once, so sortScoreAwards() reads them from the fields
    // and fills score and scoreAward together.
    static const auto s = Schema<T>("captainActivityDataLib", "captainActivityData.txt")
                          .col(1, &T::id)
                          .col(2, &T::captainid)
                          .col(3, &T::captainicon)
                          .col(4, &T::titleicon)
                          .col(5, &T::rankstart)
                          .localised(6, &T::captainname)
                          .then(sortScoreAwards);
    return s;
}

const Schema<captainChargeDataLib>& captainChargeDataLib::schema() {
    using T = captainChargeDataLib;
    // The id doubles as a captain id: the queries pass it to CaptainDataLib to learn the captain's
    // country. getDataBytype() selects by type and sorts by captain, without reading the order
    // column.
    static const auto s = Schema<T>("captainChargeDataLib", "captainChargeData.txt")
                          .col(1, &T::id)
                          .col(2, &T::type)
                          .col(3, &T::count)
                          .col(4, &T::order);
    return s;
}

const Schema<captainChargeCountLib>& captainChargeCountLib::schema() {
    using T = captainChargeCountLib;
    // The row of count 25 is the fallback of getDataBtId(): if 40 has no row, asking for 40
    // returns the row of 25. Dropping that row from the file would leave such counts without a
    // result.
    static const auto s = Schema<T>("captainChargeCountLib", "captainChargeCount.txt")
                          .col(1, &T::count)
                          .col(2, &T::per);
    return s;
}

const Schema<captainExchangeDataLib>& captainExchangeDataLib::schema() {
    using T = captainExchangeDataLib;
    static const auto s = Schema<T>("captainExchangeDataLib", "captainExchange.txt")
                          .col(1, &T::id)
                          .col(2, &T::value)
                          .col(3, &T::cost);
    return s;
}

const Schema<captainExchangeSecretDataLib>& captainExchangeSecretDataLib::schema() {
    using T = captainExchangeSecretDataLib;
    // The number that getDataByid() takes is matched against the table's row key, not against
    // itemid, which is a separate column.
    static const auto s = Schema<T>("captainExchangeSecretDataLib", "captainExchangeSecret.txt")
                          .col(1, &T::index)
                          .col(2, &T::type)
                          .col(3, &T::itemid)
                          .col(4, &T::count)
                          .col(5, &T::costDiamond)
                          .col(6, &T::costSoul)
                          .col(7, &T::rnd)
                          .col(8, &T::remarks);
    return s;
}

const Schema<captainSkillDataLib>& captainSkillDataLib::schema() {
    using T = captainSkillDataLib;
    // buffType and buffValue are kept as strings, so code that needs numbers from them has to
    // convert them itself.
    static const auto s = Schema<T>("captainSkillDataLib", "captainSkill.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .localised(3, &T::describe)
                          .col(4, &T::appearTime)
                          .col(5, &T::appearParam)
                          .col(6, &T::target)
                          .col(7, &T::appearCount)
                          .col(8, &T::buffType)
                          .col(9, &T::buffValue)
                          .col(10, &T::skilIcon);
    return s;
}

}  // namespace kh
