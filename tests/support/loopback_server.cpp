/*
 * Runs a web server on a thread of its own, which notes each post and then replies as the test
 * last asked. The test's thread sets the manner, status and body, and serve() reads them on the
 * server's side, both under one mutex. A change also wakes the requests being held, and the
 * destructor relies on that to end them before it joins the thread.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "harness/temp_directory.hpp"
#include "platform/owned.hpp"

namespace support {
namespace {

using platform::Owned;

enum class Manner { answer, drop, hold };

std::unique_ptr<httplib::Server> self_signed_server(const std::filesystem::path& ca_file) {
    constexpr long hour = 3600;
    const Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    const Owned<X509, X509_free> owner{X509_new()};
    X509* const certificate = owner.get();

    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago until an hour from now, so a server kept for longer than that stops
    // being accepted.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), hour);
    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"),
                               -1, -1, 0);
    // The name is copied, so this follows the entry added above. Issuer and subject are then
    // equal, as in any self-signed certificate.
    X509_set_issuer_name(certificate, name);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> address{
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1")};
    X509_add_ext(certificate, address.get(), -1);
    X509_set_pubkey(certificate, key.get());
    // The signature covers the fields set above, so it comes after them all.
    X509_sign(certificate, key.get(), EVP_sha256());

    const Owned<BIO, BIO_free> file{BIO_new_file(ca_file.c_str(), "w")};
    PEM_write_bio_X509(file.get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::Inside {
    harness::TempDirectory directory;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;

    // Guards the fields below it. The port needs no lock, being written before the thread starts.
    std::mutex mutex;
    std::condition_variable changed;
    Manner manner = Manner::answer;
    int status = 200;
    std::string body;
    std::vector<Post> posts;

    void set(Manner new_manner, int new_status = 200, std::string new_body = {}) {
        const std::scoped_lock lock{mutex};
        manner = new_manner;
        status = new_status;
        body = std::move(new_body);
        changed.notify_all();
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock{mutex};
        // Noted before the wait, so posts() already shows a request that is still held.
        posts.push_back({request.path, request.body, request.get_header_value("Content-Type")});
        changed.wait(lock, [this] { return manner != Manner::hold; });

        response.status = status;
        if (manner == Manner::answer) return response.set_content(body, "text/plain");
        // Two bytes are promised and one is sent before the provider gives up, so the client sees
        // a reply cut short.
        response.set_content_provider(2, "text/plain", [](auto, auto, httplib::DataSink& sink) {
            sink.write("{", 1);
            return false;
        });
    }
};

LoopbackServer::LoopbackServer(Security security) : inside_(std::make_unique<Inside>()) {
    auto& server = inside_->server;
    server = security == Security::tls ? self_signed_server(ca_file()) : std::make_unique<httplib::Server>();
    server->Post(".*", [this](const auto& request, auto& response) { inside_->serve(request, response); });
    inside_->port = server->bind_to_any_port(host);
    if (inside_->port < 0) throw std::runtime_error{"cannot listen on loopback"};

    inside_->thread = std::thread{[&server] { server->listen_after_bind(); }};
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Handlers that are held must be let go first: the listening thread ends only when they have
    // returned.
    drop_connections();
    inside_->server->stop();
    inside_->thread.join();
}

int LoopbackServer::port() const {
    return inside_->port;
}

std::string LoopbackServer::address() const {
    return std::string{host} + ":" + std::to_string(port());
}

std::filesystem::path LoopbackServer::ca_file() const {
    return inside_->directory.path() / "ca.pem";
}

void LoopbackServer::answer(int status, std::string body) {
    inside_->set(Manner::answer, status, std::move(body));
}

void LoopbackServer::drop_connections() {
    inside_->set(Manner::drop);
}

void LoopbackServer::never_answer() {
    inside_->set(Manner::hold);
}

std::vector<LoopbackServer::Post> LoopbackServer::posts() const {
    const std::scoped_lock lock{inside_->mutex};
    return inside_->posts;
}

}  // namespace support
