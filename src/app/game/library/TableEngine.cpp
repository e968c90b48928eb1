#include "app/game/library/TableEngine.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/game/core/Config.h"
#include "app/game/managers/LibraryManager.h"
#include "app/game/utils/Config_LocaleText.h"
#include "platform/Log.h"

namespace kh::library {

DataTables::DataTables() {
    random = [engine = std::make_shared<std::mt19937>(std::random_device{}())](int lo, int hi) {
        if (hi < lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(*engine);
    };
}

DataTables::DisplayItem DataTables::displayItem(int type, int item, int count) const {
    if (itemByData) return itemByData(type, item, count);
    DisplayItem d;
    d.type = type;
    d.item = item;
    d.count = count;
    return d;
}

std::string dropTable(int dropType) {
    switch (dropType) {
    case 1: return "ItemDataLib";
    case 2: return "PartDataLib";
    case 6: return "PaperDataLib";
    case 7: return "PaperPieceDataLib";
    case 8: return "VirtualDataLib";
    case 9: return "PartspiecesDataLib";
    case 10: return "ActivityitemLib";
    case 11: return "medalpieceDataLib";
    case 12: return "CaptainPieceDataDataLib";
    case 13: return "SeikopieceDataLib";
    default: return {};
    }
}

void dropRef(RefSink& sink, const std::string& field, int dropType, long long id) {
    auto target = dropTable(dropType);
    if (!target.empty()) sink.ref(field, target, id);
}

std::vector<std::string_view> Field::pieces() const {
    std::vector<std::string_view> out;
    forEachPiece([&](std::string_view p) { out.push_back(p); });
    return out;
}

bool isWholeNumber(std::string_view text) {
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

long long tointSlow(std::string_view text) {
    // Anything else that is a number (a fraction, an exponent, leading
    // blanks, a long number) is truncated; the rest reads 0.
    auto n = tonumber(text);
    if (!n || !std::isfinite(*n)) return 0;
    if (*n >= 9.2e18 || *n <= -9.2e18) return 0;
    return static_cast<long long>(*n);
}


namespace {
// Short plain decimals ("12", "-3.25"): digits as one exact integer divided
// by an exact power of ten, which rounds correctly (up to 15 digits).
std::optional<double> shortDecimal(std::string_view t) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    bool negative = false;
    if (t[0] == '-') {
        negative = true;
        i = 1;
    }
    long long digits = 0;
    int count = 0, fraction = -1;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            if (++count > 15) return std::nullopt;
            if (fraction >= 0) ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    double v = static_cast<double>(digits);
    if (fraction > 0) v /= kPow10[fraction];
    return negative ? -v : v;
}
}  // namespace

std::optional<double> tonumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.size() <= 17)
        if (auto v = shortDecimal(text)) return v;
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || end != t.data() + t.size() || t.empty()) {
        // Hexadecimal numbers, as the game's number conversion reads them.
        if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
            std::string s(t);
            char* e = nullptr;
            double h = std::strtod(s.c_str(), &e);
            if (e == s.c_str() + s.size()) return h;
        }
        return std::nullopt;
    }
    return v;
}

std::optional<double> tonumber(const Field& field) {
    return field.isList() ? std::nullopt : tonumber(field.text);
}

void LoadIssues::add(int line, int column, const std::string& what) {
    problems.push_back("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
}

namespace {
std::string localeKey(const LoadContext& ctx, int column, const Field& first) {
    return Config_LocaleText::getKey(ctx.fileName, column, first.text);
}
void checkLocaleKey(const LoadContext& ctx, const std::string& key) {
    if (ctx.issues == nullptr) return;
    if (ctx.locale == nullptr || ctx.locale->data.find(key) == ctx.locale->data.end())
        ctx.issues->missingLocaleKeys.push_back(key);
}
}  // namespace

std::string localisedText(const LoadContext& ctx, int column, const Field& first) {
    std::string key = localeKey(ctx, column, first);
    checkLocaleKey(ctx, key);
    if (ctx.locale == nullptr) return key;
    return ctx.locale->lang(key);
}

std::vector<std::string> localisedList(const LoadContext& ctx, int column, const Field& first) {
    std::string key = localeKey(ctx, column, first);
    checkLocaleKey(ctx, key);
    if (ctx.locale != nullptr) {
        auto list = ctx.locale->langList(key);
        if (!list.empty()) return list;
        return {ctx.locale->lang(key)};
    }
    return {key};
}

void scanTableBlocks(std::string_view text, std::size_t blockLines, const BlockSink& sink) {
    // A block keeps views of its lines past the scanner's callback (the last
    // block is handed over after the scan), so a text with carriage returns is
    // cleaned here, into a copy that outlives every block, not in the scanner.
    std::string storage;
    const std::string_view clean = withoutCarriageReturns(text, storage);
    LineBlock block;
    forEachConfigLine(clean, [&](const std::vector<std::string_view>& fields, int line) {
        block.add(fields, line);
        if (block.size() >= blockLines) {
            sink(block);
            block.clear();
        }
    });
    if (block.size() > 0) sink(block);
}

std::size_t lineCount(std::string_view text) {
    std::size_t n = 1;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (nl == nullptr) break;
        ++n;
        p = nl + 1;
    }
    return n;
}

void noteShortLine(LoadContext& ctx, int fields, int lastColumn) {
    ctx.issues->add(ctx.line, fields,
                    "line has " + std::to_string(fields) + " fields, the table reads up to column " +
                        std::to_string(lastColumn));
}

namespace {
template <class K>
std::vector<std::size_t> standing(const std::vector<K>& keys, LoadContext& ctx) {
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto byKey = [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; };
    // Most files list their rows by key already.
    if (!std::is_sorted(order.begin(), order.end(), byKey)) std::stable_sort(order.begin(), order.end(), byKey);
    std::vector<std::size_t> out;
    out.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Of equal keys (adjacent, in file order) the last one stands.
        if (i + 1 < order.size() && keys[order[i + 1]] == keys[order[i]]) {
            std::string keyText;
            if constexpr (std::is_arithmetic_v<K>) keyText = std::to_string(keys[order[i]]);
            else keyText = std::string(keys[order[i]]);
            reportRepeatedKey(ctx.fileName, keyText);
            if (ctx.issues != nullptr) ctx.issues->problems.push_back("repeated key " + keyText);
            continue;
        }
        out.push_back(order[i]);
    }
    return out;
}
}  // namespace

std::vector<std::size_t> standingRows(const std::vector<long long>& keys, LoadContext& ctx) {
    return standing(keys, ctx);
}
std::vector<std::size_t> standingRows(const std::vector<std::string_view>& keys, LoadContext& ctx) {
    return standing(keys, ctx);
}

std::string readTableText(const std::string& dir, const std::string& file) {
    if (!LibraryManager::exists()) {
        platform::logWarning("data tables: no LibraryManager to read " + dir + file);
        return {};
    }
    return LibraryManager::instance().tableText(dir, file);
}

std::string configDir() { return Config::exists() ? Config::instance().CONFIG_PATH : std::string("config/"); }

void logNotLoaded(const std::string& className) {
    platform::logWarning(className + ": table is not loaded yet; nothing found");
}

void logNoTableModule(const std::string& className) {
    platform::logWarning(className + ": no data tables in the module set; nothing found");
}

void reportRepeatedKey(const std::string& fileName, const std::string& key) {
    LibraryManager::reportRepeatedKey(fileName, key);
}

const Config_LocaleText* currentLocale() {
    return Config_LocaleText::exists() ? &Config_LocaleText::instance() : nullptr;
}

}  // namespace kh::library
