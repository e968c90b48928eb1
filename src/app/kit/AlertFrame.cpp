/*
 * Builds the small modal dialogs and runs their buttons. A question, with or without a picture,
 * becomes an AlertRequest in the Alerts queue and comes back through AlertFrameView to a show
 * method, which builds the panel, registers it in its PanelStack slot and fills it. The slot is
 * what current() reads, so closing has to empty it before another dialog can be built. Presses of
 * a queued dialog go back to the queue, which closes it and runs the action. The rating and share
 * prompts bypass the queue and guard only against a second copy of themselves.
 */
#include "app/kit/AlertFrame.h"

#include "app/kit/GlobalSystem.h"
#include "app/kit/KitEvents.h"
#include "app/shell/managers/EventManager.h"
#include "app/kit/KitNeeds.h"
#include "app/shell/core/Config.h"
#include "app/kit/FileManager.h"
#include "app/kit/PanelLocal.h"
#include "app/kit/ResourcePath.h"
#include "app/models/tables/ModelTables.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/EditBox.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

using panel_local::stack;
using panel_local::uiPath;

std::string lang(const std::string& key) {
    return Config_LocaleText::instance().lang(key);
}

// Captions handed over as localisation keys ("alert_ok") are looked up;
// texts that are no key stay as they are.
std::string localised(const std::string& text) {
    const auto& texts = Config_LocaleText::instance();
    return texts.entry(text) != nullptr ? texts.lang(text) : text;
}

void setText(LayoutNode* parent, const std::string& name, const std::string& text) {
    if (!parent) return;
    if (auto l = parent->getChildAs<Label>(name)) l->setString(text);
}

// A null node, or one that is no Button, fails the cast and is skipped, so callers can pass the
// result of a child lookup unchecked. Button events other than Click do not run the handler.
void onClick(Node* node, std::function<void()> fn) {
    if (auto* b = dynamic_cast<Button*>(node))
        b->addEventListener([fn = std::move(fn)](Button&, Button::Event e) {
            if (e == Button::Event::Click) fn();
        });
}

}  // namespace

// ---- AlertDialog ----

namespace {
// The part both question dialogs share. An empty title may stay empty here, because build fills in
// the default later.
AlertRequest request(const std::string& message, const std::string& okText, const std::string& cancelText,
                     std::function<void()> onOk, std::function<void()> onCancel, const std::string& title) {
    AlertRequest r = AlertRequest::buttons(message, okText, cancelText, std::move(onOk), std::move(onCancel));
    r.title = title;
    r.panelType = PANELTYPE_LVL_3;
    return r;
}

// Into the queue (shown now, or when the open dialog closes).
void submit(AlertRequest r) { Alerts::instance().openDialog(std::move(r)); }
}  // namespace

namespace {
// The picture of an AlertFrameImg request, kept alive until it is shown.
struct PictureHolder {
    Node::Ptr node;
};
}  // namespace

template <class Self>
std::shared_ptr<Self> AlertDialog::build(const AlertRequest& request, const std::vector<std::string>* atlases) {
    // Only one dialog is on screen: the queue sees to it, and without the
    // queue a request while one is open is not shown.
    if (AlertFrame::current() || AlertFrameImg::current()) return nullptr;
    auto dialog = std::shared_ptr<Self>(new Self());
    dialog->data_ = request;
    // Notes whether the queue counts a dialog as open right now. press and closePanel rely on this
    // flag to decide whether the queue has to be involved.
    dialog->queued_ = Alerts::instance().dialogOpen();
    if (!dialog->construct("alert_frame", PANELTYPE_LVL_3, atlases)) {
        platform::logError(dialog->panelName() + ": cannot build alert_frame");
        return nullptr;
    }
    dialog->isShadowClose = false;
    // The slot is taken only after construct has succeeded. A failed build therefore leaves
    // current() empty and does not block the next request.
    if (PanelStack* st = stack()) st->setSlot(dialog);
    // This is a localisation key, not the shown text; fillFrame looks it up.
    if (dialog->data_.title.empty()) dialog->data_.title = "alert_title";
    return dialog;
}

