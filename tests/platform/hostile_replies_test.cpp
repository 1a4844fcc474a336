/*
 * Checks the generator that damages backend replies for robustness tests. It has two halves,
 * distort for the text of a reply and manner for its delay or failure, and both draw on the seed.
 * The tests ask that a series can be repeated and that no kind of fault is missing from it.
 */
#include "platform/standin/backend/hostile_replies.h"

#include <gmock/gmock.h>

namespace zentiq::platform {
namespace {

const std::string envelope =
    Json::object({{"status", 100}, {"data", Json::array({Json::object({{"userId", "a"}, {"stars", 300}})})}}).dump();

TEST(HostileReplies, OneSeedGivesOneSeriesOfFaults) {
    HostileReplies first(7);
    HostileReplies second(7);
    for (int call = 0; call < 200; ++call) {
        // Both halves are compared on each round, since a difference in one could shift what
        // follows in the other.
        ASSERT_EQ(first.distort(envelope), second.distort(envelope)) << call;
        ASSERT_EQ(first.manner(20).delay, second.manner(20).delay) << call;
    }
}

// Each kind of fault comes up, and most replies still get through.
TEST(HostileReplies, MakesEveryKindOfFault) {
    // The fixed seed gives the same thousand rounds on each run, so the limits below cannot fail
    // by chance.
    HostileReplies hostile(3);
    int untouched = 0, unreadable = 0, withoutData = 0, changedData = 0;
    int onTime = 0, late = 0, timedOut = 0, failed = 0;
    for (int call = 0; call < 1000; ++call) {
        const std::string body = hostile.distort(envelope);
        const auto reply = Json::parse(body);
        untouched += body == envelope;
        unreadable += !reply || !reply->isObject();
        withoutData += reply && reply->isObject() && !reply->has("data");
        changedData += reply && reply->has("data") && (*reply)["data"] != Json::parse(envelope).value()["data"];
        // The argument acts as the time limit: a delay up to 20 still arrives late, a longer one
        // counts as timed out.
        const Notifier::Manner manner = hostile.manner(20);
        onTime += !manner.fails && manner.delay == 0;
        late += manner.delay > 0 && manner.delay <= 20;
        timedOut += manner.delay > 20;
        failed += manner.fails;
    }
    EXPECT_GT(untouched, 400);
    EXPECT_GT(unreadable, 50);
    EXPECT_GT(withoutData, 10);
    EXPECT_GT(changedData, 100);
    EXPECT_GT(onTime, 700);
    for (const int kind : {late, timedOut, failed})
        EXPECT_GT(kind, 20);
}

} // namespace
} // namespace zentiq::platform
