/*
 * Passes typed input to at most one client and drops it when there is none.
 */
#include "engine/TextInput.h"

#include "engine/Backend.h"

namespace kh::engine {

void TextInput::attach(TextInputClient* client) {
    if (client_ == client) return;
    TextInputClient* old = client_;
    client_ = client;
    // Called after client_ has changed, so an old client that calls detach from here is no longer
    // current and leaves the new one attached.
    if (old != nullptr) old->inputDetached();
    backend_.startTextInput();
}

void TextInput::detach(TextInputClient* client) {
    if (client_ != client || client == nullptr) return;
    client_ = nullptr;
    backend_.stopTextInput();
    client->inputDetached();
}

void TextInput::insertText(const std::string& utf8) {
    if (client_ != nullptr) client_->insertText(utf8);
}

void TextInput::deleteBackward() {
    if (client_ != nullptr) client_->deleteBackward();
}

void TextInput::pressReturn() {
    if (client_ != nullptr) client_->pressReturn();
}

}  // namespace kh::engine
