/*
 * Prepares the game's saves and resources from outside, then plays by taps. The database helpers
 * open data.db anew through open_saves, while settings go to data.txt. to_lobby starts the game on
 * what has been written so far; start_run needs the lobby to be there already, whereas
 * start_run_with_partner goes there itself. These three throw when what they wait for has not come
 * within five seconds.
 */
#include "support/game_test.hpp"

#include <fstream>

#include "app/storage/schema.hpp"
#include "game/progression/pet_card_table.hpp"

namespace support {

using namespace zephra;

Database GameTest::open_saves() {
    const auto file = documents() / "data.db";
    // Asked before the database is opened, since opening may create the file, and a new one would
    // then pass for seeded.
    const bool is_new = !std::filesystem::exists(file);
    Database db(file);
    db.run("PRAGMA synchronous = OFF");
    if (is_new) create_and_seed(db);
    return db;
}

void GameTest::sql(std::string_view statement) {
    open_saves().run(statement);
}

std::string GameTest::stored_text(std::string_view query) {
    const auto rows = open_saves().query(query);
    if (rows.empty() || rows[0].columns.empty()) return {};
    return rows[0].text(rows[0].columns.begin()->first);
}

double GameTest::stored(std::string_view query) {
    return parse_number(stored_text(query)).value_or(0);
}

void GameTest::break_table(std::string_view table) {
    // The triggers are stored in data.db, so they outlast this connection and a restart of the
    // game. REPLACE counts as an INSERT and fails too, so give() must come before
    // break_table("item"); DELETE still works.
    for (const char* write : {"INSERT", "UPDATE"}) {
        sql(join("CREATE TRIGGER broken_", table, "_", write, " BEFORE ", write, " ON ", table,
                 " BEGIN SELECT raise(FAIL, 'the disk is full'); END"));
    }
}

void GameTest::set_player(std::string_view assignments) {
    sql(join("UPDATE user SET ", assignments));
}

void GameTest::give(RunItem item, int count) {
    sql(join("REPLACE INTO item (item_id, division, num) VALUES ('", text_of(item), "', 'item', ", count,
             ")"));
}

void GameTest::give(Character character) {
    sql(join("REPLACE INTO item (item_id, division) VALUES ('", text_of(character), "', 'character')"));
}

void GameTest::give(Pet pet, int level, int max_level) {
    const PetClass pet_class = pet_card_table(Locale::en_US)[static_cast<std::size_t>(pet)].pet_class;
    // The higher of the two is stored as the limit, so level 6 with the default limit of 4 gives 6
    // of 6.
    sql(join("REPLACE INTO item (item_id, division, level, max_level, class) VALUES ('", text_of(pet),
             "', 'pet', ", level, ", ", std::max(level, max_level), ", '", text_of(pet_class), "')"));
}

void GameTest::equip(Character character) {
    give(character);
    set_setting("equip_character", text_of(character));
}

void GameTest::equip(Pet pet, int level, int max_level) {
    give(pet, level, max_level);
    set_player(join("equip_pet = '", text_of(pet), "'"));
}

void GameTest::set_setting(std::string_view key, std::string_view value) {
    // Of two entries with one key the later holds.
    std::ofstream(documents() / "data.txt", std::ios::app) << key << '=' << value << ',';
}

std::string GameTest::stored_setting(std::string_view key) {
    std::ifstream file(documents() / "data.txt");
    std::string value;
    for (std::string entry; std::getline(file, entry, ',');) {
        // The "=" keeps a key from matching a longer one that begins with it. Reading on to the
        // end lets the last entry win: "a=1,a=2," gives "2" for "a".
        if (entry.starts_with(join(key, "="))) value = entry.substr(key.size() + 1);
    }
    return value;
}

void GameTest::break_resource(const std::filesystem::path& file, std::optional<std::string_view> content) {
    if (whole_resources_.empty()) whole_resources_ = setup.options.resources;
    setup.options.resources = broken_.emplace_back(file, content, whole_resources_).path();
}

void GameTest::to_lobby() {
    set_setting("tutorial", "true");
    start();
    const auto has_slid_in = [&] { return game().group.ready && game().group.ready.x() == 0; };
    if (!wait_until(has_slid_in, 5s)) throw std::runtime_error("The lobby never came");
}

void GameTest::choose(std::string_view what) {
    tap(what);
    wait(350ms);
}

void GameTest::start_run() {
    choose("ready_start.png");
    // Tapped without the pause of choose(), which would let 350 ms of the run go by before the
    // test gets control.
    tap("start_btn.png");
    if (!wait_until([&] { return game().state.play; }, 5s)) throw std::runtime_error("The run never started");
}

void GameTest::start_run_with_partner() {
    give(zephra::RunItem::relay, 1);
    give(zephra::Character::dure);
    to_lobby();
    choose("ready_start.png");
    // Here START opens the relay popup, so its fade has to end before the partner is tapped.
    choose("start_btn.png");
    tap("friend_select.png");
    if (!wait_until([&] { return game().state.play; }, 5s)) throw std::runtime_error("The run never started");
}

void GameTest::jump() {
    tap(engine::Vec2{5, H / 2});
}

}  // namespace support
