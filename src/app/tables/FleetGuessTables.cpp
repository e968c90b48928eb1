/*
 * Maps the five ship race files to their row classes and registers those classes. Each schema()
 * builds its column map once, in a function-local static, and returns the same object by reference
 * from then on. The numbers in col() and localised() are columns of the file, so a column moved
 * there has to be moved here too. The ref() entries record that a field names something in another
 * table, such as a ship model or a gift package.
 */
#include "app/tables/FleetGuessTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

const Schema<FleetGuessBaseDataLib>& FleetGuessBaseDataLib::schema() {
    using T = FleetGuessBaseDataLib;
    // Column 8 is not mapped, so the numbers jump from 7 to 9. Closing the gap would fill maxhp,
    // minhp and fireTimes from the wrong columns.
    static const auto s = Schema<T>("FleetGuessBaseDataLib", "FleetsGuessBase.txt")
                              .col(1, &T::id)
                              .col(2, &T::enabled)
                              .col(3, &T::reqLevel)
                              .col(4, &T::startGuessTime)
                              .col(5, &T::startRaceTime)
                              .col(6, &T::startDashTime)
                              .col(7, &T::endRaceTime)
                              .col(9, &T::maxhp)
                              .col(10, &T::minhp)
                              .col(11, &T::fireTimes);
    return s;
}

const Schema<FleetGuessDataLib>& FleetGuessDataLib::schema() {
    using T = FleetGuessDataLib;
    // Column 3 is left unread, which puts modelId at 4.
    static const auto s = Schema<T>("FleetGuessDataLib", "FleetsGuess.txt")
                              .col(1, &T::id)
                              .localised(2, &T::shipName)
                              .col(4, &T::modelId)
                              .ref(&T::modelId, "ShipModelDataLib", "modelId");
    return s;
}

const Schema<FleetGuessRewardDataLib>& FleetGuessRewardDataLib::schema() {
    using T = FleetGuessRewardDataLib;
    // The gift id stands for a whole package: GiftDataLib can hold several rows with that id, one
    // per item.
    static const auto s = Schema<T>("FleetGuessRewardDataLib", "FleetsGuessReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<FleetGuessShowDataLib>& FleetGuessShowDataLib::schema() {
    using T = FleetGuessShowDataLib;
    // guess is read as it stands in the file, while guessText goes through localised().
    static const auto s = Schema<T>("FleetGuessShowDataLib", "FleetsGuessShow.txt")
                              .col(1, &T::id)
                              .col(2, &T::guess)
                              .localised(3, &T::guessText);
    return s;
}

const Schema<FleetGuessTextDataLib>& FleetGuessTextDataLib::schema() {
    using T = FleetGuessTextDataLib;
    static const auto s = Schema<T>("FleetGuessTextDataLib", "FleetsGuessText.txt")
                              .col(1, &T::id)
                              .localised(2, &T::textRand)
                              .localised(3, &T::textHit);
    return s;
}

// Names each table of this family; a new class needs its line here as well as a schema.
void library::addFleetGuessTables(library::TableRegistry& r) {
    r.add<FleetGuessBaseDataLib>();
    r.add<FleetGuessDataLib>();
    r.add<FleetGuessRewardDataLib>();
    r.add<FleetGuessShowDataLib>();
    r.add<FleetGuessTextDataLib>();
}

}  // namespace kh
