/*
 * Keeps compiled programs by name and looks up uniforms in a sprite's state. getOrCompile() tries
 * the programs already registered, then the names that failed, and only then asks the backend to
 * compile.
 */
#include "engine/ShaderProgram.h"

#include "engine/Backend.h"
#include "platform/Log.h"

namespace kh::engine {

const UniformValue* ProgramState::find(const std::string& name) const {
    for (const auto& u : uniforms)
        if (u.name == name) return &u;
    return nullptr;
}

std::shared_ptr<const Program> ProgramCache::get(const std::string& name) const {
    auto it = programs_.find(name);
    return it != programs_.end() ? it->second : nullptr;
}

bool ProgramCache::available(std::string* why) const { return backend_.programsAvailable(why); }

std::shared_ptr<const Program> ProgramCache::getOrCompile(const std::string& name, const ProgramSource& source) {
    // A known name wins over the text: source is ignored when a program is already registered
    // under it.
    if (auto known = get(name)) return known;
    if (failed_.count(name) != 0) return nullptr;
    std::string error;
    auto handle = backend_.compileProgram(source, error);
    if (!handle) {
        const std::string line = "shader program " + name + ": " + error;
        platform::logError(line);
        // Remembering the name stops a sprite that asks again from recompiling and logging the
        // same error.
        failed_[name] = line;
        return nullptr;
    }
    auto program = std::make_shared<const Program>(name, std::move(handle));
    programs_[name] = program;
    platform::logInfo("shader program " + name + " compiled");
    return program;
}

}  // namespace kh::engine
