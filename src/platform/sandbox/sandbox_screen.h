#pragma once

#include "engine/node.h"

#include <QFont>
#include <QQmlEngine>

/// The root of what a stand-in shows. It shields the game under it from the pointer and the
/// back key.
class SandboxView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(bool, takesBackKey, setTakesBackKey, true)

    explicit SandboxView(QQuickItem* parent = nullptr);

signals:
    void chosen(const QString& choice);
    void backPressed();

protected:
    bool eventFilter(QObject* window, QEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}
};

/// A stand-in's question to the player.
struct SandboxSheet {
    struct Choice {
        /// Also the name of its button.
        QString id;
        QString label;
    };

    QString title;
    QString text;
    QList<Choice> choices;
};

/// The layer above the game on which the stand-ins show themselves, as a vendor's own screens would.
class SandboxScreen {
public:
    SandboxScreen(QQmlEngine& engine, QQuickItem& stage);

    /// Shows one of this folder's QML files. Take it away with `destroyItem`.
    SandboxView* show(const QString& name, const QVariantMap& properties = {});
    /// Shows a sheet until one of its buttons is pressed.
    void ask(const SandboxSheet& sheet, std::function<void(const QString& choice)> onChosen);
    /// Loads the type of a banner and keeps it, so that the frame in which the first banner shows does not
    /// wait for the fonts.
    void holdBannerType();

private:
    QQmlEngine& m_engine;
    QQuickItem& m_stage;
    QList<QFont> m_bannerType;
};
