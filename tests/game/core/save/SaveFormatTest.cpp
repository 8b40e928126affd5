/*
 * Pins down the save format from both sides: the exact text that the writer gives, and what the
 * reader accepts, skips, carries over or refuses. Small helpers wrap a value in a file with one
 * key and tag, so that most tests deal with the value alone. Keys other than the record's pass
 * from the reader to the writer as text, which is why they are held to strict JSON while the
 * record itself may be looser. The last test limits the memory that reading takes, using
 * HeapPeakDuring.
 */
#include <gmock/gmock.h>

#include "game/core/save/HeapPeak.h"
#include "game/core/save/SaveReader.h"
#include "game/core/save/SaveRecords.h"
#include "game/core/save/SaveWriter.h"

namespace MyScript {
namespace {

using testing::HasSubstr;

template <class Record>
std::string Write(const Record& record) {
    return SaveWriter::FileText("Key", "Tag", record);
}

template <class Record>
Record Read(std::string_view value) {
    const std::string text = fmt::format(R"({{"Key":{{"__type":"Tag","value":{}}}}})", value);
    return SaveReader(text, "Key").Read("Tag", Record{});
}

// Seven digits are used if they read back as the same float, and nine if not. 0.1 needs only
// seven, but 12345678 would become 1.234568E+07 and so gets nine. The exponent form starts at
// seven digits' worth of size, so 9999999 is plain and 2e7 is not, and below 0.0001 for small
// numbers.
TEST(SaveFormat, WritesFloatsWithSevenDigitsOrNineAndReadsThemBack) {
    const struct {
        float value;
        std::string text;
    } cases[] = {
        {0.1f, "0.1"},
        {100.0f, "100"},
        {-12.5f, "-12.5"},
        {1.00000012f, "1.00000012"},
        {2e7f, "2E+07"},
        {9999999.0f, "9999999"},
        {12345678.0f, "12345678"},
        {1.5e20f, "1.5E+20"},
        {1e-5f, "1E-05"},
        {1e-4f, "0.0001"},
        {std::numeric_limits<float>::max(), "3.40282347E+38"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_THAT(Write(SavedVector2{value}), HasSubstr("\"x\" : " + text + ",\n"));
        EXPECT_EQ(Read<SavedVector2>("{\"x\":" + text + "}").X, value);
    }
    // JSON has no way to write these two, so they are saved as the default would be.
    EXPECT_EQ(Write(SavedVector2{std::nanf(""), -Engine::Infinity}), Write(SavedVector2{}));
}

TEST(SaveFormat, LaysOutStringsTimesNestedObjectsAndEmptyListsToTheByte) {
    // Mixes what has to be escaped with what passes through. Typographic quotes get a backslash
    // like straight ones, because the reader takes them as the ends of a string too. The slash is
    // escaped as well, while the control character \x01 and the Vietnamese letters are written
    // raw.
    ServerData record{.PlayerName = "\"a/b\\ \u201cĐức\u201d\t\n\x01"};
    record.EndlessGameModeEntry.LastLeaderboardUpdateTime = Engine::LocalTime{};

    const std::string text = Write(record);
    // An empty list keeps an indented blank line between its brackets, and a time is an object
    // with its ticks.
    EXPECT_THAT(text, testing::EndsWith("\t\t\t\"PlayerName\" : \"\\\"a\\/b\\\\ \\\u201cĐức\\\u201d\\t\\n\x01\",\n"
                                        "\t\t\t\"EndlessGameModeEntry\" : {\n"
                                        "\t\t\t\t\"Rank\" : 0,\n"
                                        "\t\t\t\t\"PlayerName\" : \"\",\n"
                                        "\t\t\t\t\"Score\" : 0,\n"
                                        "\t\t\t\t\"LastLeaderboardUpdateTime\" : {\n"
                                        "\t\t\t\t\t\"ticks\" : 621355968000000000\n"
                                        "\t\t\t\t}\n"
                                        "\t\t\t},\n"
                                        "\t\t\t\"EndlessGameModeEntries\" : [\n"
                                        "\t\t\t\t\n"
                                        "\t\t\t]\n"
                                        "\t\t}\n\t}\n}"));
    // Reading and writing again must give the same bytes, so the escapes are undone exactly.
    EXPECT_EQ(Write(SaveReader(text, "Key").Read("Tag", ServerData{})), text);
}

TEST(SaveFormat, SkipsUnknownPropertiesAndKeepsDefaultsForMissingOnes) {
    // The skipped property holds a bracket inside a string, which must not be taken for the end of
    // its list. The missing level becomes 1, the default of its field, and not 0.
    const auto cards = Read<PowerupCardData>(R"({"Later": [{"a": "]"}], "Stats": [{"Type": 7, "Quantity": 3}]})");
    EXPECT_EQ(cards.CardQuantityLevel, 1);
    EXPECT_THAT(cards.Stats, testing::ElementsAre(testing::FieldsAre(PowerupType{7}, 3, 0, false)));

    // Null stands for an empty list or string here, and below for an object with its defaults,
    // even as an element of a list. Numbers and the rows of some other lists refuse it.
    EXPECT_TRUE(Read<QuestData>(R"({"Stats": null})").Stats.empty());
    EXPECT_EQ(Read<ServerData>(R"({"PlayerName": null})").PlayerName, "");

    const auto online = Read<ServerData>(R"({"EndlessGameModeEntry": null, "EndlessGameModeEntries": [null]})");
    EXPECT_EQ(online.EndlessGameModeEntry.LastLeaderboardUpdateTime, EarliestTime);
    EXPECT_EQ(online.EndlessGameModeEntries.at(0).LastLeaderboardUpdateTime, EarliestTime);
    // Typographic quotes may enclose names as well as values, and line ends of two characters
    // count as white space.
    EXPECT_EQ(Read<ServerData>("{\r\n\u201cPlayerName\u201d : \u201cAn\u201d}").PlayerName, "An");
}

TEST(SaveFormat, DecodesUnicodeEscapesAndRefusesBrokenOnes) {
    const struct {
        std::string_view written;
        std::string_view read;
    } cases[] = {
        {R"(caf\u00e9)", "café"},
        {R"(\u00C9T\u00C9)", "ÉTÉ"},
        {R"(\ud83d\ude00 \uD83D\uDE00)", "😀 😀"},
        {R"(\u0041\u005c\u0022\u002f\u201d)", "A\\\"/\u201d"},
        {R"(\u0000)", {"\0", 1}},
    };
    for (const auto& [written, read] : cases) {
        const auto record = Read<ServerData>(fmt::format(R"({{"Player\u004eame": "{}"}})", written));
        EXPECT_EQ(record.PlayerName, read) << written;
        // What was decoded must also survive being written. The zero character is the hard one,
        // since a string that ended at it would come back empty. That is also why its expected
        // value gives a length of 1.
        EXPECT_EQ(SaveReader(Write(record), "Key").Read("Tag", ServerData{}).PlayerName, read) << written;
    }
    // A lone or reversed half of a pair, and fewer than four digits.
    for (const std::string_view broken : {R"(\ud83d)", R"(\ud83d!)", R"(\ude00\ud83d)", R"(\ud83d\u0041)",
                                          R"(\ud83d\ude0)", R"(\u00e)", R"(\u00eg)", R"(\u-0e9)", R"(\u+0e9)"}) {
        // The two with a sign matter because common number parsers would accept "-0e9" or "+0e9"
        // as hexadecimal.
        EXPECT_THROW(Read<ServerData>(fmt::format(R"({{"PlayerName": "{}"}})", broken)), SaveFormatError) << broken;
    }
}

/// The record's player name, what the file will carry over to the next save, and what it says it will not.
using Reading = std::tuple<std::string, std::string, std::vector<std::string>>;

// Turns a refusal into an ordinary value, so one table can hold files that are read and files that
// are not.
Reading ReadNameAndOtherKeys(std::string_view file) {
    try {
        const SaveReader reader(file, "Key");
        return {reader.Read("Tag", ServerData{}).PlayerName, reader.OtherKeys(), reader.DroppedKeys()};
    } catch (const SaveFormatError& error) {
        return {fmt::format("refused: {}", error.what()), "", {}};
    }
}

TEST(SaveFormat, ReadsTheFirstRecordOfItsKeyWhateverStandsAroundIt) {
    const std::string record = R"({"__type":"Tag","value":{"Later": hello, "PlayerName":"An"}})";
    const std::string other = R"({"__type":"Tag","value":{"PlayerName":"Bo"}})";
    const struct {
        std::string file;
        std::vector<std::string> dropped;
    } cases[] = {
        {"\xEF\xBB\xBF{\"Key\":" + record + "}", {}},
        {"{\"Key\":" + record + "} and then {\"Key\": " + other, {}},
        {"{\"Key\":" + record + ",\"Key\":" + other + "}", {R"(a second "Key", since the first is the one read)"}},
        {"{\"Key\":" + record + ",\"K\\u0065y\":" + other + "}",
         {R"(a second "K\u0065y", since the first is the one read)"}},
    };
    for (const auto& [file, dropped] : cases) {
        EXPECT_EQ(ReadNameAndOtherKeys(file), Reading("An", "", dropped)) << file;
    }
}

TEST(SaveFormat, KeepsTheRecordWhateverCannotBeReadAfterIt) {
    const std::string record = R"("Key":{"__type":"Tag","value":{"PlayerName":"An"}})";
    // Tells where reading stopped. If a value is complete and the break comes after it, the
    // message says what follows that key. If the break is inside a value, it names that key and
    // what follows it.
    const auto brokenAfter = [](std::string_view where, std::string_view why) {
        return fmt::format("{}, which cannot be read: {}", where, why);
    };
    const struct {
        std::string file;
        Reading read;
    } cases[] = {
        {"{" + record + R"(,"Note":{"\ud800":1}})", {"An", "", {R"("Note", which is not valid JSON)"}}},
        {R"({"Key":{"__type":"Tag","value":{"PlayerName":"An"},"\ud800x":1}})", {"An", "", {}}},
        {R"({"Key":{"__type":"Tag","value":{"\ud800":{"\udc00":1},"PlayerName":"An"}}})", {"An", "", {}}},
        // Typographic quotes may close a string, so the rest of it breaks the grammar between keys or inside one.
        {"{" + record + ",\"Note\":\"a \u201cquoted\u201d word\"}",
         {"An",
          "",
          {R"("Note", which is not valid JSON)", brokenAfter(R"(whatever follows "Note")", R"(a "}" is missing)")}}},
        {"{" + record + ",\"Kept\":1,\"Notes\":[\"a \u201cquoted\u201d word\"],\"Later\":2}",
         {"An", ",\n\t\"Kept\":1", {brokenAfter(R"("Notes" and whatever follows it)", R"(a "]" is missing)")}}},
        {"{" + record + R"(,"Kept":1,"Note":[1,2)",
         {"An", ",\n\t\"Kept\":1", {brokenAfter(R"("Note" and whatever follows it)", R"(a "]" is missing)")}}},
        {"{" + record + R"(,"No)", {"An", "", {brokenAfter(R"(whatever follows "Key")", "it ends inside a string")}}},
        {"{" + record, {"An", "", {brokenAfter(R"(whatever follows "Key")", R"(a "}" is missing)")}}},
        // What the record uses, and whatever stands before it, still cost the record.
        {R"({"Key":{"__type":"Tag","value":{"PlayerName":"\ud800"}},"Note":1})",
         {R"(refused: a string holds a broken \u escape)", "", {}}},
        {R"({"Key":{"__type":"Tag","value":{"PlayerName":"An"})", {R"(refused: a "}" is missing)", "", {}}},
        {"{\"Note\":\"a \u201cquoted\u201d word\"," + record + "}", {R"(refused: a "}" is missing)", "", {}}},
    };
    // Keys completed before a break are kept and those after it are lost: "Kept" is carried over
    // while "Later" is not. A value that is only invalid, with its brackets in order, costs just
    // its own key, and reading goes on behind it.
    for (const auto& [file, read] : cases) {
        EXPECT_EQ(ReadNameAndOtherKeys(file), read) << file;
    }
}

