/*
 * Turns one player message into stored fields and sends out the side effects that changed values
 * call for. processData is the entry: it compares the stored level with the arriving one, runs
 * levelRise on an increase, then passes the values through their setters. The setters for level,
 * power, VIP level, military rank and senior paper also notify the home, login, activities or
 * requests interfaces reached through modelneeds. A stored level or power of 0 stands for "no data
 * yet", which keeps the first load from being announced as a rise. FirstCharge is a separate step
 * with its own snapshot and works on the values processData has stored.
 */
#include "app/models/PlayerOptData.h"

#include <cmath>
#include <cstdlib>

#include "app/shell/core/Channels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/needs/HomeNeeds.h"
#include "app/models/needs/LoginNeeds.h"
#include "app/models/needs/ServicesNeeds.h"
#include "app/models/tables/ModelTables.h"
#include "app/models/needs/ActivitiesNeeds.h"
#include "app/models/needs/RequestsNeeds.h"
#include "app/shell/core/GameTimer.h"
#include "login.pb.h"

namespace kh {

namespace {

// The number a decimal text denotes; a text that is not a number counts as 0.
double numberOf(const std::string& text) {
    // strtod reads the longest leading number, so "12ab" gives 12, while "ab" leaves end at the
    // start and gives 0. Texts such as "inf" or "nan" do parse, and the isfinite test turns them
    // into 0 so that later casts to an integer stay defined.
    if (text.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v)) return 0;
    return v;
}

// True when the client's build is newer than the server's, or when the server's build is unknown.
// Without a client build the answer is false. FirstCharge uses it to hold back its alert.
bool inReviewMode() {
    const auto& b = modelFlags().build;
    return b.ClientBuild.has_value() && (!b.ServerBuild.has_value() || *b.ServerBuild < *b.ClientBuild);
}

}  // namespace

