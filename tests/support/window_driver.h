#pragma once

#include "engine/frame_loop.h"

#include <QQuickWindow>

/// Works a window as a person would, with real pointer events, on a frame loop that it steps by hand.
///
/// Items are named by `objectName`. "shop/close" is the item "close" anywhere inside the item "shop";
/// of several with one name, a visible one is taken.
class WindowDriver {
public:
    static constexpr Seconds frameTime = 1.0s / 60;

    virtual ~WindowDriver() = default;

    virtual QQuickWindow& window() = 0;

    /// One frame, after the background work that is under way has ended.
    virtual void step();
    void advance(Seconds time);
    /// Long enough for any sequence to end.
    void settle() { advance(8s); }
    /// Fails the test when the condition does not hold within the limit.
    bool advanceUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// Null when there is none.
    QQuickItem* find(const QString& path);
    /// Throws when there is none of that type, which fails the test.
    template <class T = QQuickItem>
    T& item(const QString& path)
    {
        if (auto* found = qobject_cast<T*>(find(path)))
            return *found;
        throw std::runtime_error("There is no such item: " + path.toStdString());
    }
    /// Visible, and neither shrunk nor faded to nothing.
    bool isShown(const QString& path) { return isShown(find(path)); }
    static bool isShown(const QQuickItem* item);
    QString text(const QString& path) { return item(path).property("text").toString(); }

    /// Presses the middle of an item that is shown. Whatever covers it gets the tap instead.
    void tap(const QString& path);
    virtual void tap(const QQuickItem* item);
    QPoint centreOf(const QQuickItem* item);
    /// Every shown item that a tap on its middle would reach, but for backdrops and scroll views.
    QList<QQuickItem*> reachableControls();

    void press(QPoint point);
    void moveTo(QPoint point);
    void release(QPoint point);
    /// A frame for each point. The finger rests before it lifts, so nothing is flicked.
    void drag(const QList<QPoint>& points);
    /// Drags the scroll view around an item until the item is in view.
    void scrollTo(const QString& path);
    void pressKey(Qt::Key key);

    /// Paints what has changed, as the window does after each frame when it is on a screen.
    void paint();
    /// Saves `build/screenshots/<name>.png`.
    QImage screenshot(const QString& name);

    /// How long, in real time, a frame waits for background work before it counts as stalled.
    Seconds patience = 10s;
    /// Waits for the background work that is under way, such as the save that the last frame began.
    void finishBackgroundWork();

protected:
    /// Keeps the window from painting, but for screenshots.
    void skipPainting();
    /// Brings every item's place up to date before the driver reads one. This one polishes each item itself,
    /// which also lays out again a nested layout that the window would have left as it was.
    virtual void layOut();
};
