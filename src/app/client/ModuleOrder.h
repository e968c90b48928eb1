#pragma once
// The fixed module order: the construction order of the client's module set.
// Each entry names a module and its position in the order; loading the order
// constructs the modules one after the other, so that every module's
// load-time effects (Config's font line, LogHelper's platform note, the
// tutorial manager's own registry, the login system's load time) happen in
// the order of the positions. A module named twice loads at its first
// position; a second load of the whole order into the same set does nothing.
//
// The order holds the modules that exist; later layers add their entries at
// their positions (add) before the order is loaded.

#include <functional>
#include <string>
#include <vector>

#include "app/tables/TableEngine.h"
#include "platform/ModuleSet.h"

namespace kh {

// A reward list's entry as the data tables hand it to the screens: the name
// and icon the kit's drop names give, the quality of the drop's row.
library::DataTables::DisplayItem rewardItem(int type, int item, int count);

class ModuleOrder {
public:
    using Loader = std::function<void(ModuleSet&)>;
    struct Entry {
        int position;
        std::string name;
        Loader load;
    };

    static constexpr const char* kStartLine = "===========includes_Init_start==========";
    static constexpr const char* kEndLine = "===========includes_Init_end==========";

    // The entries of every module of this build. Needs AppEnvironment and the
    // platform services in the set when it is loaded.
    static ModuleOrder standard();

    void add(int position, std::string name, Loader load);
    // Loads the order into set once; a second call on the same set does nothing.
    void load(ModuleSet& set) const;
    // Entry names in load order.
    std::vector<std::string> names() const;
    // The entries as they were added.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace kh
