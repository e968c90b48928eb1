// The device's stored accounts and recent servers.
//
// The account book is one JSON list of records under "openid_list":
// [{"openid", "account", "channel", "isbind"}, ...], the most recent first.
// Older clients kept four parallel lists joined with "|" under four keys,
// which fell out of step on an empty element or a "|" inside a value; such a
// book is read once, written back in the JSON form, and the other three keys
// are emptied.

#include <charconv>

#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/String.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

using platform::Json;

namespace {

using namespace login_local;

// The old "|" form: every piece before a "|" is an element (empty ones too,
// so the lists stay in step by position); a last piece without "|" counts
// when it is not empty.
std::vector<std::string> splitBars(const std::string& text) {
    if (text.empty()) return {};
    return String::split(text, "|");
}

std::vector<BookAccount> readBook() {
    std::string text = get(LoginSystem::OPENID_LIST);
    if (text.empty()) return {};
    std::vector<BookAccount> book;
    if (auto parsed = platform::parseJson(text); parsed && parsed->is_array()) {
        for (const auto& r : *parsed) {
            if (!r.is_object()) continue;
            BookAccount a{platform::jsonString(r, "openid"), platform::jsonString(r, "account"),
                          platform::jsonString(r, "channel"), platform::jsonString(r, "isbind")};
            if (!a.openid.empty()) book.push_back(std::move(a));
        }
        return book;
    }
    auto ids = splitBars(text);
    auto names = splitBars(get(LoginSystem::ACCOUNT_LIST));
    auto channels = splitBars(get(LoginSystem::CHANNEL_LIST));
    auto binds = splitBars(get(LoginSystem::ISBIND_LIST));
    auto at = [](const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string{}; };
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!ids[i].empty()) book.push_back({ids[i], at(names, i), at(channels, i), at(binds, i)});
    return book;
}

void writeBook(const std::vector<BookAccount>& book) {
    Json list = Json::array();
    for (const auto& a : book)
        list.push_back({{"openid", a.openid}, {"account", a.account}, {"channel", a.channel}, {"isbind", a.isbind}});
    put(LoginSystem::OPENID_LIST, platform::writeJson(list));
    // The lists of the old form are folded into the records.
    for (const char* key : {LoginSystem::ACCOUNT_LIST, LoginSystem::CHANNEL_LIST, LoginSystem::ISBIND_LIST})
        if (!get(key).empty()) put(key, "");
}

std::optional<long long> asNumber(const std::string& text) {
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// Server ids compare as numbers ("7" and "07" are one server).
bool sameServer(const std::string& a, const std::string& b) {
    auto na = asNumber(a), nb = asNumber(b);
    if (na && nb) return *na == *nb;
    return !a.empty() && a == b;
}

std::string slotKey(const char* prefix, int i) { return prefix + std::to_string(i) + LoginSystem::REGION_KEY; }

void writeServers(const std::vector<RecentServer>& slots) {
    for (int i = 1; i <= LoginSystem::kRecentServers; ++i) {
        RecentServer s = static_cast<std::size_t>(i - 1) < slots.size() ? slots[i - 1] : RecentServer{};
        put(slotKey(LoginSystem::REGION_ID, i), s.id);
        put(slotKey(LoginSystem::REGION_NAME, i), s.name);
        put(slotKey(LoginSystem::REGION_STATE, i), s.state);
    }
}

// The first n UTF-8 characters of text.
std::string firstCharacters(const std::string& text, std::size_t n) {
    std::size_t i = 0, count = 0;
    while (i < text.size() && count < n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        ++count;
    }
    return text.substr(0, i);
}

}  // namespace

std::vector<BookAccount> LoginSystem::accountBook() const {
    auto book = readBook();
    // A book still in the old form is rewritten once.
    std::string text = get(OPENID_LIST);
    if (!text.empty() && text.front() != '[') writeBook(book);
    return book;
}

namespace {
std::vector<std::string> column(const std::vector<BookAccount>& book, std::string BookAccount::*field) {
    std::vector<std::string> out;
    for (const auto& a : book) out.push_back(a.*field);
    return out;
}
}  // namespace

std::vector<std::string> LoginSystem::getOpenIdList() const { return column(accountBook(), &BookAccount::openid); }
std::vector<std::string> LoginSystem::getUserNameList() const { return column(accountBook(), &BookAccount::account); }
std::vector<std::string> LoginSystem::getChannelList() const { return column(accountBook(), &BookAccount::channel); }
std::vector<std::string> LoginSystem::getIsBindList() const { return column(accountBook(), &BookAccount::isbind); }

