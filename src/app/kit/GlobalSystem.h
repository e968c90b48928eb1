#pragma once
// The shared display operations of the client: resource-name translation,
// toasts and the transient texts, the alert shortcuts with exit and restart,
// time formatting, screen-edge placement, effect animations, offscreen
// images, game-data display lookups, the start-up funnel beacons and the
// edition checks. Static operations; the little state they keep (the toast
// stack, the one-line slot) lives in the module instance, so a restart starts
// it fresh. What they need of the layers above the kit goes through KitNeeds.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/shell/core/Channels.h"
#include "app/shell/core/Config.h"
#include "app/models/tables/ModelTables.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh::engine {
struct Animation;
class Armature;
class ArmatureAnimation;
class Label;
class ParticleSystem;
class Sprite;
}  // namespace kh::engine

namespace kh {

class ColorLabel;

// Start-up settings of the screen (design size, border bars, bar shift).
struct StartupSettings {
    float CONFIG_RES_WIDTH = 1136;
    float CONFIG_RES_HEIGHT = 640;
    float CONFIG_SIDE_BORDER = 0;
    float CONFIG_TOP_BORDER = 0;
    float CONFIG_HEIGHT_DIFF = 0;
};

// One coloured piece of a multi-coloured toast.
struct ColorSegment {
    std::string str;
    int r = 255, g = 255, b = 255;
};

// What a drop shows: the common display fields and a copy of the data-table
// row they were read from. Piece drops carry the quality of the whole thing
// they make up and `ispartpiece`; the table rows themselves stay untouched.
struct DropRecord {
    int type = 0;
    int id = 0;
    std::string name, icon;
    int quality = 0;
    bool ispartpiece = false;
    std::variant<std::monostate, ItemRow, PartRow, PaperRow, PaperPieceRow, VirtualRow, PartsPieceRow,
                 ActivityItemRow, MedalPieceRow>
        row;
};

// What the drop lookup gives: nothing, the drop type itself (bare
// resources), or a display record.
using DropDisplay = std::variant<std::monostate, int, DropRecord>;

// A ranked player as the arena's ranking rows hand it to checkPlayerGuard.
struct RankedPlayer {
    std::optional<std::string> uid;
    std::optional<int> level;
};

// The login channels the edition checks compare with.
using Channels::APPSTORE_SERVER;
using Channels::NEW_USA_ANDROID_SERVER;
using Channels::NEW_USA_ANDROID_SERVER_FB;
using Channels::NEW_USA_IOS_SERVER;
using Channels::NEW_USA_IOS_SERVER_FB;

// Drop types of the server's drop records.
inline constexpr int DROP_TYPE_NIL = 0;
inline constexpr int DROP_TYPE_ITEM = 1;
inline constexpr int DROP_TYPE_PARTS = 2;
inline constexpr int DROP_TYPE_GOLD = 3;
inline constexpr int DROP_TYPE_CASH = 4;
inline constexpr int DROP_TYPE_SCIENCE = 5;
inline constexpr int DROP_TYPE_PAPER = 6;
inline constexpr int DROP_TYPE_PAPERPIECE = 7;
inline constexpr int DROP_TYPE_VIRTUAL = 8;
inline constexpr int DROP_TYPE_PARTSPIECE = 9;
inline constexpr int DROP_TYPE_ACTIVITY = 10;
inline constexpr int DROP_TYPE_MEDALPIECE = 11;
inline constexpr int DROP_TYPE_CAPTAINPIECE = 12;
inline constexpr int DROP_TYPE_JINGGONG_SUIPIAN = 13;
// The kinds the event screens' reward lookup resolves, in the order of the
// reward data's codes.
inline constexpr int DROP_TYPE_OIL = 14;
inline constexpr int DROP_TYPE_HONOR = 15;
inline constexpr int DROP_TYPE_SHENGWANG = 16;
inline constexpr int DROP_TYPE_GUARD_BIWU = 17;
inline constexpr int DROP_TYPE_JINGGONG_POINT = 18;
inline constexpr int DROP_TYPE_GONGXUN = 19;   // merit
inline constexpr int DROP_TYPE_XUNZHANG = 20;  // medals
inline constexpr int DROP_TYPE_CAPTAIN = 21;

class GlobalSystem : public Module<GlobalSystem> {
public:
    static constexpr int PLATFORM_ANDROID = 1;
    static constexpr int PLATFORM_IOS = 2;

