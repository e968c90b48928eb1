/*
 * Brings the installed game content up to the version the server offers. tick() resumes two
 * procedures a step at a time: the main one finishes or installs what is on disk, fetches the
 * version file and makes a plan, and the download one then fetches, checks and stages the planned
 * packages. They hand over through plan_, verNew_ and the flags preDownloaded and isDownloaded in
 * StartupGlobals. File work runs on worker threads whose results are collected on the frame
 * thread. Staged packages are moved into place after a commit record is written, so rollForward()
 * can complete an interrupted move at the next start.
 */
#include "app/client/upgrade.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <set>

#include "app/base/AppEnvironment.h"
#include "app/client/GAME_START.h"
#include "app/client/startup.h"
#include "app/login/SDKManager.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "platform/Archive.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

namespace fs = std::filesystem;
using platform::Files;

namespace {

// version.txt describes the content now installed. versionNew.txt is the downloaded candidate and
// versionIpa.txt remembers the version that came with the application package. The TMP and Backup
// copies keep version.txt while unpackAppArchive() overwrites it.
constexpr const char* kVersion = "version.txt";
constexpr const char* kVersionNew = "versionNew.txt";
constexpr const char* kVersionIpa = "versionIpa.txt";
constexpr const char* kVersionTmp = "versionTMP.txt";
constexpr const char* kVersionBackup = "versionBackup.txt";
constexpr const char* kVersionRepaired = "versionRepaired.txt";
// Staging, the commit record and the staged file list all lie below this folder, so removing it
// drops a whole pending update at once. The folder for the application's own archive lies outside
// it, so installing that archive leaves a pending update alone.
constexpr const char* kDownloadFolder = "version";
constexpr const char* kStaging = "version/staging";
constexpr const char* kCommit = "version/commit.txt";
constexpr const char* kInstallStaging = "version-install";
// What each installed package put where (see InstalledFile), and the record an
// update in progress will install with its files.
constexpr const char* kInstalledFiles = "versionFiles.txt";
constexpr const char* kStagedFiles = "version/files.txt";

void upgradeLog(const std::string& line) { platform::logInfo(line); }

std::string upgradeText(const std::string& key) {
    return Config_LocaleText::instance().lang(key);
}

bool isDesktop(TargetPlatform p) {
    return p == TargetPlatform::Windows || p == TargetPlatform::Mac || p == TargetPlatform::Linux;
}

// Reading, hashing, unpacking and moving files runs on a worker thread, so
// that frames go on while a large package installs. The work sees only the
// paths and values it is given (no module, no log line: its lines come back
// with the result and are printed on the frame thread). The frame thread
// waits at most AppEnvironment::fileWorkWait a tick for it, so small work
// needs no extra tick.
struct FileWork {
    bool ok = true;
    std::vector<std::string> lines;
    std::vector<InstalledFile> files;          // what an unpack put in its stage
    std::set<std::string> damagedPackages;     // what a check of installed files found
    void fail(std::string line) {
        ok = false;
        lines.push_back(std::move(line));
    }
};
using FileJob = std::future<FileWork>;

// The async policy matters: a deferred task would never report ready to wait_for(), and the
// callers' polling loops would not end. The gate runs on the worker thread before the work, so
// whatever it does must suit that thread. A future from std::async also waits in its destructor,
// so a procedure dropped in the middle of a job blocks until the job ends.
FileJob offFrame(const std::function<void(std::string_view)>& gate, std::string_view what,
                 std::function<FileWork()> work) {
    return std::async(std::launch::async, [gate, what, work = std::move(work)] {
        if (gate) gate(what);
        return work();
    });
}
// Callers loop on this and yield Waiting each time it gives false, so a long job costs each tick
// at most the configured wait.
bool settled(FileJob& job) {
    const double wait = AppEnvironment::instance().fileWorkWait;
    return job.wait_for(std::chrono::duration<double>(wait)) == std::future_status::ready;
}
// Prints the work's lines and gives whether it succeeded; the rest of its
// result goes to `result` when given.
bool collect(FileJob& job, FileWork* result = nullptr) {
    // get() empties the future, so a job can be collected once, and an exception thrown by the
    // work comes out here on the frame thread.
    FileWork done = job.get();
    for (const auto& line : done.lines) upgradeLog(line);
    bool ok = done.ok;
    if (result) *result = std::move(done);
    return ok;
}

// Moves every file below `from` to the same relative place below `to`,
// replacing what stands there; a failed move fails the work.
void moveTree(const fs::path& from, const fs::path& to, FileWork& work) {
    // A missing source folder counts as nothing to move, not as a failure. The files are listed
    // before the first move, because renaming entries while the iterator walks the same tree could
    // make it skip or repeat some.
    std::error_code ec;
    if (!fs::exists(from, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) {
        work.fail("upgrade: cannot list " + from.string() + ": " + ec.message());
        return;
    }
    // A file at version/staging/2/res/a.png, moved from version/staging/2, lands at res/a.png
    // below the target. One failed move does not stop the others, and moved files have left the
    // source, so a repeated run has just the rest to do.
    for (const auto& file : files) {
        fs::path dest = to / fs::relative(file, from, ec);
        fs::create_directories(dest.parent_path(), ec);
        fs::rename(file, dest, ec);
        if (ec) work.fail("upgrade: cannot move " + file.string() + " to " + dest.string() + ": " + ec.message());
    }
}

// Whether a downloaded package has the MD5 and size its version file lists.
FileWork checkPackage(const fs::path& archive, const PackageEntry& p) {
    // A matching MD5 is not enough: a package whose listed size is negative is refused too. The
    // size is looked at after the MD5 matches, so one log line names the first mismatch.
    FileWork work;
    auto md5 = Files::md5OfFile(archive);
    std::error_code ec;
    auto size = fs::file_size(archive, ec);
    if (!md5 || *md5 != p.md5) {
        work.fail("upgrade: " + p.file + " has MD5 " + md5.value_or("(none)") + ", expected " + p.md5);
    } else if (ec || p.size < 0 || static_cast<long long>(size) != p.size) {
        work.fail("upgrade: " + p.file + " has " + std::to_string(ec ? 0 : size) + " bytes, expected " + p.sizeText);
    }
    return work;
}

// Unpacks a package into its staging folder; every entry must lie below res/.
// The work lists each file with its size and MD5, for the installed record.
FileWork unpackPackage(const fs::path& archive, const fs::path& stage, const PackageEntry& p) {
    // The stage is emptied first, so files left by an earlier try cannot be moved into place with
    // this package. On any failure it is removed again, which keeps a half-unpacked package out of
    // rollForward(), since that moves whatever it finds in the numbered stages.
    FileWork work;
    std::error_code ec;
    fs::remove_all(stage, ec);
    auto result = platform::unzipArchive(archive, stage);
    if (!result.ok) {
        work.fail("upgrade: cannot unpack " + archive.filename().string() + ": " + result.error);
    } else {
        for (const auto& name : result.files) {
            if (!name.starts_with("res/")) {
                work.fail("upgrade: " + archive.filename().string() + " holds an entry outside res/: " + name);
                break;
            }
        }
    }
    if (work.ok) {
        for (const auto& name : result.files) {
            fs::path file = stage / name;
            // Folder entries are passed over; the record lists regular files. A file whose MD5 or
            // size cannot be read gets no record line, so later checks do not cover it.
            if (!fs::is_regular_file(file, ec)) continue;
            auto md5 = Files::md5OfFile(file);
            auto size = fs::file_size(file, ec);
            if (!md5 || ec) continue;
            work.files.push_back({p.file, p.md5, static_cast<long long>(size), *md5, name});
        }
    }
    if (!work.ok) fs::remove_all(stage, ec);
    return work;
}

// Checks the installed files against their record: a file that is missing, of
// another size or of another MD5 marks its package damaged.
FileWork checkInstalledFiles(const fs::path& writable, const std::vector<InstalledFile>& files) {
    // Damage is reported through damagedPackages while ok stays true, because finding damage is a
    // valid result of the check.
    FileWork work;
    for (const auto& f : files) {
        // One bad file is enough to fetch the whole package again, so its remaining files are not
        // read.
        if (work.damagedPackages.count(f.package) != 0) continue;
        fs::path path = writable / f.path;
        std::error_code ec;
        // The cheap size test comes before hashing: a file of 1200 bytes recorded with 1500 is
        // reported as "1200 bytes, expected 1500" without its content being read.
        auto size = fs::file_size(path, ec);
        std::string found;
        if (ec) found = "missing";
        else if (static_cast<long long>(size) != f.size)
            found = std::to_string(size) + " bytes, expected " + std::to_string(f.size);
        else if (auto md5 = Files::md5OfFile(path); !md5 || *md5 != f.md5)
            found = "MD5 " + md5.value_or("(unreadable)") + ", expected " + f.md5;
        if (found.empty()) continue;
        work.damagedPackages.insert(f.package);
        work.lines.push_back("upgrade: installed file " + f.path + " of " + f.package + " is damaged (" + found +
                             "): the package is fetched again");
    }
    return work;
}

}  // namespace

// The scheduled callback holds this object's address, so it has to be unscheduled before the
// object goes.
upgrade::~upgrade() { stopTick(); }

fs::path upgrade::wr(const std::string& relative) const { return Files::instance().writablePath() / relative; }

std::string upgrade::readText(const std::string& relative) const {
    return Files::readFile(wr(relative)).value_or(std::string{});
}

// A missing or unreadable source gives false and leaves the target as it was.
bool upgrade::copy(const std::string& from, const std::string& to) const {
    auto text = Files::readFile(wr(from));
    if (!text) return false;
    return Files::writeFileAtomic(wr(to), *text);
}

void upgrade::removeFolder(const std::string& relative) const {
    std::error_code ec;
    fs::remove_all(wr(relative), ec);
}

// Gives each request its own query, such as "?rnd=4711", so that a cache keyed on the full address
// does not answer with an old copy. Without a random source the suffix is "?rnd=0".
std::string upgrade::rndSuffix() const {
    auto& env = AppEnvironment::instance();
    return "?rnd=" + std::to_string(env.random ? env.random(0, 10000) : 0);
}

void upgrade::setStatus(const std::string& text) {
    startup::instance().setStatus(text);
}

void upgrade::setPercent(double percent) {
    // The loading screen exists until the home port opens, so a missing screen is a normal case
    // and the value is dropped.
    if (startup::instance().screen()) startup::instance().screen()->setPercent(percent);
}

void upgrade::beacon(const std::string& step) {
    startup::instance().checkNewUserStep(step);
}

void upgrade::rotate() {
    startup::instance().changeCdnURL();
}

// Builds both procedures anew and drops an earlier tick before scheduling, so that a second start
// cannot leave two callbacks resuming the same procedures. Without a schedule function no tick is
// registered here.
void upgrade::start() {
    main_ = mainProcedure();
    download_ = downloadProcedure();
    downloadStatus = DONE;
    outcome_ = Outcome::Running;
    stopTick();
    auto& scheduler = AppEnvironment::instance().scheduler;
    if (scheduler.schedule) tickHandle_ = scheduler.schedule([this] { tick(); }, kTick);
}

// Clearing the handle makes further calls do nothing, so the destructor, tick() and the download
// procedure can each call this without knowing who stopped first.
void upgrade::stopTick() {
    if (!tickHandle_) return;
    if (AppEnvironment::instance().scheduler.unschedule)
        AppEnvironment::instance().scheduler.unschedule(*tickHandle_);
    tickHandle_.reset();
}

void upgrade::failAndStop() {
    stopTick();
    outcome_ = Outcome::Failure;
    rotate();
    beacon("updateFail");
}

// The two conditions are tested one after the other, not as alternatives: when the main procedure
// sets both flags in its last step, the download procedure gets its first resume in the same tick.
// From then on preDownloaded keeps the finished main procedure from being resumed. While the size
// dialog is open neither branch runs.
void upgrade::tick() {
    auto& g = StartupGlobals::instance();
    if (!g.preDownloaded) {
        switch (main_.resume()) {
            case StepStatus::Failure:
                failAndStop();
                return;
            case StepStatus::FullPackage: {
                stopTick();
                outcome_ = Outcome::FullPackage;
                AlertRequest dialog;
                dialog.text = upgradeText("alert_newVersion");
                dialog.okLabel = upgradeText("alert_download");
                dialog.cancelLabel = upgradeText("alert_quit");
                dialog.onOk = [] { platform::Device::instance().openURL(StartupGlobals::instance().downInstallURL); };
                dialog.onCancel = [] { engine::Engine::current().director().end(); };
                Alerts::instance().openDialog(std::move(dialog));
                return;
            }
            case StepStatus::Restart: {
                stopTick();
                outcome_ = Outcome::Restart;
                setStatus("Update successful");
                // A restart takes effect at the end of the frame, never inside a callback.
                engine::Engine::current().director().restart();
                return;
            }
            case StepStatus::Success:
                stopTick();
                outcome_ = Outcome::Success;
                setStatus("Update successful");
                dispatchGameEvent(EventDefines::GAME_START{});
                return;
            case StepStatus::Waiting:
                break;
        }
    }
    // Of the statuses from the download procedure, Failure alone needs action here; on success
    // that procedure stops the tick and asks for the restart itself. The tip clock gains one tick
    // length per resume, so tips change during the download and not during the version check.
    if (g.isDownloaded) {
        StepStatus s = download_.resume();
        tipClock_ += kTick;
        if (tipClock_ >= kTipSeconds) {
            tipClock_ = 0;
            nextTip();
        }
        if (s == StepStatus::Failure) failAndStop();
    }
}

// shownTips_ holds numbers starting at 1. With three tips and {1, 3} shown, draws of 3 and 1 are
// rejected and 2 is taken; the call after that finds all three shown, clears the set and begins a
// new cycle.
void upgrade::nextTip() {
    const auto& tips = startup::instance().tips();
    if (tips.empty()) return;
    const int count = static_cast<int>(tips.size());
    if (static_cast<int>(shownTips_.size()) >= count) shownTips_.clear();
    auto& env = AppEnvironment::instance();
    // Draw until a tip not shown in this cycle comes up; a bounded number of
    // draws, then the first one not shown, so a poor random source cannot hang.
    int pick = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        pick = std::clamp(env.random ? env.random(1, count) : 1, 1, count);
        if (shownTips_.count(pick) == 0) break;
    }
    // The clear above leaves at least one number of the range free, so this search ends at or
    // before count.
    if (shownTips_.count(pick) != 0)
        for (pick = 1; shownTips_.count(pick) != 0; ++pick) {
        }
    shownTips_.insert(pick);
    ++tipChanges_;
    if (auto* screen = startup::instance().screen()) screen->setTip(tips[static_cast<std::size_t>(pick - 1)]);
}

