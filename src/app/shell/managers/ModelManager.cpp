/*
 * Turns switch messages into on/off calls on the registered models. Both updaters copy their
 * message, read it into Row values, have judge decide each one against a clock read once per pass,
 * and only then hand the collected verdicts to apply. Because the messages are kept, a call
 * without an argument judges the last ones again at the current time. updateOnline ends by running
 * the newer message too, so that one has the last word on an id found in both. getModelDataByID
 * reads the rows that these passes leave behind.
 */
#include "app/shell/managers/ModelManager.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace kh {

namespace {

// localtime_r fills a tm of the caller's own, so no shared static buffer is involved. In a UTC
// zone t = 0 gives 4, a Thursday.
int localWeekday(long long t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm.tm_wday;
}

// True when the text reads as the number -1 (surrounding spaces allowed).
bool readsAsMinusOne(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    // strtod leaves end at begin when it finds no number, so an empty or wordy text is refused
    // here. "-1|3" stops at the bar and fails the last test, which leaves it to be read as a list.
    if (end == begin) return false;
    while (*end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
    return *end == '\0' && v == -1.0;
}

bool holds(const std::string& list, const std::string& value) { return ModelManager::indexOftable(list, value) != -1; }

// The lists of the older message run in parallel but may differ in length; an index past the end
// of one gives the fallback instead of an out-of-range read.
template <class T>
T at(const google::protobuf::RepeatedField<T>& f, int i, T fallback) {
    return i < f.size() ? f.Get(i) : fallback;
}
std::string at(const google::protobuf::RepeatedPtrField<std::string>& f, int i) {
    return i < f.size() ? f.Get(i) : std::string();
}

}  // namespace

int SwitchEnvironment::weekday(long long convertedTime) { return localWeekday(convertedTime); }

ModelManager::ModelManager() = default;

// A second model under the same id replaces the first. Registering does not switch the model; the
// next pass does.
void ModelManager::registerModel(int id, std::shared_ptr<SwitchModel> model) { models_[id] = std::move(model); }

std::shared_ptr<SwitchModel> ModelManager::getModelByID(int id) const {
    auto it = models_.find(id);
    return it == models_.end() ? nullptr : it->second;
}

// Compares whole elements, not substrings: in "1|12|3" the value "12" is at 2, while "2" gives -1.
// An empty list counts as one empty element.
int ModelManager::indexOftable(std::string_view list, std::string_view value) {
    int position = 1;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = list.find('|', start);
        // Without a further bar the count is npos, which substr takes as "up to the end".
        std::string_view element = list.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (element == value) return position;
        if (bar == std::string_view::npos) return -1;
        start = bar + 1;
        ++position;
    }
}

// Every condition must hold. "-1" in a filter lets any value through; otherwise the current value
// must be one of the listed elements. Both ends of the window are inclusive, and they are compared
// in converted time because the clock is already converted.
bool ModelManager::judge(const Row& row, long long clock, int weekday) const {
    if (!row.enable) return false;
    if (row.plat != "-1" && !holds(row.plat, SwitchEnvironment::get().loginChannel())) return false;
    if (!readsAsMinusOne(row.day) && !holds(row.day, std::to_string(weekday))) return false;
    if (row.nid != "-1" && !holds(row.nid, SwitchEnvironment::get().region())) return false;
    if (row.channel != "-1" && !holds(row.channel, SwitchEnvironment::get().playerChannel())) return false;
    long long start = SwitchEnvironment::get().timeZoneChange(row.start);
    long long end = SwitchEnvironment::get().timeZoneChange(row.end);
    if (start > clock || end < clock) return false;
    if (row.id == 25) {
        // An unknown activity start sets no condition; a known one must not lie after the start of
        // the row.
        auto opening = SwitchEnvironment::get().serverOpeningActivityStart();
        if (opening && *opening > start) return false;
    }
    if (row.id == 26) {
        long long opened = SwitchEnvironment::get().playerServerStartTime();
        // Until the player record carries an opening time there is nothing to compare.
        if (opened != 0 && start < SwitchEnvironment::get().timeZoneChange(opened)) return false;
    }
    return true;
}