    GlobalSystem();
    StartupSettings settings;
    TargetPlatform platform = currentTargetPlatform();
    int LOGIN_CHANNEL = 0;
    std::string SERVER_ADDRESS;

    // ---- resource names ----
    static std::string translatePicResType(const std::string& name, bool isCache = false);

    // ---- screen limits and edge placement ----
    static std::pair<float, float> getLeftAndRight();
    static std::pair<float, float> getTopAndBottom();
    static void setUIFromFreeSizeWindow(engine::Node* layout);
    static void resetCloseBtn(engine::Node* node);
    static void resetTopList(const std::vector<engine::Node*>& nodes);
    static void resetBottomList(const std::vector<engine::Node*>& nodes);

    // ---- toasts and transient texts ----
    // Every toast, whichever way it is asked for, is recorded in the history of
    // Alerts (what tests and the lower layers read) and drawn once.
    static void Wind_Words(engine::Node* panel, const std::string& text, int r = 255, int g = 255, int b = 255,
                           float x = 0, float y = 0, bool otherColor = false);
    // Draws a toast that Alerts has recorded already (its view); others call Wind_Words.
    static void drawToast(const std::string& text);
    static void Wind_Words_Multi_Color(engine::Node* panel, float x, float y, const std::vector<ColorSegment>& segments);
    static void globalWindWords(const std::string& text);
    static void showOneLineWords(const std::string& text, int r, int g, int b, float x, float y);
    static std::shared_ptr<engine::Label> Add_NumForPart(engine::Node* panel, const std::string& text,
                                                         engine::Color3B color, float x, float y);
    // The live toast containers, oldest first. At most kToastsShown are up at
    // once (a new one takes the oldest one's place), and a toast whose text is
    // up already is not stacked a second time: a burst of toasts holds a few
    // labels, not one per toast.
    const std::vector<std::weak_ptr<engine::Node>>& toastStack() const { return toasts_; }
    static constexpr std::size_t kToastsShown = 5;
    // A toast whose fade ended leaves the stack.
    void dropToast(const engine::Node* toast);

    // ---- alert shortcuts, exit and restart ----
    static void alertNormal(const std::string& text, std::function<void()> onOk = nullptr);
    static void alertOK(const std::string& text, std::function<void()> onOk = nullptr);
    static void alertCancel(const std::string& text);
    static void alertRestart();
    static void alertUpdate(const std::string& size);
    // Ends the director's loop, after which the application quits.
    static void exit();
    // The engine's restart path: at the end of the frame the scene graph and
    // every engine callback go, and the application's restart handler
    // rebuilds the module set and runs the start again.
    static void restart();

    // ---- time ----
    static long long timeZoneChange(long long t);
    static std::string formatDate(long long seconds, int showType = 0);
    static long long getTimeStrByForm(const std::string& text);

    // ---- effects ----
    struct FrameAnimation {
        std::shared_ptr<engine::Sprite> sprite;
        std::shared_ptr<engine::Animation> animation;
    };
    static std::optional<FrameAnimation> addAnimationByPics(const std::string& plist, const std::string& image,
                                                            int kind, const std::string& framePrefix, int startIndex,
                                                            int count, float totalTime);
    static std::shared_ptr<engine::Armature> addAnimationByBone(const std::string& image, const std::string& plist,
                                                                const std::string& boneFile,
                                                                const std::string& armatureName, bool keep,
                                                                std::function<void()> onEnd = nullptr);
    static std::shared_ptr<engine::ParticleSystem> addParticial(const std::string& name);
    static std::shared_ptr<engine::Sprite> getNumberSprite(int digit);
    static std::shared_ptr<engine::Sprite> getNumberCriSprite(int digit);
    static engine::Node::Ptr getSkillNameSprite(const std::vector<std::string>& glyphs);

