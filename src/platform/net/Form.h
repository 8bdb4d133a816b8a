#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// The fields of a form post, in order. Text fields alone go out form-encoded; a form with a byte field goes out as a
// multipart form, with each byte field as a file of its own.
class Form {
public:
    struct Field {
        std::string name;
        std::string value; // The text, or the bytes of a byte field.
        bool isBytes = false;
        std::string fileName;
        std::string contentType;
    };

    Form& addText(std::string_view name, std::string_view value);
    Form& addBytes(std::string_view name, std::span<const std::uint8_t> bytes, std::string_view fileName,
                   std::string_view contentType);

    const std::vector<Field>& fields() const { return fields_; }
    bool isMultipart() const;

    // The value of the first field of that name, or empty.
    std::string_view value(std::string_view name) const;

private:
    std::vector<Field> fields_;
};

} // namespace net
