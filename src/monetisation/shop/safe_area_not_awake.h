#pragma once

#include <QRectF>

class SafeArea;

/// Fits a main panel into the screen's safe area when it is told to, and logs the result.
/// Its rectangles are the canvas's, from the lower left corner.
class SafeAreaNotAwake {
public:
    explicit SafeAreaNotAwake(SafeArea& panel) : Panel(panel) {}

    void Refresh() { ApplySafeArea(GetSafeArea()); }
    QRectF GetSafeArea() const;
    void ApplySafeArea(const QRectF& area);

private:
    SafeArea& Panel;
};
