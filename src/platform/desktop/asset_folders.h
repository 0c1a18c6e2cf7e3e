#pragma once

#include "platform/assets.h"

/// Assets as plain files, in roots that lie one over the other: the first root that has an asset supplies it.
class AssetFolders : public Assets {
public:
    /// How the roots share a folder of records.
    enum class Folders {
        /// A record hides only the one of its name below it, and the others stay.
        FileByFile,
        /// The first root that has the folder supplies all its records, so a few levels can be played alone.
        Whole,
    };

    explicit AssetFolders(QStringList roots, Folders folders = Folders::FileByFile)
        : m_roots(std::move(roots)), m_folders(folders)
    {
    }

    /// The assets beside the program, in a build tree or an installation.
    static QString shippedRoot();

    QString find(const QString& asset) const override;
    QStringList records(const QString& folder) const override;

private:
    QStringList m_roots;
    Folders m_folders;
};
