// The standard world's part for the task lists: the daily tasks, the
// challenge tasks and the achievements, each counting what the player does
// in the world (countPlay: a won campaign battle, a world campaign fight, an
// upgrade, an arena fight, ...), each wanting the times its table row gives,
// its reward taken once.
//
// The daily tasks (state["tasks"]["daily"], the list in the order of the
// task table) are the server day's: a new day starts every task, the score
// and the score tiers again. A task counts up to its table's count, from the
// commander's level its row names; it is finished at its count, and its
// claim (refused before that, or a second time) brings the row's gift and
// its score to the day's. A tier is claimed once, when the day's score
// reaches its own, and brings its box's gift.
// The challenge tasks (state["tasks"]["challenge"]) count up to their
// table's number and are then completed; a completed task's claim brings
// its row's gift once and moves its chain on to the next step of the table
// (102 after 101), which counts from nothing; a group's star reward brings
// the gift of its row. The achievements
// (state["tasks"]["achievements"]) count up to the table's parameter (1 for
// a one-step one), a deed each or, for a full line-up, the commander's
// level and a gold island held, the account's state; one reached is claimed
// once, after which it reads -1.
//
// The world starts on a day with task 1 at one win of three, task 2 done
// and claimable, task 3 claimed, and the challenge tasks and achievements
// under way.

#include <algorithm>
#include <string>

#include "GiftRows.h"
#include "StateKit.h"
#include "TaskRows.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "fleet.pb.h"
#include "battle.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

// What each task counts, by its id.
struct Counts {
    int id;
    Play play;
};
constexpr Counts kDailyCounts[] = {
    {1, Play::CampaignWon},         {2, Play::EliteSwept},        {3, Play::ShipUpgraded},
    {4, Play::ScienceStarted},      {5, Play::ArenaFought},       {6, Play::PirateWaveCleared},
    {7, Play::ConvoyEscorted},      {8, Play::OilFieldDefended},  {9, Play::PartsPlundered},
    {11, Play::CampWarFought},      {12, Play::CrossCampWarFought},
    {10, Play::CaptainUpgraded},    {13, Play::GuildWarFought},   {14, Play::ArmadaChallenged},
    {15, Play::SuppliesCollected},  {16, Play::WorldCampaignFought}, {17, Play::TowerFought},
};
constexpr Counts kChallengeCounts[] = {
    {101, Play::BattleWon}, {102, Play::BattleWon}, {203, Play::ShipRefitted}, {301, Play::CaptainUpgraded}};
// The achievements that count a deed; the others read a state of the
// account (achievementState).
constexpr Counts kAchievementCounts[] = {
    {1, Play::BattleWon},         {3, Play::ShipBuilt},      {5, Play::ArenaWon},      {6, Play::OilFieldDefended},
    {7, Play::PirateWaveCleared}, {8, Play::ConvoyEscorted}, {10, Play::PlotBattleWon}, {11, Play::EliteCleared},
};
// The achievements that read a state: the ships of the line-up's formation
// (2), the commander's level (4), a gold island held (9).
constexpr int kAchievementLineUp = 2, kAchievementLevel = 4, kAchievementGoldIsland = 9;

template <std::size_t N>
bool counts(const Counts (&table)[N], int id, Play play) {
    return std::any_of(std::begin(table), std::end(table), [&](const Counts& c) { return c.id == id && c.play == play; });
}

// The gift a challenge task's claim brings (0 for none).
int challengeTaskGift(int task) {
    for (const auto& g : kChallengeTaskGifts)
        if (g.task == task) return g.gift;
    return 0;
}

// The star reward of a group that wants `stars` stars, or none.
const ChallengeStarRow* starReward(int group, int stars) {
    for (const auto& r : kChallengeStarRewards)
        if (r.group == group && r.stars == stars) return &r;
    return nullptr;
}

const DailyTaskRow* dailyRow(int id) {
    for (const auto& r : dailyTaskRows())
        if (r.id == id) return &r;
    return nullptr;
}

