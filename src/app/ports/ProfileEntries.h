#pragma once
// The player's profile's buttons that lead into another feature's screen:
// each is a record that the feature owning that screen adds in its adder.
// The profile (PersonInfPanel) binds the taps and shows each button from its
// record and names none of those features; a button without a record, or
// whose record says it is not offered now, is hidden with its caption.

#include <functional>
#include <string>


namespace kh::ports {

struct ProfileEntry {
    // What the button offers, as the profile knows it: "campChange" or
    // "invitationCode" (the profile places each on its own button).
    std::string key{};
    // What a tap opens.
    std::function<void()> open{};
    // Whether the button is offered, asked each time the profile opens
    // (none: always).
    std::function<bool()> offered{};
};

void addProfileEntry(ProfileEntry entry);
// The entry of `key`, or nullptr.
const ProfileEntry* profileEntry(const std::string& key);

}  // namespace kh::ports
