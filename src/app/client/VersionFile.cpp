#include "app/client/VersionFile.h"

#include <charconv>

namespace kh {

namespace {

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = text.find(sep, start);
        if (pos == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

std::optional<long long> wholeNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

bool plainComponent(std::string_view c) {
    if (c.empty() || c == "." || c == "..") return false;
    for (char ch : c)
        if (ch == '\\' || ch == '\0' || ch == ':') return false;
    return true;
}

}  // namespace

const PackageEntry* VersionFile::find(std::string_view file) const {
    for (const auto& e : entries)
        if (e.file == file) return &e;
    return nullptr;
}

bool isSafePackagePath(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    auto parts = split(path, '/');
    if (parts.size() < 2 || parts[0] != "res") return false;
    for (auto p : parts)
        if (!plainComponent(p)) return false;
    return true;
}

bool isSafePackageFile(std::string_view file) {
    return plainComponent(file) && file.find('/') == std::string_view::npos;
}

VersionParse parseVersionFile(std::string_view text) {
    VersionFile vf;
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '\r') clean += c;
    for (auto line : split(clean, '\n')) {
        auto fields = split(line, ':');
        if (fields[0] == "verlua" || fields[0] == "vercpp") {
            if (fields.size() < 2) continue;
            (fields[0] == "verlua" ? vf.verlua : vf.vercpp) = std::string(fields[1]);
            continue;
        }
        if (fields.size() != 4) continue;
        PackageEntry e{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), -1,
                       std::string(fields[3])};
        if (!isSafePackagePath(e.path)) return {std::nullopt, "unsafe package path: " + e.path};
        if (!isSafePackageFile(e.file)) return {std::nullopt, "unsafe package file: " + e.file};
        e.size = wholeNumber(e.sizeText).value_or(-1);
        bool replaced = false;
        for (auto& old : vf.entries) {
            if (old.file == e.file) {
                old = e;
                replaced = true;
            }
        }
        if (!replaced) vf.entries.push_back(std::move(e));
    }
    return {std::move(vf), {}};
}

int verNumberComp(const std::optional<std::string>& x, const std::optional<std::string>& y) {
    if (x == y) return 0;
    auto xs = x ? split(*x, '.') : std::vector<std::string_view>{};
    auto ys = y ? split(*y, '.') : std::vector<std::string_view>{};
    if (!x || xs.size() != 3) return 1;
    if (!y || ys.size() != 3) return -1;
    for (std::size_t i = 0; i < 3; ++i) {
        auto a = wholeNumber(xs[i]);
        if (!a) return 1;
        auto b = wholeNumber(ys[i]);
        if (!b) return -1;
        if (*a < *b) return 1;
        if (*a > *b) return -1;
    }
    return 0;
}

int cppVerNumberComp(const std::optional<std::string>& x, const std::optional<std::string>& y) {
    if (x == y) return 0;
    if (!x || !y) return 1;
    auto xs = split(*x, '.');
    auto ys = split(*y, '.');
    if (xs.size() != 3 || ys.size() != 3) return 1;
    for (std::size_t i = 0; i < 3; ++i) {
        auto a = wholeNumber(xs[i]);
        auto b = wholeNumber(ys[i]);
        if (!a || !b) return 1;
        if (*a < *b) return 1;
    }
    return 0;
}

VersionComparison compareVersion(const VersionFile& oldFile, const VersionFile& newFile) {
    VersionComparison out;
    if (verNumberComp(oldFile.vercpp, newFile.vercpp) == 1) {
        out.result = CompareResult::NativeTooOld;
        return out;
    }
    if (verNumberComp(oldFile.verlua, newFile.verlua) == 0) {
        out.result = CompareResult::Newest;
        return out;
    }
    out.result = CompareResult::Old;
    for (const auto& e : newFile.entries) {
        const PackageEntry* old = oldFile.find(e.file);
        if (old != nullptr && old->md5 == e.md5) continue;
        out.packages.push_back(e);
        out.totalSize += e.size > 0 ? e.size : 0;
    }
    return out;
}

}  // namespace kh
