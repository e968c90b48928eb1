#pragma once
// Layout tables: the description of a screen, dialog or list row as a tree
// of named nodes, and the loader that builds display nodes from it.
//
// File format (res/normal/layout/<name>.lua):
//   -- comment lines
//   local layout = {
//     children = {
//       { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
//       { name = "btn_ok", type = "node", x = 120, y = -120, children = { ... } },
//     },
//   }
//   return layout
// Values: double-quoted UTF-8 strings (a byte may be written \ddd in decimal;
// bytes that are not valid UTF-8 are kept as they stand and drawn as
// replacement characters, never a parse error),
// numbers (-55.00, 27.75), 0xRRGGBBAA colours and, for `children`, a nested
// list of nodes. Commas may follow the last element of a list.
//
// The loader reads each layout once per process and keeps the record; it
// writes the defaults of x, y and alpha and the corrections of the special
// frame images and close buttons back into it, so every later build has the
// same geometry.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/Button.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

struct LayoutEntry;
using LayoutList = std::vector<std::shared_ptr<LayoutEntry>>;
using LayoutValue = std::variant<double, std::string, LayoutList>;

// The fields of one layout node by key, in key order, as one short list: a
// node holds a handful of fields and the loader keeps every layout it has
// read, so a tree node per field would take about twice the memory.
class LayoutFields {
public:
    using value_type = std::pair<std::string, LayoutValue>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return entries_.capacity(); }
    iterator find(const std::string& key);
    const_iterator find(const std::string& key) const;
    std::size_t count(const std::string& key) const { return find(key) != end() ? 1 : 0; }
    // The value of the key, added as 0 when missing (as a map's).
    LayoutValue& operator[](const std::string& key);
    // Keeps room for exactly `room` more fields (the list grows by doubling while it is read).
    void settle(std::size_t room);

private:
    std::vector<value_type> entries_;
};

// One node of a layout table: its fields by key.
struct LayoutEntry {
    LayoutFields fields;
    int line = 0;

    bool has(const std::string& key) const { return fields.count(key) != 0; }
    std::optional<double> number(const std::string& key) const;
    std::optional<std::string> text(const std::string& key) const;
    const LayoutList* list(const std::string& key) const;
};

// The result of parsing a layout file: the record, or an error with the
// file, line and column.
struct LayoutParseResult {
    std::shared_ptr<LayoutEntry> layout;
    std::string error;
};

LayoutParseResult parseLayout(const std::string& text, const std::string& fileName);

// A container built from the root or from a `node` entry: it keeps an index
// of its named direct children; the root also keeps an index of every named
// node of the tree.
class LayoutNode : public engine::Node {
public:
    std::string typeName() const override { return "Node"; }
    // The last direct child of that name; on the root, failing that, the
    // first node of that name anywhere in the tree (descendants of a
    // container come before the container, siblings in list order).
    engine::Node::Ptr getChild(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> getChildAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChild(name));
    }
    // The container found by name (nested lookups: getNode("btn_ok")->getChild("txt_name")).
    LayoutNode* getNode(const std::string& name) const { return dynamic_cast<LayoutNode*>(getChild(name).get()); }
    // Walks a node path one name at a time ("item_1/item_count/txt_num"):
    // each name is looked up with getChild on the container found before it.
    // nullptr when a name is missing or a step is not a container.
    engine::Node::Ptr findPath(const std::string& path) const;

private:
    friend class LayoutLoader;
    bool root_ = false;
    std::map<std::string, std::weak_ptr<engine::Node>> direct_;
    std::map<std::string, std::weak_ptr<engine::Node>> tree_;
};

// The button-type tag of push buttons: 0 plain, 1 close button, 2 battle button.
int getButtonType(const engine::Node& button);
void setButtonType(engine::Node& button, int type);

// A clipping node that shows its children only inside `rect` (its own
// coordinates), anchored at its origin, sized as the rectangle, with the
// rectangle kept as its `clippingRegion` property.
engine::Node::Ptr clippingNode(const engine::Rect& rect);

class LayoutLoader : public Module<LayoutLoader> {
public:
    // Builds the layout of `path` (LAYOUT_PATH of Config + the layout name);
    // nullptr when the file is missing, does not parse or holds no node
    // (logged with file, line and column); of a file that is there but
    // cannot be read, the player is told once that its screen cannot be
    // shown, with the file's name.
    static std::shared_ptr<LayoutNode> load(const std::string& path);
    // load() for a list row of the given size, centred on the table's
    // origin: a text that would cross the row's top or bottom edge (where
    // the next row is drawn over it) moves in until all of its line box is
    // inside the row. A reward cell's name moved so keeps its count tag's
    // place above it and is drawn over its icon.
    static std::shared_ptr<LayoutNode> loadRow(const std::string& path, engine::Size row);

    // The kept record of a layout (read on first use).
    std::shared_ptr<LayoutEntry> record(const std::string& path, std::string* error = nullptr);
    // Number of layout files read so far (each is read once).
    int filesRead() const { return filesRead_; }

private:
    std::shared_ptr<LayoutNode> build(LayoutEntry& layout);
    void fillList(LayoutNode& container, const LayoutList* entries, int windowType, LayoutNode& root);
    engine::Node::Ptr buildEntry(LayoutEntry& e, int& windowType, LayoutNode& root);
    static void centreCaptionsOnButtons(engine::Node& container);
    // Moves each window close button of a built table, and its title, all inside the screen.
    static void keepWindowEdgesOnScreen(LayoutNode& root, const std::vector<engine::Button*>& closes);

    // Tells the player that the screen of a layout that cannot be read cannot be shown.
    void tellCannotShow(const std::string& path);

    std::map<std::string, std::shared_ptr<LayoutEntry>> cache_;
    std::map<std::string, std::string> unreadable_;  // layout path to its damaged file
    std::set<std::string> told_;
    bool telling_ = false;
    int filesRead_ = 0;
    std::vector<engine::Button*> closes_;  // the close buttons of the table being built
};

}  // namespace kh