TEST(SaveFormat, CarriesOverOnlyTheOtherKeysThatAreValidJson) {
    const std::string record = R"("Key" : {"__type":"Tag","value":{"PlayerName":"An"}})";
    for (const std::string_view valid : {
             R"("Note" : [1, -0.5e+3, 0, -0, 1E-7, 2.50, true, false, null, {}, [], ""])",
             R"("Note":{"a" : "caf\u00e9 é \ud83d\ude00 \/\"\\\b\f\n\r\t", "b": {"c": [[]]}})",
             R"("N\u00f6te"   :	"")",
         }) {
        // The other key stands before the record here and after it in the loop below, so both
        // places are covered. It must come back byte for byte, odd spacing included, behind a
        // comma and a line break that let the writer append it to the record.
        const std::string file = fmt::format("{{{},\n{}}}", valid, record);
        EXPECT_EQ(ReadNameAndOtherKeys(file), Reading("An", fmt::format(",\n\t{}", valid), {})) << file;
    }
    // Bare words that are not JSON's, and strings that are not: a wrong escape, a raw control character, broken
    // UTF-8 (an overlong sequence, half of a pair), the quotes that the game's own strings may use.
    for (const std::string_view invalid : {
             R"("Note" : hello)",
             R"("Note" : 01)",
             R"("Note" : 1.)",
             R"("Note" : .5)",
             R"("Note" : -)",
             R"("Note" : +1)",
             R"("Note" : 1e)",
             R"("Note" : tru)",
             R"("Note" : [nan])",
             R"("Note" : 0x10)",
             R"("Note" : "a\qb")",
             R"("Note" : "\ud800")",
             R"("Note" : "\u12")",
             R"("\udc00" : 1)",
             "\"Note\" : \"a\tb\"",
             "\"Note\" : \"\x01\"",
             "\"Note\" : \"\xff\"",
             "\"Note\" : \"\xc0\xaf\"",
             "\"Note\" : \"\xed\xa0\x80\"",
             "\"Note\" : \"\\\u201c\"",
             "\"Note\" : {\"a\": \u201cb\u201d}",
             "\u201cNote\u201d : 1",
         }) {
        const std::string file = fmt::format("{{{},\n{}}}", record, invalid);
        // The record is still read, nothing is carried over, and exactly one reason is given.
        EXPECT_THAT(ReadNameAndOtherKeys(file),
                    testing::FieldsAre("An", "", testing::ElementsAre(testing::EndsWith(", which is not valid JSON"))))
            << file;
    }
}

