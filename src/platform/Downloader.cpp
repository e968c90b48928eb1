/*
 * Streams a URL into a temporary file and moves it over the target on success. Both public forms
 * meet in startOn, which ties one shared job to the transfer's data hook and its completion; when
 * the client drops those, the job goes and cleans up. The blocking form polls a client of its own
 * until the completion sets a flag. Two maps hold the targets in use, so a second download into
 * the same file is refused; they have no lock, so calls must stay on the polling thread.
 */
#include "platform/Downloader.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

namespace kh::platform {

namespace fs = std::filesystem;

namespace {

// One download: the temporary file and what happened to it. Whatever way the
// download ends (completion, cancel, the client going away), dropping the job
// removes the temporary unless it was renamed into place.
struct Job {
    fs::path target;
    fs::path temp;
    std::FILE* file = nullptr;
    // Set only once this job has opened the file itself. A refused duplicate never does, so its
    // cleanup leaves the .part of the running download alone.
    bool ownsTemp = false;
    bool committed = false;
    std::int64_t written = 0;
    // Set when the download could not start; the completion reports it.
    std::string startError;
    // Set when writing failed.
    std::string writeError;

    bool open() {
        std::error_code ec;
        if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
        file = std::fopen(temp.c_str(), "wb");
        if (file == nullptr) {
            startError = "cannot create " + temp.string();
            return false;
        }
        ownsTemp = true;
        return true;
    }

    bool write(std::string_view chunk) {
        if (file == nullptr) return false;
        if (std::fwrite(chunk.data(), 1, chunk.size(), file) != chunk.size()) {
            writeError = "cannot write " + temp.string();
            return false;
        }
        written += static_cast<std::int64_t>(chunk.size());
        return true;
    }

    // Closes the temporary and renames it to the target; gives an error text
    // or an empty one.
    std::string commit() {
        std::FILE* f = file;
        // Cleared before fclose, which ends the stream even when it fails, so discard() cannot
        // close it a second time. The close also writes out the last buffered bytes, so a full
        // disk may show only here.
        file = nullptr;
        if (std::fclose(f) != 0) return "cannot write " + temp.string();
        std::error_code ec;
        fs::rename(temp, target, ec);
        if (ec) return "cannot rename " + temp.string() + " to " + target.string() + ": " + ec.message();
        committed = true;
        return {};
    }

    void discard() {
        if (file != nullptr) {
            std::fclose(file);
            file = nullptr;
        }
        if (ownsTemp && !committed) {
            std::error_code ec;
            fs::remove(temp, ec);
            ownsTemp = false;
        }
    }

    ~Job() { discard(); }
};

}  // namespace

Downloader::Downloader(HttpClient& client) : client_(client) {}

// Completions hold a pointer to this object, so those still pending must be dropped from the
// client, which lives on.
Downloader::~Downloader() { cancelAll(); }

fs::path Downloader::temporaryFor(const fs::path& target) {
    fs::path temp = target;
    // Appended to the whole name rather than replacing the extension, so a.lua and a.png get
    // temporaries of their own.
    temp += ".part";
    return temp;
}

bool Downloader::isDownloading(const fs::path& target) const {
    // Paths are compared as normalised text: "res/./a" and "res/a" match, but links are not
    // resolved.
    fs::path key = target.lexically_normal();
    if (syncTargets_.count(key) != 0) return true;
    for (const auto& [id, path] : active_)
        if (path == key && client_.isPending(id)) return true;
    return false;
}

HttpRequestId Downloader::download(std::string url, fs::path target, Progress progress, Callback done,
                                   DownloadOptions options) {
    return startOn(client_, std::move(url), target, std::move(progress), std::move(done), options, true);
}

DownloadResult Downloader::downloadSync(std::string url, const fs::path& target, Progress progress,
                                        DownloadOptions options) {
    HttpClient local;
    DownloadResult result;
    bool finished = false;
    startOn(local, std::move(url), target, std::move(progress),
            [&](const DownloadResult& r) {
                result = r;
                finished = true;
            },
            options, false);
    fs::path key = target.lexically_normal();
    // Raised only after startOn, which would otherwise find its own target busy. It is a count
    // because a nested call from the progress callback is refused yet still passes here: 1 becomes
    // 2 and falls back to 1, and the outer download stays registered.
    ++syncTargets_[key];
    while (!finished) {
        local.wait(std::chrono::milliseconds(50));
        local.poll();
    }
    if (--syncTargets_[key] == 0) syncTargets_.erase(key);
    return result;
}

HttpRequestId Downloader::startOn(HttpClient& client, std::string url, const fs::path& target, Progress progress,
                                  Callback done, const DownloadOptions& options, bool track) {
    auto job = std::make_shared<Job>();
    job->target = target;
    job->temp = temporaryFor(target);
    if (isDownloading(target)) {
        job->startError = "already downloading into " + target.string();
    } else {
        job->open();
    }

    HttpRequest request;
    request.method = HttpMethod::Get;
    // A download that cannot start still completes through the client's poll,
    // with the reason; an empty address never reaches the network.
    request.url = job->startError.empty() ? std::move(url) : std::string();
    request.timeout = options.timeout;
    request.connectTimeout = options.connectTimeout;
    request.stallTimeout = options.stallTimeout;

    TransferHooks hooks;
    hooks.onData = [job](std::string_view chunk) { return job->write(chunk); };
    hooks.onProgress = std::move(progress);

    // Filled once the id is known, so the completion can drop its own entry.
    auto idCell = std::make_shared<HttpRequestId>(0);
    auto complete = [this, job, idCell, track, done = std::move(done)](const HttpResponse& response) {
        DownloadResult r;
        r.status = response.status;
        r.errorCode = response.errorCode;
        r.errorText = response.errorText;
        if (!job->startError.empty()) {
            r.status = 0;
            r.errorCode = CURLE_FAILED_INIT;
            r.errorText = job->startError;
        } else if (!job->writeError.empty()) {
            r.errorText = job->writeError;
        } else if (response.errorCode == 0 && !response.ok()) {
            // The transfer itself worked, so errorCode stays 0 and a 404 is told by status, text
            // and ok. Its body went to the temporary and is dropped below.
            r.errorText = "HTTP status " + std::to_string(response.status);
        } else if (response.errorCode == 0) {
            std::string error = job->commit();
            if (error.empty()) {
                r.ok = true;
                r.bytes = job->written;
            } else {
                r.errorCode = CURLE_WRITE_ERROR;
                r.errorText = std::move(error);
            }
        }
        // Cleanup and forget() come before the callback, so it can start a new download into the
        // same target. Nothing after the callback touches this object.
        job->discard();
        if (track) forget(*idCell);
        if (done) done(r);
    };

    // start() never runs the completion itself, so the cell and the map entry are filled before
    // forget() can need them.
    HttpRequestId id = client.start(std::move(request), std::move(hooks), std::move(complete));
    *idCell = id;
    if (track) active_[id] = target.lexically_normal();
    return id;
}

void Downloader::forget(HttpRequestId id) { active_.erase(id); }

void Downloader::cancel(HttpRequestId id) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    active_.erase(it);
    // Dropping the transfer drops its job, which removes the temporary.
    client_.cancel(id);
}

void Downloader::cancelAll() {
    auto all = std::move(active_);
    active_.clear();
    for (const auto& [id, target] : all) client_.cancel(id);
}

}  // namespace kh::platform