// The day's task list: every task of the table at its count, started again
// on a new server day; the list the world starts with is the first day's.
msg::DseTaskRewardData dailyTasks(Exchange& ex) {
    auto& record = ex.state()["tasks"]["daily"];
    if (!record.is_object()) record = nlohmann::json::object();
    startDay(record, ex, {"tasks", "totalscore", "hasgetscoregiftlist"});
    auto daily = fromJson<msg::DseTaskRewardData>(record);
    const long long level = playerFigure(ex.state(), "level");
    const auto& rows = dailyTaskRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) >= daily.tasks_size()) daily.add_tasks();
        auto& t = *daily.mutable_tasks(static_cast<int>(i));
        t.set_maxtimes(rows[i].count);
        t.set_finishedtimes(std::min(t.finishedtimes(), rows[i].count));
        t.set_isopen(level >= rows[i].levelLimit ? 0 : 1);
    }
    while (daily.hasgetscoregiftlist_size() < static_cast<int>(dailyScoreTiers().size()))
        daily.add_hasgetscoregiftlist(false);
    if (!daily.has_totalscore()) daily.set_totalscore(0);
    return daily;
}

void keepDaily(Exchange& ex, const msg::DseTaskRewardData& daily) {
    auto& record = ex.state()["tasks"]["daily"];
    const auto day = record.value("day", nlohmann::json());
    record = toJson(daily);
    if (!day.is_null()) record["day"] = day;
}

bool claimable(const msg::TaskRewardData& t) { return t.finishedtimes() >= t.maxtimes() && !t.hasgetreward(); }

int challengeNumber(int id) {
    for (const auto& r : challengeTaskRows())
        if (r.id == id) return r.number;
    return 1;
}

// The progress an achievement wants (1 for a one-step one).
int achievementTarget(int id) {
    for (const auto& r : achievementRows())
        if (r.id == id) return r.isread == -1 ? 1 : r.parameter;
    return 1;
}

// The progress of an achievement that reads a state, as the account stands
// (-1 for one that reads none).
long long achievementState(Exchange& ex, int id) {
    switch (id) {
    case kAchievementLineUp: {
        const auto tactic = kept<msg::DseGetTactic>(ex.state(), "fleet", "tactic").tactic();
        const auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        long long n = 0;
        for (const auto& slot : tactic.shiplist())
            for (const auto& s : ships.shiplist()) n += s.id() == slot.id() ? 1 : 0;
        return n;
    }
    case kAchievementLevel: return playerFigure(ex.state(), "level");
    case kAchievementGoldIsland: return holdsGoldIsland(ex) ? 1 : 0;
    default: return -1;
    }
}

// The gift package an achievement's claim brings (0 for none).
int achievementGift(int id) {
    for (const auto& r : achievementRows())
        if (r.id == id) return r.gift;
    return 0;
}

// The achievement `id` of the list, added at no progress when it has none.
msg::categoryitem* achievementOf(msg::DseAchievementData& feats, int id) {
    for (auto& c : *feats.mutable_categorylist())
        if (c.id() == id) return &c;
    auto* e = feats.add_categorylist();
    e->set_id(id);
    e->set_progress(0);
    return e;
}

// The achievements as the account stands: those that read a state take it,
// up to their target, until their reward is taken.
msg::DseAchievementData achievements(Exchange& ex) {
    auto feats = kept<msg::DseAchievementData>(ex.state(), "tasks", "achievements");
    for (const int id : {kAchievementLineUp, kAchievementLevel, kAchievementGoldIsland}) {
        msg::categoryitem* e = achievementOf(feats, id);
        if (e->progress() != -1)
            e->set_progress(static_cast<int>(std::min<long long>(achievementTarget(id), achievementState(ex, id))));
    }
    return feats;
}

// The step after a challenge task in its chain (the task's id plus one:
// 102 after 101), or 0 when the table holds none.
int nextChallengeStep(int id) {
    for (const auto& r : challengeTaskRows())
        if (r.id == id + 1) return r.id;
    return 0;
}

// The stars of a challenge group (the first digit of its tasks' ids): each of
// its chains gives the steps it has claimed (a task's id ends with its step,
// claimed once completed and taken).
int challengeStars(const msg::DseChallengeTaskData& data, int group) {
    int stars = 0;
    for (const auto& t : data.datas()) {
        const std::string id = std::to_string(t.taskid());
        if (t.taskid() <= 0 || id.front() - '0' != group) continue;
        const int step = t.taskid() % 100;
        stars += t.completed() && t.getreward() ? step : step - 1;
    }
    return stars;
}

}  // namespace

