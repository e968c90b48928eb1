#pragma once
// The portrait choice of a new role: four portrait cards of the camp the
// server proposed ("choose_person_item", coloured by camp) and a confirm
// button that sends the role through the choice controller. A name typed
// is checked with the server as its entry ends; a name the server refuses
// is told at once.

#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

class ChoosePersonPanel : public ReplyScreen<ChoosePersonPanel> {
public:
    static constexpr const char* kLayout = "choose_person_panel";
    static constexpr const char* kCard = "choose_person_item";
    // The longest name the role-name check lets through: 16 one-byte characters.
    static constexpr int kNameMaxLength = 16;
    // `new` with the camp (1 blue, 2 red, 3 green).
    static std::shared_ptr<ChoosePersonPanel> open(int camp);
    static void Close() { close(); }
    // The random mode of the next open: the camp is the one the server
    // proposed, and a name is proposed too: a random one of the name
    // table for the sex of the portrait chosen, drawn again when another
    // portrait is chosen while the field still holds the proposal.
    static void setRandom(bool on) { randomNext_ = on; }

    int camp = 0;
    int chosen = 0;                // the portrait id chosen, 0 for none
    std::vector<int> portraits;    // camp x 100 + 1..4
    std::string name;              // the name typed
    std::string proposed;          // the last name proposed, empty for none
    bool randomflag = false;       // the camp is the one the server proposed
    // Chooses a card, as a tap on it does.
    void choose(int portrait);
    // Sends the choice (name, portrait, camp) when a portrait and a name are set.
    void confirm();
    std::string panelName() const override { return "ChoosePersonPanel"; }

private:
    void addCards();
    void markChosen();
    void addNameBox();
    // The server's answer on a name checked: a refused name that still
    // stands in the field is told.
    void nameChecked(const std::string& checked, bool usable);
    Subscription nameCheck_;
    static inline bool randomNext_ = true;
};

}  // namespace kh
