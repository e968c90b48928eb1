#include "platform/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/OpenSsl.h"
#include "platform/SharedLibrary.h"

namespace kh::platform {

// libcurl and what it brings with it (its TLS, SSH, LDAP, Kerberos, HTTP/2 and
// name libraries: some 26 files, 4 MiB resident) are loaded while transfers
// run and unloaded when the clients have had none for a while, so the game
// idle at its home port holds none of them.
struct HttpClient::Curl {
    Curl() {
        library.bind(global_init, "curl_global_init");
        library.bind(global_cleanup, "curl_global_cleanup");
        library.bind(multi_init, "curl_multi_init");
        library.bind(multi_cleanup, "curl_multi_cleanup");
        library.bind(multi_add_handle, "curl_multi_add_handle");
        library.bind(multi_remove_handle, "curl_multi_remove_handle");
        library.bind(multi_perform, "curl_multi_perform");
        library.bind(multi_info_read, "curl_multi_info_read");
        library.bind(multi_poll, "curl_multi_poll");
        library.bind(easy_init, "curl_easy_init");
        library.bind(easy_cleanup, "curl_easy_cleanup");
        library.bind(easy_setopt, "curl_easy_setopt");
        library.bind(easy_getinfo, "curl_easy_getinfo");
        library.bind(easy_strerror, "curl_easy_strerror");
        library.bind(slist_append, "curl_slist_append");
        library.bind(slist_free_all, "curl_slist_free_all");
        if (!library.usable()) return;
        initialised = global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!initialised) library.fail("it cannot be initialised");
    }
    ~Curl() {
        if (initialised && !library.kept()) global_cleanup();
    }

    SharedLibrary library{"libcurl.so.4"};
    bool initialised = false;
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

namespace {

using Curl = HttpClient::Curl;

// libcurl looks names up on a thread of its own; a transfer given up before
// its lookup ended leaves that thread to finish in libcurl's code, so from
// then on the library is never unloaded (pin()).
LoadedWhileHeld<Curl> curlLibrary;

// Whether the URL names its host by address (127.0.0.1, [::1]): libcurl then
// looks nothing up, and starts no thread for it.
bool hostIsAddress(const std::string& url) {
    const auto scheme = url.find("://");
    std::string host = url.substr(scheme == std::string::npos ? 0 : scheme + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (const auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    if (!host.empty() && host.front() == '[') return host.find(']') != std::string::npos;
    host = host.substr(0, host.find(':'));
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1;
}

// The library while any client holds it, loaded (and initialised) by the
// first; nullptr with the reason when it cannot be loaded.
std::shared_ptr<const Curl> acquireCurl(std::string& error) {
    // libcurl sets up OpenSSL as it initialises.
    initOpenSsl();
    return curlLibrary.acquire(error);
}

CURLM* asMulti(void* p) { return static_cast<CURLM*>(p); }

// Runs one callback under a guard: a failing callback is logged and the other
// transfers still get theirs.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logError(std::string("http: ") + what + " callback failed: " + e.what());
    } catch (...) {
        logError(std::string("http: ") + what + " callback failed");
    }
}

}  // namespace

struct HttpClient::Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool attached = false;  // added to the multi handle
    HttpRequest request;
    TransferHooks hooks;
    Callback done;

    std::string body;
    bool tooLarge = false;
    bool sinkRefused = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Why the transfer could not even start (libcurl missing), or empty.
    std::string setupError;

    // Progress as libcurl last reported it, and as last delivered.
    std::int64_t seenDone = 0, seenTotal = 0;
    std::int64_t sentDone = -1, sentTotal = -1;

    bool finished = false;
    CURLcode result = CURLE_OK;

    static size_t onWrite(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        if (t->hooks.onData) {
            if (!t->hooks.onData(std::string_view(data, n))) {
                t->sinkRefused = true;
                return 0;
            }
            return n;
        }
        if (t->body.size() + n > t->request.maxResponseBytes) {
            t->tooLarge = true;
            return 0;
        }
        t->body.append(data, n);
        return n;
    }

    static int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        t->seenDone = dlnow;
        t->seenTotal = dltotal;
        return 0;
    }
};

HttpClient::HttpClient() : alive_(std::make_shared<bool>(true)) {}

HttpClient::~HttpClient() {
    *alive_ = false;
    for (auto& [id, transfer] : transfers_) release(*transfer);
    transfers_.clear();
    unload();
}

