/*
 * Posts forms through the curl client to a loopback server and checks what reaches either end. A
 * listener runs inside deliver and not when the reply arrives, so the tests finish the requests,
 * or poll, and then deliver. Failures come back as replies with status 0 and a reason.
 */
#include <gmock/gmock.h>

#include "platform/net/curl_http.hpp"
#include "support/loopback_server.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using testing::HasSubstr;

engine::HttpReply fetch(const std::string& url, const HttpSettings& settings = {}) {
    CurlHttp http{settings};
    std::vector<engine::HttpReply> replies;
    http.post(url, "a=1&b=%20", [&](const auto& reply) { replies.push_back(reply); });
    http.finish_requests();
    EXPECT_TRUE(replies.empty()) << "replies come only from deliver";
    http.deliver();
    // The second call shows that a reply is handed over once. If none came, at(0) below throws and
    // the test fails without reading past the end.
    http.deliver();
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
}

TEST(Http, PostsAFormAndHandsBackStatusAndBody) {
    LoopbackServer server;
    server.answer(500, "sorry");
    EXPECT_THAT(fetch("http://" + server.address() + "/collect"), testing::FieldsAre(500, "sorry", ""));
    EXPECT_THAT(server.posts(), testing::ElementsAre(testing::FieldsAre(
                                    "/collect", "a=1&b=%20", "application/x-www-form-urlencoded")));
}

TEST(Http, ChecksTheCertificateAndItsName) {
    const LoopbackServer server{LoopbackServer::Security::tls}, stranger{LoopbackServer::Security::tls};
    const std::string url = "https://" + server.address();
    // Three refusals: no authority file is given, the file belongs to another server, and the
    // right file is used with a host name instead of the address. The empty list of posts shows
    // that the form was not sent in any of them.
    EXPECT_EQ(fetch(url).status, 0);
    EXPECT_EQ(fetch(url, {.ca_file = stranger.ca_file()}).status, 0);
    EXPECT_EQ(
        fetch("https://localhost:" + std::to_string(server.port()), {.ca_file = server.ca_file()}).status, 0);
    EXPECT_THAT(server.posts(), testing::IsEmpty());
    EXPECT_TRUE(fetch(url, {.ca_file = server.ca_file()}).ok());
}

TEST(Http, AnythingButAWholeReplyIsAFailure) {
    LoopbackServer server;
    const std::string url = "http://" + server.address();
    const auto failure = [](auto reason) { return testing::FieldsAre(0, "", reason); };

    // One byte over the limit of 1000 set below.
    server.answer(200, std::string(1001, 'x'));
    EXPECT_THAT(fetch(url, {.largest_reply = 1000}), failure(HasSubstr("too large")));
    server.drop_connections();
    EXPECT_THAT(fetch(url), failure(Not(testing::IsEmpty())));
    server.never_answer();
    EXPECT_THAT(fetch(url, {.timeout = 50ms}), failure(HasSubstr("Timeout")));
    // This URL has a port but no host, and the next one a scheme that curl itself may know but the
    // client must refuse.
    EXPECT_THAT(fetch("https://:441/"), failure(HasSubstr("URL")));
    EXPECT_THAT(fetch("file:///etc/passwd"), failure(HasSubstr("protocol")));
}

TEST(Http, ASilentServerHoldsUpNeitherAFrameNorTheExit) {
    LoopbackServer server;
    server.never_answer();
    // With an hour's timeout, a wait in deliver or in the destructor would hang the test. The loop
    // ends once the server has the post, and the client is then destroyed with its request still
    // open.
    CurlHttp http{{.timeout = 1h}};
    http.post("http://" + server.address(), "", [](const auto&) { ADD_FAILURE(); });
    while (server.posts().empty()) http.deliver();
}

TEST(Http, AThrowingListenerLosesNoOtherReply) {
    LoopbackServer server;
    CurlHttp http{{}};
    for (int i = 0; i < 2; ++i) http.post("http://" + server.address(), "", [](const auto&) { throw 1; });
    http.finish_requests();
    // Both replies are in by now. The first throw must leave the second reply queued for the next
    // call, and the third call finds nothing left.
    EXPECT_THROW(http.deliver(), int);
    EXPECT_THROW(http.deliver(), int);
    EXPECT_NO_THROW(http.deliver());
}

}  // namespace
}  // namespace platform
