#include "app/storage/saving.hpp"

namespace zephra {

void transact(App& app, const std::function<void()>& writes, engine::Flush flush) {
    app.db.transaction(
        writes, [&app, before = app.userInfo] { app.userInfo = before; }, flush);
}

void update_user(App& app, std::string_view assignments, std::initializer_list<Param> params) {
    app.db.run(join("UPDATE user SET ", assignments), params);
    app.userInfo = read_user_info(app.db);
}

}  // namespace zephra
