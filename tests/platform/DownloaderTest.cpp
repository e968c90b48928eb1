// Downloads from the devserver into a temporary folder.
#include "platform/Downloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "DevServerProcess.h"
#include "TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using kh::platform::DownloadResult;
using kh::platform::Downloader;
using kh::platform::HttpClient;

// Binary mode keeps the bytes as they are. A file that can't be opened reads as an empty string,
// the same as an empty file.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes /test/bytes and /test/drop send.
std::string pattern(std::size_t n) {
    // The letters repeat every 26 bytes: index 27 is 'b', and the last of 300000 bytes, index
    // 299999, is 'l'. A lost or shifted block therefore shows up in a comparison.
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>('a' + i % 26);
    return out;
}

// Gives each test its own server, client and downloader, and one helper that runs a download to
// its end in either mode, so that both modes can be held to the same expectations.
class DownloaderTest : public ::testing::Test {
protected:
    DownloaderTest() : server_({"--root", content_.str(), "--quiet"}), downloader_(client_) {}

    // What one download reported: its final result, and the (done, total) pairs in the order in
    // which the progress calls came.
    struct Run {
        DownloadResult result;
        std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    };

    // Downloads url into target, asynchronously (polled like the main loop) or synchronously.
    Run download(const std::string& url, const fs::path& target, bool sync) {
        Run run;
        auto progress = [&](std::int64_t done, std::int64_t total) { run.progress.emplace_back(done, total); };
        if (sync) {
            run.result = downloader_.downloadSync(url, target, progress);
            return run;
        }
        // The asynchronous path ends only when the completion sets this flag, and the completion
        // runs from the client's poll, so the loop below has to keep polling.
        bool finished = false;
        downloader_.download(url, target, progress, [&](const DownloadResult& r) {
            run.result = r;
            finished = true;
            // The temporary is gone by the time the completion runs.
            EXPECT_FALSE(fs::exists(Downloader::temporaryFor(target)));
        });
        // The limit of five seconds turns a download that never completes into a failed test
        // instead of a hang.
        auto deadline = std::chrono::steady_clock::now() + 5000ms;
        while (!finished && std::chrono::steady_clock::now() < deadline) {
            client_.wait(5ms);
            client_.poll();
        }
        // A fatal ASSERT can't stand here, since it returns without a value and this function
        // returns a Run.
        EXPECT_TRUE(finished);
        return run;
    }

    // The order of the members matters. The server's arguments use the content folder's path and
    // the downloader is built on the client, so each must be declared after what it needs;
    // destruction runs the other way, and the downloader goes before its client.
    kh::test::TempDir content_;
    kh::test::TempDir out_;
    kh::test::DevServerProcess server_;
    HttpClient client_;
    Downloader downloader_;
};

TEST_F(DownloaderTest, CompleteDownloadLandsAtTargetWithProgressToTotal) {
    const std::size_t n = 300000;
    for (bool sync : {false, true}) {
        SCOPED_TRACE(sync ? "sync" : "async");
        // Nothing here creates the folders "s" and "a", so the download has to make the target's
        // parent itself. Separate folders also keep the second mode from finding the first one's
        // file.
        fs::path target = out_ / (sync ? "s/pkg.zip" : "a/pkg.zip");
        Run run = download(server_.url("/test/bytes?n=" + std::to_string(n) + "&rnd=9"), target, sync);
        ASSERT_TRUE(run.result.ok) << run.result.errorText;
        EXPECT_EQ(run.result.status, 200);
        EXPECT_EQ(run.result.bytes, static_cast<std::int64_t>(n));
        EXPECT_EQ(readFile(target), pattern(n));
        EXPECT_FALSE(fs::exists(Downloader::temporaryFor(target)));
        ASSERT_FALSE(run.progress.empty());
        // The last report must be (300000, 300000): everything received, and the total known.
        // Before it the count may repeat but never fall.
        EXPECT_EQ(run.progress.back(), std::make_pair(std::int64_t(n), std::int64_t(n)));
        for (std::size_t i = 1; i < run.progress.size(); ++i)
            EXPECT_GE(run.progress[i].first, run.progress[i - 1].first);
    }
}

TEST_F(DownloaderTest, ServedFileReplacesOldTarget) {
    content_.write("100/a.zip", "new package");
    fs::path target = out_ / "a.zip";
    // The unnamed stream closes at the end of this statement, so the old content is on disk before
    // the download starts.
    std::ofstream(target) << "old";
    Run run = download(server_.url("/cdn/100/a.zip?rnd=1"), target, false);
    ASSERT_TRUE(run.result.ok) << run.result.errorText;
    EXPECT_EQ(readFile(target), "new package");
}

