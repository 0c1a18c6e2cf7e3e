#pragma once

#include "platform/desktop/voice_mix.h"

#include <QAudioSink>
#include <QTimer>

/// Sums the voices into one stream to the sound device. It belongs on a thread of its own.
///
/// Qt 6.4's players will not do: `QSoundEffect` loses the ends of short sounds, or all of them, and
/// `QMediaPlayer` leaves a tenth of a second of silence where a music loops.
class Mixer : public QObject {
public:
    /// Opens the sound device, if there is one.
    explicit Mixer(QObject* parent);

    void add(const std::shared_ptr<Voice>& voice);

private:
    void feed();

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    QTimer m_feeding;
    VoiceMix m_mix;
};
