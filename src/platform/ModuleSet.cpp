#include "platform/ModuleSet.h"

#include <algorithm>

#include "platform/Port.h"

#include <cstdlib>
#include <cstdio>

namespace kh {

namespace {
ModuleSet* g_current = nullptr;
}

ModuleSet::ModuleSet() {
    if (g_current != nullptr) {
        // Two live sets would make every instance() ambiguous.
        std::fprintf(stderr, "ModuleSet: a second module set was created while one is alive\n");
        std::abort();
    }
    g_current = this;
}

ModuleSet::~ModuleSet() {
    while (!entries_.empty()) {
        auto destroy = std::move(entries_.back().destroy);
        entries_.pop_back();
        destroy();
    }
    // Ports that outlive the set (members of objects it does not own) leave it.
    for (PortBase* p : ports_) p->set_ = nullptr;
    g_current = nullptr;
}

ModuleSet* ModuleSet::current() { return g_current; }

PortBase::PortBase(std::string name) : name_(std::move(name)), set_(g_current) {
    if (set_ != nullptr) set_->ports_.push_back(this);
}

PortBase::~PortBase() {
    if (set_ == nullptr) return;
    auto& list = set_->ports_;
    if (auto it = std::find(list.rbegin(), list.rend(), this); it != list.rend()) list.erase(std::next(it).base());
}

int PortCalls::count(std::string_view call) const {
    int n = 0;
    for (const auto& c : calls_)
        if (c == call || (c.size() > call.size() && c.compare(0, call.size(), call) == 0 && c[call.size()] == '('))
            ++n;
    return n;
}

}  // namespace kh
