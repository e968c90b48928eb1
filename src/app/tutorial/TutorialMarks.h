#pragma once
// The tutorial's analytics marks: when a step or a step of the first-start
// demo is shown, one line naming the step, the player and the device goes to
// the account web service ("event", query "log"). Fire and forget: the answer
// is not read.
//
// The line holds seven fields joined by ",": player id, region, channel,
// device model, mark text, origin code, account id. Every field is
// percent-encoded on its own, so a comma inside a region or an account id
// cannot split a field, and the separators stay plain commas.

#include <string>
#include <string_view>

#include "platform/ModuleSet.h"

namespace kh {

class TutorialMarks : public Module<TutorialMarks> {
public:
    // Sends the mark of a key; nothing for a key without a mark text.
    void WebMark(std::string_view markKey);
    // The address that WebMark posts to for a key ("" for a key without a mark).
    std::string markAddress(std::string_view markKey) const;

    static std::string TrimComma(std::string_view value);

    // The developer test web service, against which a build of the own
    // accounts' channel reports channel 0.
    std::string testWebServer;
    // The stored region's key (the login's own).
    static constexpr const char* kRegionKey = "RegionKey";
};

}  // namespace kh
