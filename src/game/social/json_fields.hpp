// Reading what a peer sent, in which any field may be missing or of another type.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/text.hpp"

namespace zephra {

using Json = nlohmann::json;

// Discarded when the text is no JSON.
inline Json parse_json(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

// A text, or a number as a text.
inline std::optional<std::string> text_field(const Json& object, const char* name) {
    const auto field = object.find(name);
    if (field == object.end()) return std::nullopt;
    if (field->is_string()) return field->get<std::string>();
    if (field->is_number()) return field->dump();
    return std::nullopt;
}

// A finite number, or a text that holds one.
inline std::optional<double> number_field(const Json& object, const char* name) {
    return parse_number(text_field(object, name).value_or(""));
}

}  // namespace zephra
