#pragma once

// Two lamps for the check's own tests, never compiled. They share every name; the code shows whose member each use
// is, so the torch's uses reach only the torch and every loose end of the lamp stays in sight. A `cord` set where the
// holder's type cannot be seen reaches both.
namespace menus {

class Lamp : public scene::Behaviour {
public:
    core::Event<> switched;
    core::Handle<scene::Object> bulb;
    core::Handle<scene::Object> glow;
    core::Handle<scene::Object> wick;
    core::Handle<scene::Object> flame;
    core::Handle<scene::Object> spark;
    core::Handle<scene::Object> fuel;
    core::Handle<scene::Object> cord;
    core::Handle<scene::Object> lens;
    core::Handle<scene::Object> shade;
    core::Handle<scene::Object> hook;

    void shine() {}
    void dim() {}
};

class Torch : public scene::Behaviour {
public:
    core::Event<> switched;
    core::Handle<scene::Object> bulb;
    core::Handle<scene::Object> glow;
    core::Handle<scene::Object> wick;
    core::Handle<scene::Object> flame;
    core::Handle<scene::Object> spark;
    core::Handle<scene::Object> fuel;
    core::Handle<scene::Object> cord;
    core::Handle<Torch> spare;
    core::Handle<scene::Object> lens;
    core::Handle<scene::Object> shade;
    core::Handle<scene::Object> hook;

    static Torch& nearest(scene::Object& root);

    void shine() {}
    void dim() {}

protected:
    void onEnable() override;
};

// A member function of the torch: its plain names and `this->` are the torch's own.
inline void Torch::onEnable() {
    flame = object().handle();
    this->spark = object().handle();
    if (spare) spare->fuel = object().handle();
}

// A typed parameter.
inline void light(Torch* torch, scene::Object& root) { torch->wick = root.handle(); }

inline void buildRoom(scene::Object& root, scene::Object& shelf) {
    // The type is in the lambda's parameter.
    root.addConfigured<Torch>([&](Torch& torch) { torch.bulb = shelf.handle(); });
    // The type is in what was added.
    auto& torch = shelf.add<Torch>();
    torch.glow = root.handle();
    torch.switched.subscribe(&root, [] {});
    torch.shine();
    torch.spare = shelf.add<Torch>().handle();
    light(&torch, root);
    // The type is in what was found, in a condition.
    if (auto* found = root.get<Torch>()) found->dim();
    // The type is in what the lambda configures, and in what was added with it.
    auto& hung = shelf.addConfigured<Torch>([&](auto& torch) { torch.shade = root.handle(); });
    hung.hook = root.handle();
    // The type is what the called function gives back.
    Torch::nearest(root).lens = shelf.handle();
    // Nothing here says whose cord it is, so it is both lamps' cord.
    auto& some = *root.children().front();
    some.cord = root.handle();
}

} // namespace menus
