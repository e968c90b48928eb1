#pragma once
// Routes typed text to the one edit box that has the keyboard (SDL text
// input on the desktop; tests call insertText and friends directly).

#include <string>

namespace kh::engine {

class Backend;

class TextInputClient {
public:
    virtual ~TextInputClient() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    // Called when another client takes the keyboard or the input closes.
    virtual void inputDetached() = 0;
};

class TextInput {
public:
    explicit TextInput(Backend& backend) : backend_(backend) {}
    void attach(TextInputClient* client);
    void detach(TextInputClient* client);
    TextInputClient* client() const { return client_; }

    void insertText(const std::string& utf8);
    void deleteBackward();
    void pressReturn();

private:
    Backend& backend_;
    TextInputClient* client_ = nullptr;
};

}  // namespace kh::engine
