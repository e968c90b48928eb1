#pragma once
// The game side of the devserver: a TCP server on 127.0.0.1 and [::1] (one
// port for both) that speaks the client's game protocol. Per connection it
// reads the gateway header and the auth line, answers DseAuthState (pass, or
// refuse with a type and leftMin), runs its half of the X25519 key exchange,
// deciphers the client's RC4 payloads, answers DceHeartbeat and DceNewDay, and
// answers other requests with the scripted replies of its world description.
//
// It runs on a thread of its own; the control calls (from the HTTP routes of
// GameControlRoutes) are queued to that thread and wait for it, so tests see
// their effect when the call returns.

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/Rules.h"

namespace kh::msg {
struct MessageTableEntry;
}

namespace kh::devserver {

// A wire message by its name or id; nullptr for none.
const msg::MessageTableEntry* messageByName(const std::string& name);
const msg::MessageTableEntry* messageById(int id);
// How many "field=value" conditions of a reply key ("DceStageList type=1
// campaignID=2") the request meets: -1 when the key is for another request
// or a condition fails, 0 for the plain request name.
int conditionsMet(const std::string& key, const std::string& name, const google::protobuf::Message& m);

// The world description: clock, auth answer, scripted replies, and the
// rules with their starting state (world/Rules.h). JSON:
// {"time": 0 (0: the system clock), "timeRuns": false (true: the clock starts
//  at "time" and runs on from there), "zone": 8,
//  "auth": {"pass": true, "type": 0, "leftMin": 0},
//  "replies": {"DceUserData": [{"message": "DseUserData", "text": "<text format>"}]},
//  "rules": "standard" (or absent: no rules), "state": {"<feature>": {...}}}
// A reply key may add conditions on the request's scalar fields after a space
// ("DceStageList type=1 campaignID=2"); the key with the most met conditions
// answers, the plain request name when none is met. The plain name's replies
// take the request's operation fields (mode, type, op, op_type, opcode, cmd)
// where they have them, so each operation is answered in its own form.
struct GameWorld {
    long long time = 0;
    bool timeRuns = false;
    int zone = 0;
    bool pass = true;
    int refuseType = 0;
    int leftMin = 0;
    struct Reply {
        std::string message;
        std::string text;
    };
    using Replies = std::map<std::string, std::vector<Reply>>;
    Replies replies;
    std::shared_ptr<const world::Rules> rules;  // may be null
    nlohmann::json state = nlohmann::json::object();  // each account starts with a copy

    // Checks that a reply names a known message and its text parses.
    static bool checkReply(const Reply& reply, std::string& error);

    // Reads a world file; false with a reason when it is not valid.
    static bool load(const std::filesystem::path& file, GameWorld& out, std::string& error);
    static bool fromJson(const nlohmann::json& j, GameWorld& out, std::string& error);
};

// The world played without a world file (StandardWorld.cpp).
nlohmann::json standardWorld();
// The standard world's answer to a request, as scripted replies are written
// ([{"message", "text"}]): the scripted replies of that key, or what the
// rule sends on the starting state for the request with the fields named
// after its name ("DceTrain shipid=s-1001"; a list field's values separated
// by commas: "DceSoulDecompose id=5003,5005"). Tests feed screens with it.
nlohmann::json standardReplies(const std::string& request);
// A world file that changes the standard world: {"extends": "standard",
// "merge": {...}, "patch": [...]}. "merge" is merged into the standard world
// as a JSON merge patch (objects merge key by key, any other value replaces,
// null removes), then "patch" (JSON patch operations: add, remove, replace,
// ...) is applied; the other keys of the file are its readers' (a walk's
// levels, say). A switch row the change names without parameters of its
// own keeps the standard world's row's parameters: a world narrows the rows
// it sends, never what they carry. `out` is the world so changed; false
// with a reason when the file does not extend the standard world or a
// change does not apply.
bool extendsStandard(const nlohmann::json& file);
bool changedStandardWorld(const nlohmann::json& file, nlohmann::json& out, std::string& error);
// Sets the commander's level in a world's login burst (the "level" of every
// DseUserData answer to DceUserData); other replies are left as they are.
void setPlayerLevel(nlohmann::json& world, int level);
// A scripted reply's text as it is sent: "{uid}" becomes the logged-in uid and
// "{today_ms}" the start of the server day of `now` (seconds) in milliseconds.
std::string replyText(const std::string& text, const std::string& uid, long long now);

class GameServer {
public:
    enum class KeyMode { Normal, Clear, Short, Silent };

