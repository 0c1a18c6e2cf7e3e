/*
 * Loads the word definitions in the background at start, then drives one panel with two faces: a
 * list of words and the definition of one word. The list is rebuilt from the level's words at each
 * opening, while a definition is looked up when it is asked for. Both ways of opening go through
 * `openPanel`, which lifts the block on the back key, and `CloseDictionaryPanel` puts that block
 * back. `forOneWord` tells the faces whether there is a list to return to.
 */
#include "gameplay/dictionary/dictionary_controller.h"

#include "core/progress/tdk_sozluk.h"
#include "core/services/culture.h"
#include "core/services/popups.h"
#include "core/services/remote_config_controller.h"
#include "engine/background_work.h"
#include "engine/spawn.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "platform/assets.h"
#include "platform/platform.h"

#include <QRegularExpression>

namespace {
using Definitions = QHash<QString, QString>;

// Runs off the main thread, so it works on its own table and touches no member of the controller.
// When a key occurs twice, the first definition stays.
std::optional<Definitions> readDefinitions(const QString& file)
{
    QString problem;
    const auto asset = TDKSozluk::read(file, &problem);
    if (!asset) {
        Log::error("Cannot read the dictionary, so there are no extra words: " + problem);
        return std::nullopt;
    }
    Definitions definitions;
    definitions.reserve(asset->items.size());
    for (const DictonaryItem& item : asset->items) {
        if (definitions.contains(item.key))
            Log::info(item.key + " zaten var");
        else
            definitions.insert(item.key, item.value);
    }
    return definitions;
}

// The extra words are found by nature, so they are added whatever `onlyFound` says. Nothing here
// removes repeats.
QStringList levelWords(bool onlyFound)
{
    QStringList words;
    for (const PuzzleWord& word : std::as_const(levelManager().level->PuzzleWords)) {
        if (word.isFound || !onlyFound)
            words.append(word.word);
    }
    return words + levelManager().foundExtraWords;
}

void scrollToTop(QQuickItem* view)
{
    view->setProperty("contentY", 0);
}
} // namespace

void DictionaryController::start()
{
    HideDictionaryButton();
    run(load());
}

Routine DictionaryController::load()
{
    co_await nextFrame();
    // The capture looks up the file before the work is handed over, so the background thread
    // receives just the path.
    auto reading =
        inBackground([file = platform().assets->find(TDKSozluk::asset)] { return readDefinitions(file); });
    if (auto definitions = co_await std::move(reading)) {
        tdkdictionary = std::move(*definitions);
        isdictonaryReady = true;
    }
}

QString DictionaryController::getDefiniton(const QString& word) const
{
    // Group 2 keeps the sense's digit and the character after it, while the break and spaces
    // before them go: "ev<br> 2. yuva" becomes "ev", an empty line, then "2. yuva". Breaks that
    // remain become single line ends.
    static const QRegularExpression nextSense(R"((<br>)?\s+(\d.))");
    if (!isdictonaryReady || !tdkdictionary.contains(word))
        return "Duveru bulunamadi";
    return tdkdictionary.value(word).replace(nextSense, "\n\n\\2").replace("<br>", "\n");
}

void DictionaryController::ShowDictionaryButton()
{
    if (levelManager().puzzleType == PuzzleType::DailyPuzzle)
        return;
    dictionarybutton->show();
    // Grows from the scale of 0 that `HideDictionaryButton` leaves behind.
    tween::scale(dictionarybutton, 1, 0.35s);
}

void DictionaryController::HideDictionaryButton()
{
    // Cancelled first, or a growth still running would go on changing the scale after it is set to
    // 0.
    tween::cancel(dictionarybutton);
    dictionarybutton->hide();
    dictionarybutton->setScale(0);
}

void DictionaryController::OpenDictionaryPanel()
{
    openWithList(levelWords(false));
    RemoteConfigController::SendFirebaseData("ce_dictionary_click_level_end");
    RemoteConfigController::SendFirebaseData("c_dictionary_levelend");
}

void DictionaryController::OpenDictionaryPanelIngameplay()
{
    QStringList words = levelWords(true);
    Log::info(words.join('\''));
    words.removeDuplicates();
    sortByCulture(words);
    Log::info(words.join('\''));
    openWithList(words);
    RemoteConfigController::SendFirebaseData("ce_dictionary_click_game");
    RemoteConfigController::SendFirebaseData("c_dictionary_ingame");
}

void DictionaryController::openWithList(const QStringList& words)
{
    destroyChildren(DictionaryListContent);
    for (const QString& word : words)
        spawn(m_listEntry, DictionaryListContent, {{"objectName", word}, {"text", word}});
    scrollToTop(m_listView);
    // Selects the list face before the panel opens, since the last visit may have ended on a
    // definition.
    Back();
    openPanel();
}

void DictionaryController::openPanel()
{
    sound().PlayButtonClick();
    // The level's end underneath blocks the back key, which is to close this panel.
    if (!DictionaryPanel->isOpen())
        m_wasBackKeyBlocked = std::exchange(gameManager().backButtonDisabled, false);
    openPopup(DictionaryPanel);
}

void DictionaryController::OpenDefiniton(const QString& word)
{
    showFace(true, word);
    SelectedWordDefinition->setText(getDefiniton(word));
    scrollToTop(m_definitionView);
}

void DictionaryController::OpenDefinitonInGame(const QString& word)
{
    // Set before `OpenDefiniton`, because `showFace` reads it to leave out the back button.
    forOneWord = true;
    openPanel();
    OpenDefiniton(word);
    RemoteConfigController::SendFirebaseData("ce_dictionary_swipe");
}

void DictionaryController::Back()
{
    showFace(false, levelManager().level->puzzleName);
}

void DictionaryController::showFace(bool definition, const QString& title)
{
    gameManager().ActiveScreen = definition ? Screens::DictionaryPanelSub : Screens::DictionaryPanelMain;
    m_backButton->setVisible(definition && !forOneWord);
    m_listView->setVisible(!definition);
    m_definitionView->setVisible(definition);
    Title->setText(title);
}

void DictionaryController::CloseDictionaryPanel()
{
    forOneWord = false;
    Log::info("CloseDictionaryPanel");
    gameManager().ActiveScreen = Screens::Gameplayscreen;
    // The stored value belongs to an open panel. Closing a closed one must not write an old value
    // over the current flag.
    if (DictionaryPanel->isOpen())
        gameManager().backButtonDisabled = m_wasBackKeyBlocked;
    closePopup(DictionaryPanel);
}
