/*
 * Turns layout tables, Lua-like text of the form `layout = { ... } return layout`, into trees of
 * engine nodes. A load finds the table's record in a cache, or reads and parses the copies of the
 * file until one is good, and then builds a fresh node tree from that record. The records are
 * shared between loads and the build writes defaults and computed positions back into them, so a
 * field may hold a value that its file never had. Entries are built in table order, and this order
 * matters: a window frame sprite decides where a close button after it stands. Corrections that
 * need finished neighbours, such as captions on buttons and window edges on the screen, run once a
 * container or the whole tree is filled.
 */
#include "app/kit/LayoutLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iterator>

#include "app/kit/GlobalSystem.h"
#include "app/kit/AudioManager.h"
#include "app/kit/ResourcePath.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/CheckBox.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

// ---- record access ----

namespace {
// The order the fields are kept in. Both finds and `operator[]` search with it by halving, so an
// entry put in anywhere but its sorted place would make other keys unfindable.
constexpr auto byKey = [](const LayoutFields::value_type& field, const std::string& key) { return field.first < key; };
}

// The search gives the first key not less than the wanted one, which may be a different key:
// looking for "b" among "a" and "c" lands on "c". Hence the second comparison before a hit is
// reported.
LayoutFields::iterator LayoutFields::find(const std::string& key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, byKey);
    return it != entries_.end() && it->first == key ? it : entries_.end();
}

LayoutFields::const_iterator LayoutFields::find(const std::string& key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, byKey);
    return it != entries_.end() && it->first == key ? it : entries_.end();
}

// Inserts an empty value at the sorted place when the key is new, which also keeps each key
// single. An insertion can move the other entries, so references, iterators and list pointers
// taken from the same record earlier must not be used after it.
LayoutValue& LayoutFields::operator[](const std::string& key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, byKey);
    if (it == entries_.end() || it->first != key) it = entries_.emplace(it, key, LayoutValue{});
    return it->second;
}

// Moves the fields into a vector reserved for their number plus `room`, dropping the spare
// capacity left by growing while parsing. Three fields with a room of 2 get space for five.
// Iterators taken before are no longer valid.
void LayoutFields::settle(std::size_t room) {
    std::vector<value_type> exact;
    exact.reserve(entries_.size() + room);
    std::move(entries_.begin(), entries_.end(), std::back_inserter(exact));
    entries_ = std::move(exact);
}

// Also takes a number written as a string, but only if the whole string is one: "12" gives 12,
// while "12px" and an empty string give nothing, as does a list.
std::optional<double> LayoutEntry::number(const std::string& key) const {
    auto it = fields.find(key);
    if (it == fields.end()) return std::nullopt;
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    if (auto* s = std::get_if<std::string>(&it->second)) {
        char* end = nullptr;
        double v = std::strtod(s->c_str(), &end);
        if (end != s->c_str() && *end == '\0') return v;
    }
    return std::nullopt;
}

