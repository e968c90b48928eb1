/*
 * Binds the columns of five text tables to C++ members and adds the five row types to a registry.
 * Each schema() builds its binding on the first call, in a function-local static, and later calls
 * return a reference to that same object. A binding pairs column numbers with member pointers;
 * text that is translated goes through localised(), and ref() names another table by a string. The
 * lookups in the row classes then serve rows of the types bound here.
 */
#include "app/tables/CampaignTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

const Schema<AreaDataLib>& AreaDataLib::schema() {
    using T = AreaDataLib;
    // The compiler checks that a member exists on the row type, but nothing ties a number to the
    // right member. A column inserted in the file therefore means renumbering the bindings after
    // it.
    static const auto s = Schema<T>("AreaDataLib", "areaData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::icon)
                              .localised(4, &T::desc)
                              .col(5, &T::posX)
                              .col(6, &T::posY);
    return s;
}

const Schema<CampaignDataLib>& CampaignDataLib::schema() {
    using T = CampaignDataLib;
    // unlockpicture and unlocktalk run in parallel: entry i of the first is the speaker of line i
    // of the second, so both columns have to be edited together. localised() binds a list here,
    // not just single strings.
    static const auto s = Schema<T>("CampaignDataLib", "campaignData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .localised(3, &T::team)
                              .col(4, &T::icon)
                              .localised(5, &T::desc)
                              .col(6, &T::posX)
                              .col(7, &T::posY)
                              .col(8, &T::iconX)
                              .col(9, &T::iconY)
                              .col(10, &T::arrowIcon)
                              .col(11, &T::arrowIconX)
                              .col(12, &T::arrowIconY)
                              .col(13, &T::flipType)
                              .col(14, &T::angle)
                              .col(15, &T::count)
                              .col(16, &T::unlockpicture)
                              .localised(17, &T::unlocktalk);
    return s;
}

const Schema<CartoonstageDataLib>& CartoonstageDataLib::schema() {
    using T = CartoonstageDataLib;
    // The key carries the chapter: stage 7 of chapter 3 has roundid 307. posN sits in column N +
    // 3, so pos1 is column 4 and pos8 is column 11. buff1 and buff2 are lists, while finalBuff and
    // finalBuffValue are two plain strings.
    static const auto s = Schema<T>("CartoonstageDataLib", "CartoonstageData.txt")
                              .col(1, &T::roundid)
                              .col(2, &T::chapter)
                              .localised(3, &T::roundname)
                              .col(4, &T::pos1)
                              .col(5, &T::pos2)
                              .col(6, &T::pos3)
                              .col(7, &T::pos4)
                              .col(8, &T::pos5)
                              .col(9, &T::pos6)
                              .col(10, &T::pos7)
                              .col(11, &T::pos8)
                              .col(12, &T::points)
                              .col(13, &T::buff1)
                              .col(14, &T::buff2)
                              .col(15, &T::ChapterReward)
                              .col(16, &T::paperid)
                              .col(17, &T::finalBuff)
                              .col(18, &T::finalBuffValue)
                              .col(19, &T::CostOil)
                              .col(20, &T::WinReward)
                              .col(21, &T::WinExp)
                              .col(22, &T::WinGold)
                              .localised(23, &T::remarks)
                              .col(24, &T::CartoonCounts);
    return s;
}

const Schema<CartoonstageRankDataLib>& CartoonstageRankDataLib::schema() {
    using T = CartoonstageRankDataLib;
    // Rows are looked up by rankStart alone. For a row covering ranks 4 to 10, getDataById(4)
    // finds it but getDataById(7) does not, so finding the bracket of a rank takes a walk over
    // getData().
    static const auto s = Schema<T>("CartoonstageRankDataLib", "CartoonstageRankData.txt")
                              .col(1, &T::rankStart)
                              .col(2, &T::rankEnd)
                              .col(3, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<CartoonstageScoreDataLib>& CartoonstageScoreDataLib::schema() {
    using T = CartoonstageScoreDataLib;
    // The lookup wants the exact socre of a row; a score between two rows has no row of its own.
    static const auto s = Schema<T>("CartoonstageScoreDataLib", "CartoonstageScoreData.txt")
                              .col(1, &T::socre)
                              .col(2, &T::socregift)
                              .ref(&T::socregift, "GiftDataLib", "socregift");
    return s;
}

// The qualified name defines a function of kh::library, which C++ accepts only if it is already
// declared in that namespace. A new table of this family needs its own add line here besides its
// schema().
void library::addCampaignTables(library::TableRegistry& r) {
    r.add<AreaDataLib>();
    r.add<CampaignDataLib>();
    r.add<CartoonstageDataLib>();
    r.add<CartoonstageRankDataLib>();
    r.add<CartoonstageScoreDataLib>();
}

}  // namespace kh
