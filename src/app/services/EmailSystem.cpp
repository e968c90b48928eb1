/*
 * Turns mail records into displayable mails and replays the battles that mails and other places
 * report. addMail sorts a mail into free text, player message or template, and bodyText later
 * fills a template's slots from the parameters addMail stored. For battles, setPkg has to run
 * first: it keeps the reply and announces the result, and the two StartEmailFight steps read that
 * stored reply.
 */
#include "app/services/EmailSystem.h"

#include "app/requests/SocketSender.h"
#include "app/tables/TextTables.h"
#include "app/models/ChatOptData.h"
#include "app/models/EmailOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/tables/ModelTables.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightReported.h"
#include "app/ports/battle/FightRounds.h"
#include "app/ports/Contests.h"
#include "platform/Places.h"
#include "app/services/screens/EmailPanel.h"

namespace kh {

namespace {

std::string emailText(const std::string& key, std::initializer_list<LangArg> args = {}) {
    return Config_LocaleText::instance().lang(key, args);
}

// Templates whose first slot shows the mail's date.
bool datedTemplate(int id) {
    return (id >= 62 && id <= 73) || id == 75 || id == 76 || (id >= 78 && id <= 86) || id == 89 ||
           (id >= 98 && id <= 107) || (id >= 109 && id <= 118) || id == 120 || id == 121;
}

}  // namespace

// Splits at the first bar only: "Gift|Thanks|all" gives "Gift" and "Thanks|all". Without a bar the
// whole text serves as both title and body.
std::pair<std::string, std::string> EmailSystem::getTitleAndComment(const std::string& text) {
    const auto bar = text.find('|');
    if (bar == std::string::npos) return {text, text};
    return {text.substr(0, bar), text.substr(bar + 1)};
}

std::vector<std::string> EmailSystem::getParam(const std::vector<std::string>& params, int mailid, int time) {
    std::vector<std::string> out;
    if (datedTemplate(mailid)) {
        // The date is taken one hour before the mail's time, so a mail sent at 00:30 shows the day
        // before.
        WallClock d = ServerClock::instance().wallClockOf(time - 3600LL);
        out.push_back(emailText("panel_mail_text_look_5", {static_cast<long long>(d.year),
                                                           static_cast<long long>(d.month),
                                                           static_cast<long long>(d.day)}));
    } else {
        out.push_back(params.empty() ? std::string() : params.front());
    }
    // Templates up to 12 have a single slot. Above that the remaining parameters follow from index
    // 1, so in a dated template the date takes the place of the first: {"x", "Ann"} becomes {date,
    // "Ann"}.
    if (mailid > 12)
        for (std::size_t i = 1; i < params.size(); ++i) out.push_back(params[i]);
    return out;
}

MailDisplay EmailSystem::addMail(const msg::MailData& mail) {
    MailDisplay d;
    d.id = mail.id();
    d.mailid = mail.mailid();
    d.isread = mail.readed();
    d.serverData.assign(mail.paramlist().begin(), mail.paramlist().end());
    d.proplist.assign(mail.proplist().begin(), mail.proplist().end());
    d.time = mail.time();
    // A parameter the server left out reads as an empty string.
    auto p = [&](std::size_t i) { return i < d.serverData.size() ? d.serverData[i] : std::string(); };
    if (mail.mailid() <= 0) {
        d.type = 2;
        auto [title, body] = getTitleAndComment(mail.text());
        d.title = title;
        d.content = {body};
        return d;
    }
    d.type = 1;
    // These two ids carry a player's message: parameter 0 is the uid, 1 the name, 2 the text and,
    // for 108, 3 the guild position that picks the title.
    if (mail.mailid() == 49 || mail.mailid() == 108) {
        std::string key = "ui_main_mail_title";
        if (mail.mailid() == 108) {
            d.guildPos = p(3);
            if (p(3) == "0") key = "ui_main_mail_guild_title_1";
            else if (p(3) == "1") key = "ui_main_mail_guild_title_2";
        }
        d.title = emailText(key, {p(1)});
        d.content = {p(2)};
        d.uname = p(1);
        d.uid = p(0);
        d.pkgParam = d.serverData;
        return d;
    }
    if (auto row = tables().MailDataLib_getDataById(mail.mailid())) d.color = row->color;
    if (const auto* c = MailDataLib::getContent(mail.mailid())) {
        d.title = c->title;
        d.content = c->pieces;
    }
    d.pkgParam = getParam(d.serverData, mail.mailid(), mail.time());
    return d;
}

std::string EmailSystem::bodyText(const MailDisplay& mail) {
    // Free text and player messages are returned as written, without slot filling.
    if (mail.type == 2 || mail.mailid == 49 || mail.mailid == 108)
        return mail.content.empty() ? std::string() : mail.content.front();
    std::string out;
    for (std::size_t i = 0; i < mail.content.size(); ++i) {
        const std::string& piece = mail.content[i];
        // Pieces at odd positions stood between two "#": a number names a slot.
        if (i % 2 == 1 && !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos) {
            const std::size_t n = static_cast<std::size_t>(std::stoi(piece));
            // Slots count from 1, and one beyond the parameters adds nothing. Pieces {"Rank ",
            // "2", " won"} with parameters {date, "5"} give "Rank 5 won".
            if (n >= 1 && n <= mail.pkgParam.size()) out += mail.pkgParam[n - 1];
            continue;
        }
        out += piece;
    }
    return out;
}

void EmailSystem::openPanel() {
    if (!EmailSystem_Open) return;
    // The request is used up and the tab set back to 1 before the screen opens, so a second call
    // does nothing until the flag is set again.
    EmailSystem_Open = false;
    const int tab = EmailOpenType;
    EmailOpenType = 1;
    EmailPanel::open(tab);
}

void EmailSystem::sendEmailToFriend(const std::string& uid, const std::string& text) {
    SocketSender::instance().sendEmailToFriend(uid, text);
}

void EmailSystem::RenameTips() {
    if (renametips_flag) return;
    // Set before the search, so the mails are looked through once even when none matches.
    renametips_flag = true;
    for (const auto& e : EmailOptData::instance().GetporpData())
        if (e.mailid == 38 && e.record.proplist_size() > 0) {
            GlobalSystem::alertCancel(emailText("panel_gengmingtip_txt"));
            return;
        }
}

void EmailSystem::bagitemUseById(int id) {
    SocketSender::instance().BagItemUse(id);
}

void EmailSystem::bagitemSellById(int id, int count) {
    SocketSender::instance().BagItemSell(id, count);
}

void EmailSystem::setPkg(const msg::DseBattleReview& reply) {
    // Stored first because the pointers below, and those the fight steps pass on, lead into this
    // copy; a later reply overwrites it.
    pkg = reply;
    const bool chat = ChatOptData::instance().chatbattle;
    const bool arena = ReviewType == kReviewArena && ports::Contests::get().ifBattleReview();
    const bool rush = ports::Contests::get().battleFlag();
    // The first matching case wins. A broadcast follows the winner, arena and world battles follow
    // the attacker with the true result, and chat or rush follows the attacker as winner.
    // Otherwise the defender is tracked and leftWin stays false.
    const msg::TacticInfo* tracked = &pkg->deftac();
    bool leftWin = false;
    if (ReviewType == kReviewBroadcast) {
        tracked = pkg->attackerwin() ? &pkg->atktac() : &pkg->deftac();
        leftWin = pkg->attackerwin();
    } else if (arena || ReviewType == kReviewWorldBattle) {
        tracked = &pkg->atktac();
        leftWin = pkg->attackerwin();
    } else if (chat || rush) {
        tracked = &pkg->atktac();
        leftWin = true;
    }
    dispatchGameEvent(ports::FightReported{.attacker = tracked, .battles = {&pkg->info()}, .leftWin = leftWin});
}

void EmailSystem::StartEmailFight() {
    if (pkg) places::open(ports::Fight{.kind = ports::FightKind::MailReplay, .attacker = &pkg->atktac(), .defender = &pkg->deftac()});
}

void EmailSystem::StartEmailFight_step2() {
    if (pkg) places::open(ports::FightRounds{&pkg->info()});
}

}  // namespace kh
