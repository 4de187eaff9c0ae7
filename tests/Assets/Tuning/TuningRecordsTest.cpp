/*
 * Checks the tuning records and the reader that fills them from JSON. A record lists its members
 * in a Fields template, and any visitor with matching Field and Record functions can walk that
 * list: the reader uses it to fill members, and the Collector here uses it to note paths and
 * values. The first tests compare whole records through the Collector, and the later ones feed
 * good and bad JSON to RecordReader. Reading does not stop at a bad field: the default stays, an
 * error naming file and path is returned, and the other fields are still read.
 */
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Assets/scripts/Tuning/InputData.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Assets/scripts/Tuning/RecordReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace Game::Data;

namespace
{
// Walks a record's field list like the reader does and notes each field's path and value.
struct Collector
{
    // Path of the record being walked, ending in a dot, and empty at the top level. Door inside
    // StunDuration is noted as StunDuration.Door, the same form the reader uses in its errors.
    std::string prefix;
    // Kept in the order in which Fields visits the members, so the comparisons below also fix that
    // order.
    std::vector<std::pair<std::string, double>> fields;
    // Paths that are also in `fields` with the value 1 or 0. The list is needed to author them as
    // true or false, since the reader refuses a number for a bool.
    std::vector<std::string> bools;

    // The two unnamed floats take the limits that a record may pass along with a field. They are
    // ignored here, so a value is noted even when it is out of range.
    void Field(const char* name, float& v, float = 0.f, float = 0.f)
    {
        fields.emplace_back(prefix + name, v);
    }
    void Field(const char* name, bool& v)
    {
        fields.emplace_back(prefix + name, v ? 1.0 : 0.0);
        bools.push_back(prefix + name);
    }
    template <class R> void Record(const char* name, R& r)
    {
        // A separate collector walks the inner record under the longer prefix, and its results are
        // appended, so the inner fields sit where the record itself was visited.
        Collector nested{prefix + name + ".", {}, {}};
        r.Fields(nested);
        fields.insert(fields.end(), nested.fields.begin(), nested.fields.end());
        bools.insert(bools.end(), nested.bools.begin(), nested.bools.end());
    }
};

// Takes a copy because Fields needs members it can change, which also allows a temporary such as
// Stun{}.
template <class R> std::vector<std::pair<std::string, double>> FieldsOf(R record)
{
    Collector c;
    record.Fields(c);
    return c.fields;
}

// The order is that of the Fields list in Stun and Invulnerability, and a new obstacle kind has to
// be added at the same position here.
const std::vector<std::string> ObstacleKinds = {"Default",      "Ball",   "Bridge", "Door",
                                                "ConveyorBelt", "Hammer", "Crane",  "GlassWall",
                                                "GlassBall",    "Bouee",  "Jumper", "CanonBlast"};
} // namespace

TEST(TuningRecords, FreshRecordsCarryTheDefaults)
{
    using Fields = std::vector<std::pair<std::string, double>>;
    Fields stun, invulnerability;
    for (const auto& k : ObstacleKinds)
    {
        stun.emplace_back(k, 1.0);
        invulnerability.emplace_back(k, k == "Default" ? 0.0 : 1.0);
    }
    EXPECT_EQ(FieldsOf(Stun{}), stun);
    EXPECT_EQ(FieldsOf(Invulnerability{}), invulnerability);

    // A hit without an obstacle stuns for 1 s and leaves no invulnerability.
    MovementData m;
    EXPECT_FLOAT_EQ(m.StunDuration.Default, 1.f);
    EXPECT_FLOAT_EQ(m.InvulnerabilityDuration.Default, 0.f);

    // The members are floats and are compared exactly as doubles. 19.2 has no exact float, so the
    // expected value must take the same rounding before it is compared; whole numbers and 1.5 do
    // not need it.
    const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    Fields movement = {
        {"BaseSpeed", 6}, {"Speeder.SpeedDown", -2}, {"Speeder.SpeedUp", 3}, {"StunVelocity", 0}};
    for (const auto& k : ObstacleKinds)
        movement.emplace_back("StunDuration." + k, 1.0);
    for (const auto& k : ObstacleKinds)
        movement.emplace_back("InvulnerabilityDuration." + k, k == "Default" ? 0.0 : 1.0);
    movement.insert(movement.end(), {{"Boost.AdditionalSpeed", 5},
                                     {"Boost.Duration", 1.5},
                                     {"FinishMode.MaxSpeed", 30},
                                     {"FinishMode.DecelerationLength", 5}});
    EXPECT_EQ(FieldsOf(MovementData{}), movement);

    EXPECT_EQ(FieldsOf(BotBehaviourData{}), (Fields{{"EloAtLeast", 0},
                                                    {"IsWaitingForPlayer", 0},
                                                    {"IsCatchingUpForPlayer", 0},
                                                    {"PrecisionOnTargets", 1},
                                                    {"FireRate", 1},
                                                    {"FireCoolDownDuration", 1},
                                                    {"ReactionTime", 1},
                                                    {"BoostChance", 1},
                                                    {"CanTouchPlayerTarget", 0},
                                                    {"PrecisionOnPlayerTargets", 1}}));
    EXPECT_EQ(FieldsOf(InputData{}), (Fields{{"AlphaNeutreRace", f(-10.75)},
                                             {"AlphaNeutreFinal", 0},
                                             {"BetaNeutreRace", f(19.2)},
                                             {"BetaNeutreFinal", 8},
                                             {"XNeutreRace", f(-0.28)},
                                             {"XNeutreFinal", 0},
                                             {"YNeutreRace", f(0.55)},
                                             {"YNeutreFinal", f(0.2)},
                                             {"LambdaAngle", f(0.45)},
                                             {"MuAngle", f(0.45)}}));
}