// Unlike `number`, this converts nothing: a field written as a bare number has no text.
std::optional<std::string> LayoutEntry::text(const std::string& key) const {
    auto it = fields.find(key);
    if (it == fields.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

// The pointer leads into this record's own storage and is null for a missing field or one of
// another kind. It holds until the record gains a field or this one is replaced.
const LayoutList* LayoutEntry::list(const std::string& key) const {
    auto it = fields.find(key);
    if (it == fields.end()) return nullptr;
    return std::get_if<LayoutList>(&it->second);
}

// ---- parser ----

namespace {

// A recursive descent parser over one text: `record`, `value` and `nodeList` call each other as
// the tables nest. Each returns false on failure and its caller passes that straight up, so
// parsing stops at the first error.
class Parser {
public:
    Parser(const std::string& text, const std::string& file) : s_(text), file_(file) {}

    LayoutParseResult run() {
        LayoutParseResult r;
        // Editors on some systems start a UTF-8 file with a byte-order mark.
        if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = lineStart_ = 3;
        skip();
        // local layout = { ... }   or   layout = { ... }
        std::string word = ident();
        // The word `local` is optional; with or without it, the next name has to be `layout`.
        if (word == "local") {
            skip();
            word = ident();
        }
        if (word != "layout") return fail("expected 'layout = {'");
        skip();
        if (!eat('=')) return fail("expected '=' after 'layout'");
        skip();
        auto rec = std::make_shared<LayoutEntry>();
        rec->line = line_;
        // The error was already noted where it arose, with its own line and column, so it only has
        // to be handed out.
        if (!record(*rec)) return result();
        rec->fields.settle(0);  // the table itself is never a node: no defaults go into it
        skip();
        if (ident() != "return") return fail("expected 'return layout'");
        skip();
        if (ident() != "layout") return fail("expected 'return layout'");
        skip();
        // Spaces and comments may follow the closing statement, but nothing else may, not even a
        // semicolon.
        if (pos_ < s_.size()) return fail("unexpected text after 'return layout'");
        r.layout = std::move(rec);
        return r;
    }

private:
    // Keeps the first error only, placed where the cursor stands at that moment, in the form
    // `file:line:column: what`. Callers further up can therefore fail again without hiding the
    // cause.
    LayoutParseResult fail(const std::string& what) {
        if (error_.empty())
            error_ = file_ + ":" + std::to_string(line_) + ":" + std::to_string(column()) + ": " + what;
        return result();
    }
    // A result without a layout; the empty pointer is what tells callers that parsing failed.
    LayoutParseResult result() {
        LayoutParseResult r;
        r.error = error_;
        return r;
    }
    bool failed(const std::string& what) {
        fail(what);
        return false;
    }
    // Counts bytes from 1, so a tab is one column and a multi-byte character several. With a
    // byte-order mark the count starts after it.
    int column() const { return static_cast<int>(pos_ - lineStart_) + 1; }

    // Past the mark, the cursor moves only through here, one byte at a time, which keeps the line
    // and column of the error messages right. The caller has checked that a byte is left.
    void advance() {
        if (s_[pos_] == '\n') {
            ++line_;
            lineStart_ = pos_ + 1;
        }
        ++pos_;
    }
    // Passes over white space and `--` comments. A comment ends at its line's end even if it opens
    // with `--[[`, so the lines below such an opening are parsed as content.
    void skip() {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                advance();
            } else if (c == '-' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '-') {
                while (pos_ < s_.size() && s_[pos_] != '\n') advance();
            } else {
                break;
            }
        }
    }
    bool eat(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            advance();
            return true;
        }
        return false;
    }
    bool peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    // Returns an empty string when no name starts here, which the comparisons in `run` then
    // reject. It would accept a leading digit, so `record` checks the first character itself.
    std::string ident() {
        std::string out;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) {
            out += s_[pos_];
            advance();
        }
        return out;
    }

    // { key = value, ... }
    bool record(LayoutEntry& rec) {
        // Screens nest a handful of levels; a table nested deeper than this is
        // not a layout, and following it would exhaust the stack.
        struct Depth {
            // Tied to the scope so that each of the many ways out of `record` lowers the count
            // again.
            int& d;
            explicit Depth(int& v) : d(++v) {}
            ~Depth() { --d; }
        } depth(depth_);
        // The outermost table counts as 1, so 64 nested records are read and the 65th is refused.
        if (depth_ > kMaxDepth) return failed("nested too deeply");
        if (!eat('{')) return failed("expected '{'");
        for (;;) {
            skip();
            // Reached at the start and again after each comma, so both an empty record and a comma
            // before the closing brace are accepted.
            if (eat('}')) return settled(rec);
            if (pos_ >= s_.size()) return failed("unterminated record");
            if (!(std::isalpha(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
                return failed("expected a key");
            std::string key = ident();
            skip();
            if (!eat('=')) return failed("expected '=' after '" + key + "'");
            skip();
            LayoutValue v;
            if (!value(v)) return false;
            // A key written twice keeps its last value.
            rec.fields[key] = std::move(v);
            skip();
            if (eat(',')) continue;
            skip();
            if (eat('}')) return settled(rec);
            return failed("expected ',' or '}'");
        }
    }
    // A record read whole keeps its fields in a list of their size, with
    // room for the defaults the loader writes back into it at its first build.
    static bool settled(LayoutEntry& rec) {
        // One place for each default that `fillList` will have to add. A record that has `x` but
        // neither `y` nor `alpha` gets a room of 2.
        std::size_t room = 0;
        for (const char* key : {"x", "y", "alpha"}) room += rec.has(key) ? 0 : 1;
        rec.fields.settle(room);
        return true;
    }

    // { {node}, {node}, ... }
    bool nodeList(LayoutList& out) {
        // Elements can only be records, so a bare number or string in the list fails on the
        // missing brace. On failure `out` may be partly filled; `value` then throws it away.
        if (!eat('{')) return failed("expected '{'");
        for (;;) {
            skip();
            if (eat('}')) return true;
            if (pos_ >= s_.size()) return failed("unterminated list");
            auto e = std::make_shared<LayoutEntry>();
            e->line = line_;
            if (!record(*e)) return false;
            out.push_back(std::move(e));
            skip();
            if (eat(',')) continue;
            skip();
            if (eat('}')) return true;
            return failed("expected ',' or '}' in a list of nodes");
        }
    }

    // The first character decides the kind. A brace always opens a list of nodes, never a single
    // record: `size = {w = 1}` fails at the `w`. Words such as `true` or `nil` are not values
    // here.
    bool value(LayoutValue& out) {
        if (pos_ >= s_.size()) return failed("expected a value");
        char c = s_[pos_];
        if (c == '"') return string(out);
        if (c == '{') {
            LayoutList list;
            if (!nodeList(list)) return false;
            out = std::move(list);
            return true;
        }
        if (c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) return number(out);
        return failed("expected a value");
    }

    // Reads a double-quoted string on one line. The result goes to `out` only after the closing
    // quote, so a failure leaves `out` as it was.
    bool string(LayoutValue& out) {
        advance();  // opening quote
        std::string v;
        for (;;) {
            if (pos_ >= s_.size() || s_[pos_] == '\n') return failed("unterminated string");
            char c = s_[pos_];
            if (c == '"') {
                advance();
                break;
            }
            if (c == '\\') {
                advance();
                if (pos_ >= s_.size()) return failed("unterminated string");
                char e = s_[pos_];
                if (std::isdigit(static_cast<unsigned char>(e))) {
                    // A decimal byte escape takes at most three digits: `\0651` gives the byte 65,
                    // "A", followed by the character "1".
                    int code = 0, n = 0;
                    while (n < 3 && pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
                        code = code * 10 + (s_[pos_] - '0');
                        advance();
                        ++n;
                    }
                    if (code > 255) return failed("byte escape above 255");
                    v += static_cast<char>(code);
                    // The digits are already behind the cursor, so the step over the escape letter
                    // below must not run.
                    continue;
                }
                switch (e) {
                    case 'n': v += '\n'; break;
                    case 't': v += '\t'; break;
                    case '\\': v += '\\'; break;
                    case '"': v += '"'; break;
                    case '\'': v += '\''; break;
                    default: return failed(std::string("unknown escape \\") + e);
                }
                advance();
                continue;
            }
            v += c;
            advance();
        }
        out = std::move(v);
        return true;
    }

    // Reads a hexadecimal number without sign, or a decimal one with an optional sign. Exponents
    // are not known: in `1e3` the 1 is read and the `e` then makes the record fail for want of a
    // comma.
    bool number(LayoutValue& out) {
        std::size_t start = pos_;
        if (s_.compare(pos_, 2, "0x") == 0 || s_.compare(pos_, 2, "0X") == 0) {
            advance();
            advance();
            std::size_t digits = pos_;
            while (pos_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[pos_]))) advance();
            // Eight digits fill 32 bits, which a double holds exactly, so a colour comes through
            // unchanged.
            if (pos_ == digits || pos_ - digits > 8) return failed("bad hexadecimal number");
            out = static_cast<double>(std::strtoull(s_.substr(digits, pos_ - digits).c_str(), nullptr, 16));
            return true;
        }
        if (peek('-') || peek('+')) advance();
        bool any = false;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
            advance();
            any = true;
        }
        if (eat('.')) {
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
                advance();
                any = true;
            }
        }
        // At least one digit is needed on either side of the point: `5.` and `.5` pass, a lone
        // sign or point does not.
        if (!any) return failed("bad number");
        out = std::strtod(s_.substr(start, pos_ - start).c_str(), nullptr);
        return true;
    }

    static constexpr int kMaxDepth = 64;

    // Only a reference, so the text has to outlive the parser; `parseLayout` uses the parser up
    // within one expression.
    const std::string& s_;
    std::string file_;
    int depth_ = 0;
    std::size_t pos_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
    std::string error_;
};

