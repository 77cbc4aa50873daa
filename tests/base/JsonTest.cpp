/*
 * Checks JSON conversion on described structs: values go out through ToJson, come back through
 * FromJson or TryFromJson, and are compared. A Shelf brings together a base class, an enum, lists
 * and an optional. The other cases cover key matching, refused input and exact floats.
 */
#include <bit>
#include <random>

#include <gmock/gmock.h>

#include "base/Json.h"

namespace base {
namespace {

enum class Rarity { STANDARD, RARE };

struct Item {
    int id = 7;
    Rarity rarity = Rarity::STANDARD;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, rarity))

struct Shelf : Item {
    std::string name;
    float share = 0.5f;
    std::vector<Item> items;
    std::vector<bool> flags;
    std::optional<Item> spare;
};
// The base Item is listed so that its id and rarity are converted too, ahead of Shelf's own
// fields.
BOOST_DESCRIBE_STRUCT(Shelf, (Item), (name, share, items, flags, spare))

TEST(Json, WritesFieldsInDeclarationOrder) {
    Shelf shelf;
    shelf.name = "a\"b";
    shelf.items = {{1, Rarity::RARE}};
    shelf.flags = {true, false};
    const std::string text = ToJson(shelf);
    EXPECT_EQ(text, R"({"id":7,"rarity":0,"name":"a\"b","share":0.5,"items":[{"id":1,"rarity":1}],)"
                    R"("flags":[true,false],"spare":null})");
    // The structs have no operator==, so the round trip is compared as text.
    EXPECT_EQ(ToJson(FromJson<Shelf>(text)), text);
}

TEST(Json, MatchesKeysExactlyThenIgnoringCaseAndKeepsDefaults) {
    const auto shelf = FromJson<Shelf>(R"({"ID":1,"id":2,"Name":"x","unknown":[],"items":null})");
    EXPECT_EQ(shelf.id, 2);
    EXPECT_EQ(shelf.name, "x");
    EXPECT_EQ(shelf.share, 0.5f);
}

TEST(Json, RefusesBadTextAndNamesTheField) {
    const std::string nested = std::string(1000, '[') + std::string(1000, ']');
    // 3000000000 is past the int limit of 2147483647 and 1e60 past the largest float, about
    // 3.4e38; both must be refused, not wrapped or made infinite.
    for (const std::string text : {"", "null", "{", "[]", R"({"id":"1"})", R"({"id":1.5})", R"({"id":3000000000})",
                                   R"({"share":1e60})", nested.c_str()}) {
        EXPECT_FALSE(TryFromJson<Shelf>(text)) << text;
    }
    EXPECT_THAT([] { FromJson<Shelf>(R"({"items":[{},{"id":true}]})"); },
                testing::ThrowsMessage<JsonError>("items.1.id: expected a number"));
}

TEST(Json, FloatsComeBackBitForBit) {
    std::mt19937 random(1);
    std::vector<float> numbers{-0.0f, 0.1f, 16777216.0f};
    while (numbers.size() < 5000) numbers.push_back(std::uniform_real_distribution(-6.0f, 6.0f)(random));
    const auto read = FromJson<std::vector<float>>(ToJson(numbers));
    for (size_t i = 0; i < numbers.size(); ++i) {
        // -0.0f == 0.0f holds, so only the bits would show a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read[i]), std::bit_cast<std::uint32_t>(numbers[i]));
    }
}

}  // namespace
}  // namespace base
