#pragma once
// The fixed tables of the guided tutorial, by talk key: where the pointer
// arrow sits, which portraits and locale lines a step's dialogue has, and the
// analytics mark text that a mark key sends. Filled once, never changed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

class TutorialTables {
public:
    static constexpr int ArrowUp = 1, ArrowDown = 2, ArrowLeft = 3, ArrowRight = 4;

    struct Talk {
        std::vector<int> portraits;         // one code per line
        std::vector<std::string> localeKeys;  // one locale key per line
    };

    // The arrow placement of a talk key; a key without one takes the left.
    static int arrow(std::string_view talkKey);
    // The dialogue of a talk key; nullptr for a step without one.
    static const Talk* talk(std::string_view talkKey);
    // The mark text sent for a mark key; none for a key without a row.
    static std::optional<std::string> mark(std::string_view markKey);
    // Sizes, for the tests of the tables themselves.
    static std::size_t arrowCount();
    static std::size_t talkCount();
    static std::size_t markCount();
};

}  // namespace kh
