#pragma once
// Talents, tactic training, theory and ship training, player levels, medal
// pieces and blueprint exchanges. Talent levels and training achievements of
// the player live in TalentOptData and TacticTrainOptData.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include "login.pb.h"
#include <variant>
#include <string_view>

namespace kh {

// The talent tree ("Talent.txt"), loaded at start. Talent ids run 1 ... n; the
// player's talent levels and red dots are in TalentOptData.
class TelentDataLib : public library::TableClass<TelentDataLib> {
public:
    int id = 0;
    std::string name;
    int levelLimit = 0;
    int preTalent = 0;
    int activateType = 0;
    int activateLevel = 0;
    int levelUpType = 0;
    library::List<std::string> levelUpLimit;
    library::List<std::string> needTalentPoint;
    library::List<std::string> needgold;
    int addBuff1 = 0;
    library::List<std::string> addValues1;
    int addBuff2 = 0;
    library::List<std::string> addValues2;
    int addBuff3 = 0;
    library::List<std::string> addValues3;
    int getType = 0;
    int getValue = 0;

    static const library::Schema<TelentDataLib>& schema();
    static const Map& getDataList() { return all(); }
    // The player's level of this talent: -1 not obtained, 0 obtained, 1 and up activated.
    int level() const;
    // Whether the talent is in the latest red-dot list.
    bool unuse() const;
    // The levels and red dots live in TalentOptData; these are the table's names for them.
    static void processServerData(const google::protobuf::RepeatedPtrField<msg::TalentData>& records);
    static void processServerRedFlagData(const google::protobuf::RepeatedField<google::protobuf::int32>& ids);
    static Ptr getDataById(int id) { return findFromOne([id](const TelentDataLib& r) { return r.id == id; }); }

    // A total: a number, or a rate as its "%" text.
    using Value = std::variant<double, std::string>;
    using Totals = std::map<std::string, Value>;
    // The bonuses of every talent at the player's levels (walk from id 1).
    static Totals getTotalData();
    // Each talent's own bonuses, by talent id, as of this call.
    static std::map<int, Totals> getCertainDataList();
    // The entry of buff ids 1, 3 ... 19 of a totals map; nothing for other ids.
    static std::optional<Value> getOneValue(const Totals& totals, int buffId);
    // One amount as shown: ids 13-19 per mille, 95-99 per ten thousand, as "%".
    static Value getBuffValue(int buffId, double value);
    struct Color {
        int r = 0, g = 0, b = 0;
        bool operator==(const Color&) const = default;
    };
    static constexpr Color GREY{128, 128, 128}, ORANGE{255, 153, 0};
    static std::pair<Color, std::string> getConditionStr(const TelentDataLib& row);
    static std::pair<Color, std::string> getActStr(const TelentDataLib& row);
    static std::string getUpgradeStr(const TelentDataLib& row);
};

// "tacticTrainAchieve.txt"
class TacticTrainAchieveDataLib : public library::TableClass<TacticTrainAchieveDataLib> {
public:
    int id = 0;
    std::string name;
    std::string icon;
    int num = 0;
    int level = 0;
    library::List<std::string> buffers;
    library::List<std::string> buffValues;

    static const library::Schema<TacticTrainAchieveDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // Whether the player has reached this achievement (TacticTrainOptData).
    bool achieved() const;
    // Every buff id any row names, with the sum of its values over the reached rows.
    static std::map<int, long long> getTotalBuffData();
    // "name+value" of each buff, joined by the separator.
    static std::string getBuffDescStr(const TacticTrainAchieveDataLib& row, std::string_view separator = "    ");
};

// "tacticTrainData.txt"
class tacticTrainDataLib : public library::TableClass<tacticTrainDataLib> {
public:
    int id = 0;
    std::string name;
    int costMaterialNum1 = 0;
    int costMaterialNum2 = 0;
    int costGoldNum = 0;
    std::string buffType;
    std::string buffValue;
    std::string icon;
    int equipfor = 0;

    static const library::Schema<tacticTrainDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "Theory.txt"
class TheoryDataLib : public library::TableClass<TheoryDataLib> {
public:
    int theoryID = 0;
    std::string name;
    std::string icon;
    std::string buffID;
    std::string buffValue;
    int itemID = 0;
    int itemCount = 0;
    int itemID2 = 0;
    int itemCount2 = 0;
    std::string lastname;

    static const library::Schema<TheoryDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "trainData.txt"
class TrainDataLib : public library::TableClass<TrainDataLib> {
public:
    int id = 0;
    std::string name;
    int costItem = 0;
    int costItemCount = 0;
    int costType = 0;
    int costCredit = 0;
    int hpLmt = 0;
    int atkLmt = 0;
    int fireDefLmt = 0;
    int explosionDefLmt = 0;
    int hpMin = 0;
    int atkMin = 0;
    int fireDefMin = 0;
    int explosionDefMin = 0;
    std::string hpRange;
    std::string hpRandom;
    std::string atkRange;
    std::string atkRandom;
    std::string fireDefRange;
    std::string fireDefRandom;
    std::string explosionDefRange;
    std::string explosionDefRandom;

    static const library::Schema<TrainDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// Player levels ("exp.txt"), loaded at start; levels run 1 ... n.
class UserExpDataLib : public library::TableClass<UserExpDataLib> {
public:
    int level = 0;
    int exp = 0;
    int poslevel = 0;
    int centerAddGold = 0;
    int yardNumLimit = 0;
    int shipFactorylvlLimit = 0;
    int techLimit = 0;
    int partLevelLimit = 0;
    int restoreOil = 0;
    int speedUpLv = 0;
    std::string desc;
    int medalLevelLimit = 0;
    int captainLevelLimit = 0;
    int seikoLevelLimit = 0;
    int robberyDrop = 0;
    int theoryLimit = 0;
    int guildGold = 0;
    int assistship = 0;
    std::string functionName;
    int giftID = 0;

    static const library::Schema<UserExpDataLib>& schema();
    static Ptr getDataBylevel(int id) { return get(id); }
    // The exp of the next level; 0 at the highest level.
    static int getMaxExpByLevel(int level);
    // The highest replay speed of the level; a level past the table's last
    // row has the last row's, any other level without a row 1.
    static int getSpeedUpLv(int level);
    // Whether a replay speed is open at a level (read as getSpeedUpLv does):
    // open, locked until a level (the first whose speedUpLv is exactly that
    // speed), or never granted.
    struct SpeedUp {
        enum class Kind { Open, LockedUntil, Never } kind = Kind::Never;
        int level = 0;  // for LockedUntil
        // Only an open speed may be used: a speed that no level grants stays locked.
        bool allowed() const { return kind == Kind::Open; }
        bool operator==(const SpeedUp&) const = default;
    };
    static SpeedUp checkSpeedUpLv(int level, int speed);
};

// "medalpiece.txt"
class medalpieceDataLib : public library::TableClass<medalpieceDataLib> {
public:
    int id = 0;
    int medal_id = 0;
    std::string name;
    std::string icon;
    int npc_rate = 0;
    int user_rate = 0;
    std::string desc;
    int user_pos1_rat = 0;
    int user_pos2_rate = 0;

    static const library::Schema<medalpieceDataLib>& schema();
    static Ptr getDataByid(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // The pieces whose id without its last two digits is the medal id.
    static int getPiecesCount(int medalId);
};

// "paperExchange.txt"
class paperExchangeDataLib : public library::TableClass<paperExchangeDataLib> {
public:
    int id = 0;
    int vipLevel = 0;
    int value = 0;
    int cost = 0;
    int order = 0;

    static const library::Schema<paperExchangeDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

}  // namespace kh
