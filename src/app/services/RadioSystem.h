#pragma once
// The broadcast radio: turns broadcast records (server pushes, broadcast
// lines of the chat history, the client's own notices and tips) into radio
// entries, queues them for the marquee of the home port, echoes them into the
// chat channels, and keeps the three contest banner queues (templates 47, 57
// and 75). One pass of the marquee lasts 20 s; the home marquee shows a
// random tip whenever nothing waits. While a war screen (camp war,
// cross-server camp war, guild war) is open only that war's broadcasts count.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/base/BroadcastSlots.h"
#include "app/models/ChatOptData.h"
#include "login.pb.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

// The display form of a broadcast record.
struct RadioEntry {
    std::optional<int> id;
    int serverType = 0;                    // the record's type: 1 free text, 2 template, 3 tip
    int type = 1;                          // 1 one plain text, 2 pieces with numbered slots
    std::map<int, std::string> color;      // form 2: RRGGBB by slot; form 1: [0] = "ff0000"
    int priority = 0;
    std::vector<std::string> content;      // form 1: the text; form 2: the pieces
    std::vector<std::string> param;
    std::map<int, std::string> pkgParam;   // slot texts by slot number
    long long rank = 0;
    long long time = 0;
};

// One coloured run of a drawn entry (the piece rule shared by the marquee,
// the banner and the chat screens).
using RadioRun = broadcast::Run;

class RadioSystem : public Module<RadioSystem> {
public:
    static constexpr double kPassSeconds = 20;
    // Entries each queue keeps (over half an hour of marquee passes); a flood
    // of broadcasts beyond it drops those that would cross last.
    static constexpr std::size_t kMaxQueued = 100;
    // The quality colours of items, by quality 1 to 5.
    static std::optional<std::string> boxColor(int quality);

    // Builds, routes and shows a record; isChatLog: a broadcast line of the chat history.
    void addRadio(const RadioRecord& record, bool IsChatLog = false);
    // A broadcast the server pushed, timed at its arrival on the server clock.
    void addRadio(const msg::DseBroadcast& pkg);
    // The slot texts of a template's parameters; may recolour slots of `color`.
    static std::map<int, std::string> getParam(const std::vector<std::string>& param, int id,
                                               std::map<int, std::string>& color);
    // The entry of a record without routing it (the chat screens draw echoes with it);
    // nothing for a template or tip that has no row.
    std::optional<RadioEntry> makeEntry(const RadioRecord& record);
    // The coloured runs of an entry; the id-85 colour rule applies unless `banner`.
    static std::vector<RadioRun> runs(const RadioEntry& entry, bool banner = false);

    void showRadio();
    void deleteRadio();
    void setRunFlag(bool on) { isRunRadio = on; }
    void clearList();

    // Queues and flags; banner 0 tournament (47), 1 cross-server arena (57), 2 guild tournament (75).
    std::vector<RadioEntry> RadioList;
    std::array<std::vector<RadioEntry>, 3> banners;
    bool isRunRadio = false;
    std::array<bool, 3> bannerRunning{};

    // Draws of the tip table (1-based row positions); the default is uniform.
    std::function<int(int rows)> draw;

private:
    void queue(RadioEntry entry);
    void showBanner(int which);
    void deleteBanner(int which);

    long long nextRank_ = 0;
    std::optional<long long> shownRank_;
};

}  // namespace kh
