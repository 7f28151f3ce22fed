/*
 * Queues alert answers and bridge events as callbacks, which run in order when deliver is called.
 * The device's id is settled once, at construction, from the saved document or fresh random
 * digits.
 */
#include "platform/device/stand_in_device.hpp"

#include <fmt/core.h>

#include <random>

#include "platform/build_settings.hpp"

namespace platform {
namespace {

constexpr std::string_view id_file = "device_id";
constexpr std::size_t id_length = 32;

bool is_id(std::string_view text) {
    return text.size() == id_length && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string kept_id(const engine::Files& files) {
    // A missing or malformed id is replaced, and the new one overwrites it.
    if (const auto kept = files.read_document(id_file); kept && is_id(*kept)) return *kept;

    std::random_device entropy;
    // Each draw adds eight hex digits, zero-padded, so four draws make the 32 that is_id demands.
    std::string id;
    while (id.size() < id_length) id += fmt::format("{:08x}", entropy());
    files.write_document(id_file, id);
    return id;
}

}  // namespace

StandInDevice::StandInDevice(const engine::Options& options, const engine::Files& files)
    : info_{.platform = options.platform,
            .model = options.model,
            .id = kept_id(files),
            .language = options.language,
            .version = build::version} {}

void StandInDevice::deliver() {
    // The count is fixed beforehand: with two queued, a third added by the first waits for the
    // next call.
    for (auto due = deliveries_.size(); due > 0; --due) {
        const auto delivery = std::move(deliveries_.front());
        deliveries_.pop_front();
        delivery();
    }
}

void StandInDevice::answer_alert(int button) {
    // Throws when no alert is open. The callback is moved out before its alert is destroyed.
    auto then = std::move(alerts_.at(0).then);
    alerts_.pop_front();
    if (then) deliveries_.emplace_back([then, button] { then(button); });
}

void StandInDevice::send_bridge_event(std::string json) {
    deliveries_.emplace_back([this, json = std::move(json)] {
        // A copy, because the listener may replace itself.
        if (const auto listener = bridge_listener_) listener(json);
    });
}

void StandInDevice::call(std::string_view operation, std::string_view) {
    if (operation == "init") send_bridge_event(R"({"name": "init", "status": "logout"})");
}

}  // namespace platform
