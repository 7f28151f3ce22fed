#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DeviceInfo {
    static constexpr std::string_view android = "Android";
    static constexpr std::string_view ios = "iPhone OS";

    std::string platform;  ///< one of the two above, or the desktop's own name
    std::string model;
    std::string id;
    std::string language;  ///< two letters
    std::string version;   ///< the application's

    bool is_android() const { return platform == android; }
    bool is_ios() const { return platform == ios; }
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Gets the button pressed, counted from 1, or 0 for an alert that was dismissed.
    std::function<void(int button)> then;
};

/// The phone's native side: named operations go out, and events come back as JSON text on a later frame.
class Bridge {
public:
    using Listener = std::function<void(const std::string& json)>;

    virtual ~Bridge() = default;

    virtual void call(std::string_view operation, std::string_view argument = {}) = 0;
    /// Events that arrive while there is no listener are dropped.
    virtual void listen(Listener listener) = 0;
};

/// Everything that a phone provides beside its screen, its speaker and the network.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    /// The wall clock, in whole seconds since 1970. Unlike game time it may jump either way.
    virtual std::chrono::seconds now() const = 0;
    /// Null on the desktop.
    virtual Bridge* bridge() = 0;

    /// Returns at once; the answer comes on a later frame.
    virtual void show_alert(Alert alert) = 0;
    virtual void schedule_notification(std::chrono::seconds ahead, std::string_view text) = 0;
    virtual void cancel_notifications() = 0;
    virtual void vibrate() = 0;
    virtual void open_url(const std::string& url) = 0;
    /// Switches the idle timer off, so that the screen neither dims nor locks.
    virtual void keep_awake() = 0;
    /// Returns; the application ends after this frame.
    virtual void exit() = 0;
    /// Like `exit`, for a change that only a new start takes in. Where the device can, the application then
    /// starts again with the same arguments; a phone cannot, and its player opens the game again.
    virtual void restart() = 0;
    /// Writes one console line.
    virtual void print(std::string_view line) = 0;

    /// Once a frame: hands over alert answers and bridge events. When a listener throws, the rest wait for
    /// the next call.
    virtual void deliver() = 0;
};

}  // namespace engine
