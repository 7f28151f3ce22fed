/*
 * Turns a JSON font description into a Charset: the atlas picture, the glyphs by character code
 * and the kerning by pair of codes, then the vertical band by which lines are placed.
 */
#include "engine/text/charset.hpp"

#include "engine/core/json_resource.hpp"

namespace engine {

Charset load_charset(const std::string& descriptor, Graphics& graphics, const Files& files) {
    return read_json_resource(files, "data/fonts/" + descriptor + ".json", [&](const nlohmann::json& json) {
        Charset charset{.atlas = graphics.picture(json.at("info").at("file")),
                        .height = json.at("common").at("lineHeight")};
        for (const auto& row : json.at("chars")) {
            charset.glyphs[row.at("id").get<int>()] = {
                rect_from_json(row), {row.at("xoffset"), row.at("yoffset")}, row.at("xadvance")};
        }
        for (const auto& row : json.at("kerning")) {
            charset.kerning[{row.at("first").get<int>(), row.at("second").get<int>()}] = row.at("amount");
        }
        // The band comes from the zero alone: with an offset of 6 and a height of 20, top is 6 and
        // height is 20. Without a zero, top stays 0 and height stays lineHeight.
        if (const auto zero = charset.glyphs.find(U'0'); zero != charset.glyphs.end()) {
            charset.top = zero->second.offset.y;
            charset.height = zero->second.source.height;
        }
        return charset;
    });
}

}  // namespace engine
