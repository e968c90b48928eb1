#pragma once
// Downloads of a URL into a file, synchronous and asynchronous.
//
// The body is written to a temporary file beside the target ("<target>.part")
// and renamed into place only when the transfer completed with an HTTP 2xx
// status. On any failure, cancellation or destruction the temporary is removed
// and the target is left as it was: a partial download never stands under the
// target name.
//
// Asynchronous downloads run on an HttpClient and are driven by its poll();
// progress and completion arrive on the thread that polls. The synchronous
// form blocks the caller until the download ends; it runs on a private client
// so that it never delivers callbacks of other requests.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/HttpClient.h"
#include "platform/ModuleSet.h"

namespace kh::platform {

struct DownloadResult {
    // HTTP status of the reply, 0 when none arrived.
    int status = 0;
    // Curl error code of a transport or file failure, 0 when none.
    int errorCode = 0;
    // Readable text of what failed; empty on success.
    std::string errorText;
    // Bytes written to the target.
    std::int64_t bytes = 0;
    // The file is in place.
    bool ok = false;
};

struct DownloadOptions {
    // Downloads have no total time limit by default; a stalled transfer is
    // aborted instead.
    std::chrono::milliseconds timeout{0};
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::seconds stallTimeout{30};
};

class Downloader : public Module<Downloader> {
public:
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;
    using Callback = std::function<void(const DownloadResult&)>;

    // Runs its asynchronous downloads on client, which must outlive it.
    explicit Downloader(HttpClient& client);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Starts a download of url into target; progress may be empty. A second
    // download into a target that is already being downloaded fails at once
    // (through the callback, on the next poll of the client).
    HttpRequestId download(std::string url, std::filesystem::path target, Progress progress, Callback done,
                           DownloadOptions options = {});

    // Downloads url into target and returns when done. Blocks the caller.
    DownloadResult downloadSync(std::string url, const std::filesystem::path& target, Progress progress = {},
                                DownloadOptions options = {});

    // Stops a download: no callback runs for it and its temporary is removed.
    void cancel(HttpRequestId id);
    void cancelAll();
    bool isDownloading(const std::filesystem::path& target) const;

    // The temporary name used for target.
    static std::filesystem::path temporaryFor(const std::filesystem::path& target);

private:
    HttpRequestId startOn(HttpClient& client, std::string url, const std::filesystem::path& target,
                          Progress progress, Callback done, const DownloadOptions& options, bool track);
    void forget(HttpRequestId id);

    HttpClient& client_;
    // Asynchronous downloads in flight: id to target.
    std::map<HttpRequestId, std::filesystem::path> active_;
    // Targets of synchronous downloads in flight.
    std::map<std::filesystem::path, int> syncTargets_;
};

}  // namespace kh::platform
