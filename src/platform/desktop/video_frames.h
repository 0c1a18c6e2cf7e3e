#pragma once

#include <QImage>

class QVideoFrame;

/// A decoded frame as a plain image. Null for a frame that holds no picture.
QImage imageOf(QVideoFrame frame);
