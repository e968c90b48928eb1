#pragma once
// The fleet race: a daily guessing game of the combat-mode hub. During the
// guess window the player bets on one of the racing fleets; the race then
// runs until its end, its last part being the dash; during the race players
// may fire at fleets a few times a day. The controller keeps the day's race
// state as the server sends it, answers the time-window questions of the
// screens and sends the info, bet and shot requests.

#include <string>
#include <vector>

#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class RaceShipSystem : public Module<RaceShipSystem> {
public:
    struct Fleet {
        int fleetid = 0, hp = 0, rank = 0;
        bool operator==(const Fleet&) const = default;
    };

    // Set by the screens while they are open.
    bool OpenGuessPanel = false;
    bool OpenRacePanel = false;
    int fireCount = 0;
    int lastFireTime = 0;
    std::vector<Fleet> shipStatus;
    int myShipId = 0;              // today's bet; 0: none
    std::vector<int> raceRank;     // the previous race's finishing order
    int guessId = 0;               // the player's bet in the previous race
    bool next_day_flag = false;    // the pending info request came from the day change
    int lastFireId = 0;            // the fleet of a shot whose reply is awaited

    // The bet flag, which the activity tips also set at login.
    bool guessed = false;
    static bool isGuessed();
    static void setGuessed(bool on);

    void sendInfo();
    void sendGuess(int fleetId);
    void sendFire(int fleetId);
    void requestNextDay();
    // Applies a reply; nothing is applied when it failed.
    void SetPkgData(const msg::DseFleetGuess& pkg);
    // The screen and toast steps that follow a reply.
    void afterReply(const msg::DseFleetGuess& pkg);

    static bool isEnabled();
    static int enterLevel();
    int fireTimesLeft() const;
    void makeRankByStatus();

    // The hub's card tap: the level gate, then the info request, whose reply
    // opens the guess screen.
    void enter();

    // Time windows of the current server day.
    static bool isGuessTime();
    static bool isRaceTime();
    static bool isDashTime();
    static bool isOverTime();
    static bool isOnOverTime();
    static long long countEndGuessTime();
    static long long countEndRaceTime();
    static long long countNextGuessTime();
    // Hours, minutes and seconds as two-digit texts.
    struct Hms {
        std::string h, m, s;
    };
    static Hms s2hms(long long seconds);
};

}  // namespace kh
