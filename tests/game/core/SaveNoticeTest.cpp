/*
 * Blocks real writes and reads of save files with folders, self-referring links and size limits,
 * and checks what the player is told and that the game plays on. The fixture earns gold to cause a
 * save and then counts the open notices. What the player has been told lasts through a session, so
 * a test must let a write succeed or restart the game before it expects the same failure to be
 * told again. The last test needs no broken file, since it triggers the event or shows the notice
 * itself.
 */
#include <cerrno>
#include <thread>

#include "engine/storage/FileSizeLimit.h"
#include "engine/storage/UserFile.h"
#include "game/TestGame.h"
#include "game/core/GameManager.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/modals/SaveFailureNotice.h"
#include "game/core/save/SaveFiles.h"
#include "game/dungeon/economy/CurrencyManager.h"

namespace MyScript {
namespace {

namespace fs = std::filesystem;
using Engine::Language;
using Engine::Localization;

constexpr std::string_view Headline = "Your progress can't be saved";

struct SaveNotice : testing::Test {
    TestGame Game;

    // Saving gold needs this path for a file. A folder put here makes the save of "Currency Data"
    // fail, and removing it lets a later one through.
    fs::path Staged() const { return Game.DataFolder() / "Currency Data.tmp"; }

    /// Gold is saved at once, and it goes on being saved throughout a run.
    void EarnGold() {
        CurrencyManager::AddCurrency(CurrencyType::Gold, 1, CurrencySourceType::Test);
        Game.Run(0.3f);
    }

