/*
 * Sends HTTP posts from a background thread and brings their replies back to the caller. `post`
 * fills in a request and hands it to the courier, whose thread takes it from the outbox through
 * the transfers under way to the inbox. `deliver` then empties the inbox and calls the listeners
 * on the thread that called it. The mutex covers the outbox, the inbox and the count of unanswered
 * requests.
 */
#include "platform/net/curl_http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/owned.hpp"

namespace platform {
namespace {

// The longest that the thread sleeps with nothing to do; new requests and a stop cut it short with
// a wakeup.
constexpr int idle_poll_ms = 1000;

struct Request {
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
    std::size_t largest_reply = 0;
    engine::HttpReply reply;
    engine::Http::Listener listener;
};

// Requests move between lists by splicing, so the address that curl holds stays good.
using Requests = std::list<Request>;

// Returning 0 for a piece that has bytes makes curl end the transfer with CURLE_WRITE_ERROR, which
// `conclude` words as a reply that is too large. A reply of exactly `largest_reply` bytes still
// passes.
std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
    auto& request = *static_cast<Request*>(context);
    if (request.reply.body.size() + size > request.largest_reply) return 0;
    request.reply.body.append(data, size);
    return size;
}

void prepare(Request& request, const std::string& url, const std::string& body,
             const HttpSettings& settings) {
    CURL* const handle = request.handle.get();
    request.largest_reply = settings.largest_reply;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // The size goes before the copy: curl then takes that many bytes, where it would otherwise
    // stop at the body's first null byte.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Curl sends a request again when a connection it has kept turns out dead, and a post must arrive once.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request);
    if (!settings.ca_file.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, settings.ca_file.c_str());
        // Clears curl's default directory as well, so that its authorities do not count beside
        // those in `ca_file`.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
}

// A 404 is a finished transfer and keeps its status and body. A failed one has its whole reply
// replaced by the error, so no half-received body reaches the listener.
void conclude(Request& request, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(request.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    request.reply.status = static_cast<int>(status);
    if (result == CURLE_OK) return;
    request.reply = {.error =
                         result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result)};
}

}  // namespace

class CurlHttp::Courier {
public:
    Courier() {
        if (!multi_) throw std::runtime_error{"cannot start the HTTP client"};
        thread_ = std::jthread{[this](std::stop_token stop) { run(stop); }};
    }

    void send(Requests requests) {
        const std::scoped_lock lock{mutex_};
        unanswered_ += requests.size();
        outbox_.splice(outbox_.end(), requests);
        // A wakeup also counts for a poll that has not begun, so a request sent just after
        // `start_new` does not wait out the second.
        curl_multi_wakeup(multi_.get());
    }

    // The lock is released before the request's listener runs, so a listener may itself call
    // `post`.
    std::optional<Request> take_answered() {
        const std::scoped_lock lock{mutex_};
        if (inbox_.empty()) return std::nullopt;
        Request request = std::move(inbox_.front());
        inbox_.pop_front();
        return request;
    }

    void wait_for_answers() {
        std::unique_lock lock{mutex_};
        answered_.wait(lock, [this] { return unanswered_ == 0; });
    }

private:
    void run(std::stop_token stop) {
        const std::stop_callback wake{stop, [this] { curl_multi_wakeup(multi_.get()); }};
        while (!stop.stop_requested()) {
            start_new();
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            collect_finished();
            curl_multi_poll(multi_.get(), nullptr, 0, idle_poll_ms, nullptr);
        }
        // Curl wants each easy handle out of the multi handle before either is cleaned up.
        for (Request& request : under_way_) curl_multi_remove_handle(multi_.get(), request.handle.get());
    }

    void start_new() {
        const std::scoped_lock lock{mutex_};
        for (Request& request : outbox_) curl_multi_add_handle(multi_.get(), request.handle.get());
        under_way_.splice(under_way_.end(), outbox_);
    }

    void collect_finished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            const auto request = std::ranges::find(under_way_, message->easy_handle,
                                                   [](const Request& each) { return each.handle.get(); });
            // The message is good only until its handle is removed, so its result is read first.
            conclude(*request, message->data.result);
            curl_multi_remove_handle(multi_.get(), request->handle.get());

            // Once spliced, the request may be taken by another thread, so curl has to be done
            // with it by here.
            const std::scoped_lock lock{mutex_};
            inbox_.splice(inbox_.end(), under_way_, request);
            --unanswered_;
            answered_.notify_all();
        }
    }

    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    Requests under_way_;  // the thread's alone

    std::mutex mutex_;
    std::condition_variable answered_;
    Requests outbox_, inbox_;
    // Goes up in `send` and down when a reply, or a failure, enters the inbox.
    std::size_t unanswered_ = 0;

    // Declared last so that it is destroyed first: that stops and joins `run` while the lists and
    // the multi handle still exist.
    std::jthread thread_;
};

CurlHttp::CurlHttp(HttpSettings settings) : settings_(std::move(settings)) {}

// Defined here because deleting the courier needs its complete type.
CurlHttp::~CurlHttp() = default;

void CurlHttp::post(const std::string& url, const std::string& body, Listener listener) {
    // Built inside a list from the start, since `prepare` gives curl the request's address.
    Requests one(1);
    if (!one.front().handle) throw std::runtime_error{"cannot make a request to " + url};
    one.front().listener = std::move(listener);
    prepare(one.front(), url, body, settings_);

    if (!courier_) courier_ = std::make_unique<Courier>();
    courier_->send(std::move(one));
}

void CurlHttp::deliver() {
    if (!courier_) return;
    while (const auto request = courier_->take_answered()) {
        if (request->listener) request->listener(request->reply);
    }
}

void CurlHttp::finish_requests() {
    if (courier_) courier_->wait_for_answers();
}

}  // namespace platform
