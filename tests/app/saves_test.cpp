/*
 * Tests what start-up and play do to the save files, the database data.db and the settings in
 * data.txt. Most tests put files or values in place, start the game and then compare the stored
 * bytes, the stored values and the running game's own copy. They cover first starts, foreign and
 * damaged files, failed writes and the limits of the wallet. The last part strips columns from
 * today's tables to imitate older saves, and checks that a start adds them without changing what
 * was there.
 */
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "app/storage/inventory.hpp"
#include "app/storage/saving.hpp"
#include "app/storage/settings_file.hpp"
#include "app/wallet.hpp"
#include "support/game_test.hpp"
#include "support/test_maps.hpp"

namespace zephra {
namespace {

using namespace testing;

class Saves : public support::GameTest {
protected:
    // Gives the whole file as bytes. A missing file and an empty one both give an empty string, so
    // the two can't be told apart by this.
    std::string read(const char* name) {
        return (std::ostringstream() << std::ifstream(documents() / name, std::ios::binary).rdbuf()).str();
    }
    // Replaces the content. The stream is a temporary that closes at the end of the statement, so
    // the bytes are written out before the next step reads them.
    void write(const char* name, const std::string& bytes) {
        std::ofstream(documents() / name, std::ios::binary) << bytes;
    }

    // The names in the table's own order with a space between them, the form that values_in
    // expects.
    std::string columns_of(std::string_view table) {
        return stored_text(join("SELECT group_concat(name, ' ') FROM pragma_table_info('", table, "')"));
    }

    // Every value of those columns with its type, row after row.
    std::string values_in(std::string_view table, const std::string& columns) {
        // The columns "id gold" become quote(id) || ',' || quote(gold). The quoting keeps the text
        // '5' apart from the number 5. It also writes NULL as a word, where a bare NULL would turn
        // the whole row into NULL.
        const std::string quoted = join("quote(", replace_all(columns, " ", ") || ',' || quote("), ")");
        return stored_text(
            join("SELECT group_concat(", quoted, ", ' ') FROM (SELECT * FROM ", table, " ORDER BY rowid)"));
    }

