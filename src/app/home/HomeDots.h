#pragma once
// Which of the home port's controls show a feature's state: a state told
// changed (ports::StateChanged) redraws the records of those controls.

#include <string>
#include <vector>

namespace kh {

// The offers (their records' keys) whose dots read the named state, in the
// order they are redrawn; none for a state the port does not show.
const std::vector<std::string>& homeOffersShowing(const std::string& state);

// Redraws the controls that show the state.
void redrawHomeControlsShowing(const std::string& state);

}  // namespace kh
