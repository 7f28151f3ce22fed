#pragma once

#include "harness/harness.hpp"
#include "support/rig_test.hpp"

namespace support {

/// The whole game: adjust `setup` or put files into `documents()`, call `start()`, then tap and wait.
/// Calling `start()` again restarts on the same saves. See harness/rig.hpp for all that a test can do.
using GameTest = Fixture<harness::Harness>;

}  // namespace support
