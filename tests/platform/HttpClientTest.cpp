// HTTP requests against the devserver, started as a child process on a free
// loopback port: this is also the end-to-end check of client and server.
#include "platform/HttpClient.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "DevServerProcess.h"
#include "MappedLibraries.h"
#include "TempDir.h"
#include "platform/UrlEncode.h"

namespace {

using namespace std::chrono_literals;
using kh::platform::HttpClient;
using kh::platform::HttpMethod;
using kh::platform::HttpRequest;
using kh::platform::HttpResponse;
using kh::platform::QueryBuilder;

// Polls like the main loop does until done() holds or the time is up.
template <class Done>
bool pollUntil(HttpClient& client, Done done, std::chrono::milliseconds limit = 5000ms) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.wait(5ms);
        client.poll();
    }
    return true;
}

// libcurl's file is mapped into this process.
bool curlMapped() { return kh::test::libraryMapped("/libcurl.so"); }

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() : server_({"--root", content_.str(), "--quiet"}) {}

    // Runs one request to its end and gives its response.
    HttpResponse run(HttpRequest request) {
        std::optional<HttpResponse> got;
        client_.send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(pollUntil(client_, [&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    }
    HttpResponse get(const std::string& path) {
        HttpRequest request;
        request.url = server_.url(path);
        return run(std::move(request));
    }

    kh::test::TempDir content_;
    kh::test::DevServerProcess server_;
    HttpClient client_;
};

TEST_F(HttpClientTest, GetAndPostCarryQueryInOrderAndBody) {
    // Values that would break a hand-pasted query: separators, blanks, UTF-8, empty.
    QueryBuilder query{{"rnd", "17"}, {"channel", "a&b=c"}, {"deviceType", "Pixel 7+"},
                       {"uniqueCode", "\xE6\xB5\xB7"}, {"openid", ""}};
    const nlohmann::json expectedQuery = nlohmann::json::array(
        {{"rnd", "17"}, {"channel", "a&b=c"}, {"deviceType", "Pixel 7+"}, {"uniqueCode", "\xE6\xB5\xB7"}, {"openid", ""}});

    for (HttpMethod method : {HttpMethod::Get, HttpMethod::Post}) {
        HttpRequest request;
        request.method = method;
        request.url = query.appendTo(server_.url("/test/echo"));
        if (method == HttpMethod::Post) request.body = "name=value&x=1";
        HttpResponse r = run(request);
        ASSERT_TRUE(r.ok()) << r.errorCode << " " << r.errorText << " status " << r.status;
        EXPECT_EQ(r.status, 200);
        auto echo = nlohmann::json::parse(r.body);
        EXPECT_EQ(echo["method"], method == HttpMethod::Get ? "GET" : "POST");
        EXPECT_EQ(echo["path"], "/test/echo");
        EXPECT_EQ(echo["query"], expectedQuery);
        EXPECT_EQ(echo["body"], method == HttpMethod::Post ? "name=value&x=1" : "");
    }
}

TEST_F(HttpClientTest, PostWithEmptyBody) {
    std::optional<HttpResponse> got;
    client_.post(server_.url("/version?rnd=1"), "", [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(pollUntil(client_, [&] { return got.has_value(); }));
    ASSERT_TRUE(got->ok()) << got->errorText;
    auto reply = nlohmann::json::parse(got->body);
    EXPECT_EQ(reply["code"], 0);
}

TEST_F(HttpClientTest, HttpErrorStatusIsNotATransportError) {
    for (int status : {404, 500, 503}) {
        HttpResponse r = get("/test/status/" + std::to_string(status));
        EXPECT_TRUE(r.transportOk()) << r.errorText;
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.body, "status " + std::to_string(status));
    }
}

TEST_F(HttpClientTest, NonJsonReplyArrivesAsText) {
    content_.write("notes/plain.txt", "not { json\nsecond line\n");
    HttpResponse r = get("/cdn/notes/plain.txt?rnd=3");
    ASSERT_TRUE(r.ok()) << r.errorText;
    EXPECT_EQ(r.body, "not { json\nsecond line\n");
}

TEST_F(HttpClientTest, ConnectionRefusedReportsCurlCode7) {
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(kh::test::closedLoopbackPort()) + "/version";
    HttpResponse r = run(request);
    EXPECT_EQ(r.errorCode, 7);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.errorText.empty());
}

TEST_F(HttpClientTest, SlowReplyTimesOutWithCurlCode28) {
    HttpRequest request;
    request.url = server_.url("/test/slow?ms=3000");
    request.timeout = 200ms;
    auto started = std::chrono::steady_clock::now();
    HttpResponse r = run(request);
    EXPECT_EQ(r.errorCode, 28);
    EXPECT_FALSE(r.errorText.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2000ms);
}

TEST_F(HttpClientTest, OversizedReplyFails) {
    HttpRequest request;
    request.url = server_.url("/test/bytes?n=5000");
    request.maxResponseBytes = 1000;
    HttpResponse r = run(request);
    EXPECT_NE(r.errorCode, 0);
    EXPECT_TRUE(r.body.empty() || r.body.size() <= 1000);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    content_.write("local.txt", "local file");
    HttpRequest request;
    request.url = "file://" + (content_ / "local.txt").string();
    HttpResponse r = run(request);
    EXPECT_NE(r.errorCode, 0);
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpClientTest, CallbacksRunOnlyFromPoll) {
    bool called = false;
    client_.get(server_.url("/test/bytes?n=3"), [&](const HttpResponse&) { called = true; });
    // Without poll() nothing happens, however long we wait.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(called);
    EXPECT_EQ(client_.pendingCount(), 1u);
    ASSERT_TRUE(pollUntil(client_, [&] { return called; }));
    EXPECT_EQ(client_.pendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    int calls = 0;
    auto id = client_.get(server_.url("/test/slow?ms=200"), [&](const HttpResponse&) { ++calls; });
    client_.poll();
    client_.cancel(id);
    EXPECT_FALSE(client_.isPending(id));
    // A request made after the cancel still completes, and the cancelled one stays silent.
    bool later = false;
    client_.get(server_.url("/test/slow?ms=400"), [&](const HttpResponse&) { later = true; });
    ASSERT_TRUE(pollUntil(client_, [&] { return later; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbackMayCancelAnotherRequest) {
    // Whichever completes first cancels the other, even when both are ready in the same poll.
    int calls = 0;
    kh::platform::HttpRequestId a = 0, b = 0;
    a = client_.get(server_.url("/test/bytes?n=1"), [&](const HttpResponse&) {
        ++calls;
        client_.cancel(b);
    });
    b = client_.get(server_.url("/test/bytes?n=1"), [&](const HttpResponse&) {
        ++calls;
        client_.cancel(a);
    });
    // Let both transfers finish before their completions are delivered.
    auto deadline = std::chrono::steady_clock::now() + 200ms;
    while (std::chrono::steady_clock::now() < deadline) client_.wait(10ms), client_.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client_.pendingCount(), 0u);
}

TEST_F(HttpClientTest, CallbackMayStartANewRequest) {
    std::vector<int> statuses;
    client_.get(server_.url("/test/status/404"), [&](const HttpResponse& first) {
        statuses.push_back(first.status);
        client_.get(server_.url("/test/status/201"), [&](const HttpResponse& second) {
            statuses.push_back(second.status);
        });
    });
    ASSERT_TRUE(pollUntil(client_, [&] { return statuses.size() == 2; }));
    EXPECT_EQ(statuses, (std::vector<int>{404, 201}));
}

TEST_F(HttpClientTest, DestroyedClientNeverCallsBack) {
    int calls = 0;
    {
        HttpClient client;
        client.get(server_.url("/test/slow?ms=100"), [&](const HttpResponse&) { ++calls; });
        client.get(server_.url("/test/bytes?n=2"), [&](const HttpResponse&) { ++calls; });
        client.poll();
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbackMayDestroyTheClient) {
    auto client = std::make_unique<HttpClient>();
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        client->get(server_.url("/test/bytes?n=1"), [&](const HttpResponse&) {
            ++calls;
            client.reset();
        });
    auto deadline = std::chrono::steady_clock::now() + 3000ms;
    while (client && std::chrono::steady_clock::now() < deadline) {
        client->wait(10ms);
        client->poll();
    }
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(calls, 1);
}

// The idle game holds none of libcurl's libraries: a transfer loads it, and a
// client that has had no transfer for its idle time lets it go; the next
// transfer loads it again.
TEST_F(HttpClientTest, LibcurlIsLoadedWhileTransfersRunAndUnloadedWhenIdle) {
    EXPECT_FALSE(curlMapped()) << "loaded before any transfer";
    EXPECT_TRUE(get("/test/bytes?n=3").ok());
    client_.poll();
    EXPECT_TRUE(curlMapped()) << "kept for the idle time after a transfer";
    EXPECT_TRUE(client_.holdsLibrary());
    // libcurl's set-up of OpenSSL leaves its error strings unloaded too.
    EXPECT_EQ(ERR_reason_error_string(ERR_PACK(ERR_LIB_EVP, 0, EVP_R_BAD_DECRYPT)), nullptr);

    client_.setIdleUnload(50ms);
    EXPECT_TRUE(pollUntil(client_, [&] { return !client_.holdsLibrary(); }));
    EXPECT_FALSE(curlMapped());

    HttpResponse again = get("/test/bytes?n=2");
    EXPECT_TRUE(again.ok()) << again.errorText;
    EXPECT_EQ(again.body.size(), 2u);
    EXPECT_TRUE(pollUntil(client_, [&] { return !client_.holdsLibrary(); }));
    EXPECT_FALSE(curlMapped());
}

// A transfer given up before its host name was looked up may leave libcurl's
// lookup thread running in the library: it is never unloaded after that. A
// host given by its address is looked up by no thread.
TEST_F(HttpClientTest, LibcurlStaysLoadedAfterATransferGivenUpBeforeItsNameWasLookedUp) {
    client_.setIdleUnload(50ms);
    EXPECT_TRUE(get("/test/bytes?n=1").ok());
    EXPECT_TRUE(pollUntil(client_, [&] { return !client_.holdsLibrary(); }));
    ASSERT_FALSE(curlMapped()) << "a finished transfer lets the library go";

    const std::string byAddress = server_.url("/test/slow?ms=200");
    client_.cancel(client_.get(byAddress, [](const HttpResponse&) {}));
    EXPECT_TRUE(pollUntil(client_, [&] { return !client_.holdsLibrary(); }));
    EXPECT_FALSE(curlMapped()) << "a host given by its address leaves no lookup behind";

    std::string byName = byAddress;
    byName.replace(byName.find("127.0.0.1"), 9, "localhost");
    client_.cancel(client_.get(byName, [](const HttpResponse&) {}));
    EXPECT_TRUE(pollUntil(client_, [&] { return !client_.holdsLibrary(); }));
    EXPECT_TRUE(curlMapped()) << "unloaded while a lookup may still run in it";
}

}  // namespace
