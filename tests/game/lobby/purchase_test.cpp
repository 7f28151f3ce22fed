/*
 * Runs the same three checks over a table of sales: exact price, one short, and a failed write.
 * arrive_with() stores the wallet and starts the game, buy() walks from the lobby to the shelf and
 * confirms, and the tests then compare database queries with the table's figures. Separate tests
 * cover the purchase question, its double tap and its wording.
 */
#include "game/lobby/offers.hpp"
#include "lobby_test.hpp"

namespace zephra {
namespace {

enum class Shelf { items, skills, gold, stars, characters };

struct Sale {
    const char* label;
    Shelf shelf;
    const char* name;
    Price price;
    // The query yields one number, expected to be before until the sale is stored and after from
    // then on.
    const char* goods;  // a query
    double before, after;
    // Item row that marks the character as unlocked; with it the sale has a different price, as
    // with Vivo: 50 gems without the mark, 18000 gold with it.
    const char* unlock_mark = nullptr;
};

// Counts owned characters by exact id, so a row such as vivo_lock does not count and before stays
// 0.
constexpr const char* characters =
    "SELECT count(*) FROM item WHERE item_id IN ('dure', 'vivo', 'zi_ruza', 'zephra_b')";
constexpr Currency gold = Currency::gold;
constexpr Currency gem = Currency::gem;

const Sale sales[] = {
    {"item_for_gold",
     Shelf::items,
     "Relay",
     {gold, 1200},
     "SELECT num FROM item WHERE item_id = 'relay'",
     0,
     1},
    {"item_for_gems",
     Shelf::items,
     "Revival",
     {gem, 2},
     "SELECT num FROM item WHERE item_id = 'revival'",
     0,
     1},
    {"skill", Shelf::skills, "Animal Tamer", {gold, 2000}, "SELECT skill_training FROM user", 1, 2},
    {"gold_pack", Shelf::gold, "130000 Gold", {gem, 100}, "SELECT gold FROM user", 1000, 131000},
    {"star_pack", Shelf::stars, "12 Stars", {gem, 10}, "SELECT plus_star FROM user", 0, 12},
    {"locked_character", Shelf::characters, "Vivo", {gem, 50}, characters, 0, 1},
    {"gold_character", Shelf::characters, "Zi Ruza", {gold, 5000}, characters, 0, 1},
    {"unlocked_vivo", Shelf::characters, "Vivo", {gold, 18000}, characters, 0, 1, "vivo_lock"},
    {"unlocked_zephra_b", Shelf::characters, "Zephra B", {gold, 22000}, characters, 0, 1, "zephra_b_lock"},
};

class Buying : public LobbyTest, public testing::WithParamInterface<Sale> {
protected:
    const Sale& sale = GetParam();
    // Doubles as the column name in the user table, as part of accrue_..._use and as the end of
    // the message key, so the text must match all three.
    const std::string currency{text_of(sale.price.currency)};

    double wallet() { return stored(join("SELECT ", currency, " FROM user")); }
    double spent() { return stored(join("SELECT accrue_", currency, "_use FROM user")); }

    void arrive_with(int amount) {
        set_player(join(currency, " = ", amount));
        if (sale.unlock_mark) {
            sql(join("INSERT INTO item (item_id, division) VALUES ('", sale.unlock_mark, "', 'character')"));
        }
        to_lobby();
    }

    void buy() {
        switch (sale.shelf) {
            case Shelf::items: choose("ready_start.png"); break;
            case Shelf::skills: choose("menu/shop.png"); break;
            case Shelf::gold: tap_counter(game().elements.txt_gold); break;
            case Shelf::stars: tap_counter(game().elements.txt_star); break;
            case Shelf::characters: open_characters(); break;
        }
        if (sale.shelf == Shelf::characters) {
            tap_card_button(sale.name);
        } else {
            choose(sale.name);
            choose("market/btn.png");
        }
        // Items and skills are sold on the first tap; the other shelves ask first, and the sale
        // happens only on the check button.
        if (sale.shelf == Shelf::items || sale.shelf == Shelf::skills) return;
        const char* unit = sale.price.currency == gold ? " gold?" : " gems?";
        EXPECT_TRUE(shows(join("Buy ", sale.name, " for ", sale.price.amount, unit)));
        choose("btn_check.png");
    }

