#pragma once

#include "platform/device/stand_in_device.hpp"

namespace platform {

/// The device behind the real window. What a desktop has no counterpart for becomes a console line.
class DesktopDevice : public StandInDevice {
public:
    using StandInDevice::StandInDevice;

    std::chrono::seconds now() const override;
    void schedule_notification(std::chrono::seconds ahead, std::string_view text) override;
    void cancel_notifications() override;
    void vibrate() override;
    void open_url(const std::string& url) override;
    void keep_awake() override;
    void print(std::string_view line) override;
    /// Blocks while an alert is on the screen, so the game stands still behind it, until a signal to end
    /// the game takes the alert down.
    void deliver() override;
    /// Only notes the wish: the game starts again once its window and sound card are closed.
    void restart() override;

    bool wants_restart() const { return wants_restart_; }

private:
    void call(std::string_view operation, std::string_view argument) override;

    bool wants_restart_ = false;
};

}  // namespace platform
