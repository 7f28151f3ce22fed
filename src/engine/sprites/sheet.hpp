#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/display/graphics.hpp"
#include "engine/file_stamp.hpp"

namespace engine {

class Files;

// In pixels of the sheet's picture.
struct SheetFrame {
    std::string name;
    Vec2 spriteColorRect;  // the corner of the trimmed picture inside the frame box
    Rect textureRect;
    Vec2 spriteSourceSize;
    bool spriteTrimmed = false;
};

// One animation of a sheet, in content units.
struct SetInfo {
    std::string name;
    double xReference = 0;  // the point, from the centre of the frame box, that lies on the sprite's origin
    double yReference = 0;
    Vec2 spriteSourceSize;
    Rect unscaledSpriteRect;
    std::vector<SheetFrame> frames;
    int frameRate = 0;
    int frameCount = 0;
    int loopCount = 0;   // 0 repeats for ever
    int startFrame = 1;  // of the sheet's frames, from 1

    double fpss() const { return frameRate / 1000.0; }
    Millis duration() const { return Millis{frameCount * 1000.0 / frameRate}; }
};

// The result of one load. It lasts as long as a module, a factory or a sprite holds it.
struct Sheet {
    std::string name;
    TexturePtr picture;
    double density = 1;
    std::vector<SetInfo> setInfo;  // in the table's order
};

// NAME.png with its table data/sheets/NAME.json.
class SheetModule {
public:
    SheetModule(std::string name, Graphics& graphics, const Files& files);

    // A new sheet every time; earlier ones stay good. The table is read again only once its file has changed,
    // so that a run's start does not wait for the disk. Throws std::runtime_error naming a missing or broken
    // file.
    std::shared_ptr<const Sheet> load();
    // Lets go of the latest sheet, if there is one.
    void destroy() { sheet_.reset(); }
    const Sheet* sheet() const { return sheet_.get(); }

private:
    struct Table {
        FileStamp stamp;
        Sheet sheet;  // without its picture, which the graphics keep
    };

    std::string name_;
    Graphics& graphics_;
    const Files& files_;
    std::optional<Table> table_;
    std::shared_ptr<const Sheet> sheet_;
};

}  // namespace engine
