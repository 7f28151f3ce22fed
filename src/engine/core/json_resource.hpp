#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/geometry.hpp"
#include "engine/files.hpp"

namespace engine {

// Hands a JSON resource to `read`, and puts the file's name on whatever goes wrong. For .cpp files only.
template <typename Read>
auto read_json_resource(const Files& files, const std::string& path, Read read) {
    const std::string text = files.read_resource(path);
    try {
        return read(nlohmann::json::parse(text));
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

inline Rect rect_from_json(const nlohmann::json& json) {
    return {json.at("x"), json.at("y"), json.at("width"), json.at("height")};
}

}  // namespace engine
