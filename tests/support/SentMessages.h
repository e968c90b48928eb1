#pragma once
// A message sink that keeps what the request functions send: each message's
// name ("DceWechatShare") and its text form ("DceWechatShare { type: 4 }"),
// in order.

#include <memory>
#include <string>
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
    std::vector<std::string> sent, texts;

private:
    std::shared_ptr<PkgMap> map_;
};

}  // namespace kh::test