// Calls a model only when its state differs from the verdict, so a repeated pass does not fire
// online or offline again. Ids without a model are passed over. The local shared_ptr keeps the
// model alive through its own call.
void ModelManager::apply(const std::vector<std::pair<int, bool>>& verdicts) {
    for (const auto& [id, on] : verdicts) {
        auto model = getModelByID(id);
        if (!model || model->isOnline() == on) continue;
        if (on) model->online(true);
        else model->offline(false);
    }
}

// i must be below index_size(), since the id is read without a fallback. A missing text becomes
// empty, which is not the "-1" wildcard: with no day, the weekday is looked for in an empty list
// and the row is off.
ModelManager::Row ModelManager::oldRow(int i) const {
    const auto& l = *oldList_;
    Row r;
    r.id = l.index(i);
    r.enable = at(l.enable(), i, true);  // a missing element is not "false"
    r.start = at(l.start_time(), i, 0);
    r.end = at(l.end_time(), i, 0);
    r.day = at(l.day(), i);
    r.channel = at(l.channel(), i);
    r.nid = at(l.nid(), i);
    r.plat = at(l.plat(), i);
    r.para = at(l.para(), i);
    return r;
}

void ModelManager::updateOnline(const msg::DseFuncSwich* list) {
    if (list != nullptr) oldList_ = *list;
    if (oldList_) {
        long long clock = SwitchEnvironment::get().serverTime();
        int weekday = SwitchEnvironment::get().weekday(clock);
        std::vector<std::pair<int, bool>> verdicts;
        for (int i = 0; i < oldList_->index_size(); ++i) {
            Row r = oldRow(i);
            verdicts.emplace_back(r.id, judge(r, clock, weekday));
        }
        apply(verdicts);
    }
    NewupdateOnline(nullptr);
}

void ModelManager::NewupdateOnline(const msg::DseFuncSwitchNew* message) {
    if (message != nullptr) newMessage_ = *message;
    if (!newMessage_) return;
    long long clock = SwitchEnvironment::get().serverTime();
    int weekday = SwitchEnvironment::get().weekday(clock);
    // One slot per group, in order of first appearance; slotOf maps the group to its position in
    // slots.
    std::vector<Row> slots;
    std::map<int, std::size_t> slotOf;
    for (const auto& d : newMessage_->funcswitchnew()) {
        Row r;
        r.id = d.group();
        r.enable = d.enable();
        r.start = d.start_time();
        r.end = d.end_time();
        r.day = d.day();
        r.channel = d.channel();
        r.nid = d.region();
        r.plat = d.plat();
        r.para = d.para();
        // The first row of a group holds the slot until a row whose window contains the clock
        // replaces it, and the last such row wins. With windows 100-200, 300-400 and 500-600 at
        // clock 350, the second is kept. If none contains the clock, the first stays and judge
        // turns it off by its window.
        auto it = slotOf.find(r.id);
        if (it == slotOf.end()) {
            it = slotOf.emplace(r.id, slots.size()).first;
            slots.push_back(r);
        }
        long long start = SwitchEnvironment::get().timeZoneChange(r.start), end = SwitchEnvironment::get().timeZoneChange(r.end);
        if (start <= clock && end >= clock) slots[it->second] = r;
    }
    std::vector<std::pair<int, bool>> verdicts;
    for (const auto& s : slots) verdicts.emplace_back(s.id, judge(s, clock, weekday));
    // Stored before apply, so a model that asks getModelDataByID from its online or offline call
    // gets the rows of this pass.
    slots_ = std::move(slots);
    apply(verdicts);
}

SwitchRecord ModelManager::recordOf(const Row& row) const {
    return SwitchRecord{row.day, SwitchEnvironment::get().timeZoneChange(row.start), SwitchEnvironment::get().timeZoneChange(row.end), row.start, row.end,
                        row.enable, row.plat, row.para};
}

// Rows of the newer message come first, as picked at the last pass; the older list answers only
// for ids not among them. A disabled or expired row is still returned, so a result does not mean
// that the switch is on.
std::optional<SwitchRecord> ModelManager::getModelDataByID(int id) const {
    for (const auto& s : slots_)
        if (s.id == id) return recordOf(s);
    if (oldList_) {
        for (int i = 0; i < oldList_->index_size(); ++i)
            if (oldList_->index(i) == id) return recordOf(oldRow(i));
    }
    return std::nullopt;
}

}  // namespace kh
