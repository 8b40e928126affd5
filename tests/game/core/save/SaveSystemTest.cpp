/*
 * Checks how records are saved, loaded, repaired and downloaded by comparing the real files of a
 * temporary folder with what they should hold. The Saves fixture builds a scene with a save system
 * and three record owners, and Downloads adds a device side and a cloud side that differ in every
 * record. A test typically loads, changes an owner, then relaunches on the same folder, since a
 * new scene knows only what the files tell it. Disk trouble comes from folders and links in the
 * way, file size limits, and traced runs whose storage calls fail or kill them.
 */
#include <csignal>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/TestScene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSizeLimit.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/UserFile.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/save/HeapPeak.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/save/StorageCallFault.h"

namespace MyScript {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Stands in for a game component that owns one record. The save system reads Held when it saves,
// and Default where no usable record was found, so a test sets Default before it loads and
// inspects Held afterwards.
template <class Record>
class Holder final : public Engine::Component {
public:
    Record GetSaveData() const { return Held; }
    Record GetDefaultSaveData() const { return Default; }

    void SetSaveData(const Record& record) {
        // Runs before the assignment, so an OnLoad that throws refuses the record and leaves Held
        // as it was, while one that saves does so in the middle of the load.
        if (OnLoad) OnLoad(record);
        Held = record;
    }

    // Lets a test listen in the name of this component. The handler belongs to the current scene,
    // so it has to be connected again after each launch.
    template <class Event, class Handler>
    void On(Handler handler) {
        Listen<Event>(handler);
    }

    Record Held;
    Record Default;
    std::function<void(const Record&)> OnLoad;

private:
    // Registers the owner while it is being added to the scene, so Launch needs no further step
    // before a load.
    void OnCreate() override { SaveSystem::Own<Record>(*this); }
};

// Each test gets a folder of its own that outlives the scenes started in it. The three owner
// pointers belong to the current scene and are replaced by every launch, so a copy of one taken
// before a launch dangles after it.
class Saves : public testing::Test {
protected:
    Saves() { Launch(); }

    void Launch() {
        // The old scene must be gone before the next is built: its teardown writes whatever is
        // still held back, and the new save system has to find those files finished.
        Scene.reset();
        Node& root = Scene.emplace().Root();
        root.Add<Engine::DataFolder>(Folder.Path());
        root.Add<SaveSystem>();
        Currency = &root.Add<Holder<CurrencyData>>();
        Settings = &root.Add<Holder<SettingData>>();
        Cards = &root.Add<Holder<PowerupCardData>>();
    }

    // Acts as quitting and starting the game again. Tests that must prepare an owner or a listener
    // before the records are read call Launch and Load separately instead.
    void Relaunch() {
        Launch();
        SaveSystem::Load();
    }

    void SaveGold(float amount) {
        // Index 1 is the gold entry by its place in the list, not by the value of its enumerator,
        // which is written to the file as 5.
        Currency->Held.Stats[1].Amount = amount;
        SaveSystem::Save(SaveDataType::Currency);
    }

    void SaveCardSlots(int level) {
        Cards->Held.CardQuantityLevel = level;
        SaveSystem::Save<PowerupCardData>();
    }

    float Gold() const { return Currency->Held.Stats[1].Amount; }
    fs::path File(std::string_view name) const { return Folder.Path() / name; }
    // The fallback text lets a missing file fail a comparison with a readable message instead of
    // stopping the test.
    std::string Text(std::string_view name) const { return Engine::ReadFile(File(name)).value_or("(missing)"); }

    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Folder.Path())) {
            const std::string name = entry.path().filename();
            // The link itself is examined, not its target, so links to endless devices, pipes and
            // folders are left out and never read.
            if (fs::is_regular_file(entry.symlink_status())) files[name] = Text(name);
        }
        return files;
    }

    /// A file that would read as the record, but for its size.
    static std::string Padded(std::string text, std::size_t size) {
        // Inserts after the opening brace, so the text stays a well-formed object. The key, its
        // quotes and the comma add 15 characters: 13 before the spaces and 2 after, so the result
        // is text.size() + size + 15 long.
        return text.insert(1, "\"Padding\" : \"" + std::string(size, ' ') + "\",");
    }

    static std::string StandardErrorDuring(const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    static int AlertsDuring(const std::function<void()>& action) {
        // An alert is one line on standard error, so counting line ends counts alerts.
        return static_cast<int>(std::ranges::count(StandardErrorDuring(action), '\n'));
    }

    using Node = Engine::Node;

    // Declared before Scene, and therefore destroyed after it, so the last scene can still write
    // held records into an existing folder.
    Engine::TemporaryFolder Folder;
    std::optional<Engine::TestScene> Scene;
    Holder<CurrencyData>* Currency = nullptr;
    Holder<SettingData>* Settings = nullptr;
    Holder<PowerupCardData>* Cards = nullptr;
};

TEST_F(Saves, FirstStartWritesElevenDefaultsAndTheSecondReadsThemBack) {
    // A value other than the usual default shows that the first file is written from the owner's
    // GetDefaultSaveData.
    Settings->Default.GameVersion = 7;
    SaveSystem::Load();
    EXPECT_EQ(Files().size(), 11u);
    EXPECT_THAT(Text("Difficulty Data"), HasSubstr("5,\n\t\t\t\t\t\"IsUnlocked\" : true"));
    EXPECT_THAT(Text("Difficulty Data"), HasSubstr("10,\n\t\t\t\t\t\"IsUnlocked\" : false"));

    Currency->Held.Stats = {{CurrencyType::Bronze, 12.5f}, {CurrencyType::Gold, 0}, {CurrencyType::Diamond, 3}};
    // The expected text pins the exact layout, tabs and key order included. It also fixes how
    // numbers look: 12.5 keeps its fraction, while 100 is written without one.
    SaveGold(100);
    EXPECT_EQ(Text("Currency Data"),
              "{\n"
              "\t\"Currency Data\" : {\n"
              "\t\t\"__type\" : \"MyScript.Save.SaveSystem+CurrencyData,Emberdelve\",\n"
              "\t\t\"value\" : {\n"
              "\t\t\t\"Stats\" : [\n"
              "\t\t\t\t{\n\t\t\t\t\t\"CurrencyType\" : 0,\n\t\t\t\t\t\"Amount\" : 12.5\n"
              "\t\t\t\t},{\n\t\t\t\t\t\"CurrencyType\" : 5,\n\t\t\t\t\t\"Amount\" : 100\n"
              "\t\t\t\t},{\n\t\t\t\t\t\"CurrencyType\" : 10,\n\t\t\t\t\t\"Amount\" : 3\n"
              "\t\t\t\t}\n"
              "\t\t\t]\n"
              "\t\t}\n"
              "\t}\n"
              "}");

    const auto written = Files();
    Relaunch();
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Settings->Held.GameVersion, 7);
    // Reading must not alter anything: a start that finds whole records leaves every file byte for
    // byte as it was.
    EXPECT_EQ(Files(), written);
}

TEST_F(Saves, AreDroppedUntilTheLoadHasBeenAnnounced) {
    // Nothing has been loaded yet, so writing now could replace a player's record with a value
    // that never came from it.
    SaveGold(1);
    EXPECT_TRUE(Files().empty());

    // The two events mark the border. A save made during SaveOnLoaded is still dropped, so gold
    // stays 0 after the relaunch, while one made during SaveOnAfterLoaded is kept and the card
    // level comes back as 3.
    Currency->On<Events::SaveOnLoaded>([&] { SaveGold(2); });
    Cards->On<Events::SaveOnAfterLoaded>([&] { SaveCardSlots(3); });
    SaveSystem::Load();
    Relaunch();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Cards->Held.CardQuantityLevel, 3);
}

