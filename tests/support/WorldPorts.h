#pragma once
// The ports modules as a test world adds them, in a source of its own: the
// worlds' headers, which many tests include, then do not recompile all of
// those tests when the ports' module list changes.

namespace kh {
class ModuleSet;
}  // namespace kh

namespace kh::test {

// Adds every feature's ports module to the world's set, as the client's
// order does (ports::addPortModules).
void addWorldPorts(ModuleSet& set);

}  // namespace kh::test
