#include "platform/desktop/video_frames.h"

#include <QVideoFrame>

namespace {
/// How much the two colour differences add to red, green and blue, in 256ths.
struct ColorMatrix {
    int redV, greenU, greenV, blueU;
};
constexpr ColorMatrix bt601 = {409, -100, -208, 516};
constexpr ColorMatrix bt709 = {459, -55, -136, 541};

QImage fromYuv420(const QVideoFrame& frame)
{
    constexpr int black = 16;
    constexpr int lumaGain = 298;
    constexpr int neutral = 128;
    const bool isHighDefinition = frame.surfaceFormat().colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    const ColorMatrix matrix = isHighDefinition ? bt709 : bt601;
    const auto channel = [](int sum) { return std::clamp(sum / 256, 0, 255); };

    QImage image(frame.size(), QImage::Format_RGB32);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* lumaRow = frame.bits(0) + y * frame.bytesPerLine(0);
        const uchar* uRow = frame.bits(1) + y / 2 * frame.bytesPerLine(1);
        const uchar* vRow = frame.bits(2) + y / 2 * frame.bytesPerLine(2);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int luma = (lumaRow[x] - black) * lumaGain;
            const int u = uRow[x / 2] - neutral;
            const int v = vRow[x / 2] - neutral;
            pixels[x] =
                qRgb(channel(luma + matrix.redV * v), channel(luma + matrix.greenU * u + matrix.greenV * v),
                     channel(luma + matrix.blueU * u));
        }
    }
    return image;
}
} // namespace

QImage imageOf(QVideoFrame frame)
{
    // Qt 6.4 converts through OpenGL: it loads an emulator where there is no GPU, and warns where there
    // is no OpenGL. So the format that nearly every decoder gives is converted here.
    if (frame.pixelFormat() != QVideoFrameFormat::Format_YUV420P || !frame.map(QVideoFrame::ReadOnly))
        return frame.toImage();
    const QImage image = fromYuv420(frame);
    frame.unmap();
    return image;
}
