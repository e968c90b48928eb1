/*
 * Turns campaign replies, which arrive as game events, into the player's map progress, chooses the
 * area the map shows and starts stage battles. A normal map reply runs through initCampaign; an
 * elite one runs through openCampaignPanel into initSpecialCampaign. Both write newestArea_ and
 * currentKind_, then call chooseLookArea, which keeps a separate looked-at area for each kind.
 * Paging moves that area one step at a time and refuses to go past newestArea_. Opening a normal
 * stage panel takes two steps: IsOpenNormalStagePanel is set before the campaign is requested, and
 * the reply takes the flag and opens the panel.
 */
#include <utility>

#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/screens/AlertLueduolingBuy.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/MainWorldStageSelectElitePanel.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/ports/battle/FirstClear.h"
#include "app/ports/battle/StageFight.h"
#include "app/ports/battle/StageFightKind.h"

#include <cmath>

#include "app/base/MAINWORLD_UPDATEPROCESS.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/UnlockSystem.h"
#include "app/campaign/WorldCampaignScene.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/battle/BATTLE_ENTER.h"
#include "app/ports/campaign/MAINWORLD_BAKE.h"
#include "app/ports/campaign/MAINWORLD_ENTER.h"
#include "app/ports/campaign/MAINWORLD_OPEN_CAMPAIGN.h"
#include "app/ports/campaign/MAINWORLD_SHOW_CAMPAIGN.h"
#include "app/ports/campaign/MAINWORLD_UPDATE_STAGE.h"
#include "platform/Places.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/GuildTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/TalentTables.h"
#include "platform/Log.h"

namespace kh {


namespace {

int playerOil() { return PlayerOptData::instance().getOil(); }

UnlockSystem& unlock() { return UnlockSystem::instance(); }

// Can be null, so callers test the result before touching stage records.
MainStageOptData* stages() { return MainStageOptData::find(); }

}  // namespace

// ---- stage ids ----

MainWorldSystem::MainWorldSystem() = default;

MainWorldSystem::~MainWorldSystem() = default;

void MainWorldSystem::init() {
    // A second call would subscribe every handler again, and each event would then be handled
    // twice.
    if (inited_) return;
    inited_ = true;
    using namespace EventDefines;
    listen<MAINWORLD_ENTER>(listeners_, [this](const MAINWORLD_ENTER& e) {
        if (!e.pkg) return;
        const auto& r = *e.pkg;
        initCampaign({r.stagelist().begin(), r.stagelist().end()}, {r.stagedatalist().begin(), r.stagedatalist().end()},
                     r.laststageid());
    });
    listen<MAINWORLD_OPEN_CAMPAIGN>(listeners_, [this](const MAINWORLD_OPEN_CAMPAIGN& e) {
        if (e.pkg) openCampaignPanel(*e.pkg);
    });
    listen<MAINWORLD_UPDATE_STAGE>(listeners_, [](const MAINWORLD_UPDATE_STAGE&) {});
    // A campaign battle's verdict: the stars it earned, and whether the unlock show may follow.
    listen<BATTLE_ENTER>(listeners_, [this](const BATTLE_ENTER& e) {
        if (!e.pkg) return;
        const auto& b = *e.pkg;
        if (b.type() != BATTLE_TYPE_NORMAL && b.type() != BATTLE_TYPE_SPECIAL) return;
        newStar = b.star();
        // A result of 0 is not enough: with zero stars BattleWin stays false.
        unlock().BattleWin = b.result() == 0 && b.star() > 0;
    });
    listen<MAINWORLD_BAKE>(listeners_, [this](const MAINWORLD_BAKE& e) { onBake(e); });
    // The world map asks for its progress once it is built.
    listen<MAINWORLD_UPDATEPROCESS>(listeners_, [this](const MAINWORLD_UPDATEPROCESS&) {
        // current() is null while no world map exists, and the progress update is then skipped.
        if (auto* world = WorldCampaignScene::current()) world->updateProcess(newestArea_);
    });
}

// What the stage panels hand over before a battle: the kind and the campaign or elite id.
void MainWorldSystem::onBake(const EventDefines::MAINWORLD_BAKE& e) {
    // reCallPanel reads these ids after the battle to reopen the right panel. Each kind writes its
    // own field, so an elite fight leaves the remembered normal campaign alone; other kinds change
    // neither.
    if (e.kind == BATTLE_TYPE_NORMAL) bakeCampaign_ = e.id;
    else if (e.kind == BATTLE_TYPE_SPECIAL) bakeSpecial_ = e.id;
}

// ---- entering ----

void MainWorldSystem::enterFromPort() {
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.DceGuildScienceList(); });
    scenekit::send([](SocketSender& s) { s.enterMainWorld(); });
}

