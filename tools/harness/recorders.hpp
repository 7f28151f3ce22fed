// The backends of a game without a window. Each notes what it is asked to do.
#pragma once

#include <functional>
#include <vector>

#include "harness/event.hpp"
#include "platform/audio/silent_speaker.hpp"
#include "platform/device/stand_in_device.hpp"
#include "platform/net/curl_http.hpp"

namespace harness {

using Events = std::vector<Event>;

// Notes each sound, then leaves the rest to the silent speaker.
class RecordingSpeaker : public platform::SilentSpeaker {
public:
    RecordingSpeaker(const engine::Files& files, Events& events) : SilentSpeaker(files), events_(events) {}

    void play(int voice, const std::string& path, bool loop) override {
        events_.push_back({Event::Kind::sound, path});
        SilentSpeaker::play(voice, path, loop);
    }

private:
    // Borrowed: the list has to outlive the speaker. `Rig` declares its list before its machine,
    // so the machine is destroyed first.
    Events& events_;
};

class RecordingHttp : public platform::CurlHttp {
public:
    RecordingHttp(platform::HttpSettings settings, Events& events)
        : CurlHttp(std::move(settings)), events_(events) {}

    // The request is noted before it is handed on, so it is listed whatever becomes of it. Address
    // and body are parted by one space.
    void post(const std::string& url, const std::string& body, Listener listener) override {
        events_.push_back({Event::Kind::http, url + " " + body});
        CurlHttp::post(url, body, std::move(listener));
    }

private:
    Events& events_;
};

class RecordingDevice : public platform::StandInDevice {
public:
    RecordingDevice(const engine::Options& options, const engine::Files& files, Events& events)
        : StandInDevice(options, files), events_(events) {}

    // Has to be set before anything asks for the time, since `now` calls it unchecked and an empty
    // function throws. `Rig::start` sets it right after construction.
    std::function<std::chrono::seconds()> clock;
    // May stay empty; printed lines are then dropped.
    std::function<void(std::string_view line)> console;
    /// The seconds ahead of those that have not been cancelled.
    std::vector<std::chrono::seconds> notifications;

    std::chrono::seconds now() const override { return clock(); }
    // Empties the pending list alone; the events already noted for those notifications stay.
    void cancel_notifications() override { notifications.clear(); }
    void vibrate() override { events_.push_back({Event::Kind::vibrate}); }
    void open_url(const std::string& url) override { events_.push_back({Event::Kind::url, url}); }
    void keep_awake() override {}

    // Noted first, because the move below gives the alert's strings away.
    void show_alert(engine::Alert alert) override {
        events_.push_back({Event::Kind::alert, alert.title + ": " + alert.message});
        StandInDevice::show_alert(std::move(alert));
    }

    // Goes into both lists: the events tell what was ever scheduled, `notifications` what is still
    // pending. The text is not kept.
    void schedule_notification(std::chrono::seconds ahead, std::string_view) override {
        events_.push_back({Event::Kind::notification, std::to_string(ahead.count())});
        notifications.push_back(ahead);
    }

    void exit() override {
        events_.push_back({Event::Kind::exit});
        StandInDevice::exit();
    }

    void print(std::string_view line) override {
        if (console) console(line);
    }

private:
    // Only the operation is noted; the argument is passed on but does not appear in the event.
    void call(std::string_view operation, std::string_view argument) override {
        events_.push_back({Event::Kind::bridge, std::string{operation}});
        StandInDevice::call(operation, argument);
    }

    Events& events_;
};

}  // namespace harness
