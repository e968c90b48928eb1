/*
 * Turns the tournament messages passed in into counts, text keys, slot pointers and yes/no
 * answers, and keeps nothing between calls. The slot and bracket lookups return pointers into the
 * caller's message, so they last only as long as it does. A star flight takes pendingGain and then
 * flightTags; buying an attack takes buyRefusalBeforeAsking, buyQuestion and buyRefusalAfterOk, in
 * that order.
 */
#include "app/contests/GuildTournamentMap.h"

#include <algorithm>
#include <cstdlib>

namespace kh::gbpvp {

namespace {
// Text that doesn't start with a number gives 0, which canSupport treats as no guild.
long long gmNumber(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 10); }
}  // namespace

// Goes below 0 if more attacks are recorded than allowed; slotLook clamps it for display.
int attacksLeft(const msg::NewGuildBattleGuildMember& m) { return kFreeAttacks + m.buytimes() - m.attackinfo_size(); }

std::string attackCount(const msg::NewGuildBattleGuildJoiner& g) {
    int made = 0, total = 0;
    for (const auto& m : g.playerlist()) {
        made += m.attackinfo_size();
        total += kFreeAttacks + m.buytimes();
    }
    // An allowance under 40 still reads "/40". With 7 made and 41 allowed the text is "7/(40+1)".
    if (total <= kBaseAttacks) return std::to_string(made) + "/" + std::to_string(kBaseAttacks);
    return std::to_string(made) + "/(" + std::to_string(kBaseAttacks) + "+" + std::to_string(total - kBaseAttacks) + ")";
}

// The NPC index counts only for slots whose uid is shorter than 10 characters; a slot with a
// longer uid matches by uid alone.
const msg::NewGuildBattleGuildMember* slotById(const msg::NewGuildBattleGuildJoiner* g, const std::string& id) {
    if (!g || id.empty()) return nullptr;
    for (const auto& m : g->playerlist())
        if (m.uid() == id || (m.uid().size() < 10 && std::to_string(m.npcidx()) == id)) return &m;
    return nullptr;
}

const msg::NewGuildBattleGuildMember* ownSlot(const msg::NewGuildBattleGuildJoiner* g, const std::string& uid) {
    // An empty uid would otherwise match the first slot that has none.
    if (!g || uid.empty()) return nullptr;
    for (const auto& m : g->playerlist())
        if (m.uid() == uid) return &m;
    return nullptr;
}

long long pendingGain(const msg::NewGuildBattleGuildJoiner* enemy, const std::optional<std::string>& id, long long shownStars) {
    if (!id) return 0;
    const auto* slot = slotById(enemy, *id);
    // With 1 star shown and 3 now, the gain is 2, and flightTags gives 3003, 3002.
    return slot ? slot->defendinfo().star() - shownStars : 0;
}

std::vector<int> flightTags(long long gain) {
    if (gain == 1) return {3003};
    if (gain == 2) return {3003, 3002};
    return {3003, 3002, 3001};
}

std::optional<std::string> phaseLineKey(int phase, int step) {
    const std::string p = "panel_GuildBattlePVPPanel_txt_bm_comment_";
    switch (phase) {
        case 0: return p + "6";
        case 1: return p + "1";
        case 2:
        // Preliminaries have three texts and playoffs two; any other step falls to the last one.
        case 4: return p + (step == 1 ? "13" : step == 2 ? "14" : "15");
        case 3:
        case 5: return p + (step == 1 ? "13" : "14");
        default: return std::nullopt;
    }
}

const char* buyRefusalBeforeAsking(bool inFightWindow, const msg::NewGuildBattleGuildMember* own) {
    if (!inFightWindow) return "panel_GuildBattlePVPPanel_yxs_comment_42";
    // A null slot counts as nothing bought, here and in the two functions below.
    if (own && own->buytimes() != 0) return "panel_GuildBattlePVPPanel_yxs_comment_41";
    return nullptr;
}

const char* buyQuestion(const msg::NewGuildBattleGuildMember* own) {
    return own && own->attackinfo_size() == kFreeAttacks ? "panel_GuildBattlePVPPanel_yxs_comment_39"
                                                        : "panel_GuildBattlePVPPanel_yxs_comment_40";
}

