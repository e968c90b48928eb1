#pragma once
// A one-line text entry: a nine-slice background of a given size, the text
// (or a placeholder while empty) as a label inside, a maximum length in
// characters (0: none), a return-key kind, a sensitive flag that shows the
// text as dots, and events Began (tapped, keyboard attached), Changed (after
// each edit), Return (return key) and Ended (keyboard left). Typed text
// comes through TextInput: SDL text input on the desktop, insertText from
// tests. Anchored at its centre.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TextInput.h"

namespace kh::engine {

class Label;
class Scale9Sprite;

class EditBox : public Node, public TextInputClient {
public:
    enum class Event { Began, Changed, Return, Ended };
    enum class ReturnType { Default, Done, Send, Search, Go };
    using Handler = std::function<void(EditBox&, Event)>;

    // A missing background image gives a box without background.
    static std::shared_ptr<EditBox> create(Size size, const std::string& backgroundFrame);
    EditBox();
    ~EditBox() override;
    std::string typeName() const override { return "EditBox"; }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setMaxLength(int n) { maxLength_ = n; }
    int getMaxLength() const { return maxLength_; }
    void setReturnType(ReturnType r) { returnType_ = r; }
    ReturnType getReturnType() const { return returnType_; }
    void setSensitive(bool on);
    bool isSensitive() const { return sensitive_; }
    void setFont(const std::string& file, float size);
    void setFontColor(Color3B c);
    void addEventListener(Handler fn) { handlers_.push_back(std::move(fn)); }
    void removeAllEventListeners() { handlers_.clear(); }
    bool isEditing() const { return editing_; }
    // Starts or ends editing as a tap would.
    void openKeyboard();
    void closeKeyboard();
    Label* getLabel() const { return label_.get(); }

    // TextInputClient
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void pressReturn() override;
    void inputDetached() override;

    void describe(std::string& out) const override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void registerTouch();
    void refresh();
    void fire(Event e);

    std::shared_ptr<Scale9Sprite> background_;
    std::shared_ptr<Label> label_;
    std::string text_, placeholder_;
    int maxLength_ = 0;
    ReturnType returnType_ = ReturnType::Default;
    bool sensitive_ = false;
    bool editing_ = false;
    Color3B fontColor_ = Color3B::white();
    Color3B placeholderColor_{128, 128, 128};
    std::vector<Handler> handlers_;
    ListenerHandle listener_ = 0;
};

}  // namespace kh::engine
