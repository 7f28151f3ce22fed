#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real web server on 127.0.0.1, on a port of its own, that answers every post in the way last set.
class LoopbackServer {
public:
    enum class Security { plain, tls };
    struct Post {
        std::string path, body, content_type;
    };

    static constexpr auto host = "127.0.0.1";

    explicit LoopbackServer(Security security = Security::plain);
    ~LoopbackServer();

    int port() const;
    /// "127.0.0.1:PORT"
    std::string address() const;
    /// The certificate that this server, and no other, is trusted by.
    std::filesystem::path ca_file() const;

    void answer(int status, std::string body);
    /// Hangs up halfway through the reply.
    void drop_connections();
    /// Holds requests until another way of answering is set.
    void never_answer();

    std::vector<Post> posts() const;

private:
    struct Inside;
    std::unique_ptr<Inside> inside_;
};

}  // namespace support
