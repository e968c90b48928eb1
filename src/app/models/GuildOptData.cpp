/*
 * Keeps the guild browser, the search result and the own guild in step with server replies, and
 * tells the open guild screens to redraw. On page 1 the applied guilds must be processed before
 * the guild page, because they clear the browser and the page is then appended below them.
 * Applying to a guild or withdrawing moves its entry between the two parts of the browser, with
 * the load-more row taken off during the change. Handlers store the new data before calling a
 * screen, since the screens read it back from the model.
 */
#include "app/models/GuildOptData.h"

#include <algorithm>

#include "app/models/PlayerOptData.h"
#include "app/models/needs/ServicesNeeds.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/needs/ContestsNeeds.h"
#include "app/models/needs/RequestsNeeds.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh {

namespace {

std::string langText(std::string_view key) {
    return Config_LocaleText::instance().lang(key);
}

// Without an alerts object the message is dropped silently.
void toast(const std::string& text) {
    if (auto* alerts = Alerts::find()) alerts->Wind_Words(text);
}

// isApply stays unset on this row, so it matches neither the scan for applied guilds nor the one
// for guilds not applied to.
GuildOptData::Entry loadMoreRow() {
    GuildOptData::Entry e;
    e.data.set_id("0");
    e.data.set_index(0);
    e.data.set_name("0");
    e.isBottom = true;
    return e;
}

}  // namespace

// The placeholder for an empty announcement is written into the entry's own copy; the server's
// record is left as it came.
GuildOptData::Entry GuildOptData::newEntry(const msg::GuildData& record, std::optional<bool> isApply, int camp) {
    Entry e{record, isApply, camp, false};
    if (e.data.annoucement().empty()) e.data.set_annoucement(langText("panel_guild_noDeclaration"));
    return e;
}

// Tells the caller whether the row was shown, so that a change which finds nothing to move can put
// it back. It must run before an insert at the end, or the guild would land below the row.
bool GuildOptData::removeLoadMore() {
    if (!loadMore_) return false;
    if (!browser_.empty() && browser_.back().isBottom) browser_.pop_back();
    loadMore_ = false;
    return true;
}

// Does nothing once all pages are in or when the row is already there, so callers may call it
// after any change.
void GuildOptData::appendLoadMore() {
    if (allLoaded_ || loadMore_) return;
    browser_.push_back(loadMoreRow());
    loadMore_ = true;
}

void GuildOptData::processApplyData(const google::protobuf::RepeatedPtrField<msg::GuildData>& list) {
    // Applied guilds sit at the top of the browser, so they matter only with the first page; on a
    // later page the clearing below would throw away the pages already loaded.
    if (page_ != 1) return;
    std::vector<msg::GuildData> records(list.begin(), list.end());
    std::stable_sort(records.begin(), records.end(),
                     [](const msg::GuildData& a, const msg::GuildData& b) { return a.index() < b.index(); });
    browser_.clear();
    applied_.clear();
    // Clearing the browser also removed the load-more row, and the mark must follow, or
    // appendLoadMore would not add it again.
    loadMore_ = false;
    for (const auto& r : records) {
        applied_.push_back(newEntry(r, true));
        browser_.push_back(newEntry(r, true));
    }
}

void GuildOptData::processListData(const google::protobuf::RepeatedPtrField<msg::GuildData>& list) {
    // A short page is the last: 49 guilds end the list, while 50 mean there may be more. This must
    // be known before appendLoadMore runs below.
    if (list.size() < kPageSize) allLoaded_ = true;
    removeLoadMore();
    for (const auto& r : list) {
        // The applied guilds already stand at the top; adding them from the page as well would
        // list them twice.
        if (isApplyById(r.id())) continue;
        browser_.push_back(newEntry(r, false));
    }
    appendLoadMore();
    auto& services = modelneeds::Services::get();
    // Later pages extend a list already on screen, while page 1 builds the list anew.
    if (page_ != 1) {
        if (joinOpen_) services.addGuildJoinList();
        if (manageOpen_) services.addGuildManageData();
    } else {
        auto& board = modelneeds::Contests::get();
        if (board.getPanelIsOpen()) board.openRankList2();
        if (manageOpen_) services.onGuildManageTabBtnList();
    }
}

