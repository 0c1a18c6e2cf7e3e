#pragma once

#include "engine/seconds.h"

#include <QProcess>
#include <QTemporaryDir>

#include <vector>

/// A sound server of its own, whose one device is a sink that plays to nowhere. What reaches the sink can be
/// recorded, so a test hears the real program.
class SoundServer {
public:
    static constexpr int sampleRate = 44100;

    SoundServer();
    ~SoundServer();

    /// That environment, with its programs' sound sent here.
    QProcessEnvironment environment(QProcessEnvironment base) const;
    /// The programs' streams that are open on the sink now.
    int streamCount() const;

private:
    friend class Recording;
    QString address() const { return "unix:" + m_folder.filePath("native"); }
    int control(const QStringList& arguments, QByteArray* output = nullptr) const;

    QTemporaryDir m_folder;
    QProcess m_server;
};

/// Everything that the sink plays from now on, its two channels averaged.
class Recording {
public:
    explicit Recording(const SoundServer& server);
    ~Recording();

    /// What has been recorded so far.
    Seconds length() const;
    /// From that time on.
    std::vector<float> samples(Seconds from = Seconds(0)) const;
    /// The same, with the two channels frame by frame as they were played.
    std::vector<float> interleaved(Seconds from = Seconds(0)) const;

private:
    QTemporaryDir m_folder;
    QString m_file;
    QProcess m_recorder;
};

/// A sound file as it is, read without the game's help.
struct SoundFile {
    /// Of libsndfile's kinds, the container and the encoding.
    int format = 0;
    int rate = 0;
    int channels = 0;
    /// Frame by frame, from -1 to 1.
    std::vector<float> interleaved;

    std::vector<float> mono() const;
};

SoundFile readSound(const QString& file);
