/*
 * Anchors and actions share one registry keyed by name; each adder fills one callable of the
 * record and leaves the other empty.
 */
#include "app/ports/TutorialAnchors.h"
#include "app/ports/TutorialAnchorLookup.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addTutorialAnchor(std::string name, std::function<engine::Node*()> find) {
    records<TutorialAnchor>().add({std::move(name), [find = std::move(find)](int) { return find(); }, {}});
}

// An action added under an anchor's name replaces that whole record, so the control's find is lost
// with it.
void addTutorialAction(std::string name, std::function<void()> act) {
    records<TutorialAnchor>().add({std::move(name), {}, [act = std::move(act)](int) { act(); }});
}

engine::Node* findTutorialAnchor(const std::string& name, int which) {
    const auto* a = records<TutorialAnchor>().find(name);
    // A record made by addTutorialAction has an empty find, and calling an empty std::function
    // would throw.
    return a && a->find ? a->find(which) : nullptr;
}

void runTutorialAnchor(const std::string& name, int which) {
    const auto* a = records<TutorialAnchor>().find(name);
    if (a && a->act) a->act(which);
}

}  // namespace kh::ports
