#pragma once
// Asynchronous HTTP requests over libcurl's multi interface.
//
// Nothing here blocks: get/post/start only queue a transfer, and poll(), called
// once a frame by the main loop, moves every transfer on and delivers progress
// reports and completions on the calling (main) thread. Callbacks never run
// inside libcurl's own callbacks, so a callback may start new requests, cancel
// any request or drop the client.
//
// Cancelling a request, or destroying the client, drops its callbacks: no
// callback runs for it afterwards. The Downloader runs its transfers through
// the same client (start() with TransferHooks), so there is one piece of curl
// plumbing for requests and downloads.
//
// libcurl is loaded with the first transfer and unloaded once no transfer has
// run for idleUnload (the game idle at its home port holds none of its
// libraries); the next transfer loads it again.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh::platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent only with POST; a POST with an empty body sends "Content-Length: 0".
    std::string body;
    // Extra request headers, each "Name: value".
    std::vector<std::string> headers;
    // Whole transfer, connect included; zero means no limit.
    std::chrono::milliseconds timeout{10000};
    std::chrono::milliseconds connectTimeout{5000};
    // Abort a transfer that moves less than one byte a second for this long;
    // zero switches the check off. Meant for long downloads without a total limit.
    std::chrono::seconds stallTimeout{0};
    // A response body longer than this fails the request (requests only; a
    // transfer with its own data sink has no limit).
    std::size_t maxResponseBytes = 16 * 1024 * 1024;
};

struct HttpResponse {
    // HTTP status of the reply, 0 when no reply arrived.
    int status = 0;
    // Transport error: the curl error code (CURLcode numbering: 7 failed
    // connection, 28 time-out, ...), 0 when the transfer completed.
    int errorCode = 0;
    // Readable text of the transport error, empty when errorCode is 0.
    std::string errorText;
    // The reply body as received (empty for transfers with their own data sink).
    std::string body;

    bool transportOk() const { return errorCode == 0; }
    // A reply arrived and its status is 2xx.
    bool ok() const { return errorCode == 0 && status >= 200 && status < 300; }
};

using HttpRequestId = std::uint64_t;

// Low-level hooks of a transfer (the Downloader uses them).
struct TransferHooks {
    // Receives the body in pieces instead of HttpResponse::body. Runs inside
    // poll() while libcurl hands over data: it must only store the bytes (no
    // calls back into the client). Returning false aborts the transfer with a
    // write error.
    std::function<bool(std::string_view chunk)> onData;
    // Bytes received so far and bytes in all (0 while the size is unknown).
    // Delivered from poll(), outside libcurl, at most once per poll and once
    // more just before the completion when the numbers changed.
    std::function<void(std::int64_t done, std::int64_t total)> onProgress;
};

class HttpClient : public Module<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queue a GET of url. Returns the id of the request (never 0).
    HttpRequestId get(std::string url, Callback done);
    // Queue a POST of url (query parameters already in the URL, see
    // QueryBuilder) with an optional body.
    HttpRequestId post(std::string url, std::string body, Callback done);
    // Queue any request.
    HttpRequestId send(HttpRequest request, Callback done);
    // Queue a request with low-level hooks.
    HttpRequestId start(HttpRequest request, TransferHooks hooks, Callback done);

    // Drop a pending request: its transfer stops and none of its callbacks runs.
    // Unknown or finished ids are ignored.
    void cancel(HttpRequestId id);
    void cancelAll();

    bool isPending(HttpRequestId id) const;
    std::size_t pendingCount() const;

    // Moves every transfer on and delivers progress and completions. Never
    // blocks. A poll() from inside one of this client's callbacks does nothing.
    void poll();

    // Blocks until some transfer has something to do or the time is up. For
    // blocking users only (the synchronous download, tests); the main loop
    // calls poll() alone.
    void wait(std::chrono::milliseconds limit);

    // How long the client keeps libcurl loaded after its last transfer.
    void setIdleUnload(std::chrono::milliseconds after);
    // libcurl is loaded for this client (a transfer runs, or ran within idleUnload).
    bool holdsLibrary() const;

    static constexpr std::chrono::milliseconds kIdleUnload{5000};

    struct Curl;  // libcurl's functions, while loaded

private:
    struct Transfer;

    bool load(std::string& error);
    void unload();

    void deliverProgress();
    void deliverCompletions();
    void release(Transfer& transfer);

    std::shared_ptr<const Curl> curl_;
    void* multi_ = nullptr;  // CURLM*, while curl_ is held
    std::chrono::steady_clock::time_point lastBusy_{};
    std::chrono::milliseconds idleUnload_ = kIdleUnload;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
    HttpRequestId nextId_ = 1;
    bool polling_ = false;
    // Shared with running callbacks so they can tell whether the client
    // survived the callback.
    std::shared_ptr<bool> alive_;
};

}  // namespace kh::platform
