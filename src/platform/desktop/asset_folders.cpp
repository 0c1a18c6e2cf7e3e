/*
 * Looks assets up in a list of root folders, in the order given and afresh on each call. A search
 * for one asset tries the known endings root by root. A search for records merges the JSON files
 * of a folder across the roots, or takes them from a single root, depending on m_folders.
 */
#include "platform/desktop/asset_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QSet>

QString AssetFolders::shippedRoot()
{
    const QString prefix = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
    const QString installed = prefix + "/share/duveru-tirvalo/assets";
    return QFileInfo::exists(installed) ? installed : prefix + "/assets";
}

QString AssetFolders::find(const QString& asset) const
{
    // Refuses a parent folder as a step of the path: "Sounds/../x" finds nothing, while "a..b" is
    // an ordinary name.
    if (asset.split('/').contains("..") || asset.contains(QChar::Null))
        return {};
    for (const QString& root : m_roots) {
        // The endings are tried within one root, so a .jpg in an earlier root wins over a .svg in
        // a later one.
        for (const char* ending : {".svg", ".wav", ".ogg", ".json", ".png", ".jpg"}) {
            if (const QString path = root + '/' + asset + ending; QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

QStringList AssetFolders::records(const QString& folder) const
{
    QStringList files;
    QSet<QString> names;
    for (const QString& root : m_roots) {
        const QString path = root + '/' + folder;
        if (!QFileInfo(path).isDir())
            continue;
        for (QDirIterator entry(path, QDir::Files); entry.hasNext();) {
            entry.next();
            if (entry.fileName().endsWith(".json") && !names.contains(entry.fileName())) {
                names.insert(entry.fileName());
                files.append(entry.filePath());
            }
        }
        // Reached only for a root that has the folder, so even an empty folder ends the search.
        if (m_folders == Folders::Whole)
            break;
    }
    return files;
}
