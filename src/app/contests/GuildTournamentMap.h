#pragma once
// The arithmetic of the guild tournament's attack map and its heads-up
// screen, as pure functions: a slot's attacks left and what its node shows,
// a guild's attack count against the base of 40, the star gain an attack
// won, the star places a gain flies from, the phase line's text, the gates
// of the extra attack, the recommended marks, the slot the map first shows
// and the sideways clamp of the map.

#include <optional>
#include <string>
#include <vector>

#include "mapwar.pb.h"

namespace kh::gbpvp {

constexpr int kFreeAttacks = 2;     // a slot's attacks a day
constexpr int kBaseAttacks = 40;    // a guild's attacks the counter reads against
constexpr int kStarsPerGuild = 60;  // the star bars run to this
constexpr int kAttackPrice = 300;   // gems for the one extra attack
constexpr int kBuyVip = 10;         // VIP level the extra attack needs
constexpr int kNoRecommendation = 21;
constexpr float kSlotTapRadius = 40;
constexpr float kSlotScale = 0.8f;
constexpr int kStarTags[] = {3001, 3002, 3003};  // a slot's star places, first to third

// 2 + bought - made.
int attacksLeft(const msg::NewGuildBattleGuildMember& m);
// made + "/40", or made + "/(40+" + the excess + ")" once the guild's allowance passes 40.
std::string attackCount(const msg::NewGuildBattleGuildJoiner& g);

// The first slot of g whose uid, or whose NPC index as text, is id; nullptr for none.
const msg::NewGuildBattleGuildMember* slotById(const msg::NewGuildBattleGuildJoiner* g, const std::string& id);
// The slot of g whose uid is the player's.
const msg::NewGuildBattleGuildMember* ownSlot(const msg::NewGuildBattleGuildJoiner* g, const std::string& uid);
// The stars won since the attack on id was sent (the slot's stars now less
// those it showed then); 0 without a marker or a matching slot.
long long pendingGain(const msg::NewGuildBattleGuildJoiner* enemy, const std::optional<std::string>& id, long long shownStars);
// The star places (tags) a gain flies from, in order: 1 the third; 2 the
// third then the second; any other the third, second and first.
std::vector<int> flightTags(long long gain);

// The key of the phase line before the countdown; none in the worship
// phase (the line keeps its text) or for a phase outside 0-5.
std::optional<std::string> phaseLineKey(int phase, int step);
// The battle list is asked for in phases 2 to 5 only.
inline bool battleListPhase(int phase) { return phase >= 2 && phase <= 5; }

// The extra attack's refusal before its question: outside the window
// "yxs_comment_42", bought already "yxs_comment_41"; nullptr to ask.
const char* buyRefusalBeforeAsking(bool inFightWindow, const msg::NewGuildBattleGuildMember* own);
// The question: "yxs_comment_39" with both free attacks used, else "yxs_comment_40".
const char* buyQuestion(const msg::NewGuildBattleGuildMember* own);
// After OK, in order: bought already, VIP below 10, fewer than 300 gems; nullptr to send.
const char* buyRefusalAfterOk(const msg::NewGuildBattleGuildMember* own, int vip, long long gems);

// Whether slot (1-based) carries the recommended mark: while the opponent is
// shown, the slots TJPos to TJPos + 2.
bool recommended(int slot, std::optional<int> tjPos, bool showingOpponent, int slots);
// The slot the map first shows: after a recommendation TJPos + 1 (1 when
// TJPos is above 20, and 1 when TJPos + 1 is past the last slot); else the
// opponent slot last attacked; else 1.
int initialSlot(std::optional<int> tjPos, bool isFirst, const std::string& recallUid, long long recallNpc,
                const msg::NewGuildBattleGuildJoiner* enemy, int slots);
// The map position's x kept within the screen: between screenWidth / 2 - W / 2
// and W / 2 - screenWidth / 2, the lower bound tested first.
float clampMapX(float x, float mapWidth, float screenWidth);

// What a slot node shows.
struct SlotLook {
    int shells = 2;    // grey shells: the attack capacity
    int loaded = 0;    // bright shells: the attacks left
    int stars = 0;     // stars lost, 0 to 3
    bool threeStarEffects = false;
};
SlotLook slotLook(const msg::NewGuildBattleGuildMember& m);
// The shell j (from 1) and star j (from 1) places on a slot node.
struct Place {
    float x, y;
};
inline Place shellPlace(int j) { return {-70.f, 50.f - 15.f * static_cast<float>(j - 1)}; }
inline Place starPlace(int j) { return {90.f - 20.f * static_cast<float>(j % 2), 50.f - 30.f * static_cast<float>(j - 1)}; }
// The NPC table's row of an NPC index: its first two digits.
int npcRowOf(int npcidx);

// The bracket tabs of the playoffs: 1 the 32, 2 the 16, 3 the 8, 4 the 4, 5 the final.
const google::protobuf::RepeatedPtrField<msg::NewGuildBattleMatchInfo>* bracketOf(const msg::DseNewGuildBattleMatchInfo& m, int tab);
// The bracket support is placed in: the first not empty of the final, 4, 8, 16, 32 (its tab), or 0.
int currentBracketTab(const msg::DseNewGuildBattleMatchInfo& m);
// Whether the player may support guild g: in the current bracket the own
// guild does not stand in a pairing with a guild of the match, g stands in
// a pairing whose other side is not 0, and no support is placed yet.
bool canSupport(const msg::DseNewGuildBattleMatchInfo& m, long long ownGuild, long long g, long long supportId);

}  // namespace kh::gbpvp
