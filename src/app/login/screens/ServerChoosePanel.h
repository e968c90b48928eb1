#pragma once
// The server choice of the login screen: the account service's server list
// ({regionId, regionName, regionState} records); the chosen server is
// stored as the login's server and the login screen refreshes.

#include "app/login/screens/ChoicePanel.h"

namespace kh {

class ServerChoosePanel : public ChoicePanel<ServerChoosePanel> {
public:
    static constexpr const char* kLayout = "panel_server_choose";
    static std::shared_ptr<ServerChoosePanel> open(const platform::Json& servers);
    std::string panelName() const override { return "ServerChoosePanel"; }

    std::pair<std::string, std::string> captions(const platform::Json& server) const;
    void choose(const platform::Json& server);
};

}  // namespace kh
