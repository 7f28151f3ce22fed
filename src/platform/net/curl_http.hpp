#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/net/http.hpp"

namespace platform {

struct HttpSettings {
    std::filesystem::path ca_file;  ///< empty trusts the system's authorities
    std::chrono::milliseconds timeout = std::chrono::seconds{15};
    std::size_t largest_reply = 1 << 20;
};

/// Requests run side by side on a thread of their own, because even a non-blocking TLS handshake costs
/// several frames of arithmetic. Those still under way at destruction are dropped.
class CurlHttp : public engine::Http {
public:
    explicit CurlHttp(HttpSettings settings);
    ~CurlHttp() override;

    void post(const std::string& url, const std::string& body, Listener listener) override;
    void deliver() override;

    /// Blocks until every request has its reply ready for `deliver`.
    void finish_requests();

private:
    class Courier;

    HttpSettings settings_;
    std::unique_ptr<Courier> courier_;  // made for the first request: many starts send none
};

}  // namespace platform
