/*
 * Describes how the files of the scripted battles and the virtual goods fill their row types.
 * Ships and goods map one column to one field, while the two round tables hand their remaining
 * columns to readTargets, which builds a row's target list. The round records later look up ships
 * for their maximum hit points, so the ship table has to be available before the rounds are
 * loaded.
 */
#include "app/tables/VirtualBattleTables.h"

namespace kh {

using library::Schema;

const Schema<VirtualBattleShipDataLib>& VirtualBattleShipDataLib::schema() {
    using T = VirtualBattleShipDataLib;
    // buildFleets picks the side by id range, not by isMine; position then decides between line
    // and bench for the player's ships.
    static const auto s = Schema<T>("VirtualBattleShipDataLib", "virtualBattleShipData.txt")
                          .col(1, &T::id)
                          .col(2, &T::isMine)
                          .localised(3, &T::name)
                          .col(4, &T::quality)
                          .col(5, &T::shipType)
                          .col(6, &T::modelId)
                          .col(7, &T::hp)
                          .col(8, &T::speed)
                          .col(9, &T::isCaptain)
                          .col(10, &T::position);
    return s;
}

const Schema<VirtualBattleRoundDataLib>& VirtualBattleRoundDataLib::schema() {
    using T = VirtualBattleRoundDataLib;
    // Loading is left to the battle set-up instead of first use, which is why getRoundData tests
    // isLoaded() before it touches the derived record.
    static const auto s = Schema<T>("VirtualBattleRoundDataLib", "virtualBattleRoundData.txt")
                          .col(1, &T::id)
                          .col(2, &T::round)
                          .col(3, &T::action)
                          .col(4, &T::actionId)
                          .col(5, &T::skill)
                          .noLazyLoad()
                          .then(readTargets);
    return s;
}

const Schema<VirtualBattleRoundDataNewLib>& VirtualBattleRoundDataNewLib::schema() {
    using T = VirtualBattleRoundDataNewLib;
    // Same five columns as the first battle's table, but its readTargets also takes bench numbers
    // from column 10, and loading on first use stays allowed.
    static const auto s = Schema<T>("VirtualBattleRoundDataNewLib", "virtualBattleRoundDataNew.txt")
                          .col(1, &T::id)
                          .col(2, &T::round)
                          .col(3, &T::action)
                          .col(4, &T::actionId)
                          .col(5, &T::skill)
                          .then(readTargets);
    return s;
}

const Schema<VirtualDataLib>& VirtualDataLib::schema() {
    using T = VirtualDataLib;
    static const auto s = Schema<T>("VirtualDataLib", "virtualData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::quality)
                          .col(4, &T::type)
                          .col(5, &T::value)
                          .col(6, &T::icon)
                          .localised(7, &T::desc);
    return s;
}

}  // namespace kh
