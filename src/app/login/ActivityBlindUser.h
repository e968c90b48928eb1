#pragma once
// The account-binding survey of the jailbreak channel (activity 55 of the
// catalogue): five questions, then an account name and a password that the
// activity web host binds to the game account; a preview of the gift the
// binding earns. The module also keeps the binding state the catalogue reads:
// `IsBlind` (the account counts as bound, so the survey is not offered) and
// `IsAsk` (a check or a bind went out, so the catalogue does not ask again).
//
// The web host is the build's activity host with the scheme of the build
// settings. The check carries open id and channel in its address; the bind
// sends everything, the password included, in a form body, never in the
// address. No address, reply or box text is written to the log.

#include <array>
#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "platform/UrlEncode.h"

namespace kh {

namespace engine {
class EditBox;
}

class ActivityBlindUser : public ReplyScreen<ActivityBlindUser> {
public:
    static constexpr const char* kLayout = "panel_activity_blind";
    static constexpr int kActivityId = 55;
    static constexpr int kLevel = 20;  // the survey is offered from this level
    static constexpr int kGiftId = 301;
    static constexpr int kQuestions = 5;
    static constexpr const char* kCheckPath = "/iosjailbreak/bind/check";
    static constexpr const char* kBindPath = "/iosjailbreak/bind";
    // The web host's codes.
    static constexpr long long kBound = 33, kNotBound = 34, kBadParameters = 4;

    static bool IsBlind;
    static bool IsAsk;

    // The bind check (the catalogue's build, while IsAsk is false).
    static void askBlind();
    // Whether the catalogue offers the survey to a player of that level.
    static bool offered(int level) { return !IsBlind && level >= kLevel; }
    // Opens the survey; the open one when it is open.
    static std::shared_ptr<ActivityBlindUser> new_();
    // The bind with the form's account and password (the confirm button).
    static void sendBlind();

    // Shows the current question.
    void nextQuestion();
    // An answer chosen: the next question, or the form after the fifth.
    void answer();
    int question() const { return question_; }
    engine::EditBox* accountBox() const { return account_.get(); }
    engine::EditBox* passwordBox() const { return password_.get(); }
    std::string panelName() const override { return "ActivityBlindUser"; }

    // The fixed texts of the survey (the client's own, not localised).
    struct Question {
        const char* text;
        std::array<const char*, 4> answers;
    };
    static const std::array<Question, kQuestions>& questions();
    // The progress line of question n.
    static std::string progressLine(int n);
    // The address of the check, and the address and form of the bind.
    static std::string checkAddress();
    static std::string bindAddress();
    static platform::QueryBuilder bindForm(const std::string& account, const std::string& password);

private:
    void wireAnswers();
    void addBoxes();
    int question_ = 1;
    std::shared_ptr<engine::EditBox> account_, password_;
};

// Binds the survey's ports (the catalogue's check, offer and opener).
void bindAccountBindSurvey();

}  // namespace kh
