/*
 * Publishes a release over HTTP to a running server, then downloads it as a client would and
 * checks the version list against the bytes received.
 */
#include "CdnPublisher.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include "DevServer.h"
#include "TempDir.h"

using namespace kh::devserver;
using nlohmann::json;

TEST(CdnPublisher, PublishedContentIsServedWithItsListedDigest) {
    // Declared before the server, so it is destroyed after it.
    kh::test::TempDir root;
    Options options;
    options.root = root.path();
    options.quiet = true;
    DevServer server(options);
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    // The port is asked for only once start has succeeded.
    httplib::Client http("127.0.0.1", server.httpPort());

    // The two packages cover two forms: the first gives its files' contents, the second only a
    // digest and size, which must reach the list unchanged as "res/x:0:1:bad.zip".
    json release{{"platform", "us_new_android/"},
                 {"version", "7"},
                 {"verlua", "1.0.1"},
                 {"vercpp", "1.0.0"},
                 {"packages", json::array({{{"path", "res/normal/ui"}, {"file", "ui.zip"}, {"files", {{"a.txt", "A"}}}},
                                           {{"path", "res/x"}, {"file", "bad.zip"}, {"md5", "0"}, {"size", 1}}})}};
    auto res = http.Post("/test/cdn/publish", release.dump(), "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;

    auto version = http.Get("/cdn/us_new_android/version_7.txt");
    ASSERT_TRUE(version);
    auto zip = http.Get("/cdn/us_new_android/7/ui.zip");
    ASSERT_TRUE(zip);
    // The digest and size are computed from the downloaded zip, so the test needs no fixed archive
    // bytes.
    EXPECT_EQ(version->body, "verlua:1.0.1\nvercpp:1.0.0\nres/normal/ui:" + md5Hex(zip->body) + ":" +
                                 std::to_string(zip->body.size()) + ":ui.zip\nres/x:0:1:bad.zip\n");

    // A package name that is a path is refused.
    release["packages"] = json::array({{{"path", "res/x"}, {"file", "../x.zip"}}});
    res = http.Post("/test/cdn/publish", release.dump(), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    server.stop();
}
