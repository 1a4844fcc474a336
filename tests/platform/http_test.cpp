/*
 * Sends real requests to a server on the same machine and checks what arrives there and what comes
 * back. A reply is delivered through a callback bound to owner, and only while the test waits, so
 * fetch can check that nothing arrives early and that exactly one answer follows. The tests cover
 * encoding, error statuses, refused addresses, timeouts and callbacks that misbehave.
 */
#include "engine/time/timeline.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace zentiq::platform {
namespace {

using Kind = HttpRequest::Kind;
using Outcome = HttpResponse::Outcome;

class HttpTest : public PlatformTest {
protected:
    void send(HttpRequest request) {
        Http::instance().send(std::move(request),
                              {&owner, [this](const HttpResponse& reply) { replies.push_back(reply); }});
    }

    HttpResponse fetch(HttpRequest request) {
        replies.clear();
        send(std::move(request));
        EXPECT_TRUE(replies.empty());
        wait(0.1);
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }

    LoopbackServer server;
    std::vector<HttpResponse> replies;
};

TEST_F(HttpTest, FormsArriveWholeAndInOrder) {
    // The value is full of characters with a meaning of their own in a form, and the second field
    // is empty. The upload repeats a field name and holds a zero byte, hence the explicit length
    // of 4.
    const std::vector<FormField> form{{"z", R"({"a":"b&c=d +é%"})"}, {"a", ""}};
    const std::vector<FormField> upload{{"file", "file"}, {"file", std::string("\0\xFF\r\n", 4), "a.png", "image/png"}};
    server.replyWith("thanks");
    EXPECT_EQ(fetch({Kind::Form, server.url(), form}).body, "thanks");
    EXPECT_TRUE(fetch({Kind::Multipart, server.url(), upload}).succeeded());

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].fields, form);
    EXPECT_EQ(requests[1].fields, upload);
    EXPECT_EQ(Timeline::instance().idleTime(), never) << "with nothing in flight the game may sleep";
}

TEST_F(HttpTest, AnErrorStatusIsStillAReply) {
    server.replyWith("busy", 503);
    const HttpResponse reply = fetch({.url = server.url("/json/?key=1")});
    // A 503 counts as replied but not as succeeded, and its body is still handed over.
    EXPECT_TRUE(reply.replied());
    EXPECT_FALSE(reply.succeeded());
    EXPECT_EQ(reply.body, "busy");
    EXPECT_EQ(server.requests().at(0).target, "/json/?key=1");
}

TEST_F(HttpTest, RefusedHugeAndLocalAddressesFail) {
    // 9 << 20 is 9,437,184 bytes, too long to be accepted, so even the live server's address fails
    // in the loop, with an empty body.
    server.replyWith(std::string(9 << 20, ' '));
    for (const std::string& url : std::vector<std::string>{LoopbackServer::deadUrl(), server.url(),
                                                           "file:///etc/passwd", "https://api.example.com/", ""}) {
        const HttpResponse reply = fetch({.url = url});
        EXPECT_EQ(reply.outcome, Outcome::Error) << url;
        EXPECT_TRUE(reply.body.empty()) << url;
    }
}

TEST_F(HttpTest, ASilentServerTimesOutInRealTimeAndInGameTime) {
    server.stall();
    // fetch moves the game on by only 0.1 seconds, less than the limit of 0.2, so here the real
    // clock must end the request.
    EXPECT_EQ(fetch({.url = server.url(), .timeout = 0.2}).outcome, Outcome::TimedOut);

    send({.url = server.url(), .timeout = 20});
    // After 19.9 of 20 seconds only the earlier reply is there; the next 0.2 pass the limit in
    // game time.
    wait(19.9);
    EXPECT_EQ(replies.size(), 1u);
    wait(0.2);
    EXPECT_EQ(replies.at(1).outcome, Outcome::TimedOut);
}

TEST_F(HttpTest, ACallbackMayBeGoneOrThrowOrSendTheNextRequest) {
    Http::instance().get(server.url(), {&owner, [](const HttpResponse&) { FAIL(); }});
    // Renewing the owner drops the first callback, but its request still goes out. With the second
    // and the one sent from its callback the server sees three, and only the last is recorded in
    // replies.
    owner.renew();
    Http::instance().get(server.url(), {&owner, [this](const HttpResponse&) {
                                            send({.url = server.url()});
                                            throw std::runtime_error("on purpose");
                                        }});
    // The exception thrown in the callback is counted as a fault, so it has to be announced; the
    // request sent before it must still complete.
    expectedFaults = 1;
    wait(0.1);
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(replies.size(), 1u);
}

TEST(Http, APlaceholderIsKnownByItsHostAlone) {
    EXPECT_TRUE(isPlaceholderUrl("https://api.example.com:8443/zentiq/"));
    // Three near misses: a longer name without a dot before it, a host that goes on after it, and
    // the name in the query only.
    for (const char* url : {"https://notexample.com/", "https://example.com.au/", "http://localhost/?a.example.com"})
        EXPECT_FALSE(isPlaceholderUrl(url)) << url;
}

} // namespace
} // namespace zentiq::platform