void MainWorldSystem::sendEnterNormal() {
    scenekit::send([](SocketSender& s) { s.enterMainWorld(); });
}

void MainWorldSystem::sendEnterSpecial() {
    // Below level 17 the player gets the level toast and nothing is sent.
    if (scenekit::playerLevel() < kEliteLevel) return scenekit::levelToast(kEliteLevel);
    scenekit::send([](SocketSender& s) { s.DceGuildScienceList(); });
    // The request carries campaign 0; its reply is recognised by its type in openCampaignPanel,
    // not by a campaign id.
    sendEnterCampaign(0, BATTLE_TYPE_SPECIAL);
}

void MainWorldSystem::sendEnterCampaign(int campaign, int kind) {
    // The sender takes the kind first and the campaign second, the reverse of this method's
    // parameters. Both are ints, so a swap would compile unnoticed.
    scenekit::send([&](SocketSender& s) { s.enterCampaign(kind, campaign); });
}

// ---- the maps ----

void MainWorldSystem::initCampaign(const std::vector<int>& lastIds, const std::vector<msg::StageData>& stars,
                                   int lastStage) {
    lastIds_ = lastIds;
    stars_ = stars;
    lastStage_ = lastStage;
    unlock().LocalAddCampaignLock(lastIds_);
    unlock().LocalAddCampaignTalk(lastIds_);
    // The last id in the list marks the furthest progress, so the list's order matters. The
    // current campaign is the one after it if the table has such a row: with a last campaign of 5
    // it becomes 6, or stays 5 when there is no row 6.
    if (!lastIds_.empty()) {
        const auto p = splitStage(lastIds_.back());
        newestArea_ = StageDataLib::getCurrentActiveArea(p.area, p.campaign);
        currentCampaign_ = CampaignDataLib::getDataById(p.campaign + 1) ? p.campaign + 1 : p.campaign;
    } else if (auto first = StageDataLib::getFirstStage()) {
        // With no ids in the list, the map starts at the table's first stage, whose own campaign
        // is current rather than the one after it.
        const auto p = splitStage(first->id);
        newestArea_ = p.area;
        currentCampaign_ = p.campaign;
    } else {
        platform::logWarning("MainWorldSystem: the stage table is empty; the campaign map has no area");
    }
    winCampaigns_.clear();
    // Entry i here belongs to entry i of lastIds_, duplicates included.
    for (int id : lastIds_) winCampaigns_.push_back(splitStage(id).campaign);
    // Must be set before getLookArea is read below, since that getter picks its slot by the
    // current kind.
    currentKind_ = BATTLE_TYPE_NORMAL;
    if (auto* scenes = SceneSystem::find()) scenes->initMainWorldCampaignScene();
    chooseLookArea(BATTLE_TYPE_NORMAL);
    dispatchGameEvent(EventDefines::MAINWORLD_SHOW_CAMPAIGN{getLookArea()});
    // A blueprint source's stage is entered once: later map entries open the map as usual.
    if (const long long jump = std::exchange(Show_StageID, 0); jump > 0) {
        // The exchange above has already zeroed Show_StageID, so the chosen stage is kept here
        // until takeSourceStage hands it on.
        sourceStage_ = static_cast<int>(jump);
        // Set before the request, because openCampaignPanel takes this flag when the list arrives
        // and would otherwise just store the data.
        IsOpenNormalStagePanel.set();
        sendEnterCampaign(splitStage(jump).campaign, BATTLE_TYPE_NORMAL);
    }
}

