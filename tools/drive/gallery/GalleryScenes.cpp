/*
 * Builds two scenes from the kit's widgets: a sampler of four pages wired to a Gallery behaviour,
 * and a menu screen filled with fixed sample texts. buildGallery makes the behaviour before the
 * pages, because the page builders register with it and subscribe its methods to their widgets.
 * Pages must be added in the order of the tabs, since a tab's index is also the page's index.
 * Inside a page, column divides the width and stacks its children, and row sets children side by
 * side.
 */
#include "drive/gallery/GalleryScenes.h"

#include "drive/gallery/Gallery.h"
#include "platform/scene/World.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Bars.h"
#include "scenes/kit/Card.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Pickers.h"

#include <array>

namespace drive::gallery {
namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::Tier;
using kit::TypeSize;

// Serves both as the header's height and as part of each page's top inset, so a change moves the
// two together.
constexpr float kHeaderHeight = kit::kTopBarHeight;

// One sentence in each script that the game's seventeen languages use, and the skull of the kill feed.
constexpr std::array<std::string_view, 10> kSentences{"English: Open a case to win a new skin.",
                                                      "Deutsch: Öffne eine Kiste, um einen neuen Skin zu gewinnen.",
                                                      "Русский: Откройте кейс, чтобы выиграть новый скин.",
                                                      "中文：打开箱子，赢取新的皮肤。",
                                                      "日本語：ケースを開けて新しいスキンを手に入れよう。",
                                                      "한국어: 상자를 열어 새로운 스킨을 얻으세요.",
                                                      "हिन्दी: नई स्किन जीतने के लिए केस खोलें।",
                                                      "ไทย: เปิดกล่องเพื่อรับสกินใหม่",
                                                      "☠ Headshot: Ghost ☠ Viper",
                                                      "Türkçe: Yeni bir kaplama kazanmak için bir kasa aç."};

scene::Object& ground(scene::Object& canvas) {
    scene::Object& object = kit::uiObject(canvas, "Ground");
    kit::fill(object);
    kit::shape(object, Theme::ground, 0);
    return object;
}

// A page under the gallery's header, in columns that share its width.
scene::Object& page(scene::Object& canvas, Gallery& gallery, std::string_view name) {
    scene::Object& object = kit::uiObject(canvas, name);
    kit::fill(object, {.left = Theme::space(2),
                       .right = Theme::space(2),
                       .top = kHeaderHeight + Theme::space(2),
                       .bottom = Theme::space(2)});
    // The place in the gallery's list is the index that showPage compares, so the order of these
    // calls decides which tab opens which page.
    gallery.addPage(object);
    return object;
}

// The column's anchors are fractions of the page's width, so it resizes with the page. The index
// runs from 0 to count - 1, and count must be above zero. Index 1 of 3 spans from one third to two
// thirds.
scene::Object& column(scene::Object& page, int index, int count, std::string_view title) {
    scene::Object& object = kit::uiObject(page, title);
    auto& rect = object.getOrAdd<ui::RectTransform>();
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    rect.setAnchors({from, 0}, {to, 1});
    // Only edges that face another column are pulled in, by Theme::space(1) each, so neighbours
    // stand two such steps apart while the outer edges stay flush with the page. A single column,
    // index 0 of 1, gets no inset at all.
    rect.setOffsets({index == 0 ? 0 : Theme::space(1), 0}, {index == count - 1 ? 0 : -Theme::space(1), 0});
    kit::panel(object);
    auto& stack = object.add<ui::ColumnLayout>();
    // Children are stretched to the column's width, which is why the preferred sizes given to them
    // below carry a width of 0 and only a real height.
    stack.setFillsAcross(true);
    stack.setPadding(Theme::space(2));
    stack.setSpacing(Theme::space(1));
    scene::Object& heading = kit::uiObject(object, "Heading");
    kit::setPreferredSize(heading, {0, Theme::space(4)});
    kit::label(heading, title, {.face = Face::Title, .size = TypeSize::Title});
    return object;
}

// The width is left at 0 because the column stretches the row. The default height suits buttons;
// rows that hold only labels or a badge pass their own. Children start at the left and are centred
// vertically.
scene::Object& row(scene::Object& parent, std::string_view name, float height = Theme::touchTarget) {
    scene::Object& object = kit::uiObject(parent, name);
    kit::setPreferredSize(object, {0, height});
    auto& layout = object.add<ui::RowLayout>();
    layout.setSpacing(Theme::space(1));
    layout.setChildAlignment({0, 0.5f});
    return object;
}

void buttonsColumn(scene::Object& page, Gallery& gallery) {
    // The local variable hides the function of the same name even inside its own initialiser, so
    // the call has to be qualified. The other page parts that name their column this way need the
    // same.
    scene::Object& column = drive::gallery::column(page, 0, 3, "Buttons");
    kit::mainActionButton(column, "Play", "PLAY", Icon::Play);
    // Play, Options and Info each get a twin that cannot be used, so that the enabled and disabled
    // looks can be compared on one page.
    kit::mainActionButton(column, "PlayLocked", "PLAY", Icon::Lock).button.setInteractable(false);
    kit::secondaryButton(column, "Options", "Settings", Icon::Gear);
    kit::secondaryButton(column, "OptionsLocked", "Settings", Icon::Lock).button.setInteractable(false);
    scene::Object& icons = row(column, "IconButtons");
    kit::iconButton(icons, "Add", Icon::Plus);
    auto info = kit::iconButton(icons, "Info", Icon::Info);
    kit::badge(info.object, "3");
    kit::iconButton(icons, "InfoLocked", Icon::Info).button.setInteractable(false);
    kit::closeButton(icons);

    auto goldCounter = kit::walletCounter(column, "GoldCounter", Icon::Coin, Theme::gold, "");
    // Whatever amount the counter was made with is overwritten here at once by the gallery's own
    // sum, so the starting figure is changed in Gallery and not in this column.
    gallery.setGoldLabel(goldCounter.amount);
    goldCounter.button.onClick.subscribe(&gallery, &Gallery::addGold);
    auto menu = kit::secondaryButton(column, "MenuScreen", "Menu screen", Icon::Forward, 224);
    menu.button.onClick.subscribe(&gallery, &Gallery::openMenuScreen);
}

void settingsColumn(scene::Object& page, Gallery& gallery) {
    scene::Object& column = drive::gallery::column(page, 1, 3, "Settings");
    kit::toggleRow(column, "Sound", "Sound", true);
    kit::toggleRow(column, "Blood", "Blood and decals", false);
    kit::toggleRow(column, "FrameCap", "Frame rate capped at 30", false).toggle.setInteractable(false);
    kit::sliderRow(column, "Sensitivity", "Look sensitivity", 1, 100, 50, true);
    kit::sliderRow(column, "AimAssist", "Aim assist", 0, 1, 0.35f, false);
    auto quality = kit::arrowSwitcher(column, "Quality", "");
    // This writes the current quality into the switcher straight away, so the label is right
    // before either arrow is pressed. The arrows only tell the gallery to step; the gallery holds
    // the index and does the wrapping.
    gallery.setQualityLabel(quality.value);
    quality.decrease.button.onClick.subscribe(&gallery, &Gallery::qualityDown);
    quality.increase.button.onClick.subscribe(&gallery, &Gallery::qualityUp);
    constexpr std::array<std::string_view, 6> languages{"English", "Deutsch", "Русский", "中文", "日本語", "ไทย"};
    kit::dropDown(column, "Language", languages);
}

void indicatorsColumn(scene::Object& page) {
    scene::Object& column = drive::gallery::column(page, 2, 3, "Progress");
    kit::progressBar(column, "Experience", 0.62f, "Level 12 · 3,450 / 5,000");
    kit::progressBar(column, "Mission", 0.2f, "Win 5 matches · 1 / 5");
    scene::Object& keys = row(column, "Keys", Theme::space(4));
    kit::counterLabel(keys, "CommonKeys", Icon::Key, Theme::tier(Tier::Common), "4");
    kit::counterLabel(keys, "RareKeys", Icon::Key, Theme::tier(Tier::Rare), "2");
    kit::counterLabel(keys, "EpicKeys", Icon::Key, Theme::tier(Tier::Epic), "0");
    // The time is given in seconds. 4 * 3600 - 48 is 14352, or 3 hours, 59 minutes and 12 seconds,
    // while the offer's 5 * 60 + 5 is 305, or 5 minutes and 5 seconds, so one countdown has an
    // hours part and the other does not.
    kit::countdownLabel(column, "Refresh", 4 * 3600 - 48, "New missions in ", "New missions ready");
    kit::countdownLabel(column, "Offer", 5 * 60 + 5, "Offer ends in ", "Offer ended");
    scene::Object& level = row(column, "Level", 64);
    kit::levelBadge(level, "Level \n12", 0.62f);
    kit::walletCounter(level, "Diamonds", Icon::Diamond, Theme::diamond, "340");
}

// Each of the three builders passes its own index and the count 3 to column, so a fourth column
// means changing the count in all of them.
void controlsPage(scene::Object& canvas, Gallery& gallery) {
    scene::Object& object = page(canvas, gallery, "ControlsPage");
    buttonsColumn(object, gallery);
    settingsColumn(object, gallery);
    indicatorsColumn(object);
}

void iconsPage(scene::Object& canvas, Gallery& gallery) {
    scene::Object& object = page(canvas, gallery, "IconsPage");
    scene::Object& icons = column(object, 0, 2, "Icons");
    scene::Object& grid = kit::uiObject(icons, "Grid");
    // The column stacks its children by preferred height, so the grid has to state one. The 560 is
    // not worked out from the number of icons, and a longer icon list may need more.
    kit::setPreferredSize(grid, {0, 560});
    auto& cells = grid.add<ui::GridLayout>();
    cells.setCellSize({Theme::space(9), Theme::space(10)});
    cells.setSpacing({Theme::space(1), Theme::space(1)});
    // The cells come from the kit's own list, so an icon added there appears here without a change
    // to this page.
    for (const Icon icon : kit::kAllIcons) {
        scene::Object& cell = kit::uiObject(grid, kit::iconName(icon));
        kit::shape(cell, Theme::raisedPanel);
        ui::VectorShape& shape = kit::iconChild(cell, icon, Theme::text, Theme::space(5));
        // The icon hangs from the middle of the cell's top edge, one step down, which leaves the
        // bottom of the cell to the name.
        kit::placeAt(shape.object(), {0.5f, 1}, {0, -Theme::space(1)}, {Theme::space(5), Theme::space(5)});
        scene::Object& name = kit::uiObject(cell, "Name");
        kit::alongBottom(name, Theme::space(3), 4);
        kit::label(name, kit::iconName(icon),
                   {.size = TypeSize::Caption, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center});
    }

    scene::Object& scripts = column(object, 1, 2, "Type and scripts");
    for (std::size_t i = 0; i < Theme::typeSizes.size(); ++i) {
        // The index doubles as the enum's value, so the values of TypeSize must start at 0 and
        // follow the order of Theme::typeSizes.
        const auto size = static_cast<TypeSize>(i);
        scene::Object& sample = kit::uiObject(scripts, "Size");
        kit::setPreferredSize(sample, {0, Theme::size(size) * 1.4f});
        kit::label(sample, fmt::format("Title {} · 1,250", Theme::size(size)),
                   {.face = Face::Title, .size = size, .color = i == 3 ? Theme::mainAction : Theme::text});
    }
    for (const std::string_view sentence : kSentences) {
        scene::Object& line = kit::uiObject(scripts, "Sentence");
        kit::setPreferredSize(line, {0, Theme::space(4)});
        kit::label(line, sentence, {.face = Face::Sentence, .size = TypeSize::Body});
    }
}

void cardsPage(scene::Object& canvas, Gallery& gallery) {
    scene::Object& object = page(canvas, gallery, "CardsPage");
    scene::Object& cards = column(object, 0, 2, "Cards");
    scene::Object& grid = kit::uiObject(cards, "Grid");
    constexpr core::Vec2 cardSize{128, 184};
    // Six samples in three columns make two rows, so the height is two cards and the gap between
    // them: 368 plus Theme::space(1). A seventh sample would start a third row and need more
    // height here.
    kit::setPreferredSize(grid, {0, 2 * cardSize.y + Theme::space(1)});
    auto& cells = grid.add<ui::GridLayout>();
    cells.setCellSize(cardSize);
    cells.setColumns(3);
    cells.setSpacing({Theme::space(1), Theme::space(1)});
    struct Sample {
        Tier tier;
        std::string_view name, quality;
        Icon icon;
    };
    // The last sample repeats the Special tier with Cyrillic texts, so a card's labels are seen in
    // a second script too.
    constexpr std::array<Sample, 6> samples{{{Tier::Base, "Field knife", "Base", Icon::Crosshair},
                                             {Tier::Common, "Rust case", "Common", Icon::Case},
                                             {Tier::Rare, "Rare key", "Rare", Icon::Key},
                                             {Tier::Epic, "Neon sticker", "Epic", Icon::Sticker},
                                             {Tier::Special, "Gold plan", "Special", Icon::Blueprint},
                                             {Tier::Special, "Немецкий кейс", "Особый", Icon::Star}}};
    for (const Sample& sample : samples) {
        // The sample's name is used twice, as the name of the object and as the title on the card.
        auto item = kit::card(grid, sample.name, sample.tier, sample.name, sample.quality, cardSize);
        kit::setCardIcon(item, sample.icon);
    }

    scene::Object& lists = column(object, 1, 2, "Lists");
    auto missions = kit::scrollList(lists, "Missions", "");
    kit::setPreferredSize(missions.object, {0, 360});
    for (int i = 0; i < 8; ++i) {
        // Entries go into the list's content and not into the list object itself, whose height is
        // fixed at 360. The count starts at 0 but the texts start at 1: the first entry is Mission
        // 1 with 5 kills, the last Mission 8 with 40.
        scene::Object& entry = kit::uiObject(missions.content, fmt::format("Mission {}", i + 1));
        kit::setPreferredSize(entry, {0, Theme::touchTarget + Theme::space(2)});
        kit::panel(entry, true);
        // The right inset of 200 keeps the text clear of the progress bar, which is 160 wide and
        // stands Theme::space(2) in from the right edge. A wider bar needs a larger inset.
        kit::labelChild(entry, "Text", fmt::format("Get {} kills with a rifle", (i + 1) * 5), {.face = Face::Sentence},
                        {.left = Theme::space(2), .right = 200});
        auto progress = kit::progressBar(entry, "Progress", 0.125f * static_cast<float>(i),
                                         fmt::format("{} / {}", i * 5, (i + 1) * 5), 160);
        kit::placeAt(progress.object, {1, 0.5f}, {-Theme::space(2), 0}, {160, Theme::space(5)});
    }
    // Nothing is added to this list's content, so it stands for the empty case, with the message
    // passed here.
    auto empty = kit::scrollList(lists, "Stickers", "No stickers yet. Open a case or finish a mission to win one.");
    kit::setPreferredSize(empty.object, {0, 120});
    kit::shape(empty.object, Theme::raisedPanel.withAlpha(0.5f));
}

void popupsPage(scene::Object& canvas, Gallery& gallery) {
    scene::Object& object = page(canvas, gallery, "PopupsPage");
    scene::Object& column = drive::gallery::column(object, 0, 1, "Popups");
    scene::Object& popups = row(column, "Openers");
    auto alert = kit::secondaryButton(popups, "Alert", "Alert", Icon::Info, 240);
    alert.button.onClick.subscribe(&gallery, &Gallery::openAlert);
    auto question = kit::secondaryButton(popups, "Question", "Question", Icon::Sticker, 240);
    question.button.onClick.subscribe(&gallery, &Gallery::openQuestion);
    auto panel = kit::secondaryButton(popups, "Panel", "Panel", Icon::Star, 240);
    panel.button.onClick.subscribe(&gallery, &Gallery::openPanel);
    scene::Object& answer = kit::uiObject(column, "Answer");
    kit::setPreferredSize(answer, {0, Theme::space(5)});
    // The gallery keeps this label and writes to it only when a question is answered, so the text
    // given here stays until then.
    gallery.setAnswerLabel(kit::label(answer, "Answer: none yet", {.color = Theme::quietText}));
}

void buildGallery(scene::World& world) {
    scene::Object& canvas = kit::screenCanvas(world, "Gallery");
    ground(canvas);
    // The behaviour sits on the same canvas as the widgets that call it, and it must exist before
    // the page builders run, since they take a reference to it.
    auto& gallery = canvas.add<Gallery>();

    scene::Object& header = kit::uiObject(canvas, "Header");
    kit::alongTop(header, kHeaderHeight);
    kit::panel(header);
    kit::labelChild(header, "Title", "Kit", {.face = Face::Title, .size = TypeSize::Title},
                    {.left = Theme::space(3), .right = Theme::space(3)});
    // The order here must match the order of the four page builders below, as Cards at index 2 has
    // to open the third page added.
    constexpr std::array<kit::TabSpec, 4> tabs{
        {{"Controls", Icon::Gear}, {"Icons", Icon::Star}, {"Cards", Icon::Case}, {"Popups", Icon::Info}}};
    auto bar = kit::tabBar(header, "Pages", tabs);
    // The bar's width is the number of tabs times the width of one, so the 4 has to change with
    // the array above.
    kit::placeAt(bar.object, {1, 0.5f}, {-Theme::space(1), 0}, {4 * kit::kTabWidth, Theme::touchTarget});
    bar.bar.onSelected.subscribe(&gallery, &Gallery::showPage);

    controlsPage(canvas, gallery);
    iconsPage(canvas, gallery);
    cardsPage(canvas, gallery);
    popupsPage(canvas, gallery);
    // Until this call no page has been switched off, and the pages fill the same area. It must
    // follow the last page builder, because a page added later would stay active until a tab is
    // chosen.
    gallery.showPage(0);
}

void buildMenu(scene::World& world) {
    scene::Object& canvas = kit::screenCanvas(world, "MainMenu");
    ground(canvas);
    kit::TopBarParts top = kit::topBar(canvas, "Weapons");
    // The bar is built first and its parts are then filled in through the references it returns.
    // These figures are plain samples and do not come from the gallery's gold or quality.
    top.level.level.setText("Level \n12");
    top.level.ring.setFillAmount(0.62f);
    top.gold.amount.setText("12,500");
    top.diamonds.amount.setText("340");

    constexpr std::array<kit::TabSpec, 6> pages{{{"Home", Icon::Home},
                                                 {"Weapons", Icon::Crosshair},
                                                 {"Cases", Icon::Case},
                                                 {"Store", Icon::Store},
                                                 {"Missions", Icon::Trophy},
                                                 {"Blueprints", Icon::Blueprint}}};
    auto side = kit::sideBar(canvas, pages);
    // Tabs count from 0, so 1 selects Weapons, which agrees with the title of the top bar, and
    // index 4 below puts the badge on Missions. Reordering the array means changing both numbers.
    side.bar.showSelected(1);
    kit::badge(side.tabs[4].object, "2");

    scene::Object& content = kit::uiObject(canvas, "WeaponsPage");
    // The left and top insets leave room for the side bar and the top bar, each with a margin of
    // Theme::space(2).
    kit::fill(content, {.left = kit::kSideBarWidth + Theme::space(2),
                        .right = Theme::space(2),
                        .top = kit::kTopBarHeight + Theme::space(2),
                        .bottom = Theme::space(2)});
    constexpr std::array<kit::TabSpec, 5> filters{
        {{"All", {}}, {"Pistols", {}}, {"Rifles", {}}, {"SMGs", {}}, {"Snipers", {}}}};
    auto filterBar = kit::tabBar(content, "Filters", filters);
    // Five filters of 128 make the bar 640 wide. The loop below gives each tab that same 128, so
    // the number has to be changed in both places.
    kit::placeAt(filterBar.object, {0, 1}, {}, {5 * 128, Theme::touchTarget});
    for (auto& tab : filterBar.tabs)
        kit::setPreferredSize(tab.object, {128, Theme::touchTarget});

    auto grid = kit::scrollGrid(content, "Cards", {152, 208}, "No weapons of this kind yet. Open a case to win one.");
    // The top inset clears the filter bar and the bottom one clears the Equip and Details buttons,
    // so the cards scroll between them.
    kit::fill(grid.object,
              {.top = Theme::touchTarget + Theme::space(2), .bottom = Theme::touchTarget + Theme::space(3)});
    struct Weapon {
        std::string_view name;
        Tier tier;
        std::string_view quality;
    };
    // Names repeat with different tiers, so a weapon's name alone does not tell one card in the
    // grid from another.
    constexpr std::array<Weapon, 10> weapons{{{"Viper 9", Tier::Base, "Base"},
                                              {"Kestrel", Tier::Common, "Common"},
                                              {"Harrow SMG", Tier::Rare, "Rare · Hexagons"},
                                              {"Longreach", Tier::Epic, "Epic · Marble"},
                                              {"Sunburst", Tier::Special, "Special · Fade"},
                                              {"Kestrel", Tier::Rare, "Rare · Circuit"},
                                              {"Bulwark", Tier::Common, "Common · Stripes"},
                                              {"Viper 9", Tier::Epic, "Epic · Splatter"},
                                              {"Harrow SMG", Tier::Base, "Base"},
                                              {"Longreach", Tier::Special, "Special · Camouflage"}}};
    for (const Weapon& weapon : weapons) {
        // The card's size repeats the cell size given to scrollGrid above, and the two must stay
        // equal for a card to fill its cell.
        auto item = kit::card(grid.content, weapon.name, weapon.tier, weapon.name, weapon.quality, {152, 208});
        kit::setCardIcon(item, Icon::Crosshair);
    }

    auto equip = kit::mainActionButton(content, "Equip", "EQUIP", Icon::Check);
    kit::placeAt(equip.object, {1, 0}, {}, equip.size);
    auto details = kit::secondaryButton(content, "Details", "Details", Icon::Info);
    // Both buttons hang from the bottom right corner. This one is moved left by the width of Equip
    // and a gap, so Equip has to be built first.
    kit::placeAt(details.object, {1, 0}, {-equip.size.x - Theme::space(2), 0}, details.size);
}

} // namespace

// The builders are handed over as functions and not called here. Gallery::openMenuScreen loads the
// menu by a literal name, so a change to kMenuScene must be made there too.
void registerGalleryScenes(scene::Registry& registry) {
    registry.addScene(kGalleryScene, buildGallery);
    registry.addScene(kMenuScene, buildMenu);
}

} // namespace drive::gallery
