#include "app/client/ChannelCheck.h"

#include <set>

#include "platform/Channels.h"

namespace kh {

const std::map<std::string, std::string>& allowedChannels() {
    // Listeners kept for the day a teller comes: each is a listener the
    // game's design gives its owner, which nothing in the client tells yet.
    static const std::map<std::string, std::string> allowed = {
        {"FLUSH_WORLD_TIME", "the heartbeat's beat-at-once; no screen of the client asks for one"},
        {"MAINWORLD_SWITCH_BATTLE", "the campaign map's switch of its campaign kind; its tabs switch it directly"},
        {"BATTLE_SKILLBACK_REMOVE", "the battle scene's removal of the skill backdrop; the backdrop goes with its action"},
    };
    return allowed;
}

std::vector<std::string> channelProblems() {
    std::set<std::string> names;
    for (const auto& [name, why] : allowedChannels()) names.insert(name);
    return channels::problems(names);
}

std::string channelReport() {
    std::string out = channels::listing();
    for (const std::string& p : channelProblems()) out += "cannot work: " + p + "\n";
    return out;
}

}  // namespace kh
