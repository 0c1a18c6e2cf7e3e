#pragma once

#include "engine/seconds.h"
#include "platform/audio.h"
#include "platform/device.h"

#include <QMap>

#include <atomic>

/// A device whose clock the test moves, and that only notes what it is asked to open.
class TestDevice : public Device {
public:
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(m_microseconds / 1000); }
    void setNow(const QDateTime& now) { m_microseconds = now.toMSecsSinceEpoch() * 1000; }
    void advance(Seconds time)
    {
        m_microseconds += std::chrono::round<std::chrono::microseconds>(time).count();
    }

    QString platformName() const override { return "Test"; }
    bool isInternetReachable() const override { return isOnline; }
    QString uniqueIdentifier() const override { return "test-device"; }
    QString model() const override { return "Test Phone 8+"; }
    QString operatingSystem() const override { return "Test OS 1"; }
    void openUrl(const QUrl& url) override { openedUrls.append(url.toString(QUrl::FullyEncoded)); }
    void shareText(const QString& text) override { sharedTexts.append(text); }
    void quit() override { wasAskedToQuit = true; }
    void quitWithError(const QString& message) override { fatalError = message; }

    bool isOnline = true;
    QStringList openedUrls;
    QStringList sharedTexts;
    bool wasAskedToQuit = false;
    QString fatalError;

private:
    std::atomic<qint64> m_microseconds = 0;
};

/// Notes what is played, by the sounds' names, and makes no noise.
class TestAudio : public Audio {
public:
    struct Channel {
        QString playing;
        bool loops = false;
        double volume = 1;
    };

    std::unique_ptr<AudioSource> createSource(const QString& name) override;
    void warmUp() override {}

    QStringList played;
    /// "music", "effects", "click" and "coin".
    QMap<QString, Channel> channels;
};
