#pragma once

namespace engine {

enum class Ease { linear, in_quad, out_quad, in_out_quad };

// How far along a change is when the fraction `t` of its time has passed.
constexpr double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::linear: break;
        case Ease::in_quad: return t * t;
        case Ease::out_quad: return t * (2 - t);
        case Ease::in_out_quad: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace engine
