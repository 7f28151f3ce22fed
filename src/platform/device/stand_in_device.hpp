#pragma once

#include <deque>

#include "engine/device/device.hpp"
#include "engine/files.hpp"
#include "engine/options.hpp"

namespace platform {

/// What every machine that is no phone has in common: it goes by the launch options, keeps a random id beside
/// the saves, and, when it poses as a phone, has a bridge on which nobody is logged in.
class StandInDevice : public engine::Device, protected engine::Bridge {
public:
    /// Throws, naming the file, when the id cannot be kept.
    StandInDevice(const engine::Options& options, const engine::Files& files);

    const engine::DeviceInfo& info() const override { return info_; }
    engine::Bridge* bridge() override { return info_.is_android() || info_.is_ios() ? this : nullptr; }
    void show_alert(engine::Alert alert) override { alerts_.push_back(std::move(alert)); }
    void exit() override { exited_ = true; }
    /// A stand-in ends like a phone, whose player opens the game again.
    void restart() override { exit(); }
    void deliver() override;

    bool has_exited() const { return exited_; }
    /// Alerts are shown one at a time, oldest first. Null when none is open.
    const engine::Alert* open_alert() const { return alerts_.empty() ? nullptr : &alerts_.front(); }
    const std::deque<engine::Alert>& alerts() const { return alerts_; }
    /// Closes the open alert. Like a bridge event, the answer reaches the game with the next `deliver`.
    void answer_alert(int button);
    void send_bridge_event(std::string json);

protected:
    void call(std::string_view operation, std::string_view argument) override;

private:
    void listen(Listener listener) override { bridge_listener_ = std::move(listener); }

    engine::DeviceInfo info_;
    std::deque<engine::Alert> alerts_;
    std::deque<std::function<void()>> deliveries_;
    Listener bridge_listener_;
    bool exited_ = false;
};

}  // namespace platform