TEST(SaveFormat, CarriesOverNoOtherKeyThatWouldMakeTheFileTooLargeToBeReadAgain) {
    const std::string small = R"("Small" : 1)";
    std::string file = SaveWriter::FileText("Key", "Tag", ServerData{});
    // The 12 bytes are what the insertion adds besides padding and small key: 9 for "Big" with its
    // colon and opening quote, 2 for the closing quote and comma, and 1 for the last comma. The
    // file then has exactly the largest size that may be read.
    const std::size_t padding = LargestRecordBytes - file.size() - small.size() - 12;
    file.insert(1, fmt::format("\"Big\" : \"{}\",{},", std::string(padding, ' '), small));
    ASSERT_EQ(file.size(), LargestRecordBytes);

    // As large a record as the game writes, with a full leaderboard.
    ServerData record{.PlayerName = std::string(30, 'p')};
    record.EndlessGameModeEntries.resize(100, {.PlayerName = std::string(30, 'n')});
    // The reader sees only the old file, with its empty record, and still has to leave room for
    // the larger record written next. It therefore drops the big key and keeps the small one that
    // follows it.
    const SaveReader reader(file, "Key");
    const std::string written = SaveWriter::FileText("Key", "Tag", record, reader.OtherKeys());
    EXPECT_LE(written.size(), LargestRecordBytes);
    // Compared inside EXPECT_TRUE so that a failure prints a size and not the padding, which may
    // be carried over by mistake.
    EXPECT_TRUE(reader.OtherKeys() == ",\n\t" + small) << reader.OtherKeys().size() << " bytes are carried over";
    EXPECT_THAT(reader.DroppedKeys(),
                testing::ElementsAre(R"("Big", which would leave the file too large to be read)"));
}

