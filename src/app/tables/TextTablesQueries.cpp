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

std::string NameCheckDataLib::replace(std::string_view text) {
    (void)all();
    return std::string(text);
}

}  // namespace kh
