/*
 * Exercises the bridge to native code on the desktop, where unscripted calls fail but are still
 * recorded, and script() supplies answers in their place. The last test covers Device, whose
 * identifier is kept through a KeyValueStore and whose URLs pass a check before the opener sees
 * them.
 */
#include "platform/NativeBridge.h"
#include "platform/Device.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/KeyValueStore.h"

using namespace kh::platform;

TEST(NativeBridge, AnswersNotAvailableOnTheDesktop) {
    kh::ModuleSet set;
    auto& bridge = set.add<NativeBridge>();
    bool called = false;
    auto r = bridge.callAndroid("org/example/AppActivity", "getAdDeviceId", Json::array(), "()Ljava/lang/String;",
                                [&](const std::string&) { called = true; });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, NativeBridge::kNotAvailable);
    EXPECT_FALSE(called);
    auto ios = bridge.callIos("SystemUtil", "getIDFA", Json::object());
    EXPECT_FALSE(ios.ok);
    ASSERT_EQ(bridge.calls().size(), 2u);
    EXPECT_EQ(bridge.calls()[0].signature, "()Ljava/lang/String;");
    EXPECT_EQ(bridge.calls()[1].side, NativeSide::Ios);
}

TEST(NativeBridge, ScriptedAnswersAndCallbacks) {
    NativeBridge bridge;
    // The last field is the text handed to the caller's callback; nullopt here means there is
    // none, while the login script below delivers "token".
    bridge.script(NativeSide::Ios, "IOSPayUtil", "getBuild", {BridgeResult{true, "42", ""}, std::nullopt});
    bridge.script(NativeSide::Android, "a/B", "login", {BridgeResult{true, nullptr, ""}, std::string("token")});
    EXPECT_EQ(bridge.callIos("IOSPayUtil", "getBuild", nullptr).value, "42");
    std::string got;
    EXPECT_TRUE(bridge.callAndroid("a/B", "login", nullptr, "(I)V", [&](const std::string& t) { got = t; }).ok);
    // Checked straight after the call, so the callback has to run before callAndroid returns.
    EXPECT_EQ(got, "token");
}

TEST(Device, IdentifierIsStableAndUrlsAreChecked) {
    kh::test::TempDir dir;
    std::string first;
    {
        KeyValueStore store(dir / "kv.db");
        Device device(&store);
        first = device.deviceId();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(device.deviceId(), first);
    }
    // A new store and Device on the same file: the identifier can only match if it was read back
    // from kv.db.
    KeyValueStore store(dir / "kv.db");
    Device device(&store);
    EXPECT_EQ(device.deviceId(), first);
    EXPECT_FALSE(device.model().empty());

    std::vector<std::string> opened;
    device.setUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    EXPECT_TRUE(device.openURL("https://example.invalid/page"));
    EXPECT_FALSE(device.openURL("file:///etc/passwd"));
    EXPECT_FALSE(device.openURL("javascript:alert(1)"));
    // The refused file and javascript addresses must not reach the opener, not merely return
    // false.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/page"});
}
