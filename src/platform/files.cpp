/*
 * Reads and writes whole files and parses JSON objects. Failure comes back as an empty optional or
 * false, with the reason passed on by whichever step failed.
 */
#include "platform/files.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace {
void report(QString* problem, const QString& text)
{
    if (problem)
        *problem = text;
}
} // namespace

std::optional<QByteArray> Files::read(const QString& path, QString* problem)
{
    QFile file(path);
    // An empty path is turned away before it is opened, and gets a reason of its own.
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        return file.readAll();
    report(problem, path.isEmpty() ? "no such file" : file.errorString());
    return std::nullopt;
}

std::optional<QJsonObject> Files::readJsonObject(const QString& path, QString* problem)
{
    const auto bytes = read(path, problem);
    return bytes ? parseJsonObject(*bytes, problem) : std::nullopt;
}

std::optional<QJsonObject> Files::parseJsonObject(const QByteArray& bytes, QString* problem)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (document.isObject())
        return document.object();
    // The document is null when parsing failed, which gives the error and its place. Valid JSON of
    // another shape, such as `[1, 2]`, gets the second text.
    report(problem, document.isNull() ? QString("%1 at byte %2").arg(error.errorString()).arg(error.offset)
                                      : "not a JSON object");
    return std::nullopt;
}

bool Files::write(const QString& path, const QByteArray& bytes, QString* problem)
{
    // `QSaveFile` does not create missing folders, so this comes first.
    QFileInfo(path).dir().mkpath(".");
    // The bytes go to a temporary file that takes the real name only in `commit`. Any step that
    // fails before that skips it, and the old file stays.
    QSaveFile file(path);
    // Flushed by hand, so that a full disk shows before the new file replaces the old one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
        file.flush() && file.commit())
        return true;
    report(problem, file.errorString());
    return false;
}
