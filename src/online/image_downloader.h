#pragma once

#include "core/services/singletons.h"

#include <QImage>

/// Fetches, once a launch, a rotating banner of up to three of the maker's apps and a dialog about one.
/// No screen shows them at present; the results stay in the public fields.
class ImageDownloader : public GameComponent, public SingletonBehaviour<ImageDownloader> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// One step of the banner rotation.
    void changeBanner();
    /// True for a code other than the one seen last, which it then replaces.
    static bool checkPromoteNumber(int code);

    // The banners. A name is a package id.
    QString app1Name, app2Name, app3Name;
    QString app1Link, app2Link, app3Link;
    QImage app1Texture, app2Texture, app3Texture;
    int bannerCount = 0;
    Seconds bannerDuration = 10s;
    bool isReadyToSetImages = false;

    // Their rotation.
    int activeBanner = 1;
    QImage activeTexture;
    QUrl GooglePlayOrAppStoreLink;
    Seconds bannerDurationCounter{};

    // The dialog. A picture that could not be fetched stays null.
    int promoteCode = 0;
    QString promoteAppName;
    QUrl GooglePlayOrAppStoreLinkForDialog;
    QImage promoteMain, promoteYes, promoteCancel;
    bool isShownDialogImage = false;
    bool isDialogFileDownLoadCompleted = false;
    bool isReadyToSetDialogImages = false;

protected:
    void start() override;

private:
    struct App {
        QString& name;
        QString& link;
        QImage& texture;
    };

    /// Numbers run from 1 to 3, here and below.
    App app(int number);
    /// `bannerCount`, but no more than there are apps.
    int bannersInUse() const;
    QUrl fileInLanguage(const QUrl& base) const;

    Routine SetBannerImage();
    Routine readGameFile();
    /// False when the file cannot be used.
    bool takeBannerFile(const QStringList& lines);
    Routine downloadBannerImage(int number, QUrl address);

    Routine SetDialogImage();
    Routine readDialogGameFile();
    Routine downloadDialogImages();
    Routine downloadDialogImage(int number, QUrl address);

    QUrl serverURL;
    QUrl serverDialogURL;
    QString localeLanguage;
};
