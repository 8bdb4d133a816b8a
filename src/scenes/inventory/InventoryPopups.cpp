/*
 * Builds two hidden popups out of kit parts, one for putting stickers on a weapon and one for
 * browsing a model's skins and attachables, and wires each to a controller that does the real
 * work. Each builder creates its visual objects first, then adds the controller with those objects
 * bound to its fields, then connects the buttons and deactivates the root. The controllers get
 * small factory functions for cards and slots, so rows are filled later without the controllers
 * knowing the look. The edit popup also owns a separate 3D stage whose camera is shown inside it.
 * A further function chooses which picture a weapon card shows.
 */
#include "scenes/inventory/InventoryPopups.h"

#include "inventory/EditWeaponMenuController.h"
#include "inventory/StickerCardController_EditWeaponMenu.h"
#include "inventory/StickerSlotController.h"
#include "inventory/WeaponCatalogMenuController.h"
#include "localization/LocalizeTextField.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Card.h"
#include "scenes/kit/DragToTurn.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/WeaponPictureSlot.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/RotateObjectController.h"
#include "weapons/ShowHighPolyWeaponController.h"
#include "weapons/WeaponDressers.h"
#include "weapons/WeaponPictures.h"
#include "weapons/WeaponShapes.h"

namespace scenes::inventory {
namespace {

namespace kit = scenes::kit;
namespace game = ::inventory;
using core::Vec3;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

// Both popups stand below the question popup, which asks over them.
constexpr int kSortOrder = kit::kPopupSortOrder - 1;
constexpr core::Vec2 kEditSize{920, 648};
constexpr core::Vec2 kCatalogSize{920, 648};
constexpr core::Vec2 kCatalogSilhouetteSize{192, Theme::space(5)};
// Shared by the preview, the attachables row below it and the left edge of the sticker column, so
// that changing it moves all three together.
constexpr float kPreviewWidth = 400;
// Used as the size of the card and of the grid's cell, and also to place the labels inside the
// card, so a new height moves the labels but not the picture's bottom margin of 48.
constexpr core::Vec2 kStickerCell{128, 120};
constexpr core::Vec2 kSkinCard{152, 184};
constexpr float kSuccessSeconds = 1.2f;
constexpr float kPictureShade = -0.45f;

// The preview stands far below the maps and the home stage, out of every other camera's way.
constexpr Vec3 kPreviewPlace{0, -400, 0};
// Metres that the weapon spans: two thirds of what the camera sees across, leaving room to turn it by dragging.
constexpr float kPreviewFill = 0.6f;

// Takes a text whose content is already set and returns the same text, so that the call can wrap
// the creation of a label and the layout calls can still be chained behind it.
ui::Text& localized(ui::Text& text) {
    text.object().add<localization::LocalizeTextField>();
    return text;
}

// The counterpart of localized for the message that is handed to the menu through notEnoughText;
// it returns its argument in the same way.
ui::Text& dynamic(ui::Text& text) {
    text.object().add<localization::LocalizeDynamicTextField>();
    return text;
}

// Shows an object for a moment each time that it is shown: the feedback of a placed sticker.
class ShowForAMoment : public scene::Behaviour {
protected:
    // The countdown starts on enabling, so whoever shows the object has nothing to do but activate
    // it. The hiding itself deactivates the object and so passes through onDisable too.
    void onEnable() override {
        callAfter("hide", kSuccessSeconds, [this] { object().setActive(false); });
    }
    // Without this a pending call would cut the next showing short: shown at 0 s, hidden by other
    // code at 1.0 s and shown again at 1.1 s, the object would vanish at 1.2 s instead of 2.3 s.
    void onDisable() override { cancelCalls("hide"); }
};

// Pressing the preview area holds the model (the controls fade away) and lifting lets it go.
class PreviewTouch : public scene::Behaviour, public ui::PressHandler {
public:
    // Both handles are filled in when the component is added and are tested before every use, so
    // either may be empty; the other half of the touch still works then.
    core::Handle<game::EditWeaponMenuController> menu;
    core::Handle<weapons::RotateObjectController> rotation;

