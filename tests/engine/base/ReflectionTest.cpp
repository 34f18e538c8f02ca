/*
 * Exercises reflection through a small object graph: a Route holds nested stops, a map keyed by an
 * enum, an optional number and a reference to a polymorphic Cargo. The names given in the macros
 * are what JSON reading, cloning, field copying and calls by name work with. Further tests use the
 * same types to check which input is refused and how an error names the place. The last test
 * covers plain Json values.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

// The values are None 0, none 1, Loud 5, Louder 6, Shift 16 and Low -2, while Alias shares 5 with
// Loud, so a member's value cannot be taken for its position.
ENUM(Tone, None, none, Loud = 5, Louder, Shift = 1 << 4, Alias = Loud, Low = -2, );

struct Stop {
    Vec3 at;
    List<Stop> detours;
    void Describe(Fields& fields) { FIELDS(at, detours); }
};

struct Cargo : Object {
    int weight = 0;
    void Describe(Fields& fields) override { FIELDS(weight); }
};

struct Livestock : Cargo {};
REGISTER_CLASS(Livestock);

struct Route : Object {
    NESTED_ENUM(Pace, Slow, Fast);

    Pace pace = Pace::Slow;
    List<Stop> stops;
    OrderedMap<Tone, float> volumes;
    std::optional<int64_t> fare;
    Ref<Cargo> cargo;

    void Describe(Fields& fields) override { FIELDS(pace, stops, volumes, fare, cargo); }
    void DescribeMethods(Methods& methods) override { METHOD(SetPace); }
    void SetPace(Pace value) { pace = value; }
};

TEST(Enum, NamesAndNumbersConvertBothWays) {
    const std::pair<const char*, Tone> cases[] = {
        {"None", Tone::None},   {"none", Tone::none},  {"NONE", Tone::None}, {"louder", Tone::Louder},
        {"Shift", Tone::Shift}, {"Alias", Tone::Loud}, {"Low", Tone::Low},   {"99", Tone{99}}};
    // An exact match comes before one that ignores case: "none" gives its own member, while "NONE"
    // fits neither exactly and gives None, the first declared.
    for (const auto& [text, tone] : cases) EXPECT_EQ(ParseEnum<Tone>(text), tone) << text;
    EXPECT_EQ(ToString(Tone::Alias), "Loud");
    EXPECT_EQ(ToString(Tone{99}), "99");
    EXPECT_FALSE(TryParseEnum<Tone>("Quiet"));
}

TEST(Reflection, NestedValuesSurviveJsonAndCloning) {
    // The fare is 2^53 + 1, which a double cannot hold, so it must stay an integer all the way.
    // The unknown "extra" is ignored because this reading is not strict.
    const auto route = FromJson<Ref<Route>>(Json::Parse(R"({"pace": "fast", "stops": [{"detours": [{"at": [1, 2, 3]}]}],
        "volumes": {"Loud": 0.1}, "fare": 9007199254740993, "cargo": {"class": "Livestock", "weight": 4}, "extra": 1})"));
    for (const Ref<Route>& copy : {Clone(route), FromJson<Ref<Route>>(Json::Parse(ToJson(route).Dump()))}) {
        EXPECT_EQ(copy->pace, Route::Pace::Fast);
        EXPECT_EQ(copy->stops[0].detours[0].at, Vec3(1, 2, 3));
        EXPECT_EQ(copy->volumes[Tone::Loud], 0.1f);
        EXPECT_EQ(copy->fare, 9007199254740993);
        EXPECT_TRUE(copy->cargo.IsExactly<Livestock>());
        EXPECT_EQ(copy->cargo->weight, 4);
        // The cargo must be a new object, not a second reference to the first one.
        EXPECT_NE(copy->cargo, route->cargo);
    }
}

TEST(Reflection, ABadValueNamesItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"stops": [{}, {"at": [1, 2]}]})", "stops.1.at: expected 3 numbers"},
        {R"({"pace": "Gallop"})", "pace: Pace has no member"},
        {R"({"cargo": {"class": "Entity"}})", "cargo: no class"},
        {R"({"cargo": {"wieght": 1}})", "cargo.wieght: there is no such field"}};
    JsonReader reader;
    // Strict reading turns the misspelt "wieght" into an error.
    reader.strict = true;
    for (const auto& [json, message] : cases) {
        try {
            reader.ReadFields(Fields::Of(*New<Route>()), Json::Parse(json));
            ADD_FAILURE() << json;
        } catch (const FieldError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST(Reflection, SharedFieldsAreCopiedByNameAndAMismatchIsRefused) {
    const auto route = New<Route>();
    route->pace = Route::Pace::Fast;
    route->stops = {Stop{.at = {1, 2, 3}}};
    route->fare = 12;
    struct Ticket {
        Route::Pace pace = Route::Pace::Slow;
        std::optional<int64_t> fare;
        List<Stop> stops;
        int fareInCents = 0;
    } ticket;
    Fields shared;
    shared.Add("pace", ticket.pace);
    shared.Add("fare", ticket.fare);
    shared.Add("stops", ticket.stops);
    // The shared fields refer to ticket's members, so the copy writes straight into ticket. Each
    // field of the target must exist in the source, while Route's volumes and cargo, which the
    // target does not ask for, are passed over.
    CopyFields(Fields::Of(std::as_const(*route)), shared);
    EXPECT_EQ(ticket.pace, Route::Pace::Fast);
    EXPECT_EQ(ticket.fare, 12);
    EXPECT_EQ(ticket.stops[0].at, Vec3(1, 2, 3));

    Fields missing;
    missing.Add("fareInCents", ticket.fareInCents);
    EXPECT_THROW(CopyFields(Fields::Of(*route), missing), Error);
    Fields mistyped;
    // Route has this name too, but as a Pace and not an int.
    mistyped.Add("pace", ticket.fareInCents);
    EXPECT_THROW(CopyFields(Fields::Of(*route), mistyped), Error);
}

TEST(Reflection, ClassesAndMethodsAreFoundByName) {
    EXPECT_TRUE(Classes::Create<Cargo>("Livestock"));
    EXPECT_TRUE(Classes::Find<Cargo>("Livestock"));
    EXPECT_FALSE(Classes::Find<Route>("Livestock"));
    EXPECT_FALSE(Classes::Create<Cargo>("Unicorn"));

    const Ref<Route> route = New<Route>();
    EXPECT_FALSE(Methods::Call(*route, "Halt"));
    // The argument arrives as text and is converted to a Pace.
    EXPECT_TRUE(Methods::Call(*route, "SetPace", "Fast"));
    EXPECT_EQ(route->pace, Route::Pace::Fast);
}

TEST(Json, KeepsOrderAndRefusesDamage) {
    const Json json = Json::Parse(R"({"z": 1, "a": [true, "x", 0.5]})");
    EXPECT_EQ(json.Dump(), R"({"z":1,"a":[true,"x",0.5]})");
    EXPECT_THROW(json["missing"], Error);
    EXPECT_THROW(json["a"][3], Error);
    EXPECT_THROW(json["a"][2].AsInt(), Error);
    // A hundred thousand open brackets must end in an Error and not in an exhausted stack.
    for (const std::string& damaged : {std::string("{\"a\": "), std::string(), std::string(100000, '[')}) {
        EXPECT_THROW(Json::Parse(damaged, "level.json"), Error);
        EXPECT_TRUE(Json::TryParse(damaged).IsNull());
    }
}

}  // namespace
}  // namespace engine
