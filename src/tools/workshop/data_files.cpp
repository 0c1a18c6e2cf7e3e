/*
 * Reads and writes the tools' text files by bare name. Both directions go through pathOf, which
 * asks refusalOf first, so a refused name never reaches the disk. Problems end up in the log, and
 * read can also hand its own to the caller.
 */
#include "tools/workshop/data_files.h"

#include "engine/log.h"
#include "platform/files.h"
#include "platform/platform.h"

QString DataFiles::refusalOf(const QString& name)
{
    // To Qt a name that begins with a colon is absolute.
    const bool isPlainName =
        !name.isEmpty() && QDir::isRelativePath(name) && !name.startsWith('.') && !name.contains('/');
    // The first test is on the beginning, so "preferences.json.old" is refused as well; the lock
    // file's name must match in full.
    const bool isTheGames = name.startsWith("preferences.json") || name == "game.lock";
    if (isPlainName && !isTheGames)
        return {};
    return QString("\"%1\" is not the name of an authoring file in the data folder").arg(name);
}

std::optional<QString> DataFiles::pathOf(const QString& name)
{
    const QString refusal = refusalOf(name);
    if (refusal.isEmpty())
        return platform().dataFolder.filePath(name);
    Log::error(refusal);
    return std::nullopt;
}

std::optional<QString> DataFiles::read(const QString& name, const QString& missingLine, QString* failure)
{
    const std::optional<QString> path = pathOf(name);
    if (!path) {
        // pathOf has logged the refusal already; this passes the same text to the caller.
        if (failure)
            *failure = refusalOf(name);
        return std::nullopt;
    }
    QString problem;
    // The text comes back with plain line feeds for "\r\n", but a lone carriage return stays in
    // it.
    if (const std::optional<QByteArray> bytes = Files::read(*path, &problem))
        return QString::fromUtf8(*bytes).replace("\r\n", "\n");
    // A folder, or a file without leave to read it, is there all the same.
    const bool exists = QFileInfo::exists(*path);
    // A missing file is logged as information, and only one that exists but cannot be read as an
    // error.
    if (exists)
        Log::error(QString("Cannot read %1: %2").arg(*path, problem));
    else
        Log::info(missingLine + *path);
    if (failure)
        *failure = name + (exists ? " cannot be read: " + problem : QString(" is not exist"));
    return std::nullopt;
}

QString DataFiles::readFileIntoString(const QString& name)
{
    // A refused name and an unreadable file give the empty text too. A caller that must tell these
    // from an empty file needs read().
    return read(name).value_or(QString());
}

bool DataFiles::write(const QString& name, const QString& text)
{
    const std::optional<QString> path = pathOf(name);
    if (!path)
        return false;
    QString problem;
    // The text is stored as UTF-8, which is also how read() decodes it.
    const bool isWritten = Files::write(*path, text.toUtf8(), &problem);
    if (!isWritten)
        Log::error(QString("Cannot write %1: %2").arg(*path, problem));
    return isWritten;
}

void DataFiles::finishWith(const QString& name, const QString& text, const QString& closingLine)
{
    if (write(name, text))
        Log::info(closingLine);
}