const char* buyRefusalAfterOk(const msg::NewGuildBattleGuildMember* own, int vip, long long gems) {
    // Tested again because the slot may have changed while the question was open.
    if (own && own->buytimes() != 0) return "panel_GuildBattlePVPPanel_buytimes_wind_4";
    if (vip < kBuyVip) return "panel_GuildBattlePVPPanel_buytimes_wind_3";
    if (gems < kAttackPrice) return "panel_GuildBattlePVPPanel_buytimes_wind_2";
    return nullptr;
}

bool recommended(int slot, std::optional<int> tjPos, bool showingOpponent, int slots) {
    if (!showingOpponent || !tjPos || slot < 1 || slot > slots) return false;
    // TJPos 5 marks slots 5, 6 and 7.
    return slot >= *tjPos && slot <= *tjPos + 2;
}

int initialSlot(std::optional<int> tjPos, bool isFirst, const std::string& recallUid, long long recallNpc,
                const msg::NewGuildBattleGuildJoiner* enemy, int slots) {
    if (tjPos && isFirst) {
        // TJPos 20 on a map of 20 slots has no slot after it: the first, as without a recommendation.
        if (*tjPos > kNoRecommendation - 1 || *tjPos + 1 > slots) return 1;
        // The middle of the three slots that recommended() marks.
        return *tjPos + 1;
    }
    if (!recallUid.empty() || recallNpc != 0) {
        if (enemy)
            for (int k = 0; k < enemy->playerlist_size(); ++k) {
                const auto& m = enemy->playerlist(k);
                // The empty and zero guards stop a slot lacking one identity from matching a
                // recall that lacks it too.
                if ((!m.uid().empty() && m.uid() == recallUid) || (m.npcidx() != 0 && m.npcidx() == recallNpc))
                    return k + 1 <= slots ? k + 1 : 1;
            }
        return 1;
    }
    return 1;
}

float clampMapX(float x, float mapWidth, float screenWidth) {
    // A 2000 wide map on a 1000 wide screen moves between -500 and 500. The bounds are in order
    // only if the map is at least as wide as the screen.
    const float lo = screenWidth / 2 - mapWidth / 2, hi = mapWidth / 2 - screenWidth / 2;
    if (x < lo) return lo;
    if (x > hi) return hi;
    return x;
}

SlotLook slotLook(const msg::NewGuildBattleGuildMember& m) {
    SlotLook l;
    // One bought attack with one made gives 3 shells, 2 of them loaded.
    l.shells = kFreeAttacks + (m.buytimes() == 1 ? 1 : 0);
    l.loaded = std::max(0, attacksLeft(m));
    l.stars = std::max(0, std::min(3, m.defendinfo().star()));
    l.threeStarEffects = m.defendinfo().star() == 3;
    return l;
}

int npcRowOf(int npcidx) {
    // 1234 gives row 12; a single digit is its own row.
    const std::string t = std::to_string(npcidx);
    return static_cast<int>(gmNumber(t.substr(0, 2)));
}

const google::protobuf::RepeatedPtrField<msg::NewGuildBattleMatchInfo>* bracketOf(const msg::DseNewGuildBattleMatchInfo& m, int tab) {
    switch (tab) {
        case 1: return &m.guild32();
        case 2: return &m.guild16();
        case 3: return &m.guild8();
        case 4: return &m.guild4();
        case 5: return &m.guild2();
        default: return nullptr;
    }
}

int currentBracketTab(const msg::DseNewGuildBattleMatchInfo& m) {
    for (int tab = 5; tab >= 1; --tab)
        if (bracketOf(m, tab)->size() > 0) return tab;
    return 0;
}

bool canSupport(const msg::DseNewGuildBattleMatchInfo& m, long long ownGuild, long long g, long long supportId) {
    const int tab = currentBracketTab(m);
    // Must come before the loop below, since bracketOf gives nullptr for tab 0.
    if (tab == 0 || supportId != 0) return false;
    bool ownListed = false;
    for (const auto& r : m.guildlist())
        if (gmNumber(r.guildid()) == ownGuild) ownListed = true;
    bool offered = false;
    for (const auto& p : *bracketOf(m, tab)) {
        // Refuses every g, even one already found on offer.
        if (ownListed && ownGuild != 0 && (p.guild1() == ownGuild || p.guild2() == ownGuild)) return false;
        if ((p.guild1() == g && p.guild2() != 0) || (p.guild2() == g && p.guild1() != 0)) offered = true;
    }
    return offered && g != 0;
}

}  // namespace kh::gbpvp
