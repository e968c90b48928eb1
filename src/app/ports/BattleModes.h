#pragma once
// Battle modes: what a battle type does around the battle itself. The battle
// controller plays every battle alike; how a type is laid out, which result
// screen it shows, how it replays, fights again and goes back afterwards is
// the record of its mode, which the feature owning the mode registers in its
// adder (`ports::addBattleMode`). A type without a record gets the
// battle's own behaviour: the plain win and loss screens, a fight again and a
// way back that do nothing.
//
// A start reply names a type of its own, which is not always the battle type,
// so its records are apart (`BattleEntry`, BattleEntries.h).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <battle.pb.h>
#include <common.pb.h>

namespace kh::ports {


// The battle's result screens, by their panel names; None: the mode shows
// its own or nothing.
enum class BattleOverScreen {
    None,
    BattleOverWinPanel,
    BattleOverLostPanel,
    BattleOverPvpWinPanel,
    BattleOverPvpLostPanel,
    BattleOverQiangduoWinPanel,
    BattleOverQiangduoLostPanel,
    BattleOverChallengeWinPanel,
    BattleOverNewGuildPvpWinPanel,
    BattleOverNewGuildPvpLostPanel,
    BattleOverDFTZPanel,
    BattleOverRushHourWinPanel,
    BattleOverCannonPanel,
    BattleOverWinLeyteBayPanel,
    BattleOverLoseLeyteBayPanel,
};

// Which fleet is the player's (the left side): the one of the player's uid
// (else the defender), or the attacker; AttackerLeft also draws the attacker
// as the left side's ships whatever its uid.
enum class BattleSides { ById, Attacker, AttackerLeft };

// What a set-up does to the replay marks: keeps them, marks a stored report
// shown again (its statistics counted anew), or clears them (a fight of its own).
enum class BattleReplayMark { Keep, Report, Fresh };

// What a result screen's replay plays: the kept start reply set up again
// (the default), the mode's own kept line-ups set up again, the kept rounds
// after the mode's step, or the mode's chain of battles started anew.
enum class BattleReplay { StartAgain, SetUpAgain, Rounds, Chain };

// How a replay counts the damage statistics: as its set-up leaves them,
// anew from the kept start reply, kept from the first showing (and shown as a
// replay), or counted again over the kept rounds.
enum class BattleRecount { AsSetUp, FromStart, Kept, Again };

// The rewards of an accepted start reply that the result screen shows: all,
// all but the drops, or none (the stars only).
enum class BattleRewards { All, NoDrops, None };

// How a battle is laid out; the mode's data, which its `prepare` may change
// for the battle at hand.
struct BattleLayout {
    std::optional<std::vector<int>> weather{};  // the weathers drawn from; none: all five
    std::optional<int> field{};                 // the field (1 the open sea); none: a random one
    BattleSides sides = BattleSides::ById;
    BattleReplayMark replay = BattleReplayMark::Keep;
    // The statistics are counted from the line-ups (a battle that brings its
    // own report, not the start reply's).
    bool tally = false;
    // The battle screen's team heads show these line-ups (the peak
    // challenge's, the coastal guns', the ladder's).
    bool keepsTeams = false;
};

// A battle being set up, as its mode's `prepare` sees it.
struct BattleSetUp {
    const msg::TacticInfo& atk;
    const msg::TacticInfo& def;
    int star = 0;
    bool hasDrops = false;
    std::string targetId{};  // the start reply's target (a plane stage's mission); empty otherwise
    BattleLayout layout{};
    // The result's experience, where the mode reckons its own.
    std::optional<double> exp{};
    // The damage statistics count the other side (a report seen from its defender).
    bool changeSide = false;
};


// One tactic's side in a battle (BattleSides.h): only the modes that lay out
// their sides, and the battle that reads them, need its declaration.
struct BattleSide;

// A battle that has ended, as its mode's result choice sees it.
struct BattleOutcome {
    bool win = false;  // the result's stars above 0
    int star = 0;
};

// One figure of what a battle brought, as a result screen shows it: its
// caption (a text key) and its value as read ("+30"). A figure without a
// value is a line of its own under the figures (the double rewards).
struct BattleFigure {
    std::string caption;
    std::string value{};
};

// What the end of a battle shows.
struct BattleResult {
    BattleOverScreen screen = BattleOverScreen::None;
    long long mode = 0;   // the screen's mode (the ladder screen's fight and outcome)
    bool levelUp = true;  // the player's level-up steps follow the screen
    bool keep = false;    // the battle is not cleared (its mode goes on in the scene)
};

// The battle controller as its modes' hooks reach it (BattleHost.h).
class BattleHost;

// One fighter of a line-up board over the battle screen.
struct LineUpFighter {
    std::string uid;
    int camp = 0, head = 0;
};

// The line-up board a mode shows over its battles (the peak challenge's ten
// fighters, in their places): the fighters, and whether the player's team
// is the left one.
struct LineUpBoard {
    std::vector<LineUpFighter> fighters;
    bool selfLeft = true;
};

struct BattleMode {
    int key = 0;  // the battle type

