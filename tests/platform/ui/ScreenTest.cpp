/*
 * Builds interface trees on a canvas and checks where rectangles land, which graphic a point hits,
 * and what the finished overlay holds. A change to an object shows after the next runFrames(),
 * which lays out what changed, rebuilds the canvases concerned and joins them into one overlay of
 * vertices, indices and batches. Coordinates start at the bottom left with y going up. Tests that
 * compare counters or repaints first run frames until the screen has settled, and take copies of
 * the state to compare with.
 */
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugLabel.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/TriggerArea2D.h"
#include "platform/ui/VectorShape.h"
#include "support/UiTest.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::Lt;

class Screen : public support::UiTest {
protected:
    // A vertical list of `rows` buttons 80 high in a masked 400 x 300 viewport whose top left is at (100, 600).
    ScrollRect& list(int rows) {
        scene::Object& view = box("List", {{100, 300}, {500, 600}});
        view.add<Image>().setColor(core::Color::fromHex(0x17212C));
        view.add<Mask>();
        auto& scroll = view.add<ScrollRect>();
        scroll.setAxes(false, true);
        scene::Object& content = world.create("Content", &view);
        auto& rect = content.add<RectTransform>();
        // Tied to the viewport's top edge over its full width, with the pivot at its own top, the
        // content grows downwards as rows are added, and offset zero shows the first row.
        rect.setAnchors({0, 1}, {1, 1});
        rect.setPivot({0.5f, 1});
        // With stretched anchors the size is a difference from the parent, so zero makes the
        // content as wide as the viewport, 400.
        rect.setSizeDelta({0, 0});
        auto& column = content.add<ColumnLayout>();
        // Only the height follows the content: 40 rows of 80 make it 3200 high.
        column.setFitsContent(false, true);
        column.setFillsAcross(true);
        for (int row = 0; row < rows; ++row) {
            // All rows are given the same rectangle; the column places them, so only the height of
            // 80 matters.
            Button& item = button(fmt::format("Item {}", row), {{0, 0}, {400, 80}}, &content);
            scene::Object& label = box("Label", {{0, 0}, {400, 80}}, &item.object());
            label.get<RectTransform>()->fillParent();
            label.add<Text>().setText(fmt::format("Weapon {}", row));
        }
        scroll.setContent(&rect);
        return scroll;
    }
};

TEST_F(Screen, AnchorsPivotsAndOffsetsPlaceRectanglesOnEveryScreen) {
    struct Case {
        core::Vec2 anchorMin, anchorMax, pivot, position, size;
        core::Rect expected; // Canvas units, which are pixels on the reference screen.
    };
    // In the first case the anchor is the canvas's top left, (0, 720). Moving by (16, -16) puts
    // the top left pivot at (16, 704), and 200 x 50 reaches down to 654. In the third the anchors
    // span all 1280 units, so a width of -32 means 32 less than that: 1248, from 16 to 1264.
    const std::vector<Case> cases{
        {{0, 1}, {0, 1}, {0, 1}, {16, -16}, {200, 50}, {{16, 654}, {216, 704}}},                  // Top left corner.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {{590, 310}, {690, 410}}}, // Centre.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-32, 64}, {{16, 8}, {1264, 72}}},    // Stretched along the bottom.
        {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {64, 64}, {{1208, 648}, {1272, 712}}}, // Top right corner.
    };
    // Kept in the order of the cases, so that an index names the same box in both lists through
    // all the screen sizes below.
    std::vector<RectTransform*> rects;
    for (const Case& test : cases) {
        auto& rect = world.create("Box", canvas).add<RectTransform>();
        rect.setAnchors(test.anchorMin, test.anchorMax);
        rect.setPivot(test.pivot);
        rect.setAnchoredPosition(test.position);
        rect.setSizeDelta(test.size);
        rects.push_back(&rect);
    }
    runFrames(1);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(rects[i]->screenBounds(), cases[i].expected) << "case " << i;

    // Twice the pixels: the canvas scales, and anchored corners stay in their corners.
    application.setScreenSize({2560, 1440});
    runFrames(1);
    // The scale is 2, so the first case's 16 and 654 become 32 and 1308.
    EXPECT_EQ(rects[0]->screenBounds(), (core::Rect{{32, 1308}, {432, 1408}}));
    // A wider screen at the same height keeps sizes and moves the right-hand corner along.
    application.setScreenSize({1680, 720});
    runFrames(1);
    // The scale stays 1 and the right edge is now 1680: 8 in from it is 1672, and 64 less is 1608.
    EXPECT_EQ(rects[3]->screenBounds(), (core::Rect{{1608, 648}, {1672, 712}}));
    EXPECT_EQ(rects[2]->screenBounds().size().x, 1680 - 32);

    // A 4:3 screen. Following the height, the canvas would be 960 units wide, and what stands in the two corners
    // would come closer than on the reference; kept in view, it follows the width, and the reference fills it.
    application.setScreenSize({1024, 768});
    canvas->get<Canvas>()->setKeepsReferenceInView(true);
    runFrames(1);
    // The width gives 1024 / 1280 = 0.8 and the height 768 / 720, about 1.07. The smaller of the
    // two is what keeps the whole reference in view.
    EXPECT_FLOAT_EQ(canvas->get<Canvas>()->scale(), 0.8f);
    EXPECT_NEAR(rects[3]->screenBounds().max.x, 1024 - 8 * 0.8f, 0.01f);
    EXPECT_NEAR(rects[3]->screenBounds().max.y, 768 - 8 * 0.8f, 0.01f);
    EXPECT_NEAR(rects[2]->screenBounds().size().x, 1024 - 32 * 0.8f, 0.01f);
    // On a screen wider than the reference it follows the height, as before.
    application.setScreenSize({2520, 1080});
    runFrames(1);
    // Here the width would give about 1.97 and the height 1080 / 720 = 1.5, so the smaller one is
    // now the height's, with the same setting still on.
    EXPECT_FLOAT_EQ(canvas->get<Canvas>()->scale(), 1.5f);
}