namespace
{
// Authors every field of R with a distinct value and checks each lands in the member of that name.
template <class R> void ExpectEveryFieldReadsIntoItsMember(const char* file)
{
    // Walks a default record first to learn the paths, so a field added to R is covered without a
    // change here.
    Collector c;
    R defaults;
    defaults.Fields(c);
    const auto& fields = c.fields;
    nlohmann::json doc = nlohmann::json::object();
    std::map<std::string, double> authored;
    // The value depends on the position: the first field gets 0.02 if it is a number, and the last
    // of the 32 movement fields gets 0.33. No two numbers in a record are alike, and all of them
    // stay below 1.
    for (size_t i = 0; i < fields.size(); ++i)
    {
        const std::string& path = fields[i].first;
        const bool isBool = std::find(c.bools.begin(), c.bools.end(), path) != c.bools.end();
        // Flip bools; give numbers a value no default has (within every field's range).
        const double value = isBool ? 1.0 - fields[i].second : 0.01 * static_cast<double>(i + 2);
        nlohmann::json* node = &doc;
        std::string rest = path;
        // Goes one object deeper for each dot, and the json operator[] creates what is not there
        // yet. For StunDuration.Door the node moves to StunDuration and `rest` ends as Door.
        for (size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1))
            node = &(*node)[rest.substr(0, dot)];
        if (isBool)
            (*node)[rest] = value != 0.0;
        else
            (*node)[rest] = value;
        authored[path] = value;
    }
    R record;
    EXPECT_TRUE(RecordReader::Read(file, doc.dump(), record).empty());
    // The authored double is narrowed to float and widened again, as happens to it in the member.
    // One member listed under two names would fail here, because the later value overwrites the
    // earlier.
    for (const auto& [path, value] : FieldsOf(record))
        EXPECT_DOUBLE_EQ(value, static_cast<double>(static_cast<float>(authored[path])))
            << file << " " << path;
}
} // namespace

TEST(TuningRecords, EveryAuthoredFieldReachesItsOwnMember)
{
    ExpectEveryFieldReadsIntoItsMember<MovementData>("Movement.json");
    ExpectEveryFieldReadsIntoItsMember<BotBehaviourData>("Bot.json");
    ExpectEveryFieldReadsIntoItsMember<InputData>("Input.json");
}

TEST(RecordReader, MissingFieldsKeepTheirDefaults)
{
    MovementData m;
    const auto errors =
        RecordReader::Read("Data/M.json", R"({"BaseSpeed": 7, "StunDuration": {"Door": 2.5}})", m);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(m.BaseSpeed, 7.f);
    EXPECT_FLOAT_EQ(m.StunDuration.Door, 2.5f);
    EXPECT_FLOAT_EQ(m.StunDuration.Bridge, 1.f);
    EXPECT_FLOAT_EQ(m.InvulnerabilityDuration.Default, 0.f);
    EXPECT_FLOAT_EQ(m.Boost.Duration, 1.5f);
}

