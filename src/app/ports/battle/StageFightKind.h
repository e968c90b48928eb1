#pragma once

namespace kh::ports {

// A campaign fight asked of the server: a stage, a stage's sweep, an elite
// stage's sweep, or an elite stage (its campaign). A normal stage's first
// clear names the experience and gold its result screen shows.
enum class StageFightKind { Stage, Sweep, EliteSweep, Elite };

}  // namespace kh::ports