void AlertDialog::fillFrame() {
    setText(layout.get(), "txt_title", localised(data_.title));
    // The message is shown as given, while the title and the captions may be keys and are looked
    // up.
    setText(layout.get(), "txt_desc", data_.text);
    LayoutNode* ok = layout->getNode("btn_ok");
    LayoutNode* cancel = layout->getNode("btn_cancel");
    // Both groups start hidden, so the captions alone decide what shows. A request without
    // captions gets no button.
    if (ok) ok->setVisible(false);
    if (cancel) cancel->setVisible(false);
    const bool hasOk = !data_.okLabel.empty(), hasCancel = !data_.cancelLabel.empty();
    if (ok && hasOk) ok->setVisible(true);
    if (cancel && hasCancel) cancel->setVisible(true);
    // A lone button moves to x 0; with two captions both keep their places from the layout.
    if (ok && hasOk && !hasCancel) ok->setPositionX(0);
    if (cancel && hasCancel && !hasOk) cancel->setPositionX(0);
    // The handlers live in buttons under this dialog's own layout. A strong pointer in them would
    // form a cycle and keep the dialog alive.
    std::weak_ptr<AlertDialog> weak = std::static_pointer_cast<AlertDialog>(shared_from_this());
    if (ok && hasOk) {
        setText(ok, "txt_name", localised(data_.okLabel));
        onClick(ok->getChild("btn_red").get(), [weak] {
            if (auto f = weak.lock()) f->press(true);
        });
    }
    if (cancel && hasCancel) {
        setText(cancel, "txt_name", localised(data_.cancelLabel));
        onClick(cancel->getChild("btn_blue").get(), [weak] {
            if (auto f = weak.lock()) f->press(false);
        });
    }
}

// A press takes one of three ways: a keep-open dialog just runs its action, a queued one leaves
// closing and action to the queue, and a dialog outside the queue closes itself first and then
// runs the action.
void AlertDialog::press(bool ok) {
    if (data_.keepOpen) {
        // Works on a copy, because the action may close this dialog, and closePanel replaces data_
        // while the function is still running.
        auto action = ok ? data_.onOk : data_.onCancel;
        if (action) action();
        return;
    }
    if (queued_ && Alerts::instance().dialogOpen()) {
        // The queue closes this dialog, shows the next waiting one and then runs the action.
        if (ok) Alerts::instance().pressOk();
        else Alerts::instance().pressCancel();
        return;
    }
    // Copied before closePanel, which clears data_. The action runs last, so a dialog it asks for
    // finds the slot already free.
    auto action = ok ? data_.onOk : data_.onCancel;
    closePanel();
    if (action) action();
}

// The order matters. The slot is emptied first, because build refuses a new dialog while current()
// finds one, and the queue may show the next dialog from within closeDialog. The queue is told
// last, once this panel is down.
void AlertDialog::closePanel() {
    leaveSlot();
    const bool report = queued_;
    // Cleared before anything is reported, so a second closePanel on this dialog does not move the
    // queue on again.
    queued_ = false;
    // Drops the saved actions and with them whatever they captured.
    data_ = AlertRequest{};
    BasePanel::closePanel();
    // Closed from outside the queue (CloseAllPanel): the queue moves on.
    if (report && Alerts::instance().dialogOpen()) Alerts::instance().closeDialog();
}

// ---- AlertFrame ----

std::shared_ptr<AlertFrame> AlertFrame::current() {
    PanelStack* st = stack();
    return st ? st->slot<AlertFrame>() : nullptr;
}

// Empties the slot only when it holds this very dialog, so a late close of an older one cannot
// push out its successor.
void AlertFrame::leaveSlot() {
    PanelStack* st = stack();
    if (st && st->slot<AlertFrame>().get() == this) st->setSlot<AlertFrame>(nullptr);
}

// The presence of the holder picks the variant, not the picture inside it: a request from
// AlertFrameImg::open with a null image still goes to AlertFrameImg.
bool AlertFrame::showQueued(const AlertRequest& r) { return r.picture ? AlertFrameImg::show(r) : show(r); }