    // The seed is fixed, so each run of the tests sees the same bytes and a failure can be
    // repeated.
    static std::string noise(std::size_t size) {
        std::mt19937 generator(7);
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(generator());
        return bytes;
    }
};

TEST_F(Saves, AFirstStartSeedsBothFilesAndASecondChangesNeither) {
    setup.options.host = "example.test";
    start();
    // The ticket is read through typeof because it is null, and joining a null would make the
    // whole text null.
    EXPECT_EQ(stored_text(
                  "SELECT id || ' ' || gold || ' ' || gem || ' ' || level || ' ' || skill_training || ' ' || "
                  "high_zephra_time || ' ' || typeof(ticket) || ' ' || count(*) FROM user"),
              "1 1000 10 1 1 0 null 1");
    EXPECT_EQ(stored("SELECT count(*) FROM pragma_table_info('user')"), 37);
    EXPECT_EQ(columns_of("item"), "item_id division num level max_level class");
    EXPECT_EQ(columns_of("mission"), columns_of("mission_list") + " status_reward");
    // Each mission gives its id, status, progress and reward status run together, so "1ing0ready"
    // is mission 1, under way, at 0. No other id up to 8 than 1 and 5 may be there.
    EXPECT_EQ(stored_text(
                  "SELECT group_concat(id || status || current || status_reward) FROM mission WHERE id <= 8"),
              "1ing0ready,5ing0ready");
    // The comma belongs to the check: without it, "level=1" would also match a level of 10.
    for (const char* entry : {"language=en_US,", "level=1,", "music_vol=100,", "sound_vol=100,",
                              "play_time=0,", "ranking_time=0,", "item_num_bless=0,", "item_num_revival=0,",
                              "item_flag_relay=true,", "kakao_id=,", "tutorial=false,", "music=true,",
                              "sound=true,", "vibrate=true,", "receive_push=true,", "host=example.test,"}) {
        EXPECT_THAT(read("data.txt"), HasSubstr(entry));
    }

    // These values differ from the seeded ones, and one setting is unknown to the game. A second
    // start that seeded again or dropped unknown entries would change the bytes.
    set_player("gold = 250");
    sql("UPDATE mission SET status = 'complete' WHERE id = 1");
    set_setting("from_a_later_version", "7");
    const std::string database = read("data.db");
    const std::string settings = read("data.txt");
    start();
    EXPECT_EQ(read("data.db"), database);
    EXPECT_EQ(read("data.txt"), settings);
}

TEST_F(Saves, FilesThatOtherProgramsWroteLoad) {
    // A table of an older build, with numbers as texts.
    const std::string script =
        "CREATE TABLE user (id INTEGER PRIMARY KEY, gold, gem, level, equip_pet, start_time, use_star);"
        "INSERT INTO user VALUES (1, '77.5', 3, 99, 'pig', 0, 0);"
        "CREATE TABLE item (item_id PRIMARY KEY, division, num, level, max_level, class);"
        "INSERT INTO item VALUES ('pig', 'pet', NULL, 2, 4, 'c'), ('../x', 'pet', NULL, 1, 1, 'z'),"
        "('relay', 'item', 3, NULL, NULL, NULL);";
    // The sqlite3 command line tool has to be installed. The script stands in double quotes for
    // the shell, so the SQL uses single quotes only. The timeout keeps a hanging tool from
    // blocking the tests.
    ASSERT_EQ(
        std::system(join("timeout -k 5 60 sqlite3 ", (documents() / "data.db").string(), " \"", script, "\"")
                        .c_str()),
        0);
    write("data.txt", "sound_vol=40,language=ja_JP,");
    to_lobby();
    // The gold was stored as the text '77.5' and is shown without its fraction.
    EXPECT_TRUE(shows("77"));
    EXPECT_TRUE(shows("nm_pig"));
    // The stored level of 99 is brought down to the highest one. The pet '../x', which is no known
    // id, must not stop the load either.
    EXPECT_EQ(game().state.level, top_character_level);
    EXPECT_EQ(game().dataTable.item_num[RunItem::relay], 3);
    EXPECT_EQ(game().localization.locale(), Locale::ja_JP);
    EXPECT_DOUBLE_EQ(engine().audio.volume(5), 0.4);
}

TEST_F(Saves, DamagedSettingsGiveTheDefaults) {
    // An empty file, one cut off in the middle of a key, and one of random bytes. None of them may
    // stop the start.
    for (const std::string& bytes : {std::string(), std::string("music_vol=5,langu"), noise(5000)}) {
        write("data.txt", bytes);
        start();
        EXPECT_EQ(stored_setting("sound_vol"), "100");
        EXPECT_EQ(stored_setting("language"), "en_US");
    }
}

// Unlike damaged settings, a damaged database is not replaced by defaults: the start throws, names
// the file and leaves its bytes as they are.
TEST_F(Saves, ADamagedDatabaseEndsStartUpAndIsLeftAlone) {
    start();
    const std::string whole = read("data.db");
    // The first is no database at all and the second lacks its latter half. The third keeps its
    // first 4096 bytes, so a look at the start of the file alone would not find the damage.
    for (const std::string& bytes : {noise(9000), whole.substr(0, whole.size() / 2),
                                     whole.substr(0, 4096) + noise(whole.size() - 4096)}) {
        write("data.db", bytes);
        EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("data.db")));
        EXPECT_EQ(read("data.db"), bytes);
    }
    // SQLite takes a file of no bytes for a new database, so this start seeds it as a first one.
    write("data.db", "");
    start();
    EXPECT_EQ(game().wallet_gold(), 1000);
}

