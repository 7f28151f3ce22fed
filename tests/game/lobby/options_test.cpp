/*
 * Works the options panel by tapping beside its row labels, then checks the effect in the running
 * game and in what it keeps. open() goes through to_lobby(), so settings and player rows written
 * before it are what the game starts with, and a second open() reads back what was saved.
 */
#include "app/audio.hpp"
#include "lobby_test.hpp"

namespace zephra {
namespace {

using Kind = harness::Event::Kind;

class Options : public LobbyTest {
protected:
    // Distances from the panel's left edge to the three kinds of control; a tap at 246 lands
    // halfway along a slider and gives 50%.
    static constexpr double toggle = 160, slider = 246, checkbox = 323;

    void open() {
        to_lobby();
        choose("btn_option.png");
    }

    void tap_row(std::string_view label, double x) {
        tap({game().panel_x + x, locate(label).box.center().y});
    }
    double volume(int channel) { return engine().audio.volume(channel); }
};

TEST_F(Options, SwitchesAndSlidersActAtOnceAndAreKept) {
    open();
    tap_row("Music", slider);
    tap_row("Music", toggle);
    EXPECT_EQ(volume(music_channel), 0);
    // Switching back on restores the 0.5 set by the slider, so muting must not overwrite the kept
    // volume.
    tap_row("Music", toggle);
    EXPECT_EQ(volume(music_channel), 0.5);
    tap_row("Sounds", slider);
    EXPECT_EQ(volume(32), 0.5);
    tap_row("Vibration", toggle);

    open();
    EXPECT_EQ(find_all("50%").size(), 2u);
    EXPECT_FALSE(game().dataTable.vibrate);
}

TEST_F(Options, EffectsSwitchedOnAfterASilentStartAreHeard) {
    set_setting("sound", "false");
    set_setting("sound_vol", "40");
    open();
    tap_row("Sounds", toggle);
    EXPECT_EQ(volume(rocket_channel), 0.4);
    EXPECT_EQ(volume(32), 0.4);
}

TEST_F(Options, AndroidHasNoEffectsSlider) {
    setup.options.platform = "Android";
    open();
    EXPECT_EQ(find_all("100%").size(), 1u);
}

TEST_F(Options, TickingTheNotificationSchedulesItForTheLastStar) {
    // Two stars take 1200 seconds from start_time, 600 apiece; 500 have passed, so the
    // notification is due in 700. The tolerance of 5 covers the time the taps take.
    set_player(join("use_star = 2, start_time = ", setup.now.count() - 500));
    set_setting("receive_push", "false");
    open();
    tap_row("Tell me when stars are full", checkbox);
    const auto scheduled = take_events(Kind::notification);
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_NEAR(std::stod(scheduled[0]), 700, 5);
    EXPECT_EQ(stored_setting("receive_push"), "true");
}

TEST_F(Options, TheLanguagePopupCanBeLeftOrEndsTheGameInANewLanguage) {
    open();
    choose("btn/language.png");
    choose("btn_close.png");
    choose("btn/language.png");
    EXPECT_THAT(take_events(Kind::exit), testing::IsEmpty());
    tap("language_ko.png");
    EXPECT_EQ(take_events(Kind::exit).size(), 1u);
    to_lobby();
    EXPECT_EQ(game().localization.locale(), Locale::ko_KR);
}

TEST_F(Options, HowToPlayStartsTheTutorialWithoutTheShopsPreview) {
    to_lobby();
    choose("menu/shop.png");
    // Turns on the shop's magnet preview, which the tutorial must not inherit.
    choose("Magnet Range");
    choose("btn_option.png");
    choose("game_how.png");
    EXPECT_TRUE(wait_until([&] { return shows(game()._s("tutorial_1")); }, 10s));
    EXPECT_FALSE(shows("main_mask.png"));
    EXPECT_FALSE(game().state.item_magnet || shows("mag_guide.png"));
}

}  // namespace
}  // namespace zephra