// A slot of 0 means no area has been picked for this kind yet. Without a pending campaign unlock
// the first pick is the newest area and later entries keep the area last viewed. With one pending,
// an area already picked jumps to the newest, while a first pick falls to area 11 unless a normal
// entry finds IsGetNewFormation set, which is then used up.
void MainWorldSystem::chooseLookArea(int kind) {
    int& look = lookArea_[kindSlot(kind)];
    const bool pending = UnlockSystem::campaignOpen();
    if (look == 0) {
        if (!pending) {
            look = newestArea_;
        } else if (kind == BATTLE_TYPE_NORMAL && IsGetNewFormation) {
            look = newestArea_;
            IsGetNewFormation = false;
        } else {
            look = 11;
        }
    } else if (pending) {
        look = newestArea_;
    }
    const bool normal = kind == BATTLE_TYPE_NORMAL;
    // An area requested from outside overrides the choice above. The exchange clears it, so it
    // steers one entry of its kind; zero or a negative value changes nothing.
    if (const int a = std::exchange(normal ? Show_Normal_AreaID : Show_Special_AreaID, 0); a > 0) look = a;
}

void MainWorldSystem::initSpecialCampaign(const google::protobuf::RepeatedPtrField<msg::StageData>& records) {
    // Kept as a copy so reLoadCampaign can rebuild the elite map without asking the server again.
    eliteRecords_.assign(records.begin(), records.end());
    currentKind_ = BATTLE_TYPE_SPECIAL;
    // The elite data is processed against the player's normal progress, given as the last normal
    // campaign, or 0 when there is none.
    const int c = lastIds_.empty() ? 0 : splitStage(lastIds_.back()).campaign;
    if (auto* s = stages()) currentElite_ = s->processSpecialData(c, records).second;
    // While the quick sweep panel is open, the records, newest area and look area are still
    // refreshed, but no scene is built, no show or refresh event goes out and the elite locks are
    // not recorded.
    const bool quickSweep = QuickSweepPanel::panelIsOpen() != 0;
    if (auto* scenes = SceneSystem::find(); !quickSweep && scenes) scenes->initMainWorldCampaignScene();
    // The last three digits of the last record's id give the elite campaign: 2012 gives 12.
    // Without records, campaign 1 is used. If no area holds that campaign, newestArea_ keeps its
    // earlier value.
    const int look = records.empty() ? 1 : records[records.size() - 1].stageid() % 1000;
    if (const auto area = StageDataLib::getAreaByCampaign(look))
        newestArea_ = StageDataLib::getCurrentActiveArea(*area, look);
    chooseLookArea(BATTLE_TYPE_SPECIAL);
    if (quickSweep) return;
    dispatchGameEvent(EventDefines::MAINWORLD_SHOW_CAMPAIGN{getLookArea()});
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    unlock().LocalAddSpecialCampaignLock(records);
}

void MainWorldSystem::openCampaignPanel(const msg::DseStageList& reply) {
    if (reply.type() == BATTLE_TYPE_SPECIAL) return initSpecialCampaign(reply.stage());
    const int c = reply.campaignid();
    openCampaign_ = c;
    // The records are stored even when no panel opens, and before the panel or the stage talk
    // below, which reads the campaign list from the same model.
    if (auto* s = stages()) s->processData(c, reply.stage());
    // Taken by every normal list, so a list the player did not ask for never opens the panel later.
    if (!IsOpenNormalStagePanel.take()) return;
    auto& u = unlock();
    // Captures the campaign id by value and nothing from the reply, so the callback does not
    // depend on the reply still existing when it runs.
    auto open = [this, c] {
        UnlockSystem::instance().LocalAddStageTalk(MainStageOptData::instance().getCampaignList());
        openNormalStagePanel(c);
    };
    // When a talk is due for this campaign, it is recorded and the panel is passed along as the
    // talk's callback; otherwise the panel opens at once.
    if (u.Campaign_Talk_Check(c)) {
        u.LocalAddCampaignTalk_Current(c);
        u.Campaign_talk(c, open);
    } else {
        open();
    }
}

void MainWorldSystem::openNormalStagePanel(int campaignId) {
    MainWorldStageSelectNormalPanel::open(campaignId);
}

void MainWorldSystem::reLoadCampaign() {
    if (currentKind_ == BATTLE_TYPE_SPECIAL) {
        google::protobuf::RepeatedPtrField<msg::StageData> records;
        // Rebuilds the message list the elite path expects. Being separate from eliteRecords_, it
        // stays intact while initSpecialCampaign reassigns that vector.
        for (const auto& r : eliteRecords_) *records.Add() = r;
        initSpecialCampaign(records);
    } else {
        // Temporary copies keep the arguments separate from the members initCampaign overwrites.
        initCampaign(std::vector<int>(lastIds_), std::vector<msg::StageData>(stars_), lastStage_);
    }
}

bool MainWorldSystem::checkAreaExist(int area) { return AreaDataLib::getDataById(area) != nullptr; }