TEST_F(Saves, OnlyAWriteThatAsksToIsSparedTheWaitForTheDisk) {
    start();
    const auto waits = [&] {
        // Zero means that SQLite does not wait for the disk. The setting belongs to the
        // connection, so the game's own has to be asked.
        return game().db.query("PRAGMA synchronous").at(0).integer("synchronous") != 0;
    };
    const auto earn_in_a_run = [&] {
        transact(
            game(), [&] { update_user(game(), "gold = gold + 1"); }, engine::Flush::later);
    };
    // The setting stays off after the transaction, which is how it can be checked from outside.
    earn_in_a_run();
    EXPECT_FALSE(waits());
    EXPECT_EQ(stored("SELECT gold FROM user"), 1001);

    transact(game(), [&] { EXPECT_TRUE(waits()); });
    // Switches the wait off again, so that the last check shows that a plain update outside
    // transact brings it back.
    earn_in_a_run();
    update_user(game(), "gem = 1");
    EXPECT_TRUE(waits());
}

TEST_F(Saves, DocumentsThatCannotBeWrittenEndStartUp) {
    write("a_file", "");
    // The parent is a regular file, so no folder can be made below it, whatever rights the tests
    // run with.
    setup.options.documents = documents() / "a_file" / "below";
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("a_file")));
}

TEST_F(Saves, SettingsAreReplacedAndNeverRewrittenInPlace) {
    start();
    const std::string before = read("data.txt");
    // The link is a second name for the same file. Writing in place would show through old.txt,
    // while putting a new file under the name data.txt leaves the old content there.
    std::filesystem::create_hard_link(documents() / "data.txt", documents() / "old.txt");
    game().dataTable.play_time = 7;
    saveData(game());
    EXPECT_EQ(stored_setting("play_time"), "7");
    EXPECT_EQ(read("old.txt"), before);
}

// The payment succeeds and the storing of the item then fails, in one transaction. The 600 gold
// have to come back in the database, in the game's copy and on the screen.
TEST_F(Saves, AFailedWriteKeepsThePriceAndRaisesTheAlert) {
    to_lobby();
    break_table("item");
    // Run from a frame of the game, the exception ends in the game's error alert, where
    // take_errors finds it, and not in the test.
    game().timers.next_frame([&] {
        transact(game(), [&] {
            change_wallet(game(), {.gold = -600});
            store_items(game(), RunItem::relay, 1);
        });
    });
    wait(50ms);
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("the disk is full")));
    EXPECT_EQ(stored("SELECT gold FROM user"), 1000);
    EXPECT_EQ(game().wallet_gold(), 1000);
    EXPECT_TRUE(shows("1000"));
    EXPECT_EQ(game().dataTable.item_num[RunItem::relay], 0);

    // Called directly, the change throws into the test. The player has 10 gems, so 11 are one too
    // many.
    EXPECT_ANY_THROW(change_wallet(game(), {.gem = -11}));
    change_wallet(game(), {.gold = 0.75, .gem = -10});
    // 1000.75 gold and no gems are left. The screen still shows 1000, as it drops the fraction.
    EXPECT_EQ(stored("SELECT gold + gem FROM user"), 1000.75);
    EXPECT_TRUE(shows("1000"));
}

TEST_F(Saves, NeitherCurrencyGoesBelowZero) {
    start();
    // The first two overdraw one currency. The last two also add to the other, and that gain must
    // not be kept when the change is refused.
    for (const WalletChange change : {WalletChange{.gold = -1000.5},
                                      {.gem = -11},
                                      {.gold = -1001, .gem = 5},
                                      {.gold = 5, .gem = -10.5}}) {
        EXPECT_THROW(change_wallet(game(), change), std::logic_error);
        EXPECT_EQ(stored_text("SELECT gold || ' ' || gem FROM user"), "1000 10");
        EXPECT_EQ(game().wallet_gold(), 1000);
        EXPECT_EQ(game().wallet_gem(), 10);
    }
    // Spending exactly what is there is allowed: zero is the lowest balance.
    change_wallet(game(), {.gold = -1000, .gem = -10});
    EXPECT_EQ(stored_text("SELECT gold || ' ' || gem FROM user"), "0 0");
}

// Saves that older builds made: today's tables, less some columns.
class OlderSave : public Saves {
protected:
    support::TestMaps maps{setup};

