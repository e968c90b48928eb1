/*
 * Builds random role names by joining a family name and a given name drawn from per-sex lists.
 * init must fill those lists first, since with empty lists every request ends in a numbered name.
 * Each draw remembers its position, and the given-name step reads the family position just drawn,
 * so the family draw comes first.
 */
#include "app/services/PlayerNameSystem.h"

#include <chrono>
#include <memory>
#include <random>

#include "app/tables/TextTables.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh {

PlayerNameSystem::PlayerNameSystem() {
    auto engine = std::make_shared<std::mt19937>(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Copies of this function share one engine through the pointer, so they continue a single
    // sequence.
    random = [engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*engine); };
}

void PlayerNameSystem::init() {
    if (built_) return;
    built_ = true;
    std::vector<std::pair<int, NameRow>> given;
    // Ids must run from 1 without a gap, as the first missing id ends the load.
    for (int id = 1;; ++id) {
        auto row = PlayerNameDataLib::getNameDataById(id);
        if (!row) break;
        NameRow r{row->id, row->name, row->wordnumber, row->firstmatch};
        if (row->nametype == 1) {
            // Sex 1 puts a row in both lists, 2 in the male one, 3 in the female one.
            if (row->sex == 1 || row->sex == 2) familyMale.push_back(r);
            if (row->sex == 1 || row->sex == 3) familyFemale.push_back(r);
        } else if (row->nametype == 2) {
            given.emplace_back(row->sex, r);
        }
    }
    for (const auto& [s, r] : given) {
        if (s == 1 || s == 2) givenMale.push_back(r);
        if (s == 1 || s == 3) givenFemale.push_back(r);
    }
}

// Positions count from 1, and 0 means the list is empty.
int PlayerNameSystem::drawPosition(int n, int last) const {
    if (n <= 0) return 0;
    if (n == 1) return 1;  // nothing else to move to
    int pos = last;
    while (pos == last) pos = random(1, n);
    return pos;
}

void PlayerNameSystem::getFamilyName() {
    const auto& list = sex == 2 ? familyMale : familyFemale;
    const int pos = drawPosition(static_cast<int>(list.size()), lastFamily);
    if (pos == 0) {
        familyName.clear();
        familyLength = 0;
        return;
    }
    lastFamily = pos;
    familyName = list[static_cast<std::size_t>(pos - 1)].name;
    familyLength = list[static_cast<std::size_t>(pos - 1)].wordnumber;
}

void PlayerNameSystem::getPlayerName() {
    const auto& families = sex == 2 ? familyMale : familyFemale;
    const NameRow* family = lastFamily >= 1 && lastFamily <= static_cast<int>(families.size())
                                ? &families[static_cast<std::size_t>(lastFamily - 1)]
                                : nullptr;
    if (family && family->firstmatch != 0 && !checkFMList(lastFamily)) {
        // Marked before the lookup, so a pairing is tried once even if its row is missing or the
        // name proves too long.
        pairingsUsed.insert(lastFamily);
        // A pairing whose row is missing falls to a random draw.
        if (auto row = PlayerNameDataLib::getNameDataById(family->firstmatch)) {
            givenName = row->name;
            givenLength = row->wordnumber;
            return;
        }
    }
    if (sex != 2 && sex != 3) return;
    const auto& list = sex == 2 ? givenMale : givenFemale;
    // A reference, so the new position is stored for the right sex.
    int& last = sex == 2 ? lastGivenMale : lastGivenFemale;
    const int pos = drawPosition(static_cast<int>(list.size()), last);
    if (pos == 0) {
        givenName.clear();
        givenLength = 0;
        return;
    }
    last = pos;
    givenName = list[static_cast<std::size_t>(pos - 1)].name;
    givenLength = list[static_cast<std::size_t>(pos - 1)].wordnumber;
}

std::string PlayerNameSystem::getPalyerChooseName() {
    for (int i = 0; i < kTries; ++i) {
        getFamilyName();
        getPlayerName();
        if (familyName.empty() || givenName.empty()) break;
        // Lengths come from the table and leave out the dot: 7 + 7 passes, 7 + 8 draws again.
        if (familyLength + givenLength < kMostLetters) return familyName + "." + givenName;
    }
    // The table cannot give a name by the rules: a numbered one.
    const long long number = random(1000, 9999);
    return Config_LocaleText::instance().lang("PlayerNameSystem_numbered", {number});
}

}  // namespace kh
