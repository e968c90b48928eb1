/*
 * Binds the columns of the ship, skill, NPC, science, military and manual text tables to the row
 * classes of ShipTables.h. Each schema() builds its static on the first call and returns a
 * reference to it from then on. Single cells go through col or, for some texts, localised, and
 * three tables chain a reader function after their pairs with then. ShipDataLib also names the
 * tables that some of its ids refer to; of these, ShipModelDataLib and SkillDataLib are bound here
 * as well, so their names and ids have to be kept in step with it.
 */
#include "app/tables/ShipTables.h"

namespace kh {

using library::Schema;

// Columns 12 to 16 hold hp, fire, explosion and the two defences, and 17 to 21 hold their Rate
// members in the same order. Each rate is therefore five columns after its value: fireDef is 15
// and fireDefRate 20. Keep both groups in the same order when changing either.
const Schema<ShipDataLib>& ShipDataLib::schema() {
    using T = ShipDataLib;
    // The numbers jump from 31 to 34: columns 32 and 33 have no pair here. Don't close the gap,
    // since the numbers are positions in the file and activateAddId set to 32 would read a
    // different cell. The ref calls give their target tables as strings, the same names that the
    // targets' own schemas start with, and the compiler doesn't compare them; renaming
    // SkillDataLib in its schema means changing three refs here.
    static const auto s = Schema<T>("ShipDataLib", "shipData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::shipType)
                          .col(4, &T::atkType)
                          .col(5, &T::quality)
                          .col(6, &T::produceCost)
                          .col(7, &T::remouldCost)
                          .col(8, &T::drawingId)
                          .col(9, &T::remouldCount)
                          .col(10, &T::remouldSeniorPaper)
                          .col(11, &T::remouldMaterial)
                          .col(12, &T::hp)
                          .col(13, &T::fire)
                          .col(14, &T::explosion)
                          .col(15, &T::fireDef)
                          .col(16, &T::explosionDef)
                          .col(17, &T::hpRate)
                          .col(18, &T::fireRate)
                          .col(19, &T::explosionRate)
                          .col(20, &T::fireDefRate)
                          .col(21, &T::explosionDefRate)
                          .col(22, &T::spd)
                          .col(23, &T::hit)
                          .col(24, &T::eva)
                          .col(25, &T::cri)
                          .col(26, &T::deCri)
                          .col(27, &T::normalSkill)
                          .col(28, &T::activeSkill)
                          .col(29, &T::leaderSkill)
                          .col(30, &T::remouldId)
                          .col(31, &T::remouldLv)
                          .col(34, &T::activateAddId)
                          .col(35, &T::modelId)
                          .col(36, &T::icon)
                          .col(37, &T::dirId)
                          .col(38, &T::country)
                          .localised(39, &T::desc)
                          .col(40, &T::theoryID)
                          .col(41, &T::damageCof)
                          .col(42, &T::modifyEffect1)
                          .col(43, &T::modifyEffect2)
                          .col(44, &T::openNum)
                          .then(readRemouldAdd)
                          .ref(&T::drawingId, "PaperDataLib", "drawingId")
                          .ref(&T::modelId, "ShipModelDataLib", "modelId")
                          .ref(&T::normalSkill, "SkillDataLib", "normalSkill")
                          .ref(&T::activeSkill, "SkillDataLib", "activeSkill")
                          .ref(&T::leaderSkill, "SkillDataLib", "leaderSkill");
    return s;
}

// ShipDataLib declares its modelId as a ref to this table, so removing or renumbering a model here
// affects the ships that carry its id.
const Schema<ShipModelDataLib>& ShipModelDataLib::schema() {
    using T = ShipModelDataLib;
    // Column 7 has no pair, so firePos is 8 and not 7. readCenterPos is handed to then after the
    // last pair; look in that function for anything the row gets beyond the ten members listed.
    static const auto s = Schema<T>("ShipModelDataLib", "shipModelData.txt")
                          .col(1, &T::id)
                          .col(2, &T::url)
                          .col(3, &T::classType)
                          .col(4, &T::shipType)
                          .col(5, &T::country)
                          .col(6, &T::deadType)
                          .col(8, &T::firePos)
                          .col(9, &T::maskRes)
                          .col(10, &T::scale)
                          .col(11, &T::urlsmall)
                          .then(readCenterPos);
    return s;
}

// keyRowNumber() ends this chain and no other in the file: the rows go by row number, so the id
// from column 1 is not the value to look them up by. Inserting a line in the middle of the file
// moves the keys of the lines after it.
const Schema<ShipNamelDataLib>& ShipNamelDataLib::schema() {
    using T = ShipNamelDataLib;
    // Only chName goes through localised; engName is bound with col.
    static const auto s = Schema<T>("ShipNamelDataLib", "shipName.txt")
                          .col(1, &T::id)
                          .localised(2, &T::chName)
                          .col(3, &T::engName)
                          .col(4, &T::country)
                          .keyRowNumber();
    return s;
}

// The row stands for a level and has one column per quality, so a value is found by level first
// and then by the member of the quality. Quality q sits in column q + 1: quality4 is read from 5.
// A seventh quality would need column 8 and move traincost to 9.
const Schema<ShipUpgradeLib>& ShipUpgradeLib::schema() {
    using T = ShipUpgradeLib;
    static const auto s = Schema<T>("ShipUpgradeLib", "shipUpgrade.txt")
                          .col(1, &T::level)
                          .col(2, &T::quality1)
                          .col(3, &T::quality2)
                          .col(4, &T::quality3)
                          .col(5, &T::quality4)
                          .col(6, &T::quality5)
                          .col(7, &T::quality6)
                          .col(8, &T::traincost);
    return s;
}

// weaponN sits in column N + 14, so weapon2 is read from 16. These four go through localised,
// while name, in column 2, is bound with col.
const Schema<ShipCollectDataLib>& ShipCollectDataLib::schema() {
    using T = ShipCollectDataLib;
    static const auto s = Schema<T>("ShipCollectDataLib", "shipCollectData.txt")
                          .col(1, &T::id)
                          .col(2, &T::name)
                          .col(3, &T::order)
                          .col(4, &T::shipType)
                          .col(5, &T::norDrainage)
                          .col(6, &T::maxDrainage)
                          .col(7, &T::length)
                          .col(8, &T::width)
                          .col(9, &T::draught)
                          .col(10, &T::power)
                          .col(11, &T::speed)
                          .col(12, &T::durability)
                          .col(13, &T::member)
                          .col(14, &T::plant)
                          .localised(15, &T::weapon1)
                          .localised(16, &T::weapon2)
                          .localised(17, &T::weapon3)
                          .localised(18, &T::weapon4);
    return s;
}

// The normalSkill, activeSkill and leaderSkill of ShipDataLib all refer to this one table. An id
// taken out here has to be taken out of those three ship columns too, or ships point to a row that
// no longer exists.
const Schema<SkillDataLib>& SkillDataLib::schema() {
    using T = SkillDataLib;
    // Column 29 has no pair: desc2 is 28 and baseDamage 30. Numbering baseDamage 29 to follow on
    // would fill it from the wrong cell.
    static const auto s = Schema<T>("SkillDataLib", "skillData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .localised(3, &T::desc)
                          .col(4, &T::icon)
                          .col(5, &T::action)
                          .col(6, &T::quality)
                          .col(7, &T::skillType)
                          .col(8, &T::targetType)
                          .col(9, &T::actionRate)
                          .col(10, &T::hit)
                          .col(11, &T::damage)
                          .col(12, &T::criDmg)
                          .col(13, &T::cri)
                          .col(14, &T::buff)
                          .col(15, &T::level)
                          .col(16, &T::upLevel)
                          .col(17, &T::upgradeCostItem)
                          .col(18, &T::upgradeCostCount)
                          .col(19, &T::profMax)
                          .col(20, &T::atkType)
                          .col(21, &T::skillNameRes)
                          .col(22, &T::skillShake)
                          .col(23, &T::plantUp)
                          .col(24, &T::bulletCount)
                          .col(25, &T::sound)
                          .col(26, &T::attackTimes)
                          .col(27, &T::idType)
                          .localised(28, &T::desc2)
                          .col(30, &T::baseDamage);
    return s;
}

// desc is bound with col, unlike the desc members of ShipDataLib, SkillDataLib and ScienceLib,
// which go through localised.
const Schema<PowerDataLib>& PowerDataLib::schema() {
    using T = PowerDataLib;
    static const auto s = Schema<T>("PowerDataLib", "powerData.txt")
                          .col(1, &T::id)
                          .col(2, &T::desc)
                          .col(3, &T::power);
    return s;
}

// The combat values are single numbers per row, without the Rate columns that shipData.txt has,
// and level is a column like the others. An NPC at another level with other values therefore needs
// a row of its own.
const Schema<NpcDataLib>& NpcDataLib::schema() {
    using T = NpcDataLib;
    // modelId, normalSkill and activeSkill share their names with members of ShipDataLib, but no
    // ref is declared for them in this chain. Their columns differ as well: modelId is 2 here and
    // 35 there.
    static const auto s = Schema<T>("NpcDataLib", "npcData.txt")
                          .col(1, &T::id)
                          .col(2, &T::modelId)
                          .localised(3, &T::name)
                          .col(4, &T::shipType)
                          .col(5, &T::country)
                          .col(6, &T::level)
                          .col(7, &T::quality)
                          .col(8, &T::fireAtk)
                          .col(9, &T::explAtk)
                          .col(10, &T::fireDef)
                          .col(11, &T::explDef)
                          .col(12, &T::hp)
                          .col(13, &T::spd)
                          .col(14, &T::hit)
                          .col(15, &T::eva)
                          .col(16, &T::cri)
                          .col(17, &T::deCri)
                          .col(18, &T::criDmg)
                          .col(19, &T::skillUse)
                          .col(20, &T::skillDmg)
                          .col(21, &T::skillHit)
                          .col(22, &T::normalSkill)
                          .col(23, &T::activeSkill)
                          .col(24, &T::damageCof);
    return s;
}

// Only level is tied to a column by a pair; anything else in the row is left to readCosts. A
// change to the other columns of scienceData.txt therefore belongs in that function and not in
// this chain.
const Schema<ScienceDataLib>& ScienceDataLib::schema() {
    using T = ScienceDataLib;
    static const auto s = Schema<T>("ScienceDataLib", "scienceData.txt")
                          .col(1, &T::level)
                          .then(readCosts);
    return s;
}

// Easily mixed up with ScienceDataLib above: this class binds science.txt, with an id, two
// localised texts and an icon, while the other binds scienceData.txt, which starts with a level.
const Schema<ScienceLib>& ScienceLib::schema() {
    using T = ScienceLib;
    static const auto s = Schema<T>("ScienceLib", "science.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .localised(3, &T::desc)
                          .col(4, &T::icon);
    return s;
}

// Column 1 is index and column 2 is id, while the other tables in this file that bind an id have
// it in column 1. The two are separate numbers, so don't pass one where the other is expected.
const Schema<MilitaryRankDataLib>& MilitaryRankDataLib::schema() {
    using T = MilitaryRankDataLib;
    // The name is column 4 here, after nextrank, and not column 2 as in ship or skill data.
    static const auto s = Schema<T>("MilitaryRankDataLib", "MilitaryRank.txt")
                          .col(1, &T::index)
                          .col(2, &T::id)
                          .col(3, &T::nextrank)
                          .localised(4, &T::name)
                          .col(5, &T::picture)
                          .col(6, &T::pic_ch)
                          .col(7, &T::pic_ch_s)
                          .col(8, &T::honour)
                          .col(9, &T::gold)
                          .col(10, &T::diamond)
                          .col(11, &T::quality)
                          .col(12, &T::privilege);
    return s;
}

// The localised text comes last, in column 5. A column added to the end of the file leaves these
// five pairs as they are, while one added before rightname moves it.
const Schema<MilitaryRightsDataLib>& MilitaryRightsDataLib::schema() {
    using T = MilitaryRightsDataLib;
    static const auto s = Schema<T>("MilitaryRightsDataLib", "MilitaryRights.txt")
                          .col(1, &T::id)
                          .col(2, &T::righttype)
                          .col(3, &T::numtype)
                          .col(4, &T::num)
                          .localised(5, &T::rightname);
    return s;
}

// The row holds two effect groups of five columns each, 3 to 7 and 8 to 12, in the same order. A
// member of the second group is five columns after its twin: value1 is 5 and value2 is 10. A third
// group would take 13 to 17 and move stage from 13 to 18, along with the members after it.
const Schema<ManualDataLib>& ManualDataLib::schema() {
    using T = ManualDataLib;
    // Five of the sixteen columns go through localised: the name, both intros and both descs. A
    // new text column has to be given the right call by hand.
    static const auto s = Schema<T>("ManualDataLib", "manual.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::targetType1)
                          .col(4, &T::buff1)
                          .col(5, &T::value1)
                          .col(6, &T::value1rate)
                          .localised(7, &T::intro1)
                          .col(8, &T::targetType2)
                          .col(9, &T::buff2)
                          .col(10, &T::value2)
                          .col(11, &T::value2rate)
                          .localised(12, &T::intro2)
                          .col(13, &T::stage)
                          .localised(14, &T::desc1)
                          .localised(15, &T::desc2)
                          .col(16, &T::icon);
    return s;
}

// The row starts with a level and binds no id, as in shipUpgrade.txt and scienceData.txt. manual
// and gold are two members beside the level in that same row.
const Schema<ManualUpdateDataLib>& ManualUpdateDataLib::schema() {
    using T = ManualUpdateDataLib;
    static const auto s = Schema<T>("ManualUpdateDataLib", "manualupdate.txt")
                          .col(1, &T::level)
                          .col(2, &T::manual)
                          .col(3, &T::gold);
    return s;
}

// One buff and value pair per row, in columns 5 and 6, where manual.txt has two numbered pairs.
// Code that handles buff1 and buff2 of a manual can't be applied to this row unchanged.
const Schema<ManualstarDataLib>& ManualstarDataLib::schema() {
    using T = ManualstarDataLib;
    static const auto s = Schema<T>("ManualstarDataLib", "manualstar.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::num)
                          .col(4, &T::level)
                          .col(5, &T::buff)
                          .col(6, &T::value)
                          .col(7, &T::quality);
    return s;
}

}  // namespace kh