bool HttpClient::load(std::string& error) {
    if (multi_ != nullptr) return true;
    if (!curl_) curl_ = acquireCurl(error);
    if (!curl_) return false;
    multi_ = curl_->multi_init();
    if (multi_ == nullptr) {
        error = "libcurl: no multi handle";
        curl_.reset();
        return false;
    }
    return true;
}

void HttpClient::unload() {
    if (multi_ != nullptr) curl_->multi_cleanup(asMulti(multi_));
    multi_ = nullptr;
    curl_.reset();
}

bool HttpClient::holdsLibrary() const { return curl_ != nullptr; }

void HttpClient::setIdleUnload(std::chrono::milliseconds after) { idleUnload_ = after; }

HttpRequestId HttpClient::get(std::string url, Callback done) {
    HttpRequest request;
    request.url = std::move(url);
    return send(std::move(request), std::move(done));
}

HttpRequestId HttpClient::post(std::string url, std::string body, Callback done) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    return send(std::move(request), std::move(done));
}

HttpRequestId HttpClient::send(HttpRequest request, Callback done) {
    return start(std::move(request), {}, std::move(done));
}

HttpRequestId HttpClient::start(HttpRequest request, TransferHooks hooks, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.id = nextId_++;
    t.request = std::move(request);
    t.hooks = std::move(hooks);
    t.done = std::move(done);

    // A request that cannot even be set up still completes through poll(), so
    // callers always get their callback later, never from inside start().
    auto failLater = [&](CURLcode code) {
        t.finished = true;
        t.result = code;
    };

    lastBusy_ = std::chrono::steady_clock::now();
    if (!load(t.setupError)) {
        logError("http: " + t.setupError);
        failLater(CURLE_FAILED_INIT);
    } else if ((t.easy = curl_->easy_init()) == nullptr) {
        failLater(CURLE_FAILED_INIT);
    } else {
        CURL* e = t.easy;
        curl_->easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_->easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        // Only web addresses: a URL from outside must not read local files or
        // speak other protocols.
        curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // The local server is never reached through a proxy.
        curl_->easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_->easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
        curl_->easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_->easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_->easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        curl_->easy_setopt(e, CURLOPT_XFERINFODATA, &t);
        curl_->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.request.timeout.count()));
        curl_->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.request.connectTimeout.count()));
        if (t.request.stallTimeout.count() > 0) {
            curl_->easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_->easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(t.request.stallTimeout.count()));
        }
        if (t.request.method == HttpMethod::Post) {
            curl_->easy_setopt(e, CURLOPT_POST, 1L);
            curl_->easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
            curl_->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
        } else {
            curl_->easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        // No "Expect: 100-continue" round trip before a body.
        t.headers = curl_->slist_append(t.headers, "Expect:");
        for (const auto& h : t.request.headers) t.headers = curl_->slist_append(t.headers, h.c_str());
        curl_->easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

        if (curl_->multi_add_handle(asMulti(multi_), e) == CURLM_OK) {
            t.attached = true;
        } else {
            failLater(CURLE_FAILED_INIT);
        }
    }

    HttpRequestId id = t.id;
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::release(Transfer& t) {
    if (t.easy != nullptr) {
        // Given up, or timed out, before its name was looked up: the lookup's
        // thread may still be running. (A transfer libcurl ended otherwise
        // has had its lookup's thread joined.)
        const bool abandoned = !t.finished || t.result == CURLE_OPERATION_TIMEDOUT;
        if (t.attached && abandoned && !hostIsAddress(t.request.url)) {
            curl_off_t lookup = 0;
            if (curl_->easy_getinfo(t.easy, CURLINFO_NAMELOOKUP_TIME_T, &lookup) != CURLE_OK || lookup <= 0) curlLibrary.pin();
        }
        if (t.attached) curl_->multi_remove_handle(asMulti(multi_), t.easy);
        curl_->easy_cleanup(t.easy);
        t.easy = nullptr;
        t.attached = false;
    }
    if (t.headers != nullptr) {
        curl_->slist_free_all(t.headers);
        t.headers = nullptr;
    }
}

void HttpClient::cancel(HttpRequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    auto owned = std::move(it->second);
    transfers_.erase(it);
    release(*owned);
    // owned (and the callbacks it holds) goes away here.
}

