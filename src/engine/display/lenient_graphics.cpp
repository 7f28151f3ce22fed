#include "engine/display/lenient_graphics.hpp"

namespace engine {

TexturePtr LenientGraphics::picture(const std::string& path) {
    if (const auto known = stand_ins_.find(path); known != stand_ins_.end()) return known->second;
    try {
        return backend_.picture(path);
    } catch (const std::exception&) {
        if (!forgiving_) throw;
        errors_.report_current_exception();
        return stand_ins_[path] = backend_.blank(stand_in_size);
    }
}

}  // namespace engine