    void expect_unsold(int amount) {
        EXPECT_EQ(wallet(), amount);
        EXPECT_EQ(spent(), 0);
        EXPECT_EQ(stored(sale.goods), sale.before);
        EXPECT_EQ(game().character, Character::zephra);
        EXPECT_FALSE(shows("Purchase complete!"));
    }
};

TEST_P(Buying, WithExactlyThePriceSucceedsAndSurvivesARestart) {
    arrive_with(sale.price.amount);
    buy();
    EXPECT_TRUE(wait_until([&] { return shows("Purchase complete!"); }, 3s));
    // Only a character sale changes who runs, and the new runner has to be equipped again after
    // the restart.
    const Character runner = game().character;
    EXPECT_EQ(runner != Character::zephra, sale.shelf == Shelf::characters);

    to_lobby();
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(spent(), sale.price.amount);
    EXPECT_EQ(stored(sale.goods), sale.after);
    EXPECT_EQ(game().character, runner);
}

TEST_P(Buying, WithOneLessChangesNothingAndLeadsToTheRightShop) {
    arrive_with(sale.price.amount - 1);
    buy();
    EXPECT_TRUE(shows(game()._s("purchase_not_enough_" + currency)));
    choose("btn_check.png");
    expect_unsold(sale.price.amount - 1);
    EXPECT_TRUE(shows(sale.price.currency == gold ? "market/btn_2.png" : "market/btn_1.png"));
    choose("btn_exit.png");
    expect_free_lobby();
}

TEST_P(Buying, ThatCannotBeStoredChangesNothing) {
    arrive_with(sale.price.amount);
    // The price and the goods are written by now.
    break_table("mission");
    buy();
    EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr("the disk is full")));
    expect_unsold(sale.price.amount);
    // The wallet in memory has to be undone too, or the game would refuse a price the database can
    // still cover.
    EXPECT_TRUE(can_pay(game(), sale.price));
    choose("btn_exit.png");
    expect_free_lobby();
}

INSTANTIATE_TEST_SUITE_P(, Buying, testing::ValuesIn(sales),
                         [](const auto& each) { return each.param.label; });

using PurchaseQuestion = LobbyTest;

TEST_F(PurchaseQuestion, CanBeDeclinedAndIsAnsweredOnlyOnce) {
    to_lobby();
    tap_counter(game().elements.txt_star);
    choose("market/btn.png");
    choose("btn_cancel.png");
    EXPECT_EQ(stored("SELECT gem FROM user"), 10);

    choose("market/btn.png");
    // Kept as a position, because the button may be gone by the second tap, which must not charge
    // again: 10 gems become 5, not 0.
    const auto ok = locate("btn_check.png").box.center();
    tap(ok);
    tap(ok);
    wait(1s);
    EXPECT_EQ(stored("SELECT gem FROM user"), 5);
    EXPECT_EQ(game().elements.txt_star.text(), "10");
}

TEST_F(PurchaseQuestion, FollowsEachLanguagesGrammar) {
    setup.options.language = "ko";
    start();
    // The particle follows the last sound of the name: 금화 ends in a vowel and takes 를, 별 and 김 end
    // in a consonant and take 을. The currency varies likewise, 옥으로 but 금화로.
    EXPECT_EQ(purchase_question(game(), {ShopTab::gold, "5000 금화", {gem, 5}}),
              "5옥으로 5000 금화를\n구입하시겠습니까?");
    EXPECT_EQ(purchase_question(game(), {ShopTab::star, "5개의 별", {gem, 5}}),
              "5옥으로 5개의 별을\n구입하시겠습니까?");
    EXPECT_EQ(purchase_question(game(), {ShopTab::character, "미스김", {gold, 0}}),
              "0금화로 미스김을\n구입하시겠습니까?");

    // The stored setting wins over the option, which still says ko.
    set_setting("language", "ja_JP");
    start();
    EXPECT_EQ(purchase_question(game(), {ShopTab::gold, "5000G", {gem, 5}}),
              "5ジェムで5000Gを\n購入しますか？");
}

}  // namespace
}  // namespace zephra