// The part after the last slash, or the whole path if it has none. The frame and close button
// rules in `buildEntry` compare this part, so the folder of a picture does not matter to them.
std::string fileNameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The colour is written as red, green, blue and a lowest byte that is dropped: 0xFF8000FF gives
// 255, 128, 0. The value must lie between 0 and 0xFFFFFFFF for the cast to be defined.
Color3B colorOf(double v) {
    auto c = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8)};
}

// A caption written as a text key shows the key's localised text; any
// other caption (a placeholder, a text written out) stands as written.
std::string captionOf(std::string text) {
    // Looked up once, while the label is built, so a label that already exists keeps the text it
    // got then.
    const auto* locale = Config_LocaleText::find();
    if (locale == nullptr || text.empty() || locale->entry(text) == nullptr) return text;
    return locale->lang(text);
}

// Clamps to 0 to 255 and rounds to the nearest step, so 127.5 becomes 128.
std::uint8_t opacityOf(double alpha) {
    if (alpha <= 0) return 0;
    if (alpha >= 255) return 255;
    return static_cast<std::uint8_t>(alpha + 0.5);
}

// A label with a black copy of itself 2 units lower, drawn behind it. The
// copy follows the label's text, box, font and alignment.
class ShadowLabel : public Label {
public:
    // Code that asks for the type name sees an ordinary label.
    std::string typeName() const override { return "Label"; }
    // The copy is matched just before each drawing, so text or size changed since the last one
    // never shows with an old shadow.
    void visit(Renderer& r, const Transform& parentWorld, std::uint8_t opacity) override {
        sync();
        Label::visit(r, parentWorld, opacity);
    }
    // Creates the copy on the first call and afterwards brings it into line. Text, font and box
    // are set only if they differ, so an unchanged label does not set them anew at each drawing.
    void sync() {
        if (!shadow_) {
            shadow_ = Label::create("", "", 20);
            shadow_->setColor(Color3B::black());
            shadow_->setName("shadow");
            addChild(shadow_, -1);
        }
        if (shadow_->getString() != getString()) shadow_->setString(getString());
        if (!(shadow_->getFont() == getFont())) shadow_->setFont(getFont().file, getFont().size);
        if (shadow_->getDimensions() != getDimensions()) shadow_->setDimensions(getDimensions().width, getDimensions().height);
        shadow_->setFitsBox(fitsBox());
        shadow_->setFitHeight(fitHeight());
        shadow_->setHorizontalAlignment(getHorizontalAlignment());
        shadow_->setVerticalAlignment(getVerticalAlignment());
        Size s = getContentSize();
        // Measured in this label's own box: a content size of 100 by 30 puts the copy at 50, 13.
        shadow_->setPosition(s.width / 2, s.height / 2 - 2);
    }

private:
    std::shared_ptr<Label> shadow_;
};

}  // namespace

