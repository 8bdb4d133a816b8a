#pragma once

#include <utility>

namespace state {

// A field whose every assignment goes through a function, such as one that raises an event. It reads as the value.
//
//     Property<int, &storeGold> goldCurrencyCurrent{30000};
//     GlobalVars.goldCurrencyCurrent = GlobalVars.goldCurrencyCurrent - price;
//
// `Store(stored, value)` decides what is kept. `raw` is the field behind it, for the code that owns it.
template <class T, auto Store>
class Property {
public:
    Property() = default;
    Property(T value) : value_(std::move(value)) {}

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

    Property& operator=(T value) {
        Store(value_, std::move(value));
        return *this;
    }
    Property& operator=(const Property&) = default;

    T& raw() { return value_; }

private:
    T value_{};
};

} // namespace state
