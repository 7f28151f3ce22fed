/*
 * Takes the game from a bare `App` to its logo scene, and supplies the alert button's text and the
 * back key's handling. `start_up` runs in order of dependency: the database is created and seeded
 * before the user and the settings are read, the language is settled before its texts are looked
 * up, and the handlers are installed before the first scene is entered. The handlers capture the
 * `App` by reference, so it must outlive them.
 */
#include "app/start_up.hpp"

#include <memory>
#include <utility>

#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "app/logo_scene.hpp"
#include "app/storage/schema.hpp"
#include "app/storage/settings_file.hpp"

namespace zephra {

namespace {

// The language files' "alert_ok", for when there is none to read.
constexpr ById<Locale, std::string_view> built_in_alert_ok{{"OK", "확인", "OK"}};

void load_language(App& app) {
    // A stored language wins. Only when there is none is the device asked, and the answer goes
    // into the settings before `start_up` saves them.
    if (!app.dataTable.language) {
        const std::string& code = app.device.info().language;
        app.device.print("language : " + code);
        app.dataTable.language = locale_of_language(code);
    }
    const Locale locale = *app.dataTable.language;
    app.localization.setLocale(locale,
                               app.engine.files.read_resource(join("lang/", text_of(locale), ".txt")));
}

void set_up_audio(App& app) {
    app.audio.reserve_channels(rocket_channel);
    // The settings hold percent and the channel gets a fraction: 70 becomes 0.7. Dividing by 100.0
    // matters, since integer division would turn everything below 100 into 0.
    app.audio.set_volume(music_channel, app.dataTable.music_vol / 100.0);
    set_effects_volume(app, app.dataTable.sound_vol / 100.0);
}

// One alert at a time: an error in the frame loop would otherwise raise sixty a second.
void install_error_alert(App& app) {
    // The button's text is looked up once, here, so raising an alert later does not depend on the
    // language table. `open` is shared because both the handler and the alert's callback use it
    // after this function has returned.
    app.engine.errors.on_error(
        [&app, button = alert_ok(app), open = std::make_shared<bool>(false)](const std::string& message) {
            app.device.print(message);
            // `exchange` sets the flag and answers its old value, so a message that comes while an
            // alert is up is printed but not shown. The button's callback clears the flag again.
            if (std::exchange(*open, true)) return;
            app.device.show_alert({error_alert_title, message, {button}, [open](int) { *open = false; }});
        });
}

void print_system_events(App& app) {
    app.engine.system_events.add([&app](engine::SystemEvent event) {
        const bool suspended = event == engine::SystemEvent::suspend;
        app.device.print(suspended ? "event.type : applicationSuspend" : "event.type : applicationResume");
        if (suspended) app.device.print("backgrounded");
    });
}

void onKeyEvent(App& app) {
    const auto answered = [&app](int button) {
        if (button == 1) app.device.exit();
    };
    app.device.show_alert({"Zephra! ninja",
                           app._s("exit_confirm"),
                           {app._s("exit_confirm_yes"), app._s("exit_confirm_no")},
                           answered});
}

}  // namespace

void start_up(App& app) {
    app.device.cancel_notifications();
    app.device.keep_awake();
    create_and_seed(app.db);
    app.userInfo = read_user_info(app.db);

    loadData(app);
    load_language(app);
    app.dataTable.host = app.options.host;
    // Saved only now, so that the language and the host just filled in are included.
    saveData(app);

    set_up_audio(app);
    install_error_alert(app);
    print_system_events(app);
    send_start_up_hit(app);
    set_back_key(app, [&app] { onKeyEvent(app); });

    // `go_to` finds a scene by its name, so the scene is added first.
    add_logo_scene(app);
    app.engine.scenes.go_to(logo_scene_name);
}

std::string alert_ok(const App& app) {
    if (app.localization.has("alert_ok")) return app._s("alert_ok");
    return alert_ok(app.options.language);
}

std::string alert_ok(std::string_view device_language) {
    return std::string(built_in_alert_ok[locale_of_language(device_language)]);
}

void set_back_key(App& app, std::function<void()> action) {
    if (!app.device.info().is_android()) return;
    // The old listener goes first, or one press would run both the old action and the new one.
    app.key_listener.remove();
    app.key_listener = app.engine.keys.add([pressed = std::move(action)](engine::KeyEvent event) {
        // Only the release counts, so holding the key down does not repeat the action.
        if (event.up && event.key == engine::Key::back) pressed();
    });
}

}  // namespace zephra
