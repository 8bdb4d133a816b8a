#pragma once

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A read-only place in a JSON document (comments allowed). It keeps the document alive.
//
// Reading never throws. The first value that is missing or of the wrong kind is logged as an error with the file's
// name and the field's path, marks the document as faulty and reads as zero or empty; so a loader reads straight
// through and asks `isSound` at the end.
class Data {
public:
    // `source` names the text in messages.
    static Data parse(std::string_view text, std::string source);

    // The file at this path under assets/.
    static Data loadAsset(std::string_view path);

    bool exists() const { return node_ != nullptr; }
    bool has(std::string_view key) const { return (*this)[key].exists(); }
    bool isText() const;
    bool isNumber() const;
    bool isList() const;

    Data operator[](std::string_view key) const;
    std::vector<Data> items() const;

    // Like `items`, but an absent list is an empty one.
    std::vector<Data> optionalItems() const { return exists() ? items() : std::vector<Data>{}; }

    // In the file's order.
    std::vector<std::pair<std::string, Data>> members() const;

    // T is bool, int, float, std::string, a vector written as a list, a Color written as "#RRGGBB" or "#RRGGBBAA",
    // an enumeration written by name, or a std::vector of any of these.
    template <class T>
    T as() const {
        T value{};
        read(value);
        return value;
    }

    // The fallback where the value is absent.
    template <class T>
    T valueOr(T fallback) const {
        return exists() ? as<T>() : fallback;
    }

    // Reports a fault that only the loader can see, such as a name that refers to nothing.
    void reject(std::string_view problem) const;

    // Whether nothing has been wrong anywhere in the document so far.
    bool isSound() const;

private:
    struct Document;

    Data(std::shared_ptr<Document> document, const void* node, std::string path);

    std::string pathTo(std::string_view key) const;
    bool expect(bool isRightKind, std::string_view kind) const;
    void readNumbers(float* numbers, std::size_t count) const;

    void read(bool& value) const;
    void read(int& value) const;
    void read(float& value) const;
    void read(std::string& value) const;
    void read(Color& value) const;

    template <glm::length_t Size>
    void read(glm::vec<Size, float>& value) const {
        readNumbers(&value.x, Size);
    }

    template <NamedEnum Enum>
    void read(Enum& value) const {
        const std::optional<Enum> named = parseEnum<Enum>(as<std::string>());
        if (!named) reject(fmt::format("expected one of {}", fmt::join(kEnumNames<Enum>, ", ")));
        value = named.value_or(Enum{});
    }

    template <class T>
    void read(std::vector<T>& values) const {
        for (const Data& item : items())
            values.push_back(item.as<T>());
    }

    std::shared_ptr<Document> document_;
    const void* node_; // The JSON library's value, whose type stays out of this header.
    std::string path_;
};

} // namespace core
