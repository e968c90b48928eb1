/*
 * Keeps one in-memory copy of the player's account values, which processData fills and other
 * features read through the getters. Many setters merely store; those defined out of line also
 * parse text, reset dependent values or notify other features, so writing their fields directly
 * would lose that work. Several of them compare the arriving value with the stored one, which
 * makes the old field value part of their input. The recharge list and month card id have a second
 * copy that only FirstCharge advances. The clock methods forward elsewhere and keep no state here.
 */
#pragma once
// The logged-in player's state: everything the player state message carries,
// the two server clocks (through ServerClock), the server's zone and a few
// client-side flags (level-up seen, review prompt, first-recharge snapshot).
// processData copies a whole DseUserData on every arrival, so a field the
// message lacks falls back to its default. Nothing resets the model.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

namespace msg { class DseUserData; }

// The thousands grouping of the gold display: "1,234,567".
std::string formatNumberThousands(double n);

// The getters can be called before any data has arrived. Counters then start at 0, flags at false
// and optionals empty, while the military rank type starts at 10 and the oil and electric limits
// at 120 and 30.
class PlayerOptData : public Module<PlayerOptData> {
public:
    // Treats the message as a full snapshot, not as a set of changes. A message without a level
    // stores 0, and the one after it then counts as a first load, with no level-rise handling.
    void processData(const msg::DseUserData& pkg);

    // Clocks (kept by ServerClock, which must be part of the module set).
    void setServerTime(long long t);
    void addServerTime();
    long long getServerTime() const;
    long long getOldServerTime() const;
    void setTimeZone(int zone);
    int getTimeZone() const;

    int getHead() const;
    // Worked out on each call from the current VIP level, so the limit can change without any oil
    // setter being called. A table row with addOilLimit 30 gives 120 + 30 = 150.
    int getOilMax() const;
    int getElectricMax() const { return electricMax_; }
    // Shows whole gold only: 1234567.8 reads "1,234,567", while getGold keeps the fraction.
    std::string getGoldByThousandsStr() const { return formatNumberThousands(gold_); }

    // Called on its own, this sends the login reports of a rise but leaves Level_Up_Flag_ and the
    // system-use flags alone, because those are raised in levelRise, which only processData calls.
    void setLevel(int L);
    void setExp(int E);
    void setPower(int P);
    void setViplevel(int v);
    void setMilitaryranktype(int t);
    void setSeniorpaper(int n);
    // Text that does not start with a number stores 0, replacing the previous amount. A fraction
    // survives here, unlike in the text overloads of the three remaining counts, where "12.5"
    // becomes 12.
    void setGold(const std::string& g);
    void setGold(double g) { gold_ = g; }
    void setArenaremaincount(const std::string& n);
    void setArenaremaincount(long long n) { arenaremaincount_ = n; }
    void setTreasureremaincount(const std::string& n);
    void setTreasureremaincount(long long n) { treasureremaincount_ = n; }
    void setCarriageremaincount(const std::string& n);
    void setCarriageremaincount(long long n) { carriageremaincount_ = n; }
    // Only stores the list; nothing is detected until FirstCharge runs. If two lists arrive before
    // that call, just the later one is compared with the snapshot.
    void setFirstRechargeList(const std::vector<int>& list) { vippaylist_ = list; }
    // Refers to the live list, whose contents change with the next player message. Copy it to
    // compare old and new.
    const std::vector<int>& getFirstRechargeList() const { return vippaylist_; }

    // First-recharge detection, after every processData.
    void FirstCharge();