    explicit GameServer(GameWorld world);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1:port (0: any free port) and [::1] on the same port.
    bool start(int port, std::string& error);
    void stop();
    int port() const { return port_; }
    bool hasIpv6() const { return ipv6Bound_; }

    // Control; each runs on the server thread and returns once done.
    int dropAll();
    void setAuth(bool pass, int type, int leftMin);
    void setAuthSilent(bool silent);
    void setKeyMode(KeyMode mode);
    bool setIpv4Listening(bool on);
    // Sends a server message (text format) to every logged-in connection.
    // Gives the number of connections reached, or -1 for a bad message.
    int push(const std::string& name, const std::string& text);
    // Replaces the world's replies to one request (an empty list: the request
    // gets no answer); false when a message is unknown or its text is bad.
    bool script(const std::string& request, std::vector<GameWorld::Reply> replies, std::string& error);
    // Every later reply to this request carries `code` in its result field
    // (`field`, or the first of "res", "result", "ret", "code", "state",
    // "errorcode" the message has); -1 clears it. Lets a test choose a failure. The request
    // may carry conditions as a reply key does ("DceBattleStart type=3"): the
    // choice with the most met conditions holds.
    void setResult(const std::string& request, int code, const std::string& field);
    // Back to the world description: scripts and chosen results cleared.
    void clearScripts();
    // One account's rule state (null before its first request), and a way to
    // set it; setting null starts the account over from the world's state.
    nlohmann::json state(const std::string& uid);
    void setState(const std::string& uid, nlohmann::json state);
    // The account's commander at `level`, kept in its state and told to its
    // logged-in connections by the player record a level change brings.
    // Gives the number of connections told, or -1 when the account has no state yet.
    int setPlayerLevel(const std::string& uid, int level);
    // The pushes a rule asked for later that are not sent yet (all
    // connections), of those due within `within` seconds from now.
    std::size_t pending(double within = 1e9);
    // What arrived and what happened, in order. The log of arrivals keeps the
    // latest kKeptReceived messages (a long walk sends hundreds of thousands);
    // indices count every message since the last clearLogs, those let go
    // included: received(from) gives the kept ones from index `from` on,
    // receivedCount() how many arrived.
    static constexpr std::size_t kKeptReceived = 20000;
    nlohmann::json received(std::size_t from = 0);
    std::size_t receivedCount();
    // How many arrivals the log keeps (tests of the bound keep few).
    void keepReceived(std::size_t count);
    nlohmann::json events();
    void clearLogs();

private:
    struct Connection;
    struct ChosenResult {
        int code;
        std::string field;
    };
    void run();
    void call(std::function<void()> fn);
    void acceptOn(int listenFd, const char* family);
    void onReadable(Connection& c);
    void handleInput(Connection& c);
    void handleFrame(Connection& c, int id, std::string payload);
    // `formOf`: the request whose operation fields the reply takes (GameServer.cpp, copyOperation).
    void sendMessage(Connection& c, const std::string& name, const std::string& text, const ChosenResult* result = nullptr,
                     const google::protobuf::Message* formOf = nullptr);
    void sendMessage(Connection& c, google::protobuf::Message& m, const ChosenResult* result);
    bool runRule(Connection& c, const std::string& name, const google::protobuf::Message& request);
    // The chosen result of the key that names this request with the most met conditions, or nullptr.
    const ChosenResult* chosenResult(const std::string& name, const google::protobuf::Message& request) const;
    void sendDue(Connection& c);
    void sendFrame(Connection& c, int id, const std::string& body);
    void flushOut(Connection& c);
    void closeConnection(Connection& c, const std::string& why);
    void event(std::string text);
    long long now() const;
    bool bindIpv4(int port, std::string& error);

    GameWorld world_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();  // a running world clock's start
    GameWorld::Replies original_;  // the world's own replies, for clearScripts
    std::map<std::string, ChosenResult> results_;
    std::map<std::string, nlohmann::json> states_;  // by uid
    KeyMode keyMode_ = KeyMode::Normal;
    bool authSilent_ = false;
    int listen4_ = -1;
    int listen6_ = -1;
    bool ipv6Bound_ = false;
    int port_ = 0;
    int wakeFd_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;  // guards calls_ and the logs
    std::vector<std::function<void()>> calls_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::deque<nlohmann::json> received_;
    std::size_t receivedDropped_ = 0;  // arrivals let go from the front of received_
    std::size_t keptReceived_ = kKeptReceived;
    nlohmann::json events_ = nlohmann::json::array();
    int nextConnection_ = 1;
};

}  // namespace kh::devserver
