/*
 * Opens a library, looks up its functions and keeps the first reason that makes it unusable. After
 * a failed open, symbol() returns null without adding a reason, so the load error remains the one
 * reported.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace kh::platform {

namespace {

// "libcurl.so.4" -> "libcurl": the name reasons are given under.
std::string labelOf(const char* soname) {
    std::string label(soname);
    // Without ".so" in the name, find gives npos and the whole name is kept.
    return label.substr(0, label.find(".so"));
}

}  // namespace

SharedLibrary::SharedLibrary(const char* soname) : label_(labelOf(soname)) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        // Reading dlerror clears it, so the message is fetched once.
        const char* why = dlerror();
        error_ = label_ + ": " + (why != nullptr ? why : "cannot be loaded");
    }
}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr && !kept_) dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name) {
    if (handle_ == nullptr) return nullptr;
    void* fn = dlsym(handle_, name);
    if (fn == nullptr) fail(std::string("no ") + name);
    return fn;
}

void SharedLibrary::fail(const std::string& why) {
    if (error_.empty()) error_ = label_ + ": " + why;
}

}  // namespace kh::platform