TEST_F(Screen, LayoutGroupsPlaceChildrenAndMeasureTheirContent) {
    scene::Object& grid = box("Grid", {{0, 0}, {500, 100}});
    auto& cells = grid.add<GridLayout>();
    cells.setCellSize({100, 120});
    cells.setSpacing({8, 8});
    cells.setPadding(16);
    cells.setFitsContent(false, true);
    // The cards' own 10 x 10 gives way to the cell size. Inside the padding 468 units are left:
    // four cells and three gaps take 424, five would need 532, so seven cards make rows of four
    // and three. The height follows as 280, though the box was made 100 high.
    for (int i = 0; i < 7; ++i)
        box(fmt::format("Card {}", i), {{0, 0}, {10, 10}}, &grid);
    runFrames(1);

    // 500 wide holds four columns of 100 with 8 between them inside the padding: two rows.
    EXPECT_EQ(grid.get<RectTransform>()->size(), (core::Vec2{500, 16 + 120 + 8 + 120 + 16}));
    // With four columns, Card 4 is the first of the second row: it stands at the left padding, one
    // cell and one gap below the top padding.
    const core::Rect fifth = grid.findChild("Card 4")->get<RectTransform>()->screenBounds();
    const core::Rect grids = grid.get<RectTransform>()->screenBounds();
    EXPECT_EQ(fifth.min.x, grids.min.x + 16);
    EXPECT_EQ(fifth.max.y, grids.max.y - 16 - 120 - 8);

    // A row measures texts, and a column of rows measures the rows.
    scene::Object& column = box("Column", {{600, 0}, {900, 10}});
    auto& stack = column.add<ColumnLayout>();
    stack.setSpacing(8);
    stack.setFitsContent(true, true);
    // Rows and labels start with no size at all, so whatever the column measures has to come up
    // from the icons and the texts. The labels are W, WW and WWW, which makes the last row the
    // widest.
    for (int i = 0; i < 3; ++i) {
        scene::Object& row = box("Row", {{0, 0}, {0, 0}}, &column);
        row.add<RowLayout>().setSpacing(4);
        box("Icon", {{0, 0}, {40, 40}}, &row);
        box("Label", {{0, 0}, {0, 0}}, &row).add<Text>().setText(std::string(static_cast<std::size_t>(i + 1), 'W'));
    }
    runFrames(1);
    const core::Vec2 size = column.get<RectTransform>()->size();
    EXPECT_EQ(size.y, 3 * 40 + 2 * 8);
    // A letter's width depends on the font, so this is only a lower bound: icon 40, gap 4 and at
    // least 10 for each of the three letters.
    EXPECT_GT(size.x, 40 + 4 + 3 * 10) << "the widest row sets the width";
}

