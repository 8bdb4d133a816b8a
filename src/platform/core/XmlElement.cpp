/*
 * Wraps a pugixml tree so that callers can hold single elements without seeing the library.
 * Parsing puts the tree in a shared Document, and each element pairs a share of it with an untyped
 * node pointer, so a child stays readable after its parent element is gone. The readers turn that
 * pointer back into a pugixml node.
 */
#include "platform/core/XmlElement.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace core {
namespace {

// The library's defaults skip a document type declaration unread and expand only XML's own entities.
constexpr unsigned kParseOptions = pugi::parse_default;

pugi::xml_node nodeOf(const void* node) {
    // The cast only satisfies pugixml's constructor; nothing here writes through the node.
    return pugi::xml_node{static_cast<pugi::xml_node_struct*>(const_cast<void*>(node))};
}

} // namespace

struct XmlElement::Document {
    pugi::xml_document document;
};

std::optional<XmlElement> XmlElement::parse(std::string_view text, std::string& why) {
    auto document = std::make_shared<Document>();
    const pugi::xml_parse_result result =
        document->document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        why = fmt::format("{} at byte {}", result.description(), result.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = document->document.document_element();
    if (!root) {
        why = "there is no root element";
        return std::nullopt;
    }
    // Moving the shared pointer leaves the Document where it is, so root stays valid.
    return XmlElement{std::move(document), root.internal_object()};
}

// The view points into the Document, so it must not outlive the document's last element.
std::string_view XmlElement::name() const { return nodeOf(node_).name(); }

std::optional<XmlElement> XmlElement::child(std::string_view name) const {
    for (const pugi::xml_node child : nodeOf(node_).children()) {
        // Text and comment nodes have empty names in pugixml, so without the type check an empty
        // name would match them.
        if (child.type() == pugi::node_element && name == child.name())
            return XmlElement{document_, child.internal_object()};
    }
    return std::nullopt;
}

std::string XmlElement::text() const {
    std::string text;
    for (const pugi::xml_node child : nodeOf(node_).children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

} // namespace core
