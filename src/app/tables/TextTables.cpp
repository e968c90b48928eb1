#include "app/tables/TextTables.h"

namespace kh {

using library::Schema;

const Schema<MailDataLib>& MailDataLib::schema() {
    using T = MailDataLib;
    static const auto s = Schema<T>("MailDataLib", "mailData.txt")
                          .col(1, &T::id)
                          .col(2, &T::type)
                          .localised(3, &T::conent)
                          .col(10, &T::color)
                          .col(11, &T::newType);
    return s;
}

const Schema<SystemCastDataLib>& SystemCastDataLib::schema() {
    using T = SystemCastDataLib;
    static const auto s = Schema<T>("SystemCastDataLib", "systembroadcast.txt")
                          .col(1, &T::id)
                          .localised(2, &T::content)
                          .localised(3, &T::param)
                          .col(4, &T::color)
                          .col(5, &T::isSys);
    return s;
}

const Schema<PlayerNameDataLib>& PlayerNameDataLib::schema() {
    using T = PlayerNameDataLib;
    static const auto s = Schema<T>("PlayerNameDataLib", "namePlayerData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::nametype)
                          .col(4, &T::wordnumber)
                          .col(5, &T::sex)
                          .col(6, &T::firstmatch);
    return s;
}

const Schema<NameCheckDataLib>& NameCheckDataLib::schema() {
    using T = NameCheckDataLib;
    static const auto s = Schema<T>("NameCheckDataLib", "CheckNameData.txt")
                          .col(1, &T::id)
                          .col(2, &T::name);
    return s;
}

}  // namespace kh