TEST(RecordReader, BadDataNamesTheFileAndFieldAndKeepsTheDefault)
{
    struct Case
    {
        const char* text;
        const char* expectedError;
    };
    // Each text has a single fault and must give a single error. The misspelt Dor is reported as
    // unknown and leaves Door at 1, and the text cut off after BaseSpeed 7 leaves 6, since nothing
    // is taken from a document that does not parse.
    const Case cases[] = {
        {R"({"BaseSpeed": "fast"})", "Data/M.json: field \"BaseSpeed\" must be a number"},
        {R"({"StunDuration": {"Door": -1}})", "Data/M.json: field \"StunDuration.Door\" is -1, outside"},
        {R"({"StunDuration": {"Dor": 2}})",
         "Data/M.json: field \"StunDuration.Dor\" is not a field of this record"},
        {R"({"Boost": 3})", "Data/M.json: field \"Boost\" expected an object"},
        {R"({"BaseSpeed": 1e300})", "Data/M.json: field \"BaseSpeed\" is 1e+300, outside"},
        {R"({"BaseSpeed": 7,)", "Data/M.json: not valid JSON"},
        {R"([1, 2])", "Data/M.json: expected an object"},
    };
    for (const Case& c : cases)
    {
        MovementData m;
        const auto errors = RecordReader::Read("Data/M.json", c.text, m);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // With position 0, rfind only tests whether the message starts with the expected text, so
        // the limits or parser details after it may vary.
        EXPECT_EQ(errors[0].rfind(c.expectedError, 0), 0u) << errors[0];
        EXPECT_FLOAT_EQ(m.BaseSpeed, 6.f) << c.text;
        EXPECT_FLOAT_EQ(m.StunDuration.Door, 1.f) << c.text;
        EXPECT_FLOAT_EQ(m.Boost.AdditionalSpeed, 5.f) << c.text;
    }

    BotBehaviourData b;
    // The errors follow the order of the record's fields, not that of the text: PrecisionOnTargets
    // comes second in the JSON but is reported first.
    const auto errors =
        RecordReader::Read("Data/B.json", R"({"CanTouchPlayerTarget": 1, "PrecisionOnTargets": 1.5})", b);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Data/B.json: field \"PrecisionOnTargets\" is 1.5, outside [0, 1]");
    EXPECT_EQ(errors[1], "Data/B.json: field \"CanTouchPlayerTarget\" must be true or false");
    EXPECT_FALSE(b.CanTouchPlayerTarget);
    EXPECT_FLOAT_EQ(b.PrecisionOnTargets, 1.f);
}

namespace
{
// A minimal record for the 32-bit integer path. Its default of 7 appears in none of the inputs, so
// an untouched member is easy to tell.
struct Counted
{
    int32_t Count = 7;
    template <class V> void Fields(V& v) { v.Field("Count", Count); }
};
} // namespace

TEST(RecordReader, IntegersMustBeWholeAndFitIn32Bits)
{
    // The large values are those a careless conversion would let through: 4294967296 cut to 32
    // bits is 0, and 18446744073709551615 read as a signed 64-bit number is -1. 2147483648 is one
    // above the largest allowed.
    for (const char* bad : {R"({"Count": 1.5})", R"({"Count": 4294967296})", R"({"Count": "3"})",
                            R"({"Count": 2147483648})", R"({"Count": 18446744073709551615})"})
    {
        Counted c;
        EXPECT_EQ(RecordReader::Read("Data/C.json", bad, c),
                  (std::vector<std::string>{"Data/C.json: field \"Count\" must be a 32-bit integer"}))
            << bad;
        EXPECT_EQ(c.Count, 7);
    }
    Counted c;
    EXPECT_TRUE(RecordReader::Read("Data/C.json", R"({"Count": -2147483648})", c).empty());
    // Written as a subtraction because 2147483648 does not fit in an int, so the smallest value
    // cannot be formed by negating that literal as an int.
    EXPECT_EQ(c.Count, -2147483647 - 1);
}

namespace
{
// A record with one list of numbers, whose single default element shows whether a refused array
// left anything behind.
struct Rates
{
    std::vector<double> Values = {1};
    template <class V> void Fields(V& v) { v.Field("Values", Values); }
};
} // namespace

