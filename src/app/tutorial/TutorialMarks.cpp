/*
 * Builds the analytics line for a tutorial step and posts it with an empty answer handler. WebMark
 * asks markAddress for the address and stops when it comes back empty, which happens when the key
 * has no mark text. Absent startup globals or connection data do not stop a mark: their fields go
 * out as 0 or empty, so the line keeps its field count and order.
 */
#include "app/tutorial/TutorialMarks.h"

#include <vector>

#include "app/base/AppEnvironment.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/ports/Login.h"
#include "app/tutorial/TutorialTables.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/UrlEncode.h"

namespace kh {

std::string TutorialMarks::TrimComma(std::string_view value) {
    std::string out;
    for (char c : value)
        if (c != ',') out += c;
    return out;
}

std::string TutorialMarks::markAddress(std::string_view markKey) const {
    const auto text = TutorialTables::mark(markKey);
    if (!text) return {};
    const std::string region = platform::KeyValueStore::instance().getStringForKey(kRegionKey);
    const StartupGlobals* globals = StartupGlobals::find();
    const int loginChannel = globals ? globals->LOGIN_CHANNEL : 0;
    const std::string base = globals ? globals->SERVER_ADDRESS : std::string{};
    // The local-server channel is reported as 1, or as 0 when the base address equals
    // testWebServer; other channels go out as their own number. The emptiness test keeps an unset
    // testWebServer from matching an empty base.
    std::string channel = loginChannel == Channels::DRUV_LOCAL_SERVER
                              ? (!testWebServer.empty() && base == testWebServer ? "0" : "1")
                              : std::to_string(loginChannel);
    const std::string model = ports::Login::get().GetModel();
    const IODefines* io = IODefines::find();
    const std::vector<std::string> fields = {io ? io->uid : std::string{},
                                             region,
                                             TrimComma(channel),
                                             TrimComma(model),
                                             *text,
                                             std::to_string(globals ? globals->active : 0),
                                             io ? io->openid : std::string{}};
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        line += platform::urlEncode(fields[i]);
    }
    return base + "event?log=" + line;
}

void TutorialMarks::WebMark(std::string_view markKey) {
    const std::string address = markAddress(markKey);
    if (address.empty()) return;
    // Without a post function the mark is dropped.
    if (!AppEnvironment::instance().post) return;
    AppEnvironment::instance().post(address, [](int, const std::string&) {});
}

}  // namespace kh
