#pragma once
// The captain controller: it opens the captain screen (JianzhangPanel) by
// arming a flag, sending the five lists the screen needs and opening on the
// captain-data reply; it keeps that reply and the exchange counts, wraps the
// captain requests with the loading frame, and holds the captain
// presentation tables (rank names and colours, quality and country artwork,
// speciality and buff texts).
//
// The burst relies on the server answering every request; when the
// captain-data reply does not come the arming is given up after a while, so
// a later, unrelated captain-data reply does not open the screen.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/fleet/GearBurst.h"
#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class JianZhangSystem : public Module<JianZhangSystem> {
public:
    using Color = std::array<int, 3>;
    struct ExchangeRecord {
        int id = 0;
        int count = 0;
        bool operator==(const ExchangeRecord&) const = default;
    };
    // The equip-for bits of the ship types 1 (BB) to 8 (SS).
    static constexpr int kShipTypeBits[8] = {1, 2, 4, 8, 16, 32, 64, 128};

    bool Open = false;
    std::optional<msg::DseCaptainData> pkgData;
    std::optional<int> ZhaoMuType, buyType, ExchangeID;
    std::vector<ExchangeRecord> ExchangeData;
    bool ExchangeIsHave = false;
    bool isRedJZ = false;
    std::optional<int> RedJZ_id, ShenZaoJZ_id;
    bool ZhaoMuPause = false, stopAction = false;
    std::optional<int> ExchangeCaptain;

    // Opening and captain data.
    void OpenPanelSocket();
    void OpenPanelfirstSendSocket();
    void setData(const msg::DseCaptainData& pkg) { pkgData = pkg; }
    void OpenPanel();

    // Exchange counts.
    void setExchangeData(const google::protobuf::RepeatedPtrField<msg::ExchangeCaptainCountData>& list);
    std::optional<ExchangeRecord> getExchangeDataById(int id) const;
    void updateExchangeData(const msg::DseExchangeCaptain& pkg);
    void exchangeishavefunc(int captainId);

    // Requests, each under the loading frame without image.
    void DceUpgradeCaptain(int id, bool all);
    void DceComposeCaptain(int id, bool all);
    void DceFireCaptain(const std::vector<int>& captainIds, int type);
    void DcePromoteCaptain(int id);
    void DceExchangeCaptain(int id);
    void DceRecruitCaptain(int id, int mode);
    void DceBuyRecruitItem(int id, int mode);
    void DceEquipCaptain(int captainId, int pos);

    // Military rank.
    static std::optional<std::string> getJunxian(int rank);
    static std::string getPromoteLevel(int rank);
    std::optional<Color> getJunxianCor(int rank) const;

    // Artwork by quality and country; nothing outside the tables.
    static std::optional<std::string> GetQualityBG(int quality);
    static std::optional<std::string> GetQualityBG_Big(int quality);
    static std::optional<std::string> GetQualityBG_Frame(int quality);
    static std::optional<std::string> GetQualityBG_Big_Frame(int quality);
    static std::optional<std::string> GetQualityPiece(int quality);
    static std::string GetQualityBG_name_frame(int quality);
    static std::optional<std::string> GetCountryName(int country);
    static std::optional<std::string> GetCountryBG(int country);
    static std::optional<std::string> GetCountryBG_Big(int country);

    // Speciality, buffs and skills.
    static bool IsCanEquip(int shipType, int goodat);
    std::pair<int, std::optional<std::string>> getEquipList(int goodat) const;
    static double getBuffValue(int buffType, double value);
    std::string getBuffById_1(int captainId) const;
    std::string getBuffById_2(int captainId) const;
    static std::string getAdd4Add5(int advancedBuffId);
    static std::string getAdd4Add5ForShort(int advancedBuffId, int promotion);
    static std::string getAdd4Add5ForSkillPanel(int advancedBuffId);
    static std::pair<bool, int> ISactive(int skillId, int captainId);

private:
    void sendBurst();
    GearBurst burst_{"JianZhangSystem"};
};

}  // namespace kh
