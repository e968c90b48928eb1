// Checks of the account, mail and name fields.

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "ShippedCaptions.h"
#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Label.h"

using namespace kh;
using namespace kh::test;

// An account needs at least six characters, all of them letters or digits. The last row is two
// Chinese characters of three bytes each: six bytes, enough by length, but refused because of what
// they are.
TEST(LoginChecks, AccountField) {
    const std::pair<std::string, FieldVerdict> cases[] = {
        {"", FieldVerdict::Empty},         {"abcde", FieldVerdict::Refused}, {"abcdef", FieldVerdict::Accepted},
        {"abc_ef", FieldVerdict::Refused}, {"Abc123xyz", FieldVerdict::Accepted},
        {"abc def", FieldVerdict::Refused}, {"\xE6\xB5\xB7\xE6\xB5\xB7", FieldVerdict::Refused},
    };
    for (const auto& [text, verdict] : cases) EXPECT_EQ(LoginSystem::accountFieldVerdict(text), verdict) << text;
}

// The rules are looser than the mail standard in some places and stricter in others. One "@" is
// required, letters and digits may stand on both sides, dots only after it, and 50 bytes is the
// limit. "@harbour.org" takes 12 bytes, so 38 letters before it just fit.
TEST(LoginChecks, MailAddress) {
    const std::pair<std::string, bool> cases[] = {
        {"captain@harbour.org", true},
        {"captain@mail.harbour.org", true},
        {"@harbour.org", true},  // nothing before the "@" is no fault
        {"captain@", true},
        {"captain", false},
        {"first.last@harbour.org", false},  // a dot only counts after the "@"
        {"captain@sub-domain.org", false},
        {"captain@harbour_org", false},
        {"cap@tain@harbour.org", false},
        {"cap tain@harbour.org", false},
        {std::string(39, 'a') + "@harbour.org", false},  // 51 bytes
        {std::string(38, 'a') + "@harbour.org", true},   // 50 bytes
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(LoginSystem::isMailAddress(text), ok) << text;
    // The field verdict splits what isMailAddress reports as a plain false: an empty field is told
    // apart from a malformed one.
    EXPECT_EQ(LoginSystem::mailFieldVerdict(""), FieldVerdict::Empty);
    EXPECT_EQ(LoginSystem::mailFieldVerdict("x-y@z"), FieldVerdict::Refused);
    EXPECT_EQ(LoginSystem::mailFieldVerdict("x@y.z"), FieldVerdict::Accepted);
}

// Checks what the field checks do to the form besides returning a verdict: they write the hint
// label, and the name checks may rewrite the box itself.
TEST(LoginChecks, FieldsWithTheirHintsAndNames) {
    LoginFixture f;
    auto form = engine::Node::create();
    auto row = engine::Node::create();
    auto box = engine::EditBox::create({200, 40}, "");
    auto comment = engine::Label::create("", "", 20);
    // The checks are handed only the box, so they have to find the label through the tree: box,
    // row, form, then the child named "txt_comment". The extra row and that name are therefore
    // needed.
    form->addChild(row, 0);
    form->addChild(comment, 0, "txt_comment");
    row->addChild(box, 0);

    loadShippedTexts({"panel_passwordlogin_txt_", "panel_registerlogin_txt_"});
    box->setText("abc");
    EXPECT_EQ(f.login().EditBoxStrNumCheck(*box), FieldVerdict::Refused);
    EXPECT_EQ(comment->getString(), "Use at least 6 letters or digits.");
    EXPECT_EQ(comment->getColor(), (engine::Color3B{255, 0, 0}));
    // The same label is used again, so an accepted text has to bring back both the neutral wording
    // and the grey; otherwise the red of the refusal would remain.
    box->setText("abcdef");
    EXPECT_EQ(f.login().EditBoxStrNumCheck(*box), FieldVerdict::Accepted);
    EXPECT_EQ(comment->getString(), "6 or more letters or digits");
    EXPECT_EQ(comment->getColor(), (engine::Color3B{155, 163, 163}));
    box->setText("captain@harbour.org");
    EXPECT_EQ(f.login().EditBoxPhoneNumCheck(*box), FieldVerdict::Accepted);
    EXPECT_EQ(comment->getString(), "Your mail address");

    const std::string wide = "\xE6\xB5\xB7";  // weighs 2
    // The "After" fields hold the text left in the box, which differs between the two checks. A
    // person's name that is too long is cleared and one that is too short stays. A ship's name of
    // the wrong length is replaced by the placeholder. Forbidden characters leave the text as it
    // is in both.
    struct Case {
        std::string text;
        FieldVerdict person;
        std::string personAfter;
        FieldVerdict ship;
        std::string shipAfter;
    };
    // Length is counted by weight: "a" weighs 1 and is too short, "ab" weighs 2 and passes. Eight
    // wide characters weigh 16 and pass, nine weigh 18 and are refused.
    const Case cases[] = {
        {"ab", FieldVerdict::Accepted, "ab", FieldVerdict::Accepted, "ab"},
        {"a", FieldVerdict::Refused, "a", FieldVerdict::Refused, "Ship"},
        {"", FieldVerdict::Refused, "", FieldVerdict::Refused, "Ship"},
        {wide + wide + wide + wide + wide + wide + wide + wide, FieldVerdict::Accepted,
         wide + wide + wide + wide + wide + wide + wide + wide, FieldVerdict::Accepted,
         wide + wide + wide + wide + wide + wide + wide + wide},
        {wide + wide + wide + wide + wide + wide + wide + wide + wide, FieldVerdict::Refused, "", FieldVerdict::Refused,
         "Ship"},
        {"ad miral", FieldVerdict::Refused, "ad miral", FieldVerdict::Refused, "ad miral"},
        {"admiral$", FieldVerdict::Refused, "admiral$", FieldVerdict::Refused, "admiral$"},
    };
    // This is where the "Ship" in the expected ship names comes from.
    box->setPlaceHolder("Ship");
    for (const auto& c : cases) {
        box->setText(c.text);
        EXPECT_EQ(f.login().EditBoxPersonNameCheck(*box), c.person) << c.text;
        EXPECT_EQ(box->getText(), c.personAfter) << c.text;
        // The text is set again because the first check may have changed it: nine wide characters
        // have been cleared by now, and the ship check would see an empty box.
        box->setText(c.text);
        EXPECT_EQ(f.login().EditBoxShipNameCheck(*box), c.ship) << c.text;
        EXPECT_EQ(box->getText(), c.shipAfter) << c.text;
    }
    // The word list reports no name: a well-formed name is never held back.
    box->setText("badword");
    EXPECT_EQ(f.login().EditBoxPersonNameCheck(*box), FieldVerdict::Accepted);
    // Back to a name of weight 1, which shows that the length rule still refuses after the
    // accepted word.
    box->setText("b");
    EXPECT_EQ(f.login().EditBoxPersonNameCheck(*box), FieldVerdict::Refused);
}