void MainWorldSystem::checkAreaVisible(int a) {
    // Arrow 1 leads to the area numbered one lower, arrow 2 to the one numbered one higher.
    MainWorldCampaignUI::setUpAndDownVisible(1, checkAreaExist(a - 1));
    MainWorldCampaignUI::setUpAndDownVisible(2, checkAreaExist(a + 1));
}

void MainWorldSystem::checkAreaEnable(int a) {
    // An arrow can be visible yet disabled: the area exists in the table but lies beyond the
    // newest area reached. With newest area 13, looking at 13 shows the arrow to 14 but disables
    // it.
    if (checkAreaExist(a - 1)) MainWorldCampaignUI::setUpAndDownEnable(1, a - 1 <= newestArea_);
    if (checkAreaExist(a + 1)) MainWorldCampaignUI::setUpAndDownEnable(2, a + 1 <= newestArea_);
}

void MainWorldSystem::upArea() {
    // A reference into lookArea_, so the step below is remembered for this kind on the next map
    // entry.
    int& s = lookArea_[kindSlot(currentKind_)];
    if (!checkAreaExist(s - 1) || s - 1 > newestArea_) return;
    s = s - 1;
    dispatchGameEvent(EventDefines::MAINWORLD_SHOW_CAMPAIGN{s});
    // The area just left is now the next one, so the arrow back to it must be shown.
    MainWorldCampaignUI::setUpAndDownVisible(2, true);
}

void MainWorldSystem::downArea() {
    int& s = lookArea_[kindSlot(currentKind_)];
    if (!checkAreaExist(s + 1) || s + 1 > newestArea_) return;
    s = s + 1;
    dispatchGameEvent(EventDefines::MAINWORLD_SHOW_CAMPAIGN{s});
    MainWorldCampaignUI::setUpAndDownVisible(1, true);
}

bool MainWorldSystem::areaHasAwardReady(int area, bool normal) const { return areaAwardLook(area, normal).ready; }

MainWorldSystem::AwardLook MainWorldSystem::areaAwardLook(int area, bool normal) const {
    AwardLook look;
    auto* s = stages();
    // With no stage model the list stays null too, so the early return below also guarantees that
    // s is valid inside the loop.
    const auto* campaigns = s ? StageDataLib::getCampaignListByArea(area) : nullptr;
    if (!campaigns) return look;
    bool allTaken = true;
    for (int c : *campaigns) {
        const MainStageOptData::Entry* e = nullptr;
        if (normal) {
            e = s->getNormalstageOptBy(StageDataLib::getStageIdByCampaignId(c));
        } else {
            // Elite chapter awards: elite campaign 4k holds the award of campaigns 4k-3 to 4k.
            const auto& elite = s->getSpecialList();
            // Integer division rounds up to a multiple of four: campaign 5 gives 8 / 4 * 4 = 8,
            // campaign 8 gives 11 / 4 * 4 = 8, and campaign 9 gives 12.
            auto it = elite.find((c + 3) / 4 * 4);
            e = it == elite.end() ? nullptr : &it->second;
        }
        // State 1 is an award waiting and 2 one already taken. A missing record becomes -1, which
        // counts as neither and so keeps a normal area's box closed.
        const int state = e && e->serverData ? static_cast<int>(e->serverData->iftakenaward()) : -1;
        if (state == 1) look.ready = true;
        if (state != 2) allTaken = false;
        if (state == 2 && !normal) look.opened = true;
    }
    if (normal) look.opened = allTaken;
    return look;
}

bool MainWorldSystem::GetIfShowAreaRedPot(bool up, bool normal) const {
    const int step = up ? -1 : 1;
    // Starts one step away from the looked-at area, so that area's own award does not light the
    // arrow. Looking at 13 with newest area 15, the downward check covers 14 and 15. The slot
    // follows the normal argument, not the current kind.
    for (int a = lookArea_[normal ? 0 : 1] + step; checkAreaExist(a) && a <= newestArea_; a += step)
        if (areaHasAwardReady(a, normal)) return true;
    return false;
}

// ---- fights ----

