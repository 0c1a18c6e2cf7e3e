#pragma once

#include "engine/painted_node.h"
#include "engine/routine.h"
#include "ui/picture_reader.h"

/// A picture file, drawn sharp at the node's size and tinted with `color`. It is read only while visible.
class Picture : public PaintedNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A picture of `assets/Images/`. Setting it sets `file`.
    VIEW_STATE(QString, name, setName, {})
    VIEW_STATE(QString, file, setFile, {})
    /// Fills the node and crops around `focusHeight`, instead of fitting inside it.
    VIEW_STATE(bool, covers, setCovers, false)
    VIEW_STATE(double, focusHeight, setFocusHeight, 0.5)
    VIEW_STATE(double, radius, setRadius, 0)
    /// For large pictures: read on a worker thread, while the picture before stays on the screen.
    VIEW_STATE(bool, asynchronous, setAsynchronous, false)
    /// For a picture that must be there in the very frame that its hidden panel opens: read on a worker
    /// thread while it is hidden, and kept.
    VIEW_STATE(bool, readsAhead, setReadsAhead, false)

    explicit Picture(QQuickItem* parent = nullptr);

    void repaint() override;

protected:
    QImage render(QSize pixels) override;

private:
    PictureRequest request() const;
    /// What it will show once it is visible.
    PictureRequest aheadRequest() const;
    Routine readInBackground();
    Routine readAhead();
    QImage styled(QImage image) const;

    PictureRequest m_imageRequest;
    QImage m_image;
    RoutineHandle m_reading;
};