TEST_F(Saves, ReachTheFileOnceAtTheEndOfTheirFrame) {
    SaveSystem::Load();
    // The first load has just written the default files, and a file replaced so recently can be
    // held back. The relaunched save system has replaced none, so the frame's save is due at once.
    Relaunch();
    Scene->On().Layout.Connect(*Currency, [&] {
        SaveGold(41);
        SaveGold(42);
        // Both 41 and 42 would show as ": 4", so this rules out either having reached the disk in
        // mid-frame. The dictionary already gives the newer value, because it includes saves that
        // are still waiting.
        EXPECT_THAT(Text("Currency Data"), Not(HasSubstr(": 4")));
        EXPECT_THAT(SaveSystem::GetDataAsDictionary()->At("Currency Data"), HasSubstr(": 42"));
    });
    Scene->Step();
    EXPECT_THAT(Text("Currency Data"), HasSubstr(": 42"));
}

TEST(SaveFiles, HoldAFileReplacedWithinTheIntervalUntilItIsDueOrAllMustBeWritten) {
    using namespace std::chrono_literals;
    Engine::TemporaryFolder folder;
    // The test moves this clock by hand, so the interval is checked to the millisecond without
    // sleeping. It is declared before the object that reads it, which may still ask for the time
    // while it is destroyed.
    SaveFiles::Clock::time_point now;
    const auto onDisk = [&](const char* name) { return Engine::ReadFile(folder.Path() / name).value_or("-"); };
    {
        SaveFiles files(folder.Path(), {}, [&] { return now; });
        files.Write("A", "1");
        files.Commit();
        now += 400ms;
        files.Write("A", "2");
        files.Write("B", "1");
        files.Commit();
        // A was replaced at 0 ms and is held at 400 ms, while B has never been written and goes
        // out at once. Read must still return the held "2", or a reader would see an outdated
        // record.
        EXPECT_EQ(onDisk("A") + onDisk("B"), "11");
        EXPECT_EQ(files.Read("A"), "2");

        // The clock now stands at 400 - 401 = 1 ms short of the interval, counted from the
        // replacement at 0 and not from the second Write. One more millisecond makes A due.
        now += SaveFiles::HoldInterval - 401ms;
        files.Commit();
        EXPECT_EQ(onDisk("A"), "1");
        now += 1ms;
        files.Commit();
        EXPECT_EQ(onDisk("A"), "2");

        files.Write("A", "3");
        files.Write("B", "2");
        // Ignores the interval for every file, which is needed where waiting could lose something.
        // The plain Commit after it holds A again, because A was replaced only now.
        files.CommitAll();
        EXPECT_EQ(onDisk("A") + onDisk("B"), "32");
        files.Write("A", "4");
        files.Commit();
        EXPECT_EQ(onDisk("A"), "3");
    }
    // Leaving the block destroyed the object with "4" still held, so the destructor must have
    // written it.
    EXPECT_EQ(onDisk("A"), "4");
}

TEST_F(Saves, ReachTheFilesAtOnceWhenARunStartsOrEnds) {
    SaveSystem::Load();
    for (const bool isRecap : {false, true}) {
        Scene->On().Layout.Clear();
        // This frame's save replaces the file, which starts the interval. The next frame's save
        // would then be held back, unless the event triggered beside it forces all files out.
        Scene->On().Layout.Connect(*Currency, [&] { SaveGold(isRecap ? 61 : 51); });
        Scene->Step();
        Scene->On().Layout.Clear();
        Scene->On().Layout.Connect(*Currency, [&] {
            SaveGold(isRecap ? 62 : 52);
            // A recap takes the first way out and the other pass triggers a change of game state,
            // so each pass proves one of the two events by itself.
            if (isRecap) return Events::DungeonOnRecap::Trigger();
            Events::GameManagerState::Trigger(GameState::Menu, GameState::Menu);
        });
        Scene->Step();
        EXPECT_THAT(Text("Currency Data"), HasSubstr(isRecap ? ": 62" : ": 52"));
    }
}

TEST_F(Saves, PostponedToTheFramesEndAreNotLostToALoadInThatFrame) {
    SaveSystem::Load();
    for (const bool loadsInFrame : {false, true}) {
        // The two passes use different amounts, so the 7 left in the file by the first pass cannot
        // make the second one succeed.
        const float gold = loadsInFrame ? 8 : 7;
        Scene->On().Input.Clear();
        Scene->On().Input.Connect(*Currency, [&] {
            Currency->Held.Stats[1].Amount = gold;
            SaveSystem::SaveAtFrameEnd(SaveDataType::Currency);
            // The load comes while the new amount is only in the owner. If it read the file
            // without first taking in the postponed save, it would put the old amount back and the
            // frame's end would save that.
            if (loadsInFrame) SaveSystem::Load();
        });
        Scene->Step();
        Relaunch();
        EXPECT_EQ(Gold(), gold);
    }
}