    // Each of the tables lacks each of the columns. Returns the columns that today's tables have.
    std::vector<std::string> lay_out_older_save(const std::vector<std::string_view>& tables,
                                                const std::vector<std::string_view>& lacks) {
        std::vector<std::string> today;
        // Taken before the columns are dropped, in the order of `tables`, so that the test can
        // compare entry by entry.
        for (const std::string_view table : tables) today.push_back(columns_of(table));
        // Values unlike those of a fresh save, so that a start which seeded the player again would
        // be noticed.
        set_player(
            "highscore = 5, gold = 600, gem = 7, level = 3, stage_num = 2, play_time = 4, "
            "skill_training = 2, accrue_distance = 1234, accrue_score = 900");
        // The same number as the player's accrue_distance above.
        sql("UPDATE mission SET current = 1234 WHERE id = 5");
        give(Character::vivo);
        for (const std::string_view table : tables) {
            for (const std::string_view column : lacks) {
                // Each column is dropped from each table, so a case may only name columns that all
                // its tables have.
                sql(join("ALTER TABLE ", table, " DROP COLUMN ", column));
            }
        }
        return today;
    }

    // Every value that the save holds now, to tell later whether any of them changed.
    std::function<std::string()> values_kept() {
        // The column names are fixed now, while the save is still old. Columns that a start adds
        // later are left out of the comparison, which would otherwise fail on them.
        std::vector<std::pair<std::string, std::string>> columns;
        for (const char* table : {"user", "item", "mission", "mission_list"}) {
            columns.emplace_back(table, columns_of(table));
        }
        return [this, columns] {
            std::string values;
            for (const auto& [table, names] : columns) values += join(values_in(table, names), "\n");
            return values;
        };
    }

    // Fifteen coins in the first seven seconds.
    void lay_coins() {
        support::TestMap map = support::TestMap::flat();
        // The coins lie 4 apart, from 20 to 76.
        for (int i = 0; i < 15; ++i) map.put(20 + 4 * i, ObjectType::coin, 4);
        maps.set_world(1, map);
    }
};

// One kind of older save: what it lacks, and what the added columns have to hold after a start.
struct OlderTable {
    std::string_view name;
    std::vector<std::string_view> tables;
    std::vector<std::string_view> lacks;
    std::string_view query;  // of what the added columns hold
    std::string_view holds;
};

void PrintTo(const OlderTable& older, std::ostream* out) {
    *out << older.name;
}

class OlderTables : public OlderSave, public WithParamInterface<OlderTable> {};

// Brings one older save up to date, then plays a run on it. The first half checks the old values
// and the added columns. The second checks that gold, score, distance and missions are still
// counted, as a column could be there and yet not be usable.
TEST_P(OlderTables, AreBroughtUpToDateKeepingEveryValueAndEarnAgain) {
    const OlderTable& older = GetParam();
    const std::vector<std::string> today = lay_out_older_save(older.tables, older.lacks);
    const auto values = values_kept();
    const std::string before = values();

    start();
    EXPECT_EQ(values(), before);
    EXPECT_EQ(stored_text(older.query), older.holds);
    // Added columns may stand in another place than in today's table, so the lengths of the name
    // lists are compared and not their order.
    for (std::size_t i = 0; i < today.size(); ++i) {
        EXPECT_EQ(columns_of(older.tables[i]).size(), today[i].size()) << older.tables[i];
    }

    lay_coins();
    to_lobby();
    // Read after the start and not assumed: these totals are 0 where the older save lacked the
    // columns, and 900 and 1234 elsewhere.
    const double score_before = stored("SELECT accrue_score FROM user");
    const double distance_before = stored("SELECT accrue_distance FROM user");
    start_run();
    wait(7s);
    // Leaves a tenth of a second of run time, so that the run ends by itself.
    game().state.game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return game().state.game_over; }, 1s));
    // Worked out from the run at its end, then compared with what the game has stored after the
    // wait.
    const double earned = game().run_gold * game().state.bonus_gold_rate;
    wait(1500ms);

    EXPECT_GT(earned, 0);
    EXPECT_EQ(stored("SELECT gold FROM user"), 600 + earned);
    EXPECT_GT(stored("SELECT highscore FROM user"), 5);
    // The old highscore is only 5, so this run sets a new one, which has to equal what the run
    // added to the total score.
    EXPECT_EQ(stored("SELECT highscore FROM user"), stored("SELECT accrue_score FROM user") - score_before);
    const double distance = stored("SELECT accrue_distance FROM user");
    EXPECT_GT(distance, distance_before);
    // Mission 5 follows the lifetime distance and is set to the total, not added to. Where the
    // player lacked accrue_distance, it goes from 1234 to a total counted from 0.
    EXPECT_EQ(stored("SELECT current FROM mission WHERE id = 5"), distance);
    // Mission 9 holds just the distance of this run.
    EXPECT_EQ(stored("SELECT current FROM mission WHERE id = 9"), distance - distance_before);
}

