#pragma once

#include <list>
#include <string>
#include <string_view>

#include "harness/harness.hpp"
#include "support/broken_resources.hpp"
#include "support/rig_test.hpp"

namespace support {

// The whole game. Adjust `setup` and the saves, call `start()` or `to_lobby()`, then tap and wait; calling
// either again restarts on the same saves. See harness/rig.hpp for all else that a test can do.
class GameTest : public Fixture<harness::Harness> {
protected:
    // Runs a statement on data.db from outside the game, seeding the file first if it is new.
    void sql(std::string_view statement);
    // The first value that the query finds in data.db; empty or 0 when there is none.
    std::string stored_text(std::string_view query);
    double stored(std::string_view query);
    // From now on every write to that table fails, as on a full disk.
    void break_table(std::string_view table);

    // These write the saves for the next start.
    void set_player(std::string_view assignments);  // "gold = 600, level = 3"
    void give(zephra::RunItem item, int count);
    void give(zephra::Character character);
    void give(zephra::Pet pet, int level = 1, int max_level = 4);
    void equip(zephra::Character character);
    void equip(zephra::Pet pet, int level = 1, int max_level = 4);
    void set_setting(std::string_view key, std::string_view value);

    // Empty when data.txt lacks the key.
    std::string stored_setting(std::string_view key);

    // From the next start, the game reads its resources with that one file broken, and only that one: each
    // call starts from the resources that the test first had. With no content the file is missing.
    void break_resource(const std::filesystem::path& file, std::optional<std::string_view> content);

    // Starts, as a player who has seen the tutorial, and waits until the lobby takes taps.
    void to_lobby();
    // Taps and lets a panel's slide or a dialog's fade end.
    void choose(std::string_view what);
    // Taps through the lobby and START, and returns on the first frame of the first stage.
    void start_run();
    // Gives a relay and Dure, and starts from the lobby through the relay popup, with him as the partner.
    void start_run_with_partner();
    void jump();

private:
    zephra::Database open_saves();

    std::filesystem::path whole_resources_;
    std::list<BrokenResources> broken_;  // the game that is still running reads the last
};

}  // namespace support
