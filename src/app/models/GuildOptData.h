/*
 * Holds the guild data between server replies and the screens that show it. The process methods
 * take in replies, the getters hand out references or pointers into the model, and the setters let
 * callers change single figures until the next guild record overwrites them. The open marks are
 * set from outside and decide which screens the process methods redraw.
 */
#pragma once
// The guild state: the guild browser (pages of guilds, the applied guilds at
// the top in index order, a load-more row at the bottom while pages remain),
// the search result, the own guild, its members, the applications waiting for
// approval, the guild science levels, the coffers record and the open marks of
// the guild screens. Every entry keeps its own copy of its record.

#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

// Getters that return references or pointers show the model's live data: a later reply replaces
// the contents, so a caller that needs the old values must copy them.
class GuildOptData : public Module<GuildOptData> {
public:
    struct Entry {
        msg::GuildData data;
        // True for a guild applied to, false for one that is not, and unset on the load-more row.
        std::optional<bool> isApply;
        int camp = 0;
        // Marks the load-more row, whose record is only a filler; anything reading the browser
        // must test this before treating a row as a guild.
        bool isBottom = false;
    };
    // A reply with fewer guilds than this is taken as the last page, so it has to match the number
    // the server sends per page.
    static constexpr int kPageSize = 50;

    static Entry newEntry(const msg::GuildData& record, std::optional<bool> isApply, int camp = 0);

    void processApplyData(const google::protobuf::RepeatedPtrField<msg::GuildData>& list);
    // Appends to the browser without clearing it; on page 1 processApplyData must have run before.
    void processListData(const google::protobuf::RepeatedPtrField<msg::GuildData>& list);
    void insertDataById(const std::string& id);
    void removeDataById(const std::string& id);
    void processSearchData(const msg::DseSearchGuild& reply);
    void processData(const msg::DseGuildData& guild);
    void processMemberList(const google::protobuf::RepeatedPtrField<msg::GuildMemberData>& list);
    void processApprovalList(const google::protobuf::RepeatedPtrField<msg::GuildApplyData>& list);
    void processGuildScienceList(const google::protobuf::RepeatedField<int32_t>& levels) {
        science_.assign(levels.begin(), levels.end());
    }
    void openManagePanel();

    // Includes the load-more row while it is shown, so the size can be one more than the number of
    // guilds.
    const std::vector<Entry>& getGuildList() const { return browser_; }
    // Looks in the applied list, not at the marks in the browser, so it also answers for guilds on
    // pages not loaded yet.
    bool isApplyById(const std::string& id) const;
    const std::optional<Entry>& getSearchData() const { return search_; }
    // Set this before the reply for that page arrives: the handlers use it to tell a first page
    // from a following one.
    void setGuildListPage(int p) { page_ = p; }
    int getGuildListPage() const { return page_; }
    bool getIsAllData() const { return allLoaded_; }

    const std::optional<std::string>& getGuildId() const { return id_; }
    const std::string& getGuildName() const { return name_; }
    int getGuildMedal() const { return medal_; }
    int getGuildLevel() const { return level_; }
    const std::string& getGuildDeclaration() const { return declaration_; }
    const std::string& getGuildNotify() const { return notify_; }
    int getGuildMembercount() const { return membercount_; }
    int getGuildExp() const { return exp_; }
    int getGuildPos() const { return pos_; }
    // When the guild's pending dissolution takes effect; 0 while none is pending.
    int getGuildDismisstime() const { return dismisstime_; }
    void setGuildPos(int v) { pos_ = v; }
    void setGuildDonatetimes(int v) { donatetimes_ = v; }
    int getGuildDonatetimes() const { return donatetimes_; }
    // Shares its field with the verify option of the guild record, so the next processData
    // replaces a value set here.
    void setNeedCheck(int v) { verifyoption_ = v; }
    int getNeedCheck() const { return verifyoption_; }
    void setGuildExp(int v) { exp_ = v; }
    void setGuildPoint(std::optional<int> v) { guildpoint_ = v; }
    // An unset value reads as 0, so callers cannot tell it from a real 0.
    int getGuildPoint() const { return guildpoint_.value_or(0); }
    void setQuitTime(int v) { quitTime_ = v; }

    const std::vector<msg::GuildMemberData>& getMemberList() const { return members_; }
    const std::vector<msg::GuildLogData>& getLogList() const { return log_; }
    const std::vector<msg::GuildApplyData>& getApplylist() const { return approvals_; }
    const std::vector<int>& getGuildScienceList() const { return science_; }
    void SetGuildJinKuData(const msg::DseGuildCoffersData& d) { coffers_ = d; }
    // Null until a record was set. The pointer is writable, and changes through it go straight
    // into the model's copy.
    msg::DseGuildCoffersData* GetGuildJinKuData() { return coffers_ ? &*coffers_ : nullptr; }

    void setIsToOpenJoin(bool v) { toOpenJoin_ = v; }
    bool getIsToOpenJoin() const { return toOpenJoin_; }
    void setIsToOpenManage(bool v) { toOpenManage_ = v; }
    bool getIsToOpenManage() const { return toOpenManage_; }
    void setManageIsOpen(bool v) { manageOpen_ = v; }
    bool getManageIsOpen() const { return manageOpen_; }
    void setInfoIsOpen(bool v) { infoOpen_ = v; }
    void setMemberIsOpen(bool v) { memberOpen_ = v; }
    void setJoinIsOpen(bool v) { joinOpen_ = v; }
    bool getJoinIsOpen() const { return joinOpen_; }
    void setShopIsOpen(bool v) { shopOpen_ = v; }
    bool getShopIsOpen() const { return shopOpen_; }
    void setContriIsOpen(bool v) { contriOpen_ = v; }

private:
    bool removeLoadMore();
    void appendLoadMore();
    std::size_t appliedInsertPos(int index) const;
    void refreshOwnGuildScreens();

    // applied_ holds its own copies of the entries in the browser's top block, so a change of
    // application has to update both.
    std::vector<Entry> browser_, applied_;
    // loadMore_ is true exactly while the last browser row is the load-more row; change the two
    // together.
    bool loadMore_ = false, allLoaded_ = false;
    int page_ = 1;
    std::optional<Entry> search_;
    int quitTime_ = 0;
    std::optional<std::string> id_;
    std::string name_, declaration_, notify_;
    int medal_ = 0, level_ = 0, exp_ = 0, pos_ = 0, membercount_ = 0, donatetimes_ = 0, dismisstime_ = 0;
    int dismisstype_ = 0, verifyoption_ = 0, expelnum_ = 0, contributenums_ = 0;
    std::optional<int> guildpoint_;
    std::vector<msg::GuildLogData> log_;
    std::vector<msg::GuildMemberData> members_;
    // The previous list matters too: processApprovalList compares it with the new one to decide on
    // its message.
    std::vector<msg::GuildApplyData> approvals_;
    std::vector<int> science_;
    std::optional<msg::DseGuildCoffersData> coffers_;
    // openManagePanel() raises one of these and does not lower the other; they are cleared through
    // their setters.
    bool toOpenJoin_ = false, toOpenManage_ = false;
    bool manageOpen_ = false, infoOpen_ = false, memberOpen_ = false, joinOpen_ = false, shopOpen_ = false,
         contriOpen_ = false;
};

}  // namespace kh