    // Plain accessors.
    void setName(const std::string& v) { name_ = v; }
    // The reference stays tied to the model's own string, so its text changes with the next
    // setName.
    const std::string& getName() const { return name_; }
    void setHead(int v) { head_ = v; }
    // Whether a portrait is stored at all (getHead maps even 0 to a portrait).
    bool hasHead() const { return head_ != 0; }
    void setCamp(int v) { camp_ = v; }
    int getCamp() const { return camp_; }
    int getPower() const { return power_; }
    double getGold() const { return gold_; }
    void setCash(int v) { cash_ = v; }
    int getCash() const { return cash_; }
    int getLevel() const { return level_; }
    void setReputation(int v) { reputation_ = v; }
    void setHonour(int v) { honour_ = v; }
    void setOil(int v) { oil_ = v; }
    int getOil() const { return oil_; }
    // processData passes an empty value here, so a reader must handle "not known" as well as a
    // number.
    void setLeaderShip(std::optional<int> v) { leadership_ = v; }
    std::optional<int> getLeaderShip() const { return leadership_; }
    void setLastRecoverTime(int v) { lastRecoverTime_ = v; }
    int getLastRecoverTime() const { return lastRecoverTime_; }
    void setBuildlevels(std::optional<int> v) { buildlevels_ = v; }
    void setLastcenterrecoverytime(int v) { lastcenterrecoverytime_ = v; }
    int getLastcenterrecoverytime() const { return lastcenterrecoverytime_; }
    void setCostcashcount(int v) { costcashcount_ = v; }
    void setTechpoints(int v) { techpoints_ = v; }
    void setCentergoldcount(int v) { centergoldcount_ = v; }
    int getCentergoldcount() const { return centergoldcount_; }
    void setUnreadmail(int v) { unreadmail_ = v; }
    int getUnreadmail() const { return unreadmail_; }
    void setUngetmail(int v) { ungetmail_ = v; }
    int getUngetmail() const { return ungetmail_; }
    void setJuniorpaper(int v) { juniorpaper_ = v; }
    int getJuniorpaper() const { return juniorpaper_; }
    int getSeniorpaper() const { return seniorpaper_; }
    void setGuardcount(int v) { guardcount_ = v; }
    int getGuardcount() const { return guardcount_; }
    void setGuardtreasurestagecount(std::optional<int> v) { treasurestagecount_ = v; }
    void setGuardtransstagecount(std::optional<int> v) { transstagecount_ = v; }
    int getViplevel() const { return viplevel_; }
    void setTotalbuy(int v) { totalbuy_ = v; }
    int getTotalbuy() const { return totalbuy_; }
    void setBuyoilcount(int v) { buyoilcount_ = v; }
    int getBuyoilcount() const { return buyoilcount_; }
    void setGuidestep(int v) { guidestep_ = v; }
    int getGuidestep() const { return guidestep_; }
    // FirstCharge compares this id with its snapshot, and a change while the recharge list keeps
    // its length raises the alert with id 7. Store it before calling FirstCharge.
    void setMonthCardId(int v) { monthCardId_ = v; }
    void setDataDay(int v) { dataday_ = v; }
    int getDataDay() const { return dataday_; }
    void setMonthCardDate(int v) { monthCardDate_ = v; }
    int getMonthCardDate() const { return monthCardDate_; }
    void setMonthCardGet(bool v) { monthCardGet_ = v; }
    bool getMonthCardGet() const { return monthCardGet_; }
    void setRegDayCount(int v) { regdaycount_ = v; }
    int getRegDayCount() const { return regdaycount_; }
    void setSweepCount(int v) { sweepcount_ = v; }
    int getSweepCount() const { return sweepcount_; }
    void setserverstarttime(int v) { serverstarttime_ = v; }
    int getserverstarttime() const { return serverstarttime_; }
    void setElectric(int v) { electric_ = v; }
    int getElectric() const { return electric_; }
    void setElectricLastRecoverTime(int v) { lastelectricrecoverytime_ = v; }
    int getElectricLastRecoverTime() const { return lastelectricrecoverytime_; }
    void setChannel(int v) { channel_ = v; }
    int getChannel() const { return channel_; }
    int getMilitaryranktype() const { return militaryranktype_; }
    void setMilitaryrankhon(int v) { militaryrankhon_ = v; }
    int getMilitaryrankhon() const { return militaryrankhon_; }
    void setRegtime(int v) { regtime_ = v; }
    int getRegtime() const { return regtime_; }
    void setPrestige(int v) { prestige_ = v; }
    int getPrestige() const { return prestige_; }
    void setExploit(int v) { exploit_ = v; }
    void setMaterialcoin(int v) { material_coin_ = v; }
    void setHaveGuild(bool v) { haveGuild_ = v; }
    bool getHaveGuild() const { return haveGuild_; }
    void setRemouldmaterial(int v) { remouldmaterial_ = v; }
    void setSeikocoin(int v) { seikocoin_ = v; }
    void setCentergoldupdate(bool v) { centergoldupdate_ = v; }
    bool getCentergoldupdate() const { return centergoldupdate_; }
    // Empty means that no value has been set yet, which a plain bool could not tell apart from "no
    // month card". setisprostrate follows the same pattern.
    void sethavemonthcard(std::optional<bool> v) { havemonthcard_ = v; }
    std::optional<bool> gethavemonthcard() const { return havemonthcard_; }
    void setmonthcardtips(int v) { monthcardtips_ = v; }
    int getmonthcardtips() const { return monthcardtips_; }
    void setmonthcardcheck(int v) { monthcardcheck_ = v; }
    int getmonthcardcheck() const { return monthcardcheck_; }
    void setisprostrate(std::optional<bool> v) { isprostrate_ = v; }
    std::optional<bool> getisprostrate() const { return isprostrate_; }
    void setplayergiftid(int v) { playergiftid_ = v; }
    int getplayergiftid() const { return playergiftid_; }
    void setplayerwealtime(int v) { playerwealtime_ = v; }
    int getplayerwealtime() const { return playerwealtime_; }
    void setpromoteaward(int v) { promoteaward_ = v; }
    int getpromoteaward() const { return promoteaward_; }
    void setSoulexp(int v) { soulexp_ = v; }
    int getSoulexp() const { return soulexp_; }
    void setLastChangeCampTime(int v) { lastChangeCampTime_ = v; }
    int getLastChangeCampTime() const { return lastChangeCampTime_; }
    void setRush_honor(int v) { rush_honor_ = v; }
    int getRush_honor() const { return rush_honor_; }
    // Kept as the text received, without the number parsing that the text overload of setGold
    // applies.
    void setAddGold(const std::string& v) { rechargeaddgold_ = v; }
    void setGuildName(const std::string& v) { guildName_ = v; }
    const std::string& getGuildName() const { return guildName_; }
    void setFleetGuessCoin(int v) { fleetGuessCoin_ = v; }
    // levelRise only ever raises this flag, so it stays up across later messages until a caller
    // lowers it with false.
    void setLevelUpFlag(bool f) { Level_Up_Flag_ = f; }
    bool getLevelUpFlag() const { return Level_Up_Flag_; }
    // Turns true at the first level rise seen by setLevel and stays true for the life of the
    // object, since no method clears it.
    bool getCanShowForReiview() const { return bCanshow_forReview_; }

private:
    // Expects 0 < oldLevel < newLevel, which the check in processData ensures. With an oldLevel of
    // 0, every threshold up to the new level would count as just passed.
    void levelRise(int oldLevel, int newLevel);