// Walks only the applied block at the top and stops at the first larger index. With applied
// indexes 2, 5 and 9, index 6 goes to position 2, before the 9; an equal index goes after the
// existing one, and the largest goes to the end of the block.
std::size_t GuildOptData::appliedInsertPos(int index) const {
    std::size_t pos = 0;
    while (pos < browser_.size() && browser_[pos].isApply == std::optional<bool>(true)) {
        if (browser_[pos].data.index() > index) return pos;
        ++pos;
    }
    return pos;
}

// Marks a guild as applied to and moves it into the top block. A guild found by search may not be
// on a loaded page, in which case the search result itself is copied into the browser. An id that
// is in neither place changes nothing.
void GuildOptData::insertDataById(const std::string& id) {
    const bool hadLoadMore = removeLoadMore();
    auto inApplied = [&](const Entry& e) {
        auto it = std::find_if(applied_.begin(), applied_.end(),
                               [&](const Entry& a) { return a.data.index() > e.data.index(); });
        applied_.insert(it, e);
    };
    auto browserIt = std::find_if(browser_.begin(), browser_.end(),
                                  [&](const Entry& e) { return !e.isBottom && e.data.id() == id; });
    if (search_ && search_->data.id() == id) {
        // The search result is a separate copy, so its mark must be set even when the browser
        // entry is moved further down.
        search_->isApply = true;
        if (browserIt == browser_.end()) {
            inApplied(*search_);
            browser_.insert(browser_.begin() + static_cast<long>(appliedInsertPos(search_->data.index())), *search_);
            appendLoadMore();
            modelneeds::Services::get().addGuildJoinData();
            return;
        }
    }
    if (browserIt == browser_.end()) {
        if (hadLoadMore) appendLoadMore();
        return;
    }
    // Copied before the erase, which destroys the entry. The insert position is worked out
    // afterwards, because the erase shifts the entries behind it.
    Entry e = *browserIt;
    e.isApply = true;
    browser_.erase(browserIt);
    if (!isApplyById(id)) inApplied(e);
    browser_.insert(browser_.begin() + static_cast<long>(appliedInsertPos(e.data.index())), e);
    appendLoadMore();
    modelneeds::Services::get().addGuildJoinData();
}

// The reverse of insertDataById: the guild leaves the applied list and goes back among the guilds
// not applied to.
void GuildOptData::removeDataById(const std::string& id) {
    const bool hadLoadMore = removeLoadMore();
    if (search_ && search_->data.id() == id) search_->isApply = false;
    auto a = std::find_if(applied_.begin(), applied_.end(), [&](const Entry& e) { return e.data.id() == id; });
    if (a != applied_.end()) applied_.erase(a);
    auto it = std::find_if(browser_.begin(), browser_.end(),
                           [&](const Entry& e) { return !e.isBottom && e.data.id() == id; });
    if (it == browser_.end()) {
        if (hadLoadMore) appendLoadMore();
        return;
    }
    Entry e = *it;
    e.isApply = false;
    browser_.erase(it);
    // The first guild not applied to with a larger index marks the place: index 5 goes between 3
    // and 8. Without one the entry goes to the end, which is why the load-more row had to come off
    // first.
    auto pos = std::find_if(browser_.begin(), browser_.end(), [&](const Entry& x) {
        return x.isApply == std::optional<bool>(false) && x.data.index() > e.data.index();
    });
    browser_.insert(pos, e);
    appendLoadMore();
    modelneeds::Services::get().addGuildJoinData();
}

void GuildOptData::processSearchData(const msg::DseSearchGuild& reply) {
    auto& services = modelneeds::Services::get();
    // A reply with no id, or with an id of a single character, counts as not found; the earlier
    // search result is then kept.
    if (!reply.data().has_id() || reply.data().id().size() == 1) {
        toast(langText("panel_guild_notFound"));
        return;
    }
    search_ = newEntry(reply.data(), isApplyById(reply.data().id()), reply.camp());
    if (joinOpen_) services.showGuildJoinSearchResult();
    else if (manageOpen_) services.showGuildManageSearchResult();
}

