/*
 * Gives the event shops one set of small helpers over the switch records, the player record, the
 * request sender and the reward window. The reading helpers fall back to 0 or an empty text when
 * their source is missing, and the asking ones send nothing without a sender, so screens can call
 * them before login data arrives.
 */
#include "app/events/EventShopKit.h"

#include <algorithm>
#include <charconv>

#include "app/base/replies/ReplyConventions.h"
#include "app/models/ServerClock.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/events/EventDrawSupport.h"
#include "app/events/GiftEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"
#include "platform/Places.h"

namespace kh::shopkit {

// Keeps positions: "5||x7|12" gives 5, 0, 0, 12, and a trailing bar as in "3|" adds a last 0. An
// empty text gives an empty list, not a single 0.
std::vector<int> splitNumbers(const std::string& text) {
    std::vector<int> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const auto bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        int v = 0;
        const auto first = part.find_first_not_of(' ');
        // from_chars does not skip blanks, hence the search for the first other character. On a
        // bad or overflowing number it leaves v at 0; for "7abc" it reads 7.
        if (first != std::string::npos) std::from_chars(part.data() + first, part.data() + part.size(), v);
        out.push_back(v);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// Narrows the parameter from long long, so it suits only values that fit an int.
int switchPara(int switchId, int n) { return static_cast<int>(drawevent::para(switchId, n)); }

std::string dateRange(int switchId) {
    auto* models = ModelManager::find();
    const auto rec = models ? models->getModelDataByID(switchId) : std::nullopt;
    if (!rec) return {};
    // An event open over the whole clock has no dates: it reads as the bar's entry does.
    if (const long long now = serverNow(); now > 0 && rec->endTime - now > reply::kPermanentAfterSeconds)
        return reply::text("panel_activity_time_permanent");
    // Also reached when the clock reads 0, because the permanent test needs a known time.
    return giftkit::eventDates(switchId).value_or("");
}

long long gems() { return drawevent::gems(); }

int vipLevel() {
    auto* p = PlayerOptData::find();
    return p ? p->getViplevel() : 0;
}

int playerLevel() { return drawevent::playerLevel(); }

long long bagCount(int itemId) { return drawevent::bagCount(itemId); }

void askBag() {
    if (auto* s = SocketSender::find()) s->getBagItemData();
}

void askPapers() {
    if (auto* s = SocketSender::find()) s->getPaperList();
}

void showChest(const std::vector<msg::DropData>& drops, int source) {
    places::open(ports::ChestWindow{.drops = drops, .style = source});
}

msg::DropData drop(int type, int id, long long count) {
    msg::DropData d;
    d.set_type(type);
    d.set_id(id);
    // The cast follows the message field's own type, so a count must fit that type.
    d.set_count(static_cast<decltype(d.count())>(count));
    return d;
}

}  // namespace kh::shopkit