    void onPointerDown(const ui::PointerEvent&) override {
        if (menu) menu->weaponTouchHolded();
    }
    void onPointerUp(const ui::PointerEvent&) override {
        // A press is reported to the menu alone, but a release goes to the rotation first and the
        // menu second. The turning itself is set up by kit::dragToTurn on the same picture.
        if (rotation) rotation->OnDrop();
        if (menu) menu->weaponTouchReleased();
    }
};

// Does nothing when the root carries no canvas. The message about too few stickers is not passed
// through here, so it keeps the order that popupFrame gave it.
void setPopupOrder(kit::PopupParts& popup) {
    if (auto* canvas = popup.root.get<ui::Canvas>()) canvas->setSortOrder(kSortOrder);
}

scene::Object& area(scene::Object& parent, std::string_view name, ui::Padding insets) {
    scene::Object& object = kit::uiObject(parent, name);
    kit::fill(object, insets);
    return object;
}

// A scrolled row of the attachables' cards.
scene::Object& attachablesRow(scene::Object& parent, std::string_view name, float height) {
    // Returns the outer row and not the holder of the cards. Callers reach the holder with
    // findChild("Content"), so that name must stay the same here and there.
    scene::Object& row = kit::uiObject(parent, name);
    kit::alongBottom(row, height);
    scene::Object& content = kit::uiObject(row, "Content");
    kit::fill(content);
    auto& layout = content.add<ui::RowLayout>();
    layout.setSpacing(Theme::space(1));
    layout.setFillsAcross(true);
    return row;
}

// Handed to both controllers as their makeAttachableCard. It builds the card under the holder it
// is given, and its result is true on every path.
bool attachableCard(scene::Object& holder, const weapons::WeaponAttachableData& part) {
    scene::Object& card = kit::uiObject(holder, "Attachable");
    kit::setPreferredSize(card, {176, Theme::touchTarget});
    kit::shape(card, Theme::raisedPanel);
    scene::Object& icon = kit::uiObject(card, "Icon");
    kit::placeAt(icon, {0, 0.5f}, {Theme::space(1), 0}, {Theme::space(4), Theme::space(4)});
    // Two icons cover all attachable types: a silencer gets the crosshair, and whatever else comes
    // in, including a type added later, gets the trophy.
    kit::iconChild(icon,
                   part.attachableType == weapons::WeaponAttachableType::Silencer ? Icon::Crosshair : Icon::Trophy,
                   Theme::quietText, Theme::space(4));
    kit::labelChild(card, "Name", part.displayName, {.face = Face::Title, .size = TypeSize::Caption},
                    {.left = Theme::space(6), .right = Theme::space(1)});
    return true;
}

// The 3D preview: the weapon models on a stage of their own, seen by a camera that the popup's view shows.
struct Preview {
    // References to objects that live in the world; the struct owns nothing and serves to pass
    // them from previewStage to the popup's wiring.
    scene::Object& stage;
    scene::Object& turntable;
    render::Camera& camera;
};

Preview previewStage(scene::World& world) {
    scene::Object& stage = world.create("WeaponEditStage");
    // The children below are placed relative to the stage, so moving kPreviewPlace moves the
    // turntable and the camera along with it.
    stage.setPosition(kPreviewPlace);
    // The models stand turned so that the camera sees their left side, the one that carries the stickers.
    scene::Object& turntable = world.create("Turntable", &stage);
    turntable.setLocalEulerAngles({0, 180, 0});
    scene::Object& eye = world.create("PreviewCamera", &stage);
    // The camera ends up at (0, -400, 1.6) in the world. At 1.6 from the model, 32 degrees cover 2
    // * 1.6 * tan(16°), about 0.92, so a weapon spanning 0.6 takes roughly two thirds of that.
    eye.setLocalPosition({0, 0, 1.6f});
    // The target is the stage's place in world coordinates, which is also where the turntable
    // stands. The eye has to be moved away first, since from the stage's own origin there would be
    // no direction to look in.
    eye.lookAt(kPreviewPlace);
    // The drag turns the model about the axes of this camera.
    eye.setTag("MainCamera");
    auto& camera = eye.add<render::Camera>();
    camera.fieldOfView = 32;
    camera.onlyInOverlay = true;
    camera.clearFlags = render::ClearFlags::Sky;
    // The stage starts switched off like the popup, and it is handed to the menu as
    // editWeaponsMenuAlwaysOnTopInst.
    stage.setActive(false);
    return {stage, turntable, camera};
}

// The key is both the label's first text and what localized then works on. The flag picks between
// the two button styles; everything after that is the same for both.
kit::ButtonParts actionButton(scene::Object& actions, std::string_view name, std::string_view key, Icon icon,
                              bool main) {
    kit::ButtonParts button = main ? kit::mainActionButton(actions, name, key, icon, 224)
                                   : kit::secondaryButton(actions, name, key, icon, 224);
    // The size that the kit chose is repeated as the preferred size, which is what a layout reads
    // when it arranges the buttons.
    kit::setPreferredSize(button.object, button.size);
    localized(*button.label);
    return button;
}

// Hands back two things: the root as the result and the message text through the reference
// parameter, which is set before the function returns. The popup closes itself, without the help
// of the menu.
scene::Object& notEnoughPopup(scene::World& world, ui::Text*& message) {
    kit::PopupParts popup = kit::popupFrame(world, "NotEnoughStickersPopUp", "Stickers", {560, 280});
    localized(popup.title);
    message = &dynamic(
        kit::labelChild(popup.body, "Message", "Not Enough Stickers!",
                        {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Center}));
    kit::ButtonParts ok = kit::secondaryButton(popup.actions, "Close", "Close");
    kit::setPreferredSize(ok.object, ok.size);
    localized(*ok.label);
    // Holds a handle to the root and not the local popup, which is gone once this function returns
    // while the buttons keep the callback. Both the lower button and the cross in the corner use
    // it.
    const auto hide = [root = core::Handle<scene::Object>{popup.root}] {
        if (root) root->setActive(false);
    };
    ok.button.onClick.subscribe(&popup.group, hide);
    popup.close.button.onClick.subscribe(&popup.group, hide);
    popup.root.setActive(false);
    return popup.root;
}

// Builds one card of the collection and returns its controller, which belongs to the card's
// object; the menu receives this function as makeStickerCard.
game::StickerCardController_EditWeaponMenu* stickerCard(scene::Object& holder) {
    kit::ButtonParts card = kit::makeButton(holder, "Sticker", "", std::nullopt, kStickerCell,
                                            {.normal = {Theme::raisedPanel, Theme::text},
                                             .pressed = {Theme::line, Theme::text},
                                             .disabled = {Theme::panel, Theme::quietText}},
                                            TypeSize::Body);
    scene::Object& mark = kit::uiObject(card.object, "Selected");
    kit::fill(mark, {2, 2, 2, 2});
    auto& selection = kit::shape(mark, core::kWhite);
    scene::Object& picture = kit::uiObject(card.object, "Picture");
    // In a cell of 128 by 120 the picture is 72 wide and ends at 72 from the top. The bonus then
    // takes 74 to 96 and the count 96 to 118, so the three do not overlap.
    kit::fill(picture, {.left = 28, .right = 28, .top = Theme::space(1), .bottom = 48});
    auto& image = picture.add<ui::Image>();
    image.setPreservesAspect(true);
    // The picture lies over the button, so it must not catch the tap that is meant for the card.
    image.setPointerTarget(false);
    ui::Text& bonus =
        kit::labelChild(card.object, "Bonus", "",
                        {.face = Face::Title, .size = TypeSize::Caption, .horizontal = text::HorizontalAlign::Center},
                        {.left = 4, .right = 4, .top = kStickerCell.y - 46, .bottom = 24});
    ui::Text& count =
        kit::labelChild(card.object, "Count", "",
                        {.face = Face::Title, .size = TypeSize::Caption, .horizontal = text::HorizontalAlign::Center},
                        {.left = 4, .right = 4, .top = kStickerCell.y - 24, .bottom = 2});
    // The configuring function captures locals by reference, so it is valid only while this call
    // runs; nothing may store it for later. The same holds for the other addConfigured calls here.
    auto& controller = card.object.addConfigured<game::StickerCardController_EditWeaponMenu>([&](auto& c) {
        c.stickerBackground = selection;
        c.stickerImage = image;
        c.stickerBPbonus = bonus;
        c.stickerNumber = count;
        // The selection rings the card in the main action's colour; otherwise the ring is the card's own.
        c.selectedColor = Theme::mainAction;
        c.normalColor = Theme::raisedPanel;
    });
    // Gives a new card the same colour as normalColor, so that it looks unselected before the
    // controller has coloured anything.
    selection.setColor(Theme::raisedPanel);
    card.button.onClick.subscribe(&controller, &game::StickerCardController_EditWeaponMenu::stickerSelected);
    return &controller;
}

// Builds one sticker place and returns its controller; the menu receives this function as
// makeSlotButton. The row is as high as one touch target, which is also the height of a place.
game::StickerSlotController* slotButton(scene::Object& holder) {
    scene::Object& slot = kit::uiObject(holder, "StickerPlace");
    kit::setPreferredSize(slot, {Theme::touchTarget + Theme::space(4), Theme::touchTarget});
    scene::Object& normal = kit::uiObject(slot, "Normal");
    kit::fill(normal);
    // The place's plate is what a tap lands on; the looks and the number over it let the tap through.
    kit::shape(normal, Theme::raisedPanel).setPointerTarget(true);
    scene::Object& chosen = kit::uiObject(slot, "Chosen");
    kit::fill(chosen);
    kit::shape(chosen, Theme::mainAction);
    scene::Object& picture = kit::uiObject(slot, "Picture");
    kit::fill(picture, {.left = Theme::space(3), .right = 4, .top = 4, .bottom = 4});
    auto& image = picture.add<ui::Image>();
    image.setPreservesAspect(true);
    // Clear until the place holds a sticker, so that an empty place shows only its number.
    image.setColor(core::kClear);
    image.setPointerTarget(false);
    ui::Text& number = kit::labelChild(slot, "Number", "", {.face = Face::Title, .size = TypeSize::Title},
                                       {.left = Theme::space(1), .right = Theme::space(5)});
    // The button sits on the slot itself while the plate that catches the tap is its child, so the
    // press reaches the button by way of the parent.
    auto& button = slot.add<ui::Button>();
    auto& controller = slot.addConfigured<game::StickerSlotController>([&](auto& c) {
        c.slotNumText = number;
        c.stickerImage = image;
    });
    button.onClick.subscribe(&controller, &game::StickerSlotController::slotClicked);
    return &controller;
}

} // namespace

// Chooses the most specific picture it can: a generated record wins over a catalogue entry, and
// with neither the model's plain icon is shown. Both pointers may be null. With belowPoints the
// picture starts lower, at space(7) instead of space(2), to leave room above it.
void showWeaponPicture(scene::Object& picture, const weapons::WeaponVisualData* entry, weapons::WeaponModel model,
                       bool belowPoints, const weapons::WeaponGenerated* record) {
    const float top = belowPoints ? Theme::space(7) : Theme::space(2);
    weapons::WeaponPictureImage& slot = kit::weaponPictureSlot(
        picture, {.left = Theme::space(1), .right = Theme::space(1), .top = top, .bottom = Theme::space(1)});
    using Pictures = weapons::WeaponPictures;
    // The request is a function that takes the picture store as its argument. It captures copies
    // of the record or entry, so the caller's data may go away before the request is run.
    weapons::WeaponPictureImage::Picture show;
    if (record)
        show = [look = *record](Pictures& pictures) { return pictures.card(look); };
    else if (entry)
        show = [look = *entry](Pictures& pictures) { return pictures.card(look); };
    else
        show = [model](Pictures& pictures) { return pictures.icon(model); };
    slot.show(std::move(show));
}

// The order of building matters: the stage, the message popup and the picker must exist before the
// menu is configured, since the menu binds them, and the touch handler comes after the menu
// because it refers to it.
game::EditWeaponMenuController& weaponEditPopup(scene::World& world) {
    kit::PopupParts popup = kit::popupFrame(world, "EditWeaponMenu", "", kEditSize);
    setPopupOrder(popup);
    Preview preview = previewStage(world);

    scene::Object& tierStripe = kit::uiObject(popup.frame, "TierStripe");
    kit::alongTop(tierStripe, 6, 0, 0);
    // The base tier's colour is a starting value; showTier below recolours the stripe.
    auto& stripe = kit::shape(tierStripe, Theme::tier(kit::Tier::Base), 0);

    // This group holds whatever fades while the model is held. The preview is a child of the body
    // instead, so that it stays visible when the controls fade.
    scene::Object& controls = area(popup.body, "Controls", {});
    controls.add<ui::CanvasGroup>();

    // The preview on the left, the attachables under it.
    scene::Object& view = kit::uiObject(popup.body, "Preview");
    kit::fill(view, {.right = 0, .bottom = Theme::touchTarget + Theme::space(1)});
    // Pins the view to the left edge over the full height. The offsets then make it kPreviewWidth
    // wide and keep its bottom clear of the attachables row by space(1).
    view.get<ui::RectTransform>()->setAnchors({0, 0}, {0, 1});
    view.get<ui::RectTransform>()->setOffsets({0, Theme::touchTarget + Theme::space(1)}, {kPreviewWidth, 0});
    kit::shape(view, Theme::ground);
    scene::Object& picture = area(view, "Camera", {2, 2, 2, 2});
    picture.add<ui::CameraView>().setCamera(preview.camera);
    weapons::RotateObjectController& rotation = kit::dragToTurn(picture);
    // Created after the camera picture and filling the same view, so it lies over the preview; the
    // menu gets it as noPreviewInst.
    scene::Object& noPreview = kit::uiObject(view, "NoPreview");
    kit::fill(noPreview);
    kit::iconChild(noPreview, Icon::Crosshair, Theme::line, 96);

    scene::Object& attachables = attachablesRow(controls, "Attachables", Theme::touchTarget);
    // Narrows the row that attachablesRow laid along the bottom to the preview's column, leaving
    // the right side to the stickers.
    attachables.get<ui::RectTransform>()->setAnchors({0, 0}, {0, 0});
    attachables.get<ui::RectTransform>()->setOffsets({0, 0}, {kPreviewWidth, Theme::touchTarget});

    // The stickers on the right.
    const float right = kPreviewWidth + Theme::space(2);
    ui::Text& points =
        kit::labelChild(controls, "BattlePoints", "",
                        {.face = Face::Title, .vertical = text::VerticalAlign::Top, .wraps = true}, {.left = right});
    points.object().get<ui::RectTransform>()->setAnchors({0, 1}, {1, 1});
    // The text occupies the top space(7) of the right column, and the stickers begin at space(8),
    // just below it.
    points.object().get<ui::RectTransform>()->setOffsets({right, -Theme::space(7)}, {0, 0});
    points.setRichText(true);

    scene::Object& stickersPanel = kit::uiObject(controls, "StickersController");
    kit::fill(stickersPanel, {.left = right, .top = Theme::space(8)});
    scene::Object& places = kit::uiObject(stickersPanel, "Places");
    kit::alongTop(places, Theme::touchTarget);
    auto& placesRow = places.add<ui::RowLayout>();
    placesRow.setSpacing(Theme::space(1));
    localized(kit::labelChild(stickersPanel, "CollectionTitle",
                              "Stickers Collection:", {.face = Face::Title, .color = Theme::quietText},
                              {.top = Theme::touchTarget + Theme::space(1)}))
        .object()
        .get<ui::RectTransform>()
        ->setOffsets({0, -Theme::touchTarget - Theme::space(5)}, {0, -Theme::touchTarget - Theme::space(1)});
    // The offsets above count down from the top edge, which holds only with both anchors at the
    // top. The title then spans touchTarget + space(1) to touchTarget + space(5), and the grid
    // starts below it at touchTarget + space(6).
    auto* title = stickersPanel.findChild("CollectionTitle")->get<ui::RectTransform>();
    title->setAnchors({0, 1}, {1, 1});
    kit::ListParts grid = kit::scrollGrid(stickersPanel, "Stickers", kStickerCell, "");
    kit::fill(grid.object, {.top = Theme::touchTarget + Theme::space(6)});

    // Covers the same rectangle as the stickers panel. Its plate is a pointer target, so taps on
    // it do not fall through to the places and cards beneath.
    scene::Object& notAvailable = kit::uiObject(controls, "StickersNotAvailable");
    kit::fill(notAvailable, {.left = right, .top = Theme::space(8)});
    kit::panel(notAvailable, true).setPointerTarget(true);
    localized(kit::labelChild(
        notAvailable, "Message", "Stickers are not available for this weapon!",
        {.face = Face::Sentence, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center, .wraps = true},
        {Theme::space(4), Theme::space(4), Theme::space(4), Theme::space(4)}));

    // The buttons and the label that follow are all created active in one row; the menu gets each
    // of them as a separate object.
    kit::ButtonParts attach = actionButton(popup.actions, "PutSticker", "Put Sticker", Icon::Sticker, true);
    kit::ButtonParts change = actionButton(popup.actions, "ReplaceSticker", "Replace Sticker", Icon::Sticker, true);
    kit::ButtonParts remove = actionButton(popup.actions, "TornSticker", "Torn Sticker", Icon::Close, false);
    scene::Object& choose = kit::uiObject(popup.actions, "ChooseSticker");
    kit::setPreferredSize(choose, {320, Theme::touchTarget});
    localized(kit::label(choose, "Choose Sticker",
                         {.face = Face::Title, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Right}));

    scene::Object& success = kit::uiObject(popup.frame, "SuccessfullyPlaced");
    kit::placeAt(success, {0.5f, 0.5f}, {}, {400, 80});
    kit::shape(success, Theme::good).setPointerTarget(false);
    localized(kit::labelChild(success, "Label", "SUCCESSFULLY PLACED",
                              {.face = Face::Title,
                               .size = TypeSize::Title,
                               .color = Theme::ground,
                               .horizontal = text::HorizontalAlign::Center}));
    success.add<ShowForAMoment>();
    // Comes after the component is added: should adding it have started the countdown,
    // deactivating the object cancels it, and the next activation begins a full one.
    success.setActive(false);

    // Filled in by notEnoughPopup on the next line, so that call has to stay ahead of the menu's
    // configuration, which stores the pointer.
    ui::Text* notEnoughMessage = nullptr;
    scene::Object& notEnough = notEnoughPopup(world, notEnoughMessage);

    auto& picker = preview.stage.addConfigured<weapons::ShowHighPolyWeaponController>(
        [&](weapons::ShowHighPolyWeaponController& p) {
            // The weapon's length on the stage is tied to the camera's distance and field of view
            // in previewStage; changing one of them calls for adjusting the others.
            p.frameLength = kPreviewFill;
            p.weaponsHolder = preview.turntable;
        });
    auto& menu = popup.root.addConfigured<game::EditWeaponMenuController>([&](game::EditWeaponMenuController& m) {
        m.weaponInfoTxt = popup.title;
        m.battlePointsText = points;
        m.notEnoughText = notEnoughMessage;
        m.showTier = [title = core::Handle<ui::Text>{popup.title},
                      stripe = core::Handle<ui::Image>{stripe}](weapons::WeaponTier tier) {
            // The cast carries over the bare number, so weapons::WeaponTier and kit::Tier must
            // list their tiers in the same order. The handle is tested because the callback
            // outlives this function.
            if (stripe) stripe->setColor(Theme::tier(static_cast<kit::Tier>(tier)));
        };
        m.RotateObjectControllerInst = rotation;
        m.ShowHighPolyWeaponControllerInst = picker;
        m.attachablesScrollHolderInst = attachables;
        m.attachablesScrollerInst = attachables.findChild("Content");
        m.editWeaponUIHolder = controls;
        m.stickersScrollerInst = grid.content;
        m.stickersNotAvailableInst = notAvailable;
        m.stickersControllerInst = stickersPanel;
        m.stickerPositionTabsHolder = places;
        m.AttachStickerButton = attach.object;
        m.ChangeStickerButton = change.object;
        m.RemoveStickerButton = remove.object;
        m.ChooseStickerLabel = choose;
        m.successfulPopUpInst = success;
        m.editWeaponsMenuAlwaysOnTopInst = preview.stage;
        m.NoKeysPopUpInst = notEnough;
        m.noPreviewInst = noPreview;
        m.makeStickerCard = stickerCard;
        m.makeSlotButton = slotButton;
        m.makeAttachableCard = attachableCard;
    });
    // Sits on the same picture that dragToTurn was given, so that one touch both turns the model
    // and tells the menu that it is being held.
    picture.addConfigured<PreviewTouch>([&](PreviewTouch& touch) {
        touch.menu = menu;
        touch.rotation = rotation;
    });
    attach.button.onClick.subscribe(&menu, &game::EditWeaponMenuController::attachStickerOnPosition);
    change.button.onClick.subscribe(&menu, &game::EditWeaponMenuController::changeStickerOnPosition);
    remove.button.onClick.subscribe(&menu, &game::EditWeaponMenuController::removeStickerOnPosition);
    popup.close.button.onClick.subscribe(&menu, &game::EditWeaponMenuController::CloseThePopUp);
    popup.root.setActive(false);
    return menu;
}

// Simpler than the edit popup: there is no 3D stage and no action button, and the controller fills
// two holders, the skins grid and the attachables row.
game::WeaponCatalogMenuController& weaponCatalogPopup(scene::World& world) {
    kit::PopupParts popup = kit::popupFrame(world, "WeaponCatalogMenu", "", kCatalogSize);
    setPopupOrder(popup);
    // The catalogue has no actions: its body takes their row too, so that a second row of skins shows whole.
    auto& body = *popup.body.get<ui::RectTransform>();
    // Only the lower edge moves; the left offset and the upper right corner are read back and kept
    // as the frame set them.
    body.setOffsets({body.offsetMin().x, Theme::space(3)}, body.offsetMax());
    localized(
        kit::labelChild(popup.body, "SkinsTitle", "Weapon skins:", {.face = Face::Title, .color = Theme::quietText}))
        .object()
        .get<ui::RectTransform>()
        ->setAnchors({0, 1}, {1, 1});
    popup.body.findChild("SkinsTitle")->get<ui::RectTransform>()->setOffsets({0, -Theme::space(4)}, {0, 0});
    kit::ListParts skins = kit::scrollGrid(popup.body, "Skins", kSkinCard, "");
    // The body is divided from both ends: the skins title takes the top space(4) and the grid
    // starts at space(5). From the bottom come the attachables row, then its title up to
    // touchTarget + space(5), and the grid ends at touchTarget + space(6).
    kit::fill(skins.object, {.top = Theme::space(5), .bottom = Theme::touchTarget + Theme::space(6)});
    localized(kit::labelChild(popup.body, "AttachablesTitle",
                              "Weapon attachables:", {.face = Face::Title, .color = Theme::quietText}))
        .object()
        .get<ui::RectTransform>()
        ->setAnchors({0, 0}, {1, 0});
    popup.body.findChild("AttachablesTitle")
        ->get<ui::RectTransform>()
        ->setOffsets({0, Theme::touchTarget + Theme::space(1)}, {0, Theme::touchTarget + Theme::space(5)});
    scene::Object& attachables = attachablesRow(popup.body, "Attachables", Theme::touchTarget);
    // The model's outline in the head, between the title and the close button.
    scene::Object& outline = kit::uiObject(*popup.title.object().parent(), "Silhouette");
    kit::placeAt(outline, {1, 0.5f}, {-Theme::touchTarget - Theme::space(2), 0}, kCatalogSilhouetteSize);
    auto& silhouette = outline.add<ui::Image>();
    silhouette.setPreservesAspect(true);
    silhouette.setPointerTarget(false);
    silhouette.setColor(Theme::quietText);

    auto& menu = popup.root.addConfigured<game::WeaponCatalogMenuController>([&](game::WeaponCatalogMenuController& m) {
        m.catalogHeaderTxt = popup.title;
        // Captures a handle and not the local reference, because the menu keeps this callback
        // after the function has returned.
        m.showSilhouette = [image = core::Handle<ui::Image>{silhouette}](weapons::WeaponModel model,
                                                                         weapons::SubWeaponModel kind) {
            // A model without an outline keeps the one shown before.
            if (render::Sprite outline = weapons::WeaponPictures::silhouette(model, kind); image && outline)
                image->setSprite(std::move(outline));
        };
        m.skinsHolderInst = skins.content;
        m.attachablesHolderInst = attachables.findChild("Content");
        m.makeAttachableCard = attachableCard;
        // An unowned skin still shows its tier and weapon model, while its name becomes "Unknown"
        // and its picture a question mark in the tier's colour. The tier is cast by number, as in
        // the edit popup.
        m.makeSkinCard = [](scene::Object& holder, weapons::WeaponTier tier, const weapons::WeaponVisualData& skin,
                            bool owned) {
            const kit::Tier look = static_cast<kit::Tier>(tier);
            kit::CardParts card = kit::card(holder, "SkinCard", look, core::nameOf(skin.modelOfTheWeapon),
                                            owned ? std::string_view{skin.displayName} : "Unknown", kSkinCard);
            // The cards are there to be looked at: no click is connected to them, so the button is
            // switched off.
            card.button.setInteractable(false);
            if (owned) {
                // The entry is always given here, so the skin's own card picture is requested and
                // the model argument does not decide anything.
                showWeaponPicture(card.picture, &skin, skin.modelOfTheWeapon, false);
            } else {
                // Only the unowned branch localizes this label; for an owned skin it is left as
                // the card made it.
                localized(card.quality);
                scene::Object& mark = kit::uiObject(card.picture, "Unknown");
                kit::fill(mark);
                kit::labelChild(mark, "QuestionMark", "?",
                                {.face = Face::Title,
                                 .size = TypeSize::Display,
                                 .color = Theme::tier(look),
                                 .horizontal = text::HorizontalAlign::Center});
            }
            return true;
        };
    });
    (void)kPictureShade;
    popup.close.button.onClick.subscribe(&menu, &game::WeaponCatalogMenuController::CloseThePopUp);
    // Hidden last, once everything is wired; the returned controller lives on this root.
    popup.root.setActive(false);
    return menu;
}

} // namespace scenes::inventory
