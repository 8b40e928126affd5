#include <optional>

#include "Fuzz.h"
#include "game/core/save/SaveReader.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/save/SaveWriter.h"

// The input is a whole file, read as each record whose key it holds. Whatever the reader takes, the writer must turn
// into a text that reads back and is then written the same, since that text is what the next start of the game reads.
namespace {

using namespace MyScript;

/// Absent when the text does not hold the record, or is refused as the game would refuse it.
template <class Record>
std::optional<std::string> Rewritten(std::string_view text) {
    const std::string key = SaveSystem::GetKey(Record::DataType);
    const std::string tag = SaveSystem::GetTag(Record::DataType);
    try {
        const SaveReader file(text, key);
        if (!file.HasKey()) return std::nullopt;
        return SaveWriter::FileText(key, tag, file.Read(tag, Record{}), file.OtherKeys());
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

template <class Record>
void ReadWriteAndReadBack(std::string_view text) {
    const std::optional<std::string> written = Rewritten<Record>(text);
    if (!written) return;
    const std::optional<std::string> again = Rewritten<Record>(*written);
    if (!again) Fuzz::Fail("the written record is refused:\n" + *written);
    if (*again != *written) Fuzz::Fail("the record changed on reading it back:\n" + *written + "\n\n" + *again);
}

template <class... Records>
struct EachRecord {
    static void Check(std::string_view text) { (ReadWriteAndReadBack<Records>(text), ...); }

    static std::vector<std::string> NewRecords() {
        return {SaveWriter::FileText(SaveSystem::GetKey(Records::DataType), SaveSystem::GetTag(Records::DataType),
                                     Records{})...};
    }
};

/// Texts that a player or a server typed, with every mark that the writer has to escape.
std::string NamedRecord() {
    ServerData server{.CloudID = "c/1", .BackEndID = "b\\2", .PlayerName = "\u201cLy\"ra\u201d\t\n"};
    server.EndlessGameModeEntries = {{.Rank = 1, .PlayerName = "\u0110\u1ee9c", .Score = 12}, {}};
    const SaveDataType type = ServerData::DataType;
    return SaveWriter::FileText(SaveSystem::GetKey(type), SaveSystem::GetTag(type), server);
}

} // namespace

namespace Fuzz {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = EachSaveRecord<EachRecord>::NewRecords();
    seeds.push_back(NamedRecord());
    return seeds;
}

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EachSaveRecord<EachRecord>::Check(Fuzz::AsText(data, size));
    return 0;
}