TEST(SaveFormat, RefusesValuesThatDoNotFitTheirField) {
    // 2147483648 is one more than an int holds, and 1E+99 is beyond a float. The others have the
    // wrong kind of value, such as a number for a flag or a list where the record should be.
    for (const char* value : {R"({"GameVersion": 2147483648})", R"({"GameVersion": 1.5})", R"({"GameVersion": "1"})",
                              R"({"GameVersion": null})", R"({"SoundStats": {}})", R"({"SoundStats": [null]})",
                              R"({"SoundStats": [{"Value": nan}]})", R"({"SoundStats": [{"Value": 1E+99}]})",
                              R"({"SoundStats": [{"IsMute": 1}]})", "[]"}) {
        EXPECT_THROW(Read<SettingData>(value), SaveFormatError) << value;
    }
    // Ticks have limits at both ends: -1 lies before the earliest time, and the largest 64-bit
    // number lies past the latest.
    EXPECT_THROW(Read<TimedEventData>(R"({"LastDailyResetTime": {"ticks": -1}})"), SaveFormatError);
    EXPECT_THROW(Read<TimedEventData>(R"({"LastDailyResetTime": {"ticks": 9223372036854775807}})"), SaveFormatError);
}

// The last piece closes a list without a trailing comma: "[]," twice and then "[]" gives
// "[],[],[]".
std::string Repeated(std::string_view text, std::size_t times, std::string_view last = "") {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated += last;
}

