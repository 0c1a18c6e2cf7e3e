#pragma once

#include <QQuickItem>

/// The canvas: 1080 wide and at least 1920 high, scaled to fit the window and centred in it.
class Stage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int canvasWidth = 1080;
    static constexpr int leastCanvasHeight = 1920;

    explicit Stage(QQuickItem* parent = nullptr);

    /// The stage that an item stands on, or null.
    static Stage* of(const QQuickItem* item);
    /// Device pixels to one of the item's units, leaving out animated scales.
    static double pixelScale(const QQuickItem* item);

    /// What cut-outs and system bars take from the canvas, in its units.
    QMarginsF safeInsets() const { return m_safeInsets; }
    void setSafeInsets(QMarginsF insets);

    void fitInto(QSizeF window);

signals:
    void safeInsetsChanged();

private:
    QMarginsF m_safeInsets;
};
