/*
 * Registers handlers that read their values from the script's arguments and act on the driver's
 * frames, clock, focus or world. A request that cannot be met, such as a negative frame count or
 * an unknown scene, ends in a thrown Failure. The handlers keep a reference to the driver, so it
 * must outlive them.
 */
#include "drive/WorldCommands.h"

namespace drive {
namespace {

void printBranch(std::ostream& output, const scene::Object& object, int depth) {
    // The return comes before the children are visited, so an inactive object hides its whole
    // branch.
    if (!object.isActive()) return;
    const core::Vec3 at = object.position();
    output << fmt::format("{:{}}{} [{}] ({:.2f}, {:.2f}, {:.2f})\n", "", depth * 2, object.name(), object.tag(), at.x,
                          at.y, at.z);
    for (const scene::Object* child : object.children())
        printBranch(output, *child, depth + 1);
}

void printTree(Driver& driver, Arguments& arguments) {
    if (arguments.isEmpty()) {
        for (const scene::Object* root : driver.world().roots())
            printBranch(driver.output(), *root, 0);
        return;
    }
    const scene::Object* object = driver.world().findByName(arguments.text());
    if (!object) throw Failure{"no active object has that name"};
    printBranch(driver.output(), *object, 0);
}

} // namespace

void addWorldCommands(Driver& driver) {
    driver.addCommand("wait", [&](Arguments& arguments) { driver.wait(arguments.seconds()); });
    driver.addCommand("frames", [&](Arguments& arguments) {
        const int count = arguments.whole();
        if (count < 0) throw Failure{"time cannot run backwards"};
        driver.runFrames(count);
    });
    driver.addCommand("clock", [&](Arguments& arguments) { driver.game().clock().advance(arguments.number()); });
    driver.addCommand("focus",
                      [&](Arguments& arguments) { driver.game().setFocus(arguments.either("gained", "lost")); });
    driver.addCommand("scene", [&](Arguments& arguments) {
        if (!driver.world().loadScene(arguments.text())) throw Failure{"there is no such scene"};
        // One frame of the new scene runs before the script's next command.
        driver.runFrames(1);
    });
    driver.addCommand("until scene", [&](Arguments& arguments) {
        // The name is taken first, because waitUntil is handed the same arguments afterwards.
        const std::string name = arguments.text();
        driver.waitUntil([&] { return driver.world().sceneName() == name; }, arguments);
    });
    driver.addCommand("tree", [&](Arguments& arguments) { printTree(driver, arguments); });
}

} // namespace drive