TEST_F(Screen, AnUnchangedScreenIsNotLaidOutOrDrawnAgain) {
    Button& play = button("Play", {{100, 100}, {300, 200}});
    box("Title", {{100, 300}, {600, 400}}).add<Text>().setText("Talmorix");
    // The two frames let the first layout and drawing finish before the counters are copied;
    // otherwise that work would be counted as a change.
    runFrames(2);
    const UiSystem::Counts before = ui.counts();
    runFrames(30);
    EXPECT_EQ(ui.counts().layoutPasses, before.layoutPasses);
    EXPECT_EQ(ui.counts().rebuilds, before.rebuilds);

    play.targetGraphic()->setColor(core::Color::fromHex(0xFFB020));
    runFrames(1);
    // One changed colour costs exactly one rebuild. The title is on the same canvas and adds none
    // of its own.
    EXPECT_EQ(ui.counts().rebuilds, before.rebuilds + 1);
}

// An image that counts how often it is drawn.
class CountedImage : public Image {
public:
    // Counts the call and then draws as a plain Image does, so the counting changes nothing on
    // screen.
    void paint(Painter& painter, const core::Rect& rect) override {
        ++painted;
        Image::paint(painter, rect);
    }
    int painted = 0;
};

TEST_F(Screen, ACanvasBelowAnotherIsDrawnAgainAloneWhereItStands) {
    scene::Object& panel = box("Panel", {{0, 0}, {600, 400}});
    auto& backdrop = panel.add<CountedImage>();
    scene::Object& holder = box("Holder", {{0, 0}, {600, 400}}, &panel);
    scene::Object& mark = box("Mark", {{100, 100}, {300, 300}}, &holder);
    // A canvas inside another is a layer of its own but keeps its place in the tree: it is drawn
    // after the panel's backdrop and before Cover, which is a later child of the panel.
    mark.add<Canvas>();
    scene::Object& dot = box("Dot", {{0, 0}, {50, 50}}, &mark);
    dot.add<Image>();
    dot.add<Text>().setText("+");
    box("Cover", {{120, 120}, {400, 400}}, &panel).add<Image>();
    runFrames(2);
    // Where nothing is hit the graphic is null, and the name comes back empty.
    const auto hitName = [&](core::Vec2 at) {
        const UiSystem::Hit hit = ui.hitAt(at);
        return hit.graphic ? hit.graphic->object().name() : std::string{};
    };
    EXPECT_EQ(hitName({110, 110}), "Dot") << "over what comes before it";
    // The dot covers 100 to 150 both ways and Cover begins at 120, so (110, 110) lies on the dot
    // alone and (130, 130) on both.
    EXPECT_EQ(hitName({130, 130}), "Cover") << "under what comes after it";

    const int painted = backdrop.painted;
    const UiSystem::Counts before = ui.counts();
    // This has to be a copy, because the overlay itself is changed by the next frame; the
    // reference taken after that frame shows the new state.
    const render::Overlay shown = ui.overlay();
    // The dot moves up by 100, to y 200 to 250. At x 110 it is still clear of Cover, so the same
    // column can be tested before and after.
    dot.get<RectTransform>()->setAnchoredPosition({0, 100});
    runFrames(1);
    EXPECT_EQ(backdrop.painted, painted) << "the canvas around it is left as it was";
    EXPECT_EQ(ui.counts().rebuilds, before.rebuilds + 1);
    // The overlay is put together again from the changed layer on, to the same size as before.
    const render::Overlay& now = ui.overlay();
    EXPECT_EQ(now.vertices.size(), shown.vertices.size());
    EXPECT_EQ(now.indices.size(), shown.indices.size());
    std::uint32_t batched = 0;
    for (const render::Overlay::Batch& batch : now.batches)
        batched += batch.indexCount;
    // The batches together must account for all the indices, or putting the layers together has
    // lost or repeated a piece.
    EXPECT_EQ(batched, now.indices.size());
    EXPECT_EQ(hitName({110, 110}), "Panel");
    EXPECT_EQ(hitName({110, 210}), "Dot") << "laid out again where it moved to";

    // What the canvas above changes reaches the one below: a fade, and a branch switched off and on.
    panel.add<CanvasGroup>().setAlpha(0);
    // The group is on the panel, outside the nested canvas, yet the text inside that canvas has to
    // vanish with it.
    runFrames(1);
    EXPECT_TRUE(ui.visibleTexts().empty());
    panel.get<CanvasGroup>()->setAlpha(1);
    holder.setActive(false);
    runFrames(1);
    EXPECT_EQ(hitName({110, 210}), "Panel");
    holder.setActive(true);
    runFrames(1);
    EXPECT_EQ(hitName({110, 210}), "Dot");
    // The dot's "+" is the one text on the screen, so it must be back, and not twice.
    ASSERT_EQ(ui.visibleTexts().size(), 1u);

    mark.destroy();
    runFrames(1);
    EXPECT_EQ(hitName({110, 210}), "Panel") << "a canvas that is gone leaves nothing behind";
}

