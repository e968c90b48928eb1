/*
 * Runs two score events over one request pattern: operation 0 asks for the info, 1 claims a
 * reward, 2 attacks and 3 asks for the ranking. Each dealReply turns a non-zero result into a
 * toast and returns, so the state of the last good reply survives a refusal. A good reply is
 * stored first, because the screens and the reward checks read that state, and then its operation
 * decides which screen is refreshed or opened.
 */
#include "app/events/StormSystems.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/CardEventKit.h"
#include "app/events/EventRewards.h"
#include "app/events/screens/StormScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ContestShopTables.h"

namespace kh {

namespace {

SocketSender* stormSender() { return SocketSender::find(); }

// Flattens a score table into one row type shared by both events; the order is the iteration order
// of the table's map, which the "first" and "last" searches below rely on.
template <class Table>
std::vector<StormReward> stormRewardRows(const typename Table::Map& rows) {
    std::vector<StormReward> out;
    for (const auto& [id, row] : rows) out.push_back({row->id, row->score, row->giftid});
    return out;
}

}  // namespace

// ---- the coastal storm ----

void ActivityHAFBSystem::OpenPanelFunc() {
    cardevent::noImageWait();
    OpenPanel = true;
    if (auto* s = stormSender()) s->DceCoastalStormOp(0);
}

void ActivityHAFBSystem::GetRewardFunc(int id) {
    cardevent::noImageWait();
    if (auto* s = stormSender()) s->DceCoastalStormOp(1, std::nullopt, id);
}

// Attack types start at 1 and their prices at position 2, so type 1 reads position 2 and type 3
// reads position 4.
long long ActivityHAFBSystem::price(int type) const { return cardevent::para(kId, type + 1); }

void ActivityHAFBSystem::Attack(int type, bool showEffect) {
    const long long gems = cardevent::gems();
    const auto& self = state.self_info;
    // Without self info the free counts are taken as 0, so gems alone decide.
    const int freeFire = self ? self->free_fire() : 0;
    const int freeBomb = self ? self->free_bomb() : 0;
    bool refused = false;
    // Types 1 and 2 each have their own free count, which lets the attack through however few gems
    // there are; the remaining type is paid with gems only.
    if (type == 1)
        refused = gems < price(1) && freeFire == 0;
    else if (type == 2)
        refused = gems < price(2) && freeBomb == 0;
    else
        refused = gems < price(3);
    // The refusal comes before the wait is raised and before FightType changes, so a refused tap
    // leaves nothing pending.
    if (refused) return reply::toast("GuildNewPortPanel_wind_7");
    cardevent::noImageWait();
    FightType = type;
    isShowTX = showEffect;
    if (auto* s = stormSender()) s->DceCoastalStormOp(2, type);
}

void ActivityHAFBSystem::sendRank() {
    cardevent::noImageWait();
    if (auto* s = stormSender()) s->DceCoastalStormOp(3);
}

void ActivityHAFBSystem::dealReply(const msg::DseCoastalStormOp& pkg) {
    if (pkg.res() != 0) {
        // A refused info reply keeps the open request: the next answer of the info opens the screen.
        return reply::toastCode("panel_ActivityHAFBAwardPanel_wind_", pkg.res());
    }
    // Stored before the screen is opened or updated, since FGWJFlagFunc and the free counts are
    // read from this state.
    SetPkgData(pkg);
    if (OpenPanel) {
        OpenPanel = false;
        ActivityHAFBPanel::open();
    }
    ActivityHAFBPanel::update();
    switch (pkg.opt()) {
        case 1:
            ActivityHAFBRewardPanel::refreshPanel();
            reply::toast("ui_world_battle_get_suc");
            break;
        case 2: ActivityHAFBPanel::ShowAttacResult(pkg); break;
        case 3: ActivityHAFBRankPanel::open(); break;
        default: break;
    }
}

std::vector<StormReward> ActivityHAFBSystem::rewards() {
    return stormRewardRows<coastalStormSocreDataLib>(coastalStormSocreDataLib::getRewardList());
}

bool ActivityHAFBSystem::FGWJFlagFunc() const {
    // The threshold is inclusive: with a score of 100, an unclaimed reward at 100 counts and one
    // at 101 does not.
    for (const auto& r : rewards())
        if (r.score <= state.score() && !state.claimed(r.id)) return true;
    return false;
}

// ---- the thunder bombing ----

void ActivityLTHZSystem::OpenPanelFunc() {
    cardevent::noImageWait();
    OpenPanel = true;
    requestInfo();
}

void ActivityLTHZSystem::requestInfo() {
    if (auto* s = stormSender()) s->DceThunderBombingOp(0);
}

void ActivityLTHZSystem::GetRewardFunc(int id) {
    if (auto* s = stormSender()) s->DceThunderBombingOp(1, std::nullopt, id);
}

void ActivityLTHZSystem::sendShoot(int times, bool noAnim) {
    FightType = times;
    isShowTX = !noAnim;
    // Decided before sending, because the reply overwrites the free count: with 1 free bomb left
    // the shot is marked free here, although the stored count may be 0 by the time the answer is
    // handled.
    isCostGem = freeBombs() <= 0;
    // A single shot goes out as sub type 2 and any other count as sub type 3; dealReply maps them
    // back to 1 and 10.
    if (auto* s = stormSender()) s->DceThunderBombingOp(2, times == 1 ? 2 : 3);
}

void ActivityLTHZSystem::showRank() {
    if (auto* s = stormSender()) s->DceThunderBombingOp(3);
}

void ActivityLTHZSystem::dealReply(const msg::DseThunderBombingOp& pkg) {
    if (pkg.res() != 0) {
        return reply::toastCode("Activity_LTHZ_wind_", pkg.res());
    }
    SetPkgData(pkg);
    switch (pkg.opt()) {
        case 0: ActivityLTHZPanel::refresh(); break;
        case 1:
            ActivityLTHZRewardPanel::refreshPanel();
            ActivityLTHZPanel::refresh();
            reply::toast("ui_world_battle_get_suc");
            break;
        case 2: {
            const bool one = pkg.sub_type() == 2;
            FightType = one ? 1 : 10;
            // With the effect on, the screen receives the whole reply to play it; without it the
            // drops are shown at once and the screen is refreshed here.
            if (isShowTX) {
                ActivityLTHZPanel::ShowAttacResult(pkg);
            } else {
                if (one)
                    cardevent::chestRewards(pkg.drop_list(), 26);
                else
                    eventrewards::showDrops(pkg.drop_list(), 27);
                ActivityLTHZPanel::refresh();
            }
            // Uses the cost flag saved by sendShoot, so a shot covered by a free bomb shows no
            // purchase toast.
            if (isCostGem) reply::toast("Activity_LTHZ_bought", {one ? oneGold() : tenGold()});
            break;
        }
        case 3: ActivityLTHZRankPanel::open(); break;
        default: break;
    }
    // The first info reply is stored before the screen is built.
    if (OpenPanel) {
        OpenPanel = false;
        ActivityLTHZPanel::open();
    }
}

std::vector<StormReward> ActivityLTHZSystem::rewards() {
    return stormRewardRows<thunderBombingScoreDataLib>(thunderBombingScoreDataLib::getDataList());
}

// Returns the id of the first match in table order, or nothing when no reached reward is left to
// claim.
std::optional<int> ActivityLTHZSystem::canOpenNew() const {
    for (const auto& r : rewards())
        if (r.score <= state.score() && !state.claimed(r.id)) return r.id;
    return std::nullopt;
}

// One unclaimed row is enough for false; an empty table gives true.
bool ActivityLTHZSystem::isAllReceived() const {
    for (const auto& r : rewards())
        if (!state.claimed(r.id)) return false;
    return true;
}

// Yields 1 when nothing is claimed. Otherwise it is the last claimed row in table order, even if
// rows before it are unclaimed: with 1 and 3 claimed the result is 3.
int ActivityLTHZSystem::receivedLast() const {
    int last = 1;
    for (const auto& r : rewards())
        if (state.claimed(r.id)) last = r.id;
    return last;
}

// Looks at the threshold alone, so a claimed box still passes; an id without a row gives false.
bool ActivityLTHZSystem::canOpenBox(int id) const {
    const auto row = thunderBombingScoreDataLib::getDataById(id);
    return row && row->score <= state.score();
}

// Reads 0 until a successful reply has brought self info, which makes sendShoot mark the shot as
// paid.
int ActivityLTHZSystem::freeBombs() const { return state.self_info ? state.self_info->free_bomb() : 0; }

long long ActivityLTHZSystem::oneCost() const { return cardevent::para(kId, 2); }
long long ActivityLTHZSystem::tenCost() const { return cardevent::para(kId, 3); }
long long ActivityLTHZSystem::oneGold() const { return cardevent::para(kId, 4); }
long long ActivityLTHZSystem::tenGold() const { return cardevent::para(kId, 5); }
long long ActivityLTHZSystem::rechargeScore() const { return cardevent::para(kId, 9); }

}  // namespace kh
