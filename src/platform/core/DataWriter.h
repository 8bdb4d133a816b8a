#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace core {

// Writes one flat JSON object, members in the order they are set: the other way of Data.
class DataWriter {
public:
    DataWriter();
    ~DataWriter();
    DataWriter(const DataWriter&) = delete;
    DataWriter& operator=(const DataWriter&) = delete;

    void set(std::string_view key, int value);
    void set(std::string_view key, bool value);
    void set(std::string_view key, std::string_view value);

    // Compact, with every text escaped.
    std::string text() const;

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

} // namespace core
