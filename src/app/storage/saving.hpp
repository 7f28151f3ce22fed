// Writing to data.db so that `userInfo` always equals the stored player row.
#pragma once

#include <functional>
#include <string_view>

#include "app/app.hpp"

namespace zephra {

// All that `writes` stores, or none of it: a failure throws on, and so raises the error alert. Inside it,
// change only the database, and leave the rest to `app.db.after_commit`. Transactions nest.
void transact(App& app, const std::function<void()>& writes, engine::Flush flush = engine::Flush::now);

// `update_user(app, "plus_star = plus_star + :stars", {{"stars", 5}})`. Gold and gems go through the wallet.
void update_user(App& app, std::string_view assignments, std::initializer_list<Param> params = {});

}  // namespace zephra
