#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

ENUM(Signal, Off, Green, Amber = 4, Red);

struct Crossing {
    Signal shown = Signal::Off;
    void Describe(Fields& fields) { FIELDS(shown); }
};

}  // namespace

// Members that another part of the program owns, as its own header would add them.
namespace level_crossing {
ENUM_MEMBERS(Signal, Flashing = 2, Barrier = 1 << 4);
}

namespace {

TEST(EnumMembers, JoinTheEnumerationAndAreConstantsOfItsType) {
    static_assert(std::is_same_v<decltype(level_crossing::Flashing), const Signal>);
    static_assert(static_cast<int>(level_crossing::Barrier) == 16);

    EXPECT_EQ(ToString(level_crossing::Flashing), "Flashing");
    EXPECT_EQ(ParseEnum<Signal>("barrier"), level_crossing::Barrier);
    EXPECT_EQ(ParseEnum<Signal>("Red"), Signal::Red) << "the members declared with the enumeration keep their numbers";
    EXPECT_EQ(static_cast<int>(Signal::Red), 5);
    EXPECT_EQ(EnumValues<Signal>(), (List<Signal>{Signal::Off, Signal::Green, Signal::Amber, Signal::Red,
                                                  level_crossing::Flashing, level_crossing::Barrier}));
    EXPECT_EQ(FromJson<Crossing>(Json::Parse(R"({"shown": "Flashing"})")).shown, level_crossing::Flashing);
}

TEST(EnumMembers, ANameOrNumberTakenByAnotherIsRefused) {
    EnumInfo info("Signal", "Off, Green");
    info.Add("Green = 1, Amber = 4");  // the same again, as a second file that includes the header adds it
    EXPECT_EQ(info.Members().size(), 3u);

    for (const char* clash : {"Green = 3", "Blue = 4", "Blue"}) {
        EXPECT_THROW(info.Add(clash), Error) << clash;
    }
    EXPECT_EQ(info.NameOf(4), "Amber");
    EXPECT_EQ(info.Members().size(), 3u);
}

}  // namespace
}  // namespace engine