TEST(SaveFormat, ReadsInMemoryOfTheOrderOfTheText) {
    // About 300,000 bytes of tiny values. Building a node for each would take many times the size
    // of the text, which is what the limits below rule out.
    const std::string lists = "[" + Repeated("[],", 100'000, "[]") + "]";
    // The same amount of text in 5,000 groups, each nested 28 deep, so that depth is tried as well
    // as length.
    const std::string nests = "[" + Repeated(Repeated("[", 28) + Repeated("]", 28) + ",", 5'000, "[]") + "]";
    const std::string rows = "[" + Repeated("{},", 100'000, "{}") + "]";
    // What is skipped is not built, another key is copied for the writer, and a row takes 12 bytes where it had 3.
    const struct {
        std::string file;
        double most;
    } cases[] = {
        {fmt::format(R"({{"Key":{{"__type":"Tag","value":{{"Later":{},"Stats":[]}}}}}})", lists), 0.01},
        {fmt::format(R"({{"Key":{{"__type":"Tag","value":{{"Later":{},"Stats":[]}}}}}})", nests), 0.01},
        {fmt::format(R"({{"Key":{{"__type":"Tag","value":{{"Stats":{}}}}}}})", lists), 0.01},
        {fmt::format(R"({{"Other":{},"Key":{{"__type":"Tag","value":{{}}}}}})", lists), 1.01},
        {fmt::format(R"({{"Key":{{"__type":"Tag","value":{{"Stats":{}}}}}}})", rows), 10},
    };
    // The limit is a factor of the file's size, so 0.01 allows some 3,000 bytes here. The rows get
    // 10 since 12 bytes for every 3 make 4 already, and a growing vector holds its old and new
    // storage at once. If it doubles, that is 65,536 and 131,072 rows, or nearly 8 times the text.
    for (const auto& [file, most] : cases) {
        const auto peak = HeapPeakDuring([&] {
            // Lists in place of rows are refused, which is fine here. The exception is caught
            // inside the action, so the peak up to the refusal is still returned.
            try {
                const SaveReader reader(file, "Key");
                reader.Read("Tag", QuestData{});
            } catch (const SaveFormatError&) {
            }
        });
        if (!peak) GTEST_SKIP() << "only the address sanitizer shows what is allocated";
        EXPECT_LE(*peak, most * file.size()) << file.substr(0, 80);
    }
}

} // namespace
} // namespace MyScript