void GuildOptData::refreshOwnGuildScreens() {
    auto& services = modelneeds::Services::get();
    if (manageOpen_) services.updateGuildManageUI();
    if (infoOpen_) services.updateGuildInfoUi();
    if (contriOpen_) services.updateGuildContributeUi();
}

void GuildOptData::processData(const msg::DseGuildData& guild) {
    // Stored before the check, so without a guild getGuildId() holds an empty string, while before
    // the first record it holds nothing.
    id_ = guild.id();
    auto& player = PlayerOptData::instance();
    if (guild.id().empty()) {
        // No guild (left or dismissed): nothing of the old guild stays.
        name_.clear();
        declaration_.clear();
        notify_.clear();
        medal_ = level_ = exp_ = pos_ = membercount_ = donatetimes_ = dismisstime_ = 0;
        dismisstype_ = verifyoption_ = expelnum_ = contributenums_ = 0;
        guildpoint_.reset();
        log_.clear();
        player.setHaveGuild(false);
        refreshOwnGuildScreens();
        return;
    }
    if (!player.getHaveGuild()) player.setHaveGuild(true);
    name_ = guild.name();
    medal_ = guild.medal();
    level_ = guild.level();
    exp_ = guild.activepoint();
    declaration_ = guild.declaration().empty() ? langText("panel_guild_noDeclaration") : guild.declaration();
    notify_ = guild.notify().empty() ? langText("panel_guild_noNotify") : guild.notify();
    pos_ = guild.pos();
    membercount_ = guild.membercount();
    donatetimes_ = guild.donatetimes();
    dismisstime_ = guild.dismisstime();
    dismisstype_ = guild.dismisstype();
    verifyoption_ = guild.verifyoption();
    guildpoint_ = guild.guildpoint();
    expelnum_ = guild.expelnum();
    contributenums_ = guild.contributenums();
    // The log is kept in reverse, so the last entry of the record comes first.
    log_.assign(guild.loglist().rbegin(), guild.loglist().rend());
    refreshOwnGuildScreens();
}

void GuildOptData::processMemberList(const google::protobuf::RepeatedPtrField<msg::GuildMemberData>& list) {
    members_.assign(list.begin(), list.end());
    auto& services = modelneeds::Services::get();
    if (memberOpen_) services.updateGuildMemberUI();
    if (manageOpen_) {
        services.onGuildManageTabMember();
        services.updateGuildManageUI();
    }
}

void GuildOptData::processApprovalList(const google::protobuf::RepeatedPtrField<msg::GuildApplyData>& list) {
    const bool wasEmpty = approvals_.empty();
    approvals_.assign(list.begin(), list.end());
    auto& services = modelneeds::Services::get();
    if (!manageOpen_) return;
    services.onGuildManageTabCheck();
    services.updateGuildManageUI();
    // The message appears only when the list was empty before and still is: going from 3
    // applications to 0 is silent, 0 to 0 is not.
    if (wasEmpty && approvals_.empty()) toast(langText("panel_guild_noApproval"));
}

// Opens the guild view and requests the data that fits: the guild browser for a player without a
// guild, otherwise the guild battle and own guild data.
void GuildOptData::openManagePanel() {
    auto& p = modelFlags();
    modelneeds::Services::get().openGuildNew();
    if (!PlayerOptData::instance().getHaveGuild()) {
        toOpenJoin_ = true;
        allLoaded_ = false;
        // The reply handlers read the page number, so it has to be back at 1 before the list is
        // requested, or processApplyData would ignore the applied guilds.
        page_ = 1;
        modelneeds::Requests::get().getGuildList(1, 1);
        return;
    }
    if (auto* frame = LoadingFrame::find()) {
        frame->LoadingFrame_SetCallback_falg(2);
        frame->LoadingFrame_Show();
    }
    toOpenManage_ = true;
    p.guildWar.justGetData = true;
    modelneeds::Requests::get().getGuildBattleData();
    modelneeds::Requests::get().getGuildData();
}

bool GuildOptData::isApplyById(const std::string& id) const {
    return std::any_of(applied_.begin(), applied_.end(), [&](const Entry& e) { return e.data.id() == id; });
}

}  // namespace kh
