/*
 * Keeps the latest frame of a video and repaints for each new one, drawing the frame over a
 * rounded rectangle.
 */
#include "online/video_surface.h"

#include <QPainter>

void VideoSurface::setFrame(const QImage& frame)
{
    m_frame = frame;
    setBlank(frame.isNull());
    repaint();
}

QImage VideoSurface::render(QSize pixels)
{
    return paintImage(pixels, [this](QPainter& painter) {
        painter.setBrush(color());
        painter.drawRoundedRect(boundingRect(), radius(), radius());

        // A 1920 by 1080 frame in a 400 by 400 node becomes 400 by 225, centred with 87.5 free
        // above and below.
        QRectF place({}, QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatio));
        place.moveCenter(boundingRect().center());
        // Paints only where the rectangle already is, which rounds the frame's corners too.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, m_frame);
    });
}