void countPlay(Exchange& ex, Play what, int times) {
    if (times <= 0) return;
    // The day's tasks, each up to its count, once its level is reached.
    auto daily = dailyTasks(ex);
    for (int i = 0; i < daily.tasks_size(); ++i) {
        const auto* row = dailyRow(i + 1);
        auto& t = *daily.mutable_tasks(i);
        if (row == nullptr || !counts(kDailyCounts, row->id, what) || t.isopen() != 0) continue;
        t.set_finishedtimes(std::min(t.maxtimes(), t.finishedtimes() + times));
    }
    keepDaily(ex, daily);
    // The challenge tasks, completed at their number.
    auto challenge = kept<msg::DseChallengeTaskData>(ex.state(), "tasks", "challenge");
    for (auto& t : *challenge.mutable_datas()) {
        if (t.completed() || !counts(kChallengeCounts, t.taskid(), what)) continue;
        const int number = challengeNumber(t.taskid());
        t.set_progress(std::min(number, t.progress() + times));
        t.set_completed(t.progress() >= number);
    }
    keep(ex.state(), "tasks", "challenge", challenge);
    // The achievements not yet claimed, up to their target.
    auto feats = kept<msg::DseAchievementData>(ex.state(), "tasks", "achievements");
    for (const auto& [id, play] : kAchievementCounts) {
        if (play != what) continue;
        msg::categoryitem* e = achievementOf(feats, id);
        if (e->progress() >= 0) e->set_progress(std::min(achievementTarget(id), e->progress() + times));
    }
    keep(ex.state(), "tasks", "achievements", feats);
    countFullAssault(ex, what, times);
}

void countBattle(Exchange& ex, const msg::DseBattleStart& battle, int times) {
    if (battle.result() != 0) return;
    const bool won = battle.star() > 0;
    const int line = static_cast<int>(jsonInt(nlohmann::json(battle.targetid())));
    switch (battle.type()) {
    case kBattleCampaign:
        if (won) countPlay(ex, Play::CampaignWon, times);
        break;
    case kBattleElite:
        if (won) countPlay(ex, Play::EliteCleared, times);
        break;
    case kBattleArena:
        countPlay(ex, Play::ArenaFought, times);
        if (won) countPlay(ex, Play::ArenaWon, times);
        break;
    case kBattleLines:
        if (won) countPlay(ex, line <= 3 ? Play::PirateWaveCleared : Play::ConvoyEscorted, times);
        break;
    case kBattlePlunder: countPlay(ex, Play::PartsPlundered, times); break;
    case kBattleOilField: countPlay(ex, Play::OilFieldDefended, times); break;
    case kBattleArmada: countPlay(ex, Play::ArmadaChallenged, times); break;
    case kBattleWorldCampaign: countPlay(ex, Play::WorldCampaignFought, times); break;
    // A tower battle counts, won or lost.
    case kBattleStageTower: countPlay(ex, Play::TowerFought, times); break;
    default: break;
    }
    if (won) countPlay(ex, Play::BattleWon, times);
}

void addTaskWorld(nlohmann::json& world) {
    // Task 1 at one campaign win of three, task 2 done and waiting to be
    // claimed, task 3 claimed; 30 points today.
    nlohmann::json tasks = nlohmann::json::array();
    for (const auto& row : dailyTaskRows()) {
        const int done = row.id == 1 ? 1 : row.id <= 3 ? row.count : 0;
        tasks.push_back({{"finishedtimes", done}, {"maxtimes", row.count}, {"hasgetreward", row.id == 3}, {"isopen", 0}});
    }
    world["state"]["tasks"]["daily"] = {
        {"tasks", tasks}, {"totalscore", 30}, {"hasgetscoregiftlist", {false, false, false, false, false}}};
    world["state"]["tasks"]["challenge"] = textToJson<msg::DseChallengeTaskData>(
        "opcode: 1 ret: 0 datas { taskid: 101 progress: 3 completed: true getreward: false } "
        "datas { taskid: 203 progress: 1 completed: false getreward: false } "
        "stardatas { taskclass: 2 progress: 2 }");
    // The achievements: 1 and 10 reached, the others on their way.
    world["state"]["tasks"]["achievements"] = textToJson<msg::DseAchievementData>(
        "categorylist { id: 1 progress: 1 } categorylist { id: 2 progress: 0 } "
        "categorylist { id: 5 progress: 3 } categorylist { id: 6 progress: 2 } categorylist { id: 7 progress: 6 } "
        "categorylist { id: 8 progress: 4 } categorylist { id: 10 progress: 3 } categorylist { id: 11 progress: 2 } "
        "totalprogress: 1");
}