    // ---- offscreen images ----
    struct LabelParams {
        std::string text;
        std::string font;
        float size = 20;
        engine::Color3B color = engine::Color3B::white();
        engine::TextHAlign align = engine::TextHAlign::Left;
        std::optional<float> x, y;
    };
    class StrokeLabel;
    static std::shared_ptr<StrokeLabel> createStrokeTTF(const LabelParams& params,
                                                        std::optional<engine::Color3B> strokeColor = std::nullopt,
                                                        std::optional<float> strokeSize = std::nullopt);
    static std::shared_ptr<engine::Sprite> createMaskBySprite(engine::Node& source, const std::string& maskImage);
    static std::shared_ptr<engine::Sprite> createMaskByScene(engine::Node& node);

    // ---- game-data display lookups ----
    static std::optional<std::string> getShipType(int type);
    static std::pair<std::string, std::optional<std::string>> getShipName(const std::string& name);
    static int getShipNameLevel(const std::string& name);
    static int getChangeHead(int index);
    static std::shared_ptr<engine::Sprite> getShipTypeIcon(int type);
    static DropDisplay getDropDataByTypeAndId(int type, int id, int count = 0);
    static std::shared_ptr<engine::Sprite> getHeadSmallIcon(int camp, int index);
    static void checkPlayerGuard(const RankedPlayer& player);
    // The grade colours, D (1) to SS (6); none for another grade.
    static std::optional<std::array<int, 3>> gradeColour(int quality);
    // The grade colour, white for another grade (`getColorByQuality`).
    static std::array<int, 3> getColorByQuality(int quality);
    static void ColorTextFunc(ColorLabel& label, const std::string& text);
    static int getRGBBy16(const std::string& rrggbb);

    // ---- funnel beacons and edition checks ----
    static void checkNewUserStep(const std::string& step);
    static void checkLoadVersionFail() { checkNewUserStep("loadVersionFileFail"); }
    static void clickLogin() { checkNewUserStep("clickLogin"); }
    static void checkEnterGame();
    static int getCurUSATargetPlatform();

    // ---- the phone sides ----
    // Static methods of the Android side (class path, method, signature,
    // string arguments) and of the iOS side (class, method, record) through
    // the native bridge; the iOS answer is (ok, text), and on the desktop, or
    // without a bridge, not ok.
    static void callAndroid(const std::string& cls, const std::string& method, const std::string& signature,
                            const std::vector<std::string>& args);
    static std::pair<bool, std::string> callIos(const std::string& cls, const std::string& method,
                                                const std::map<std::string, std::string>& args);

private:
    static GlobalSystem* self();
    static void drawToastIn(engine::Node* panel, const std::string& text, int r, int g, int b, float x, float y,
                            bool otherColor);
    static engine::Node* alertLayer();
    void restack();
    // Drops the toasts gone; false when `text` is up already. Otherwise
    // takes the oldest toasts away until a new one has its place.
    bool makeRoomForToast(const std::string& text);
    void pushToast(const engine::Node::Ptr& container, std::string text, float x, float y);

    std::vector<std::weak_ptr<engine::Node>> toasts_;
    std::vector<std::string> toastTexts_;  // the text of each toast of toasts_
    engine::Node::Ptr oneLineSlot_;
    bool enteredGame_ = false;
};

// The outlined label of createStrokeTTF: a container holding the label and,
// behind it, a sprite of the outline drawn offscreen.
class GlobalSystem::StrokeLabel : public engine::Node {
public:
    std::string typeName() const override { return "StrokeLabel"; }
    void setString(const std::string& text);
    void setColor(engine::Color3B c) override;
    void setStroke();
    void setOpacity(std::uint8_t value) override;
    void realign(float x, float y) { setPosition(x, y); }
    engine::Size getContentSize() const override;
    engine::Label* label() const { return label_.get(); }
    engine::Sprite* outline() const { return outline_.get(); }
    // Size of the last offscreen texture and the nine pen offsets drawn into it.
    engine::Size lastTextureSize() const { return lastSize_; }
    const std::vector<engine::Vec2>& lastOffsets() const { return offsets_; }

private:
    friend class GlobalSystem;
    std::shared_ptr<engine::Label> label_;
    std::shared_ptr<engine::Sprite> outline_;
    engine::Color3B strokeColor_ = engine::Color3B::black();
    float strokeSize_ = 2;
    engine::Size lastSize_;
    std::vector<engine::Vec2> offsets_;
};

// Reads a whole number from a decimal text or a number (`toint`).
long long toint(const std::string& text);

}  // namespace kh