std::string formatNumberThousands(double n) {
    const bool negative = n < 0;
    // Taking the absolute value before floor cuts the fraction toward zero for both signs: -1234.5
    // becomes 1234 here and "-1,234" at the end. The magnitude must fit a long long.
    const long long whole = static_cast<long long>(std::floor(std::fabs(n)));
    std::string digits = std::to_string(whole);
    std::string out;
    const int len = static_cast<int>(digits.size());
    for (int i = 0; i < len; ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three. For
        // 1234567 that is at i = 1 (six left) and i = 4 (three left), giving "1,234,567"; i > 0
        // prevents a leading comma for 123456.
        if (i > 0 && (len - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return negative ? "-" + out : out;
}

void PlayerOptData::setServerTime(long long t) { ServerClock::instance().setServerTime(t); }
void PlayerOptData::addServerTime() { ServerClock::instance().addServerTime(); }
long long PlayerOptData::getServerTime() const { return ServerClock::instance().getServerTime(); }
long long PlayerOptData::getOldServerTime() const { return ServerClock::instance().getOldServerTime(); }
void PlayerOptData::setTimeZone(int zone) { ServerClock::instance().setTimeZone(zone); }
int PlayerOptData::getTimeZone() const { return ServerClock::instance().getTimeZone(); }

// Runs before any field of the new message is stored, so getLevel still returns the old level
// during the calls made here; code that needs the new one must be handed N. The ranges are open at
// oldLevel and closed at N, so a level already reached does not raise its flag again.
void PlayerOptData::levelRise(int oldLevel, int N) {
    auto& p = modelFlags();
    Level_Up_Flag_ = true;
    if (N == 6 && p.build.LOGIN_CHANNEL == Channels::APPSTORE_SERVER && p.build.active >= 1 && p.build.active <= 1000) {
        modelneeds::Activities::get().getShereCDKey();
    }
    // Every threshold passed counts, so a jump over a level still raises its dots.
    static constexpr int kSoldierLevels[] = {3, 10, 15, 20, 25, 30};
    // Going from 9 to 16 passes 10 and 15, and either one sets the flag; going from 10 to 14
    // passes none.
    for (int lvl : kSoldierLevels) {
        if (lvl > oldLevel && lvl <= N) p.CanUseSystem.soldierUseFlag = true;
    }
    if (12 > oldLevel && 12 <= N) p.CanUseSystem.guardUseFlag = true;
    // One reward row within the passed levels is enough, so the search stops at the first match.
    for (const auto& row : tables().LevelRewardDataLib_getDataList()) {
        if (row.level > oldLevel && row.level <= N) {
            p.CanUseSystem.activityUseFlag = true;
            break;
        }
    }
    modelneeds::Home::get().stateChanged("playerLevel");
    modelneeds::Login::get().facebookLevelUp(N);
}

void PlayerOptData::processData(const msg::DseUserData& pkg) {
    const int N = pkg.level();
    // This must stay ahead of the setters: setLevel overwrites level_, after which the old level
    // is lost and no rise could be detected.
    if (level_ != 0 && level_ < N) levelRise(level_, N);

    setName(pkg.name());
    setHead(pkg.head());
    setCamp(pkg.camp());
    setPower(pkg.power());
    setGold(pkg.gold());
    setCash(pkg.cash());
    setLevel(N);
    setExp(pkg.exp());
    setReputation(pkg.reputation());
    setHonour(pkg.honour());
    setOil(pkg.oil());
    // An empty value is stored on every arrival, so anything set here from elsewhere lasts only
    // until the next message. The same goes for the build levels and the two guard stage counts
    // below.
    setLeaderShip(std::nullopt);
    setLastRecoverTime(pkg.lastoilrecoverytime());
    setBuildlevels(std::nullopt);
    setLastcenterrecoverytime(pkg.lastcenterrecoverytime());
    setCostcashcount(pkg.costcashcount());
    setTechpoints(pkg.techpoints());
    setCentergoldcount(pkg.centergoldcount());
    setUnreadmail(pkg.unreadmail());
    setUngetmail(pkg.ungetmail());
    setJuniorpaper(pkg.juniorpaper());
    setSeniorpaper(pkg.seniorpaper());
    setGuardcount(pkg.guardcount());
    setGuardtreasurestagecount(std::nullopt);
    setGuardtransstagecount(std::nullopt);
    setViplevel(pkg.viplevel());
    setTotalbuy(pkg.totalbuy());
    setBuyoilcount(pkg.buyoilcount());
    setGuidestep(pkg.guidestep());
    setMonthCardId(pkg.monthcardid());
    setDataDay(pkg.dataday());
    setMonthCardDate(pkg.monthcarddate());
    setMonthCardGet(pkg.monthcardreceived());
    setRegDayCount(pkg.regdaycount());
    setSweepCount(pkg.sweepcount());
    setFirstRechargeList(std::vector<int>(pkg.firstrechargelist().begin(), pkg.firstrechargelist().end()));
    setserverstarttime(pkg.serverstarttime());
    setElectric(pkg.electric());
    setElectricLastRecoverTime(pkg.lastelecrecoverytime());
    setChannel(pkg.channel());
    setMilitaryranktype(pkg.militaryranktype());
    setMilitaryrankhon(pkg.militaryrankhon());
    setRegtime(pkg.regtime());
    setPrestige(pkg.prestige());
    // The cast selects the numeric overload, which stores the count as it is instead of parsing a
    // text.
    setArenaremaincount(static_cast<long long>(pkg.arenaremaincount()));
    setTreasureremaincount(static_cast<long long>(pkg.treasureremaincount()));
    setCarriageremaincount(static_cast<long long>(pkg.carriageremaincount()));
    setExploit(pkg.exploit());
    setMaterialcoin(pkg.material_coin());
    setHaveGuild(pkg.haveguild());
    setRemouldmaterial(pkg.remouldmaterial());
    setSeikocoin(pkg.seikocoin());
    setCentergoldupdate(pkg.centergoldupdate());
    sethavemonthcard(pkg.havemonthcard());
    setmonthcardtips(pkg.monthcardtips());
    setmonthcardcheck(pkg.monthcardcheck());
    setisprostrate(pkg.isprostrate());
    setplayergiftid(pkg.giftid());
    setplayerwealtime(pkg.wealtime());
    setpromoteaward(pkg.promoteaward());
    setSoulexp(pkg.soul_exp());
    setLastChangeCampTime(pkg.lastchangecamp());
    setRush_honor(pkg.rush_honor());
    setAddGold(pkg.rechargeaddgold());
    setGuildName(pkg.guild_name());
    // This value goes to the shared model flags rather than to a field of this class.
    modelFlags().CampBattleSystem.isAutoBattle = pkg.campbattletrusteeship();
    setFleetGuessCoin(pkg.fleetsguesscoin());

    // Comes after the setters, so anything read back from this model during the call is already
    // the new data.
    if (modelFlags().build.LOGIN_CHANNEL == Channels::QRN_USA_IOS_SERVER) modelneeds::Login::get().qrnUsaIosSetUserInfo();
}

// Maps stored ids onto 105 to 116 in blocks of four: 101 gives 100 + 4 + 1 = 105, 201 gives 109
// and 304 gives 116. Ids already in 105 to 116 pass unchanged, and 0 gives 100.
int PlayerOptData::getHead() const {
    const int c = head_;
    if (c <= 104 || c > 116) return 100 + 4 * (c / 100) + (c % 100);
    return c;
}

int PlayerOptData::getOilMax() const {
    // A VIP level without a table row adds no bonus.
    const auto row = tables().ViplDataLib_getDataBylevel(viplevel_);
    return oilMax_ + (row ? row->addOilLimit : 0);
}

void PlayerOptData::setLevel(int L) {
    // The comparison is kept before level_ changes, yet the reports go out after it, so a callback
    // that reads getLevel sees L. A first load, an equal level or a drop is stored without
    // reports.
    const bool rise = level_ != 0 && level_ < L;
    level_ = L;
    if (!rise) return;
    auto& p = modelFlags();
    bCanshow_forReview_ = true;
    if (p.build.LOGIN_CHANNEL == Channels::QRN_USA_IOS_SERVER) modelneeds::Login::get().qrnUsaIosSetLevel(L);
    if (p.build.LOGIN_CHANNEL == Channels::QN_USA_ANDROID_SERVER || p.build.LOGIN_CHANNEL == Channels::QN_USA_AMAZON_ANDROID_SERVER) {
        modelneeds::Login::get().quernLevelUpEvent(L);
    }
    modelneeds::Login::get().sdkLevelUp(L);
}

void PlayerOptData::setExp(int E) {
    exp_ = E;
    currentExp_ = 0;
    currentMaxExp_ = 0;
}

void PlayerOptData::setPower(int P) {
    if (power_ != 0 && power_ != P) {
        // Passes the old power and the signed difference: 500 to 450 sends (500, -50). Widening
        // before the subtraction avoids int overflow.
        modelneeds::Home::get().showPowerChange(static_cast<long long>(power_), static_cast<long long>(P) - power_);
    }
    power_ = P;
}

void PlayerOptData::setViplevel(int v) {
    if (v != viplevel_) {
        viplevel_ = v;
        modelneeds::Home::get().UpdateVip();
    }
    // Outside the comparison above, so an unchanged VIP level also requests the activity data
    // while getYQPanel() yields a panel.
    auto& activities = modelneeds::Activities::get();
    if (activities.getYQPanel()) {
        activities.setRefreshFlag(99);
        modelneeds::Requests::get().ActivityData();
    }
}

void PlayerOptData::setMilitaryranktype(int t) {
    if (t == militaryranktype_) return;
    militaryranktype_ = t;
    modelneeds::Home::get().UpdateMilitary();
}

void PlayerOptData::setSeniorpaper(int n) {
    seniorpaper_ = n;
    modelneeds::Activities::get().setSRPieceNum();
}

void PlayerOptData::setGold(const std::string& g) { gold_ = numberOf(g); }
void PlayerOptData::setArenaremaincount(const std::string& n) { arenaremaincount_ = static_cast<long long>(numberOf(n)); }
void PlayerOptData::setTreasureremaincount(const std::string& n) { treasureremaincount_ = static_cast<long long>(numberOf(n)); }
void PlayerOptData::setCarriageremaincount(const std::string& n) { carriageremaincount_ = static_cast<long long>(numberOf(n)); }

void PlayerOptData::FirstCharge() {
    // The first call only records a baseline, so recharges made before this run are not announced
    // as new.
    if (!FirstChargeInitFlag_) {
        FirstChargeList_ = vippaylist_;
        FirstmonthCardGet_ = monthCardId_;
        FirstChargeInitFlag_ = true;
        return;
    }
    const bool sameLength = vippaylist_.size() == FirstChargeList_.size();
    if (sameLength && FirstmonthCardGet_ == monthCardId_) return;

    std::optional<int> alert;
    bool trainee = false;
    if (sameLength) {
        alert = 7;
    } else {
        // Finds the first entry that is new or changed, passing over 10. From {1} to {1, 3}, index
        // 1 lies beyond the snapshot, so alert is 3 and trainee is true. If the list only gained a
        // 10, or lost its tail, alert stays empty.
        for (std::size_t k = 0; k < vippaylist_.size(); ++k) {
            const int v = vippaylist_[k];
            const bool differs = k >= FirstChargeList_.size() || FirstChargeList_[k] != v;
            if (differs && v != 10) {
                alert = v;
                trainee = v >= 2 && v <= 6;
                break;
            }
        }
    }
    if (alert && !inReviewMode()) {
        const int id = *alert;
        // Copies id and trainee, because both locals are gone when the timer fires; it does not
        // capture the model.
        auto open = [id, trainee]() {
            modelneeds::Services::get().openFirstChargeAlert(id);
            if (trainee) modelneeds::Activities::get().TraineeSetData(id, 1);
        };
        GameTimer::after(0.2, open);
    }
    // The snapshot moves on even when no alert was opened, so a change held back by inReviewMode
    // is not announced on a later call.
    FirstChargeList_ = vippaylist_;
    FirstmonthCardGet_ = monthCardId_;
}

}  // namespace kh
