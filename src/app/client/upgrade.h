#pragma once
// The hot update. It makes sure that the content shipped in the app package
// is installed, fetches the version file of the current version from the
// content-delivery base, compares it with the installed one, downloads and
// checks every changed package and restarts the client on the new content;
// when nothing changed it dispatches GAME_START. Desktop and whole-app builds
// skip it (the "update/platform" build setting lets a desktop build take a
// phone's road).
//
// It runs as two resumable procedures, resumed by a tick every 0.5 s; every
// pause lasts one tick. Downloads run in the background and report through
// the three download callbacks on the main thread; hashing, unpacking and
// moving files run on a worker thread while the procedure pauses, so frames
// keep coming while a large package installs.
//
// Files live in the writable folder. A package is unpacked only when its MD5
// and its size match the version file, and only into a staging folder; when
// every package is in, a commit record (the new version file) is written,
// the staged files are moved into place and the installed version file is
// written last. An update interrupted after the commit record is completed at
// the next start; one interrupted before it leaves the old content as it was.
// Archive entries must stay below "res/" (update.zip holds only "version.txt").

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/client/Procedure.h"
#include "app/client/VersionFile.h"
#include "app/shell/core/GameTimer.h"
#include "platform/ModuleSet.h"

namespace kh {

class upgrade : public Module<upgrade> {
public:
    static constexpr double kTick = 0.5;
    static constexpr int kVersionTries = 30;
    static constexpr int kPackageTries = 20;
    static constexpr long long kAskSize = 50'000'000;
    static constexpr double kTipSeconds = 7.0;
    enum DownloadStatus { DONE = 1, FAILED = 2, WAITING = 3 };
    enum class Outcome { NotStarted, Running, Success, Restart, FullPackage, Failure };

    static constexpr const char* kAppArchive = "update.zip";

    ~upgrade();

    void start();
    void tick();

    // Reads a version file of the writable folder; nothing when it has no
    // script version while "version.txt" exists (the base is rotated), or
    // when it lists an unsafe path or file.
    std::optional<VersionFile> load_version_file(const std::string& name);

    void asyncDownloadProgress(std::int64_t done, std::int64_t total);
    void asyncDownloadComplete() { downloadStatus = DONE; }
    void asyncDownloadFail() { downloadStatus = FAILED; }

    // The progress text for a total listed size and a percentage.
    static std::string progressText(long long totalBytes, double percent);

    int downloadStatus = DONE;
    // Runs on the worker thread before each piece of file work ("install",
    // "move", "check", "unpack", "check and unpack"); tests hold the work
    // there to see that frames go on meanwhile.
    std::function<void(std::string_view what)> beforeFileWork;
    Outcome outcome() const { return outcome_; }
    bool ticking() const { return tickHandle_.has_value(); }
    const VersionComparison& plan() const { return plan_; }
    int tipChanges() const { return tipChanges_; }

private:
    Procedure mainProcedure();
    Procedure downloadProcedure();
    Procedure install();
    Procedure checkIsNewInstallIpa(bool& found);
    Procedure checkInstallVersion(bool& restart);
    Procedure queryNewVersion();

    bool needInstall();
    void stopTick();
    void failAndStop();
    void setStatus(const std::string& text);
    void setPercent(double percent);
    void beacon(const std::string& step);
    void rotate();
    void fetch(const std::string& url, const std::filesystem::path& target);
    void nextTip();

    std::filesystem::path wr(const std::string& relative) const;
    std::string readText(const std::string& relative) const;
    bool copy(const std::string& from, const std::string& to) const;
    void removeFolder(const std::string& relative) const;
    // File work runs on a worker thread while these pause (see upgrade.cpp).
    Procedure unpackAppArchive(bool& ok);
    bool writeCommitRecord(const std::string& versionText);
    Procedure rollForward(bool& done);
    std::string rndSuffix() const;

    Procedure main_;
    Procedure download_;
    std::optional<IntervalScheduler::Handle> tickHandle_;
    Outcome outcome_ = Outcome::NotStarted;

    VersionFile verOld_;
    VersionFile verNew_;
    VersionComparison plan_;
    long long totalSize_ = 0;
    long long currentSize_ = 0;
    long long finishedSize_ = 0;
    int currentPos_ = 0;
    int rememberedPos_ = 0;
    std::int64_t rememberedTotal_ = 0;
    double tipClock_ = 0;
    std::set<int> shownTips_;
    int tipChanges_ = 0;
};

}  // namespace kh