TEST_F(Screen, AFlungListGlidesSlowsDownStopsAndDrawsOnlyWhatIsInView) {
    ScrollRect& scroll = list(40);
    // The content gets its height from its rows, so the list needs to be laid out before its
    // position means anything.
    runFrames(2);
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-4f) << "a list starts at its top";
    const std::size_t verticesAtRest = ui.overlay().vertices.size();
    std::vector<std::string> shown;
    for (const Text* text : ui.visibleTexts())
        shown.push_back(text->plainText());
    // The viewport shows 300 / 80 = 3.75 rows, so the fourth is cut off but still drawn.
    EXPECT_THAT(shown, ElementsAre("Weapon 0", "Weapon 1", "Weapon 2", "Weapon 3"));

    // A quick upward swipe, released while moving.
    down(1, {300, 350});
    // Six moves of 30 bring the finger from 350 to 530. Dragging up raises the content, so its y
    // offset grows.
    for (int step = 1; step <= 6; ++step)
        move(1, {300, 350 + step * 30.0f});
    up(1);
    // The press began on a button, but once it turns into a drag the list has it, and lifting the
    // finger is no click.
    EXPECT_THAT(clicks.names, testing::IsEmpty()) << "a swipe over a button does not click it";
    const float released = scroll.content()->anchoredPosition().y;
    const float speedAtRelease = scroll.velocity().y;
    EXPECT_GT(speedAtRelease, 500);
    runFrames(20);
    EXPECT_GT(scroll.content()->anchoredPosition().y, released + 50) << "it glides on after release";
    EXPECT_THAT(scroll.velocity().y, Lt(speedAtRelease * 0.75f)) << "and slows down";
    runFrames(600);
    // Exactly zero: the glide must end and not go on with ever smaller steps, which would keep an
    // idle list changing.
    EXPECT_EQ(scroll.velocity().y, 0) << "and comes to rest";
    const float normalized = scroll.normalizedPosition().y;
    EXPECT_GE(normalized, 0);
    // Below 1 the list has left its top, and not below 0 it has not come to rest past its last
    // row.
    EXPECT_LT(normalized, 1);

    // Rows scrolled out of the viewport are not drawn: the vertex count stays that of one screenful.
    EXPECT_LT(ui.overlay().vertices.size(), verticesAtRest * 3 / 2);
    for (const Text* text : ui.visibleTexts()) {
        // Being in view means overlapping the viewport's 300 to 600, so rows cut by either edge
        // count as well.
        const core::Rect bounds = text->object().get<RectTransform>()->screenBounds();
        EXPECT_GT(bounds.max.y, 300);
        EXPECT_LT(bounds.min.y, 600);
    }

    // Setting the position from code puts the list there and keeps it there.
    scroll.setVerticalNormalizedPosition(0);
    // Thirty more frames would show any speed left over from the glide, or a pull back to the old
    // place.
    runFrames(30);
    EXPECT_NEAR(scroll.normalizedPosition().y, 0, 1e-4f);
    EXPECT_EQ(ui.visibleTexts().back()->plainText(), "Weapon 39");
}

