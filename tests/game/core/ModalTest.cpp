/*
 * Opens windows through the modal manager and works them as a player would, by taps and typing.
 * The fixture's callbacks append words to one string, so a single comparison shows which ones ran,
 * how often and in what order. Windows are pooled, and several tests therefore open the same sort
 * twice to see what the first use left behind.
 */
#include "game/TestGame.h"
#include "game/core/modals/ModalManager.h"

namespace MyScript {
namespace {

using namespace Engine;

struct Modals : testing::Test {
    TestGame Game;
    std::string Heard;

    // The callback keeps its own copy of the word but points to the fixture, so it must not
    // outlive the test.
    ModalAction Note(std::string what) {
        return [this, what] { Heard += what + " "; };
    }

    void Tap(std::string_view name) {
        // Gives a window that has just opened or closed time to settle before the tap.
        Game.Run(0.3f);
        Game.Tap(name);
    }

    void TapBeside() {
        Game.Run(0.3f);
        Game.TapAt({20, 700});
    }

    static std::size_t OpenCount() { return ModalManager::Instance().ModalContainerTransform->Children().size(); }
};

TEST_F(Modals, TheyStackAndCloseFromTheTopAndShowOutsideTextsLiterally) {
    ModalManager::CreateTextModal("Below", "<color=#ff0000>x", false, false);
    ModalManager::CreateTextModal("Above", "", false, true);
    TapBeside();
    // The first tap closes the upper window. The second must leave the lower one, which was
    // created not to close this way.
    TapBeside();
    EXPECT_FALSE(Game.Sees("Above"));
    EXPECT_TRUE(Game.Sees("<color=#ff0000>x"));
    Tap("TextModal/CloseButton");
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(Modals, AReusedConfirmationKeepsNothingOfItsLastUse) {
    auto& modal = ModalManager::CreateConfirmModal("General/Lock", "General/Lock", "General/Yes", "", Note("old"));
    // An empty label for the second button hides it.
    EXPECT_FALSE(modal.SecondButton->Obj->IsActiveSelf());
    Tap("ConfirmModal/FirstButton");

    ModalManager::CreateConfirmModal("General/Lock", "General/Lock", "General/Yes", "General/No", {}, Note("no"));
    Tap("ConfirmModal/SecondButton");
    ModalManager::CreateConfirmModal("General/Lock", "General/Lock", "General/Yes", "General/No", {});
    // This window has no actions, so a leftover one would add a third word to what was heard.
    Tap("ConfirmModal/FirstButton");
    EXPECT_EQ(Heard, "old no ");
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(Modals, AnInputReportsItsTextOnlyOnSubmitAndAlwaysItsClosing) {
    const auto open = [this] {
        ModalManager::CreateInputModal(
            "Name", "", [this](const std::string& text) { Heard += text + " "; }, Note("closed"), false);
    };
    open();
    Game.Type("dropped");
    TapBeside();
    open();
    Game.Type("Lê");
    Tap("InputModal/SubmitButton");
    // The first window was left by a tap beside it and reports only its closing. The second
    // reports its text first and then its closing, with nothing left of what was typed before.
    EXPECT_EQ(Heard, "closed Lê closed ");
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(Modals, EveryErrorIsExplainedInBothLanguages) {
    for (const Language language : Members<Language>()) {
        Localization::SetCurrentLanguage(language);
        // Leaves out the first member of the error type.
        for (const ErrorType error : Members<ErrorType>().subspan(1)) {
            TextModal& modal = ModalManager::CreateErrorModal(error);
            // Whether a text is cut off is known only after layout, so it is forced here without
            // running a frame.
            Canvas::LayOut();
            for (const Text* text : {modal.TitleText, modal.BodyText})
                EXPECT_FALSE(text->IsRawTerm() || text->IsCutOff()) << text->Content();
            modal.CloseModal();
        }
    }
}

TEST_F(Modals, RowsGoBackToThePoolWithTheirWindow) {
    DynamicTextStats stats;
    stats.StatContainers = {{"General/Level", "", "3"}};
    stats.TextLocalizeParams = {{"General/Free"}};
    ModalManager::CreateDynamicTextModal("General/Level", stats).CloseModal();
    // One stat and one text make 2 rows. Had the first window kept its rows, there would be 4.
    EXPECT_EQ(ModalManager::CreateDynamicTextModal("General/Level", stats).ContentTransform->Children().size(), 2u);
}

} // namespace
} // namespace MyScript
