#pragma once

#include "platform/device.h"

class Settings;

/// The machine itself. "device.reachability" in the settings says "online" or "offline" in place of the
/// system.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const Settings& settings) : m_settings(settings) {}

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QString platformName() const override { return "Linux"; }
    bool isInternetReachable() const override;
    QString uniqueIdentifier() const override;
    QString model() const override { return QSysInfo::currentCpuArchitecture(); }
    QString operatingSystem() const override { return QSysInfo::prettyProductName(); }

    void openUrl(const QUrl& url) override;
    /// Puts the text on the clipboard.
    void shareText(const QString& text) override;

    void quit() override;
    void quitWithError(const QString& message) override;

private:
    const Settings& m_settings;
};

/// Writes "duveru-tirvalo: message" to the terminal.
void printError(const QString& message);