// The file name serves only the error messages; nothing is read from disk here.
LayoutParseResult parseLayout(const std::string& text, const std::string& fileName) {
    return Parser(text, fileName).run();
}

// ---- built tree ----

Node::Ptr LayoutNode::getChild(const std::string& name) const {
    // The container's own children come first, then, on a root only, the names of the whole tree.
    // The maps hold weak pointers, so a removed node is not kept alive. If a direct child of that
    // name is gone, a root may still answer with a node deeper down.
    if (auto it = direct_.find(name); it != direct_.end())
        if (auto p = it->second.lock()) return p;
    if (root_)
        if (auto it = tree_.find(name); it != tree_.end()) return it->second.lock();
    return nullptr;
}

// Follows names separated by slashes, each step through `getChild`. On a root the first name may
// therefore lie at any depth, while later names must be direct children. The result is null as
// soon as a step finds nothing.
Node::Ptr LayoutNode::findPath(const std::string& path) const {
    const LayoutNode* at = this;
    std::size_t start = 0;
    for (;;) {
        auto slash = path.find('/', start);
        Node::Ptr found = at->getChild(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos || !found) return found;
        // Only layout containers know names, so a path cannot continue through a sprite, a button
        // or a list's content.
        at = dynamic_cast<const LayoutNode*>(found.get());
        if (!at) return nullptr;
        start = slash + 1;
    }
}

// A button that was never given a type counts as 0, the ordinary click sound.
int getButtonType(const Node& button) { return static_cast<int>(button.getNumberProperty("buttonType", 0)); }
// The type is read at each press, so setting it after the build still changes the sound.
void setButtonType(Node& button, int type) { button.setProperty("buttonType", static_cast<double>(type)); }

// The rectangle may start at negative coordinates; the content size takes only its extent. The
// same rectangle is stored as a property, where other code can read the region back.
Node::Ptr clippingNode(const Rect& rect) {
    auto clip = ClippingNode::create(rect);
    clip->setAnchorPoint({0, 0});
    clip->setContentSize(rect.size);
    clip->setProperty("clippingRegion", rect);
    return clip;
}

// ---- loader ----

