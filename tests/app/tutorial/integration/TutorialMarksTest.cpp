// The analytics marks: the seven fields of the line, each percent-encoded so
// that a comma inside a value cannot split it, and the channel field.

#include <gtest/gtest.h>

#include "TutorialTestWorld.h"
#include "LoginFake.h"
#include "app/base/AppEnvironment.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/tutorial/TutorialMarks.h"
#include "platform/KeyValueStore.h"

using namespace kh;
using kh::test::TutorialTestWorld;

TEST(TutorialMarks, EveryFieldIsEncodedAndTheChannelFollowsTheWebService) {
    struct Case {
        int channel;
        const char* address;  // SERVER_ADDRESS
        const char* expected;
    };
    // The first row's address equals the test web server set below, so its channel field is 0
    // although the login channel is 1; the other rows send the login channel itself. Commas inside
    // the uid, region and openid become %2C and the space %20, while the model "Pixel,7" loses its
    // comma and arrives as Pixel7.
    const Case cases[] = {
        {1, "http://test.web/", "http://test.web/event?log=12%2C7,us%2Ceast,0,Pixel7,1zjsc01zaochuanchang,5,acc%2C1%20x"},
        {1, "http://live.web/", "http://live.web/event?log=12%2C7,us%2Ceast,1,Pixel7,1zjsc01zaochuanchang,5,acc%2C1%20x"},
        {23, "http://live.web/", "http://live.web/event?log=12%2C7,us%2Ceast,23,Pixel7,1zjsc01zaochuanchang,5,acc%2C1%20x"},
    };
    for (const auto& c : cases) {
        TutorialTestWorld w;
        auto& globals = w.set.add<StartupGlobals>();
        globals.LOGIN_CHANNEL = c.channel;
        globals.SERVER_ADDRESS = c.address;
        globals.active = 5;
        auto& io = w.set.add<IODefines>();
        io.uid = "12,7";
        io.openid = "acc,1 x";
        // The region is read from the stored key, so it has to be written before the address is
        // built.
        w.set.add<platform::KeyValueStore>(w.tmp.path() / "store.db").setStringForKey(TutorialMarks::kRegionKey, "us,east");
        w.login->answer("GetModel", "Pixel,7");
        auto& marks = TutorialMarks::instance();
        // Set to match the first row's address only.
        marks.testWebServer = "http://test.web/";
        EXPECT_EQ(marks.markAddress("onStep01"), c.expected) << c.channel << " " << c.address;
        EXPECT_EQ(marks.markAddress("onStep80_14"), "") << "a key without a mark sends nothing";

        std::vector<std::string> posted;
        w.set.add<AppEnvironment>();
        // Collects the addresses in place of a real request.
        AppEnvironment::instance().post = [&](const std::string& url, auto) { posted.push_back(url); };
        marks.WebMark("onStep01");
        marks.WebMark("onStep80_14");
        // Comparing the whole list also proves that the key without a mark posts nothing, not even
        // an empty address.
        EXPECT_EQ(posted, std::vector<std::string>{c.expected});
    }
}
