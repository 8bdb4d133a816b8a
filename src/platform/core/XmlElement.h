#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// A read-only element of an XML document, which it keeps alive. Element names are exact.
//
// Reading takes the text as it stands: a document type declaration is skipped, never read, so no entity it declares
// is ever expanded, nor is any file or address fetched; XML's own five entities and character references are the
// only ones replaced, and any other entity reference stays in the text as written.
class XmlElement {
public:
    // The document's root element, or nothing with the reason in `why` when the text is not well formed.
    static std::optional<XmlElement> parse(std::string_view text, std::string& why);

    std::string_view name() const;

    // The first child element of that name.
    std::optional<XmlElement> child(std::string_view name) const;

    // The text directly inside the element, its character data sections included, as written.
    std::string text() const;

private:
    struct Document;

    XmlElement(std::shared_ptr<const Document> document, const void* node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const Document> document_;
    const void* node_;
};

} // namespace core
