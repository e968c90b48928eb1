#pragma once
// Checkpoints: a game action sent together with the player's new guide step
// in one DceCombineProto. Each inner entry is the ordinary outgoing frame of
// its message without the leading length: a 16-bit id, the 32-bit 1 and the
// serialised message. The action comes first, the guide step second. Every
// checkpoint starts the guide-step watchdog (TutorialSystem::checkpointSent).
//
// The senders take the registry's shared objects and write only the fields
// their action names, as the ordinary request functions do.

#include <memory>
#include <string>

#include "app/protocol/MessageSink.h"
#include "platform/ModuleSet.h"

namespace kh {

class PkgMap;

class TutorialCheckpoints : public Module<TutorialCheckpoints> {
public:
    void SetGuideStep15(int type, const std::string& targetId, int rank, int selfrank = 0);
    void SetGuideStep19(int id, int mode, bool tencount, int step);
    void SetGuideStep23(int id, const std::string& name, int step);
    void SetGuideStep27(const std::string& id, int pos, int step);
    void SetGuideStep34_48_64_78(int type, const std::string& targetId, int rank, int step);
    void SetGuideStep41(const std::string& id, bool all, int step);
    void SetGuideStep58(const std::string& id, int pos, int step);
    void SetGuideStep65_66_71(const std::string& shipid, int skillid, bool isRestore, int step);
    void SetGuideStep82(const std::string& id, bool all, int step);
    void SetGuideStep93(int type, const std::string& targetId, int rank, int selfrank, int step);
    void SetGuideStep150(const std::string& id, int type, int step);

    // A plain DceGuideStep (no watchdog): the resume rule and the watchdog's resend.
    void sendGuideStep(int step);

    // The inner entry of one message object of the registry.
    std::string createFinalPkg(int id, const Pkg& message) const;

    // Where the messages go and whose ids they carry: the live connection
    // unless a test sets its own.
    MessageSink* sinkOverride = nullptr;
    std::shared_ptr<PkgMap> registryOverride;

private:
    MessageSink* sink() const;
    const PkgMap* registry() const;
    template <class T, class Fill>
    void checkpoint(int id, int step, Fill&& fill);
};

}  // namespace kh
