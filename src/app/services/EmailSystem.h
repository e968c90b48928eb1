#pragma once
// The mail controller: the display record of every mail (template mails
// filled from the mail table, player and guild messages, free-text mails),
// the mail screen's open-on-reply flag and tab, the mail to a friend, the
// rename tip of the first mail list, and the replay of a battle report that
// a mail, the chat, a broadcast, the arena or the report list asked for.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle.pb.h"
#include "common.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// What the mail screen shows of one mail.
struct MailDisplay {
    std::string id;
    int mailid = 0;
    int type = 1;  // 1 template mail, 2 free-text mail
    bool isread = false;
    std::vector<std::string> serverData;  // the raw parameters
    std::vector<msg::PropData> proplist;
    int time = 0;
    std::string title;
    std::vector<std::string> content;  // body pieces; odd positions are slot numbers
    std::vector<std::string> color;    // slot colours, RRGGBB
    std::vector<std::string> pkgParam;  // slot texts S1, S2, ...
    std::optional<std::string> uname, uid, guildPos;
};

class EmailSystem : public Module<EmailSystem> {
public:
    // Review kinds of a replayed report.
    // The template of a peak challenge team invitation (p1 the inviter's name),
    // which the player accepts from the mail's view.
    static constexpr int kTeamInvitationMail = 5;
    // The gold island's requests (p1 the sender's name, p2 the island),
    // answered from the mail's view: an invitation to guard the sender's
    // island, and an offer to guard the commander's.
    static constexpr int kGoldIslandInviteMail = 122;
    static constexpr int kGoldIslandApplyMail = 123;
    static constexpr int kReviewMail = 0;
    static constexpr int kReviewBroadcast = 2;
    static constexpr int kReviewArena = 3;
    static constexpr int kReviewWorldBattle = 7;

    static MailDisplay addMail(const msg::MailData& mail);
    static std::vector<std::string> getParam(const std::vector<std::string>& params, int mailid, int time);
    static std::pair<std::string, std::string> getTitleAndComment(const std::string& text);
    // The text of a display record's body with its slots filled.
    static std::string bodyText(const MailDisplay& mail);

    // Opens the mail screen on its tab when armed (after every mail list).
    void openPanel();
    void SetEmailSystem_Open(bool on) { EmailSystem_Open = on; }
    void setEmailPanelType(int tab) { EmailOpenType = tab; }
    void sendEmailToFriend(const std::string& uid, const std::string& text);
    // The rename tip: only the first mail list after the start looks.
    void RenameTips();
    void bagitemUseById(int id);
    void bagitemSellById(int id, int count);

    void SetReviewType(int kind) { ReviewType = kind; }
    int GetReviewType() const { return ReviewType; }
    void SetBroadCastId(int id) { BroadCastId = id; }
    int GetBroadCastId() const { return BroadCastId; }
    // Keeps the review reply and prepares the battle's result statistics.
    void setPkg(const msg::DseBattleReview& pkg);
    void StartEmailFight();
    void StartEmailFight_step2();
    bool attackerWin() const { return pkg && pkg->attackerwin(); }
    const std::optional<msg::DseBattleReview>& review() const { return pkg; }

    bool EmailSystem_Open = false;
    int EmailOpenType = 1;
    bool EmailMsg_flag = false;
    bool renametips_flag = false;
    int ReviewType = 0;
    int BroadCastId = 0;
    int lyCount = 0, zdCount = 0;  // new message-board and battle-report mails

private:
    std::optional<msg::DseBattleReview> pkg;
};

}  // namespace kh
