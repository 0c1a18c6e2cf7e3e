#pragma once

#include <QDateTime>
#include <QUrl>

/// The machine that the game runs on, and the way out to its other applications.
class Device {
public:
    virtual ~Device() = default;

    /// Local time, which the player can set freely. Safe on any thread.
    virtual QDateTime now() const = 0;
    /// "Linux", or "Android" on a phone.
    virtual QString platformName() const = 0;
    virtual bool isInternetReachable() const = 0;
    virtual QString uniqueIdentifier() const = 0;
    virtual QString model() const = 0;
    virtual QString operatingSystem() const = 0;
    /// Dots to the inch, a dot being a unit of the canvas. A window has no size of its own, so unless a port
    /// knows better the canvas counts as a tall phone's screen.
    virtual double screenDensity() const { return 252; }

    virtual void openUrl(const QUrl& url) = 0;
    virtual void shareText(const QString& text) = 0;

    /// Ends the application once the current frame is over.
    virtual void quit() = 0;
    /// The same, with a line that says what is wrong and a failing status.
    virtual void quitWithError(const QString& message) = 0;
};
