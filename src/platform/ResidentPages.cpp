/*
 * Finds the mappings of the running executable that hold no written pages and tells the kernel to
 * drop them. releaseExecutablePages reads the process's own smaps text, fileOnlyRanges picks the
 * ranges out of it, and each one goes to madvise. The heap is trimmed separately, and where the
 * platform lacks these calls the release functions do nothing.
 */
#include "platform/ResidentPages.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kh::platform {

namespace {

std::uintptr_t hex(std::string_view s) {
    std::uintptr_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v, 16);
    return v;
}

// The kilobytes of a "Name:   123 kB" line.
std::size_t kilobytes(std::string_view line) {
    const auto at = line.find_first_of("0123456789");
    std::size_t v = 0;
    if (at != std::string_view::npos) std::from_chars(line.data() + at, line.data() + line.size(), v);
    return v;
}

}  // namespace

std::vector<MappedRange> fileOnlyRanges(std::string_view smaps, std::string_view file) {
    std::vector<MappedRange> out;
    struct Current {
        MappedRange range;
        bool candidate = false;
        std::size_t anonymous = 0;
    } cur;
    // A mapping's fields follow its header line, so it can be judged only when the next header or
    // the end of the text is reached. The first call, before any mapping was read, adds nothing
    // because candidate is still false.
    auto finish = [&] {
        if (cur.candidate && cur.anonymous == 0 && cur.range.residentBytes > 0) out.push_back(cur.range);
        cur = {};
    };
    while (!smaps.empty()) {
        const auto eol = smaps.find('\n');
        const std::string_view line = smaps.substr(0, eol);
        smaps = eol == std::string_view::npos ? std::string_view() : smaps.substr(eol + 1);
        // A mapping's first line: "start-end perms offset dev inode [path]";
        // its fields' lines start with a capital name and a colon.
        const auto dash = line.find('-');
        const auto space = line.find(' ');
        // In "7f00-7f10 r-xp 0000 08:01 42 /bin/x" the dash comes before the first space and the
        // colon after it; "Rss:   8 kB" has no dash and fails.
        if (dash != std::string_view::npos && space != std::string_view::npos && dash < space &&
            line.find(':') > space) {
            finish();
            std::string_view rest = line.substr(space + 1);
            const std::string_view perms = rest.substr(0, rest.find(' '));
            // The path: after the inode, to the line's end.
            std::size_t fields = 0, at = 0;
            // Steps over perms, offset, dev and inode with the padding after each, so a path
            // containing spaces stays whole. A mapping without a path gives an empty one.
            while (fields < 4 && at < rest.size()) {
                at = rest.find(' ', at);
                if (at == std::string_view::npos) break;
                while (at < rest.size() && rest[at] == ' ') ++at;
                ++fields;
            }
            const std::string_view path = fields == 4 ? rest.substr(at) : std::string_view();
            cur.range.start = hex(line.substr(0, dash));
            cur.range.end = hex(line.substr(dash + 1, space - dash - 1));
            // The second permission letter is the write flag: "r-xp" qualifies, "rw-p" does not.
            cur.candidate = path == file && perms.size() >= 2 && perms[1] != 'w';
        } else if (line.starts_with("Rss:")) {
            // "Rss: 8 kB" becomes 8192 bytes.
            cur.range.residentBytes = kilobytes(line) * 1024;
        } else if (line.starts_with("Anonymous:")) {
            cur.anonymous = kilobytes(line);
        }
    }
    finish();
    return out;
}

std::size_t releaseExecutablePages() {
#if defined(__linux__) && defined(MADV_DONTNEED)
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe);
    // readlink cuts a long path silently and adds no terminating zero, so a result that fills the
    // buffer is rejected as possibly cut.
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof exe)) return 0;
    std::ifstream in("/proc/self/smaps");
    if (!in) return 0;
    const std::string smaps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t released = 0;
    // The total adds up the Rss values read beforehand, leaving out ranges that madvise refuses.
    for (const MappedRange& r : fileOnlyRanges(smaps, std::string_view(exe, static_cast<std::size_t>(n))))
        if (madvise(reinterpret_cast<void*>(r.start), r.end - r.start, MADV_DONTNEED) == 0) released += r.residentBytes;
    return released;
#else
    return 0;
#endif
}

void releaseFreeHeapPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace kh::platform