    // Goes by the term of the title and not by its text, so the count holds in either language and
    // other text modals are left out.
    static std::vector<const TextModal*> Notices() {
        std::vector<const TextModal*> notices;
        for (const auto& modal : ModalManager::Instance().ModalContainerTransform->ChildRefs<TextModal>()) {
            if (modal->TitleText->Term() == SaveFailureNotice::Title) notices.push_back(modal);
        }
        return notices;
    }
};

TEST_F(SaveNotice, ComesAtTheFirstFailedWriteAndAgainOnlyOnceTheWritesHaveWorked) {
    // Both rounds share one session. The menu round must therefore end with a write that works, or
    // the first failure of the run would count as already told.
    for (const bool isInRun : {false, true}) {
        if (isInRun) Game.StartRun();
        // Three gains follow before the file is read, two of them while it can't be written. From
        // 10 gold the file must come to say 13, so the gains whose saves failed are not lost.
        const float gold = CurrencyManager::GetCurrency(CurrencyType::Gold);

        // Neither root nor anyone else can write a file where a folder stands.
        fs::create_directory(Staged());
        EarnGold();
        ASSERT_EQ(Notices().size(), 1u) << (isInRun ? "in a run" : "in the menu");
        EXPECT_TRUE(Game.Sees(Headline));
        EXPECT_TRUE(Game.Sees(Game.DataFolder().string()));
        Game.Run(3.0f);
        Game.TapAt({20, 700});
        EXPECT_EQ(Notices().size(), 1u) << "a tap beside it is no answer";
        Game.Tap("TextModal/OkButton");
        EXPECT_TRUE(Notices().empty());

        // The folder still stands, so this save fails as well, but it belongs to the failure that
        // the player has just answered.
        EarnGold();
        Game.Run(1.5f);
        EXPECT_TRUE(Notices().empty()) << "told twice of one failure";

        // The next save works, which ends the first failure. The one forced below is then a new
        // one and has to be told.
        fs::remove(Staged());
        EarnGold();
        EXPECT_THAT(*Engine::ReadFile(Game.DataFolder() / "Currency Data"),
                    testing::HasSubstr(fmt::format("\"Amount\" : {}", gold + 3)));
        {
            // One byte less than the file just written. Another gold can't make the text shorter,
            // so the next save runs into the limit, which is lifted at the end of the block.
            const Engine::FileSizeLimit full(fs::file_size(Game.DataFolder() / "Currency Data") - 1);
            EarnGold();
        }
        ASSERT_EQ(Notices().size(), 1u);
        EXPECT_TRUE(Game.Sees("won't let the game"));
        Game.Tap("TextModal/OkButton");
        // With the limit gone this save works, so the next round starts with nothing told.
        EarnGold();
    }
    EXPECT_EQ(GameManager::CurrentState(), GameState::Playing);
}

TEST_F(SaveNotice, ComesForARecordThatCannotBeReadWhichIsLeftAsItIsWhileTheGamePlaysOn) {
    const fs::path quests = Game.DataFolder() / "Quest Data";
    // A link to itself cannot be read even by root.
    const auto makeUnreadable = [&] {
        fs::remove(quests);
        fs::create_symlink("Quest Data", quests);
    };
    const struct {
        Language Shown;
        std::string_view Title, Words;
    } languages[] = {{Language::English, Headline, "won't let the game read"},
                     {Language::Vietnamese, "Không thể lưu tiến trình", "Hệ thống không cho trò chơi đọc"}};
    // Only the English round puts the link in place. The Vietnamese one restarts without touching
    // the folder and must meet the same link again, left there by the session before.
    for (const auto& [language, title, words] : languages) {
        Game.Restart(language == Language::English ? makeUnreadable : std::function<void()>{});
        ASSERT_EQ(Notices().size(), 1u) << Engine::NameOf(language);
        EXPECT_TRUE(Game.Sees(title));
        EXPECT_TRUE(Game.Sees(words));
        EXPECT_TRUE(Game.Sees(Game.DataFolder().string()));
        Game.Tap("TextModal/OkButton");

        // Gold goes to another file, which can still be written. The unreadable record must
        // neither stop the run nor bring the notice back.
        Game.StartRun();
        EarnGold();
        Game.Run(2.0f);
        EXPECT_EQ(GameManager::CurrentState(), GameState::Playing);
        EXPECT_TRUE(Notices().empty());
        // Set for the next round, whose notice must already be in Vietnamese when the game comes
        // up.
        Localization::SetCurrentLanguage(Language::Vietnamese);
    }
    Game.Restart();
    // The target is read as stored, without following it, so this works on a link to itself. Had
    // the game saved quests over it, a regular file would stand here and the call would throw.
    EXPECT_EQ(fs::read_symlink(quests), "Quest Data");
}

TEST_F(SaveNotice, TakesInANewerFailureWhileOpenAndComesBackForOneItHasNotTold) {
    const fs::path quests = Game.DataFolder() / "Quest Data";
    const fs::path settings = Game.DataFolder() / "Setting Data.tmp";
    // The failed read is answered before the failed write comes in the first round, and is still
    // on screen in the second.
    for (const bool isClosedMeanwhile : {true, false}) {
        Game.Restart([&] {
            fs::remove(quests);
            fs::create_symlink("Quest Data", quests);
        });
        ASSERT_EQ(Notices().size(), 1u);
        if (isClosedMeanwhile) Game.Tap("TextModal/OkButton");

        fs::create_directory(Staged());
        EarnGold();
        // One notice either way: a new one if the first was closed, or else the open one with the
        // write failure added. That is why the words about reading are still seen only in the
        // second case.
        ASSERT_EQ(Notices().size(), 1u) << (isClosedMeanwhile ? "closed" : "open");
        EXPECT_TRUE(Game.Sees("won't let the game write"));
        EXPECT_EQ(Game.Sees("won't let the game read"), !isClosedMeanwhile);
        EXPECT_TRUE(Game.Sees(Game.DataFolder().string()));
        Game.Tap("TextModal/OkButton");

        // The player knows by now that the game cannot write.
        fs::create_directory(settings);
        // Changing a setting makes a second file fail to be written. It is another file but the
        // same kind of trouble, so no notice may come.
        Game.Tap("SettingButton");
        Game.Tap("GameplayButton");
        Game.Tap("ScreenShake");
        Game.Run(0.3f);
        EXPECT_TRUE(Notices().empty());
        fs::remove(Staged());
        fs::remove(settings);
    }
}

TEST_F(SaveNotice, ComesForALanguageThatCannotBeWrittenWhichIsWrittenOnceItCan) {
    const fs::path staged = Game.DataFolder() / "Language.tmp";
    fs::create_directory(staged);
    Game.Tap("SettingButton");
    Game.Tap("LanguageButton");
    Game.Tap("VietnameseButton");
    Game.Run(0.3f);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_TRUE(Game.Sees("Hệ thống không cho trò chơi ghi tệp lưu"));
    Game.Tap("TextModal/OkButton");

    // A file that failed is tried again once the hold interval has passed on the wall clock.
    fs::remove(staged);
    std::this_thread::sleep_for(SaveFiles::HoldInterval);
    // The sleep passes no game time, so the game needs to run a little for the second try to
    // happen.
    Game.Run(0.1f);
    // A missing file gives an empty result, which equals no text, so this also fails if nothing
    // was written.
    EXPECT_EQ(Engine::ReadFile(Game.DataFolder() / "Language"), "Vietnamese");
    Game.Restart();
    EXPECT_EQ(Localization::CurrentLanguage(), Language::Vietnamese);
}

TEST_F(SaveNotice, SaysWhyInPlainWordsAndShowsTheFolderLiterallyInBothLanguages) {
    // Holds what text formatting could take for itself, a markup tag and a placeholder in braces.
    // The player must see both as they are, or the path shown would be wrong.
    const fs::path folder = "/srv/<b>games</b>/{value}";
    using enum SaveFailureKind;
    const struct {
        int ErrorNumber;
        SaveFailureKind Kind;
        std::string_view Words;
    } cases[] = {{ENOSPC, Writing, "no space left"},
                 {EDQUOT, Writing, "no space left"},
                 {EACCES, Writing, "isn't allowed to write"},
                 {EPERM, Writing, "isn't allowed to write"},
                 {EROFS, Writing, "isn't allowed to write"},
                 {ENOTDIR, Writing, "won't let the game write"},
                 {EIO, Writing, "won't let the game write"},
                 {EACCES, Reading, "isn't allowed to read"},
                 {EPERM, Reading, "isn't allowed to read"},
                 {EIO, Reading, "won't let the game read"},
                 {ELOOP, Reading, "won't let the game read"},
                 {EACCES, Moving, "won't let the game set aside"},
                 {ENOTDIR, Moving, "won't let the game set aside"},
                 {EIO, ReadingJournal, "the note that an unfinished download left"},
                 {EACCES, ReadingJournal, "the note that an unfinished download left"},
                 {EIO, ReadingFolder, "can't tell whether a download was left unfinished"}};
    // The words depend on the error and on what was being done. EACCES is a matter of permission
    // for Writing and Reading, but gets the general words for Moving. Each notice is closed before
    // the next event, so that one can't be taken into it.
    for (const auto& [errorNumber, kind, words] : cases) {
        Events::SaveOnFailed::Trigger(errorNumber, folder, kind);
        Game.Run(0.3f);
        ASSERT_EQ(Notices().size(), 1u) << "a second notice over an open one";
        EXPECT_TRUE(Game.Sees(Headline));
        EXPECT_TRUE(Game.Sees(words)) << errorNumber;
        EXPECT_TRUE(Game.Sees(folder.string())) << errorNumber;
        Game.Tap("TextModal/OkButton");
    }

    for (const Language language : Engine::Members<Language>()) {
        Localization::SetCurrentLanguage(language);
        for (const auto& [errorNumber, kind, words] : cases) {
            // A folder name of 200 letters without a space is a hard case for line breaking, so
            // text that fits here leaves room for ordinary paths.
            TextModal& modal = SaveFailureNotice::Show(errorNumber, Game.DataFolder() / std::string(200, 'x'), kind);
            Engine::Canvas::LayOut();
            // A raw term means that the language has no text for it, and cut off text would hide
            // part of the reason or the path.
            for (const Engine::Text* text : {modal.TitleText, modal.BodyText})
                EXPECT_FALSE(text->IsRawTerm() || text->IsCutOff()) << text->Content();
            modal.CloseModal();
        }
    }
}

} // namespace
} // namespace MyScript