    std::string name_;
    int head_ = 0, camp_ = 0, power_ = 0;
    // A double holds whole amounts exactly up to 2^53, about 9 * 10^15; above that, single units
    // can be lost.
    double gold_ = 0;
    // level_ at 0 means that no level is known yet. Both rise checks test for it, so logging in at
    // level 30 is not taken for a rise from 0 to 30.
    int cash_ = 0, level_ = 0, exp_ = 0, reputation_ = 0, honour_ = 0, oil_ = 0;
    std::optional<int> leadership_;
    int lastRecoverTime_ = 0;
    std::optional<int> buildlevels_;
    int lastcenterrecoverytime_ = 0, costcashcount_ = 0, techpoints_ = 0, centergoldcount_ = 0;
    int unreadmail_ = 0, ungetmail_ = 0, juniorpaper_ = 0, seniorpaper_ = 0, guardcount_ = 0;
    std::optional<int> treasurestagecount_, transstagecount_;
    int viplevel_ = 0, totalbuy_ = 0, buyoilcount_ = 0, guidestep_ = 0, monthCardId_ = 0;
    int dataday_ = 0, monthCardDate_ = 0;
    bool monthCardGet_ = false;
    int regdaycount_ = 0, sweepcount_ = 0;
    // The live recharge list, replaced on every player message. FirstChargeList_ below holds the
    // list as of the last FirstCharge call that found a difference, or the first one.
    std::vector<int> vippaylist_;
    int serverstarttime_ = 0, electric_ = 0, lastelectricrecoverytime_ = 0, channel_ = 0;
    // Because the rank type starts at 10, a first message that also carries 10 is not a change and
    // triggers no UpdateMilitary.
    int militaryranktype_ = 10, militaryrankhon_ = 0, regtime_ = 0, prestige_ = 0;
    // Stored as whole numbers, so their text setters cut off any fraction.
    long long arenaremaincount_ = 0, treasureremaincount_ = 0, carriageremaincount_ = 0;
    int exploit_ = 0, material_coin_ = 0;
    bool haveGuild_ = false;
    int remouldmaterial_ = 0, seikocoin_ = 0;
    bool centergoldupdate_ = false;
    std::optional<bool> havemonthcard_;
    int monthcardtips_ = 0, monthcardcheck_ = 0;
    std::optional<bool> isprostrate_;
    int playergiftid_ = 0, playerwealtime_ = 0, promoteaward_ = 0, soulexp_ = 0;
    int lastChangeCampTime_ = 0, rush_honor_ = 0;
    std::string rechargeaddgold_;
    std::string guildName_;
    int fleetGuessCoin_ = 0;

    // Fixed starting values with no setter. oilMax_ is the base before the VIP bonus, so read the
    // limit through getOilMax; electricMax_ is returned unchanged.
    int oilMax_ = 120, electricMax_ = 30;
    bool Level_Up_Flag_ = false, bCanshow_forReview_ = false;
    int currentExp_ = 0, currentMaxExp_ = 0;
    // A separate flag is needed because an empty recharge list is a valid baseline: a player with
    // no recharges has one too, and the first recharge must then show up as a difference.
    bool FirstChargeInitFlag_ = false;
    std::vector<int> FirstChargeList_;
    // Written together with FirstChargeList_, so the two describe the same moment. Updating only
    // one would make the next FirstCharge call see a change that has already been handled.
    std::optional<int> FirstmonthCardGet_;
};

}  // namespace kh