int MainWorldSystem::FightCheck(const MainStageOptData::Entry& entry) const {
    // A stage without a table row costs no oil and has no daily limit here, so it passes.
    const auto row = StageDataLib::getDataById(entry.baseData.id);
    const int cost = row ? row->costOil : 0;
    if (cost > playerOil()) return OilLimit;
    // Attempts run out when today's count reaches the limit: 5 allowed and 5 used leaves 0. Oil is
    // tested first, so a player short of both is told about oil.
    if (entry.serverData && row && row->dayAtkCount - entry.serverData->todaycount() <= 0) return CountLimit;
    return CheckOK;
}

void MainWorldSystem::oilShortage() {
    const WarehouseOptData::Entry* oil = WarehouseOptData::instance().getBagitemById(kOilItem);
    if (oil && oil->serverData.count() > 0) AlertLueduolingBuy::open(3);
    else OilSupplyPanel::open();
}

bool MainWorldSystem::sendNormalBattle(const MainStageOptData::Entry& entry, int campaignId, int exp, int gold) {
    switch (FightCheck(entry)) {
        case OilLimit: oilShortage(); return false;
        case CountLimit: scenekit::toast(scenekit::text("panel_MainWorldStageSelectNormalPanel_txt_WindWord")); return false;
        default: break;
    }
    const int id = entry.baseData.id;
    normalStage_ = id;
    unlock().StageId = id;
    unlock().nextStageFight = false;
    // The stars held before the fight; the battle's verdict later fills newStar, so the two can be
    // compared. A stage without a server record counts as 0.
    oldStar = entry.serverData ? entry.serverData->star() : 0;
    places::open(ports::StageFight{.stage = id, .firstClear = ports::FirstClear{static_cast<double>(exp), static_cast<double>(gold)}});
    // Comes back through onBake, which stores the campaign for reCallPanel.
    dispatchGameEvent(EventDefines::MAINWORLD_BAKE{BATTLE_TYPE_NORMAL, campaignId});
    return true;
}

void MainWorldSystem::sendNormalSweepBattle(int stageId, int sweep) {
    places::open(ports::StageFight{.kind = ports::StageFightKind::Sweep, .stage = stageId, .sweepType = sweep});
}

void MainWorldSystem::sendSpeSweepBattle(int eliteId, int sweep) {
    places::open(ports::StageFight{.kind = ports::StageFightKind::EliteSweep, .stage = eliteId, .sweepType = sweep});
}

void MainWorldSystem::enterCampaignOfStage(int stage) {
    const int c = splitStage(stage).campaign;
    // Resets both kinds, so the next map entry picks its area afresh instead of returning to the
    // one last viewed.
    clearLookArea();
    bakeCampaign_ = c;
    // The stage's battle reply comes before its campaign's list: the enemy
    // fleet is named from this campaign already.
    openCampaign_ = c;
    normalStage_ = stage;
    unlock().StageId = stage;
    const auto* e = stages() ? stages()->getNormalstageOptBy(stage) : nullptr;
    oldStar = e && e->serverData ? e->serverData->star() : 0;
    // The panel flag is not set here, so this request by itself refreshes the campaign's records
    // without opening the stage panel.
    sendEnterCampaign(c, BATTLE_TYPE_NORMAL);
}

std::optional<int> MainWorldSystem::stageAfter(int stage) {
    // Takes the first id above the given one in iteration order, so the result is the next stage
    // as long as the table iterates by ascending id. The given stage need not be in the table.
    for (const auto& [id, row] : StageDataLib::getDataList())
        if (id > stage) return static_cast<int>(id);
    return std::nullopt;
}