// The call does not say which variant is open, so both slots are tried.
void AlertFrame::closeQueued() {
    // The queue closes it: do not report back.
    if (auto f = current()) {
        // The local pointer f keeps the dialog alive while closePanel takes it out of its slot.
        f->queued_ = false;
        f->closePanel();
    }
    if (auto f = AlertFrameImg::current()) {
        f->queued_ = false;
        f->closePanel();
    }
}

void AlertFrameView::toast(const std::string& text) { GlobalSystem::drawToast(text); }

// Only files the request; the panel is built when the queue shows it. A placeholder that is not
// empty is what later makes initPanel add the text entry.
void AlertFrame::open(const std::string& message, const std::string& okText, const std::string& cancelText,
                      std::function<void()> onOk, std::function<void()> onCancel, const std::string& title, int,
                      const std::string& placeholder, int maxLength, bool keepOpen) {
    AlertRequest r = request(message, okText, cancelText, std::move(onOk), std::move(onCancel), title);
    r.placeholder = placeholder;
    r.maxLength = maxLength;
    r.keepOpen = keepOpen;
    submit(std::move(r));
}

// The result tells the queue whether the dialog came up: false when another one is open or the
// layout could not be built.
bool AlertFrame::show(const AlertRequest& request) {
    std::vector<std::string> atlases{uiPath() + "alert_shop_buy/alert_shop_buy", uiPath() + "ui_frames/ui_frames"};
    auto frame = build<AlertFrame>(request, &atlases);
    if (frame) frame->initPanel();
    return frame != nullptr;
}

// The frame is filled first, because the entry is measured from the message label and takes its
// text over when editing starts.
void AlertFrame::initPanel() {
    if (!layout) return;
    fillFrame();
    if (!data_.placeholder.empty()) initEditBox();
}

// Lays a text entry over the message label. The label displays the text between edits and the box
// holds it during one: Began copies the label into the box, Ended copies the box back into the
// label. The first edit therefore starts from the message itself. Without a message label there is
// no entry.
void AlertFrame::initEditBox() {
    auto desc = layout ? layout->getChildAs<Label>("txt_desc") : nullptr;
    if (!desc) return;
    Rect box = desc->getBoundingBox();
    float w = box.size.width, h = box.size.height;
    // As wide as the label and a quarter of its height: a label of 400 by 200 gets a box of 400 by
    // 50.
    edit_ = EditBox::create({w, h / 4}, "#transparent.png");
    edit_->setPosition(box.getMidX(), desc->getPositionY());
    edit_->setPlaceHolder(data_.placeholder);
    edit_->setMaxLength(data_.maxLength);
    edit_->setReturnType(EditBox::ReturnType::Done);
    // The entry is "sensitive" only in the sense of no prediction; the
    // engine's sensitive flag would hide the text behind dots, so it stays off.
    edit_->setFontColor(Color3B::white());
    edit_->setFont(uiFontFile(), desc->getFont().size);
    std::weak_ptr<Label> weakDesc = desc;
    edit_->addEventListener([weakDesc](EditBox& box, EditBox::Event e) {
        auto d = weakDesc.lock();
        // Leaving the screen ends the entry too, and the panel stack takes the
        // dialog's nodes down after the entry's data is gone at teardown.
        if (!d || AlertFrameData::find() == nullptr) return;
        auto& entered = AlertFrameData::instance().entered;
        if (e == EditBox::Event::Began) {
            // Stored at the start as well, so getEditContent returns the label's text while an
            // edit is still going on.
            entered = d->getString();
            box.setText(*entered);
        } else if (e == EditBox::Event::Ended) {
            entered = box.getText();
            d->setString(*entered);
            // A single space leaves no second copy of the text over the label, and the box does
            // not count as empty.
            box.setText(" ");
        }
    });
    layout->addChild(edit_);
}

