#pragma once

#include "platform/http_client.h"

#include <QIODevice>

// A network's login page comes with status 200 too, so a download is kept only when it is what was asked
// for. What is not kept is asked for again later.

/// Gives why the file is not the kind that was asked for, or an empty text when it is. `type` is the type
/// that the server gave, lower case and without parameters; a file kept before has none.
using ContentCheck = QString (*)(QIODevice& file, const QByteArray& type);

/// A new name beside the path, for a download to wait under until it is checked. A listed name never
/// ends as it does. Two downloads for one name, as two sections of one city make, each get their own.
QString downloadPathFor(const QString& path);

/// Moves a successful download to the path when it passes the check, and removes it otherwise, so that
/// nothing else ever lies under that name. Gives the error, or an empty text once the file is in its
/// place. Safe on any thread.
QString storeDownload(const HttpResponse& response, const QString& download, const QString& path,
                      ContentCheck check);

/// Removes a file kept before that fails the check, and gives why. Safe on any thread.
QString removeUnlessItPasses(const QString& path, ContentCheck check);

/// A JPEG or PNG that decodes.
QString whyNoPicture(QIODevice& file, const QByteArray& type);
/// A video, by the type that the server gives or by its first bytes.
QString whyNoVideo(QIODevice& file, const QByteArray& type);
