#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprites/sheet.hpp"

namespace engine {

// The sets of one or more sheets, found by name alone. A cheap value, empty by default. Group::add_sprite
// makes the sprites, and they keep their sheets alive whatever becomes of the factory.
class SpriteFactory {
public:
    struct Found {
        const Sheet* sheet = nullptr;
        const SetInfo* set = nullptr;
    };

    explicit operator bool() const { return !loads_.empty(); }
    bool has(std::string_view set) const;
    // An empty name finds the first set. Throws std::runtime_error for a set that no sheet has.
    Found find(std::string_view set) const;
    // Destroys the modules that it loaded and leaves the factory empty.
    void dispose();

private:
    friend class Sprites;

    struct Load {
        SheetModule* module;
        std::shared_ptr<const Sheet> sheet;
    };

    Found search(std::string_view set) const;

    std::vector<Load> loads_;
};

// The sheet modules, by name.
class Sprites {
public:
    Sprites(Graphics& graphics, const Files& files) : graphics_(graphics), files_(files) {}

    // `sprites.factory({"sheet", "ride_eff"})`. Throws std::runtime_error naming a missing or broken file.
    SpriteFactory factory(std::initializer_list<std::string_view> sheets);
    SheetModule& module(std::string_view name);

private:
    Graphics& graphics_;
    const Files& files_;
    std::map<std::string, SheetModule, std::less<>> modules_;
};

}  // namespace engine
