/*
 * Keeps the text of a one-line entry and mirrors it in a label. A tap attaches the box to the
 * engine's text input, which then delivers characters, deletions and Return through the client
 * methods. Each edit rebuilds the text by whole code points, refreshes the label and then tells
 * the listeners; editing_ marks the span between Began and Ended.
 */
#include "engine/EditBox.h"

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchDispatcher.h"
#include "engine/Utf8.h"

namespace kh::engine {

EditBox::EditBox() { anchor_ = {0.5f, 0.5f}; }

EditBox::~EditBox() {
    if (Engine* e = Engine::currentOrNull())
        if (e->textInput().client() == this) e->textInput().detach(this);
}

std::shared_ptr<EditBox> EditBox::create(Size size, const std::string& backgroundFrame) {
    auto b = std::make_shared<EditBox>();
    b->setContentSize(size);
    if (!backgroundFrame.empty()) b->background_ = Scale9Sprite::create(backgroundFrame);
    if (b->background_) {
        b->background_->setContentSize(size);
        b->background_->setPosition(size.width / 2, size.height / 2);
        b->addChild(b->background_, -1);
    }
    // The label is 10 units narrower than the box and starts at x = 5, leaving a margin of 5 on
    // both sides.
    b->label_ = Label::create("", "", 20, {size.width - 10, size.height}, TextHAlign::Left, TextVAlign::Center);
    b->label_->setAnchorPoint({0, 0});
    b->label_->setPosition(5, 0);
    b->addChild(b->label_);
    b->refresh();
    b->registerTouch();
    return b;
}

void EditBox::registerTouch() {
    TouchListener l;
    l.swallow = true;
    l.onBegan = [](const Touch&) { return true; };
    // The decision falls on release: a finger that slides off the box before lifting does not open
    // the keyboard.
    l.onEnded = [this](const Touch& t) {
        if (hitTest(t.location)) openKeyboard();
    };
    listener_ = addTouchListener(std::move(l));
}

void EditBox::onEnter() {
    // The listener may be gone by now, since Director::purge() removes all of them; the lookup
    // avoids registering a second one while the first still exists.
    if (Engine::current().touch().find(listener_) == nullptr) registerTouch();
}

void EditBox::onExit() { closeKeyboard(); }

void EditBox::refresh() {
    if (text_.empty()) {
        label_->setString(placeholder_);
        label_->setColor(placeholderColor_);
        return;
    }
    if (sensitive_) {
        std::string dots;
        // Dots are counted per character, not per byte, so a two-byte letter shows one dot.
        for (std::size_t i = 0, n = utf8Length(text_); i < n; ++i) dots += "\xE2\x80\xA2";  // U+2022
        label_->setString(dots);
    } else {
        label_->setString(text_);
    }
    label_->setColor(fontColor_);
}

void EditBox::fire(Event e) {
    // A handler may drop the last outside reference to the box or change the listener list, so the
    // box is held and the list copied for the length of the loop. This needs a box owned by a
    // shared_ptr, as create() makes it.
    auto keep = shared_from_this();
    std::vector<Handler> copy = handlers_;
    for (auto& h : copy) h(*this, e);
}

// Cuts the text to the maximum length without splitting a character. Unlike typed input it does
// not fire Changed.
void EditBox::setText(const std::string& text) {
    text_ = text;
    if (maxLength_ > 0) {
        auto cps = decodeUtf8All(text_);
        if (cps.size() > static_cast<std::size_t>(maxLength_)) {
            std::string cut;
            for (int i = 0; i < maxLength_; ++i) appendUtf8(cut, cps[static_cast<std::size_t>(i)]);
            text_ = cut;
        }
    }
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setSensitive(bool on) {
    sensitive_ = on;
    refresh();
}

void EditBox::setFont(const std::string& file, float size) { label_->setFont(file, size); }

void EditBox::setFontColor(Color3B c) {
    fontColor_ = c;
    refresh();
}

void EditBox::openKeyboard() {
    if (editing_) return;
    // Set before attaching and firing, so a handler that calls openKeyboard() again returns at
    // once.
    editing_ = true;
    Engine::current().textInput().attach(this);
    fire(Event::Began);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    if (Engine* e = Engine::currentOrNull()) e->textInput().detach(this);
    else inputDetached();
}

void EditBox::inputDetached() {
    if (!editing_) return;
    editing_ = false;
    fire(Event::Ended);
}

void EditBox::insertText(const std::string& utf8) {
    std::string next = text_;
    for (char32_t cp : decodeUtf8All(utf8)) {
        if (cp == U'\n' || cp == U'\r') continue;  // one line
        // What fits is kept and the rest dropped: with a maximum of 5 and the text "abc",
        // inserting "d", a line break and "efg" gives "abcde" and a single Changed.
        if (maxLength_ > 0 && utf8Length(next) >= static_cast<std::size_t>(maxLength_)) break;
        appendUtf8(next, cp);
    }
    if (next == text_) return;
    text_ = next;
    refresh();
    fire(Event::Changed);
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    auto cps = decodeUtf8All(text_);
    cps.pop_back();
    std::string next;
    for (char32_t cp : cps) appendUtf8(next, cp);
    text_ = next;
    refresh();
    fire(Event::Changed);
}

void EditBox::pressReturn() {
    // Return is fired while the box is still editing, so listeners see it before Ended.
    fire(Event::Return);
    closeKeyboard();
}

void EditBox::describe(std::string& out) const { out += " text=\"" + text_ + "\""; }

}  // namespace kh::engine