TEST_F(Saves, SetEachDamagedRecordAsideBesideTheEarlierCopiesAndTouchNoOther) {
    SaveSystem::Load();
    SaveCardSlots(4);
    // Taken while gold is still 0, so the expected currency file is the default one that has to
    // replace each damaged file. The card level of 4 shows that the other records are left alone.
    auto expected = Files();
    SaveGold(9);
    const std::string good = Text("Currency Data");

    std::string wrongTag = good;
    // The name without a space occurs only in the type tag, so the file stays well formed and
    // merely claims to be another type, StatisticData.
    wrongTag.replace(good.find("CurrencyData"), 8, "Statistic");
    // The samples cover bytes that are no text, a wrong outermost value, a wrong or empty tag, and
    // half a million open brackets, which would exhaust the stack of a reader that recursed
    // without a limit.
    std::vector<std::string> damaged{"\xff\xfegarbage", "[]", wrongTag, "{\"a\":" + std::string(500'000, '['),
                                     R"({"Currency Data": {"value": {}, "__type": ""}})"};
    // Cuts the good text after 0, 23, 46 and so on characters, as a partial write might. Length 0
    // makes the empty file one of the samples.
    for (std::size_t length = 0; length < good.size(); length += 23) damaged.push_back(good.substr(0, length));

    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // The first copy has no number and the next ones count from 2, so i = 1 gives "Currency
        // Data 2.damaged". No earlier copy may be overwritten.
        const std::string copy = i == 0 ? "Currency Data.damaged" : fmt::format("Currency Data {}.damaged", i + 1);
        Engine::ReplaceFile(File("Currency Data"), damaged[i]);
        const std::string alerts = StandardErrorDuring([&] { Relaunch(); });
        EXPECT_EQ(std::ranges::count(alerts, '\n'), 1);
        EXPECT_THAT(alerts, HasSubstr(fmt::format("\"Currency Data\" was set aside as \"{}\": ", copy)));
        expected[copy] = damaged[i];
        // Compared inside EXPECT_TRUE so that a failure prints only the first 200 characters of
        // the sample and not whole files of up to half a megabyte.
        EXPECT_TRUE(Files() == expected) << damaged[i].substr(0, 200);
        EXPECT_EQ(Gold(), 0);
    }
}

TEST_F(Saves, SetAFileFarLargerThanAnyRecordAsideUnread) {
    SaveSystem::Load();
    const std::string fresh = Text("Powerup Card Data");
    SaveGold(9);
    SaveCardSlots(3);
    auto expected = Files();

    constexpr std::size_t Size = std::size_t{4} << 20;
    // The content would be accepted if it were read, so only its size can be the reason for
    // setting it aside.
    const std::string huge = Padded(Text("Powerup Card Data"), Size);
    Engine::ReplaceFile(File("Powerup Card Data"), huge);

    // Stays empty where the heap cannot be measured, and the bound is then skipped. Where it can,
    // a peak below half the file's size proves that the file was never read whole into memory.
    std::optional<std::size_t> peak;
    EXPECT_THAT(
        StandardErrorDuring([&] { peak = HeapPeakDuring([&] { Relaunch(); }); }),
        testing::MatchesRegex("emberdelve: \"Powerup Card Data\" was set aside as \"Powerup Card Data.damaged\": "
                              "it is 4[0-9]{3} KiB, far larger than any record\n"));
    if (peak) {
        EXPECT_LT(*peak, Size / 2);
    }
    // The card record falls back to its default level of 1, while the gold saved earlier is
    // unaffected.
    EXPECT_EQ(Cards->Held.CardQuantityLevel, 1);
    EXPECT_EQ(Gold(), 9);
    expected["Powerup Card Data"] = fresh;
    expected["Powerup Card Data.damaged"] = huge;
    EXPECT_TRUE(Files() == expected);
}

TEST_F(Saves, KeepARecordWhoseFileHoldsAnotherKeyAsLargeAsAFileMayBe) {
    SaveSystem::Load();
    SaveGold(9);
    const std::string record = Text("Currency Data");
    // Takes off the 15 characters that Padded adds around the spaces, so the file is exactly as
    // large as allowed. The assertion after it catches a change in Padded that would shift this by
    // a byte.
    Engine::ReplaceFile(File("Currency Data"), Padded(record, LargestRecordBytes - record.size() - 15));
    ASSERT_EQ(fs::file_size(File("Currency Data")), LargestRecordBytes);

    // The limit itself is still accepted, so the record is read. Written back with the extra key
    // it could pass the limit, and the next start would then refuse the whole file, so the key is
    // given up and the player is told.
    EXPECT_EQ(StandardErrorDuring([&] { Relaunch(); }),
              "emberdelve: \"Currency Data\" will be saved without \"Padding\", which would leave the file too large "
              "to be read\n");
    EXPECT_EQ(Gold(), 9);
    SaveGold(10);
    Relaunch();
    EXPECT_EQ(Gold(), 10);
    EXPECT_THAT(Text("Currency Data"), Not(HasSubstr("Padding")));
    EXPECT_FALSE(fs::exists(File("Currency Data.damaged")));
}

TEST_F(Saves, KeepARecordWhateverCannotBeReadAfterItAndSaveItWithoutThat) {
    SaveSystem::Load();
    SaveGold(9);
    const std::string record = Text("Currency Data");
    // Replaces the closing brace with two more keys, the second of which the reader cannot finish.
    // What stands before that point, the record and "Kept", must survive.
    Engine::ReplaceFile(File("Currency Data"),
                        record.substr(0, record.size() - 1) + ",\"Kept\":1,\"Note\":[\"a \u201cb\u201d c\"]}");

    EXPECT_EQ(StandardErrorDuring([&] { Relaunch(); }),
              "emberdelve: \"Currency Data\" will be saved without \"Note\" and whatever follows it, which cannot be "
              "read: a \"]\" is missing\n");
    EXPECT_EQ(Gold(), 9);
    EXPECT_FALSE(fs::exists(File("Currency Data.damaged")));
    SaveGold(10);
    // A carried key keeps its own spelling, without spaces around the colon, and follows the
    // record. Once the file has been saved without the unreadable tail, the next start has nothing
    // left to report.
    EXPECT_THAT(Text("Currency Data"), testing::EndsWith("\t},\n\t\"Kept\":1\n}"));
    EXPECT_EQ(AlertsDuring([&] { Relaunch(); }), 0);
    EXPECT_EQ(Gold(), 10);

    // A record that is refused is set aside whole, so nothing is saved without its tail.
    Engine::ReplaceFile(File("Currency Data"), "{\"Currency Data\":7,\"Note\":[\"a \u201cb\u201d c\"]}");
    const std::string told = StandardErrorDuring([&] { Relaunch(); });
    EXPECT_THAT(told, HasSubstr("was set aside as \"Currency Data.damaged\""));
    EXPECT_THAT(told, Not(HasSubstr("will be saved without")));
}

// Each case puts something in the record's place that would block or never end if it were simply
// opened and read. A pipe without a writer, for example, holds up whoever opens it for reading.
TEST_F(Saves, SetAsideWhatIsNoRegularFileOrHoldsMoreThanItClaimsWithoutWaitingForIt) {
    SaveSystem::Load();
    const std::string fresh = Text("Quest Data");
    SaveGold(9);

    const struct {
        std::string_view Kind;
        std::function<void(const fs::path&)> Make;
        std::string_view Problem;
    } cases[] = {
        {"endless zeros", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "it is not a regular file"},
        {"endless noise", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); },
         "it is not a regular file"},
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); },
         "it is not a regular file"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is not a regular file"},
        // A regular file that claims to be empty, and holds an entry for every page that the process could map.
        {"a file larger than it claims", [](const fs::path& file) { fs::create_symlink("/proc/self/pagemap", file); },
         "it is 1025 KiB, far larger than any record"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [kind, make, problem] = cases[i];
        const std::string copy = i == 0 ? "Quest Data.damaged" : fmt::format("Quest Data {}.damaged", i + 1);
        fs::remove(File("Quest Data"));
        make(File("Quest Data"));
        // Noted before the start, so the copy can be shown to be the same kind of thing: a link
        // has to be moved as a link and not followed or copied.
        const fs::file_type type = fs::symlink_status(File("Quest Data")).type();

        std::optional<std::size_t> peak;
        EXPECT_EQ(StandardErrorDuring([&] { peak = HeapPeakDuring([&] { Relaunch(); }); }),
                  fmt::format("emberdelve: \"Quest Data\" was set aside as \"{}\": {}\n", copy, problem));
        if (peak) {
            // Reading has to stop soon after the limit even when the reported size gives no
            // warning. The allowance of twice the limit leaves room for the buffer and the rest of
            // the start.
            EXPECT_LT(*peak, 2 * LargestRecordBytes) << kind;
        }
        EXPECT_EQ(fs::symlink_status(File(copy)).type(), type) << kind;
        EXPECT_EQ(Text("Quest Data"), fresh) << kind;
        EXPECT_EQ(Gold(), 9) << kind;
    }
}

/// A write that the game did not live to end leaves its text beside the record, which no download claims.
TEST_F(Saves, RemoveAWriteCutShortAtTheNextStartButNoFileOfThePlayers) {
    // Both leftovers end in ".tmp", but only the first belongs to a record's name. The second must
    // stay, because cleaning up by ending alone would delete files that the game never wrote.
    SaveSystem::Load();
    Engine::ReplaceFile(File("Setting Data.tmp"), Text("Setting Data"));
    Engine::ReplaceFile(File("Notes.tmp"), "mine");
    Relaunch();
    EXPECT_FALSE(fs::exists(File("Setting Data.tmp")));
    EXPECT_EQ(Text("Notes.tmp"), "mine");
}

