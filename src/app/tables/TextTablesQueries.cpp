// The queries of the mail, marquee and name tables.
#include "app/tables/ItemTables.h"
#include "app/tables/TextTables.h"

namespace kh {

void MailDataLib::afterLoad(const Map&, Derived& d) {
    walkFromOne([&](const Ptr& row) {
        // Title before the first "|", body after it; a text without "|" is both.
        const auto bar = row->conent.find('|');
        Content c;
        c.title = bar == std::string::npos ? row->conent : row->conent.substr(0, bar);
        const std::string body = bar == std::string::npos ? row->conent : row->conent.substr(bar + 1);
        c.pieces = splitAtHash(body);
        d.contents.push_back(std::move(c));
    });
}

const MailDataLib::Content* MailDataLib::getContent(int id) {
    const auto& list = derived().contents;
    if (id < 1 || static_cast<std::size_t>(id) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(id - 1)];
}

void SystemCastDataLib::afterLoad(const Map&, Derived& d) {
    walkFromOne([&](const Ptr& row) { d.contents.push_back(splitAtHash(row->content)); });
}

const std::vector<std::string>* SystemCastDataLib::getContent(int id) {
    const auto& list = derived().contents;
    if (id < 1 || static_cast<std::size_t>(id) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(id - 1)];
}

bool NameCheckDataLib::check(std::string_view) {
    (void)all();
    return false;
}

bool NameCheckDataLib::FakeCheck(std::string_view text) {
    auto row = findFromOne([text](const NameCheckDataLib& r) {
        return !r.name.empty() && text.find(r.name) != std::string_view::npos;
    });
    return row && row->id >= 1682 && row->id <= 2286;
}

std::string NameCheckDataLib::replace(std::string_view text) {
    (void)all();
    return std::string(text);
}

namespace {
// The byte length of the character that starts with byte b.
std::size_t charLength(unsigned char b) {
    if (b >= 192 && b <= 223) return 2;
    if (b >= 224 && b <= 239) return 3;
    if (b >= 240 && b <= 247) return 4;
    return 1;
}
}  // namespace

int NameCheckDataLib::tab_cutText(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); i += charLength(static_cast<unsigned char>(text[i]))) ++n;
    return n;
}

bool NameCheckDataLib::checkSpeChar(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = charLength(static_cast<unsigned char>(text[i]));
        if (len == 2 || len == 4) return true;
        i += len;
    }
    return false;
}

}  // namespace kh
