#pragma once
// The lucky-box point exchange (activity 27): points earned from lucky boxes
// buy items.

#include <optional>
#include <utility>

#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class BaoxiangDHSystem : public Module<BaoxiangDHSystem> {
public:
    static constexpr int kId = 27;

    void OpenPanel();
    void DceLuckBoxPointExchange(int itemId);
    void setDHData(const msg::DseLuckBoxPointExchangeOpen& pkg) { data_ = pkg; }
    const std::optional<msg::DseLuckBoxPointExchangeOpen>& getDHData() const { return data_; }
    // The item and its count per exchange, handed over by the screen before an exchange.
    void setWindWordData(int item, int count) { windWord_ = {item, count}; }
    std::optional<std::pair<int, int>> getWindWordData() const { return windWord_; }
    // The replies.
    void onOpen(const msg::DseLuckBoxPointExchangeOpen& pkg);
    void onExchange(const msg::DseLuckBoxPointExchange& pkg);

private:
    std::optional<msg::DseLuckBoxPointExchangeOpen> data_;
    std::optional<std::pair<int, int>> windWord_;
};

}  // namespace kh