void addTaskRules(Rules& rules) {
    rules.on<msg::DceTaskRewardData>([](const msg::DceTaskRewardData&, Exchange& ex) {
        const auto daily = dailyTasks(ex);
        keepDaily(ex, daily);
        ex.reply(daily);
    });
    // The claim of a task (type 0, index = the task's id), of a score tier
    // (type 1) or of everything claimable (type 2).
    rules.on<msg::DceGetTaskReward>([](const msg::DceGetTaskReward& q, Exchange& ex) {
        auto daily = dailyTasks(ex);
        msg::DseGetTaskReward r;
        r.set_index(q.index());
        r.set_type(q.type());
        int claimed = 0;
        msg::DropList gifts;
        auto claimTask = [&](int index) {
            const auto* row = dailyRow(index);
            if (row == nullptr || index > daily.tasks_size()) return;
            auto& t = *daily.mutable_tasks(index - 1);
            if (!claimable(t)) return;
            t.set_hasgetreward(true);
            daily.set_totalscore(daily.totalscore() + row->score);
            ++claimed;
            // The task's gift ("GoldX20000") joins the account.
            for (const auto& g : kDailyTaskGifts)
                if (g.task == index) gifts.mutable_droplist()->MergeFrom(giftDrops(g.gift).droplist());
        };
        auto claimTier = [&](int tier) {
            const auto& tiers = dailyScoreTiers();
            if (tier < 1 || tier > static_cast<int>(tiers.size()) || tier > daily.hasgetscoregiftlist_size()) return;
            if (daily.hasgetscoregiftlist(tier - 1) || daily.totalscore() < tiers[static_cast<std::size_t>(tier - 1)]) return;
            daily.set_hasgetscoregiftlist(tier - 1, true);
            ++claimed;
            // The tier's box gift ("Gold x20000, Speed-up (1 h) x2") joins the account.
            for (const auto& g : kDailyScoreGifts)
                if (g.tier == tier) gifts.mutable_droplist()->MergeFrom(giftDrops(g.gift).droplist());
        };
        if (q.type() == 0) claimTask(q.index());
        else if (q.type() == 1) claimTier(q.index());
        else if (q.type() == 2) {
            // Everything claimable as the screen listed it before the claim: the
            // finished tasks and the boxes the day's score had reached. A box the
            // tasks' scores reach only now waits for a claim of its own, so the
            // rewards shown after a claim-all are the ones it gave.
            for (int tier = 1; tier <= static_cast<int>(dailyScoreTiers().size()); ++tier) claimTier(tier);
            for (int i = 1; i <= daily.tasks_size(); ++i) claimTask(i);
        }
        r.set_num(claimed);
        r.set_res(claimed > 0 ? 0 : 1);
        if (claimed > 0) keepDaily(ex, daily);
        grantDrops(ex, gifts);
        ex.reply(r);
    });
    // The challenge tasks: the list (opcode 1), a task's claim (2: its drop,
    // then the list with the task claimed) and a star reward (3).
    rules.on<msg::DceChallengeTaskData>([](const msg::DceChallengeTaskData& q, Exchange& ex) {
        auto data = kept<msg::DseChallengeTaskData>(ex.state(), "tasks", "challenge");
        data.set_ret(0);
        data.clear_droplist();
        if (q.opcode() != 2 && q.opcode() != 3) {
            data.set_opcode(q.opcode());
            return ex.reply(data);
        }
        // A claim: its drop (refused when nothing was left to claim), then
        // the list as it stands afterwards.
        msg::DseChallengeTaskData r;
        r.set_opcode(q.opcode());
        r.set_ret(1);
        // What a claim brings joins the account: a task's gift, a star reward's gift.
        msg::DropList gifts;
        auto drop = [&r, &gifts](int gift) {
            r.set_ret(0);
            const auto drops = giftDrops(gift);
            r.mutable_droplist()->MergeFrom(drops);
            gifts.mutable_droplist()->MergeFrom(drops.droplist());
        };
        if (q.opcode() == 2) {
            // A claimed task's chain moves on to its next step, when the table has one.
            for (auto& d : *data.mutable_datas())
                if ((q.all() || d.taskid() == q.taskid()) && d.completed() && !d.getreward()) {
                    d.set_getreward(true);
                    drop(challengeTaskGift(d.taskid()));
                    if (const int next = nextChallengeStep(d.taskid())) {
                        d.set_taskid(next);
                        d.set_progress(0);
                        d.set_completed(false);
                        d.set_getreward(false);
                    }
                }
        } else {
            // A star reward is a row of its group's table wanting those stars,
            // reached as the task list counts them; its gift is what the accept
            // screen lists and its toasts name.
            const int stars = challengeStars(data, q.taskclass());
            const auto* row = starReward(q.taskclass(), q.nstar());
            for (auto& s : *data.mutable_stardatas())
                if (row != nullptr && s.taskclass() == q.taskclass() && stars >= q.nstar() &&
                    std::find(s.getreward().begin(), s.getreward().end(), q.nstar()) == s.getreward().end()) {
                    s.add_getreward(q.nstar());
                    drop(row->gift);
                }
        }
        ex.reply(r);
        if (r.ret() != 0) return;
        keep(ex.state(), "tasks", "challenge", data);
        data.set_opcode(1);
        ex.reply(data);
        grantDrops(ex, gifts);
    });
    rules.on<msg::DceAchievementData>([](const msg::DceAchievementData&, Exchange& ex) { ex.reply(achievements(ex)); });
    // The claim of an achievement's reward: granted once its progress reached
    // its target, after which it reads taken (-1) and counts as finished. The
    // gift its row names (what its row on the screen lists) joins the
    // account, pushed before the answer.
    rules.on<msg::DceAchievement>([](const msg::DceAchievement& q, Exchange& ex) {
        auto feats = achievements(ex);
        const int target = achievementTarget(q.categoryid());
        msg::DseAchievement r;
        r.set_res(1);
        for (auto& e : *feats.mutable_categorylist()) {
            if (e.id() != q.categoryid() || e.progress() == -1 || e.progress() < target) continue;
            e.set_progress(-1);
            feats.set_totalprogress(feats.totalprogress() + 1);
            r.set_res(0);
            keep(ex.state(), "tasks", "achievements", feats);
            grantDrops(ex, giftDrops(achievementGift(q.categoryid())));
            break;
        }
        ex.reply(r);
    });
}

