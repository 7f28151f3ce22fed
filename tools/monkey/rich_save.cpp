/*
 * Writes a save before the game first starts: data.db in one transaction, then data.txt beside it.
 * The two must agree, since the ninja named as equipped in data.txt has to be among the items in
 * the database.
 */
#include "monkey/rich_save.hpp"

#include <fstream>

#include "app/storage/data_table.hpp"
#include "app/storage/database.hpp"
#include "app/storage/schema.hpp"
#include "game/progression/owned_pets.hpp"

namespace monkey {
namespace {

using namespace zephra;

void give_pet(Database& db, Pet id, engine::Random& dice) {
    const OwnedPet pet = newcomer(id);
    db.run("INSERT INTO item VALUES (:id, 'pet', NULL, :level, :max, :class)",
           {{"id", text_of(id)},
            {"level", dice.between(1, pet.max_level)},
            {"max", pet.max_level},
            {"class", text_of(pet.pet_class)}});
}

void give_stock(Database& db, std::string_view id, std::string_view division, int count) {
    db.run("INSERT INTO item (item_id, division, num) VALUES (:id, :division, :count)",
           {{"id", id}, {"division", division}, {"count", count}});
}

}  // namespace

void write_rich_save(const std::filesystem::path& documents, engine::Random& dice) {
    // Chosen before anything is given out, because the equipped ninja and pet must also be owned.
    const Character ninja = dice.pick(all_ids<Character>);
    const Pet pet = dice.pick(all_ids<Pet>);
    // True three times in four.
    const auto mostly = [&dice] { return dice.between(1, 4) > 1; };

    Database db(documents / "data.db");
    db.transaction([&] {
        create_and_seed(db);
        db.run("UPDATE user SET gold = 400000, gem = 900, plus_star = 8, level = :level, equip_pet = :pet",
               {{"level", dice.between(1, 30)}, {"pet", text_of(pet)}});
        // Missions 3, 6, 9 and so on get their full amount along with the status, so that the two
        // fit together.
        db.run("UPDATE mission SET status = 'complete', current = amount WHERE id % 3 = 0");
        for (const RunItem id : all_ids<RunItem>) give_stock(db, text_of(id), "item", dice.between(0, 20));
        for (const Character id : all_ids<Character>) {
            // The equipped ninja is given without a draw; each other one has three chances in
            // four.
            if (id == ninja || mostly()) give_stock(db, text_of(id), "character", 1);
        }
        for (const Pet id : all_ids<Pet>) {
            if (id == pet || mostly()) give_pet(db, id, dice);
        }
    });
    std::ofstream{documents / "data.txt"}
        << data_table_text({.tutorial = true, .equip_character = ninja, .reverse = !mostly()});
}

}  // namespace monkey
