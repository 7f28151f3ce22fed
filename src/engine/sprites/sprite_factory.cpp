/*
 * Looks animation sets up by name through a list of loaded sheets. Sprites makes a module when its
 * name is first asked for and builds factories from such modules; a factory then searches its
 * sheets in the order they were named, so the first sheet that holds a name wins.
 */
#include "engine/sprites/sprite_factory.hpp"

#include <stdexcept>

namespace engine {

SpriteFactory::Found SpriteFactory::search(std::string_view set) const {
    for (const Load& load : loads_) {
        for (const SetInfo& info : load.sheet->setInfo) {
            if (set.empty() || info.name == set) return {load.sheet.get(), &info};
        }
    }
    return {};
}

bool SpriteFactory::has(std::string_view set) const {
    return search(set).set != nullptr;
}

SpriteFactory::Found SpriteFactory::find(std::string_view set) const {
    if (const Found found = search(set); found.set) return found;
    std::string message = "no animation set \"" + std::string{set} + "\" in the sheets:";
    for (const Load& load : loads_) message += " " + load.sheet->name;
    throw std::runtime_error(message);
}

void SpriteFactory::dispose() {
    for (const Load& load : loads_) load.module->destroy();
    loads_.clear();
}

SpriteFactory Sprites::factory(std::initializer_list<std::string_view> sheets) {
    SpriteFactory factory;
    for (const std::string_view name : sheets) {
        SheetModule& source = module(name);
        factory.loads_.push_back({&source, source.load()});
    }
    return factory;
}

SheetModule& Sprites::module(std::string_view name) {
    const std::string key{name};
    // A module that exists is returned as it is. Map nodes do not move, so the module pointers
    // kept in factories stay good when others are added.
    return modules_.try_emplace(key, key, graphics_, files_).first->second;
}

}  // namespace engine