TEST(RecordReader, NumberArraysTakeOnlyFiniteNumbers)
{
    // One bad element refuses the whole array: [2, "3"] must not leave the 2 in Values.
    for (const char* bad : {R"({"Values": [2, "3"]})", R"({"Values": 3})", R"({"Values": [2, null]})"})
    {
        Rates r;
        EXPECT_EQ(
            RecordReader::Read("Data/R.json", bad, r),
            (std::vector<std::string>{"Data/R.json: field \"Values\" must be an array of finite numbers"}))
            << bad;
        EXPECT_EQ(r.Values, std::vector<double>{1}) << bad;
    }
    Rates r;
    // A good array replaces the default instead of being appended to it, and no limits apply to
    // its numbers.
    EXPECT_TRUE(RecordReader::Read("Data/R.json", R"({"Values": [0.5, 200, -3]})", r).empty());
    EXPECT_EQ(r.Values, (std::vector<double>{0.5, 200, -3}));
}

TEST(RecordReader, ListsReadEachEntryOverTheDefaultsAndNameTheEntry)
{
    std::vector<BotBehaviourData> list;
    const auto errors = RecordReader::ReadList(
        "Data/L.json", R"([{"EloAtLeast": 0.2}, {"EloAtLeast": 0.6, "FireRate": false}, 4])", list);
    // The entry 4 is no record but still takes up a place with default values, so positions in the
    // list match those in the file and in the error paths.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0].EloAtLeast, 0.2f);
    EXPECT_FLOAT_EQ(list[1].EloAtLeast, 0.6f);
    // The wrong type costs this entry only its FireRate; its EloAtLeast was read as usual.
    EXPECT_FLOAT_EQ(list[1].FireRate, 1.f);
    EXPECT_FLOAT_EQ(list[2].EloAtLeast, 0.f);
    EXPECT_EQ(errors, (std::vector<std::string>{"Data/L.json: field \"[1].FireRate\" must be a number",
                                                "Data/L.json: field \"[2]\" expected an object"}));

    // The list still holds the three records from above. A document that is no array must empty
    // it, so old entries cannot pass for new ones.
    EXPECT_EQ(RecordReader::ReadList("Data/L.json", R"({"EloAtLeast": 0})", list),
              (std::vector<std::string>{"Data/L.json: expected an array of records"}));
    EXPECT_TRUE(list.empty());
}

namespace
{
// Adds a text field and a nested record, so that paths with several levels can be checked.
struct Named
{
    std::string Name = "none";
    Counted Inner;
    template <class V> void Fields(V& v)
    {
        v.Field("Name", Name);
        v.Record("Inner", Inner);
    }
};
} // namespace

TEST(RecordReader, NodesOfAParsedDocumentNameTheirPathAndMayIgnoreUnknownFields)
{
    const nlohmann::json doc =
        nlohmann::json::parse(R"({"List": [{"Name": 3, "Inner": {"Count": 2, "Extra": 1}, "Other": 0},
                                                                  {"Name": "B", "Inner": {"Count": true}}]})");
    Named first;
    // The third argument is put in front of every path, which lets a caller who has already parsed
    // the document say where the node came from. Unknown names are reported after the known fields
    // of the same record, so Inner.Extra comes before Other.
    EXPECT_EQ(
        RecordReader::ReadNode("Data/T.json", doc["List"][0], "List[0]", first),
        (std::vector<std::string>{"Data/T.json: field \"List[0].Name\" must be a string",
                                  "Data/T.json: field \"List[0].Inner.Extra\" is not a field of this record",
                                  "Data/T.json: field \"List[0].Other\" is not a field of this record"}));
    EXPECT_EQ(first.Name, "none");
    EXPECT_EQ(first.Inner.Count, 2);

    // Ignore also holds for the nested record, as Extra is no longer reported. A known field of
    // the wrong type still is.
    Named quiet;
    EXPECT_EQ(RecordReader::ReadNode("Data/T.json", doc["List"][0], "List[0]", quiet,
                                     RecordReader::UnknownFields::Ignore),
              std::vector<std::string>{"Data/T.json: field \"List[0].Name\" must be a string"});

    // A JSON true is not taken as the integer 1, and the Name beside it is still read.
    Named second;
    EXPECT_EQ(
        RecordReader::ReadNode("Data/T.json", doc["List"][1], "List[1]", second),
        std::vector<std::string>{"Data/T.json: field \"List[1].Inner.Count\" must be a 32-bit integer"});
    EXPECT_EQ(second.Name, "B");
    EXPECT_EQ(second.Inner.Count, 7);
}
