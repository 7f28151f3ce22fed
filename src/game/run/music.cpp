/*
 * Fades the playing track out and starts the next after a wait, unless the game is over or the
 * source's serial has changed by then.
 */
#include "game/run/music.hpp"

#include "app/audio.hpp"

namespace zephra {

void change_music(Game& game, const engine::Sound& track, Millis fade, Millis wait) {
    game.audio.fade_out(music_channel, fade);
    game.ti.next_track.cancel();
    game.ti.next_track = game.timers.after(wait, [&game, track, faded = game.mySource.serial] {
        if (!game.state.game_over && game.mySource.serial == faded) play_music(game, track);
    });
}

}  // namespace zephra
