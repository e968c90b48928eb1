#pragma once
// The requests a world without a Transport sends, as the server would receive
// them: the message names and their text form, in the order sent. A world
// gives it to SocketSender in place of the connection.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/protocol/MessageSink.h"
#include "app/protocol/PkgMap.h"

namespace kh::test {

class SentMessages : public MessageSink {
public:
    explicit SentMessages(std::shared_ptr<PkgMap> map) : map_(std::move(map)) {}
    Pkg* GetPkg(int type) override { return map_->GetPkg(type); }
    void Send(Pkg& pkg) override {
        sent.push_back(pkgName(pkg));
        texts.push_back(pkgText(pkg));
    }
    void clear() {
        sent.clear();
        texts.clear();
    }
    std::vector<std::string> sent, texts;

private:
    std::shared_ptr<PkgMap> map_;
};

}  // namespace kh::test
