#include "platform/sandbox/sandbox_screen.h"

#include "engine/spawn.h"

SandboxView::SandboxView(QQuickItem* parent) : Node(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setZ(1);
}

SandboxScreen::SandboxScreen(QQmlEngine& engine, QQuickItem& stage) : m_engine(engine), m_stage(stage) {}

SandboxView* SandboxScreen::show(const QString& name, const QVariantMap& properties)
{
    QQmlComponent view(&m_engine, QUrl(QString("qrc:/qml/Duveru/Platform/sandbox/%1.qml").arg(name)));
    return spawn<SandboxView>(&view, &m_stage, properties);
}

void SandboxScreen::ask(const SandboxSheet& sheet, std::function<void(const QString&)> onChosen)
{
    QVariantList choices;
    for (const SandboxSheet::Choice& choice : sheet.choices)
        choices.append(QVariantMap{{"id", choice.id}, {"label", choice.label}});
    SandboxView* view = show("Sheet", {{"title", sheet.title}, {"text", sheet.text}, {"choices", choices}});
    QObject::connect(view, &SandboxView::chosen,
                     [view, onChosen = std::move(onChosen)](const QString& choice) {
                         destroyItem(view);
                         onChosen(choice);
                     });
}
