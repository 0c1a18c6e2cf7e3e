#pragma once

#include "core/services/singletons.h"
#include "ui/button_node.h"
#include "ui/popup_node.h"

#include <QQmlComponent>

/// The Turkish dictionary: which words count as extra words, and the panel that defines them.
class DictionaryController : public GameComponent, public SingletonBehaviour<DictionaryController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, dictionaryPanel, DictionaryPanel)
    SCENE_REF(TextNode, title, Title)
    /// Leads from a definition back to the list.
    SCENE_REF(ButtonNode, backButton, m_backButton)
    SCENE_REF(QQuickItem, listView, m_listView)
    SCENE_REF(QQuickItem, dictionaryListContent, DictionaryListContent)
    SCENE_REF(QQmlComponent, listEntry, m_listEntry)
    SCENE_REF(QQuickItem, definitionView, m_definitionView)
    SCENE_REF(TextNode, selectedWordDefinition, SelectedWordDefinition)

public:
    /// The button beside the wheel.
    SCENE_REF(ButtonNode, dictionarybutton, dictionarybutton)

    /// With each numbered sense as a paragraph.
    QString getDefiniton(const QString& word) const;

    /// Never during a daily puzzle.
    void ShowDictionaryButton();
    void HideDictionaryButton();

    /// Lists all the words of a finished level.
    Q_INVOKABLE void OpenDictionaryPanel();
    /// Lists the words found so far.
    Q_INVOKABLE void OpenDictionaryPanelIngameplay();
    Q_INVOKABLE void OpenDefiniton(const QString& word);
    /// Opens the panel straight at one definition.
    void OpenDefinitonInGame(const QString& word);
    Q_INVOKABLE void Back();
    Q_INVOKABLE void CloseDictionaryPanel();

    /// From word to definition. Empty until it is loaded.
    QHash<QString, QString> tdkdictionary;
    bool isdictonaryReady = false;
    /// The panel shows a definition with no list behind it.
    bool forOneWord = false;

protected:
    void start() override;

private:
    Routine load();
    void openWithList(const QStringList& words);
    void openPanel();
    void showFace(bool definition, const QString& title);

    /// Whether the back key was blocked when the panel opened.
    bool m_wasBackKeyBlocked = false;
};

inline DictionaryController& dictionary()
{
    return *DictionaryController::instance;
}
