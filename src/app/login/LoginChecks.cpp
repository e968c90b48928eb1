// Checks of the text fields of the account and naming panels.

#include <string_view>

#include "app/login/LoginSystem.h"
#include "app/tables/TextTables.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Utf8.h"

namespace kh {

namespace {

constexpr engine::Color3B kErrorColour{255, 0, 0};
constexpr engine::Color3B kHintColour{155, 163, 163};
// Compared with std::string::size(), so the limit counts bytes, not characters; a text of exactly
// 50 bytes still passes.
constexpr std::size_t kMaxMailBytes = 50;

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Depth-first search: a child's own name is tested before its subtree is entered, and the starting
// node itself is not tested. A null start gives null, which showHint relies on when the field has
// no form above it.
engine::Node* findNamed(engine::Node* node, std::string_view name) {
    if (node == nullptr) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* found = findNamed(child.get(), name)) return found;
    }
    return nullptr;
}

// The hint label "txt_comment" of the form that holds the field.
void showHint(engine::EditBox& box, const std::string& key, bool error) {
    // The form is the field's grandparent. If either parent is absent, or the named node is not a
    // Label, the cast below ends in null and the verdict stands without a hint.
    engine::Node* form = box.getParent() != nullptr ? box.getParent()->getParent() : nullptr;
    auto* label = dynamic_cast<engine::Label*>(findNamed(form, "txt_comment"));
    if (label == nullptr) return;
    label->setString(Config_LocaleText::instance().lang(key));
    label->setTextColor(error ? kErrorColour : kHintColour);
}

// Bytes, less a third of the bytes of multi-byte characters: an ASCII
// character weighs 1, a three-byte character 2.
std::size_t weightedLength(const std::string& text) {
    // Counts the bytes that belong to multi-byte characters. Four three-byte characters have 12
    // such bytes, so the weight is 12 - 12 / 3 = 8; "abcd" has none and weighs 4. The division
    // rounds down.
    std::size_t high = 0;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0xFE) ++high;
    }
    return text.size() - high / 3;
}

// Letters and digits only; an empty text passes.
bool allAlnum(std::string_view text) {
    for (char c : text)
        if (!isAlnum(c)) return false;
    return true;
}

}  // namespace

bool LoginSystem::isMailAddress(const std::string& text) {
    if (text.size() > kMaxMailBytes) return false;
    // Splitting at the first "@" leaves a second one in the domain part, where allAlnum refuses
    // it. Dots are taken out of the domain alone, so a dot before the "@" is refused too.
    const auto at = text.find('@');
    if (at == std::string::npos) return false;
    // Before the first "@" letters and digits; after it the same, once the dots are taken out.
    std::string domain = text.substr(at + 1);
    std::erase(domain, '.');
    return allAlnum(std::string_view(text).substr(0, at)) && allAlnum(domain);
}

// One to five bytes are refused whatever they hold, so "abc12" fails and "abc123" passes. An empty
// field is Empty and not Refused, which keeps the neutral hint text. The hint pointer may be null
// when just the verdict is wanted.
FieldVerdict LoginSystem::accountFieldVerdict(const std::string& text, std::string* hint) {
    auto give = [hint](const char* key, FieldVerdict v) {
        if (hint) *hint = key;
        return v;
    };
    if (!text.empty() && text.size() <= 5) return give("panel_passwordlogin_txt_error_comment", FieldVerdict::Refused);
    if (text.empty()) return give("panel_passwordlogin_txt_account_comment", FieldVerdict::Empty);
    for (char c : text)
        if (!isAlnum(c)) return give("panel_passwordlogin_txt_error_comment", FieldVerdict::Refused);
    return give("panel_passwordlogin_txt_account_comment", FieldVerdict::Accepted);
}

FieldVerdict LoginSystem::mailFieldVerdict(const std::string& text, std::string* hint) {
    auto give = [hint](const char* key, FieldVerdict v) {
        if (hint) *hint = key;
        return v;
    };
    if (text.size() > kMaxMailBytes) return give("panel_passwordlogin_txt_error_comment", FieldVerdict::Refused);
    // Has to come before isMailAddress, which fails a text without "@" and would turn an untouched
    // field into a refused one.
    if (text.empty()) return give("panel_registerlogin_txt_phone_comment", FieldVerdict::Empty);
    if (!isMailAddress(text)) return give("panel_passwordlogin_txt_error_comment", FieldVerdict::Refused);
    return give("panel_registerlogin_txt_phone_comment", FieldVerdict::Accepted);
}

FieldVerdict LoginSystem::EditBoxStrNumCheck(engine::EditBox& editbox) const {
    std::string hint;
    FieldVerdict v = accountFieldVerdict(editbox.getText(), &hint);
    showHint(editbox, hint, v == FieldVerdict::Refused);
    return v;
}

// Despite its name this judges the field by the mail rules. Empty and Accepted both show the hint
// in the neutral colour; red is kept for Refused.
FieldVerdict LoginSystem::EditBoxPhoneNumCheck(engine::EditBox& editbox) const {
    std::string hint;
    FieldVerdict v = mailFieldVerdict(editbox.getText(), &hint);
    showHint(editbox, hint, v == FieldVerdict::Refused);
    return v;
}

namespace {

// The name rules; `reset` puts the field back (cleared, or the placeholder).
FieldVerdict nameVerdict(engine::EditBox& box, const std::function<void(bool tooLong)>& reset,
                         bool (*filter)(std::string_view)) {
    // The verdict can go from Accepted to Refused but nothing sets it back, so a field that reset
    // has refilled with an acceptable text still reports Refused. The box is read again for each
    // rule because reset may have changed its text.
    FieldVerdict v = FieldVerdict::Accepted;
    if (engine::utf8Length(box.getText()) == 1) {
        reset(false);
        v = FieldVerdict::Refused;
    }
    // The limit is on weight: 16 ASCII characters fit, and so do eight three-byte ones (24 - 24 /
    // 3 = 16); a ninth gives 27 - 9 = 18 and is too long.
    if (weightedLength(box.getText()) > 16) {
        reset(true);
        v = FieldVerdict::Refused;
    }
    const std::string& text = box.getText();
    if (engine::utf8Length(text) == 0) {
        reset(false);
        v = FieldVerdict::Refused;
    }
    // These characters refuse the name but leave the text in the field, as reset is not called
    // here.
    if (box.getText().find_first_of(" [,!]$?()*^%") != std::string::npos) v = FieldVerdict::Refused;
    // The word filter runs last and just on names that passed the rules above, so Filtered means a
    // well-formed name that the filter caught.
    if (v != FieldVerdict::Refused && filter(box.getText())) v = FieldVerdict::Filtered;
    return v;
}

}  // namespace

FieldVerdict LoginSystem::EditBoxPersonNameCheck(engine::EditBox& editbox) const {
    return nameVerdict(
        editbox,
        [&editbox](bool tooLong) {
            // A name of one character stays in the field so that the player can go on typing; a
            // name that is too long is cleared.
            if (tooLong) editbox.setText("");
        },
        &NameCheckDataLib::check);
}

// Whatever the reason for the reset, the ship's field goes back to its placeholder text, so the
// flag is ignored.
FieldVerdict LoginSystem::EditBoxShipNameCheck(engine::EditBox& editbox) const {
    return nameVerdict(
        editbox, [&editbox](bool) { editbox.setText(editbox.getPlaceHolder()); }, &NameCheckDataLib::check);
}

}  // namespace kh
