#pragma once
// The process-wide store of the red-dot flags: one boolean per feature, true
// when the player has something to do or collect there. Handlers, models and
// controllers write them; the home-port screen, its drawer and the building
// plates read them. The store also keeps the last activity data and derives
// from it and the server clock the free-oil, cumulative-recharge,
// consumption-rebate and real-name flags.
//
// The flags the models write themselves (soldier, guard, activity, science,
// military rank, precision equipment, ship, captain, chat) live in
// ModelFlags, so a model and this store see one value.
//
// The store reads the reward and paper tables and the player and guild models
// itself; the island guild battle's calendar is the map wars' to answer
// (ports::MapWars).

#include <functional>
#include <optional>
#include <vector>

#include "app/shell/managers/EventManager.h"
#include "bag.pb.h"
#include "platform/Contract.h"
#include "platform/ModuleSet.h"

namespace kh {

// Flags kept here (the others are in ModelFlags): X(field, Setter, Getter).
#define KH_CANUSE_STORED_FLAGS(X)                                         \
    X(mail, setMailUseFlag, getMailUseFlag)                               \
    X(part, setPartUseFlag, getPartUseFlag)                               \
    X(dec, setDecUseFlag, getDecUseFlag)                                  \
    X(bag, setBagUseFlag, getBagUseFlag)                                  \
    X(charge, setChargeUseFlag, getChargeUseFlag)                         \
    X(shop, setShopUseFlag, getShopUseFlag)                               \
    X(limit, setLimitUseFlag, getLimitUseFlag)                            \
    X(medal, setMedalUseFlag, getMedalUseFlag)                            \
    X(telent, setTelentUseFlag, getTelentUseFlag)                         \
    X(guardQuestion, setGuardQuestionUseFlag, getGuardQuestionUseFlag)    \
    X(airplanestage, setAirplanestageFlag, getAirplanestageFlag)          \
    X(activityOil, setActivityOilUseFlag, getActivityOilUseFlag)          \
    X(activityYYHD, setActivityYYHDUseFlag, getActivityYYHDUseFlag)       \
    X(friendFlag, setFriendUseFlag, getFriendUseFlag)                     \
    X(month, setMonthUseFlag, getMonthUseFlag)                            \
    X(jianzhangDuiHuan, setJianzhangDuiHuanFlag, getJianzhangDuiHuanUseFlag) \
    X(guild, setGuildFlag, getGuildFlag)                                  \
    X(guildApply, setGuildApplyFlag, getGuildApplyFlag)                   \
    X(guildBoss, setGuildBossFlag, getGuildBossFlag)                      \
    X(canauth, setCanauthUseFlag, getCanauthUseFlag)                      \
    X(retrieve, setRetrieveFlag, getRetrieveFlag)                         \
    X(armament, setArmamentDailyRechargeFlag, getArmamentDailyRechargeFlag) \
    X(guildJinku, setGuildJinkuFlag, getGuildJinkuFlag)                   \
    X(guildYanhui, setGuildYanhuiFlag, getGuildYanhuiFlag)                \
    X(guildShaizi, setGuildShaiziFlag, getGuildShaiziFlag)                \
    X(guildtransform, setguildtransformFlag, getguildtransformFlag)       \
    X(rushhour, setrushhourFlag, getrushhourFlag)                         \
    X(atlantice, setAtlanticebattleFlag, getAtlanticebattleFlag)          \
    X(airplaneBuildItem, setAirplaneBuildItemFlag, getAirplaneBuildItemFlag)

// Flags stored in ModelFlags::CanUseSystem: X(portField, Setter, Getter).
#define KH_CANUSE_PORT_FLAGS(X)                              \
    X(soldierUseFlag, setSoldierUseFlag, getSoldierUseFlag)  \
    X(guardUseFlag, setGuardUseFlag, getGuardUseFlag)        \
    X(activityUseFlag, setActivityUseFlag, getActivityUseFlag) \
    X(scienceUseFlag, setScienceUseFlag, getScienceUseFlag)  \
    X(militaryUseFlag, setMilitaryUseFlag, getMilitaryUseFlag) \
    X(jingGongUseFlag, setJingGongUseFlag, getJingGongUseFlag) \
    X(veveRoeFlag, setVeveRoeFlag, getVeveRoeFlag)           \
    X(jianzhangUseFlag, setJianzhangUseFlag, getJianzhangUseFlag) \
    X(chatUseFlag, setChatUseFlag, getChatUseFlag)

class CanUseSystem : public Module<CanUseSystem> {
public:
    // The channel whose builds never offer real-name authentication.
    static constexpr int TB_SERVER = 9001;

    // A reward tier of the cumulative-recharge or consumption-rebate table.
    struct Tier {
        int id = 0;
        long long cashCount = 0;
    };
    // The reward tiers of the cumulative-recharge table.
    static std::vector<Tier> rechargeTiers();

    ~CanUseSystem();

    // Registers the mail recount for EVENT_MAIL_FALG (once).
    void init();

#define KH_DECLARE_FLAG(field, Setter, Getter) \
    void Setter(bool v) { field##_ = v; }      \
    bool Getter() const { return field##_; }
    KH_CANUSE_STORED_FLAGS(KH_DECLARE_FLAG)
#undef KH_DECLARE_FLAG
#define KH_DECLARE_PORT_FLAG(field, Setter, Getter) \
    void Setter(bool v);                            \
    bool Getter() const;
    KH_CANUSE_PORT_FLAGS(KH_DECLARE_PORT_FLAG)
#undef KH_DECLARE_PORT_FLAG

    // Getters with their own rule.
    bool getSupplyUseFlag() const;  // false below level 9
    void setSupplyUseFlag(bool v) { supply_ = v; }
    // The collection flags are stored but always read false.
    void setTuJianFlag(bool v) { tuJian_ = v; }
    void setCapCollectFlag(bool v) { capCollect_ = v; }
    bool getTuJianFlag() const { return false; }
    bool getCapCollectFlag() const { return false; }
    bool getGuildbattleFlag() const;

    // Activity data (a copy of the last DseActivityData).
    void setActivityData(const msg::DseActivityData& data);
    const msg::DseActivityData* getActivityData() const { return activity_ ? &*activity_ : nullptr; }
    // The cash type of the live activity data, 0 without it.
    static int cashtype() {
        const auto* data = instance().getActivityData();
        return data ? data->cashtype() : 0;
    }

    void CheckGetOil();
    void CheckAllCanUseByTime();
    bool isCanGetGood(int id) const;
    bool XFFLisCanGetGood(int id) const;
    void CheckActivityYYHD();
    // The mail recount (EVENT_MAIL_FALG).
    void recountMail();

private:
    bool tierDue(const std::vector<Tier>& tiers, bool (CanUseSystem::*canGet)(int) const, long long amount,
                 bool running) const;
#define KH_FIELD(field, Setter, Getter) bool field##_ = false;
    KH_CANUSE_STORED_FLAGS(KH_FIELD)
#undef KH_FIELD
    bool supply_ = false;
    bool activityXFFL_ = false;
    [[maybe_unused]] bool tuJian_ = false, capCollect_ = false;
    std::optional<msg::DseActivityData> activity_;
    Subscription mailListener_;
};

}  // namespace kh
