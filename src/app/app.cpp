/*
 * Binds the context to its engine; version reads device, so device must stay declared before it.
 */
#include "app/app.hpp"

#include <utility>

namespace zephra {

App::App(engine::Engine& running_on, engine::Options launched_with)
    : engine(running_on),
      options(std::move(launched_with)),
      version(device.info().version.empty() ? "1.0.0" : device.info().version),
      db(engine.files.document("data.db")) {}

}  // namespace zephra