namespace {
// Closes the open dialog of one kind: through the queue when it is the
// queue's, else directly.
template <class Dialog>
void closeDialogOf(const std::shared_ptr<Dialog>& d) {
    if (!d) return;
    if (Alerts::instance().dialogOpen()) Alerts::instance().closeDialog();
    else d->closePanel();
}
}  // namespace

void AlertFrame::close() { closeDialogOf(current()); }

// The text is kept outside the dialog, so an OK action that runs after the dialog has closed can
// still read it. It has no value until an edit has begun.
std::optional<std::string> AlertFrame::getEditContent() {
    return AlertFrameData::instance().entered;
}

// ---- AlertFrameImg ----

std::shared_ptr<AlertFrameImg> AlertFrameImg::current() {
    PanelStack* st = stack();
    return st ? st->slot<AlertFrameImg>() : nullptr;
}

void AlertFrameImg::leaveSlot() {
    PanelStack* st = stack();
    if (st && st->slot<AlertFrameImg>().get() == this) st->setSlot<AlertFrameImg>(nullptr);
}

void AlertFrameImg::open(const std::string& message, const std::string& okText, const std::string& cancelText,
                         std::function<void()> onOk, std::function<void()> onCancel, const std::string& title,
                         Node::Ptr image) {
    AlertRequest r = request(message, okText, cancelText, std::move(onOk), std::move(onCancel), title);
    // The holder marks the request as this variant's, with or without a picture.
    r.picture = std::make_shared<PictureHolder>(PictureHolder{std::move(image)});
    submit(std::move(r));
}

bool AlertFrameImg::show(const AlertRequest& request) {
    auto frame = build<AlertFrameImg>(request, nullptr);
    if (frame) frame->initPanel();
    return frame != nullptr;
}

void AlertFrameImg::initPanel() {
    if (!layout) return;
    // Every button of this variant closes the dialog.
    data_.keepOpen = false;
    fillFrame();
    // The cast is unchecked: whatever is stored in picture must be a PictureHolder, as open makes
    // it.
    Node::Ptr picture = data_.picture ? std::static_pointer_cast<PictureHolder>(data_.picture)->node : nullptr;
    if (picture) {
        layout->addChild(picture);
        // Makes room for the picture, which goes to y -40: a message at y 10 ends up at 60.
        // Without a picture the message stays where the layout puts it.
        if (auto desc = layout->getChild("txt_desc")) desc->setPositionY(desc->getPositionY() + 50);
        picture->setPositionY(-40);
    }
    data_.picture.reset();  // the layout holds it now
}

void AlertFrameImg::close() { closeDialogOf(current()); }

// ---- AlertComment ----

// The card of blueprint 32: quality light, the ship's picture, the quality
// frame with a button to the ship's details, and the ship-type icon.
std::string AlertComment::cardFrame(int quality) {
    // Quality 3 gives "shop_spy_hav_one/shop_spy_hav_bg_3.png"; 0 or 6 gives an empty name.
    if (quality < 1 || quality > 5) return {};
    return "shop_spy_hav_one/shop_spy_hav_bg_" + std::to_string(quality) + ".png";
}

engine::Node::Ptr AlertComment::shipTypeIcon(int shipType) {
    if (shipType < 1) return nullptr;
    return Sprite::create(GlobalSystem::translatePicResType("ui_common/ship_type_" + std::to_string(shipType) + ".png", true));
}

