/*
 * Stores one flag per activity id and works out at reading time whether the activity is really
 * open. Switch changes come in through the registered models and end in setOpen, which stores the
 * value and then tells the shop about the ids it cares about. Reads go through isOpen, which picks
 * a rule by id, feeds it the clock, the switch record or the player's data, and in most rules
 * writes the result back to the stored flag. The rest keeps reply data for the rank and exchange
 * screens and opens each of them once per request.
 */
#include "app/activities/ActivityFlags.h"

#include <algorithm>
#include <map>

#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivityRules.h"
#include "app/ports/StateChanges.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/Services.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/ServerClock.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "common.pb.h"

namespace kh {

namespace {

// Usable ids run from 0 to 127, and the last row below is 127. A row with a higher id would need
// more slots, since setOpen ignores it and storedFlag reports it closed.
constexpr int kFlagSlots = 128;

// An id must have a row here to be stored or opened at all. Ids may have gaps: 17, 42 and 60 have
// no row, so setting them does nothing and reading them gives false.
const std::vector<ActivityModelRow> kActivityModelRows = {
    {7, "Zuansshi_model"},
    {8, "TH_Rank_model"},
    {9, "DH_Super_model"},
    {10, "Seven_day_model"},
    {11, "Tanbao_model"},
    {12, "Xiaofeifanli_model"},
    {13, "Xianshizhanjian_model"},
    {14, "Zhuanpan_model"},
    {15, "Activity_11_model"},
    {16, "Luck_girl_model"},
    {18, "ChirstmasTree_model"},
    {19, "ChristmasTreasure_model"},
    {20, "Zhaocaimao_model"},
    {21, "PayShipModel_model"},
    {25, "RedBag_model"},
    {26, "Denglufanpai_model"},
    {27, "BaoxiangDH_model"},
    {30, "ValentinesDay_model"},
    {31, "Laohuji_model"},
    {32, "LimitCaptain_model"},
    {33, "LimitCaptain2_model"},
    {34, "CapExchange_model"},
    {35, "ShopZk_model"},
    {36, "GuildBattle_model"},
    {37, "Activity_Limit_shop_model"},
    {38, "Lipao_model"},
    {39, "Jinpailingxiu_model"},
    {40, "Jianglidafanbei_model"},
    {41, "ShouChongHaoLi_model"},
    {43, "Tuangou_model"},
    {44, "IOS_Ping_Jia_model"},
    {45, "Jinggongdaduihuan_model"},
    {46, "ZonghengRe_model"},
    {47, "Dengluhaoli_model"},
    {48, "ChongZhiFanLi_model"},
    {49, "Jinpailingxiu2_model"},
    {50, "Share_model"},
    {51, "Guanzhu_model"},
    {52, "Guanwang_model"},
    {53, "Activity_Czddh_model"},
    {54, "Activity_Tttj_model"},
    {55, "Blind_User_model"},
    {56, "Activity_Fudai_model"},
    {57, "Activity_RedShip_model"},
    {58, "ShiMing_model"},
    {59, "Activity_Recharge_Score_model"},
    {61, "Activity_ttxf_model"},
    {62, "Activity_Recharge_gogogo_model"},
    {63, "Activity_ttcg_model"},
    {64, "Activity_ocean_explore_model"},
    {65, "Activity_ocean_explore_model2"},
    {68, "Activity_qtdl_model"},
    {69, "Activity_power_contest_model"},
    {71, "Activity_yxzg_model"},
    {72, "Activity_download_model"},
    {73, "Activity_qmfl_model"},
    {74, "Activity_monopoly_model"},
    {75, "Activity_cjbj_model"},
    {76, "Activity_jzdh_model"},
    {77, "Activity_jzzb_model"},
    {78, "Activity_march_gacha_model"},
    {79, "Activity_xhfl_model"},
    {80, "Activity_nxws_model"},
    {81, "Activity_festival_model"},
    {82, "Activity_centennial_navy_model"},
    {83, "Activity_cqzj_model"},
    {84, "Activity_cqjz_model"},
    {85, "Activity_global_market_model"},
    {86, "Activity_zyzh_model"},
    {88, "Activity_hjmy_model"},
    {89, "Activity_zzcc_model"},
    {90, "Activity_jjc_double_model"},
    {91, "Activity_jtlb_model"},
    {92, "Activity_riraru_model"},
    {93, "Activity_Olympic_model"},
    {94, "Activity_Annual_double_model"},
    {95, "Activity_Annual_recharge_model"},
    {96, "Activity_SZNHG_model"},
    {97, "Activity_HAFB_model"},
    {98, "Activity_riraru_active_model"},
    {99, "Activity_riraru_active_1_model"},
    {100, "Activity_riraru_active_2_model"},
    {101, "Activity_GNSZN_model"},
    {102, "Activity_limit_discount_shop_model"},
    {103, "Activity_XSPQ_model"},
    {104, "Activity_zdyz_model"},
    {106, "Activity_spup_model"},
    {107, "Activity_jdgz_model"},
    {108, "Activity_xmas_gift_model"},
    {109, "Activity_xyfp_model"},
    {110, "Activity_lucky_robbery_model"},
    {111, "Activity_glgs_model"},
    {112, "Activity_ghsy_model"},
    {113, "Activity_txzz_model"},
    {114, "Activity_hjtg_model"},
    {115, "Activity_alloy_smelt_model"},
    {117, "Activity_csyx_model"},
    {118, "Activity_lyzz_model"},
    {119, "Activity_JXTZ_model"},
    {121, "Activity_qxgj_model"},
    {122, "Activity_fdjjh_model"},
    {123, "Activity_lzds_model"},
    {126, "Activity_sjb_model"},
    {127, "Activity_lthz_model"},
};

// The list must stay in ascending order, because binary_search can miss an id that is out of
// place.
bool isSelfClosing(int id) {
    static const std::vector<int> ids = {68,  71,  73,  76,  78,  79,  80,  81,  82,  85,  86,  90,
                                         92,  94,  95,  98,  99,  100, 102, 104, 106, 107, 108, 109,
                                         110, 112, 113, 114, 115, 117, 118, 121, 122, 127};
    return std::binary_search(ids.begin(), ids.end(), id);
}

// The activities whose flag the shop's red dot shows or follows.
constexpr int kShopDiscount = 35;
bool refreshesShopDot(int id) { return id == 35 || id == 37 || id == 39 || id == 48 || id == 49; }

// The model the switch registry drives: the activity's flag, read through its rule.
// The registry, added before the flags, holds it after the flags are gone.
class FlagModel final : public SwitchModel {
public:
    explicit FlagModel(int id) : id_(id) {}
    // Reports the flag after its rule, so the registry sees an activity as offline once its rule
    // has closed it. With the flags gone the answer is false.
    bool isOnline() const override {
        ActivityFlags* f = ActivityFlags::find();
        return f != nullptr && f->isOpen(id_);
    }
    // Both calls store the value they are given; the method's name does not decide the state. So
    // online(false) closes the activity.
    void online(bool value) override { set(value); }
    void offline(bool value) override { set(value); }

private:
    void set(bool value) const {
        if (ActivityFlags* f = ActivityFlags::find()) f->setOpen(id_, value);
    }
    int id_;
};

}  // namespace

const std::vector<ActivityModelRow>& activityModelRows() { return kActivityModelRows; }

bool hasActivityModel(int id) {
    return std::any_of(kActivityModelRows.begin(), kActivityModelRows.end(),
                       [id](const ActivityModelRow& r) { return r.id == id; });
}

// The ids named in the switch are matched first, and the self-closing list is consulted only for
// the others. So 57 gets RedShip, 71 is found in the list and gets SelfClosing, and 35 is in
// neither and gets Plain.
FlagRule flagRuleOf(int id) {
    switch (id) {
        case 57: return FlagRule::RedShip;
        case 32:
        case 33:
        case 39: return FlagRule::TwoDayGate;
        case 48:
        case 49: return FlagRule::SixDayGate;
        case 69: return FlagRule::PowerContest;
        case 63: return FlagRule::DailyChallenge;
        default: return isSelfClosing(id) ? FlagRule::SelfClosing : FlagRule::Plain;
    }
}

// Every activity starts closed until a switch pass stores true for it.
ActivityFlags::ActivityFlags() : flags_(kFlagSlots, false) {}
// Defined here because the header only forward-declares the rank message, and unique_ptr needs the
// complete type to delete it.
ActivityFlags::~ActivityFlags() = default;

void ActivityFlags::registerModels() {
    ModelManager* registry = ModelManager::find();
    // Without a registry this returns before registered_ is set, so a later call can still
    // register the models.
    if (registered_ || registry == nullptr) return;
    registered_ = true;
    for (const auto& row : kActivityModelRows) registry->registerModel(row.id, std::make_shared<FlagModel>(row.id));
}

// The range tests must come before the lookup: a negative id cast to size_t would index far beyond
// the vector.
bool ActivityFlags::storedFlag(int id) const {
    return id >= 0 && id < kFlagSlots && hasActivityModel(id) && flags_[static_cast<std::size_t>(id)];
}

void ActivityFlags::OldApkFlag(bool v) {
    ActivityRedDots::instance().OldApkFlag(v);
}

// Not const, because a rule may clear the stored flag. For example, 71 stored as true with a
// countdown at zero is set to false here; the next call stops at the first test, and only
// setOpen(71, true) can open it again.
bool ActivityFlags::isOpen(int id) {
    if (!storedFlag(id)) return false;
    // An iterator into the bits, so assigning through it changes the stored flag itself.
    // storedFlag has already checked the range.
    auto slot = flags_.begin() + id;
    const ClockReading clock = activityclock::now();
    switch (flagRuleOf(id)) {
        case FlagRule::Plain: break;
        case FlagRule::SelfClosing:
        case FlagRule::RedShip:
            // Goes through countdownOf, not getExcessTimeById, so that the red ship is measured by
            // its own newcomer window and not by its switch record.
            if (countdownOf(id).isZero()) *slot = false;
            break;
        case FlagRule::TwoDayGate:
        case FlagRule::SixDayGate: {
            // The two gates differ only in this threshold: 32, 33 and 39 take the two-day value,
            // 48 and 49 the six-day one.
            const long long threshold =
                flagRuleOf(id) == FlagRule::TwoDayGate ? activityrules::kTwoDayGate : activityrules::kSixDayGate;
            *slot = activityrules::openDayGate(activityclock::record(id), activityclock::player().serverStart,
                                               clock.zone, threshold);
            break;
        }
        case FlagRule::PowerContest:
            *slot = activityrules::powerContestOpen(activityclock::player().serverStart, clock);
            break;
        case FlagRule::DailyChallenge:
            // Returns without touching the slot, so a refusal leaves the switch as it was. The
            // daily challenge is judged anew on each call and can open later, once the player
            // meets the gate, without another switch pass.
            return activityrules::dailyChallengeGate(activityclock::record(id), activityclock::player());
    }
    return *slot;
}

// An id out of range or without a model is dropped silently, and no event goes out for it.
void ActivityFlags::setOpen(int id, bool value) {
    if (id < 0 || id >= kFlagSlots || !hasActivityModel(id)) return;
    // Stored before the events are sent, so a listener that reads the flag gets the new value. The
    // events go out even when the value has not changed.
    flags_[static_cast<std::size_t>(id)] = value;
    if (refreshesShopDot(id)) dispatchGameEvent(ports::StateChanged{"shopActivities"});
    // The shop discount also shows on the shop's VIP page.
    if (id == kShopDiscount) dispatchGameEvent(ports::ShopDiscountSwitched{});
}

Countdown ActivityFlags::getExcessTimeById(int id) const {
    return activityrules::toEnd(activityclock::record(id), activityclock::now());
}

// Ids 75, 69 and 57 have their own calculation; the others run to the end of their switch record.
// Having a countdown here does not make an activity close by it: 75 has the plain rule, so isOpen
// never looks at its countdown.
Countdown ActivityFlags::countdownOf(int id) const {
    const ClockReading clock = activityclock::now();
    switch (id) {
        case 75:
            // The callback is public and may be assigned empty, and calling an empty std::function
            // throws. An empty one counts as holding no pack.
            return activityrules::superSupply(activityclock::record(75),
                                              holdsSuperSupplyPack && holdsSuperSupplyPack(), clock);
        case 69: return activityrules::powerContest(activityclock::player().serverStart, clock);
        case 57: return activityrules::redShip(activityclock::player().regDayCount, clock);
        default: return getExcessTimeById(id);
    }
}

void ActivityFlags::SCHLteshuchuli() {
    if (firstRechargeSent_) return;
    // Outside the window it leaves without marking the request as sent, so later ticks keep
    // testing until the window opens.
    if (!activityrules::inHalfOpenWindow(activityclock::record(41), activityclock::now())) return;
    firstRechargeSent_ = true;
    if (SocketSender* sender = SocketSender::find()) sender->ActivityDataForSCHL();
}

void ActivityFlags::openYYActivityMoneyRankPanel() {
    if (!moneyRankRequested_) return;
    // Cleared before the panel opens, so a second reply does not open it again, and a request made
    // from inside the callback is kept.
    moneyRankRequested_ = false;
    if (openMoneyRankPanel) openMoneyRankPanel();
}

// Consumes its request in the same way as the rank panel; the type is handed to the screen
// untouched, also when it is empty.
void ActivityFlags::openYYActivitySuperDHPanel(std::optional<int> type) {
    if (!superDHRequested_) return;
    superDHRequested_ = false;
    if (openSuperDHPanel) openSuperDHPanel(type);
}

void ActivityFlags::setTHRankData(const msg::RankPlayerList& data) {
    rankData_ = std::make_unique<msg::RankPlayerList>(data);
}

// Null until the first rank reply has been kept. The pointer is good only until the next
// setTHRankData, which destroys the list it points to.
const msg::RankPlayerList* ActivityFlags::getTHRankData() const { return rankData_.get(); }

// Fills a fresh struct and replaces the old data whole, so nothing of an earlier reply remains.
// setCapDHSuperData writes the same field, so the reader gets whichever reply came last.
void ActivityFlags::setDHSuperData(const msg::DseConsumeExchangeData& reply) {
    SuperExchangeData d;
    d.spyscore = reply.spyscore();
    d.spyexchange_ids.assign(reply.spyexchange_ids().begin(), reply.spyexchange_ids().end());
    d.spyexchange_times.assign(reply.spyexchange_times().begin(), reply.spyexchange_times().end());
    superData_ = std::move(d);
}

void ActivityFlags::setCapDHSuperData(const msg::DseSuperExchangeInfo& reply) {
    SuperExchangeData d;
    d.spyscore = reply.point();
    // Id and count are appended together, so equal positions in the two vectors belong to one
    // item: (5, 2) and (9, 0) become ids {5, 9} and times {2, 0}.
    for (const auto& item : reply.items()) {
        d.spyexchange_ids.push_back(item.id());
        d.spyexchange_times.push_back(item.num());
    }
    superData_ = std::move(d);
}

std::string getActivityDateString(const SwitchRecord& r) {
    // The dates as sent, on the device's own calendar.
    const ServerClock* clock = ServerClock::find();
    // Adding the device's offset first makes the UTC split give the device's local date. The
    // offset is asked for each time separately, so start and end may differ in it. Without a
    // server clock the dates are plain UTC.
    auto onDevice = [clock](long long t) { return ServerClock::utcFields(t + (clock ? clock->deviceOffset(t) : 0)); };
    const auto from = onDevice(r.serverStart);
    const auto to = onDevice(r.serverEnd);
    const Config_LocaleText* texts = Config_LocaleText::find();
    // Without the locale texts each label is empty, and so is the closing hour, since that hour is
    // an argument of a text. The days, the months and the separator remain.
    auto text = [texts](const char* key, std::initializer_list<LangArg> args = {}) {
        return texts != nullptr ? texts->lang(key, args) : std::string();
    };
    const std::string month = text("panel_seven_day_comment_1");
    const std::string day = text("panel_seven_day_comment_2");
    return std::to_string(from.month) + month + std::to_string(from.day) + day + " ~ " + std::to_string(to.month) +
           month + std::to_string(to.day) + day +
           text("panel_reward_txt_comment_oil_2_4", {static_cast<long long>(to.hour + 1)});
}

}  // namespace kh
