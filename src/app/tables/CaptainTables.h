#pragma once
// Captains and everything around them: advanced buffs, pieces, collection
// sets, upgrade costs, retirement returns, recruitment and exchange prices.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// The captains ("captainData.txt"). Loaded at start.
class CaptainDataLib : public library::TableClass<CaptainDataLib> {
public:
    int id = 0;
    std::string name;
    std::string picture;
    int country = 0;  // nation 1 to 8
    int goodat = 0;   // mask of ship types, in the equip-for bits
    int quality = 0;  // 1 to 7
    std::string basicHp, upgradeAddHp, basicFireAttack, upgradeAddFireAttack, basicExplosionAttack,
        upgradeAddExplosionAttack, basicFireDefen, upgradeAddFireDefen, basicExpDefen, upgradeAddExpDefen;
    std::string promoteType, promoteValue;
    int activeType1 = 0, activeValue1 = 0;  // value in hundredths of a percent
    int activeType2 = 0, activeValue2 = 0;
    std::string promoteCostSoul, promoteCostGold;
    int turnPiece = 0;
    int pieceId = 0;
    int pieceNum = 0;
    std::string introduction;
    int activeLvLimit1 = 0, activeLvLimit2 = 0;
    std::string pictureSmall;
    // AdvancedBuffLib ids: entry i is in force from promotion level i + 1.
    library::List<int> promoteType2;
    std::string matchShip, promoteCostCaptainSoul, promoteCostMaterial;
    int captainSkill = 0;

    static const library::Schema<CaptainDataLib>& schema();
    static Ptr getDataBtId(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // The captain whose pieceId is the given piece, or nothing.
    static Ptr getDataBtPieceId(int pieceId);
    // The advanced buff ids in force at a promotion level.
    std::vector<int> advancedBuffsAt(int promotionLevel) const;
};

// Advanced buffs unlocked by promotion ("AdvancedbuffData.txt").
class AdvancedBuffLib : public library::TableClass<AdvancedBuffLib> {
public:
    int id = 0;
    int buffType1 = 0;
    library::List<std::string> buffValue1;  // skill type id, then the raise in hundredths of a percent
    std::string des;

    static const library::Schema<AdvancedBuffLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// Captain pieces ("captainPieceData.txt").
class CaptainPieceDataDataLib : public library::TableClass<CaptainPieceDataDataLib> {
public:
    int id = 0;
    std::string name;
    int captainCountry = 0;
    std::string icon;
    int quality = 0;
    std::string desc_l;
    std::string fullname_l;
    int captainId = 0;
    std::string stageDataId;
    std::string stageSpecialDataId;
    int LimitCaptain = 0;
    std::string captainExchange;

    static const library::Schema<CaptainPieceDataDataLib>& schema();
    static Ptr getDataBtId(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    static Ptr getDataByCaptainId(int captainId);
};

// Captain collection sets ("captainCollection.txt").
class CaptainCollectionDataLib : public library::TableClass<CaptainCollectionDataLib> {
public:
    int id = 0;
    std::string name;
    int buffType = 0;
    int buffValue = 0;
    std::string Ename;
    std::string date;
    int order = 0;

    static const library::Schema<CaptainCollectionDataLib>& schema();
    static const Map& getDataList() { return all(); }
    static Ptr getDataById(int id) { return get(id); }
};

// Captain upgrade costs by level ("captainUpgradeData.txt").
class CaptainUpgradeData : public library::TableClass<CaptainUpgradeData> {
public:
    int level = 0;
    int upgradeCost1 = 0, upgradeCost2 = 0, upgradeCost3 = 0, upgradeCost4 = 0, upgradeCost5 = 0, upgradeCost6 = 0;
    int upgradeCostSoul1 = 0, upgradeCostSoul2 = 0, upgradeCostSoul3 = 0, upgradeCostSoul4 = 0,
        upgradeCostSoul5 = 0, upgradeCostSoul6 = 0;

    static const library::Schema<CaptainUpgradeData>& schema();
    static Ptr getDataBylevel(int level) { return get(level); }
    static const Map& getDataList() { return all(); }
};

// What dismissing a captain returns, by quality ("captainRetireData.txt").
class CaptainRetireDataLib : public library::TableClass<CaptainRetireDataLib> {
public:
    int quality = 0;
    int type = 0;
    int count = 0;

    static const library::Schema<CaptainRetireDataLib>& schema();
    static Ptr getDataBtId(int quality) { return get(quality); }
    static const Map& getDataList() { return all(); }
    // (count, type) of a quality; nothing for a quality without a row.
    static std::optional<std::pair<int, int>> getJieGuData(int quality);
};

// Recruitment kinds ("CaptainRecruitData.txt").
class CaptainRecruitDataLib : public library::TableClass<CaptainRecruitDataLib> {
public:
    int id = 0;
    std::string name;
    int freeCount = 0;
    int cd = 0;
    int itemId = 0;
    int freeItemId = 0;
    int credit = 0;
    int creditforten = 0;
    int gamblegold = 0;

    static const library::Schema<CaptainRecruitDataLib>& schema();
    static Ptr getDataBtId(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// The recruitment exchange ("CaptainRecruitExchange.txt").
class CaptainRecruitExchangeDataLib : public library::TableClass<CaptainRecruitExchangeDataLib> {
public:
    int id = 0;
    int money = 0;
    int type = 0;
    int propid = 0;
    int propcount = 0;
    int timeslimit = 0;

    static const library::Schema<CaptainRecruitExchangeDataLib>& schema();
    static Ptr getListById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// Exchange prices by count ("captainExchangePrice.txt").
class CaptainExchangePriceDataLib : public library::TableClass<CaptainExchangePriceDataLib> {
public:
    int time = 0;
    int price1 = 0;
    int price2 = 0;

    static const library::Schema<CaptainExchangePriceDataLib>& schema();
    static Ptr getDataBtId(int time) { return get(time); }
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
