// The connection's settings as the settings file gives them.
#include "app/connection/IODefines.h"

#include <gtest/gtest.h>

#include "platform/BuildSettings.h"

using namespace kh;

// A port is a number from 1 to 65535: anything else (which would wrap into
// another number as an int) keeps the default instead of being tried for ever.
TEST(IODefines, OnlyAPortInRangeIsTaken) {
    struct Case {
        const char* port;
        int taken;
    } cases[] = {{"8700", 8700}, {"1", 1}, {"65535", 65535}, {"0", 8601},
                 {"65536", 8601}, {"-1", 8601}, {"99999999999", 8601}};
    for (const Case& c : cases) {
        platform::BuildSettings s(platform::Json::parse(std::string(R"({"io":{"server_port":)") + c.port + "}}"));
        EXPECT_EQ(IODefines(s).server_port, c.taken) << c.port;
    }
}
