// The tables of data.db and the rows that they start with.
#pragma once

#include "app/storage/database.hpp"

namespace zephra {

// Adds what is missing and changes nothing that is there, so it runs at every start.
void create_and_seed(Database& db);

}  // namespace zephra
