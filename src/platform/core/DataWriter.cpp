/*
 * Collects values in a JSON object and turns it into text on request, keeping the JSON library's
 * types out of the header.
 */
#include "platform/core/DataWriter.h"

#include <nlohmann/json.hpp>

namespace core {

struct DataWriter::Document {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
};

DataWriter::DataWriter() : document_(std::make_unique<Document>()) {}
// Defined here because destroying the pointer needs the whole `Document` type.
DataWriter::~DataWriter() = default;

// Setting a key again replaces its value and keeps its first place.
void DataWriter::set(std::string_view key, int value) { document_->root[std::string{key}] = value; }
void DataWriter::set(std::string_view key, bool value) { document_->root[std::string{key}] = value; }
void DataWriter::set(std::string_view key, std::string_view value) {
    document_->root[std::string{key}] = std::string{value};
}

// Replaces what is not UTF-8, so that any text can be written.
std::string DataWriter::text() const {
    // -1 puts everything on one line. The library's default handler would throw on invalid UTF-8.
    return document_->root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace core
