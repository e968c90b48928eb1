/*
 * Parses the tab-separated layer list into Library records and answers which library a file or an
 * include belongs to and what a library is built on. ofBuild() reads the list once and shares it;
 * ofInclude() falls back on ofFile() for files below src, and reach() follows the link lines by
 * name through find(). The pointers handed out point into the list's own vector, which is filled
 * in the constructor, so they last as long as the list does.
 */
#include "LayerList.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestPaths.h"

namespace fs = std::filesystem;

namespace kh::test {

namespace {

// Empty parts between two separators are kept, but a separator at the very end adds none:
// "a\t\tb\t" gives "a", "" and "b".
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) out.push_back(part);
    return out;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string stemOf(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

}  // namespace

std::string Library::folderName() const { return fs::path(folder).filename().string(); }

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The static is built on the first call. A missing file does not throw: the result is a list
// without libraries and with `error` set, which callers have to look at first.
const LayerList& LayerList::ofBuild() {
    static const LayerList list = [] {
        const std::string path = binaryDir() + "/layers.txt";
        std::ifstream in(path);
        if (!in) {
            LayerList empty("");
            empty.error = "no layer list at " + path + " (written by the CMake configuration)";
            return empty;
        }
        std::stringstream text;
        text << in.rdbuf();
        return LayerList(text.str());
    }();
    return list;
}

LayerList::LayerList(const std::string& text) {
    for (const auto& line : split(text, '\n')) {
        if (line.empty()) continue;
        auto fields = split(line, '\t');
        // Pads a short line with empty fields, since split() drops an empty last one. Without
        // this, fields[5] would be read past the end for a library without generated headers.
        fields.resize(6);
        Library lib;
        lib.name = fields[0];
        lib.kind = fields[1];
        lib.folder = fields[2];
        lib.links = words(fields[3]);
        for (const auto& s : words(fields[4])) lib.sources.insert(s);
        for (const auto& g : words(fields[5])) lib.generated.insert(g);
        libraries_.push_back(std::move(lib));
    }
}

const Library* LayerList::find(const std::string& name) const {
    for (const auto& lib : libraries_)
        if (lib.name == name) return &lib;
    return nullptr;
}

std::vector<const Library*> LayerList::features() const {
    std::vector<const Library*> out;
    for (const auto& lib : libraries_)
        if (lib.kind == "feature") out.push_back(&lib);
    return out;
}

// A listed source settles the question at once. Otherwise the longest folder wins: a file in
// src/app/home goes to the library of that folder before one of src/app.
const Library* LayerList::ofFile(const std::string& relative) const {
    const Library* best = nullptr;
    bool tie = false;
    for (const auto& lib : libraries_) {
        if (lib.sources.contains(relative)) return &lib;
        // The added slash keeps "src/app/homework/a.h" out of the folder "src/app/home".
        if (!relative.starts_with(lib.folder + "/")) continue;
        if (best == nullptr || lib.folder.size() > best->folder.size()) {
            best = &lib;
            // A deeper folder makes an earlier tie meaningless.
            tie = false;
        } else if (lib.folder == best->folder) {
            tie = true;
        }
    }
    if (!tie) return best;
    // A header goes with the source its name begins with ("SocketSenderPorts.h"
    // with "SocketSender.cpp"), the longest such.
    const std::string stem = stemOf(relative);
    // Starts with the first library of the shared folder, so a header that matches no source still
    // gets an owner. `best` cannot be null here, because a tie needs one.
    const Library* owner = best;
    std::size_t longest = 0;
    for (const auto& lib : libraries_) {
        if (lib.folder != best->folder) continue;
        for (const auto& s : lib.sources) {
            const std::string own = stemOf(s);
            if (own.size() > longest && stem.starts_with(own)) {
                owner = &lib;
                longest = own.size();
            }
        }
    }
    return owner;
}

const Library* LayerList::ofInclude(const std::string& include) const {
    const fs::path root = sourceDir();
    std::error_code ec;
    // The error code keeps exists() from throwing.
    if (fs::exists(root / "src" / include, ec)) return ofFile("src/" + include);
    for (const auto& lib : libraries_)
        if (lib.generated.contains(include)) return &lib;
    for (const auto& lib : libraries_)
        if (fs::exists(root / lib.folder / include, ec)) return &lib;
    return nullptr;
}

std::set<std::string> LayerList::reach(const std::string& name) const {
    // `out` is also the record of what was visited. A name is queued just when it is new there, so
    // a circle of links ends, and link items that name no library of the list are left out.
    std::set<std::string> out{name};
    std::vector<std::string> todo{name};
    while (!todo.empty()) {
        const auto* lib = find(todo.back());
        todo.pop_back();
        if (lib == nullptr) continue;
        for (const auto& next : lib->links)
            if (find(next) != nullptr && out.insert(next).second) todo.push_back(next);
    }
    return out;
}

}  // namespace kh::test
