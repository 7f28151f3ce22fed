/*
 * Builds URL-encoded request bodies and posts them to the configured host's /collect path. Every
 * body starts from the parameters that hit() sets, and screen_hit() or gaEvent() appends its own.
 * All of them leave through post(), which drops the body when the host option is empty.
 */
#include "app/analytics.hpp"

namespace zephra {

namespace {

constexpr std::string_view property_id = "zephra-ninja";
constexpr std::string_view application_name = "game.zephra.ninja";

// The leading "&" means a field can't open a body, so hit() starts with a bare "v=1". Only the
// value is encoded.
std::string field(std::string_view name, std::string_view value) {
    return join("&", name, "=", urlencode(value));
}

std::string hit(const App& app, std::string_view type) {
    return join("v=1", field("tid", property_id), field("cid", app.device.info().id), field("t", type),
                field("an", application_name));
}

std::string screen_hit(const App& app, std::string_view screen) {
    return join(hit(app, "appview"), field("av", join(app.version, " ", app.device.info().platform)),
                field("cd", screen));
}

bool has_endpoint(const App& app) {
    return !app.options.analytics_host.empty();
}

std::string endpoint(const App& app) {
    return join("http://", app.options.analytics_host, "/collect");
}

void post(App& app, const std::string& body) {
    if (has_endpoint(app)) app.engine.http.post(endpoint(app), body);
}

}  // namespace

void gaEvent(App& app, std::string_view category, std::string_view action,
             std::optional<std::string_view> label, std::optional<int> value) {
    // Left empty without a value, so that trim() can take the spare spaces off the end of the
    // printed line.
    const std::string amount = value ? number_text(*value) : "";
    app.device.print(trim(join("[gaEvent] ", category, " ", action, " ", label.value_or(""), " ", amount)));

    std::string body = join(hit(app, "event"), field("ec", category), field("ea", action));
    if (label) body += field("el", *label);
    if (value) body += field("ev", amount);
    post(app, body);
}

void gaScreen(App& app, std::string_view screen) {
    post(app, screen_hit(app, screen));
}

void send_start_up_hit(App& app) {
    // Checked here as well as in post(), so that without a host nothing is printed either.
    if (!has_endpoint(app)) return;
    const std::string body = screen_hit(app, "main") + field("qt", "3600000");
    app.device.print(body);
    app.device.print("request_url : " + endpoint(app));
    post(app, body);
}

}  // namespace zephra