// Fills the card from the blueprint and ship tables. The card is attached before the lookup, so a
// missing blueprint leaves it in the panel as laid out. Nodes the layout lacks are passed over one
// by one.
void AlertComment::fillCard() {
    auto shipBox = layout->getChild("shipbox");
    if (!shipBox) return;
    auto card = LayoutLoader::load(Config::instance().LAYOUT_PATH + "shop_spy_hav_paper_item");
    if (!card) return;
    card->setScale(0.75f);
    shipBox->addChild(card);
    auto paper = tables().PaperDataLib_getDataByPaperId(32);
    if (!paper) {
        platform::logError("AlertComment: blueprint 32 is missing");
        return;
    }
    // The ship may be missing too. The light and the quality frame need only the blueprint and are
    // still set, while the picture and the type icon are left out.
    auto ship = tables().ShipDataLib_getShipDataById(paper->shipId);
    if (auto light = card->getChild("light_box")) {
        const auto c = GlobalSystem::getColorByQuality(paper->quality);
        light->setColor(Color3B{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                static_cast<std::uint8_t>(c[2])});
    }
    if (auto shipImg = card->getChild("ship_img"); shipImg && ship) {
        if (auto model = tables().ShipModelDataLib_getModelById(ship->modelId)) {
            const Config* c = &Config::instance();
            auto picture = FileManager::loadImg((c ? c->RES_SHIP_PATH : std::string()) + "y_" + model->url +
                                                    (c ? c->RES_FORMAT : std::string(".png")),
                                                std::nullopt, std::nullopt, true)
                               .first;
            float w = picture->getContentSize().width;
            // Scales the picture to a width of 400, so one 800 wide gets 0.5. The check before it
            // avoids a division by zero.
            if (w > 0) picture->setScale(400 / w);
            shipImg->addChild(picture);
        }
    }
    if (auto bg = card->getChild("ship_bg_img")) {
        const std::string frame = cardFrame(paper->quality);
        if (auto* sprite = dynamic_cast<Sprite*>(bg.get())) {
            // The sprite takes the new frame only if one was found under that name; otherwise it
            // keeps its own.
            if (auto f = Sprite::createWithSpriteFrameName(GlobalSystem::translatePicResType(frame, true)))
                sprite->setSpriteFrame(f->getSpriteFrame());
        }
        // A button with the same frame image is laid on the frame's corner, which makes the frame
        // itself the tap target for the ship's details.
        auto detail = Button::create(GlobalSystem::translatePicResType(frame, true), "");
        detail->setAnchorPoint({0, 0});
        detail->setPosition(0, 0);
        // The handler captures the plain id and so does not depend on the table row later.
        const int shipId = paper->shipId;
        onClick(detail.get(), [shipId] { KitNeeds::get().openShipDetail(shipId); });
        bg->addChild(detail);
    }
    if (auto shipType = layout->getChild("shiptype"); shipType && ship) {
        if (auto icon = shipTypeIcon(ship->shipType)) {
            icon->setScale(0.5f);
            shipType->addChild(icon);
        }
    }
}

std::shared_ptr<AlertComment> AlertComment::current() {
    PanelStack* st = stack();
    return st ? st->slot<AlertComment>() : nullptr;
}

// Opens directly, without the Alerts queue. A second call while the prompt is open does nothing,
// and a failed construct leaves the slot empty.
void AlertComment::open() {
    if (current()) return;
    auto p = std::shared_ptr<AlertComment>(new AlertComment());
    std::vector<std::string> atlases{uiPath() + "shop_spy_hav_one/shop_spy_hav_one", uiPath() + "alert_comment/alert_comment"};
    if (!p->construct("alert_comment", PANELTYPE_LVL_3, &atlases)) return;
    p->isShadowClose = false;
    if (PanelStack* st = stack()) st->setSlot(p);
    p->initPanel();
}

void AlertComment::initPanel() {
    if (!layout) return;
    LayoutNode* txt1 = layout->getNode("txt1");
    fillCard();
    if (txt1) {
        auto paper = tables().PaperDataLib_getDataByPaperId(32);
        setText(txt1, "shipnametxt", paper ? paper->name : std::string());
    }
    // A fixed caption, not read from a table. setText ignores a null parent, so txt1 needs no
    // check here.
    setText(txt1, "coincounttxt", "188888");
    std::weak_ptr<AlertComment> weak = std::static_pointer_cast<AlertComment>(shared_from_this());
    onClick(layout->getChild("btn_close").get(), [weak] {
        if (auto p = weak.lock()) p->closePanel();
    });
    if (LayoutNode* red = layout->getNode("btn_red")) {
        setText(red, "txt_name", lang("Alert_Comment_btn"));
        onClick(red->getChild("btn_comment").get(), [weak] {
            auto p = weak.lock();
            if (!p) return;
            // The prompt goes away before the reward is requested; p keeps the panel alive until
            // the handler ends.
            p->closePanel();
            KitNeeds::get().requestCommentReward();
        });
    }
    setText(layout.get(), "title", lang("Alert_Comment_title"));
    for (int i = 1; i <= 5; ++i)
        setText(txt1, "txt_" + std::to_string(i), lang("Alert_Comment_txt" + std::to_string(i)));
    // Sent once the panel is filled. closePanel sends the matching false.
    dispatchGameEvent(RatingPromptShown{true});
}

