#include "app/tables/TalentTables.h"

namespace kh {

using library::Schema;

const Schema<TelentDataLib>& TelentDataLib::schema() {
    using T = TelentDataLib;
    static const auto s = Schema<T>("TelentDataLib", "Talent.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::levelLimit)
                          .col(4, &T::preTalent)
                          .col(5, &T::activateType)
                          .col(6, &T::activateLevel)
                          .col(7, &T::levelUpType)
                          .col(8, &T::levelUpLimit)
                          .col(9, &T::needTalentPoint)
                          .col(10, &T::needgold)
                          .col(11, &T::addBuff1)
                          .col(12, &T::addValues1)
                          .col(13, &T::addBuff2)
                          .col(14, &T::addValues2)
                          .col(15, &T::addBuff3)
                          .col(16, &T::addValues3)
                          .col(17, &T::getType)
                          .col(18, &T::getValue);
    return s;
}

const Schema<TacticTrainAchieveDataLib>& TacticTrainAchieveDataLib::schema() {
    using T = TacticTrainAchieveDataLib;
    static const auto s = Schema<T>("TacticTrainAchieveDataLib", "tacticTrainAchieve.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::icon)
                          .col(4, &T::num)
                          .col(5, &T::level)
                          .col(6, &T::buffers)
                          .col(7, &T::buffValues);
    return s;
}

const Schema<tacticTrainDataLib>& tacticTrainDataLib::schema() {
    using T = tacticTrainDataLib;
    static const auto s = Schema<T>("tacticTrainDataLib", "tacticTrainData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::costMaterialNum1)
                          .col(4, &T::costMaterialNum2)
                          .col(5, &T::costGoldNum)
                          .col(6, &T::buffType)
                          .col(7, &T::buffValue)
                          .col(8, &T::icon)
                          .col(9, &T::equipfor);
    return s;
}

const Schema<TheoryDataLib>& TheoryDataLib::schema() {
    using T = TheoryDataLib;
    static const auto s = Schema<T>("TheoryDataLib", "Theory.txt")
                          .col(1, &T::theoryID)
                          .localised(2, &T::name)
                          .col(3, &T::icon)
                          .col(4, &T::buffID)
                          .col(5, &T::buffValue)
                          .col(6, &T::itemID)
                          .col(7, &T::itemCount)
                          .col(8, &T::itemID2)
                          .col(9, &T::itemCount2)
                          .localised(10, &T::lastname);
    return s;
}

const Schema<TrainDataLib>& TrainDataLib::schema() {
    using T = TrainDataLib;
    static const auto s = Schema<T>("TrainDataLib", "trainData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::costItem)
                          .col(4, &T::costItemCount)
                          .col(5, &T::costType)
                          .col(6, &T::costCredit)
                          .col(7, &T::hpLmt)
                          .col(8, &T::atkLmt)
                          .col(9, &T::fireDefLmt)
                          .col(10, &T::explosionDefLmt)
                          .col(11, &T::hpMin)
                          .col(12, &T::atkMin)
                          .col(13, &T::fireDefMin)
                          .col(14, &T::explosionDefMin)
                          .col(15, &T::hpRange)
                          .col(16, &T::hpRandom)
                          .col(17, &T::atkRange)
                          .col(18, &T::atkRandom)
                          .col(19, &T::fireDefRange)
                          .col(20, &T::fireDefRandom)
                          .col(21, &T::explosionDefRange)
                          .col(22, &T::explosionDefRandom);
    return s;
}

const Schema<UserExpDataLib>& UserExpDataLib::schema() {
    using T = UserExpDataLib;
    static const auto s = Schema<T>("UserExpDataLib", "exp.txt")
                          .col(1, &T::level)
                          .col(2, &T::exp)
                          .col(3, &T::poslevel)
                          .col(4, &T::centerAddGold)
                          .col(5, &T::yardNumLimit)
                          .col(6, &T::shipFactorylvlLimit)
                          .col(7, &T::techLimit)
                          .col(8, &T::partLevelLimit)
                          .col(9, &T::restoreOil)
                          .col(10, &T::speedUpLv)
                          .localised(11, &T::desc)
                          .col(12, &T::medalLevelLimit)
                          .col(13, &T::captainLevelLimit)
                          .col(14, &T::seikoLevelLimit)
                          .col(15, &T::robberyDrop)
                          .col(16, &T::theoryLimit)
                          .col(17, &T::guildGold)
                          .col(18, &T::assistship)
                          .localised(19, &T::functionName)
                          .col(20, &T::giftID);
    return s;
}

const Schema<medalpieceDataLib>& medalpieceDataLib::schema() {
    using T = medalpieceDataLib;
    static const auto s = Schema<T>("medalpieceDataLib", "medalpiece.txt")
                          .col(1, &T::id)
                          .col(2, &T::medal_id)
                          .localised(3, &T::name)
                          .col(4, &T::icon)
                          .col(5, &T::npc_rate)
                          .col(6, &T::user_rate)
                          .localised(7, &T::desc)
                          .col(8, &T::user_pos1_rat)
                          .col(9, &T::user_pos2_rate)
                          .ref(&T::medal_id, "MedalDecDataLib", "medal_id");
    return s;
}

const Schema<paperExchangeDataLib>& paperExchangeDataLib::schema() {
    using T = paperExchangeDataLib;
    static const auto s = Schema<T>("paperExchangeDataLib", "paperExchange.txt")
                          .col(1, &T::id)
                          .col(2, &T::vipLevel)
                          .col(3, &T::value)
                          .col(4, &T::cost)
                          .col(5, &T::order);
    return s;
}

}  // namespace kh
