#include "game/run/stars.hpp"

#include "app/storage/saving.hpp"
#include "game/run/star_count.hpp"

namespace zephra {

namespace {

std::string toSecString(int seconds) {
    return join(seconds < 10 ? "0" : "", seconds);
}

std::string countdown_text(int seconds) {
    return join(seconds / 60, ":", toSecString(seconds % 60));
}

void show_stars(Game& game) {
    const std::string count = join(game.remain_star);
    game.elements.txt_star.set_text(count);
    for (const StarLabels& labels : game.elements.star_labels) labels.txt_star.set_text(count);
    game.elements.txt_star_remain.set_text(game.remain_star >= full_stars ? "MAX"
                                                                          : countdown_text(game.remain_time));
}

void set_stars(Game& game, int stars, int next_in) {
    game.remain_star = stars;
    game.remain_time = next_in;
    show_stars(game);
}

StarCount show_count(Game& game, std::chrono::seconds now) {
    const StarCount count = count_stars(game.userInfo, now);
    // Five or more show as full, but a spent one may still be on its way back, as long as bought ones last.
    set_stars(game, count.stars, count.next_in);
    return count;
}

// Counted again from the player row when a star is due: bought ones count above five, and the countdown
// runs by the game's clock, which may be a second ahead of the device's.
void count_down(Game& game) {
    if (game.remain_time > 1) return set_stars(game, game.remain_star, game.remain_time - 1);
    show_count(game, game.device.now());
}

void restart_refill_clock(Game& game, std::chrono::seconds now) {
    update_user(game, "start_time = :now, use_star = 0", {{"now", now.count()}});
}

}  // namespace

void refresh_stars(Game& game) {
    game.userInfo = read_user_info(game.db);
    const auto now = game.device.now();
    if (show_count(game, now).all_back) restart_refill_clock(game, now);
}

void start_star_timer(Game& game) {
    game.timers.every(1s, [&game] { count_down(game); });
    // Game time stands still during a suspension, and the stars do not.
    game.engine.system_events.add([&game](engine::SystemEvent event) {
        if (event == engine::SystemEvent::resume) refresh_stars(game);
    });
}

bool spend_star(Game& game) {
    const auto now = game.device.now();
    const StarCount count = count_stars(game.userInfo, now);
    if (count.stars <= 0) return false;

    const auto writes = [&] {
        if (count.all_back) restart_refill_clock(game, now);
        update_user(game,
                    game.userInfo.plus_star > 0 ? "plus_star = plus_star - 1" : "use_star = use_star + 1");
        update_user(game, "play_time = play_time + 1");
    };
    transact(game, writes, engine::Flush::later);
    set_stars(game, count.stars - 1, count.next_in);
    if (game.dataTable.receive_push) schedule_stars_full(game);
    return true;
}

void add_bought_stars(Game& game, int count) {
    update_user(game, "plus_star = max(plus_star, 0) + :count", {{"count", count}});
}

void schedule_stars_full(Game& game) {
    if (game.remain_star >= full_stars) return;
    game.device.cancel_notifications();
    game.device.schedule_notification(time_until_full({game.remain_star, game.remain_time}),
                                      game._s("notification_message"));
}

}  // namespace zephra