std::optional<VersionFile> upgrade::load_version_file(const std::string& name) {
    auto parsed = parseVersionFile(readText(name));
    if (!parsed.file) {
        upgradeLog("upgrade: version file " + name + " refused: " + parsed.error);
        return std::nullopt;
    }
    // A file without a script version is refused once version.txt exists, and the delivery base is
    // changed, as the reply is of no use for a comparison. With nothing installed yet the same
    // file is accepted.
    if (!parsed.file->verlua && Files::exists(wr(kVersion))) {
        rotate();
        return std::nullopt;
    }
    return std::move(parsed.file);
}

void upgrade::fetch(const std::string& url, const fs::path& target) {
    // WAITING is set before the request starts, so a result delivered during the call to env.fetch
    // is not overwritten and the polling loops see it. Both callbacks hold this object, which must
    // therefore outlive the transfer.
    downloadStatus = WAITING;
    auto& env = AppEnvironment::instance();
    if (!env.fetch) {
        downloadStatus = FAILED;
        return;
    }
    upgradeLog("upgrade: download " + url);
    env.fetch(
        url, target, [this](std::int64_t done, std::int64_t total) { asyncDownloadProgress(done, total); },
        [this](bool ok) {
            if (ok) asyncDownloadComplete();
            else asyncDownloadFail();
        });
}

