/*
 * Finds items by name in the tree of the window, sends them mouse and key events, and moves time
 * on by stepping the frame loop. A step first waits in real time for background work and then runs
 * one frame of simulated time, so `advance` and `advanceUntil` count frames and not the wall
 * clock. Lookups lay the window out before they read places. Taps, drags and key presses end with
 * a step, whereas `press`, `moveTo` and `release` leave stepping to the caller.
 */
#include "support/window_driver.h"

#include "engine/background_work.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <ranges>

namespace {
// Each name is used up by the outermost item that bears it, and the rest are sought anywhere
// below. For "shop/close", the list shrinks to "close" inside "shop". The last name is kept on the
// way down, so the list never becomes empty and nested items of the same name are found as well.
void collect(QQuickItem* item, const QStringList& names, QList<QQuickItem*>& found)
{
    const bool matches = item->objectName() == names.first();
    if (matches && names.size() == 1)
        found.append(item);
    const QStringList rest = matches && names.size() > 1 ? names.mid(1) : names;
    for (QQuickItem* child : item->childItems())
        collect(child, rest, found);
}

void polish(QQuickItem* item)
{
    if (!item->isVisible())
        return;
    const QList<QQuickItem*> children = item->childItems();
    // Polishing one child can delete another, so the pointers are guarded and checked again before
    // use.
    for (const auto& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child)
            polish(child);
    }
    item->ensurePolished();
}

/// The items that take the mouse, from back to front.
void collectPointerTargets(QQuickItem* item, QList<QQuickItem*>& targets)
{
    // Leaving here skips the whole subtree, as children of a hidden or disabled item get no mouse
    // either.
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->acceptedMouseButtons() & Qt::LeftButton)
        targets.append(item);
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z have to keep their child order, in which the later one lies in front.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectPointerTargets(child, targets);
}

// The part of an item that its clipping ancestors leave, in scene coordinates. An item from 0 to
// 100 in a view that clips at 60 yields 0 to 60, and one scrolled out entirely yields an empty
// area.
QRectF unclippedArea(const QQuickItem* item)
{
    QRectF area = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            area &= above->mapRectToScene(above->boundingRect());
    }
    return area;
}

void processEvents()
{
    QCoreApplication::processEvents();
    // Objects released with `deleteLater` outside a running event loop are not deleted by
    // `processEvents` alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PaintSkipper : public QObject {
public:
    using QObject::QObject;

    // Returning true swallows the event, so the window does not paint on its own.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};
} // namespace

void WindowDriver::skipPainting()
{
    window().installEventFilter(new PaintSkipper(&window()));
}

void WindowDriver::finishBackgroundWork()
{
    const QDeadlineTimer deadline(std::chrono::duration_cast<std::chrono::milliseconds>(patience));
    // Events are processed before each check and once more after the last, so that what the work
    // posted on finishing is delivered before the frame.
    for (processEvents(); BackgroundWork::isAnyPending(); processEvents()) {
        if (deadline.hasExpired())
            BackgroundWork::giveUpOnPending();
        QThread::usleep(100);
    }
}

void WindowDriver::step()
{
    finishBackgroundWork();
    frameLoop().step(frameTime);
}

void WindowDriver::advance(Seconds time)
{
    // Sums of 1/60 are inexact. The tolerance keeps 0.5 s at 30 frames when the sum falls a hair
    // short of it.
    for (Seconds passed{}; passed + timeTolerance < time; passed += frameTime)
        step();
}

bool WindowDriver::advanceUntil(const std::function<bool()>& condition, Seconds limit)
{
    // The condition is checked before any frame, so one that already holds costs none. The limit
    // is in simulated time.
    for (Seconds passed{}; !condition(); passed += frameTime) {
        if (passed > limit) {
            ADD_FAILURE() << "Waited " << limit.count() << " s in vain";
            return false;
        }
        step();
    }
    return true;
}

void WindowDriver::layOut()
{
    polish(window().contentItem());
}

QQuickItem* WindowDriver::find(const QString& path)
{
    layOut();
    QList<QQuickItem*> found;
    collect(window().contentItem(), path.split('/'), found);
    // The first shown match wins, then the first match of any kind. With no match, `value(0)`
    // gives null.
    const auto shown = std::ranges::find_if(found, [](const QQuickItem* item) { return isShown(item); });
    return shown != found.end() ? *shown : found.value(0);
}