    // ---- set-up ----
    BattleLayout layout{};
    BattleRewards rewards = BattleRewards::All;
    // The mode's own values for the battle at hand, before the teams are built.
    std::function<void(BattleSetUp&)> prepare{};
    // Closes the mode's screens once the battle scene is up.
    std::function<void()> closeScreens{};
    // The side, ship kind and name of one tactic of the battle; `left`: the
    // side the set-up names for it (false when it names none). None: the
    // battle logs that the mode has no rule and takes a plain right side.
    std::function<BattleSide(const msg::TacticInfo& t, bool left)> side{};

    // ---- the battle screen ----
    // The end control shows in a first showing (a replay always has it).
    std::function<bool()> endShown{};
    // The end control may end a first showing now; false: the battle says
    // the stage must be cleared first.
    std::function<bool()> mayEnd{};
    // The caption the battle screen shows under its opening (the stage fought).
    std::function<std::optional<std::string>()> stageCaption{};
    // The line-up board of the battle at hand, where the mode shows one.
    std::function<LineUpBoard()> lineUp{};
    int rounds = 30;          // the most rounds the battle screen counts
    bool arenaMusic = false;  // the battle plays the arena's music

    // ---- the end ----
    // A mode that plays its battles one after another (a chain): whether
    // another follows the one just ended.
    std::function<bool()> hasNext{};
    // Starts the chain's next battle once the ended one is cleared. `skip`:
    // the end control plays the chain out; true: its last battle is set up
    // to end at once.
    std::function<bool(bool skip)> next{};
    // The chain's state goes whenever a battle of any type ends without a next one.
    std::function<void()> clearChain{};
    // The result screen; none: the win or loss screen.
    std::function<BattleResult(const BattleOutcome&)> result{};
    // What the battle brought, where the mode keeps it itself (the raid's
    // score and gold, the team battle's points): the won screen shows these
    // figures, at most four, in place of the result's experience and gold.
    std::function<std::vector<BattleFigure>()> figures{};

    // ---- the result screen's controls ----
    bool replayShown = true;
    BattleReplay replay = BattleReplay::StartAgain;
    BattleRecount recount = BattleRecount::AsSetUp;
    // The mode's step of a replay (Rounds, Chain).
    std::function<void()> replayStep{};
    bool fightAgainShown = true;
    int fightAgainLevel = 10;  // below it the fight again hides
    // The fight again; `next`: the stage to go on to (none: the same fight).
    std::function<void(BattleHost&, std::optional<int> next)> fightAgain{};
    // The stage a won battle's next-stage control goes on to (through
    // `fightAgain`), given the stage fought; none: the control hides. Shown
    // under the fight again's rules.
    std::function<std::optional<int>(std::optional<int> fought)> nextStage{};

    // ---- the way back ----
    std::function<void(BattleHost&)> wayBack{};
    // The mode's screen opens the curtain itself once it is up.
    bool curtainByMode = false;
    // Once the curtain has opened on the way back.
    std::function<void()> afterReturn{};

    // ---- sweeps ----
    // Shows a sweep whose first battle is of this type.
    std::function<void(const msg::DseBattleStartBySweep&)> sweep{};
};

// A feature's mode, added to the live registry.
void addBattleMode(BattleMode mode);
// The mode of battle `type`, or nullptr.
const BattleMode* battleMode(int type);
// Every mode.
const std::vector<BattleMode>& battleModes();

}  // namespace kh::ports