// The shipped rows (TaskRows.h).
const std::vector<DailyTaskRow>& dailyTaskRows() {
    static const std::vector<DailyTaskRow> rows = {
        {1, 1, 3, 10}, {2, 1, 1, 10}, {3, 1, 1, 10}, {4, 1, 1, 10}, {5, 1, 1, 10}, {6, 1, 1, 10},
        {7, 1, 1, 10}, {8, 1, 1, 10}, {9, 1, 1, 10}, {10, 1, 1, 10}, {11, 20, 1, 10}, {12, 20, 1, 10},
        {13, 20, 1, 10}, {14, 20, 1, 10}, {15, 20, 1, 10}, {16, 1, 1, 10}, {17, 70, 1, 15}, {18, 15, 1, 10},
        {19, 100, 1, 15}, {20, 30, 1, 10}, {21, 140, 1, 15}, {22, 11, 1, 10}, {23, 20, 1, 5}, {24, 20, 1, 5},
        {25, 20, 1, 5},
    };
    return rows;
}

const std::vector<int>& dailyScoreTiers() {
    static const std::vector<int> tiers = {20, 40, 60, 80, 100};
    return tiers;
}

const std::vector<ChallengeTaskRow>& challengeTaskRows() {
    static const std::vector<ChallengeTaskRow> rows = {{101, 3}, {102, 5}, {203, 2}, {301, 1}};
    return rows;
}

const std::vector<AchievementRow>& achievementRows() {
    static const std::vector<AchievementRow> rows = {
        {1, 1, 0, 5101},  {2, 6, 0, 5102},  {3, 10, 0, 5103}, {4, 30, 0, 5104}, {5, 10, 0, 5105}, {6, 10, 0, 5106},
        {7, 20, 0, 5107}, {8, 20, 0, 5108}, {9, 1, 0, 5109},  {10, 3, 0, 5110}, {11, 10, 0, 5007}};
    return rows;
}

}  // namespace kh::devserver::world