// Bonuses are worked out on the doubled base, summed, and rounded up once at the end. A stage with
// 101 experience has a base of 202; a per-mille right of 50 adds 10.1, which rounds up to 11 and
// gives 213 if nothing else applies. A stage without a row has a base of 0, though fixed rank
// amounts still add to it.
std::pair<double, double> MainWorldSystem::firstClearRewards(int stage) {
    const auto row = StageDataLib::getDataById(stage);
    const double exp = row ? 2.0 * row->exp : 0, gold = row ? 2.0 * row->gold : 0;
    double addExp = 0, addGold = 0;
    // The rank's rights: type "1" raises the experience, "10" the gold, by a
    // per-mille share (number type 1) or a fixed amount (2).
    if (const auto rank = MilitaryRankDataLib::getDataByid(PlayerOptData::instance().getMilitaryranktype()))
        for (const auto& id : rank->privilege) {
            const auto right = MilitaryRightsDataLib::getDataByid(static_cast<int>(kh::toint(id)));
            if (!right) continue;
            auto raise = [&](double base) {
                // A number type other than 1 or 2 adds nothing.
                return right->numtype == 1 ? base * right->num / 1000.0 : right->numtype == 2 ? right->num : 0.0;
            };
            if (right->righttype == "1") addExp += raise(exp);
            else if (right->righttype == "10") addGold += raise(gold);
        }
    const auto talents = TelentDataLib::getTotalData();
    if (auto it = talents.find("expPercent"); it != talents.end())
        if (const auto* rate = std::get_if<double>(&it->second)) addExp += exp * *rate;
    // The guild's first science raises the gold, its second the experience.
    const auto& sciences = GuildOptData::instance().getGuildScienceList();
    auto science = [&](int id, double base) {
        // Science ids count from 1 and the list from 0, so science 2 needs at least two entries
        // and reads index 1. A shorter list, as for a player with no guild sciences, gives no
        // bonus.
        if (static_cast<int>(sciences.size()) < id || !GuildScienceLib::getGuildScienceById(id)) return 0.0;
        return GuildScienceDataLib::bonusOf(id, sciences[static_cast<std::size_t>(id - 1)], base);
    };
    addGold += science(1, gold);
    addExp += science(2, exp);
    return {exp + std::ceil(addExp), gold + std::ceil(addGold)};
}

// The normal panel returns by way of a fresh server list, while the elite panel opens at once from
// the remembered id, whose last three digits are the campaign. An id of 0 means no fight of that
// kind was remembered, and nothing happens.
void MainWorldSystem::reCallPanel(int kind) {
    if (kind == BATTLE_TYPE_NORMAL) {
        if (bakeCampaign_ == 0) return;
        IsOpenNormalStagePanel.set();
        sendEnterCampaign(bakeCampaign_, BATTLE_TYPE_NORMAL);
    } else if (bakeSpecial_ != 0) {
        MainWorldStageSelectSpecialPanel::open(bakeSpecial_ % 1000);
    }
}

void MainWorldSystem::DealChapterAward(const msg::DseStageList& reply) {
    const int res = reply.res();
    if (res == 1) return scenekit::toast(scenekit::text(reply::codeKey("panel_stage_reward_get_error_", res)));
    // Result 1 has its own message above; other non-zero results end silently and leave the
    // records unchanged.
    if (res != 0) return;
    scenekit::toast(scenekit::text("panel_stage_reward_get_success"));
    const int id = reply.campaignid();
    // Type 5 is a normal chapter award and other types are treated as elite. In both branches the
    // award is marked as taken before the panel refreshes, so the refresh follows the updated
    // record.
    if (reply.type() == 5) {
        if (auto* s = stages()) s->setNormalIfTakenAwardById(id);
        NormalStageRewardPanel::refreshPanel(id);
    } else {
        setRewardState(id);
        SpecialStageRewardPanel::refreshPanel(id);
    }
    MainWorldCampaignUI::setRewardState();
}

void MainWorldSystem::setRewardState(int eliteStageId) {
    if (auto* s = stages()) s->setSpecialTakenAward(eliteStageId);
}

// Points into the stage model rather than to a copy, and is null when that model does not exist.
const MainStageOptData::EliteMap* MainWorldSystem::getSpecialList() const {
    return stages() ? &stages()->getSpecialList() : nullptr;
}

const MainStageOptData::Entry* MainWorldSystem::checkSpecial(int campaign) const {
    auto* list = getSpecialList();
    if (!list) return nullptr;
    auto it = list->find(campaign);
    return it == list->end() ? nullptr : &it->second;
}

// ---- blueprint-source data ----

void MainWorldSystem::initStageOver(const msg::DseStageList& reply) {
    // Entries are merged into what earlier replies left; the map is not cleared first.
    for (const auto& r : reply.stage()) addDataToOverList(r);
    // Stores one past the last elite record's id, so a last id of 2012 gives 2013. An empty reply
    // keeps the earlier value.
    if (reply.type() == BATTLE_TYPE_SPECIAL && reply.stage_size() > 0)
        overSpecialLastId_ = reply.stage(reply.stage_size() - 1).stageid() + 1;
}

void MainWorldSystem::addDataToOverList(const msg::StageData& r) {
    // Holds today's fights first and today's purchases second. A repeated stage id replaces the
    // earlier pair.
    overStages_[r.stageid()] = {r.todaycount(), r.todaybuycnt()};
}

}  // namespace kh
