/*
 * Turns a sheet's JSON table into sets of frames and joins them with the picture. load() compares
 * the file's stamp with that of the table it keeps, reads the file only if they differ, and hands
 * out a copy with the picture added.
 */
#include "engine/sprites/sheet.hpp"

#include "engine/core/json_resource.hpp"

namespace engine {
namespace {

using nlohmann::json;

Vec2 read_size(const json& row) {
    return {row.at("width"), row.at("height")};
}

SheetFrame read_frame(const json& row) {
    const json& corner = row.at("spriteColorRect");
    return {.name = row.at("name"),
            .spriteColorRect = {corner.at("x"), corner.at("y")},
            .textureRect = rect_from_json(row.at("textureRect")),
            .spriteSourceSize = read_size(row.at("spriteSourceSize")),
            .spriteTrimmed = row.at("spriteTrimmed")};
}

SetInfo read_set(const json& row, int start_frame) {
    SetInfo set{.name = row.at("name"),
                .xReference = row.at("xReference"),
                .yReference = row.at("yReference"),
                .spriteSourceSize = read_size(row.at("spriteSourceSize")),
                .unscaledSpriteRect = rect_from_json(row.at("unscaledSpriteRect")),
                .frameRate = row.at("frameRate"),
                .frameCount = row.at("frameCount"),
                .loopCount = row.at("loopCount"),
                .startFrame = start_frame};
    for (const json& frame : row.at("frames")) set.frames.push_back(read_frame(frame));
    // Later code divides by the rate, takes remainders by the count and uses the result as an
    // index into the frames, so none of the three may be off.
    if (set.frameRate < 1 || set.frameCount < 1 || set.frameCount != std::ssize(set.frames)) {
        throw std::runtime_error("the frames of set \"" + set.name + "\" do not match its count and rate");
    }
    return set;
}

}  // namespace

SheetModule::SheetModule(std::string name, Graphics& graphics, const Files& files)
    : name_(std::move(name)), graphics_(graphics), files_(files) {}

std::shared_ptr<const Sheet> SheetModule::load() {
    const std::string path = "data/sheets/" + name_ + ".json";
    const FileStamp stamp = stamp_of(files_.resource(path));
    if (!table_ || table_->stamp != stamp) {
        Sheet read = read_json_resource(files_, path, [&](const json& table) {
            Sheet result{.name = name_, .density = table.at("density")};
            int start_frame = 1;
            for (const json& row : table.at("sets")) {
                // Sets of 4 and 6 frames start at 1 and 5, and the next one at 11.
                start_frame += result.setInfo.emplace_back(read_set(row, start_frame)).frameCount;
            }
            if (result.density <= 0 || result.setInfo.empty())
                throw std::runtime_error("no density, or no sets");
            return result;
        });
        // Reached only if the read succeeded: a broken file leaves the old table in place. The
        // stamp was taken before the read, so a change in between is noticed next time.
        table_ = Table{stamp, std::move(read)};
    }
    // A copy, so that the kept table stays without a picture.
    Sheet sheet = table_->sheet;
    sheet.picture = graphics_.picture(name_ + ".png");
    return sheet_ = std::make_shared<Sheet>(std::move(sheet));
}

}  // namespace engine
