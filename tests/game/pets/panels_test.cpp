/*
 * Covers the panels where owned pets are chosen, looked up and released, and the place of the
 * equipped pet in the lobby and in a run. The tests store the pets and the player first, enter the
 * lobby, and then work through the buttons as a player would. What they check is which pictures
 * can be seen, which menu is selected and what was stored. The lines about a pet's skill are the
 * exception: they are asked for directly, without a panel.
 */
#include "game/progression/pet_texts.hpp"
#include "pets_test.hpp"

namespace zephra {
namespace {

class PetPanels : public PetsTest {
protected:
    // The pets whose pictures are in view, from the left.
    std::vector<Pet> cards_in_view() {
        // Goes through the pets in the order in which the game holds them, so the result says
        // which cards can be seen and relies on the strip having that same order.
        std::vector<Pet> pets;
        for (const OwnedPet& pet : game().arr.arr_pet) {
            if (shows(join("pet/", text_of(pet.item_id), ".png"))) pets.push_back(pet.item_id);
        }
        return pets;
    }

    // `card` counts from 0 among the select buttons found on the screen, and `at` throws if there
    // are not so many.
    void tap_select(int card) { tap(find_all("btn/select.png").at(card).box.center()); }
};

TEST_F(PetPanels, SkillLinesGiveTheValueNowAndAtTheNextLevel) {
    start();
    const struct {
        Pet id;
        int level;
        // `next` is the value one level up with the change from `now` in brackets: the octopus
        // goes from 4.6% to 5.9%, which is +1.3%. A skill that shortens a time shows a minus, as
        // 98.5s to 97s does.
        const char *now, *next;
    } cases[] = {
        {Pet::dragon_gold, 1, "98.5s", "97s (-1.5s)"},
        {Pet::nin_v, 9, "14.6s", "14s (-0.6s)"},
        {Pet::octo, 2, "4.6% gold", "5.9% gold (+1.3%)"},
        {Pet::hongdan, 1, "6.7s saved", "7.4s saved (+0.7s)"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(current_skill_line(game(), each.id, each.level), each.now);
        EXPECT_EQ(next_skill_line(game(), each.id, each.level), each.next);
    }
}

TEST_F(PetPanels, APetIsEquippedKeptAndReleased) {
    give(Pet::pig, 2, 8);
    give(Pet::octo);
    to_lobby();
    open_pet_select();
    // The first gauge is the pig's, at level 2 of 8: a full gauge is 64 wide, and 64 * 2 / 8 = 16.
    EXPECT_NEAR(find_all("gauge_fill.png").at(0).box.width, 64 / 4.0, 0.01);
    tap_select(0);
    tap_select(0);  // the octopus's, but too soon
    EXPECT_TRUE(shows("nm_pig"));
    EXPECT_EQ(stored_setting("equip_pet"), "pig");

    // Enters the lobby anew, where the pet has to stand as well and its card has to be marked as
    // the one in use.
    to_lobby();
    EXPECT_TRUE(shows("nm_pig"));
    open_pet_select();
    EXPECT_THAT(find_all("use_now.png"), SizeIs(1));
    choose("btn/release.png");
    EXPECT_FALSE(shows("nm_pig") || shows("use_now.png"));
    EXPECT_EQ(stored_text("SELECT equip_pet FROM user"), "");
    choose("btn_exit.png");
    expect_free_touch();
}

TEST_F(PetPanels, TheStripScrollsToTheEquippedPet) {
    const std::vector<Pet> pets{Pet::pig, Pet::octo, Pet::toad, Pet::wopa, Pet::boson};
    for (const Pet id : pets) give(id);
    // `first` is the index of the leftmost of the three cards in view. Toad has index 2 and comes
    // to the middle with 1 at the left. Boson has index 4 and would need 3, but five cards can't
    // scroll past 2.
    for (const auto& [equipped, first] :
         {std::pair{"", 0}, {"octo", 0}, {"toad", 1}, {"wopa", 2}, {"boson", 2}}) {
        set_player(join("equip_pet = '", equipped, "'"));
        to_lobby();
        open_pet_select();
        EXPECT_THAT(cards_in_view(), testing::ElementsAreArray(&pets[first], 3)) << equipped;
    }
}

TEST_F(PetPanels, ThePopupsStackAndAreLeftOneByOne) {
    give(Pet::dasic);
    to_lobby();
    open_pet_select();
    choose("btn/collection.png");
    EXPECT_THAT(find_all("dogam_on.png"), SizeIs(1));
    // A pet that is not owned: its page shows the price of 99 and the top level of 16, and nothing
    // about raising its level.
    choose("Nin-V");
    EXPECT_TRUE(shows("/16") && shows("99"));
    EXPECT_FALSE(shows("btn/level_up.png") || shows("level_max.png"));

    // From the topmost popup down. Each exit may close only its own popup, and the shade has to
    // lie behind whichever is on top at the time.
    for (const char* gone : {"detail.png", "title/collection.png", "title/ninjamon.png"}) {
        EXPECT_TRUE(shows(gone));
        EXPECT_EQ(game().elements.gray_bg_2.alpha(), 0.6);
        choose("btn_exit.png");
        EXPECT_FALSE(shows(gone));
    }
    expect_free_touch();
}

TEST_F(PetPanels, BothListsLeadToTheGacha) {
    for (const bool through_the_book : {false, true}) {
        to_lobby();
        open_pet_select();
        if (through_the_book) choose("btn/collection.png");
        choose("btn/gacha.png");
        EXPECT_EQ(game().selected_menu, Menu::gacha);
        expect_free_touch();
    }
}

class LobbyPet : public PetsTest, public testing::WithParamInterface<int> {};

// The lobby's runner keeps to the screen's edge, so a pet placed for the run alone would stand off the
// screen of a narrow phone and far from him on a wide one.
TEST_P(LobbyPet, StandsBesideTheRunnerAtEveryWidthAndTakesItsPlaceInARun) {
    // The screen's size has to be set before `to_lobby` starts the game with it.
    setup.options.screen = {GetParam(), 320};
    give(Pet::pig, 2, 8);
    set_player("equip_pet = 'pig'");
    to_lobby();
    const engine::Rect pet = locate("nm_pig").box;
    EXPECT_GE(pet.x, 0);
    EXPECT_LT(pet.x + pet.width, locate("menu/mission.png").box.x) << "clear of the menu buttons";
    // The distance to the runner is the same at every width, whereas in a run the pet goes to x =
    // 450, also at every width.
    EXPECT_NEAR(pet.center().x - locate("zephra").box.center().x, -154.5, 1);

    start_run();
    wait(1s);
    EXPECT_NEAR(locate("nm_pig").box.center().x, 450, 1);
}

// At a height of 320 these widths make screens of 3:2, about 16:9 and about 20:9.
INSTANTIATE_TEST_SUITE_P(, LobbyPet, testing::Values(480, 569, 711));

}  // namespace
}  // namespace zephra
