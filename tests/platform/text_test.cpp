/*
 * Feeds edge cases to the parsing, path, JSON and random helpers and compares the results with
 * fixed answers; the tests share no state. A refusal is an empty result that converts to false, so
 * refused texts sit in lists that one loop goes through.
 */
#include "platform/files.h"
#include "platform/parse.h"
#include "platform/random.h"
#include "support/game_test.h"

#include <array>
#include <climits>

namespace zentiq::platform {
namespace {

TEST(Parse, ANumberIsTheWholeTextOrNothing) {
    EXPECT_EQ(parseInt(" +042\n"), 42);
    EXPECT_EQ(parseInt("-2147483648"), INT_MIN);
    // The last text is INT_MAX + 1, which is refused, not clamped.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "12a", "1.0", "0x10", "1,000", "2147483648"})
        EXPECT_FALSE(parseInt(text)) << text;

    EXPECT_EQ(parseDouble("-1.5e2"), -150);
    for (const char* text : {"1,5", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseDouble(text)) << text;
}

TEST(Parse, AmountsStopAtTheEndsOfInt) {
    EXPECT_EQ(addClamped(INT_MAX, -1), INT_MAX - 1);
    EXPECT_EQ(addClamped(INT_MAX, 1), INT_MAX);
    // This sum and the product below overflow 64 bits as well, so calculating in int64_t and
    // clamping afterwards would not do.
    EXPECT_EQ(addClamped(INT64_MIN, -1), INT_MIN);
    EXPECT_EQ(multiplyClamped(INT64_MAX, -2), INT_MIN);
}

TEST(Parse, ReshapesText) {
    EXPECT_EQ(split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(replaceAll("xax", "x", "xx"), "xxaxx");
    EXPECT_EQ(toUpper("aZ_é"), "AZ_é");
    EXPECT_EQ(urlEncode("a b&c=é~"), "a%20b%26c%3D%C3%A9~");
    EXPECT_EQ(groupThousands(-123456), "-123,456");
    EXPECT_EQ(groupThousands("1000000000000000000000"), "1,000,000,000,000,000,000,000");
}

TEST(Files, OnlyAPlainIdGetsIntoAPath) {
    EXPECT_EQ(pathWithId("Images/", "aZ_0-9", ".jpg"), "Images/aZ_0-9.jpg");
    // The last id holds a zero byte, which would cut the path short in a C call.
    for (const std::string& id : std::vector<std::string>{"", "..", "a/b", "a b", "é", {'a', '\0'}})
        EXPECT_FALSE(pathWithId("Images/", id)) << id;
}

TEST(Json, KeepsOrderAndValuesThroughText) {
    const std::string text = R"({"z":1,"a":[true,null,-2.5,"é\"\n"],"m":{},"big":9223372036854775807})";
    Json json = Json::parse(text).value();
    EXPECT_EQ(json.dump(), text);

    json.erase("a");
    // A key that is still there keeps its place, while the erased "a" returns at the end. The
    // invalid byte is written as U+FFFD.
    json.set("z", 0.1f).set("a", "\xFF").set("m", json["big"]);
    EXPECT_EQ(json.dump(), "{\"z\":0.1,\"m\":9223372036854775807,\"big\":9223372036854775807,\"a\":\"\uFFFD\"}");
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* text : {"", "{", "{\"a\":}", "[1] 2", "\"\xFF\"", "1e999", bottomless.c_str()})
        EXPECT_FALSE(Json::parse(text)) << std::string_view(text).substr(0, 10);
}

TEST(Json, ReadsNumbersLenientlyButNeverWrongly) {
    const Json json =
        Json::parse(R"([7, "7", 7.0, 7.5, "x", null, [7], 4294967303, 18446744073709551615, 1e300])").value();
    // Goes one past the end on purpose: index 10 gives the fallback. 4294967303 is 2^32 + 7 and
    // would pass for 7 if cut to 32 bits.
    for (size_t i = 0; i <= json.size(); ++i)
        EXPECT_EQ(json[i].asInt(-1), i < 3 ? 7 : -1) << i;
    EXPECT_EQ(json["no"][3]["such"].asString("fallback"), "fallback");
}

TEST(Random, RangesAreEvenAndLeaveOutTheirEnd) {
    RandomGenerator random(7);
    std::array<int, 3> counts{};
    // The values -1, 0 and 1 become indexes 0 to 2; a 2 would make at() throw.
    for (int i = 0; i < 30'000; ++i)
        ++counts.at(random.range(-1, 2) + 1);
    for (const int count : counts)
        EXPECT_NEAR(count, 10'000, 400);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace zentiq::platform