TEST_F(Saves, RestoreABackupAndCarryOverOtherKeys) {
    SaveSystem::Load();
    SaveGold(9);
    // The backup carries an extra key in front of the record, and the main file is then removed,
    // so the backup is the only source. After the next save the key follows the record, with its
    // text unchanged.
    Engine::ReplaceFile(File("Currency Data.bac"), "{\"Note\":[1, 2]," + Text("Currency Data").substr(1));
    fs::remove(File("Currency Data"));

    Relaunch();
    EXPECT_EQ(Gold(), 9);
    SaveGold(10);
    EXPECT_THAT(Text("Currency Data"), testing::EndsWith("\t},\n\t\"Note\":[1, 2]\n}"));
}

TEST_F(Saves, GiveUpOnAnOwnerThatRefusesEverythingAndKeepThePlayersFile) {
    SaveSystem::Load();
    SaveGold(9);
    const std::string original = Text("Currency Data");

    // Launches without loading, because the refusal has to be in place on the new owner before the
    // first record is handed to it.
    Launch();
    int attempts = 0;
    // Refuses defaults as well as the file's record, which would make an endless loop of retries
    // possible. The count shows that the attempts end at 11, and the single alert that they are
    // not reported one by one.
    Currency->OnLoad = [&](const CurrencyData&) { throw std::out_of_range(std::to_string(++attempts)); };
    EXPECT_EQ(AlertsDuring([] { SaveSystem::Load(); }), 1);
    EXPECT_EQ(attempts, 11);
    EXPECT_EQ(Text("Currency Data.damaged"), original);
    // One hopeless owner must not stop saving as a whole.
    EXPECT_TRUE(SaveSystem::IsSavable());
}

TEST_F(Saves, LeaveAFileThatCannotBeOpenedAloneUntilALoadReadsIt) {
    SaveSystem::Load();
    SaveGold(9);
    // A link to itself cannot be opened even by root.
    fs::rename(File("Currency Data"), File("away"));
    fs::create_symlink("Currency Data", File("Currency Data"));

    Launch();
    std::vector<int> told;
    Cards->On<Events::SaveOnFailed>([&](const Events::SaveOnFailed& failure) { told.push_back(failure.ErrorNumber); });
    // Even root cannot write a file where a folder stands.
    const auto saveCardsOnAFailingDisk = [&](int level) {
        fs::create_directory(File("Powerup Card Data.tmp"));
        SaveCardSlots(level);
        fs::remove(File("Powerup Card Data.tmp"));
    };

    SaveSystem::Load();
    EXPECT_EQ(told, std::vector{ELOOP}) << "a record that is not being saved is told of like a write that fails";
    EXPECT_TRUE(fs::is_symlink(File("Currency Data")));
    // The rename replaces the link itself. The record is readable again, but the game has not read
    // it, so saving over it would lose the 9 gold. Both saves are therefore refused, with one
    // alert between them.
    fs::rename(File("away"), File("Currency Data"));
    EXPECT_EQ(AlertsDuring([&] { SaveGold(1), SaveGold(2); }), 1);
    // There is no full set of records to give out while one of them is unread, so an upload cannot
    // replace the cloud's copy with an incomplete one.
    EXPECT_FALSE(SaveSystem::GetDataAsDictionary());
    saveCardsOnAFailingDisk(2);
    SaveCardSlots(3);
    EXPECT_EQ(told, (std::vector{ELOOP, EISDIR})) << "a failed write must not hide behind a record that is not saved";

    // This load finally reads the record, and saving it is allowed from then on. The successful
    // save of level 3 also ended the earlier write failure, so the next one at level 4 is told of
    // anew.
    SaveSystem::Load();
    EXPECT_EQ(Gold(), 9);
    SaveGold(10);
    EXPECT_THAT(SaveSystem::GetDataAsDictionary()->At("Currency Data"), HasSubstr("\"Amount\" : 10"));
    saveCardsOnAFailingDisk(4);
    EXPECT_EQ(told, (std::vector{ELOOP, EISDIR, EISDIR}));
}

TEST_F(Saves, TellOfEachRecordThatStopsBeingSavedWhateverTheOrderOfTheFailures) {
    using enum SaveFailureKind;
    using Told = std::pair<SaveFailureKind, int>;
    // Even root can neither read a link to itself, nor write a file where a folder stands, nor move a folder onto a
    // file.
    const std::map<std::string_view, std::function<void()>> failures = {
        {"unreadable",
         [&] {
             fs::remove(File("Currency Data"));
             fs::create_symlink("Currency Data", File("Currency Data"));
             SaveSystem::Load(SaveDataType::Currency);
         }},
        {"unwritable",
         [&] {
             fs::create_directory(File("Powerup Card Data.tmp"));
             SaveCardSlots(2);
         }},
        {"unwritable too",
         [&] {
             fs::create_directory(File("Currency Data.tmp"));
             SaveGold(3);
         }},
        {"unrestorable",
         [&] {
             Engine::ReplaceFile(File("Setting Data"), "{}");
             fs::create_directory(File("Setting Data.bac"));
             SaveSystem::Load(SaveDataType::Setting);
         }},
    };
    const struct {
        std::vector<std::string_view> Order;
        std::vector<Told> Expected;
    } orders[] = {
        {{"unreadable", "unwritable"}, {{Reading, ELOOP}, {Writing, EISDIR}}},
        {{"unwritable", "unreadable"}, {{Writing, EISDIR}, {Reading, ELOOP}}},
        {{"unrestorable", "unwritable"}, {{Moving, ENOTDIR}, {Writing, EISDIR}}},
        {{"unwritable", "unrestorable"}, {{Writing, EISDIR}, {Moving, ENOTDIR}}},
        {{"unreadable", "unrestorable"}, {{Reading, ELOOP}, {Moving, ENOTDIR}}},
        // The player has been told that the game cannot write.
        {{"unwritable", "unwritable too"}, {{Writing, EISDIR}}},
    };
    for (const auto& [order, expected] : orders) {
        // Starts every order from an empty folder, since the previous one leaves folders and links
        // behind that would cause failures of their own.
        for (const auto& entry : fs::directory_iterator(Folder.Path())) fs::remove_all(entry.path());
        Relaunch();
        std::vector<Told> told;
        Cards->On<Events::SaveOnFailed>(
            [&](const Events::SaveOnFailed& failure) { told.emplace_back(failure.Kind, failure.ErrorNumber); });
        // The order in the table is the order of events, so a failure of one kind must be reported
        // even while another kind is still going on.
        for (const std::string_view failure : order) failures.at(failure)();
        EXPECT_EQ(told, expected) << fmt::format("{}", fmt::join(order, ", then "));
    }
}

TEST_F(Saves, KeepTheOldFileOnAFullDiskAndTryAgainAtTheNextSaveAndAtExit) {
    SaveSystem::Load();
    const auto saveOnFullDisk = [&](float gold) {
        // One byte less than the present file is too small for any amount written in its place.
        // The limit ends with the lambda, so whatever happens after the call has room again.
        const Engine::FileSizeLimit full(Text("Currency Data").size() - 1);
        SaveGold(gold);
    };

    const auto before = Files();
    EXPECT_EQ(AlertsDuring([&] { saveOnFullDisk(76), saveOnFullDisk(77); }), 1);
    // Also proves that the failed attempts left no temporary file behind.
    EXPECT_EQ(Files(), before);
    // Saving another record tries the failed one again, and the newest amount is what gets
    // written: 77, not 76. The alert for 78 then comes anew because writing had worked in between.
    SaveCardSlots(2);
    EXPECT_THAT(Text("Currency Data"), HasSubstr(": 77"));

    EXPECT_EQ(AlertsDuring([&] { saveOnFullDisk(78); }), 1);
    // No save follows the failure this time, so the teardown of the old scene is what writes the
    // 78.
    Relaunch();
    EXPECT_EQ(Gold(), 78);
}