void upgrade::asyncDownloadProgress(std::int64_t done, std::int64_t total) {
    if (total == 0) return;
    // Positions start at 1, so 0 stands for nothing remembered yet. After the position moves on, a
    // report that still carries the previous transfer's total is taken for a late one and dropped;
    // the first report with a different total makes the new position current.
    if (rememberedPos_ == 0) rememberedPos_ = currentPos_;
    if (rememberedTotal_ == 0) rememberedTotal_ = total;
    if (rememberedPos_ != currentPos_ && total == rememberedTotal_) return;
    rememberedPos_ = currentPos_;
    rememberedTotal_ = total;
    if (totalSize_ <= 0) return;
    // The transferred share is scaled to the size listed for the package. With 30 MB finished, a
    // current package of 50 MB, 100 MB in all and half of the transfer done, this gives (25 + 30)
    // * 100 / 100 = 55 percent.
    double percent = (static_cast<double>(done) * static_cast<double>(currentSize_) / static_cast<double>(total) +
                      static_cast<double>(finishedSize_)) *
                     100.0 / static_cast<double>(totalSize_);
    setPercent(percent);
    setStatus(progressText(totalSize_, percent));
}

// Sizes are shown in millions of bytes and both numbers are padded to six characters, which keeps
// the text from shifting: 12345678 bytes at 45.67 percent gives " 12.35" and "  45.7".
std::string upgrade::progressText(long long totalBytes, double percent) {
    char size[32], pct[32];
    std::snprintf(size, sizeof size, "%6.2f", static_cast<double>(totalBytes) / 1000000.0);
    std::snprintf(pct, sizeof pct, "%6.1f", percent);
    return std::string("commander\xEF\xBC\x8Cplease wait\xEF\xBC\x8Cupdating") + size + "M content" + "..." + pct + "%";
}

