#pragma once
// The dice board (entry and switch 74): the server rolls the dice and moves
// the marker round a board of 30 cells; this controller turns each reply
// into the board's reward markers and taken cells, the ten ranking places,
// the rewards and dice just rolled and the counters the board screen draws.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityMonopolySystem : public Module<ActivityMonopolySystem> {
public:
    static constexpr int kSwitch = 74;
    static constexpr int kCells = 30, kMarkers = 18, kPlaces = 10, kTakenShown = 15;
    static constexpr int kHighestCode = 6;
    static constexpr int kPendingChoice = 5;  // an open reply whose reward choice is pending

    struct Place {
        bool ifEmpty = true;
        int rank = 0;
        std::string name;
        int score = 0;
    };
    struct Gift {
        int item = 0, type = 0, count = 0;
    };

    // The catalogue opener (every open reply opens the board).
    void SendRequestData();
    void sendRequestDice();
    // The eight-dice roll, which plays for the four rewards on show, each at
    // the plain multiple; false, and nothing sent, while fewer than four show.
    static constexpr std::size_t kEightDiceItems = 4;
    bool sendEightDice();
    // Takes the pending cell reward plain (0) or at the first (1) or second (2) multiple.
    void sendRequestTimes(int k);

    void DealPkg(const msg::DseMillionaire& pkg);
    static void ReportError(int code);

    bool IfHaveFreeTimes() const { return FreeTimes > 0; }
    const std::array<int, kCells>& GetReward() const { return Rewards; }

    std::array<int, kCells> Rewards{}, Already{};
    std::array<Place, kPlaces> Ranks{};
    std::vector<Gift> Gifts;
    std::vector<int> Steps, MulDice;
    int score = 0, rank = 0, currentPos = 0, circle = 0, cash = 0, FreeTimes = 0;
    int addcircle = 0, costcrash = 0, totalstep = 0, extrastep = 0;

private:
    void rebuildBoard(const msg::DseMillionaire& r);
    void rebuildRanks(const msg::DseMillionaire& r);
    void applyRoll(const msg::DseMillionaire& r);
    void takeGifts(const msg::DseMillionaire& r, std::optional<int> most);
    reply::Kept<msg::DseMillionaire> pkg_;
};

}  // namespace kh