bool WindowDriver::isShown(const QQuickItem* item)
{
    if (!item || !item->isVisible())
        return false;
    // A unit square mapped to the scene shows the scale of all ancestors together. Opacity
    // multiplies likewise: 0.1 inside 0.05 makes 0.005, which counts as hidden.
    const QRectF unit = item->mapRectToScene({0, 0, 1, 1});
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return std::min(unit.width(), unit.height()) > 0.01 && opacity > 0.01;
}

QPoint WindowDriver::centreOf(const QQuickItem* item)
{
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

QList<QQuickItem*> WindowDriver::reachableControls()
{
    layOut();
    QList<QQuickItem*> targets;
    collectPointerTargets(window().contentItem(), targets);

    QList<QQuickItem*> controls;
    QList<QRectF> inFront;
    // Going from front to back, `inFront` holds the areas already passed, and a control is
    // reachable when none of them covers its middle. Surfaces are left out of the result but still
    // cover what lies behind them.
    for (QQuickItem* target : targets | std::views::reverse) {
        const QRectF area = unclippedArea(target);
        const auto holdsMiddle = [middle = centreOf(target)](const QRectF& other) {
            return other.contains(middle);
        };
        const bool isSurface = target->inherits("QQuickFlickable") || target->inherits("PopupNode") ||
                               target->inherits("QQuickText");
        if (!isSurface && isShown(target) && holdsMiddle(area) && std::ranges::none_of(inFront, holdsMiddle))
            controls.append(target);
        // A text takes the mouse only on its links.
        if (!target->inherits("QQuickText"))
            inFront.append(area);
    }
    return controls;
}

void WindowDriver::tap(const QString& path)
{
    SCOPED_TRACE("tapping " + path.toStdString());
    tap(find(path));
}

void WindowDriver::tap(const QQuickItem* item)
{
    layOut();
    // A failed assertion leaves this method only, and the calling test goes on.
    ASSERT_TRUE(isShown(item)) << "The item is not on the screen";
    const QPoint point = centreOf(item);
    ASSERT_TRUE(QRect({}, window().size()).contains(point)) << "The item is outside the window";
    press(point);
    release(point);
    step();
}

void WindowDriver::press(QPoint point)
{
    QTest::mousePress(&window(), Qt::LeftButton, {}, point);
}

void WindowDriver::moveTo(QPoint point)
{
    QTest::mouseMove(&window(), point, 16);
}

void WindowDriver::release(QPoint point)
{
    constexpr int restingMilliseconds = 200;
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, point, restingMilliseconds);
}

void WindowDriver::drag(const QList<QPoint>& points)
{
    // The list must not be empty. A single point presses and releases in place.
    layOut();
    press(points.first());
    step();
    for (const QPoint point : points.mid(1)) {
        moveTo(point);
        step();
    }
    release(points.last());
    step();
}

void WindowDriver::scrollTo(const QString& path)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Looked up anew on each attempt, since the drag may have replaced the item.
        const QQuickItem* target = &item(path);
        const QQuickItem* view = target;
        while (view && !view->inherits("QQuickFlickable"))
            view = view->parentItem();
        ASSERT_TRUE(view) << path.toStdString() << " is in no scroll view";

        const QRect area = view->mapRectToScene(view->boundingRect()).toRect().adjusted(0, 8, 0, -8);
        const QPoint centre = centreOf(target);
        if (centre.y() >= area.top() && centre.y() <= area.bottom())
            return;
        // An item below the view needs the finger to move up, hence the negative stride. Nine
        // points lie a tenth of the height apart: with 400 pixels the finger travels from 160
        // below the centre to 160 above it.
        const QPoint stride(0, (centre.y() > area.bottom() ? -1 : 1) * area.height() / 10);
        QList<QPoint> points;
        for (int i = -4; i <= 4; ++i)
            points.append(area.center() + stride * i);
        drag(points);
    }
    FAIL() << path.toStdString() << " cannot be scrolled into view";
}

void WindowDriver::pressKey(Qt::Key key)
{
    QTest::keyClick(&window(), key);
    step();
}

void WindowDriver::paint()
{
    QEvent request(QEvent::UpdateRequest);
    // Calling `event` directly goes past the event filters, so this paints even after
    // `skipPainting`. The cast is needed because the window's own override is protected.
    static_cast<QObject&>(window()).event(&request);
}

QImage WindowDriver::screenshot(const QString& name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../screenshots");
    folder.mkpath(".");
    QImage image = window().grabWindow();
    EXPECT_TRUE(image.save(folder.filePath(name + ".png")));
    return image;
}