void LoginSystem::addOpenIdToUserList(const std::string& openid, const std::string& username, bool isVisitor,
                                      const std::string& channel, const std::string& isBInd) {
    if (openid.empty()) {
        platform::logWarning("LoginSystem: an account without open id is not recorded");
        return;
    }
    if (isVisitor) {
        put(OPENID_VISITOR, openid);
        put(OPENID, openid);
        std::string prefix = Config_LocaleText::instance().lang("panel_login_mian_text_1");
        std::string name;
        if (username.empty()) name = prefix + firstCharacters(openid, 7);
        else if (username.rfind(prefix, 0) != 0) name = prefix + username;
        else name = username;
        put(ACCOUNT, name);
        put(ACCOUNT_VISITOR, name);
        put(CHANNEL_VISITOR, channel);
        put(ISBIND_VISITOR, isBInd);
        put(CHANNEL_CUR, channel);
        put(ISBIND_CUR, isBInd);
        return;
    }
    auto book = accountBook();
    std::erase_if(book, [&](const BookAccount& a) { return a.openid == openid; });
    // An account without a name is shown by its open id.
    book.insert(book.begin(), BookAccount{openid, username.empty() ? openid : username, channel, isBInd});
    writeBook(book);
    put(OPENID, openid);
    put(ACCOUNT, book.front().account);
    put(CHANNEL_CUR, channel);
    put(ISBIND_CUR, isBInd);
}

void LoginSystem::deleteOpenIdToUserList(const std::string& openid, const std::string&, bool isVisitor) {
    if (isVisitor) {
        for (const char* key : {OPENID_VISITOR, ACCOUNT_VISITOR, CHANNEL_VISITOR, ISBIND_VISITOR, DEVICE_ACCOUNT_VISITER})
            put(key, "");
        return;
    }
    auto book = accountBook();
    auto it = std::find_if(book.begin(), book.end(), [&](const BookAccount& a) { return a.openid == openid; });
    if (it == book.end()) return;
    book.erase(it);
    writeBook(book);
}

std::optional<std::string> LoginSystem::getOpenIdFromUserListByIndex(int index) const {
    if (index == 5) return get(OPENID_VISITOR);
    auto book = accountBook();
    // Positions count from 1, as the account panel numbers its rows.
    if (index < 1 || static_cast<std::size_t>(index) > book.size()) return std::nullopt;
    return book[static_cast<std::size_t>(index) - 1].openid;
}

bool LoginSystem::checkVisitor() const {
    std::string visitor = get(OPENID_VISITOR);
    return !visitor.empty() && visitor == get(OPENID);
}

std::vector<RecentServer> LoginSystem::recentServers() const {
    std::vector<RecentServer> slots;
    for (int i = 1; i <= kRecentServers; ++i)
        slots.push_back({get(slotKey(REGION_ID, i)), get(slotKey(REGION_NAME, i)), get(slotKey(REGION_STATE, i))});
    return slots;
}

void LoginSystem::AddServer(const std::string& regionid, const std::string& regionname,
                            const std::string& regionstate) {
    if (regionid.empty()) return;  // no server chosen yet: nothing to remember
    auto slots = recentServers();
    std::erase_if(slots, [&](const RecentServer& s) { return sameServer(s.id, regionid); });
    slots.insert(slots.begin(), RecentServer{regionid, regionname, regionstate});
    slots.resize(kRecentServers);
    writeServers(slots);
}

void LoginSystem::DelServer(const std::string& regionid, const std::string&, const std::string&) {
    auto slots = recentServers();
    auto it = std::find_if(slots.begin(), slots.end(), [&](const RecentServer& s) { return sameServer(s.id, regionid); });
    if (it == slots.end()) return;
    slots.erase(it);
    slots.insert(slots.begin(), RecentServer{});
    writeServers(slots);
}

void LoginSystem::AddRoleInfo(const std::string& regionid, const std::string& roleHead, const std::string& roleName) {
    if (regionid.empty()) return;
    put(REGION_ROLE_HEAD + regionid + REGION_KEY, roleHead);
    put(REGION_ROLE_NAME + regionid + REGION_KEY, roleName);
}

}  // namespace kh
