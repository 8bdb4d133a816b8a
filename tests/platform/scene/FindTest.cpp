/*
 * Checks how a world looks up objects by name, tag and behaviour type, and how the answers follow
 * changes in activity, tags, lifetime and scene. Each test builds objects in the fixture's world,
 * changes them and asks again. Lookups on the world skip inactive objects, while a search that
 * starts from an object does not. Results are mostly compared by address, so a different object
 * with the same name or tag would not pass.
 */
#include "support/WorldTest.h"

namespace scene {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Marker : Behaviour {};
// Gives a lookup by the base type Marker a subclass to find.
struct SpecialMarker : Marker {};

class Find : public support::WorldTest {};

TEST_F(Find, SeesActiveObjectsOnlyByNameTagAndType) {
    Object& shown = world.create("spawn");
    shown.setTag("Team1");
    Object& marker = shown.addChild("marker");
    marker.add<Marker>();
    Object& hidden = world.create("hidden");
    hidden.setTag("Team1");
    hidden.add<SpecialMarker>();
    hidden.setActive(false);

    EXPECT_EQ(world.findByName("marker"), &marker);
    EXPECT_EQ(world.findByName("hidden"), nullptr);
    EXPECT_THAT(world.findAllWithTag("Team1"), ElementsAre(&shown));
    EXPECT_EQ(world.find<SpecialMarker>(), nullptr);
    EXPECT_THAT(world.findAll<Marker>(), ElementsAre(marker.get<Marker>()));

    hidden.setActive(true);
    // Switching off the parent is enough to hide marker, whose own active flag is not touched.
    shown.setActive(false);
    EXPECT_EQ(world.findByName("marker"), nullptr);
    EXPECT_THAT(world.findAllWithTag("Team1"), ElementsAre(&hidden));
    EXPECT_EQ(world.find<Marker>(), hidden.get<Marker>()) << "a base class finds its subclasses";
    EXPECT_EQ(shown.findChild("marker"), &marker) << "a search from an object also sees inactive children";
}

TEST_F(Find, TheTagIndexFollowsEveryChangeAndListsTheOldestFirst) {
    Object& first = world.create("first");
    Object& second = world.create("second");
    Object& third = world.create("third");
    // The tags are set in another order than the objects were created, so the list expected below
    // cannot be the order of tagging.
    for (Object* object : {&third, &first, &second})
        object->setTag("Team2");
    EXPECT_THAT(world.findAllWithTag("Team2"), ElementsAre(&first, &second, &third));
    EXPECT_EQ(world.findWithTag("Team2"), &first);

    // A dead participant's tag, a parent switched off, a destroyed object.
    first.setTag(kUntagged);
    Object& child = second.addChild("child");
    child.setTag("Team2");
    second.setActive(false);
    // Switching second off takes its child out of the index as well, so of the tagged objects only
    // third still counts.
    EXPECT_EQ(world.countWithTag("Team2"), 1);
    third.destroyNow();
    EXPECT_EQ(world.countWithTag("Team2"), 0);
    EXPECT_EQ(world.findWithTag("Team2"), nullptr);
    second.setActive(true);
    EXPECT_THAT(world.findAllWithTag("Team2"), ElementsAre(&second, &child));
    // first is active and carries kUntagged, yet it is not listed: having no tag is not something
    // to search by.
    EXPECT_THAT(world.findAllWithTag(kUntagged), IsEmpty());
}

TEST_F(Find, KeptObjectsAreFoundInTheNextScene) {
    world.registry().addScene("Map", [](World& map) { map.create("SpawnManager").setTag("Manager"); });
    Object& player = world.create("Player");
    player.setTag("Player");
    player.add<Marker>();
    player.keepAcrossScenes();
    world.create("Menu");

    world.loadScene("Map");
    // loadScene only asks for the change; it is carried out during this frame.
    runFrames(1);
    EXPECT_EQ(world.findByName("Player"), &player);
    EXPECT_EQ(world.findWithTag("Player"), &player);
    EXPECT_EQ(world.find<Marker>(), player.get<Marker>());
    EXPECT_NE(world.findWithTag("Manager"), nullptr);
    EXPECT_EQ(world.findByName("Menu"), nullptr);
}

} // namespace
} // namespace scene