TEST_F(Saves, TellOfTheFirstFailedWriteAndOfAnotherOnlyOnceEveryWriteHasWorkedAgain) {
    SaveSystem::Load();
    std::vector<int> told;
    Currency->On<Events::SaveOnFailed>([&](const Events::SaveOnFailed& failure) {
        told.push_back(failure.ErrorNumber);
        EXPECT_EQ(failure.Folder, Folder.Path());
    });

    // Even root can neither write a file where a folder stands nor grow one past its limit.
    fs::create_directory(File("Currency Data.tmp"));
    SaveGold(1);
    // The cards are written while the currency still fails, so not every write works yet. The
    // different error of the next save therefore belongs to the same trouble and is not told.
    SaveCardSlots(2);
    fs::remove(File("Currency Data.tmp"));
    {
        const Engine::FileSizeLimit full(Text("Currency Data").size() - 1);
        SaveGold(2);
    }
    EXPECT_EQ(told, std::vector{EISDIR});

    // Retries the currency as well, and with both files written the trouble is over.
    SaveCardSlots(3);
    EXPECT_THAT(Text("Currency Data"), HasSubstr(": 2"));
    Scene->On().Layout.Connect(*Currency, [&] {
        SaveGold(3);
        // Forces the frame's save out while the limit applies. The currency was replaced a moment
        // ago, so without the recap the write could wait until after the block and succeed.
        Events::DungeonOnRecap::Trigger();
    });
    {
        const Engine::FileSizeLimit full(Text("Currency Data").size() - 1);
        Scene->Step();
    }
    EXPECT_EQ(told, (std::vector{EISDIR, EFBIG}));
}

TEST(SaveFiles, FailUntilEveryFileThatFailedHasBeenWrittenAndReportTheFirstFailureOnce) {
    Engine::TemporaryFolder folder;
    SaveFiles::Clock::time_point now;
    SaveFiles files(folder.Path(), {}, [&] { return now; });
    // Taking the failures also clears them, so a second call returns 0 until something new is
    // reported.
    const auto failure = [&] {
        const auto failures = files.TakeNewFailures();
        EXPECT_LE(failures.size(), 1u);
        return failures.empty() ? 0 : failures.front().Error.ErrorNumber();
    };

    fs::create_directory(folder.Path() / "A.tmp");
    files.Write("A", "1");
    files.Commit();
    EXPECT_EQ(failure(), EISDIR);
    // In units of the interval the clock goes 0, 0.5, 1.5, 2.5, 3.5. The full steps make every
    // file due, so a missing report cannot be explained by a write that was merely held.
    now += SaveFiles::HoldInterval / 2;
    files.Write("B", "1");
    files.Commit();
    now += SaveFiles::HoldInterval;
    files.Write("B", "2");
    files.Commit();
    EXPECT_EQ(failure(), 0) << "B was written while A was still failing";

    fs::remove(folder.Path() / "A.tmp");
    now += SaveFiles::HoldInterval;
    // A needs no new Write: its text was kept since the failure. Only after this success does the
    // failure of B count as a new one.
    files.Commit();
    EXPECT_EQ(Engine::ReadFile(folder.Path() / "A"), "1");
    fs::create_directory(folder.Path() / "B.tmp");
    now += SaveFiles::HoldInterval;
    files.Write("B", "3");
    files.Commit();
    EXPECT_EQ(failure(), EISDIR);
    fs::remove(folder.Path() / "B.tmp");
}

TEST_F(Saves, LetTheGameStartInAFolderThatTakesNoFiles) {
    fs::remove(Folder.Path());
    Settings->Default.GameVersion = 7;
    // Both the defaults and the save fail to reach the disk, yet the player gets one alert and the
    // owners still receive their defaults.
    EXPECT_EQ(AlertsDuring([&] { SaveSystem::Load(), SaveGold(5); }), 1);
    EXPECT_EQ(Settings->Held.GameVersion, 7);

    fs::create_directory(Folder.Path());
    // The old scene has kept the 5 gold in memory, and its teardown writes it now that the folder
    // exists.
    Relaunch();
    EXPECT_EQ(Gold(), 5);
}

TEST_F(Saves, TakeADownloadWholeThoughOwnersSaveWhileItIsApplied) {
    SaveSystem::Load();
    SaveGold(500);
    SaveCardSlots(6);
    SaveSnapshot cloud = *SaveSystem::GetDataAsDictionary();
    // A record absent from the download must keep the device's file. The two planted names are no
    // records, one of them a path that leads to a real record's file, and neither may be written.
    cloud.Erase("Server Data");
    cloud["Account Key"] = cloud["./Quest Data"] = "planted";
    const auto uploaded = Files();

    SaveGold(1);
    // Belongs to the state before the download. If it stayed, a later start could restore it over
    // the downloaded quest record.
    Engine::ReplaceFile(File("Quest Data.bac"), "stale");
    // Loading the currency makes this owner save an outdated card level. The level must still be 6
    // at the end, so the save has to be dropped while the download is applied.
    Currency->OnLoad = [&](const CurrencyData&) { SaveCardSlots(1); };
    Scene->On().Layout.Connect(*Currency, [&] {
        // Leaves a save waiting for the end of the frame, which must not be written over the
        // downloaded 500.
        SaveGold(2);
        ASSERT_EQ(SaveSystem::LoadDataFromServer(cloud), DownloadResult::Taken);
        SaveSystem::Load();
    });
    Scene->Step();

    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Cards->Held.CardQuantityLevel, 6);
    EXPECT_EQ(Files(), uploaded);
}

TEST_F(Saves, TakeNothingOfADownloadThatIsInvalidOrCannotBeWritten) {
    SaveSystem::Load();
    const SaveSnapshot cloud = *SaveSystem::GetDataAsDictionary();
    SaveGold(9);
    const auto local = Files();

    // Four ways to spoil one record among good ones: no record inside, broken text, another
    // record's text, and a size beyond the limit. A single bad record has to make the whole
    // download be refused.
    for (const std::string& invalid : {std::string("{}"), std::string("{"), cloud.At("Quest Data"),
                                       Padded(cloud.At("Server Data"), LargestRecordBytes)}) {
        SaveSnapshot broken = cloud;
        broken["Server Data"] = invalid;
        EXPECT_EQ(SaveSystem::LoadDataFromServer(broken), DownloadResult::Invalid);
    }
    {
        // Records that fit under this limit can still be written, so refusing the download also
        // means taking back whatever had been placed before the failure.
        const Engine::FileSizeLimit full(cloud.At("Server Data").size() - 1);
        EXPECT_EQ(SaveSystem::LoadDataFromServer(cloud), DownloadResult::Unwritable);
    }

    Relaunch();
    EXPECT_EQ(Files(), local);
}

/// A download whose cloud copy differs from the device in every record, so that a mix would show.
class Downloads : public Saves {
protected:
    using Files = std::map<std::string, std::string>;

    /// What a download that is told to be undone gives when another is asked for meanwhile, where it is not refused.
    static constexpr int NotRefused = 99;
    /// The two flushes before the journal's rename open the folder first, and the next comes after it.
    static constexpr int FirstFolderReadAfterLanding = 3;

