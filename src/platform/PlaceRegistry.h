#pragma once
// The registry of the places' openers (Places.h): a module added with the
// ports (`addPortModules`), before every feature. Openers and adders reach it
// through `places::open` and `places::add`; only the ports and the tests
// that ask whether a place has an opener name it.

#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/PlaceOpeners.h"
#include "platform/PlaceType.h"
#include "platform/ModuleSet.h"

namespace kh::places {

class Registry : public Module<Registry> {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    template <PlaceType P>
    bool has() const {
        return hasOpener(typeid(P));
    }

    void addOpener(std::type_index type, std::string_view name, detail::PlaceOpener open);
    bool hasOpener(std::type_index type) const;
    // Runs the place's opener; a place nobody registered is reported as an
    // unbound call and leaves the answer as it was.
    void openWith(std::type_index type, std::string_view name, const void* place, void* answer) const;

private:
    struct Openers;
    std::unique_ptr<Openers> openers_;
};

}  // namespace kh::places
