/*
 * Builds the black market scene: a grid of offer cards, a countdown with a paid refresh, the buy
 * popup and the popup for a closed market. The shell comes first, since it gives the page and the
 * shared wallet popups; the buy popup follows, and then the offer cards, which each take that
 * popup. The code makes and places objects, hands them to the controllers' fields and subscribes
 * the clicks, while names and prices start out empty. Faces come from blueprintFace and are
 * coloured later through the `dress` callbacks.
 */
#include "blueprints/market/BlackMarketBuyItemsPopUpController.h"
#include "blueprints/market/BlackMarketBuyObjRepresenter.h"
#include "blueprints/market/BlackMarketController.h"
#include "blueprints/market/BlackMarketRefreshTimer.h"
#include "localization/LocalizationDataDictionary.h"
#include "platform/core/NumberText.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/StackLayout.h"
#include "scenes/blueprints/BlueprintScenes.h"
#include "scenes/blueprints/BlueprintsShell.h"
#include "scenes/kit/Lists.h"

#include <fmt/format.h>

namespace scenes::blueprints {

namespace {

using ::blueprints::market::BlackMarketBuyableObject;
using ::blueprints::market::BlackMarketBuyItemsPopUpController;
using ::blueprints::market::BlackMarketBuyObjRepresenter;
using ::blueprints::market::BlackMarketController;
using ::blueprints::market::BlackMarketRefreshTimer;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

// Seven offers at most: one card a tier's target and one extra.
constexpr int kOfferCards = 7;
constexpr std::string_view kCardBoughtRecipe = "ui/card_bought";
// Two rows of cards stand whole between the header and the screens' bar: 4:3 (four cards a row) and 16:9 (five)
// show the seven offers in two rows, wider screens in one.
constexpr core::Vec2 kOfferCell{208, 232};
// Wider gaps or cells can cost a column: four cards a row need 4 * 208 = 832 plus three gaps, five
// need 1040 plus four.
constexpr core::Vec2 kOfferSpacing{Theme::space(2), Theme::space(1)};
// Narrower than the cell by 16, so 8 stay free on each side. Of the cell's height, 232 - 160 = 72
// remain for the top margin, the progress bar and the price row.
constexpr core::Vec2 kOfferFace{192, 160};
// From the card's bottom: the price's row, then the progress row over it.
constexpr float kPriceRow = Theme::space(4);
// The price row starts 4 above the card's bottom and so ends at kPriceRow + 4; the Theme::space(1)
// left over is the gap below the progress bar. The 4 has to follow the row's offset in offerCard.
constexpr float kProgressLift = kPriceRow + Theme::space(1) + 4;
// Compared with the loop index of buildBlackMarketMenu, so the first card made is the one with the
// star.
constexpr int kFeaturedSlot = 0;
// As high as the price row it stands beside. Its width is also taken off the room for the price
// text, so a wider badge shortens the price.
constexpr core::Vec2 kBadge{68, kPriceRow};
// Five faces of 120 take 600, plus four gaps of Theme::space(2), and have to fit in a popup frame
// 800 wide. More cards need a wider frame or a smaller kPopupFace.
constexpr int kPopupCards = 5;
constexpr core::Vec2 kPopupFace{120, 156};
constexpr core::Vec2 kPurchasedFace{220, 240};

// A marker over a card, hidden until its state needs it.
scene::Object& overlay(scene::Object& card, std::string_view name, std::string_view text, core::Color color) {
    // The marker fills whatever object it is given, so the caller decides how much it covers:
    // offerCard passes the whole card, price included, and buyableCard the face alone.
    scene::Object& object = kit::uiObject(card, name);
    kit::fill(object);
    kit::shape(object, Theme::ground.withAlpha(0.72f));
    kit::labelChild(
        object, "Text", text,
        {.face = Face::Title, .size = TypeSize::Title, .color = color, .horizontal = text::HorizontalAlign::Center});
    object.setActive(false);
    return object;
}

// Builds one card in the grid and hands each part that changes with the offer to its representer.
// The popup must already exist, as the representer is given it here.
void offerCard(scene::Object& grid, int index, BlackMarketController& market,
               BlackMarketBuyItemsPopUpController& popup) {
    // The button gets no text or icon of its own: it is the pressable plate of the whole card, and
    // the face, progress, price and badge are added as its children.
    kit::ButtonParts card = kit::makeButton(grid, fmt::format("Offer_{}", index), "", std::nullopt, kOfferCell,
                                            kit::secondaryStyle(), TypeSize::Body);
    auto& offer = card.object.add<BlackMarketBuyObjRepresenter>();
    BlueprintFace face = blueprintFace(card.object, "Face", kOfferFace);
    kit::placeAt(face.object, {0.5f, 1}, {0, -Theme::space(1)}, kOfferFace);
    offer.ObjectName = face.name;
    offer.ObjectDescription = face.group;
    offer.ObjectTypeNameText = face.tier;
    offer.ObjectMultiplierValueText = face.multiplier;
    // `face` is a local struct of references, so it is captured by value. The copy still refers to
    // the scene's objects after this function returns, where a captured reference to the struct
    // would dangle.
    offer.dress = [face](const ::blueprints::Blueprint& blueprint) { dressFace(face, blueprint); };

    // The blueprints collected of those the card needs, on one line under the face.
    kit::ProgressParts progress = kit::compactProgressBar(card.object, "Progress", kOfferFace.x);
    kit::placeAt(progress.object, {0.5f, 0}, {0, kProgressLift}, {kOfferFace.x, kit::kCompactProgressHeight});
    offer.fillBarOfBlueprints = progress.fill;
    offer.howManyBlueprintsYouHave = progress.label;

    scene::Object& price = kit::uiObject(card.object, "Price");
    kit::placeAt(price, {0.5f, 0}, {0, 4}, {kOfferFace.x, kPriceRow});
    // Coin and diamond get the same place and size and cover each other exactly, so just one of
    // them may be active at a time. Both are handed to the representer below.
    ui::VectorShape& coin = kit::iconChild(price, Icon::Coin, Theme::gold, Theme::space(3));
    kit::placeAt(coin.object(), {0, 0.5f}, {Theme::space(2), 0}, {Theme::space(3), Theme::space(3)});
    ui::VectorShape& diamond = kit::iconChild(price, Icon::Diamond, Theme::diamond, Theme::space(3));
    kit::placeAt(diamond.object(), {0, 0.5f}, {Theme::space(2), 0}, {Theme::space(3), Theme::space(3)});
    // The price row ends 8 short of the card's edge and the badge Theme::space(1) short of it. A
    // right inset of the badge's 68 plus Theme::space(1) therefore stops the amount 8 before the
    // badge.
    offer.PriceText = kit::labelChild(price, "Amount", "", {.face = Face::Title, .size = TypeSize::Title},
                                      {.left = Theme::space(5), .right = kBadge.x + Theme::space(1)});
    offer.PriceHolderObject = price;
    offer.CoinIconImage = coin.object();
    offer.DiamondIconImage = diamond.object();

    // The package's count and discount sit beside the price, which they explain.
    scene::Object& badge = kit::uiObject(card.object, "PackageInfo");
    kit::placeAt(badge, {1, 0}, {-Theme::space(1), 4}, {kBadge.x, kBadge.y});
    kit::shape(badge, Theme::mainAction);
    const kit::LabelStyle small{.face = Face::Title, .size = TypeSize::Caption, .color = Theme::onMainAction};
    // The badge's upper half is split at 22: the count's right inset is 68 - 22 = 46, which leaves
    // it 4 to 22, and the word beside it has 22 to 64. The discount takes the lower half.
    offer.packageItemsNumText =
        kit::labelChild(badge, "Count", "", small, {.left = 4, .right = kBadge.x - 22, .bottom = kBadge.y / 2});
    offer.ItemOrItemsText =
        kit::labelChild(badge, "Items", "Items", small, {.left = 22, .right = 4, .bottom = kBadge.y / 2});
    offer.packageDiscountPercentText = kit::labelChild(badge, "Discount", "",
                                                       {.face = Face::Title,
                                                        .size = TypeSize::Caption,
                                                        .color = Theme::onMainAction,
                                                        .horizontal = text::HorizontalAlign::Center},
                                                       {.left = 2, .right = 2, .top = kBadge.y / 2});
    offer.packageInfoObject = badge;
    scene::Object& packageName = kit::uiObject(face.object, "PackageName");
    kit::alongBottom(packageName, Theme::space(3), Theme::space(1), Theme::space(1));
    offer.packageNameText = kit::label(packageName, "",
                                       {.face = Face::Title,
                                        .size = TypeSize::Caption,
                                        .color = Theme::mainAction,
                                        .horizontal = text::HorizontalAlign::Center});
    offer.packageNameObject = packageName;
    // The other cards get neither a star nor a featuredGraphic, so code that uses that field has
    // to allow for its being unset.
    if (index == kFeaturedSlot) {
        offer.isTheCardFeatured = true;
        scene::Object& featured = kit::uiObject(card.object, "Featured");
        kit::placeAt(featured, {0.5f, 1}, {0, -Theme::space(2)}, {Theme::space(4), Theme::space(4)});
        kit::iconChild(featured, Icon::Star, Theme::mainAction, Theme::space(4));
        offer.featuredGraphic = featured;
    }
    // Both markers are children of the card and fill it, so showing the two together would lay one
    // text over the other.
    offer.soldOutObject = overlay(card.object, "SoldOut", "SOLD OUT", Theme::good);
    offer.OutOfStockObject = overlay(card.object, "OutOfStock", "OUT OF STOCK", Theme::quietText);
    offer.BlackMarketBuyItemsPopUpControllerInst = popup;
    card.button.onClick.subscribe(&offer, &BlackMarketBuyObjRepresenter::onPressed);
    // Cards are appended as they are built, so the array's order matches the numbers in the Offer_
    // names.
    market.BlackMarketObjectsArr.emplace_back(offer);
}

// A card that only shows a blueprint, with no button or price, used for the popup's row and for
// the purchased card. The component sits on the face's own object, so card.object() is what
// callers place. Progress is left to the caller, because the two uses show it in different ways.
BlackMarketBuyableObject& buyableCard(scene::Object& parent, std::string_view name, core::Vec2 size) {
    BlueprintFace face = blueprintFace(parent, name, size);
    auto& card = face.object.add<BlackMarketBuyableObject>();
    card.ObjectName = face.name;
    card.ObjectDescription = face.group;
    card.ObjectTypeNameText = face.tier;
    card.ObjectMultiplierValueText = face.multiplier;
    // Captured by value as in offerCard, since `face` ends with this function.
    card.dress = [face](const ::blueprints::Blueprint& blueprint) { dressFace(face, blueprint); };
    // A blueprint completed since its offer was made costs nothing, and its card says so.
    card.soldOutObject = overlay(face.object, "SoldOut", "SOLD OUT", Theme::good);
    return card;
}

// Builds the popup and its controller but does not link it to the market: buildBlackMarketMenu
// sets BlackMarketControllerInst after this returns.
BlackMarketBuyItemsPopUpController& buyPopup(scene::World& world, BlueprintsShell& shell) {
    scene::Object& root = kit::screenCanvas(world, "BlackMarketBuyPopUp", kit::kPopupSortOrder);
    kit::PopupParts popup = kit::popupFrame(root, "Buy blueprints", {800, 480});
    auto& controller = root.add<BlackMarketBuyItemsPopUpController>();
    // The frame's close button and the Cancel button below share one handler, so a change to it
    // affects both ways out.
    popup.close.button.onClick.subscribe(&controller, &BlackMarketBuyItemsPopUpController::CancelButton_Pressed);
    scene::Object& row = kit::uiObject(popup.body, "Cards");
    kit::alongTop(row, kPopupFace.y, 0, Theme::space(1));
    auto& layout = row.add<ui::RowLayout>();
    layout.setSpacing(Theme::space(2));
    layout.setChildAlignment({0.5f, 0.5f});
    for (int i = 0; i < kPopupCards; ++i) {
        BlackMarketBuyableObject& card = buyableCard(row, fmt::format("BuyCard_{}", i), kPopupFace);
        // Each card's own progress, under its face.
        kit::ProgressParts progress = kit::progressBar(card.object(), "Progress", 0, "", kPopupFace.x);
        // The negative offset puts the bar below the card's bottom edge, outside the height of
        // kPopupFace.y that the row is given. What stands under the row has to leave room for it.
        kit::placeAt(progress.object, {0.5f, 0}, {0, -Theme::space(5)}, {kPopupFace.x, Theme::space(4)});
        card.fillBarOfBlueprints = progress.fill;
        card.howManyBlueprintsYouHave = progress.label;
        controller.cards.emplace_back(card);
    }

    scene::Object& summary = kit::uiObject(popup.body, "Summary");
    kit::alongBottom(summary, Theme::space(6), 0, 0);
    // The texts of the summary are held apart by fixed insets from both sides, and the right
    // insets of 720, 560 and 400 are fitted to a frame 800 wide. A change of the frame's width has
    // to be carried into them, or the texts squeeze or overlap.
    controller.numOfItemsText =
        kit::labelChild(summary, "Count", "", {.face = Face::Title, .size = TypeSize::Title}, {.right = 720});
    controller.itemOrItemsText = kit::labelChild(summary, "Items", "", {.face = Face::Title, .color = Theme::quietText},
                                                 {.left = 48, .right = 560});
    controller.discountText =
        kit::labelChild(summary, "Discount", "", {.face = Face::Title, .size = TypeSize::Title, .color = Theme::good},
                        {.left = 200, .right = 400});
    scene::Object& total = kit::uiObject(summary, "Total");
    kit::placeAt(total, {1, 0.5f}, {}, {280, Theme::space(6)});
    // As on the offer card, the two currency icons share one spot. The amount starts at
    // Theme::space(6), past an icon Theme::space(4) wide.
    ui::VectorShape& coin = kit::iconChild(total, Icon::Coin, Theme::gold, Theme::space(4));
    kit::placeAt(coin.object(), {0, 0.5f}, {0, 0}, {Theme::space(4), Theme::space(4)});
    ui::VectorShape& diamond = kit::iconChild(total, Icon::Diamond, Theme::diamond, Theme::space(4));
    kit::placeAt(diamond.object(), {0, 0.5f}, {0, 0}, {Theme::space(4), Theme::space(4)});
    controller.totalPriceText = kit::labelChild(total, "Amount", "", {.face = Face::Title, .size = TypeSize::Display},
                                                {.left = Theme::space(6)});
    controller.CoinIconImage = coin.object();
    controller.DiamondIconImage = diamond.object();

    kit::ButtonParts cancel = kit::secondaryButton(popup.actions, "CancelBuy", "Cancel", Icon::Close);
    localized(*cancel.label);
    cancel.button.onClick.subscribe(&controller, &BlackMarketBuyItemsPopUpController::CancelButton_Pressed);
    kit::ButtonParts buy = kit::mainActionButton(popup.actions, "BuyBlueprints", "BUY", Icon::Check);
    // `controller` refers to the component on the popup's root, so capturing it by reference binds
    // that component and no local of this function.
    buy.button.onClick.subscribe(&controller, [&controller] { controller.BuyButton_Pressed(); });
    controller.BuyButtonInst = buy.object;

    // After Buy: the bought blueprints one by one, and Continue.
    scene::Object& purchased = kit::uiObject(popup.frame, "PurchasedCards");
    kit::fill(purchased);
    kit::panel(purchased);
    auto& shown = buyableCard(purchased, "PurchasedCard", kPurchasedFace);
    kit::placeAt(shown.object(), {0.5f, 1}, {0, -Theme::space(3)}, kPurchasedFace);
    kit::ProgressParts progress = kit::progressBar(purchased, "PurchasedProgress", 0, "", kPurchasedFace.x);
    kit::placeAt(progress.object, {0.5f, 0}, {0, Theme::space(12)}, {kPurchasedFace.x, Theme::space(4)});
    // The purchased card reports progress through this component, which is given the fill and
    // label of the bar above. The cards in the row get their fill and label directly, so a change
    // in how progress is shown has to cover both ways.
    auto& bar = progress.object.add<::blueprints::CountUpBar>();
    bar.fill = progress.fill;
    bar.counter = progress.label;
    bar.finishedText = "Collected!";
    shown.bar = bar;
    auto& turned = shown.object().add<audio::AudioSource>();
    turned.setClip(kCardBoughtRecipe);
    shown.cardBuyedSound = turned;
    controller.BlackMarketPurchasedObjectInst = shown;
    kit::ButtonParts next = kit::mainActionButton(purchased, "ContinueMarket", "Continue", Icon::Forward);
    localized(*next.label);
    kit::placeAt(next.object, {0.5f, 0}, {0, Theme::space(2)}, next.size);
    next.button.onClick.subscribe(&controller, &BlackMarketBuyItemsPopUpController::continueButtonPressed);
    controller.ContinueButtonInst = next.object;
    controller.PurchasedCardsPopUpInst = purchased;
    // The shell makes one of each wallet popup for the scene; the refresh timer is given the same
    // diamonds popup.
    controller.NotEnoughGoldPopUpInst = shell.notEnoughGold;
    controller.NotEnoughDiamondsPopUpInst = shell.notEnoughDiamonds;
    return controller;
}

// Made inactive and handed to the market controller, which holds it as BlackMarketClosedPopUp. Its
// button hides the popup without destroying it, so it can be shown again.
scene::Object& closedPopup(scene::World& world) {
    scene::Object& root = kit::screenCanvas(world, "BlackMarketClosedPopUp", kit::kPopupSortOrder);
    kit::MessagePopupParts parts =
        kit::alertPopup(root, "", "The black market is closed: you have every blueprint it could offer.", "Close");
    localized(*parts.confirm->label);
    // The click keeps a handle and tests it before use, so it does nothing once the popup is gone.
    const core::Handle<scene::Object> self{root};
    parts.confirm->button.onClick.subscribe(&parts.confirm->button, [self] {
        if (self) self->setActive(false);
    });
    root.setActive(false);
    return root;
}

} // namespace

void buildBlackMarketMenu(scene::World& world) {
    BlueprintsShell shell = blueprintsShell(world, kBlackMarketMenu, "BLACK MARKET");
    auto& market = shell.page.add<BlackMarketController>();

    scene::Object& header = kit::uiObject(shell.page, "MarketHeader");
    kit::alongTop(header, Theme::touchTarget, 0, 0);
    scene::Object& caption = kit::uiObject(header, "Caption");
    kit::placeAt(caption, {0, 0.5f}, {}, {200, Theme::space(5)});
    kit::label(caption, "New offers in", {.face = Face::Title, .color = Theme::quietText});
    scene::Object& clock = kit::uiObject(header, "Countdown");
    // The caption is 200 wide, so the clock starts 8 past its end. A longer caption needs both
    // numbers changed.
    kit::placeAt(clock, {0, 0.5f}, {208, 0}, {160, Theme::space(6)});
    ui::Text& countdown = kit::label(clock, "--:--:--", {.face = Face::Title, .size = TypeSize::Title});
    auto& timer = header.add<BlackMarketRefreshTimer>();
    timer.TextComponent = countdown;
    timer.NotEnoughDiamondsPopUpInst = shell.notEnoughDiamonds;
    market.BlackMarketRefreshTimerInst = timer;
    // The cost is read from the timer once, while the text is formatted. The timer therefore has
    // to be added before the button, and a later change of refreshTimerDiamondsCost does not reach
    // this text.
    kit::ButtonParts refresh = kit::secondaryButton(
        header, "RefreshMarket",
        localization::formatLocalized("New offers  {}", core::grouped(timer.refreshTimerDiamondsCost)), Icon::Diamond,
        240);
    kit::placeAt(refresh.object, {1, 0.5f}, {}, refresh.size);
    refresh.button.onClick.subscribe(&timer, [&timer] { timer.refreshTimeClicked(); });

    scene::Object& offers = kit::uiObject(shell.page, "Offers");
    // The top inset is the header's height plus a gap, so the grid starts below the countdown and
    // the refresh button.
    kit::fill(offers, {.top = Theme::touchTarget + Theme::space(2)});
    kit::ListParts grid = kit::scrollGrid(offers, "OfferGrid", kOfferCell, "The black market is closed.");
    kit::fill(grid.object);
    // The offers stand in the middle of the page, whatever columns the screen's width leaves room for.
    if (auto* layout = grid.content.get<ui::GridLayout>()) {
        // The 1 holds the rows at the top, so a single row on a wide screen does not sink to the
        // middle of the page.
        layout->setChildAlignment({0.5f, 1});
        layout->setSpacing(kOfferSpacing);
    }
    BlackMarketBuyItemsPopUpController& popup = buyPopup(world, shell);
    // Market and popup refer to each other, so both have to exist before either link is set. Both
    // links are in place before the first offer card is made.
    popup.BlackMarketControllerInst = &market;
    market.BlackMarketBuyItemsPopUpControllerInst = popup;
    for (int i = 0; i < kOfferCards; ++i)
        offerCard(grid.content, i, market, popup);
    market.BlackMarketClosedPopUp = closedPopup(world);
}

} // namespace scenes::blueprints
