#include "platform/sandbox/sandbox_screen.h"

#include "engine/back_key.h"
#include "engine/spawn.h"

#include <QQuickWindow>
#include <QTextLayout>

SandboxView::SandboxView(QQuickItem* parent) : Node(parent)
{
    // An item gets mouse presses only for the buttons it accepts. With all of them accepted and
    // the handlers empty, a press ends here instead of reaching the game below.
    setAcceptedMouseButtons(Qt::AllButtons);
    setZ(1);
}

bool SandboxView::eventFilter(QObject*, QEvent* event)
{
    // Returning false lets the event go on, so a hidden view, or one that does not take the back
    // key, leaves it to the filters installed earlier.
    if (!takesBackKey() || !isVisible() || !isBackKeyRelease(event))
        return false;
    emit backPressed();
    return true;
}

SandboxScreen::SandboxScreen(QQmlEngine& engine, QQuickItem& stage) : m_engine(engine), m_stage(stage) {}

SandboxView* SandboxScreen::show(const QString& name, const QVariantMap& properties)
{
    QQmlComponent view(&m_engine, QUrl(QString("qrc:/qml/Duveru/Platform/sandbox/%1.qml").arg(name)));
    auto* shown = spawn<SandboxView>(&view, &m_stage, properties);
    // The filter installed last is asked first, so the key goes to the view in front.
    m_stage.window()->installEventFilter(shown);
    return shown;
}

void SandboxScreen::ask(const SandboxSheet& sheet, std::function<void(const QString&)> onChosen)
{
    QVariantList choices;
    for (const SandboxSheet::Choice& choice : sheet.choices)
        choices.append(QVariantMap{{"id", choice.id}, {"label", choice.label}});
    SandboxView* view = show("Sheet", {{"title", sheet.title}, {"text", sheet.text}, {"choices", choices}});
    QObject::connect(view, &SandboxView::chosen,
                     [view, onChosen = std::move(onChosen)](const QString& choice) {
                         // The sheet is taken away before the choice is reported, so a callback
                         // that opens another sheet does not have this one in front of it.
                         destroyItem(view);
                         onChosen(choice);
                     });
}

void SandboxScreen::holdBannerType()
{
    if (!m_bannerType.isEmpty())
        return;
    // The sizes of BannerAdvert.qml's lines, all bold.
    for (const int pixels : {38, 32, 28}) {
        QFont font("Manrope");
        font.setPixelSize(pixels);
        font.setBold(true);
        // Making a QFont does not yet load it; laying out a line of text does. The layout itself
        // is thrown away.
        QTextLayout line("REKLAM · TEST HİZMETİ · Bu bir deneme reklamıdır", font);
        line.beginLayout();
        line.createLine();
        line.endLayout();
        m_bannerType.append(font);
    }
}
