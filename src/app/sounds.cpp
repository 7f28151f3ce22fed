/*
 * Loads the effects and the music into two plain structs, whose fields the rest of the game hands
 * to the audio functions. Both loaders go through load_or_name(), so one file that fails to load
 * doesn't keep the others from loading. load_sounds() also settles how each effect is played,
 * through the flag that play_sound() reads.
 */
#include "app/sounds.hpp"

#include "engine/engine.hpp"

namespace zephra {

namespace {

// The game plays on without a sound that is missing: it is named, and is silence from then on.
engine::Sound load_or_name(engine::Engine& engine, const char* path) {
    // Stays default-constructed when load() throws, because the assignment is then never reached.
    engine::Sound sound;
    engine.errors.guard([&] { sound = engine.audio.load(path); });
    return sound;
}

}  // namespace

// Designated initialisers must follow the order in which Sounds declares its fields, so a new
// effect has to go in the same place in both. Field and file names often differ: silver is
// coin.mp3 and gameover is lose.mp3. The play and purchase effects load the same file.
Sounds load_sounds(engine::Engine& engine) {
    // The two helpers differ only in the flag. On Android play_sound() sends brief effects to
    // play_short() and general ones to play(); on other platforms both go to play(), so the choice
    // makes no difference there.
    const auto brief = [&](const char* path) { return Effect{load_or_name(engine, path)}; };
    const auto general = [&](const char* path) { return Effect{load_or_name(engine, path), true}; };
    return {
        .play = brief("sounds/coin_purchase.mp3"),
        .gold = brief("sounds/coin_gold.mp3"),
        .silver = brief("sounds/coin.mp3"),
        .jump = brief("sounds/jump.mp3"),
        .bump = brief("sounds/bump.mp3"),
        .ninjamon_into_profile = brief("sounds/fly_wing.mp3"),
        .villain = brief("sounds/villain.mp3"),
        .fever_time = brief("sounds/bonus_time.mp3"),
        .coin_bonus = brief("sounds/coin_bonus.mp3"),
        .coin_gem = brief("sounds/coin_gem.mp3"),
        .purchase = brief("sounds/coin_purchase.mp3"),
        .item_roll = brief("sounds/item_roll.mp3"),
        .item_clock = brief("sounds/item_clock.mp3"),
        .item_clock_small = brief("sounds/item_clock_small.mp3"),
        .cheer = general("sounds/cheer.mp3"),
        .click = brief("sounds/click.mp3"),
        .click_2 = brief("sounds/click_all.mp3"),
        .gameover = brief("sounds/lose.mp3"),
        .win = brief("sounds/win.mp3"),
        .warning = brief("sounds/warning.mp3"),
        .line = brief("sounds/line.mp3"),
        .speed_up = general("sounds/speed_up.mp3"),
        .change = brief("sounds/change.mp3"),
        .shield_crack = brief("sounds/shield_crack.mp3"),
        .throw_knife = brief("sounds/suriken_hudle.mp3"),
        .fall = brief("sounds/fall_down.mp3"),
        .damage_suriken = brief("sounds/damage_suriken.mp3"),
        .slot_btn_ok = brief("sounds/slot_btn_ok.mp3"),
        .level_up = brief("sounds/levelup_select.mp3"),
        .wave = brief("sounds/wave.mp3"),
        .wave_small = brief("sounds/wave_small.mp3"),
        .time_rest_second = brief("sounds/time_rest_second.mp3"),
        .beat_it = brief("sounds/beat_it.mp3"),
        .item_breck = brief("sounds/item_breck.mp3"),
        .dog = general("sounds/dog.mp3"),
        .hawk = general("sounds/hawk.mp3"),
        .bear_skill = general("sounds/bear_skill.mp3"),
        .fanfare = brief("sounds/fanfare.mp3"),
        .ninv_eff = brief("sounds/ninv_eff.mp3"),
        .zephra1 = brief("sounds/SlamCool.mp3"),
        .zephra2 = brief("sounds/SlamCooltoo.mp3"),
        .zephra3 = brief("sounds/SlamCooltree.mp3"),
        .zephra4 = brief("sounds/SlamUp.mp3"),
    };
}

// These are bare sounds rather than effects, as play_music() takes a Sound, so they carry no flag
// and can't be passed to play_sound(). The numbers in the fields don't follow those of the files:
// music_4 is play5.mp3 and music_5 is play8.mp3.
Tracks load_tracks(engine::Engine& engine) {
    const auto load = [&](const char* path) { return load_or_name(engine, path); };
    return {
        .music_ready = load("music/intro.mp3"),
        .music = load("music/play1.mp3"),
        .music_2 = load("music/play2.mp3"),
        .music_3 = load("music/play3.mp3"),
        .music_4 = load("music/play5.mp3"),
        .music_5 = load("music/play8.mp3"),
        .music_bonus = load("music/bonus.mp3"),
        .snd_rocket = load("sounds/rocket_eff2.wav"),
    };
}

}  // namespace zephra
