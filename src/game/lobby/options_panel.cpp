/*
 * Builds the options panel row by row from `dataTable`. Each switch, slider or checkbox starts at
 * the stored value and gets a handler from `setter`, which stores the new value, applies it and
 * saves. The language row differs: it opens a popup whose buttons save and restart the app. The
 * controls keep references into `dataTable`, so it must stay where it is for as long as they live.
 */
#include "game/lobby/options_panel.hpp"

#include "app/audio.hpp"
#include "app/storage/settings_file.hpp"
#include "game/lobby/panel.hpp"
#include "game/run/stars.hpp"
#include "game/run/tutorial.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"
#include "ui/modal.hpp"

namespace zephra {

namespace {

using Apply = void (*)(Game&);

// The x of the switches. Labels start at 54 with 78 of room, so they end by 132 and stay clear of
// it.
constexpr double control_x = 160;

// Rows are 38 apart: row 0 lies at 59 and row 4 at 211.
constexpr double row_y(int row) {
    return 59 + 38 * row;
}

void apply_music_switch(Game& game) {
    // Goes through `music_volume` rather than the raw slider value, unlike the slider's handler
    // below.
    game.audio.set_volume(music_channel, music_volume(game));
}

// Heard even with the music switched off, so that the player can judge it.
void apply_music_slider(Game& game) {
    // Settings hold percent and the channel takes a fraction, so 65 becomes 0.65. Dividing by an
    // integer 100 would turn everything below 100 into 0.
    game.audio.set_volume(music_channel, game.dataTable.music_vol / 100.0);
}

// The switch needs this too: a start with the effects off has left their channels at 0.
void apply_effects(Game& game) {
    set_effects_volume(game, game.dataTable.sound_vol / 100.0);
}

void apply_notification(Game& game) {
    // Runs after the new value is stored, so `receive_push` already tells which way the box was
    // switched.
    if (game.dataTable.receive_push) return schedule_stars_full(game);
    game.device.cancel_notifications();
}

// A control's handler, for a member of `dataTable`.
template <class Value>
auto setter(Game& game, Value& setting, Apply apply) {
    // The order matters: the apply functions read `dataTable` and not their argument, so the value
    // has to be stored before they run. `setting` is captured by reference, which is why callers
    // pass members of `dataTable` and no locals.
    return [&game, &setting, apply](Value value) {
        setting = value;
        // Null for a setting that needs no immediate effect, such as vibration.
        if (apply) apply(game);
        saveData(game);
    };
}

void add_label(Game& game, int row, const char* key, double room = 78) {
    game.group.option.add_text(game._s(key),
                               {.x = 54, .y = row_y(row), .anchor = Anchor::left, .max_width = room});
}

void add_switch_row(Game& game, int row, const char* key, bool& setting, Apply apply = nullptr) {
    add_label(game, row, key);
    game.group.option.add_switch(
        {.x = control_x, .y = row_y(row), .on = setting, .on_change = setter(game, setting, apply)});
}

// Shares a row with a switch: the slider and its percentage take the space to the right of it.
void add_volume(Game& game, int row, int& setting, Apply apply) {
    const engine::Group panel = game.group.option;
    const auto percent = panel.add_text(
        join(setting, "%"),
        {.x = 336, .y = row_y(row), .size = 12, .color = color::yellow, .anchor = Anchor::right});
    // The text is updated here because `setter` knows nothing of it. Both handlers are held by
    // value, as this lambda outlives the call.
    const auto slide = [percent, set = setter(game, setting, apply)](int value) {
        percent.set_text(join(value, "%"));
        set(value);
    };
    panel.add_slider({.x = 246, .y = row_y(row), .width = 104, .value = setting, .on_change = slide});
}

void add_notification_row(Game& game, int row) {
    bool& setting = game.dataTable.receive_push;
    // The wider room lets this label run to 299, in front of the checkbox at 323.
    add_label(game, row, "notification", 245);
    game.group.option.add_checkbox(
        {.x = 323, .y = row_y(row), .on = setting, .on_change = setter(game, setting, apply_notification)});
}

// The texts are loaded once, so a new language takes a new start, where the saved setting outranks the
// device's language.
void restart_in(Game& game, Locale language) {
    game.dataTable.language = language;
    saveData(game);
    game.device.restart();
}

// Attached to the scene and not to the option panel, so it is centred on the screen and doesn't
// slide with the panel. It is made once, hidden, and shown again on each tap of the language
// button.
engine::Group create_language_popup(Game& game) {
    const auto popup =
        game.gameVars.this_scene.add_group({.x = game.W / 2 - 110, .y = H / 2 - 100, .visible = false});
    add_picture(popup, "images/options/language_popup.png");
    popup.add_text(game._s("language"),
                   {.x = 110, .y = 30, .size = 18, .color = color::yellow, .emboss = true});
    makeCloseButton(game, popup, {204, 16}, [] {});
    double y = 70;
    for (const Locale language : {Locale::en_US, Locale::ja_JP, Locale::ko_KR}) {
        // The picture's name takes the first two characters of the locale's text. The three
        // buttons land at y = 70, 114 and 158.
        add_button(popup, join("images/options/language_", text_of(language).substr(0, 2), ".png"),
                   {.x = 110, .y = y, .on_release = [&game, language] { restart_in(game, language); }});
        y += 44;
    }
    return popup;
}

void add_language_row(Game& game, int row) {
    add_label(game, row, "language");
    const auto open = [&game, popup = create_language_popup(game)] { showModal(game, popup); };
    add_button(game, game.group.option, "images/btn/language.png",
               {.x = 188, .y = row_y(row) + 1, .on_release = open});
}

void show_how_to_play(Game& game) {
    game.elements.gray_bg.to_front();
    game.group.ready.hide();
    // The panel is a child of the lobby but is hidden on its own as well, so showing the lobby
    // again does not bring it back; `select_menu` shows it when options are chosen next.
    game.group.option.hide();
    start_tutorial(game);
}

void add_footer(Game& game) {
    game.group.option.add_text(join(game._s("version"), " : ", game.version),
                               {.x = 24, .y = 253, .size = 12, .anchor = Anchor::left, .alpha = 0.7});
    add_button(game, game.group.option, "images/btn/game_how.png",
               {.x = 282, .y = 254, .on_release = [&game] { show_how_to_play(game); }});
}

}  // namespace

void make_option_panel(Game& game) {
    // Stored before any row is added, because the row helpers find their parent through
    // `game.group.option`.
    game.group.option = create_panel(game);
    add_picture(game.group.option, game._s("images/mask_cut/option_mask_in.png"));

    DataTable& settings = game.dataTable;
    add_switch_row(game, 0, "bgm", settings.music, apply_music_switch);
    add_volume(game, 0, settings.music_vol, apply_music_slider);
    // Uses the same function as the slider, so either control sets the channels from `sound_vol`.
    add_switch_row(game, 1, "effects", settings.sound, apply_effects);
    // Android plays short sounds outside the channels, where no volume reaches them.
    if (!game.device.info().is_android()) add_volume(game, 1, settings.sound_vol, apply_effects);
    add_switch_row(game, 2, "vibrate", settings.vibrate);
    add_language_row(game, 3);
    add_notification_row(game, 4);
    add_footer(game);
}

}  // namespace zephra