TEST_F(Screen, DragsGoToTheNearestDragTakerAndEndInADropUnderTheFinger) {
    scene::Object& pad = box("LookPad", {{600, 0}, {1280, 720}});
    pad.add<Image>();
    auto& events = pad.add<PointerEvents>();
    std::vector<std::string> heard;
    events.dragBegan.subscribe(&clicks, [&](const PointerEvent&) { heard.push_back("begin"); });
    events.dragged.subscribe(&clicks, [&](const PointerEvent& event) {
        heard.push_back(fmt::format("drag {} {}", event.delta.x, event.position.x));
    });
    events.dragEnded.subscribe(&clicks, [&](const PointerEvent&) { heard.push_back("end"); });
    events.dropped.subscribe(&clicks, [&](const PointerEvent&) { heard.push_back("drop"); });
    runFrames(1);

    // The move to 703 starts no drag, but it does move the point that deltas are taken from: the
    // first drag reports 760 - 703 = 57, not the 60 from the press.
    down(4, {700, 300});
    move(4, {703, 300}); // Within the tap's tolerance: no drag yet.
    move(4, {760, 300});
    move(4, {800, 300});
    up(4);
    // The finger lifts over the pad itself, so the pad gets both the drop and the end of its own
    // drag, the drop first.
    EXPECT_THAT(heard, ElementsAre("begin", "drag 57 760", "drag 40 800", "drop", "end"));
}

TEST_F(Screen, TriggerAreasReportEnterAndStayAndReportAgainWhenSwitchedBackOn) {
    // Stands beside the TriggerArea2D on the arrow and writes down what that area reports, in
    // order.
    class Pointer : public scene::Behaviour, public TriggerHandler2D {
    public:
        std::vector<std::string> heard;
        void onTriggerEnter2D(TriggerArea2D& other) override { heard.push_back("enter " + other.object().name()); }
        void onTriggerStay2D(TriggerArea2D& other) override { heard.push_back("stay " + other.object().name()); }
    };
    // The arrow reaches from x 600 to 620 and blueprint_13 starts at 610, so these two overlap.
    // blueprint_14 starts at 700 and must not be reported.
    scene::Object& arrow = box("Arrow", {{600, 300}, {620, 400}});
    auto& area = arrow.add<TriggerArea2D>();
    auto& pointer = arrow.add<Pointer>();
    scene::Object& card = box("blueprint_13", {{610, 250}, {700, 450}});
    card.add<TriggerArea2D>();
    box("blueprint_14", {{700, 250}, {800, 450}}).add<TriggerArea2D>();
    wait(0.1f);
    // Only the first entry is checked, since the wait leaves room for further stay reports after
    // the enter.
    EXPECT_EQ(pointer.heard.front(), "enter blueprint_13");
    pointer.heard.clear();
    runFrames(1, 0.021f);
    EXPECT_THAT(pointer.heard, ElementsAre("stay blueprint_13"));

    area.setEnabled(false);
    area.setEnabled(true);
    // Cleared after the switching, so that the list holds only what the next frame reports. Being
    // off has made the area forget its overlaps, and the card it never left is entered anew.
    pointer.heard.clear();
    runFrames(1, 0.021f);
    EXPECT_THAT(pointer.heard, ElementsAre("enter blueprint_13", "stay blueprint_13"));
}

