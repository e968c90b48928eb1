#pragma once
// The chat store: one bounded list per channel (world 15, guild 15, personal
// 30, camp 15, cross-server camp 15), a new-message mark per channel, the
// server's count of messages sent with the free-message rule, a ban mark, the
// chat-screen-open mark and the mark that a replay was started from chat.
// Entries keep their own copy of the chat record.

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

// The broadcast record of the cross-server camp-war notice (RadioSystem).
struct RadioRecord {
    std::string content;
    int type = 0;
    int id = 0;
    std::vector<std::string> param;
    long long time = 0;
};

struct ChatMessageEntry {
    msg::DseChatMsg data;
    bool isShield = false;
};
// A chat entry or a broadcast entry (isRadio).
struct ChatListEntry {
    std::variant<ChatMessageEntry, RadioRecord> value;
    bool isRadio() const { return std::holds_alternative<RadioRecord>(value); }
    ChatMessageEntry* chat() { return std::get_if<ChatMessageEntry>(&value); }
    const ChatMessageEntry* chat() const { return std::get_if<ChatMessageEntry>(&value); }
};
// A chat channel's list as the chat model keeps it.
using ChatList = std::deque<ChatListEntry>;

class ChatOptData : public Module<ChatOptData> {
public:
    enum Channel { World = 0, Guild = 1, Personal = 2, Camp = 3, GlobalCamp = 4 };
    static constexpr std::array<std::size_t, 5> kCapacity = {15, 15, 30, 15, 15};

    using ChatEntry = ChatMessageEntry;
    using Entry = ChatListEntry;
    using List = ChatList;

    void addWorldChat(const msg::DseChatMsg& data) { add(World, Entry{newChat(data)}, data.uid()); }
    void addWorldChat(const RadioRecord& data) { add(World, Entry{data}, std::nullopt); }
    void addGuildChat(const msg::DseChatMsg& data) { add(Guild, Entry{newChat(data)}, data.uid()); }
    void addGuildChat(const RadioRecord& data) { add(Guild, Entry{data}, std::nullopt); }
    void addPersonalChat(const msg::DseChatMsg& data) { add(Personal, Entry{newChat(data)}, data.uid()); }
    void addCampChat(const msg::DseChatMsg& data) { add(Camp, Entry{newChat(data)}, data.uid()); }
    void addCampChat(const RadioRecord& data) { add(Camp, Entry{data}, std::nullopt); }
    void addGlobalCampChat(const msg::DseChatMsg& data) { add(GlobalCamp, Entry{newChat(data)}, data.uid()); }
    void addGlobalCampChat(const RadioRecord& data) { add(GlobalCamp, Entry{data}, std::nullopt); }

    // The live lists; the block-list service rewrites isShield in place.
    List& getWorldChat() { return lists_[World]; }
    List& getGuildChat() { return lists_[Guild]; }
    List& getPersonalChat() { return lists_[Personal]; }
    List& getCampChat() { return lists_[Camp]; }
    List& getGlobalCampChat() { return lists_[GlobalCamp]; }

    void setWorldNew(bool v) { newMarks_[World] = v; }
    bool getWorldNew() const { return newMarks_[World]; }
    void setGuildNew(bool v) { newMarks_[Guild] = v; }
    bool getGuildNew() const { return newMarks_[Guild]; }
    void setPersonalNew(bool v) { newMarks_[Personal] = v; }
    bool getPersonalNew() const { return newMarks_[Personal]; }
    void setCampNew(bool v) { newMarks_[Camp] = v; }
    bool getCampNew() const { return newMarks_[Camp]; }
    void setGlobalCampNew(bool v) { newMarks_[GlobalCamp] = v; }
    bool getGlobalCampNew() const { return newMarks_[GlobalCamp]; }
    void setChatTimes(int n) { chatTimes_ = n; }
    int getChatTimes() const { return chatTimes_; }
    void setBanned(bool v) { banned_ = v; }
    bool getBanned() const { return banned_; }
    void setIsOpen(bool v) { isOpen_ = v; }
    bool getIsOpen() const { return isOpen_; }

    bool isNeedCost() const;
    // Once a second: five minutes before the cross-server camp war starts on
    // one of its weekdays, hands the start notice to the broadcast service.
    void BloodBattleMain();

    bool isInitData = false;
    bool chatbattle = false;

private:
    static ChatEntry newChat(const msg::DseChatMsg& data);
    void add(Channel ch, Entry entry, const std::optional<std::string>& uid);

    std::array<List, 5> lists_;
    std::array<bool, 5> newMarks_{};
    int chatTimes_ = 0;
    bool banned_ = false;
    bool isOpen_ = false;
};

}  // namespace kh