// The expected texts are joined columns: "1011" is level 1, stage 0 and 1 for both skill columns.
// With DISTINCT, "0ready" says that all missions hold the same pair, as a second one would follow
// after a comma. The first field of each case becomes part of its test's name, so it must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Saves, OlderTables,
    Values(
        OlderTable{
            "PlayerWithoutLifetimeCounters",
            {"user"},
            {"accrue_playtime", "accrue_distance", "accrue_score", "accrue_zephra_time", "accrue_gold",
             "accrue_gold_use", "accrue_gem_use", "accrue_gacha_use", "high_pet_level", "high_zephra_time",
             "version", "reg_date"},
            "SELECT accrue_distance || accrue_gacha_use || high_zephra_time || typeof(reg_date) FROM user",
            "000null"},
        OlderTable{"PlayerWithoutLevels",
                   {"user"},
                   {"level", "stage_num", "skill_max_time", "skill_training"},
                   "SELECT level || stage_num || skill_max_time || skill_training FROM user",
                   "1011"},
        OlderTable{"MissionsWithoutProgress",
                   {"mission"},
                   {"current", "status_reward"},
                   "SELECT group_concat(DISTINCT current || status_reward) FROM mission",
                   "0ready"},
        OlderTable{"MissionsWithoutTargets",
                   {"mission"},
                   {"amount", "reward", "status"},
                   "SELECT amount || ' ' || reward || ' ' || status FROM mission WHERE id = 5",
                   "10000 500 ing"},
        OlderTable{"ListWithoutTargets",
                   {"mission_list"},
                   {"current", "amount", "reward_item_id"},
                   "SELECT current || ' ' || amount || ' ' || reward_item_id FROM mission_list WHERE id = 21",
                   "0 1500 bunsin"},
        // The player's missions copy what they lack from the list, which has to have it by then.
        OlderTable{
            "MissionsAndListWithoutTargets",
            {"mission", "mission_list"},
            {"amount", "reward"},
            "SELECT mission.amount || ' ' || mission.reward || ' ' || list.amount || ' ' || list.reward "
            "FROM mission JOIN mission_list AS list USING (id) WHERE id = 5",
            "10000 500 10000 500"}),
    [](const TestParamInfo<OlderTable>& each) { return std::string(each.param.name); });

// Makes updates of the user table fail, so bringing the save up to date stops on the way. The file
// has to stay the same to the byte, with no column half added.
TEST_F(OlderSave, ThatCannotBeBroughtUpToDateEndsStartUpAndIsLeftAlone) {
    lay_out_older_save({"user"}, {"accrue_distance"});
    break_table("user");
    // Read after the trigger is in place, as the trigger is itself part of the file.
    const std::string bytes = read("data.db");
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(
                                      AllOf(HasSubstr("data.db"), HasSubstr("the disk is full"))));
    EXPECT_EQ(read("data.db"), bytes);

    // With the obstacle gone, the same save is brought up to date, which shows that the failed
    // start did it no harm. The dropped distance is not recovered and starts at 0.
    sql("DROP TRIGGER broken_user_UPDATE");
    start();
    EXPECT_EQ(stored("SELECT accrue_distance FROM user"), 0);
}

}  // namespace
}  // namespace zephra