// Besides answering, this sets needRestart when a readable version.txt stands. mainProcedure()
// reads the flag after install(), so replacing an existing installation leads to a restart, while
// a first installation leaves the flag alone.
bool upgrade::needInstall() {
    auto& g = StartupGlobals::instance();
    if (!Files::exists(wr(kVersion))) return true;
    auto parsed = parseVersionFile(readText(kVersion));
    if (!parsed.file) return true;
    g.needRestart = true;
    return cppVerNumberComp(parsed.file->vercpp, AppEnvironment::instance().nativeVersion) == 1;
}

// Overwrites version.txt with the one from the application package, so callers that still need the
// installed version copy it first. The archive may hold nothing but that file; another entry fails
// the work before anything is moved. The result goes through ok, which must stay alive until this
// procedure ends, so callers keep it in their own frame.
Procedure upgrade::unpackAppArchive(bool& ok) {
    fs::path archive = AppEnvironment::instance().appPackage / kAppArchive;
    fs::path stage = wr(kInstallStaging);
    fs::path writable = Files::instance().writablePath();
    FileJob job = offFrame(beforeFileWork, "install", [archive, stage, writable] {
        FileWork work;
        std::error_code ec;
        fs::remove_all(stage, ec);
        auto result = platform::unzipArchive(archive, stage);
        if (!result.ok) work.fail("upgrade: cannot unpack " + archive.string() + ": " + result.error);
        for (const auto& name : result.files)
            if (name != kVersion)
                work.fail(std::string("upgrade: ") + kAppArchive + " holds more than the version file: " + name);
        if (work.ok) moveTree(stage, writable, work);
        fs::remove_all(stage, ec);
        return work;
    });
    while (!settled(job)) co_yield StepStatus::Waiting;
    ok = collect(job);
    co_return StepStatus::Success;
}

