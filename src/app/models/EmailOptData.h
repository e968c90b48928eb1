#pragma once
// The player's mailbox in four lists: system mails, item mails, the message
// board (player and guild messages) and battle-report mails. Entries keep their
// own copy of the mail record.

#include <string>
#include <vector>

#include "common.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class EmailOptData : public Module<EmailOptData> {
public:
    // The entry fields the model relies on, and the record it was built from;
    // the mail service derives titles and texts from the record.
    struct Entry {
        std::string id;
        int mailid = 0;
        bool isread = false;
        int time = 0;
        msg::MailData record;
    };

    static Entry newEntry(const msg::MailData& mail);
    // The mail kind of a template: the mail table's newType, 1 without a row.
    static int kindOf(int mailid);

    void AddsysData(const google::protobuf::RepeatedPtrField<msg::MailData>& list);
    void AddporpData(const google::protobuf::RepeatedPtrField<msg::MailData>& list);
    void AltersysData(const msg::MailData& mail);
    void AlterpropData(const msg::MailData& mail);
    void AddsysItemData(const msg::MailData& mail);
    void AddpropItemData(const msg::MailData& mail);
    const std::vector<Entry>& GetsysData() const { return sys_; }
    const std::vector<Entry>& GetporpData() const { return prop_; }
    // 1 system, 4 message board, 3 battle; anything else none.
    const std::vector<Entry>* getMailDataByType(int kind) const;
    void sentEmailResult(int result) const;
    static std::string sentEmailResultKey(int result);

private:
    std::vector<Entry>* listOfKind(int kind);
    static bool blockedSender(const msg::MailData& mail);

    std::vector<Entry> sys_, prop_, board_, battle_;
};

}  // namespace kh