void HttpClient::cancelAll() {
    auto all = std::move(transfers_);
    transfers_.clear();
    for (auto& [id, transfer] : all) release(*transfer);
}

bool HttpClient::isPending(HttpRequestId id) const { return transfers_.count(id) != 0; }

std::size_t HttpClient::pendingCount() const { return transfers_.size(); }

void HttpClient::wait(std::chrono::milliseconds limit) {
    if (multi_ == nullptr || polling_) return;
    curl_->multi_poll(asMulti(multi_), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void HttpClient::poll() {
    if (polling_) return;
    if (transfers_.empty()) {
        // Idle long enough: the library goes until the next transfer.
        if (curl_ && std::chrono::steady_clock::now() - lastBusy_ >= idleUnload_) unload();
        return;
    }
    lastBusy_ = std::chrono::steady_clock::now();
    auto alive = alive_;
    polling_ = true;
    struct Reset {
        std::shared_ptr<bool> alive;
        bool* flag;
        ~Reset() {
            if (*alive) *flag = false;
        }
    } reset{alive, &polling_};

    if (multi_ != nullptr) {
        int running = 0;
        curl_->multi_perform(asMulti(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_->multi_info_read(asMulti(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (t == nullptr) continue;
            t->finished = true;
            t->result = msg->data.result;
        }
    }

    deliverProgress();
    if (!*alive) return;
    deliverCompletions();
}

void HttpClient::deliverProgress() {
    auto alive = alive_;
    std::vector<HttpRequestId> ids;
    ids.reserve(transfers_.size());
    for (const auto& [id, t] : transfers_)
        if (t->hooks.onProgress && (t->seenDone != t->sentDone || t->seenTotal != t->sentTotal)) ids.push_back(id);
    for (HttpRequestId id : ids) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        Transfer& t = *it->second;
        // A finished transfer reports its final numbers just before completing.
        if (t.finished) continue;
        t.sentDone = t.seenDone;
        t.sentTotal = t.seenTotal;
        auto progress = t.hooks.onProgress;
        guarded("progress", [&] { progress(t.sentDone, t.sentTotal); });
        if (!*alive) return;
    }
}

void HttpClient::deliverCompletions() {
    auto alive = alive_;
    std::vector<HttpRequestId> ids;
    for (const auto& [id, t] : transfers_)
        if (t->finished) ids.push_back(id);
    // Completions in the order the requests were made.
    std::sort(ids.begin(), ids.end());

    for (HttpRequestId id : ids) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        Transfer* t = it->second.get();

        HttpResponse response;
        response.errorCode = t->result;
        if (t->easy != nullptr) {
            long status = 0;
            curl_->easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);

            curl_off_t got = 0, size = -1;
            curl_->easy_getinfo(t->easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
            curl_->easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
            t->seenDone = got;
            // A complete body of unknown size is all there was.
            t->seenTotal = size >= 0 ? size : (t->result == CURLE_OK ? got : 0);
        }
        if (t->result != CURLE_OK) {
            if (t->tooLarge) {
                response.errorText = "response larger than " + std::to_string(t->request.maxResponseBytes) + " bytes";
            } else if (t->sinkRefused) {
                response.errorText = "the data could not be stored";
            } else if (!t->setupError.empty()) {
                response.errorText = t->setupError;
            } else if (t->errorBuffer[0] != '\0') {
                response.errorText = t->errorBuffer;
            } else {
                response.errorText = curl_->easy_strerror(t->result);
            }
        }

        if (t->hooks.onProgress && (t->seenDone != t->sentDone || t->seenTotal != t->sentTotal)) {
            t->sentDone = t->seenDone;
            t->sentTotal = t->seenTotal;
            auto progress = t->hooks.onProgress;
            std::int64_t done = t->sentDone, total = t->sentTotal;
            guarded("progress", [&] { progress(done, total); });
            if (!*alive) return;
            // The progress callback may have cancelled this request.
            it = transfers_.find(id);
            if (it == transfers_.end()) continue;
            t = it->second.get();
        }

        auto owned = std::move(it->second);
        transfers_.erase(it);
        response.body = std::move(owned->body);
        auto done = std::move(owned->done);
        release(*owned);
        owned.reset();
        if (done) guarded("completion", [&] { done(response); });
        if (!*alive) return;
    }
}

}  // namespace kh::platform
