// data.txt, the copy of `dataTable` as of its last save.
#pragma once

#include "app/app.hpp"

namespace zephra {

void loadData(App& app);

// Replaces the file in one step, so a kill leaves the old settings or the new.
void saveData(App& app, engine::Flush flush = engine::Flush::now);

}  // namespace zephra
