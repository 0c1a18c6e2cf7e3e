/*
 * Checks that paintOn draws through a QPainter into the pixels of a QImage, padded rows included,
 * without changing an image that shares them. Small solid images are painted over and single
 * pixels are compared.
 */
#include "engine/painted_node.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {
QImage plain(QSize size, QImage::Format format, QColor color)
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

void fillRightHalf(QPainter& painter)
{
    // Integer division rounds the left edge down: a width of 3 moves it by 1, so columns 1 and 2
    // turn red and column 0 stays.
    const QRect whole = painter.viewport();
    painter.fillRect(whole.adjusted(whole.width() / 2, 0, 0, 0), Qt::red);
}

TEST(PaintOn, PaintsEveryRowOfImagesWhoseRowsArePadded)
{
    // Three pixels of three bytes leave each row of this format three bytes short of a whole word.
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied}) {
        QImage image = plain({3, 5}, format, Qt::blue);
        paintOn(image, fillRightHalf);
        paintOn(image, [](QPainter& painter) { painter.fillRect(0, 4, 3, 1, Qt::green); });
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(image.pixelColor(0, y), QColor(Qt::blue)) << format << " row " << y;
            EXPECT_EQ(image.pixelColor(2, y), QColor(Qt::red)) << format << " row " << y;
        }
        EXPECT_EQ(image.pixelColor(1, 4), QColor(Qt::green)) << format;
    }
}

TEST(PaintOn, LeavesTheCopiesThatOthersHoldAsTheyWere)
{
    const QImage kept = plain({4, 4}, QImage::Format_ARGB32_Premultiplied, Qt::blue);
    // Copying a QImage only shares its pixels, so painting must detach this one first.
    QImage image = kept;
    paintOn(image, fillRightHalf);
    EXPECT_EQ(kept.pixelColor(3, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(3, 0), QColor(Qt::red));
}
} // namespace
