#pragma once
// File services: the writable folder, the packaged resource folder, resource
// search paths (earlier paths win, so hot-updated files in the writable folder
// shadow packaged ones), whole-file reads and writes, folder operations and the
// MD5 digest of a file. Every operation reports failure by its result; none
// throws.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh::platform {

namespace fs = std::filesystem;

class Files : public Module<Files> {
public:
    // Makes the writable folder when it is missing. The player's files are
    // the player's alone: the folder and every folder in it are kept 0700,
    // every file in it 0600, which also repairs what an older run left.
    Files(fs::path writableFolder, fs::path packagedFolder);

    // $XDG_DATA_HOME/keelhaven, else ~/.local/share/keelhaven, else ./keelhaven-data.
    static fs::path defaultWritableFolder();

    const fs::path& writablePath() const { return writable_; }
    const fs::path& packagedPath() const { return packaged_; }

    // Search paths are folders; relative ones are taken below the packaged folder.
    void addSearchPath(const fs::path& folder);
    void setSearchPaths(std::vector<fs::path> folders);
    const std::vector<fs::path>& searchPaths() const { return search_; }

    // The first existing file for a relative name along the search paths; an
    // absolute name is returned as it is when it exists.
    std::optional<fs::path> fullPathFor(std::string_view name) const;
    // Every existing file for a relative name, in the order fullPathFor looks
    // (the first is fullPathFor's), so a damaged copy can give way to the next.
    std::vector<fs::path> allPathsFor(std::string_view name) const;

    // A file as a notice names it to the player: its path below the writable
    // or the packaged folder, then that folder in brackets, so that the
    // file's own name stays whole in a dialog ("res/normal/layout/a.lua (in
    // /opt/game)"); any other file by its whole path.
    std::string nameForPlayer(const fs::path& file) const;

    // The whole text of a file found through fullPathFor; empty when missing.
    std::string readText(std::string_view name) const;

    static std::optional<std::string> readFile(const fs::path& path);
    // Writes through a temporary file and renames it into place, so readers never
    // see half a file. The file can be read and written by its owner only.
    static bool writeFileAtomic(const fs::path& path, std::string_view bytes);
    // Gives a file its owner's read and write alone (0600); with `create`, a
    // missing file is made empty so. False when the file is not there or
    // keeps other rights.
    static bool keepPrivate(const fs::path& file, bool create = false);
    static bool exists(const fs::path& path);
    static bool copyFile(const fs::path& from, const fs::path& to);
    static bool createDirectory(const fs::path& path);
    static bool removeDirectory(const fs::path& path);
    static bool removeFile(const fs::path& path);

    // Lower-case hex MD5 of a file's bytes; nothing when it cannot be read.
    static std::optional<std::string> md5OfFile(const fs::path& path);
    static std::string md5OfBytes(std::string_view bytes);

private:
    fs::path writable_;
    fs::path packaged_;
    std::vector<fs::path> search_;
};

}  // namespace kh::platform