TEST_F(Screen, AFullMenuScreenTakesFewDrawCalls) {
    // The return type is written out because a lambda would otherwise deduce a plain Object and
    // try to copy it, and the callers need the object in the scene.
    const auto panel = [&](std::string_view name, core::Rect area) -> scene::Object& {
        scene::Object& object = box(name, area);
        auto& image = object.add<Image>();
        image.setColor(core::Color::fromHex(0x17212C));
        image.setCornerRadius(6);
        return object;
    };
    // Top bar with wallet and level ring, side bar of tabs with icons, a card grid, one main action.
    scene::Object& top = panel("TopBar", {{0, 640}, {1280, 720}});
    for (int i = 0; i < 3; ++i) {
        box(fmt::format("Wallet {}", i), {{600.0f + i * 200, 8}, {780.0f + i * 200, 72}}, &top)
            .add<Text>()
            .setText(fmt::format("<b>{}</b> <color=#93A4B7>gold</color>", 1200 * (i + 1)));
    }
    // The ring, the icons, the rounded panels and the texts are different kinds of drawing on
    // purpose: each could break the single batch checked below.
    auto& ring = box("LevelRing", {{16, 8}, {80, 72}}, &top).add<Image>();
    ring.setRingWidth(6);
    ring.setType(Image::Type::Filled);
    ring.setFillMethod(Image::FillMethod::Radial);
    ring.setFillAmount(0.6f);
    scene::Object& side = panel("SideBar", {{0, 0}, {200, 632}});
    for (int i = 0; i < 6; ++i) {
        Button& tab = button(fmt::format("Tab {}", i), {{8, 8.0f + i * 100}, {192, 96.0f + i * 100}}, &side);
        // targetGraphic() gives the general graphic type; the cast holds only as long as button()
        // uses an Image for it.
        static_cast<Image*>(tab.targetGraphic())->setCornerRadius(6);
        auto& icon = box("Icon", {{8, 16}, {64, 72}}, &tab.object()).add<VectorShape>();
        icon.addRing({0.5f, 0.5f}, 0.4f, 0.1f);
        icon.addStroke({{0.3f, 0.5f}, {0.45f, 0.35f}, {0.7f, 0.65f}}, 0.08f);
        box("Label", {{72, 16}, {184, 72}}, &tab.object()).add<Text>().setText("Inventory");
    }
    scene::Object& grid = panel("Cards", {{216, 96}, {1264, 632}});
    for (int i = 0; i < 12; ++i) {
        // Six cards to a row: card 8 is in row 1, column 2, so it starts at x 16 + 2 * 170 = 356
        // and y 16 + 260 = 276.
        const auto [row, column] = std::div(i, 6);
        scene::Object& card = panel(fmt::format("Card {}", i), {{16.0f + column * 170, 16.0f + row * 260},
                                                                {176.0f + column * 170, 266.0f + row * 260}});
        // The panel helper makes the card directly on the canvas. Keeping the local pose on the
        // move makes its offsets count from the corner of Cards, where keeping its place on screen
        // would not.
        card.setParent(&grid, scene::Keep::LocalPose);
        // Latin, Cyrillic and Chinese in one label bring in glyphs of several scripts, which must
        // not split the batch.
        box("Name", {{8, 8}, {152, 40}}, &card).add<Text>().setText("AK-47 | Марка 武器");
    }
    Button& play = button("Play", {{1040, 16}, {1264, 80}});
    static_cast<Image*>(play.targetGraphic())->setColor(core::Color::fromHex(0xFFB020));
    box("PlayLabel", {{0, 0}, {224, 64}}, &play.object()).add<Text>().setText("PLAY");
    runFrames(2);

    const render::Overlay& overlay = ui.overlay();
    EXPECT_LE(overlay.batches.size(), 25u);
    // The exact count that this screen reaches, where the limit above is a looser one. A second
    // texture or a change of state between graphics would show here.
    EXPECT_EQ(overlay.batches.size(), 1u) << "shapes and glyphs share one atlas";
    std::uint32_t indices = 0;
    for (const auto& batch : overlay.batches)
        indices += batch.indexCount;
    EXPECT_EQ(indices, overlay.indices.size());
}

// Over a canvas that is only a camera's view, what the canvases above draw, and the debug label, still show.
TEST_F(Screen, WhatStandsOverABareCameraViewIsDrawn) {
    world.addSystem<render::Graphics>();
    scene::Object& stage = world.create("Stage");
    stage.add<RectTransform>();
    // The order of -1 puts this canvas under the one that box() uses, so the camera's view comes
    // before the button in the overlay.
    stage.add<Canvas>().setSortOrder(-1);
    scene::Object& view = world.create("View", &stage);
    view.add<RectTransform>().fillParent();
    view.add<CameraView>().setCamera(world.create("Camera").add<render::Camera>());
    box("Button", {{100, 100}, {300, 200}}).add<Image>();
    // The label is made without a parent, so it belongs to neither canvas and has to reach the
    // overlay by itself.
    world.create("Readout").add<DebugLabel>().setText("16.7 ms (60 fps)");
    runFrames(1);

    const render::Overlay& overlay = ui.overlay();
    // Has to stop the test when it fails, since front() on an empty list is undefined.
    ASSERT_FALSE(overlay.batches.empty());
    EXPECT_TRUE(overlay.batches.front().camera) << "the camera's view is drawn first";
    std::uint32_t drawn = 0;
    // The camera's own batch is left out of the sum, so the equality below also says that it takes
    // none of the overlay's indices.
    for (const auto& batch : overlay.batches)
        if (!batch.camera) drawn += batch.indexCount;
    EXPECT_EQ(drawn, overlay.indices.size()) << "every triangle above the view is in a draw call";
    // The button's image is one quad, two triangles with 6 indices, so anything above that comes
    // from the label.
    EXPECT_GT(drawn, 6u) << "the button and the label's glyphs";
}

} // namespace
} // namespace ui