    // Builds the two sides. In this class Files names a map type and hides the function of the
    // base class, which is why that one is called as Saves::Files().
    Downloads() {
        SaveSystem::Load();
        SaveGold(166);
        // Taken from a real save, so it has exactly the text that the game writes for 166 gold.
        // The amount then returns to 165, the device's state.
        const std::string playedOn = Text("Currency Data");
        SaveGold(165);
        SaveCardSlots(2);
        Device = Saves::Files();
        Downloaded = Device;
        // The insertion changes the text in place, so Downloaded and Cloud get the same content.
        // The extra key marks the side without touching the values: gold is 165 on both, and only
        // the file text tells them apart.
        for (auto& [name, text] : Downloaded) Cloud[name] = text.insert(1, "\n\t\"From the cloud\" : true,");
        Played = Device;
        Played["Currency Data"] = playedOn;
    }

    void Place(const Files& files) {
        for (const auto& entry : fs::directory_iterator(Folder.Path())) fs::remove_all(entry.path());
        // These files need not survive a power cut, and leaving out the flush keeps the many
        // rounds fast.
        for (const auto& [name, text] : files) Engine::ReplaceFile(File(name), text, Engine::Flush::No);
    }

    void Restore(const Files& files) {
        Place(files);
        Relaunch();
    }

    /// A player who is told that the download is being undone plays on, and every save tries again to put the files
    /// back. With `isAskedAgain`, another download is asked for first.
    int Download(bool isAskedAgain) {
        // Runs inside a traced process, from which only a number comes back, hence the conversions
        // to int.
        const DownloadResult result = SaveSystem::LoadDataFromServer(Cloud);
        if (result != DownloadResult::BeingUndone) return static_cast<int>(result);
        if (isAskedAgain && SaveSystem::LoadDataFromServer(Cloud) != DownloadResult::EarlierBeingUndone)
            return NotRefused;
        // Each save that cannot put the files back meets at least one failing call. With 30
        // failures in a row the download itself has used one or more, so at most 29 are left and
        // one of the 30 saves gets through.
        for (int save = 0; save < 30; ++save) SaveGold(166);
        return static_cast<int>(result);
    }

    // Leaves out the journal, the ".old" copies and the backups, for the moments when something
    // may remain beside the records although the records themselves must be right.
    static Files Records(Files files) {
        std::erase_if(files, [](const auto& file) { return !file.first.ends_with(" Data"); });
        return files;
    }

    // Used in failure messages: a mix of both sides is recognized at once, where the full texts of
    // two maps would hide it.
    std::string Sides(const Files& files) const {
        std::string sides;
        for (const auto& [name, text] : files) {
            const bool isOwn = Device.contains(name) && Device.at(name) == text;
            const bool isCloud = Downloaded.contains(name) && Downloaded.at(name) == text;
            sides += fmt::format("\n{}: {}", name, isOwn ? "the device's" : isCloud ? "the cloud's" : "neither");
        }
        return sides;
    }

    Files Device;
    /// What the device holds once the download has landed.
    Files Downloaded;
    SaveSnapshot Cloud;
    /// What the device holds once a download that was undone later has been put back, and the player has played on.
    Files Played;
};

/// Every rename, unlink and flush of a download met in turn by a kill, by a failure, by a failure of it and of the one
/// after it, by failures that outlast the first attempt to put the files back, and by a failure of it and of all that
/// follow, each followed by a fresh start. So is every opening and reading of the folder, by a failure of it and of
/// all that follow.
TEST_F(Downloads, FindEveryRecordAsItWasOrAsDownloadedWhateverStopsThem) {
    // More failures than a run makes calls, so the trouble lasts until the process ends.
    constexpr int Endless = 1000;
    const StorageCalls folderReads{.Renames = false, .Unlinks = false, .Flushes = false, .FolderReads = true};
    struct Fault {
        StorageCallFault Kind;
        int Count;
        bool IsUndoneLater;
        StorageCalls Calls;
        int Error = EPERM;
    };
    for (const auto& [kind, count, isUndoneLater, calls, error] :
         {Fault{StorageCallFault::Kill, 1, false, {}}, Fault{StorageCallFault::Fail, 1, false, {}},
          Fault{StorageCallFault::Fail, 2, true, {}}, Fault{StorageCallFault::Fail, 30, true, {}},
          Fault{StorageCallFault::Fail, Endless, true, {}}, Fault{StorageCallFault::Fail, 1, false, folderReads, EIO},
          Fault{StorageCallFault::Fail, Endless, false, folderReads, EIO}}) {
        int call = 1;
        bool isEverUndoneLater = false;
        // Moves the first faulty call on by one in every round. The loop ends when a run finishes
        // without making that many calls, so it needs no fixed count and adapts when the
        // download's steps change.
        for (;; ++call) {
            SCOPED_TRACE(fmt::format("fault {} of {} {} from the {}th", static_cast<int>(kind), count,
                                     calls.FolderReads ? "folder reads" : "calls", call));
            const std::optional<TracedRun> run = RunWithStorageCallFault(
                call, count, kind, error, [&] { return Download(count == Endless); }, calls);
            if (!run) GTEST_SKIP() << "a process cannot be traced here";
            if (!run->IsReached) {
                Restore(Device);
                break;
            }
            EXPECT_EQ(run->Signal, 0) << "it did not live to the end";

            // A download that ran to its end says what became of it, which must be what the records hold.
            EXPECT_NE(run->Result, NotRefused) << "another download was not refused while this was being undone";
            // No result means that the process was killed before it could answer. NotRefused has
            // already failed the check before this and is treated as BeingUndone, so the remaining
            // checks still apply.
            const std::optional<DownloadResult> result = !run->Result ? std::nullopt
                                                         : *run->Result == NotRefused
                                                             ? std::optional(DownloadResult::BeingUndone)
                                                             : std::optional(static_cast<DownloadResult>(*run->Result));
            const auto told = Saves::Files();
            if (result == DownloadResult::Unwritable) {
                // With several failures in a row, copies beside the records may remain until the
                // next start, so only the records are compared. A single failure leaves nothing in
                // the way of a full clean-up.
                EXPECT_TRUE(Records(told) == Records(Device)) << "told that nothing has changed:" << Sides(told);
                // The files are put back at once.
                if (count == 1) {
                    EXPECT_TRUE(told == Device) << "told that nothing has changed:" << Sides(told);
                }
            } else if (result == DownloadResult::Taken) {
                EXPECT_TRUE(Records(told) == Records(Downloaded)) << "told that it landed:" << Sides(told);
            } else if (result == DownloadResult::BeingUndone && count != Endless) {
                // A save once the faults have passed puts the files back, then saves what was played.
                EXPECT_TRUE(told == Played) << "told that it is being undone:" << Sides(told);
            }
            isEverUndoneLater |= result == DownloadResult::BeingUndone;

            // Nothing of the download is left.
            Relaunch();
            const auto found = Saves::Files();
            if (result == DownloadResult::Taken) {
                EXPECT_TRUE(found == Downloaded) << Sides(found);
            } else if (result == DownloadResult::Unwritable) {
                EXPECT_TRUE(found == Device) << Sides(found);
            } else if (!result) {
                // A killed download has promised nothing, so both sides are right, but only as a
                // whole.
                EXPECT_TRUE(found == Device || found == Downloaded) << Sides(found);
            } else {
                // What was played while the files could not be put back was not saved.
                EXPECT_TRUE(found == (count == Endless ? Device : Played)) << Sides(found);
            }
            Restore(Device);
        }
        if (calls.Renames) {
            // A record is moved aside and its replacement moved in, so eleven records need more
            // than 22 calls. This guards against a loop that ended early and tested next to
            // nothing.
            EXPECT_GT(call, 2 * std::ssize(Device)) << "every record is renamed at least twice";
        }
        // Shows that the rows reach the states they are meant for: a lone failure is dealt with at
        // once, and only longer trouble leaves the undoing for later.
        EXPECT_EQ(isEverUndoneLater, isUndoneLater);
    }
}