std::shared_ptr<LayoutEntry> LayoutLoader::record(const std::string& path, std::string* error) {
    // A hit returns the shared record itself, not a copy, including the values that earlier builds
    // wrote into it. Only good records are stored, so a failed path is tried again on the next
    // load.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    // Every copy along the resource paths, the hot-updated one first: a copy
    // that cannot be read or parsed gives way to the next (the packaged one),
    // so one damaged update file does not leave its screen empty.
    std::vector<std::string> copies;
    for (const std::string& name : {path + ".lua", path}) {
        if (auto* files = platform::Files::find())
            for (const auto& p : files->allPathsFor(name)) copies.push_back(p.string());
        // The fallback when there is no file service or it knows no copy under this name.
        if (copies.empty())
            if (auto file = resolveResource(name)) copies.push_back(*file);
        // The two names are never mixed: the bare path is tried only if the one with `.lua` gave
        // no copy at all.
        if (!copies.empty()) break;
    }
    if (copies.empty()) {
        if (error) *error = path + ": layout not found";
        return nullptr;
    }
    std::string problems;
    for (const auto& file : copies) {
        std::string problem;
        auto text = platform::Files::readFile(file);
        LayoutParseResult r;
        if (!text) {
            problem = file + ": cannot read";
        } else {
            ++filesRead_;
            r = parseLayout(*text, file);
            // A table that parses but has no nodes counts as damaged too, since it would show an
            // empty screen.
            if (!r.layout) problem = r.error;
            else if (const LayoutList* top = r.layout->list("children"); top == nullptr || top->empty())
                problem = file + ": no nodes";
        }
        if (problem.empty()) {
            if (!problems.empty()) platform::logWarning("LayoutLoader: " + problems + "; read " + file + " instead");
            cache_[path] = r.layout;
            return r.layout;
        }
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    if (error) *error = problems;
    // Remembers the first copy for the player's dialog. A path with no copy at all returned
    // earlier and is not noted, so it is logged but opens no dialog.
    unreadable_[path] = copies.front();
    return nullptr;
}

void LayoutLoader::tellCannotShow(const std::string& path) {
    // Once a file, and not from within the dialog that tells it (whose own
    // layout may be the one that cannot be read).
    auto it = unreadable_.find(path);
    // The order of the tests matters: while a dialog is being opened the path is not marked as
    // told, so it can still be told on a later load.
    if (telling_ || it == unreadable_.end() || !told_.insert(path).second) return;
    auto* alerts = Alerts::find();
    if (alerts == nullptr) return;
    // Opening the dialog may load a layout and come back here if that fails; the flag stops a
    // second dialog from being opened inside the first.
    telling_ = true;
    auto lang = [](const std::string& key, std::initializer_list<LangArg> args = {}) {
        // Without the text table the key itself is shown.
        auto* texts = Config_LocaleText::find();
        return texts ? texts->lang(key, args) : key;
    };
    // Its screen may have been the only way on (the home port's buttons all
    // stand in its layout): the dialog offers to quit.
    const auto* files = platform::Files::find();
    const std::string file = files ? files->nameForPlayer(it->second) : it->second;
    alerts->openDialog(AlertRequest::buttons(lang("alert_layout_unread", {LangArg(file)}), lang("alert_ok"),
                                             lang("alert_quit"), {}, [] { GlobalSystem::exit(); }));
    telling_ = false;
}

// Each successful call builds a new tree, so callers can change theirs freely. The result is null
// if no copy could be used, and callers must check for it.
std::shared_ptr<LayoutNode> LayoutLoader::load(const std::string& path) {
    platform::logInfo("LayoutLoader.load: " + path);
    std::string error;
    auto rec = instance().record(path, &error);
    if (!rec) {
        platform::logError("LayoutLoader: " + error);
        instance().tellCannotShow(path);
        return nullptr;
    }
    return instance().build(*rec);
}

// Loads a row's layout and moves labels that stick out above or below the row back inside. The row
// is taken as centred on the root, so a height of 60 spans -30 to 30. A height of 0 or less leaves
// the layout as written.
std::shared_ptr<LayoutNode> LayoutLoader::loadRow(const std::string& path, Size row) {
    auto root = load(path);
    if (!root || row.height <= 0) return root;
    const float top = row.height / 2, bottom = -row.height / 2;
    std::function<void(Node&)> walk = [&](Node& n) {
        for (const auto& c : n.getChildren()) {
            walk(*c);
            auto* text = dynamic_cast<Label*>(c.get());
            if (!text) continue;
            const Size size = text->getContentSize();
            // An empty label has no edges to keep in, and one taller than the row could not fit
            // wherever it stood.
            if (size.height <= 0 || size.height > row.height) continue;
            // Labels may sit inside nested nodes, so both edges are taken through world space to
            // the root's coordinates before they are compared with the row.
            const float lo = root->convertToNodeSpace(text->convertToWorldSpace({0, 0})).y;
            const float hi = root->convertToNodeSpace(text->convertToWorldSpace({0, size.height})).y;
            // Up if the label is too low, down if too high. In a row from -30 to 30, a label from
            // -38 to -14 gets 8 and then spans -30 to -6.
            const float dy = std::max(0.0f, bottom - std::min(lo, hi)) - std::max(0.0f, std::max(lo, hi) - top);
            if (dy == 0) continue;
            text->setPositionY(text->getPositionY() + dy);
            // A reward cell's name moved up onto the lower edge of its icon:
            // the count tag that sits on that edge moves with it, and the name
            // is drawn over the icon, so that it reads whole.
            if (text->getName() == "item_name" && n.getChildByName("item_img")) {
                if (auto* count = n.getChildByName("item_count")) count->setPositionY(count->getPositionY() + dy);
                text->setLocalZOrder(1);
            }
        }
    };
    walk(*root);
    return root;
}

// Fills the root first and checks the window's edges afterwards, when the close buttons have their
// final places. `closes_` holds bare pointers that are good only while this tree stands, hence the
// clearing before and after.
std::shared_ptr<LayoutNode> LayoutLoader::build(LayoutEntry& layout) {
    auto root = std::make_shared<LayoutNode>();
    // Set before filling; it is what lets `getChild` on this node search the names of the whole
    // tree.
    root->root_ = true;
    closes_.clear();
    fillList(*root, layout.list("children"), 1, *root);
    keepWindowEdgesOnScreen(*root, closes_);
    closes_.clear();
    root->setPosition(0, 0);
    return root;
}

// A window's close button (the close frame, anywhere in the table) and its
// title are all inside the screen at every width the engine gives it (960 at
// 3:2, 1136, 1386): a window of the design width is wider than a 3:2 screen,
// and its corner button would be cut or lost. The root stands at the
// screen's centre.
void LayoutLoader::keepWindowEdgesOnScreen(LayoutNode& root, const std::vector<Button*>& closes) {
    const auto [left, right] = GlobalSystem::getLeftAndRight();
    const auto [top, bottom] = GlobalSystem::getTopAndBottom();
    for (Button* b : closes) {
        const Size size = b->getContentSize();
        const Vec2 lo = root.convertToNodeSpace(b->convertToWorldSpace({0, 0}));
        const Vec2 hi = root.convertToNodeSpace(b->convertToWorldSpace({size.width, size.height}));
        // Zero if the button is inside. With the right edge at 480 and a button from 440 to 500,
        // the result is -20 and the button ends at 480.
        const float dx = std::max(0.0f, left - std::min(lo.x, hi.x)) - std::max(0.0f, std::max(lo.x, hi.x) - right);
        const float dy = std::max(0.0f, bottom - std::min(lo.y, hi.y)) - std::max(0.0f, std::max(lo.y, hi.y) - top);
        b->setPosition(b->getPositionX() + dx, b->getPositionY() + dy);
    }
    // The window's title, as narrow as the screen or narrower, moves in the same way.
    auto title = root.getChild("txt_title");
    // Also leaves when there is no title, since the cast of a null pointer is null.
    if (!dynamic_cast<Label*>(title.get())) return;
    const Rect box = title->getBoundingBox();
    // A title wider than the screen would only be cut at the other side, so it stays put.
    if (box.size.width > right - left) return;
    title->setPositionX(title->getPositionX() + std::max(0.0f, left - box.getMinX()) - std::max(0.0f, box.getMaxX() - right));
}

void LayoutLoader::fillList(LayoutNode& container, const LayoutList* entries, int windowType, LayoutNode& root) {
    if (entries == nullptr) return;
    // A copy for this list: a frame sprite changes it for the entries after it and the nodes
    // nested in them, but not for the lists outside.
    int type = windowType;
    for (const auto& ep : *entries) {
        LayoutEntry& e = *ep;
        // Written into the shared record, so later builds find them there; the parser left room
        // for these three.
        if (!e.has("x")) e.fields["x"] = 0.0;
        if (!e.has("y")) e.fields["y"] = 0.0;
        if (!e.has("alpha")) e.fields["alpha"] = 255.0;
        Node::Ptr node = buildEntry(e, type, root);
        // Some frame pictures are dropped on purpose, and entries of an unknown type give no node
        // either.
        if (!node) continue;
        container.addChild(node);
        auto name = e.text("name");
        // A node without a name is shown but cannot be looked up.
        if (!name) continue;
        // A list's name stands for its content container inside the clipping node.
        Node::Ptr named = e.text("type") == "list" ? node->getChildren().front() : node;
        named->setName(*name);
        // Names may repeat. Here the last one in the container wins, while in the root's map the
        // first one registered stays. Nested nodes are built before their parent is named, so an
        // inner node gets into the root's map ahead of a parent of the same name.
        container.direct_[*name] = named;
        if (root.tree_.count(*name) == 0) root.tree_[*name] = named;
    }
    // Needs the complete list, because a caption may come before or after its button in the table.
    centreCaptionsOnButtons(container);
}

// A caption on a button (the one text whose centre lies on a button beside
// it, of one caption line's height and wider than an icon) stands on the
// button's middle line: the tables give some captions the offset of a
// picture that carries a rim at its bottom, which the drawn frames do not
// have. It also stays on the button: a caption box wider than the button is
// narrowed to it (a few points in from its edges), and its lines stay
// within the button's height (smaller, then cut), so a long
// caption wraps on the button instead of running past it or over its
// neighbours. A button with several texts on it is a row's backing: left alone.
void LayoutLoader::centreCaptionsOnButtons(Node& container) {
    constexpr float kIconSide = 80;
    constexpr float kCaptionInset = 4;
    for (const auto& b : container.getChildren()) {
        if (!dynamic_cast<Button*>(b.get())) continue;
        const Rect box = b->getBoundingBox();
        // Only wide, low buttons qualify: at most 80 high and more than 80 wide. Square icons and
        // tall cards keep their texts where the table puts them.
        if (box.size.height > kIconSide || box.size.width <= kIconSide) continue;
        Node* caption = nullptr;
        int on = 0;
        for (const auto& l : container.getChildren()) {
            if (!dynamic_cast<Label*>(l.get())) continue;
            const Rect text = l->getBoundingBox();
            const float cx = text.getMidX(), cy = text.getMidY();
            if (cx < box.getMinX() || cx > box.getMaxX() || cy < box.getMinY() || cy > box.getMaxY()) continue;
            caption = l.get();
            ++on;
        }
        // With no text there is nothing to move, and with several the pointer holds just the last
        // one found.
        if (on != 1) continue;
        caption->setPositionY(caption->getPositionY() + box.getMidY() - caption->getBoundingBox().getMidY());
        auto* label = static_cast<Label*>(caption);
        // A caption without a box is one line of its own width: nothing to fit.
        if (label->getDimensions().width <= 0) continue;
        const Rect text = caption->getBoundingBox();
        const float from = std::max(text.getMinX(), box.getMinX() + kCaptionInset);
        const float to = std::min(text.getMaxX(), box.getMaxX() - kCaptionInset);
        // A box this thin could hold no text, and a width of 0 would mean a label without a box.
        if (to - from < 1) continue;
        const float width = to - from;
        const float anchor = caption->getAnchorPoint().x;
        // Puts the narrowed box at `from` whatever the anchor. For a button from 0 to 200 and a
        // caption from -20 to 240, the box becomes 4 to 196. With anchor 0.5 the position goes
        // from 110 by +24 and -34 to 100, the middle of the new box.
        caption->setPositionX(caption->getPositionX() + (from - text.getMinX()) + anchor * (width - text.size.width));
        label->setDimensions(width, label->getDimensions().height);
        label->setFitHeight(box.size.height - 2 * kCaptionInset);
    }
}

// Builds the node of one entry, or returns null. `windowType` is passed by reference because a
// frame sprite sets it for the entries that follow. Fields rewritten here get absolute values,
// never offsets to the old ones, so repeated builds from the same record do not drift.
Node::Ptr LayoutLoader::buildEntry(LayoutEntry& e, int& windowType, LayoutNode& root) {
    const std::string type = e.text("type").value_or("");
    const float x = static_cast<float>(e.number("x").value_or(0));
    const float y = static_cast<float>(e.number("y").value_or(0));
    const std::uint8_t alpha = opacityOf(e.number("alpha").value_or(255));

    if (type == "node") {
        auto c = std::make_shared<LayoutNode>();
        fillList(*c, e.list("children"), windowType, root);
        c->setContentSize({static_cast<float>(e.number("width").value_or(0)),
                           static_cast<float>(e.number("height").value_or(0))});
        c->setPosition(x, y);
        c->setOpacity(alpha);
        // Lets the node's alpha reach its children, which it would otherwise leave untouched.
        c->setCascadeOpacityEnabled(true);
        return c;
    }
    if (type == "sprite") {
        const std::string img = e.text("img").value_or("");
        const std::string file = fileNameOf(img);
        auto [top, bottom] = GlobalSystem::getTopAndBottom();
        auto setSize = [&](double w, double h) {
            e.fields["width"] = w;
            e.fields["height"] = h;
        };
        if (file == "Interface-frame.png" || file == "Interface-frame_003.png" ||
            file == "The-small-panel-plate.png" || file == "common_bg_title.png") {
            // These frames are not drawn, and they leave the window type as it was.
            return nullptr;
        } else if (file == "The-background.png" || file == "common_bg_1.png") {
            setSize(1386, 852);
        } else if (file == "common_bg_small_1.png") {
            setSize(1386, 380);
            e.fields["x"] = 0.0;
            e.fields["y"] = 0.0;
            windowType = 4;
        } else if (file == "common_bg_bar.png") {
            setSize(1386, 55);
            // Half of the bar's height below the top edge, so that it touches the edge: with the
            // top at 320 the bar is centred at 292.5 and spans 265 to 320. The other bars below
            // are placed by the same rule.
            e.fields["y"] = static_cast<double>(top) - 27.5;
            windowType = 2;
        } else if (file == "ui_full_frame_bg_up.png") {
            setSize(1386, 65);
            e.fields["y"] = static_cast<double>(top) - 32.5;
            windowType = 2;
        } else if (file == "common_bg_bottom_bar.png" || file == "ui_full_frame_bg_down.png") {
            setSize(1386, 55);
            e.fields["y"] = static_cast<double>(bottom) + 27.5;
            windowType = 2;
        } else if (file == "common_bg_2.png") {
            e.fields["x"] = 0.0;
            e.fields["y"] = 0.0;
            windowType = 3;
        }
        // Read again, because the branches above may have replaced the position; `x` and `y` from
        // the start of the method would be out of date.
        const float sx = static_cast<float>(e.number("x").value_or(0));
        const float sy = static_cast<float>(e.number("y").value_or(0));
        const std::string frame = GlobalSystem::translatePicResType(img, true);
        const bool nine = e.number("scale9").value_or(0) == 1;
        Node::Ptr node;
        if (nine) {
            std::shared_ptr<Scale9Sprite> s = Scale9Sprite::create(frame);
            // A missing picture still gives an empty node, so its name can be found and its
            // children of the screen's code do not meet a null.
            if (!s) s = std::make_shared<Scale9Sprite>();
            // A stretched sprite's `x` is its left edge, while a plain sprite's is its centre.
            s->setAnchorPoint({0, 0.5f});
            if (auto mw = e.number("maxw")) s->setProperty("maxw", *mw);
            if (auto mh = e.number("maxh")) s->setProperty("maxh", *mh);
            node = s;
        } else {
            std::shared_ptr<Sprite> s = Sprite::createWithSpriteFrameName(frame);
            if (!s) s = Sprite::create(Size{});
            s->setAnchorPoint({0.5f, 0.5f});
            node = s;
        }
        // The width decides whether the size is set: a height alone is ignored, and a width alone
        // gives a height of 0.
        if (auto w = e.number("width"))
            node->setContentSize({static_cast<float>(*w), static_cast<float>(e.number("height").value_or(0))});
        node->setPosition(sx, sy);
        node->setOpacity(alpha);
        return node;
    }
    if (type == "label") {
        const float w = static_cast<float>(e.number("width").value_or(0));
        const float h = static_cast<float>(e.number("height").value_or(0));
        const std::string alignText = e.text("align").value_or("left");
        TextHAlign align = alignText == "center" ? TextHAlign::Center
                           : alignText == "right" ? TextHAlign::Right
                                                  : TextHAlign::Left;
        const bool shadow = e.number("shadow").value_or(0) == 1;
        std::shared_ptr<Label> label = shadow ? std::make_shared<ShadowLabel>() : std::make_shared<Label>();
        label->setString(captionOf(e.text("text").value_or("")));
        label->setFont(uiFontFile(), static_cast<float>(e.number("size").value_or(20)));
        label->setDimensions(w, h);
        // "fit": the text stays inside the box's height too (smaller, then cut).
        if (e.number("fit").value_or(0) == 1) label->setFitsBox(true);
        label->setHorizontalAlignment(align);
        const std::string valignText = e.text("valign").value_or("center");
        label->setVerticalAlignment(valignText == "top" ? TextVAlign::Top : valignText == "bottom" ? TextVAlign::Bottom : TextVAlign::Center);
        label->setColor(colorOf(e.number("color").value_or(0xFFFFFFFF)));
        label->setOpacity(alpha);
        if (shadow) {
            // The anchor follows the alignment but the box stays put: `x` 10, width 100 and right
            // alignment give position 110 with anchor 1, so still 10 to 110. Without a width, the
            // text is centred on `x` or ends there instead of starting at it.
            float rx = align == TextHAlign::Right ? x + w : align == TextHAlign::Center ? x + w / 2 : x;
            float ax = align == TextHAlign::Right ? 1.f : align == TextHAlign::Center ? 0.5f : 0.f;
            label->setAnchorPoint({ax, 0.5f});
            label->setPosition(rx, y);
            // Creates the copy right away instead of at the first drawing. The cast holds because
            // the same flag chose the class above.
            static_cast<ShadowLabel*>(label.get())->sync();
        } else {
            label->setAnchorPoint({0, 0.5f});
            label->setPosition(x, y);
        }
        return label;
    }
    if (type == "btn") {
        const std::string normal = e.text("img_normal").value_or("");
        if (fileNameOf(normal) == "common_btn_close.png") {
            auto [left, right] = GlobalSystem::getLeftAndRight();
            auto [top, bottom] = GlobalSystem::getTopAndBottom();
            (void)left;
            (void)bottom;
            // The frame sprite before this button in the table set the type. Type 1, where no such
            // frame came first, keeps the table's position.
            if (windowType == 2) {
                e.fields["x"] = static_cast<double>(right) - 27;
                e.fields["y"] = static_cast<double>(top) - 12;
            } else if (windowType == 3) {
                e.fields["x"] = 262.0;
                e.fields["y"] = static_cast<double>(top) - 12;
            } else if (windowType == 4) {
                e.fields["x"] = static_cast<double>(right) - 27;
                e.fields["y"] = 156.0;
            }
        }
        const std::string normalFrame = GlobalSystem::translatePicResType(normal, true);
        const std::string downFrame = GlobalSystem::translatePicResType(e.text("img_down").value_or(""), true);
        auto btn = Button::create(normalFrame, downFrame);
        btn->setPosition(static_cast<float>(e.number("x").value_or(0)), static_cast<float>(e.number("y").value_or(0)));
        // Noted for the edge check that `build` makes after the whole tree is filled.
        if (fileNameOf(normal) == "common_btn_close.png") closes_.push_back(btn.get());
        btn->setOpacity(alpha);
        setButtonType(*btn, 0);
        if (normalFrame == "#Close-button_03.png" || normalFrame == "#push_-figure_up_clouse_btn.png")
            setButtonType(*btn, 1);
        // A fully transparent button, such as a bare touch area, and the full-screen backing make
        // no click sound.
        if (alpha != 0 && normalFrame != "#QuanPing_BG.png") {
            // The button arrives as an argument and is not captured, so the listener does not keep
            // its own button alive.
            btn->addEventListener([](Button& b, Button::Event ev) {
                if (ev == Button::Event::Press) {
                    int t = getButtonType(b);
                    AudioManager::playSound(t == 1 ? SOUND_CLOSE_BTN : t == 2 ? SOUND_BATTLE_BTN : SOUND_BTN);
                } else if (ev == Button::Event::Release) {
                    b.setScale(1);
                }
            });
        }
        return btn;
    }
    if (type == "ckb") {
        CheckBoxImages images;
        images.selected = GlobalSystem::translatePicResType(e.text("img_on").value_or(""), true);
        images.unselected = GlobalSystem::translatePicResType(e.text("img_off").value_or(""), true);
        std::string dis = e.text("img_disable").value_or("");
        // One picture serves both disabled states; if none is given, it is the selected one.
        images.selectedDisabled = dis.empty() ? images.selected : GlobalSystem::translatePicResType(dis, true);
        images.unselectedDisabled = images.selectedDisabled;
        images.selectedPressed = images.selected;
        images.unselectedPressed = images.unselected;
        auto box = CheckBox::create(images);
        box->setSelected(false);
        box->setPosition(x, y);
        box->setOpacity(alpha);
        return box;
    }
    if (type == "list") {
        const float w = static_cast<float>(e.number("width").value_or(0));
        const float h = static_cast<float>(e.number("height").value_or(0));
        // Centres the visible window on `x`, `y`: a list of 200 by 100 shows from -100, -50 to
        // 100, 50 around that point.
        auto clip = clippingNode({-w / 2, -h / 2, w, h});
        clip->setPosition(x, y);
        auto content = Node::create();
        content->setContentSize({w, h});
        content->setPosition(0, 0);
        content->setOpacity(alpha);
        // The content has to be the clipping node's first child, because `fillList` takes the
        // front child as the one that bears the list's name.
        clip->addChild(content);
        return clip;
    }
    return nullptr;
}

}  // namespace kh
