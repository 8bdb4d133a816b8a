#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace scene {

// Whether a message that nobody answers is a logged error.
enum class Receiver { Optional, Required };

// A named message on its way, with no argument or one. A behaviour says which ones it answers:
//
//     void answer(Message& message) override {
//         message.on("Reset", this, &Door::Reset);
//         message.on<float>("Damage", [this](float amount) { ... });
//     }
//
// A handler without a parameter answers whatever the argument; one with a parameter answers only that exact type.
class Message {
public:
    template <std::convertible_to<std::string_view> Name>
    Message(const Name& name) : name_(name) {}

    template <class Argument>
    Message(std::string_view name, const Argument& argument)
        : name_(name), argument_(&argument), type_(&typeid(Argument)) {
        static_assert(!std::is_array_v<Argument>, "send text as a std::string");
    }

    std::string_view name() const { return name_; }
    bool wasAnswered() const { return answered_; }
    // Whether it carries an argument, of whatever type.
    bool hasArgument() const { return type_ != nullptr; }

    template <class Argument = void, class Handler>
    void on(std::string_view name, Handler&& handler) {
        if (name != name_) return;
        if constexpr (std::is_void_v<Argument>) {
            answered_ = true;
            handler();
        } else if (type_ && *type_ == typeid(Argument)) {
            answered_ = true;
            handler(*static_cast<const Argument*>(argument_));
        }
    }

    template <class Self, class Class, class Result, class... Parameter>
    void on(std::string_view name, Self* self, Result (Class::*method)(Parameter...)) {
        on<std::remove_cvref_t<Parameter>...>(name, [&](const auto&... argument) { (self->*method)(argument...); });
    }

private:
    std::string_view name_;
    const void* argument_ = nullptr;
    const std::type_info* type_ = nullptr;
    bool answered_ = false;
};

} // namespace scene