/// A download killed at each of its storage calls, then the start that undoes or finishes it killed at each of its own.
TEST_F(Downloads, FindEveryRecordAsItWasOrAsDownloadedWhateverStopsThemAndTheStartAfter) {
    // Kills at calls that change nothing leave what an earlier kill left, and its starts are tried already.
    std::set<Files> tried;
    for (int call = 1;; ++call) {
        const std::optional<TracedRun> download =
            RunWithStorageCallFault(call, 1, StorageCallFault::Kill, 0, [&] { return Download(false); });
        if (!download) GTEST_SKIP() << "a process cannot be traced here";
        if (!download->IsReached) break;
        const auto left = Saves::Files();
        if (!tried.insert(left).second) {
            Restore(Device);
            continue;
        }

        // The folder is put back as the killed download left it before every round, because the
        // previous start has changed it. The parent's relaunch then has to finish what both kills
        // interrupted.
        for (int startCall = 1;; ++startCall) {
            SCOPED_TRACE(fmt::format("the download killed at its {}th call, the start at its {}th", call, startCall));
            Place(left);
            const std::optional<TracedRun> start =
                RunWithStorageCallFault(startCall, 1, StorageCallFault::Kill, 0, [&] {
                    Relaunch();
                    return 0;
                });
            ASSERT_TRUE(start);
            Relaunch();
            const auto found = Saves::Files();
            EXPECT_TRUE(found == Device || found == Downloaded) << Sides(found);
            // Checked after the comparison, so the start that ran to its end undisturbed is
            // verified too.
            if (!start->IsReached) break;
        }
        Restore(Device);
    }
}

/// A download killed part way, or once it has landed, then a start that cannot open its journal, nor in some rows read
/// the folder, in which a run saves, then a start that can read everything.
TEST_F(Downloads, NeverUndoWhatARunSavedWhateverOfThemCannotBeRead) {
    struct Case {
        std::string_view Name;
        StorageCalls KillAt;
        int Call;
        std::string Journal;
        bool IsFolderUnreadable;
    };
    const StorageCalls renames{.Unlinks = false, .Flushes = false};
    const StorageCalls folderReads{.Renames = false, .Unlinks = false, .Flushes = false, .FolderReads = true};
    for (const auto& [name, killAt, call, journal, isFolderUnreadable] :
         {Case{"part way", renames, 8, "Unfinished Download", false},
          Case{"part way", renames, 8, "Unfinished Download", true},
          Case{"landed", folderReads, FirstFolderReadAfterLanding, "Finished Download", false},
          Case{"landed", folderReads, FirstFolderReadAfterLanding, "Finished Download", true}}) {
        SCOPED_TRACE(fmt::format("killed {}, the folder {}", name, isFolderUnreadable ? "unreadable" : "readable"));
        const std::optional<TracedRun> download = RunWithStorageCallFault(
            call, 1, StorageCallFault::Kill, 0, [&] { return Download(false); }, killAt);
        if (!download) GTEST_SKIP() << "a process cannot be traced here";
        // The call numbers in the table depend on the order of the download's steps. These
        // assertions fail when that order changes and the kill no longer lands where the row says.
        ASSERT_TRUE(download->IsReached);
        ASSERT_TRUE(Saves::Files().contains(journal));
        ASSERT_TRUE(Saves::Files().contains("Currency Data.old"));

        const StorageCalls unreadable{
            .Renames = false, .Unlinks = false, .Flushes = false, .FolderReads = isFolderUnreadable, .Opens = journal};
        // A count of 1000 makes every matching call fail, so trying again within the run does not
        // help.
        const std::optional<TracedRun> run = RunWithStorageCallFault(
            1, 1000, StorageCallFault::Fail, EIO,
            [&] {
                Relaunch();
                // What the start read is what an upload would send.
                const std::optional<SaveSnapshot> read = SaveSystem::GetDataAsDictionary();
                const Files records = read ? Files(read->begin(), read->end()) : Files();
                // Giving no records at all is acceptable. Giving some from each side is not,
                // because an upload would spread the mix.
                const bool isMix = read && records != Records(Device) && records != Records(Downloaded);
                SaveGold(500);
                return isMix ? 1 : 0;
            },
            unreadable);
        ASSERT_TRUE(run->IsReached);
        EXPECT_EQ(run->Result, 0) << "a mix was read";

        // Only a run that knew every record to be whole saved, and nothing of that is undone.
        Relaunch();
        const bool isLanded = journal == "Finished Download";
        // Once the download has landed, every record is whole whatever can be read. Part way, the
        // run must see the folder to put the records back, and if it cannot, it saves nothing and
        // the amount is still 165.
        const bool isSaved = isLanded || !isFolderUnreadable;
        EXPECT_EQ(Gold(), isSaved ? 500 : 165);
        Files found = Saves::Files();
        Files side = isLanded ? Downloaded : Device;
        EXPECT_TRUE(found.contains("Currency Data"));
        // The currency file holds what the run saved and is judged by its amount. All other files
        // must belong to one side, with nothing left beside them.
        found.erase("Currency Data");
        side.erase("Currency Data");
        EXPECT_TRUE(found == side) << Sides(found);
        Restore(Device);
    }
}

/// A start that can read neither the folder nor the journal, or cannot even look at the journal, reads and saves no
/// record, and tells the player which of the two it cannot read. Where the game cannot know that it made a download,
/// or made none and something else has the journal's name, no download is told of: a new one is only not taken.
TEST_F(Downloads, TellOfAnEarlierOneOnlyWhereTheGameMadeItAndNameItsJournalWhenItCannotBeRead) {
    const std::string journal = "Unfinished Download";
    const StorageCalls unseen{
        .Renames = false, .Unlinks = false, .Flushes = false, .FolderReads = true, .Looks = journal};
    const StorageCalls unread{
        .Renames = false, .Unlinks = false, .Flushes = false, .FolderReads = true, .Opens = journal};
    // Built by hand as a download stopped after one record: the journal names it, the ".old" file
    // keeps the device's text, and the record's own file already holds the cloud's.
    Files partWay = Device;
    partWay[journal] = "Currency Data\n";
    partWay["Currency Data.old"] = Device.at("Currency Data");
    partWay["Currency Data"] = Downloaded.at("Currency Data");

    using enum SaveFailureKind;
    const struct {
        std::string_view Name;
        Files Folder;
        std::optional<StorageCalls> Failing;
        std::optional<SaveFailureKind> Told;
        DownloadResult Result;
    } cases[] = {
        {"never downloaded", Device, unseen, ReadingFolder, DownloadResult::Unwritable},
        {"killed part way", partWay, unread, ReadingJournal, DownloadResult::EarlierUnsavedUntilRestart},
        {"a folder of the journal's name", Device, std::nullopt, std::nullopt, DownloadResult::Unwritable},
    };
    // What is told and what the download gives, in one number that a traced start can return.
    constexpr int Kinds = 32;
    const auto startAndDownload = [&] {
        Launch();
        int told = 0;
        Cards->On<Events::SaveOnFailed>(
            [&](const Events::SaveOnFailed& failure) { told |= 1 << static_cast<int>(failure.Kind); });
        SaveSystem::Load();
        return static_cast<int>(SaveSystem::LoadDataFromServer(Cloud)) * Kinds + told;
    };
    for (const auto& [name, folder, failing, told, result] : cases) {
        SCOPED_TRACE(name);
        Place(folder);
        // A folder can be no journal of the game's, so the start must read the records as usual
        // and leave it where it is.
        if (!failing) fs::create_directory(File(journal));

        std::optional<int> outcome;
        if (failing) {
            const std::optional<TracedRun> run =
                RunWithStorageCallFault(1, 1000, StorageCallFault::Fail, EIO, startAndDownload, *failing);
            if (!run) GTEST_SKIP() << "a process cannot be traced here";
            outcome = run->Result;
        } else {
            outcome = startAndDownload();
            EXPECT_EQ(Gold(), 165) << "the records were not read";
            EXPECT_TRUE(fs::is_directory(File(journal)));
        }
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome % Kinds, told ? 1 << static_cast<int>(*told) : 0);
        EXPECT_EQ(static_cast<DownloadResult>(*outcome / Kinds), result);
        Restore(Device);
    }
}

