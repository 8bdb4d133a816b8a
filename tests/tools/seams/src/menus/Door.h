#pragma once

// A door for the check's own tests, never compiled: one loose end of each kind, and one of each kind joined.
namespace menus {

class Door : public scene::Behaviour {
public:
    core::Event<> opened;
    core::Event<> closed;
    core::Handle<scene::Object> frame;
    core::Handle<scene::Object> hinge;

    void open() {
        squeak();
        opened.raise();
        closed.raise();
    }
    void knock() { knock(); }

private:
    void squeak() {}
};

inline void buildHall(scene::Object& root) {
    auto& door = root.add<Door>();
    door.frame = root.handle();
    door.opened.subscribe(&root, [] {});
    // "hinge = " in a text is no assignment.
    const char* note = "hinge = nothing";
    door.open();
}

} // namespace menus
