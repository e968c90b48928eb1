#pragma once
// The project's libraries as the build configured them: the layer list CMake
// writes into the build folder (kh_write_layers in cmake/KeelHaven.cmake),
// one library a line with its kind, folder, link line, sources and generated
// headers. The source tests (layering, wiring, coupling) read it instead of
// keeping their own copy of the layers.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kh::test {

struct Library {
    std::string name;                    // the CMake target, "kh_shell"
    std::string kind;                    // "layer", "feature" or "root"
    std::string folder;                  // relative to the checkout, "src/app/home"
    std::vector<std::string> links;      // the target's own link line (every item)
    std::set<std::string> sources;       // its sources, relative to the checkout
    std::set<std::string> generated;     // names of the generated headers it compiles
    // The folder's last part, the name a feature goes by ("home").
    std::string folderName() const;
};

class LayerList {
public:
    // The list of the build folder the tests run from (binaryDir()); an
    // empty list and `error` set when it cannot be read.
    static const LayerList& ofBuild();
    explicit LayerList(const std::string& text);

    const std::vector<Library>& libraries() const { return libraries_; }
    const Library* find(const std::string& name) const;
    // The features, in the order the build lists them.
    std::vector<const Library*> features() const;

    // The library a file of the checkout belongs to (path relative to the
    // checkout), nullptr for none: the library listing it as a source, else
    // the one whose folder holds it most closely; where two libraries share
    // that folder, the one with a source its name begins with.
    const Library* ofFile(const std::string& relative) const;
    // The library an include names: a file below src/ (the include root), a
    // generated header, or a file at the top of a library's folder.
    const Library* ofInclude(const std::string& include) const;
    // The library and everything it is built on (its link line, closed).
    std::set<std::string> reach(const std::string& name) const;

    std::string error;

private:
    std::vector<Library> libraries_;
};

// The lines of a file; empty when it cannot be read.
std::vector<std::string> readLines(const std::string& path);

}  // namespace kh::test