/// A download killed part way or once it has landed, then a start that cannot read its journal: nothing beside the
/// records is touched but what the download left, not a key that the player kept from before, nor a copy of it.
TEST_F(Downloads, LeaveThePlayersOwnFilesBesideTheRecordsAsTheyAre) {
    // The names have the same endings as what a download leaves behind, but "Account Key" is no
    // record. With the journal unreadable, the start cannot look up which files were the
    // download's and must not go by the ending.
    const Files own = {
        {"Account Key", "the key in use"}, {"Account Key.old", "the key before"}, {"Account Key.bac", "a copy"}};
    Files withOwn = Device;
    withOwn.insert(own.begin(), own.end());
    struct Case {
        std::string_view Name;
        StorageCalls KillAt;
        int Call;
        std::string Journal;
    };
    const StorageCalls renames{.Unlinks = false, .Flushes = false};
    const StorageCalls folderReads{.Renames = false, .Unlinks = false, .Flushes = false, .FolderReads = true};
    for (const auto& [name, killAt, call, journal] :
         {Case{"part way", renames, 12, "Unfinished Download"},
          Case{"landed", folderReads, FirstFolderReadAfterLanding, "Finished Download"}}) {
        SCOPED_TRACE(name);
        Restore(withOwn);
        const std::optional<TracedRun> download = RunWithStorageCallFault(
            call, 1, StorageCallFault::Kill, 0, [&] { return Download(false); }, killAt);
        if (!download) GTEST_SKIP() << "a process cannot be traced here";
        ASSERT_TRUE(download->IsReached);
        ASSERT_TRUE(Saves::Files().contains(journal));

        const StorageCalls unreadable{.Renames = false, .Unlinks = false, .Flushes = false, .Opens = journal};
        const std::optional<TracedRun> start = RunWithStorageCallFault(
            1, 1000, StorageCallFault::Fail, EIO,
            [&] {
                Relaunch();
                return 0;
            },
            unreadable);
        ASSERT_TRUE(start->IsReached);
        Relaunch();
        const Files found = Saves::Files();
        for (const auto& [file, text] : own) EXPECT_EQ(found.contains(file) ? found.at(file) : "(missing)", text);
        // Either side is right here, as the rows stop before and after landing. What matters is
        // that the records agree with each other while the player's three files stay.
        EXPECT_TRUE(Records(found) == Records(Device) || Records(found) == Records(Downloaded)) << Sides(found);
    }
}

/// A download whose every flush fails from one on, and another asked for straight after it. While the earlier one's
/// records are all back, only what it left beside them keeps the second from being taken, and it is told so.
TEST_F(Downloads, TellAnotherOfAnEarlierOneWhoseRecordsAreBackWhileTheRestIsCleared) {
    const StorageCalls flushes{.Renames = false, .Unlinks = false};
    bool isEverCleared = false;
    for (int call = 1;; ++call) {
        SCOPED_TRACE(fmt::format("flushes failing from the {}th", call));
        const std::optional<TracedRun> run = RunWithStorageCallFault(
            call, 1000, StorageCallFault::Fail, EIO,
            [&] {
                // The first answer does not matter, as the test is about what the second request
                // is told while the first one's remains are still there.
                std::ignore = SaveSystem::LoadDataFromServer(Cloud);
                return static_cast<int>(SaveSystem::LoadDataFromServer(Cloud));
            },
            flushes);
        if (!run) GTEST_SKIP() << "a process cannot be traced here";
        if (!run->IsReached) break;
        ASSERT_TRUE(run->Result);
        const auto second = static_cast<DownloadResult>(*run->Result);
        // No rename fails, so every record is back whenever an earlier download is said to be still there.
        EXPECT_NE(second, DownloadResult::EarlierBeingUndone);
        if (second == DownloadResult::EarlierBeingCleared) {
            EXPECT_TRUE(Records(Saves::Files()) == Records(Device)) << Sides(Saves::Files());
            isEverCleared = true;
        }
        Restore(Device);
    }
    // Without this the test would pass even if no failing flush ever led to the state it is about.
    EXPECT_TRUE(isEverCleared);
}

/// A backup from before a download never takes the place of a downloaded record, though it cannot be removed yet.
TEST_F(Downloads, NeverBringBackABackupFromBeforeThem) {
    // The backup holds 165 gold and the record beside it 7, so a backup that returns is seen at
    // once as an amount other than the default 0.
    const std::string backup = Text("Currency Data");
    SaveGold(7);
    Files withBackup = Saves::Files();
    withBackup["Currency Data.bac"] = backup;
    Restore(withBackup);

    const StorageCalls folderReads{.Renames = false, .Unlinks = false, .Flushes = false, .FolderReads = true};
    // The folder reads fail from just after landing, so the download counts as taken while the old
    // backup stays. The next start then finds a damaged record beside it, and must prefer the
    // default.
    const std::optional<TracedRun> run = RunWithStorageCallFault(
        FirstFolderReadAfterLanding, 1000, StorageCallFault::Fail, EIO,
        [&] {
            if (SaveSystem::LoadDataFromServer(Cloud) != DownloadResult::Taken) return 1;
            // The downloaded record is damaged before the next start reads it.
            Engine::ReplaceFile(File("Currency Data"), "{");
            Relaunch();
            return Gold() == 0 ? 0 : 2;
        },
        folderReads);
    if (!run) GTEST_SKIP() << "a process cannot be traced here";
    EXPECT_EQ(run->Result, 0) << "1: not taken, 2: the backup came back";

    Relaunch();
    EXPECT_FALSE(fs::exists(File("Currency Data.bac")));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Saves, SurviveAKillAtAnyMoment) {
    SaveSystem::Load();
    SaveGold(1);
    // A fixed seed gives the same delays in every run, though the moment that each kill hits still
    // depends on the scheduler.
    Engine::Random random(3);

    for (int round = 0; round < 40; ++round) {
        const float before = Gold();
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child saves rising amounts until it is killed. It must never leave this loop, or
            // it would go on to run the remaining tests beside the parent.
            for (;;) SaveGold(Gold() + 1);
        }

        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
        kill(saver, SIGKILL);
        // Waits for the child to be gone, so nobody writes to the folder while the parent reads
        // it.
        waitpid(saver, nullptr, 0);

        Relaunch();
        // Amounts only rise, so a smaller one would mean that a finished save was lost. Reading a
        // half-written file would set it aside, which the check after the loop rules out.
        ASSERT_GE(Gold(), before);
    }
    EXPECT_FALSE(fs::exists(File("Currency Data.damaged")));
}

} // namespace
} // namespace MyScript
