#pragma once

#include <gmock/gmock.h>

#include "harness/rig.hpp"

namespace support {

/// A fixture that is its own rig. It reads the baked resources, saves into a directory of its own, and fails
/// the test for any error that the test did not claim with `take_errors`.
template <class Rig>
class Fixture : public testing::Test, public Rig {
protected:
    Fixture() { this->setup.options.resources = ZEPHRA_RESOURCES; }

    void TearDown() override { EXPECT_THAT(this->take_errors(), testing::IsEmpty()); }
};

/// The engine with no game on it.
using RigTest = Fixture<harness::Rig>;

}  // namespace support
