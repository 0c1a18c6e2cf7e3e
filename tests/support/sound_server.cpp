/*
 * Runs a private PulseAudio server with a null sink, records what reaches that sink, and reads
 * sound files for comparison. Programs find the server through PULSE_SERVER, and a Recording
 * listens to the sink's monitor with parec, which writes raw samples to a file. The size of that
 * file is the recording's clock. Both constructors return only when their process is working, and
 * a server has to outlive its recordings.
 */
#include "support/sound_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace {
// Shared by the server, which creates the sink, and Recording, which listens to its monitor.
constexpr auto sinkName = "nowhere";
constexpr int channels = 2;

/// Waits until the process is ready, and throws when it ends or takes longer than ten seconds.
void waitUntil(const QProcess& process, const std::function<bool()>& isReady, const char* failure)
{
    // Readiness is asked before the deadline and the state, so a process that is ready at once
    // never waits.
    for (const QDeadlineTimer deadline(10s); !isReady(); QThread::msleep(10)) {
        if (deadline.hasExpired() || process.state() != QProcess::Running)
            throw std::runtime_error(failure);
    }
}

/// Asks the process to end, and makes it end if it does not.
void end(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished())
        process.kill();
}
} // namespace

SoundServer::SoundServer()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A home of its own keeps the server from the desktop's settings and from any other server.
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        environment.insert(variable, m_folder.path());
    environment.remove("PULSE_SERVER");
    environment.remove("DISPLAY");
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Staying in the foreground keeps the server a child that end() can reach. With -n it skips
    // the default script, so it starts with just the two modules named here, and the idle time of
    // -1 keeps it up while no client is connected.
    m_server.start(
        "pulseaudio",
        {"--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--log-level=error",
         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + m_folder.filePath("native"),
         QString("--load=module-null-sink sink_name=%1 rate=%2 channels=%3")
             .arg(sinkName)
             .arg(sampleRate)
             .arg(channels)});
    if (!m_server.waitForStarted())
        throw std::runtime_error("pulseaudio does not start");
    // A started process may not have opened its socket yet, so pactl asks until it gets an answer.
    waitUntil(
        m_server, [this] { return control({"info"}) == 0; }, "pulseaudio does not answer");
}

SoundServer::~SoundServer()
{
    end(m_server);
}

QProcessEnvironment SoundServer::environment(QProcessEnvironment base) const
{
    // Nothing else is passed on, so the program keeps the home and runtime folders of its base
    // environment.
    base.insert("PULSE_SERVER", address());
    return base;
}

int SoundServer::control(const QStringList& arguments, QByteArray* output) const
{
    QProcess pactl;
    pactl.start("pactl", QStringList{"--server", address()} + arguments);
    // -1 stands for a pactl that hangs or crashes, apart from the exit codes that it gives itself.
    // The output is filled in even when the exit code reports an error.
    if (!pactl.waitForFinished())
        return -1;
    if (output)
        *output = pactl.readAllStandardOutput();
    return pactl.exitStatus() == QProcess::NormalExit ? pactl.exitCode() : -1;
}

int SoundServer::streamCount() const
{
    QByteArray streams;
    if (control({"list", "short", "sink-inputs"}, &streams) != 0)
        return -1;
    // The short list has one line for each stream. The -1 above keeps a failed query apart from a
    // silent sink.
    return int(streams.count('\n'));
}

Recording::Recording(const SoundServer& server) : m_file(m_folder.filePath("sink.raw"))
{
    // The process writes the file itself, so the recording grows without the test having to read
    // from a pipe.
    m_recorder.setStandardOutputFile(m_file);
    m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A short latency writes the file as the sound comes, so its length tells the time.
    m_recorder.start("parec", {"--server", server.address(), "--device", QString(sinkName) + ".monitor",
                               "--format=float32le", "--rate=" + QString::number(SoundServer::sampleRate),
                               "--channels=" + QString::number(channels), "--latency-msec=10", "--raw"});
    EXPECT_TRUE(m_recorder.waitForStarted()) << m_recorder.errorString().toStdString();
    // It takes a while to connect, and what plays meanwhile would be missed.
    waitUntil(
        m_recorder, [this] { return length() > Seconds(0); }, "parec records nothing");
}

Recording::~Recording()
{
    end(m_recorder);
}

Seconds Recording::length() const
{
    constexpr auto bytesPerFrame = qint64(channels * sizeof(float));
    // A frame is 8 bytes, two floats, and the whole-number division drops one that is half
    // written. 352,800 bytes are 44,100 frames, or one second.
    return Seconds(double(QFileInfo(m_file).size() / bytesPerFrame) / SoundServer::sampleRate);
}

std::vector<float> Recording::interleaved(Seconds from) const
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const size_t frames = size_t(bytes.size()) / (channels * sizeof(float));
    const auto* samples = reinterpret_cast<const float*>(bytes.constData());
    // A start beyond the end is cut to the end and gives an empty list. The start must not be
    // negative, as it becomes an unsigned count. At 0.5 s it is frame 22,050, which is sample
    // 44,100.
    const size_t first = std::min(frames, size_t(from.count() * SoundServer::sampleRate));
    return {samples + first * channels, samples + frames * channels};
}

std::vector<float> Recording::samples(Seconds from) const
{
    const std::vector<float> both = interleaved(from);
    std::vector<float> mono(both.size() / channels);
    // Written for exactly two channels: 0.2 and 0.6 become 0.4.
    for (size_t frame = 0; frame < mono.size(); ++frame)
        mono[frame] = (both[2 * frame] + both[2 * frame + 1]) / 2;
    return mono;
}

SoundFile readSound(const QString& file)
{
    SF_INFO format{};
    SNDFILE* sound = sf_open(QFile::encodeName(file), SFM_READ, &format);
    if (!sound) {
        ADD_FAILURE() << "cannot read " << file.toStdString();
        // The test is marked as failed but runs on with an empty sound, whose channel count is 0.
        return {};
    }
    SoundFile read{format.format, format.samplerate, format.channels, {}};
    read.interleaved.resize(size_t(format.frames * format.channels));
    // Fewer frames may be read than the header promises, so the list shrinks to those that came.
    read.interleaved.resize(
        size_t(sf_readf_float(sound, read.interleaved.data(), format.frames) * format.channels));
    sf_close(sound);
    return read;
}

std::vector<float> SoundFile::mono() const
{
    // The check avoids a division by zero for a sound that could not be read.
    std::vector<float> mono(channels > 0 ? interleaved.size() / size_t(channels) : 0);
    for (size_t frame = 0; frame < mono.size(); ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            mono[frame] += interleaved[frame * size_t(channels) + size_t(channel)] / float(channels);
    }
    return mono;
}