TEST_F(DownloaderTest, FailedDownloadLeavesNoFileAndNoTemporary) {
    // Status and error code are checked apart because they fail independently: a 404 is a complete
    // HTTP exchange with error code 0, a cut body has status 200 but curl code 18, and a refused
    // connection has no status at all, only curl code 7.
    struct Case {
        const char* name;
        std::string url;  // path on the devserver, or a whole URL
        int status;
        int errorCode;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(kh::test::closedLoopbackPort()) + "/x";
    const Case cases[] = {
        {"missing file", "/cdn/missing.zip", 404, 0},
        {"server error", "/test/status/500", 500, 0},
        {"connection cut mid-body", "/test/drop?n=200000", 200, 18},  // CURLE_PARTIAL_FILE
        {"connection refused", refused, 0, 7},
    };
    for (const auto& c : cases) {
        for (bool sync : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (sync ? " sync" : " async"));
            // All eight runs share this target, so a file left by one run would also be seen by
            // the next.
            fs::path target = out_ / "fail" / "pkg.zip";
            // rfind with position 0 can match only at the start, so this is a prefix test:
            // "/cdn/missing.zip" gets the server's address in front, while the refused URL is used
            // as it is.
            std::string url = c.url.rfind("http", 0) == 0 ? c.url : server_.url(c.url);
            Run run = download(url, target, sync);
            EXPECT_FALSE(run.result.ok);
            EXPECT_EQ(run.result.status, c.status);
            EXPECT_EQ(run.result.errorCode, c.errorCode);
            // Text is required for the plain HTTP failures too, where the error code is 0.
            EXPECT_FALSE(run.result.errorText.empty());
            EXPECT_FALSE(fs::exists(target));
            EXPECT_FALSE(fs::exists(Downloader::temporaryFor(target)));
        }
    }
}

// The server cuts the body short after the transfer has begun, so the old text survives only if
// received bytes stay out of the target until the download has succeeded.
TEST_F(DownloaderTest, FailedDownloadKeepsThePreviousFile) {
    fs::path target = out_ / "version.txt";
    std::ofstream(target) << "verlua:1.0.0";
    Run run = download(server_.url("/test/drop?n=1000"), target, false);
    EXPECT_FALSE(run.result.ok);
    EXPECT_EQ(readFile(target), "verlua:1.0.0");
}

TEST_F(DownloaderTest, CancelRemovesTemporaryWithoutCallback) {
    fs::path target = out_ / "slow.bin";
    bool called = false;
    auto id = downloader_.download(server_.url("/test/slow?ms=2000"), target, {},
                                   [&](const DownloadResult&) { called = true; });
    client_.poll();
    // The temporary must be there before the cancel, or its absence afterwards would prove
    // nothing. The two-second reply keeps the download running until then.
    EXPECT_TRUE(fs::exists(Downloader::temporaryFor(target)));
    EXPECT_TRUE(downloader_.isDownloading(target));
    downloader_.cancel(id);
    // Checked straight after cancel, with no poll between: the removal happens inside the call and
    // doesn't wait for the main loop.
    EXPECT_FALSE(fs::exists(Downloader::temporaryFor(target)));
    EXPECT_FALSE(downloader_.isDownloading(target));
    // Keeps the client turning after the cancel, so that a completion still queued would be
    // delivered and set the flag.
    for (int i = 0; i < 20; ++i) client_.wait(5ms), client_.poll();
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(DownloaderTest, DestroyedDownloaderRemovesTemporary) {
    fs::path target = out_ / "slow.bin";
    bool called = false;
    {
        // A downloader of its own in an inner scope is destroyed while the client lives on. The
        // pending count of 0 afterwards shows that it withdrew its request from the shared client.
        Downloader downloader(client_);
        downloader.download(server_.url("/test/slow?ms=2000"), target, {}, [&](const DownloadResult&) { called = true; });
        client_.poll();
        EXPECT_TRUE(fs::exists(Downloader::temporaryFor(target)));
    }
    EXPECT_FALSE(fs::exists(Downloader::temporaryFor(target)));
    EXPECT_EQ(client_.pendingCount(), 0u);
    EXPECT_FALSE(called);
}

TEST_F(DownloaderTest, SecondDownloadIntoSameTargetIsRefused) {
    fs::path target = out_ / "pkg.zip";
    // Each stays empty until its own completion runs, so the loop can wait for both in whichever
    // order they arrive.
    std::optional<DownloadResult> first, second;
    downloader_.download(server_.url("/test/slow?ms=300"), target, {}, [&](const DownloadResult& r) { first = r; });
    downloader_.download(server_.url("/test/bytes?n=10"), target, {}, [&](const DownloadResult& r) { second = r; });
    auto deadline = std::chrono::steady_clock::now() + 5000ms;
    while (!(first && second) && std::chrono::steady_clock::now() < deadline) client_.wait(5ms), client_.poll();
    ASSERT_TRUE(first && second);
    // The refusal arrives through the completion like any other failure, with a non-zero error
    // code, so a caller needs no second way of handling it.
    EXPECT_FALSE(second->ok);
    EXPECT_NE(second->errorCode, 0);
    // The refused one did not disturb the running one.
    ASSERT_TRUE(first->ok) << first->errorText;
    // "slow" is the first request's body; the second would have left ten letters of the pattern.
    EXPECT_EQ(readFile(target), "slow");
}

}  // namespace
