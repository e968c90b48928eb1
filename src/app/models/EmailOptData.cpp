/*
 * Sorts incoming mail records into per-kind lists and keeps them current. A full delivery rebuilds
 * its lists from nothing, a single new mail is appended unless its id is already there, and a
 * changed mail replaces the entry with the same id. Item mails have their own path and list, so
 * neither delivery disturbs the other's entries. The remaining mails are routed by template number
 * through the mail table, and message board mails are also checked against the player's shield
 * list.
 */
#include "app/models/EmailOptData.h"

#include <algorithm>

#include "app/models/needs/ServicesNeeds.h"
#include "app/models/tables/ModelTables.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh {

namespace {
// These two templates are board messages whatever the mail table says, which is why AddsysData
// tests them before looking up a kind.
bool isBoardTemplate(int mailid) { return mailid == 49 || mailid == 108; }
bool hasId(const std::vector<EmailOptData::Entry>& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const EmailOptData::Entry& e) { return e.id == id; });
}
}  // namespace

EmailOptData::Entry EmailOptData::newEntry(const msg::MailData& mail) {
    return Entry{mail.id(), mail.mailid(), mail.readed(), mail.time(), mail};
}

int EmailOptData::kindOf(int mailid) {
    const auto row = tables().MailDataLib_getDataById(mailid);
    return row ? row->newType : 1;
}

// The sender is read from the mail's first parameter; a mail without parameters is checked with an
// empty name instead of reading past the list.
bool EmailOptData::blockedSender(const msg::MailData& mail) {
    const std::string sender = mail.paramlist_size() > 0 ? mail.paramlist(0) : std::string();
    return modelneeds::Services::get().checkShield(sender);
}

// Returns null for a kind without a list, so callers must test the result before using it. Item
// mails are not reachable here.
std::vector<EmailOptData::Entry>* EmailOptData::listOfKind(int kind) {
    switch (kind) {
        case 1: return &sys_;
        case 3: return &battle_;
        case 4: return &board_;
        default: return nullptr;
    }
}

void EmailOptData::AddsysData(const google::protobuf::RepeatedPtrField<msg::MailData>& list) {
    sys_.clear();
    board_.clear();
    battle_.clear();
    for (const auto& mail : list) {
        if (isBoardTemplate(mail.mailid())) {
            if (!blockedSender(mail)) board_.push_back(newEntry(mail));
            continue;
        }
        // A mail without a positive template number has no table row to look up and counts as a
        // system mail, kind 1.
        const int kind = mail.mailid() > 0 ? kindOf(mail.mailid()) : 1;
        if (kind == 1) sys_.push_back(newEntry(mail));
        else if (kind == 3) battle_.push_back(newEntry(mail));
    }
}

void EmailOptData::AddporpData(const google::protobuf::RepeatedPtrField<msg::MailData>& list) {
    prop_.clear();
    for (const auto& mail : list) prop_.push_back(newEntry(mail));
}

// The record's own kind picks the list to search, and an id not found there changes nothing: an
// altered mail is never added.
void EmailOptData::AltersysData(const msg::MailData& mail) {
    auto* list = listOfKind(mail.mailid() > 0 ? kindOf(mail.mailid()) : 1);
    if (list == nullptr) return;
    for (auto& e : *list) if (e.id == mail.id()) e = newEntry(mail);
}

void EmailOptData::AlterpropData(const msg::MailData& mail) {
    for (auto& e : prop_) if (e.id == mail.id()) e = newEntry(mail);
}

void EmailOptData::AddsysItemData(const msg::MailData& mail) {
    const int kind = mail.mailid() > 0 ? kindOf(mail.mailid()) : 1;
    auto* list = listOfKind(kind);
    if (list == nullptr) return;
    if (kind == 4) modelneeds::Services::get().addEmailLYcount(1);
    if (kind == 3) modelneeds::Services::get().addEmailZDcount(1);
    // The same mail may already have come with a full delivery; a second entry would show it
    // twice.
    if (hasId(*list, mail.id())) return;
    if (isBoardTemplate(mail.mailid()) && blockedSender(mail)) return;
    list->push_back(newEntry(mail));
}

void EmailOptData::AddpropItemData(const msg::MailData& mail) {
    if (!hasId(prop_, mail.id())) prop_.push_back(newEntry(mail));
}

const std::vector<EmailOptData::Entry>* EmailOptData::getMailDataByType(int kind) const {
    switch (kind) {
        case 1: return &sys_;
        case 3: return &battle_;
        case 4: return &board_;
        default: return nullptr;
    }
}

// Results 0 and 6 share the success text; a number outside 0 to 6 gives an empty key, for which
// sentEmailResult skips the text lookup.
std::string EmailOptData::sentEmailResultKey(int result) {
    switch (result) {
        case 0: case 6: return "ui_main_mail_send";
        case 1: return "ui_main_mail_no_friend";
        case 2: return "ui_main_mail_content_long";
        case 3: return "ui_main_mail_no_player";
        case 4: return "ui_main_mail_fail";
        case 5: return "ui_main_mail_send_to_self";
        default: return "";
    }
}

void EmailOptData::sentEmailResult(int result) const {
    const std::string key = sentEmailResultKey(result);
    std::string text;
    if (!key.empty()) text = Config_LocaleText::instance().lang(key);
    if (auto* alerts = Alerts::find()) alerts->Wind_Words(text);
}

}  // namespace kh
