#include <optional>

#include "Fuzz.h"
#include "game/core/save/SaveReader.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/save/SaveWriter.h"

// The input is a whole file, read as each record whose key it holds. Whatever the reader takes, the writer must turn
// into a text that reads back to the same record and is then written the same, since that text is what the next start
// of the game reads.
namespace {

using namespace MyScript;

template <class Record>
struct Reading {
    Record Value;
    std::string Written;
};

/// Absent when the text does not hold the record, or is refused as the game would refuse it.
template <class Record>
std::optional<Reading<Record>> ReadAndWrite(std::string_view text) {
    const std::string key = SaveSystem::GetKey(Record::DataType);
    const std::string tag = SaveSystem::GetTag(Record::DataType);
    try {
        const SaveReader file(text, key);
        if (!file.HasKey()) return std::nullopt;
        Record record = file.Read(tag, Record{});
        std::string written = SaveWriter::FileText(key, tag, record, file.OtherKeys());
        return Reading<Record>{std::move(record), std::move(written)};
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

template <class Record>
void ReadWriteAndReadBack(std::string_view text) {
    const auto first = ReadAndWrite<Record>(text);
    if (!first) return;
    const auto second = ReadAndWrite<Record>(first->Written);
    if (!second) Fuzz::Fail("the written record is refused:\n" + first->Written);
    if (second->Value != first->Value) Fuzz::Fail("the record reads back otherwise:\n" + first->Written);
    if (second->Written != first->Written)
        Fuzz::Fail("the record is written otherwise:\n" + first->Written + "\n\n" + second->Written);
}

template <class... Records>
struct EachRecord {
    static void Check(std::string_view text) { (ReadWriteAndReadBack<Records>(text), ...); }

    static std::vector<std::string> NewRecords() {
        return {SaveWriter::FileText(SaveSystem::GetKey(Records::DataType), SaveSystem::GetTag(Records::DataType),
                                     Records{})...};
    }
};

} // namespace

namespace Fuzz {

/// Real files, among them one whose strings hold every mark that is escaped, are in tests/saves.
std::vector<std::string> Seeds() {
    return EachSaveRecord<EachRecord>::NewRecords();
}

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EachSaveRecord<EachRecord>::Check(Fuzz::AsText(data, size));
    return 0;
}