// The record is the full text of the new version file, and its presence is what commits an update:
// rollForward() does nothing without it and later writes this text as version.txt.
bool upgrade::writeCommitRecord(const std::string& versionText) {
    return Files::writeFileAtomic(wr(kCommit), versionText);
}

// Runs in two places: at the start of mainProcedure() for an update that was cut short, and right
// after the commit in downloadProcedure(). It ends with Success even when a step fails; done tells
// whether the update is complete. Each step can be repeated, because moved files have left their
// stage and the record goes last.
Procedure upgrade::rollForward(bool& done) {
    done = false;
    if (!Files::exists(wr(kCommit))) co_return StepStatus::Success;
    upgradeLog("upgrade: completing the update");
    auto record = Files::readFile(wr(kCommit));
    fs::path staging = wr(kStaging);
    fs::path writable = Files::instance().writablePath();
    FileJob job = offFrame(beforeFileWork, "move", [staging, writable] {
        FileWork work;
        std::error_code ec;
        std::vector<std::pair<int, fs::path>> stages;
        for (auto it = fs::directory_iterator(staging, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            try {
                stages.emplace_back(std::stoi(it->path().filename().string()), it->path());
            } catch (...) {
            }
        }
        // Stages are sorted by number, not by name, so 10 follows 2 and a file present in two
        // packages ends up as the later package has it. Entries whose name does not begin with a
        // number are passed over.
        std::sort(stages.begin(), stages.end());
        for (const auto& [n, stage] : stages) moveTree(stage, writable, work);
        return work;
    });
    while (!settled(job)) co_yield StepStatus::Waiting;
    if (!collect(job) || !record) co_return StepStatus::Success;
    // The record of installed files goes with the files; an update committed
    // before the record existed leaves the old record, whose lines no longer
    // match the new version's packages and so are not checked.
    if (auto files = Files::readFile(wr(kStagedFiles)))
        if (!Files::writeFileAtomic(wr(kInstalledFiles), *files)) co_return StepStatus::Success;
    // version.txt changes after all files are in place, so it never names a version whose files
    // are still being moved. If this write fails, the commit record stays and the move can be run
    // again.
    if (!Files::writeFileAtomic(wr(kVersion), *record)) co_return StepStatus::Success;
    // This removes the commit record together with the staging folder, so it has to be the last
    // step.
    removeFolder(kDownloadFolder);
    done = true;
    co_return StepStatus::Success;
}

// Clears the folders named by the old version file before taking over the package's version file,
// so no content of the old version remains under the new one. The first yield gives the status
// text a frame to appear.
Procedure upgrade::install() {
    setStatus("Installing...");
    co_yield StepStatus::Waiting;
    auto installed = parseVersionFile(readText(kVersion));
    if (installed.file)
        for (const auto& e : installed.file->entries) removeFolder(e.path);
    // The record describes files that were just removed, so it goes with them.
    Files::removeFile(wr(kInstalledFiles));
    bool unpacked = false;
    [[maybe_unused]] StepStatus sub = StepStatus::Success;
    KH_RUN_SUB(unpackAppArchive(unpacked), sub);
    if (!unpacked) {
        setStatus("Install failed");
        // Callers do not look at a sub-procedure's end status, so failure is yielded, in the same
        // way as Waiting, and ends the run in tick().
        co_yield StepStatus::Failure;
    }
    copy(kVersion, kVersionIpa);
    co_return StepStatus::Success;
}

// Tells whether the application package itself has been replaced since versionIpa.txt was written.
// It applies to one login channel; on the others found stays false and no file is touched.
Procedure upgrade::checkIsNewInstallIpa(bool& found) {
    found = false;
    if (StartupGlobals::instance().LOGIN_CHANNEL != Channels::APPSTORE_SERVER) co_return StepStatus::Success;
    copy(kVersion, kVersionBackup);
    bool unpacked = false;
    [[maybe_unused]] StepStatus sub = StepStatus::Success;
    KH_RUN_SUB(unpackAppArchive(unpacked), sub);
    if (!unpacked) {
        setStatus("Install failed");
        co_yield StepStatus::Failure;
    }
    auto package = parseVersionFile(readText(kVersion));
    // With no versionIpa.txt there is nothing to compare, so the package's version is stored as
    // the base for later starts.
    if (Files::exists(wr(kVersionIpa))) {
        auto ipa = parseVersionFile(readText(kVersionIpa));
        if (package.file && ipa.file && verNumberComp(ipa.file->verlua, package.file->verlua) == 1) {
            found = true;
            for (const auto& e : package.file->entries) removeFolder(e.path);
            Files::removeFile(wr(kInstalledFiles));
        }
    } else {
        copy(kVersion, kVersionIpa);
    }
    // version.txt holds the package's version at this point. Unless the package's content is to be
    // used, the saved copy must return, or the file would no longer describe the installed
    // content.
    if (!found) copy(kVersionBackup, kVersion);
    co_return StepStatus::Success;
}

// Unlike checkIsNewInstallIpa(), this compares the package with the installed version itself. When
// the package wins, its version.txt stays, the old folders go and the caller restarts; otherwise
// the TMP copy is put back.
Procedure upgrade::checkInstallVersion(bool& restart) {
    restart = false;
    copy(kVersion, kVersionTmp);
    bool unpacked = false;
    [[maybe_unused]] StepStatus sub = StepStatus::Success;
    KH_RUN_SUB(unpackAppArchive(unpacked), sub);
    if (!unpacked) {
        setStatus("Install failed");
        co_yield StepStatus::Failure;
    }
    auto package = parseVersionFile(readText(kVersion));
    auto before = parseVersionFile(readText(kVersionTmp));
    if (package.file && before.file && verNumberComp(before.file->verlua, package.file->verlua) == 1) {
        for (const auto& e : package.file->entries) removeFolder(e.path);
        Files::removeFile(wr(kInstalledFiles));
        restart = true;
    } else {
        copy(kVersionTmp, kVersion);
    }
    co_return StepStatus::Success;
}

Procedure upgrade::queryNewVersion() {
    auto& g = StartupGlobals::instance();
    setStatus("Check for updates...");
    co_yield StepStatus::Waiting;
    for (int attempt = 1;; ++attempt) {
        // The address is built again for each try, so it follows any change rotate() made to the
        // globals and gets a new suffix.
        std::string url = g.downloadVertion + "version_" + g.versionFileCode + ".txt" + rndSuffix();
        upgradeLog("upgrade: version file try " + std::to_string(attempt));
        // The version file comes in the background like the packages, so the
        // frame goes on while it downloads.
        fetch(url, wr(kVersionNew));
        while (downloadStatus == WAITING) co_yield StepStatus::Waiting;
        bool downloaded = downloadStatus == DONE;
        if (!downloaded) {
            beacon("loadVersionFileFail");
            rotate();
        }
        co_yield StepStatus::Waiting;
        auto file = load_version_file(kVersionNew);
        // Both conditions count: after a failed download, a versionNew.txt from an earlier run may
        // still be there and parse well.
        if (downloaded && file) co_return StepStatus::Success;
        if (attempt >= kVersionTries) {
            setStatus("Failed to download the file, please try again later.");
            co_yield StepStatus::Failure;
        }
        co_yield StepStatus::Waiting;
    }
}

// Decides what the start needs, in a fixed order: complete a committed update, install or compare
// the application package, fetch the version file, check the installed files, then plan.
// Completion comes first because version.txt still names the old version until then, and the later
// steps all judge by that file.
Procedure upgrade::mainProcedure() {
    auto& g = StartupGlobals::instance();
    auto& env = AppEnvironment::instance();
    if (g.ISWHOLEAPP || isDesktop(env.updatePlatform)) co_return StepStatus::Success;

    // An update that was cut short after its commit record is completed
    // first, and the client starts again on the new content.
    [[maybe_unused]] StepStatus sub = StepStatus::Success;
    bool rolled = false;
    KH_RUN_SUB(rollForward(rolled), sub);
    if (rolled) co_return StepStatus::Restart;

    if (needInstall()) {
        KH_RUN_SUB(install(), sub);
        if (g.needRestart) {
            g.needRestart = false;
            co_return StepStatus::Restart;
        }
    } else {
        bool found = false;
        KH_RUN_SUB(checkIsNewInstallIpa(found), sub);
        if (!found) {
            bool restart = false;
            KH_RUN_SUB(checkInstallVersion(restart), sub);
            if (restart) co_return StepStatus::Restart;
        } else {
            // Remembered until the download has succeeded, when downloadProcedure() stores the
            // package's version as versionIpa.txt.
            g.isSaveIpaVersion = true;
        }
    }

    beacon("checkVersionFile");
    SDKManager::instance().checkVersion();
    KH_RUN_SUB(queryNewVersion(), sub);

    beacon("checkVersionFileSucc");
    // An unreadable file becomes an empty VersionFile, so the comparison below still has two
    // values to work on.
    verOld_ = parseVersionFile(readText(kVersion)).file.value_or(VersionFile{});
    verNew_ = parseVersionFile(readText(kVersionNew)).file.value_or(VersionFile{});
    beacon("loadVersionFileSucc");

    // Installed files are checked against what their packages installed, so a
    // damaged one is fetched again instead of being served.
    std::set<std::string> damaged;
    {
        auto files = currentInstalledFiles(parseInstalledFiles(readText(kInstalledFiles)), verOld_);
        fs::path writable = Files::instance().writablePath();
        FileJob job = offFrame(beforeFileWork, "check installed files",
                               [writable, files] { return checkInstalledFiles(writable, files); });
        while (!settled(job)) co_yield StepStatus::Waiting;
        FileWork checked;
        // The return value is not needed, since damage does not count as failed work; the set of
        // packages carries the result.
        collect(job, &checked);
        damaged = std::move(checked.damagedPackages);
    }

    plan_ = compareVersion(verOld_, verNew_, damaged);
    if (plan_.result == CompareResult::NativeTooOld) {
        setStatus("Please download the latest version.");
        co_return StepStatus::FullPackage;
    }
    if (plan_.result == CompareResult::Newest) {
        g.NATIVE_VERSION = verNew_.vercpp.value_or("");
        g.SCRIPT_VERSION = verNew_.verlua.value_or("");
        co_return StepStatus::Success;
    }

    copy(kVersion, kVersionRepaired);
    totalSize_ = plan_.totalSize;
    // The player is asked on these channels when the plan reaches kAskSize; in other cases the
    // download starts at once. Confirming does no more than set isDownloaded, which the next tick
    // picks up.
    bool asks = g.isChannel(g.DRUV_AN_CN_SERVER) || g.isChannel(g.QQ_AN_SERVER) || g.isChannel(g.WX_AN_SERVER) ||
                g.LOGIN_CHANNEL == Channels::APPSTORE_SERVER;
    if (asks && totalSize_ >= kAskSize) {
        AlertRequest dialog;
        dialog.text = upgradeText("alert_update_first");
        dialog.okLabel = upgradeText("alert_download");
        dialog.cancelLabel = upgradeText("alert_quit");
        dialog.onOk = [] { StartupGlobals::instance().isDownloaded = true; };
        dialog.onCancel = [] { engine::Engine::current().director().end(); };
        Alerts::instance().openDialog(std::move(dialog));
    } else {
        g.isDownloaded = true;
        SDKManager::instance().startDownload();
    }
    // Set even while the dialog is still open, because this procedure ends here and must not be
    // resumed again.
    g.preDownloaded = true;
    co_return StepStatus::Waiting;
}

// Stages every package of the plan before any installed file changes, so a failed download leaves
// the old content usable. The package list is held by reference, so plan_ must not change while
// this runs.
Procedure upgrade::downloadProcedure() {
    auto& g = StartupGlobals::instance();
    removeFolder(kDownloadFolder);
    co_yield StepStatus::Waiting;
    Files::createDirectory(wr(kDownloadFolder));
    const auto& packages = plan_.packages;
    std::vector<InstalledFile> fresh;
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const auto& p = packages[i];
        fs::path archive = wr(kDownloadFolder) / p.file;
        // The stage number is the package's place in the plan, counted from 1, and rollForward()
        // moves the stages in that order.
        fs::path stage = wr(kStaging) / std::to_string(i + 1);
        if (Files::exists(archive)) {
            // Kept from an earlier run: used when it still checks out.
            FileJob job = offFrame(beforeFileWork, "check and unpack", [archive, stage, p] {
                FileWork work = checkPackage(archive, p);
                return work.ok ? unpackPackage(archive, stage, p) : work;
            });
            while (!settled(job)) co_yield StepStatus::Waiting;
            FileWork unpacked;
            if (collect(job, &unpacked)) {
                fresh.insert(fresh.end(), unpacked.files.begin(), unpacked.files.end());
                continue;
            }
        }

        co_yield StepStatus::Waiting;
        // The progress callback reads these values, so they are set before the fetch. For packages
        // of 10, 20 and 30 MB the third has 30 MB current, 10 + 20 = 30 MB finished and position
        // 3. Negative sizes count as 0.
        currentSize_ = p.size > 0 ? p.size : 0;
        finishedSize_ = 0;
        for (std::size_t k = 0; k < i; ++k) finishedSize_ += packages[k].size > 0 ? packages[k].size : 0;
        currentPos_ = static_cast<int>(i + 1);

        bool installed = false;
        // A failed transfer, a failed check and a failed unpack each use up one try and change the
        // delivery base before the next.
        for (int attempt = 1; attempt <= kPackageTries; ++attempt) {
            std::string url = g.downloadUrl + g.versionFileCode + "/" + p.file + rndSuffix();
            upgradeLog("upgrade: package " + p.file + " try " + std::to_string(attempt) + ", expected MD5 " + p.md5);
            fetch(url, archive);
            while (downloadStatus == WAITING) co_yield StepStatus::Waiting;
            if (downloadStatus == FAILED) {
                rotate();
                co_yield StepStatus::Waiting;
                continue;
            }
            FileJob check = offFrame(beforeFileWork, "check", [archive, p] { return checkPackage(archive, p); });
            while (!settled(check)) co_yield StepStatus::Waiting;
            if (!collect(check)) {
                // The bad archive is deleted, so it cannot be taken for a kept download.
                Files::removeFile(archive);
                rotate();
                co_yield StepStatus::Waiting;
                continue;
            }
            FileJob unpack =
                offFrame(beforeFileWork, "unpack", [archive, stage, p] { return unpackPackage(archive, stage, p); });
            while (!settled(unpack)) co_yield StepStatus::Waiting;
            FileWork unpacked;
            if (!collect(unpack, &unpacked)) {
                rotate();
                co_yield StepStatus::Waiting;
                continue;
            }
            fresh.insert(fresh.end(), unpacked.files.begin(), unpacked.files.end());
            installed = true;
            break;
        }
        if (!installed) {
            setStatus("Download failed");
            // One package that cannot be had ends the whole update, and the packages already
            // staged are dropped with it, because the new version file describes the full set.
            removeFolder(kDownloadFolder);
            co_yield StepStatus::Failure;
        }
    }
    setPercent(100);
    // This must come before the commit: version.txt still holds the application package's version
    // here, and rollForward() replaces it with the downloaded one.
    if (g.isSaveIpaVersion) {
        copy(kVersion, kVersionIpa);
        g.isSaveIpaVersion = false;
    }
    // Commit: the record first, then the files, then the installed version file.
    auto newText = Files::readFile(wr(kVersionNew));
    auto record = mergeInstalledFiles(parseInstalledFiles(readText(kInstalledFiles)), fresh, verNew_);
    // The left-to-right order is needed. The file list is written before the commit record, since
    // from the moment that record exists rollForward() may run and expects the list beside it.
    bool committed =
        newText && Files::writeFileAtomic(wr(kStagedFiles), formatInstalledFiles(record)) && writeCommitRecord(*newText);
    [[maybe_unused]] StepStatus sub = StepStatus::Success;
    // The flag is reused as the result: rollForward() sets it to false and then to true once all
    // is in place. If it stays false, the download folder is kept, so the commit record is there
    // for the next start.
    if (committed) KH_RUN_SUB(rollForward(committed), sub);
    if (!committed) {
        setStatus("Download failed");
        co_yield StepStatus::Failure;
    }
    g.NATIVE_VERSION = verNew_.vercpp.value_or("");
    g.SCRIPT_VERSION = verNew_.verlua.value_or("");
    setStatus("Update successful");
    beacon("updateSucc");
    co_yield StepStatus::Waiting;

    // The flag is cleared and the tick stopped before the restart is requested, so this finished
    // procedure is not resumed again in the time left.
    g.isDownloaded = false;
    stopTick();
    outcome_ = Outcome::Restart;
    SDKManager::instance().LoadResource();
    SDKManager::instance().endDownload();
    engine::Engine::current().director().restart();
    co_return StepStatus::Restart;
}

}  // namespace kh
