/*
 * Parses short JSON texts into a map from an enum to a struct and checks the values that result,
 * or the message of the error thrown. Load hands the root to Into, which turns keys into Slot
 * members and fills each Gear through its Read.
 */
#include <gmock/gmock.h>

#include "engine/storage/Config.h"

namespace Engine {
namespace {

NAMED_ENUM(Slot, Head, Feet);

struct Gear {
    int Weight = 0;
    // Stays as it is when the key is absent; a list in the file replaces it and is not appended.
    std::vector<float> Bonuses{1.0f};

    void Read(ConfigReader& in) {
        in.Required("Weight", Weight);
        in.Optional("Bonuses", Bonuses);
        in.Check(Weight > 0, "Weight", "must be above 0");
    }
};

FlatMap<Slot, Gear> Load(std::string_view text) {
    FlatMap<Slot, Gear> gear;
    ConfigReader::Parse("gear.json", text, [&](ConfigReader& in) { in.Into(gear); });
    return gear;
}

TEST(Config, KeepsTheFilesOrderAndTheStructsDefaults) {
    const auto gear = Load(R"({"Feet": {"Weight": 2}, "Head": {"Weight": 1, "Bonuses": [2, 0.5]}})");
    // Feet comes after Head in Slot but first in the text, and the text's order wins.
    EXPECT_EQ(gear.begin()->first, Slot::Feet);
    EXPECT_THAT(gear.At(Slot::Feet).Bonuses, testing::ElementsAre(1.0f));
    EXPECT_THAT(gear.At(Slot::Head).Bonuses, testing::ElementsAre(2.0f, 0.5f));
}

TEST(Config, NamesTheFileTheEntryAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Head": {}})", "gear.json: Head.Weight: is missing"},
        {R"({"Head": {"Weight": 1, "Wieght": 1}})", "gear.json: Head.Wieght: is not a known key"},
        {R"({"Head": {"Weight": 0}})", "gear.json: Head.Weight: must be above 0"},
        {R"({"Head": {"Weight": 1.5}})", "gear.json: Head.Weight: must be a whole number"},
        {R"({"Head": {"Weight": 9999999999}})", "gear.json: Head.Weight: is too large"},
        {R"({"Head": {"Weight": 1, "Bonuses": [1, "2"]}})", "gear.json: Head.Bonuses[1]: must be a number"},
        {R"({"Tail": {"Weight": 1}})", "gear.json: Tail: \"Tail\" is not a member of Slot"},
        {R"({"Head": {"Weight": 1, "Weight": 2}})", "gear.json: Weight: is given twice"},
        {R"({"Head": )", "gear.json: parse error at line 1"}};
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { Load(text); }, testing::ThrowsMessage<AssetError>(testing::StartsWith(message)));
    }
}

} // namespace
} // namespace Engine