// Whether this prompt holds the slot is read before the slot is cleared. Closing it twice
// therefore sends the false event once.
void AlertComment::closePanel() {
    platform::logInfo("AlertComment closePanel");
    PanelStack* st = stack();
    bool wasOpen = st && st->slot<AlertComment>().get() == this;
    if (wasOpen) st->setSlot<AlertComment>(nullptr);
    BasePanel::closePanel();
    if (wasOpen) dispatchGameEvent(RatingPromptShown{false});
}

// ---- AlertShare ----

std::shared_ptr<AlertShare> AlertShare::current() {
    PanelStack* st = stack();
    return st ? st->slot<AlertShare>() : nullptr;
}

// Follows the same rules as AlertComment::open: no queue, one copy at a time, and the slot is set
// only after construct succeeds.
void AlertShare::open() {
    if (current()) return;
    auto p = std::shared_ptr<AlertShare>(new AlertShare());
    std::vector<std::string> atlases{uiPath() + "alert_share/alert_share", uiPath() + "ui_main/ui_main"};
    if (!p->construct("alert_share", PANELTYPE_LVL_3, &atlases)) return;
    p->isShadowClose = false;
    if (PanelStack* st = stack()) st->setSlot(p);
    p->initPanel();
}

void AlertShare::initPanel() {
    if (!layout) return;
    std::weak_ptr<AlertShare> weak = std::static_pointer_cast<AlertShare>(shared_from_this());
    onClick(layout->getChild("btn_close").get(), [weak] {
        if (auto p = weak.lock()) p->closePanel();
    });
    // Sharing leaves the prompt open; only the close button here takes it down.
    onClick(layout->getChild("btn_circle").get(), [] { KitNeeds::get().shareGame(); });
    if (auto glow = layout->getChild("share_effect")) {
        glow->setScale(0.65f);
        glow->setOpacity(127);
        // One pulse lasts 1.2 seconds, 0.6 down to scale 0.55 and opacity 51, then 0.6 back to
        // 0.65 and 127. The values set above equal the end of the grow step, so the loop starts
        // and repeats without a jump.
        auto shrink = Spawn::create({ScaleTo::create(0.6f, 0.55f), FadeTo::create(0.6f, 51)});
        auto grow = Spawn::create({ScaleTo::create(0.6f, 0.65f), FadeTo::create(0.6f, 127)});
        glow->runAction(RepeatForever::create(Sequence::create({shrink, grow})));
    }
    setText(layout.get(), "title", lang("Alert_Share_title"));
    setText(layout.get(), "txt1", lang("Alert_Share_text"));
    setText(layout.get(), "circletxt", lang("Alert_Share_circle"));
    LayoutNode* frame1 = layout->getNode("frame1");
    setText(frame1, "dayshare", lang("Alert_Share_day"));
    setText(frame1, "firstshare", lang("Alert_Share_first"));
    setText(frame1, "zuanshi", lang("Alert_Share_get_zuanshi"));
    setText(frame1, "coincounttxt", lang("Alert_Share_get_gold"));
}

// Unlike the rating prompt, this one announces neither its opening nor its closing with a game
// event.
void AlertShare::closePanel() {
    platform::logInfo("AlertShare closePanel");
    PanelStack* st = stack();
    if (st && st->slot<AlertShare>().get() == this) st->setSlot<AlertShare>(nullptr);
    BasePanel::closePanel();
}

}  // namespace kh
