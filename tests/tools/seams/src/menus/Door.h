#pragma once

// A door for the check's own tests, never compiled: one loose end of each kind, and one of each kind joined.
namespace menus {

// Fills in the slot it is handed; one that only looks at it fills in nothing.
inline void fit(core::Handle<scene::Object>& slot, scene::Object& root) { slot = root.handle(); }
inline bool fitted(const core::Handle<scene::Object>& slot) { return slot; }

class Door : public scene::Behaviour {
public:
    core::Event<> opened;
    core::Event<> closed;
    core::Handle<scene::Object> frame;
    core::Handle<scene::Object> hinge;
    core::Handle<scene::Object> latch;
    core::Handle<scene::Object> bolt;
    int width = standardWidth();

    void open() {
        squeak();
        opened.raise();
        closed.raise();
    }
    void knock() { knock(); }
    static int standardWidth() { return 90; }
    bool lock(scene::Object& root) {
        fit(latch, root);
        return fitted(bolt);
    }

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
    door.lock(root);
}

} // namespace menus
