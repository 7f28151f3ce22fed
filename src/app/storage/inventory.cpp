/*
 * Reads and stores what the player owns in the one table `item`, where `division` tells
 * characters, pets and run items apart. The readers share `rows_of` and turn the stored texts into
 * ids, mending odd numbers as they go. Each store function is a single statement, so it works
 * alone or within a caller's transaction. Conflicts are judged by `item_id` alone, so an id must
 * be unique across the divisions.
 */
#include "app/storage/inventory.hpp"

#include <algorithm>

namespace zephra {

namespace {

std::vector<Row> rows_of(App& app, std::string_view division) {
    return app.db.query("SELECT * FROM item WHERE division = :division ORDER BY rowid",
                        {{"division", division}});
}

}  // namespace

OwnedCharacters read_characters(App& app) {
    constexpr std::string_view mark = "_lock";
    OwnedCharacters characters;
    // Owned by everyone, with or without a row.
    characters.owned[Character::zephra] = true;
    for (const Row& row : rows_of(app, "character")) {
        std::string id = row.text("item_id");
        const bool is_mark = id.ends_with(mark);
        // With "vivo_lock" the last 5 of 9 characters go, and the remaining "vivo" is marked as
        // unlocked, not as owned.
        if (is_mark) id.resize(id.size() - mark.size());
        if (const auto character = parse_id<Character>(id)) {
            (is_mark ? characters.unlocked : characters.owned)[*character] = true;
        }
    }
    return characters;
}

std::vector<OwnedPet> read_pets(App& app) {
    std::vector<OwnedPet> pets;
    for (const Row& row : rows_of(app, "pet")) {
        const auto id = parse_id<Pet>(row.text("item_id"));
        if (!id) continue;
        // A missing level reads as 0 and is lifted to 1. The maximum is never below the level:
        // level 5 with no stored maximum gives 5.
        const int level = std::max(1, row.integer("level"));
        pets.push_back({.item_id = *id,
                        .level = level,
                        .max_level = std::max(level, row.integer("max_level")),
                        .pet_class = parse_id<PetClass>(row.text("class")).value_or(PetClass::c)});
    }
    return pets;
}

void read_item_counts(App& app) {
    DataTable& settings = app.dataTable;
    // Cleared first, so that an item without a row counts 0 and does not keep its old number.
    settings.item_num = {};
    for (const Row& row : rows_of(app, "item")) {
        const std::string id = row.text("item_id");
        const int count = std::max(0, row.integer("num"));
        if (const auto item = parse_id<RunItem>(id)) settings.item_num[*item] = count;
        if (const auto item = parse_id<UnsoldItem>(id)) settings.unsold_item_num[*item] = count;
    }
}

void store_character(App& app, Character id) {
    // Storing a character twice changes nothing, as the existing row is kept.
    app.db.run("INSERT OR IGNORE INTO item (item_id, division) VALUES (:id, 'character')",
               {{"id", text_of(id)}});
}

void store_pet(App& app, const OwnedPet& pet) {
    // For a pet already in the table only the two levels change; its class stays as first stored.
    app.db.run(
        "INSERT INTO item (item_id, division, level, max_level, class) VALUES (:id, 'pet', :level, :max, "
        ":class) "
        "ON CONFLICT (item_id) DO UPDATE SET level = :level, max_level = :max",
        {{"id", text_of(pet.item_id)},
         {"level", pet.level},
         {"max", pet.max_level},
         {"class", text_of(pet.pet_class)}});
}

int store_items(App& app, RunItem id, int count) {
    // The old count is mended before the sum: `ifnull` replaces NULL, `+ 0` makes a text a number
    // and the inner `max` lifts negatives to 0. So 3 stored and -5 added gives 0, and -4 stored
    // with 2 added gives 2. Spending more than there is therefore does not fail, and a caller that
    // must refuse has to compare first.
    const auto rows = app.db.query(
        "INSERT INTO item (item_id, division, num) VALUES (:id, 'item', max(0, :count)) "
        "ON CONFLICT (item_id) DO UPDATE SET num = max(0, max(0, ifnull(num, 0) + 0) + :count) RETURNING num",
        {{"id", text_of(id)}, {"count", count}});
    const int total = rows.at(0).integer("num");
    // Waits for the commit, so a rollback leaves the mirror as it was. Several calls in one
    // transaction run in order, and the last total stands.
    app.db.after_commit([&app, id, total] { app.dataTable.item_num[id] = total; });
    return total;
}

}  // namespace zephra
