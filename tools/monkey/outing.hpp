#pragma once

#include <deque>
#include <stdexcept>

#include "harness/harness.hpp"
#include "monkey/rise_watch.hpp"

namespace monkey {

using harness::Millis;
using harness::Vec2;

/// Where a tap is a jump, and where it is the pet's skill if that is ready.
inline constexpr Vec2 open_field{5, 160};
inline constexpr Vec2 launch_button{45, 275};

/// Something that must never happen has happened.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a `Fault` with that complaint.
void require(bool holds, std::string_view complaint);

/// One player on one device, through any number of restarts. The seed decides everything: any 18 in a row
/// cover every platform at every width, with a new save and a rich one.
class Outing : public harness::Harness {
public:
    Outing(std::uint64_t seed, const std::filesystem::path& resources);

    void start() override;
    /// Notes what is done next, for the report of a fault.
    void note(std::string_view deed);
    /// Puts the game away for that long.
    void take_a_break(std::chrono::seconds time);

    /// Game time, through all starts.
    Millis played() { return played_before_ + engine().clock.now(); }
    int starts() const { return starts_; }
    std::string describe() const;
    /// The latest deeds, a line each.
    std::string diary() const;
    /// data.db, as another program sees it.
    zephra::Database& saves() { return saves_.value(); }

    /// Follows every game that `start` starts.
    RiseWatch rises;
    /// The monkey's own, so that its choices do not disturb the game's.
    engine::Random dice;
    bool one_in(int chances) { return dice.between(1, chances) == 1; }

private:
    bool rich_;
    int starts_ = 0;
    Millis played_before_{};
    std::optional<zephra::Database> saves_;
    std::deque<std::string> diary_;
};

}  // namespace monkey
