/*
 * Wraps a parsed JSON tree in small `Data` values, each holding the shared document, a pointer to
 * one node and the path that led there. Looking up an absent member gives a value with a null
 * node, and the fault is reported when that value is read. Checks go through `expect` to `reject`,
 * which clears the one `sound` flag that all values of the document share.
 */
#include "platform/core/Data.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace core {

using Json = nlohmann::ordered_json;

// Nodes are bare addresses inside `root`, so it must not change or move after parsing.
struct Data::Document {
    std::string source;
    Json root;
    bool sound = true;
};

namespace {

const Json& json(const void* node) { return *static_cast<const Json*>(node); }

} // namespace

Data::Data(std::shared_ptr<Document> document, const void* node, std::string path)
    : document_(std::move(document)), node_(node), path_(std::move(path)) {}

Data Data::parse(std::string_view text, std::string source) {
    Data data{std::make_shared<Document>(Document{std::move(source)}), nullptr, ""};
    try {
        // No callback, exceptions on, comments skipped. The root is stored first and its address
        // taken after; when parsing throws, the node stays null and every later read finds its
        // value missing.
        data.document_->root = Json::parse(text, nullptr, true, true);
        data.node_ = &data.document_->root;
    } catch (const Json::exception& error) {
        data.reject(error.what());
    }
    return data;
}

Data Data::loadAsset(std::string_view path) {
    if (const std::optional<std::string> text = readAsset(path)) return parse(*text, std::string{path});
    Data data{std::make_shared<Document>(Document{std::string{path}}), nullptr, ""};
    data.reject("the file cannot be read");
    return data;
}

bool Data::isText() const { return node_ && json(node_).is_string(); }
bool Data::isNumber() const { return node_ && json(node_).is_number(); }
bool Data::isList() const { return node_ && json(node_).is_array(); }

Data Data::operator[](std::string_view key) const {
    const Json* member = nullptr;
    // A null node skips the check, so a chain such as data["a"]["b"] with no "a" stays silent here
    // and is reported on reading, under the full path "a.b".
    if (node_ && expect(json(node_).is_object(), "an object")) {
        if (const auto found = json(node_).find(key); found != json(node_).end()) member = &*found;
    }
    return {document_, member, pathTo(key)};
}

std::vector<Data> Data::items() const {
    std::vector<Data> items;
    if (!expect(isList(), "a list")) return items;
    for (const Json& item : json(node_))
        items.push_back({document_, &item, fmt::format("{}[{}]", path_, items.size())});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::members() const {
    std::vector<std::pair<std::string, Data>> members;
    if (!expect(node_ && json(node_).is_object(), "an object")) return members;
    // Iterates the stored members by reference, since the address of each value is kept beyond the
    // loop.
    for (const auto& [key, value] : json(node_).get_ref<const Json::object_t&>()) {
        members.emplace_back(key, Data{document_, &value, pathTo(key)});
    }
    return members;
}

std::string Data::pathTo(std::string_view key) const {
    return fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", key);
}

void Data::reject(std::string_view problem) const {
    // Later faults mostly follow from the first.
    if (!std::exchange(document_->sound, false)) return;
    logError("{}: {}{}{}", document_->source, path_, path_.empty() ? "" : ": ", problem);
}

bool Data::isSound() const { return document_->sound; }

bool Data::expect(bool isRightKind, std::string_view kind) const {
    // Reads "missing, expected a number" for an absent value and "expected a number" for one of
    // another kind.
    if (!isRightKind) reject(fmt::format("{}expected {}", exists() ? "" : "missing, ", kind));
    return isRightKind;
}

void Data::read(bool& value) const {
    if (expect(node_ && json(node_).is_boolean(), "true or false")) value = json(node_).get<bool>();
}

void Data::read(int& value) const {
    // 3.0 is refused because it is stored as a floating-point number, and 3000000000 because no
    // int equals it.
    const bool fits = isNumber() && json(node_).is_number_integer() &&
                      truncateToInt(json(node_).get<double>()) == json(node_).get<double>();
    if (expect(fits, "a whole number")) value = json(node_).get<int>();
}

void Data::read(float& value) const {
    // A double such as 1e39 lies beyond float's largest value, about 3.4e38, and is refused.
    const bool fits = isNumber() && std::abs(json(node_).get<double>()) <= std::numeric_limits<float>::max();
    if (expect(fits, "a number")) value = json(node_).get<float>();
}

void Data::read(std::string& value) const {
    if (expect(isText(), "a text")) value = json(node_).get<std::string>();
}

void Data::read(Color& value) const {
    // The text check comes first, so that a number here is reported as a bad colour and not as a
    // bad text.
    const std::optional<Color> color = isText() ? Color::parse(as<std::string>()) : std::nullopt;
    if (expect(color.has_value(), "a colour such as \"#FFB020\"")) value = *color;
}

void Data::readNumbers(float* numbers, std::size_t count) const {
    // The length is checked before anything is written, as `numbers` has room for `count` values
    // only. An item that isn't a number leaves its slot as it was.
    if (!isList() || json(node_).size() != count) {
        expect(false, fmt::format("a list of {} numbers", count));
        return;
    }
    for (const Data& item : items())
        item.read(*numbers++);
}

} // namespace core
