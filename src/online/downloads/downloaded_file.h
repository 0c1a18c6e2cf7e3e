#pragma once

#include "platform/http_client.h"

// A network's login page comes with status 200 too, so a download is kept only when it is what was asked
// for. What is not kept is asked for again later.

/// Gives why the answer is not the kind of file that was asked for, or an empty text when it is.
using ContentCheck = QString (*)(const HttpResponse& response);

/// Writes a successful answer's body to the file when it passes the check, and never a part of it.
/// Gives the error, or an empty text once the file is on the disk. Safe on any thread.
QString storeDownload(const HttpResponse& response, const QString& path, ContentCheck check);

/// A JPEG or PNG that decodes.
QString whyNoPicture(const HttpResponse& response);
/// A video, by the type that the server gives or by its first bytes.
QString whyNoVideo(const HttpResponse& response);
