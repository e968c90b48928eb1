/*
 * Writes a node tree as indented text by walking it depth first, each node adding its own extras
 * through describe() before its line ends. The opacity shown is the node's own, without its
 * ancestors' cascade.
 */
#include "engine/NodeDump.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"

namespace kh::engine {

namespace {

std::string num(float v) {
    char buf[32];
    // Values within 0.001 of a whole number print as integers, hiding float noise: 9.9996 gives
    // 10, while 10.5 gives 10.50.
    if (std::fabs(v - std::round(v)) < 1e-3f) std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::lround(v)));
    else std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

void dump(const Node& n, int depth, bool visibleOnly, std::string& out) {
    if (visibleOnly && !n.isVisible()) return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += n.typeName();
    if (!n.getName().empty()) out += " name=" + n.getName();
    out += " pos=(" + num(n.getPositionX()) + "," + num(n.getPositionY()) + ")";
    const auto s = n.getContentSize();
    out += " size=(" + num(s.width) + "," + num(s.height) + ")";
    out += " z=" + std::to_string(n.getLocalZOrder());
    out += " visible=" + std::string(n.isVisible() ? "1" : "0");
    out += " opacity=" + std::to_string(n.getOpacity());
    n.describe(out);
    out += "\n";
    // getChildren() sorts first, so siblings appear in draw order.
    for (const auto& c : n.getChildren()) dump(*c, depth + 1, visibleOnly, out);
}

}  // namespace

std::string dumpNodeTree(const Node& root, bool visibleOnly) {
    std::string out;
    dump(root, 0, visibleOnly, out);
    return out;
}

}  // namespace kh::engine
