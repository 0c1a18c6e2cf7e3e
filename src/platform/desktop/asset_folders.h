#pragma once

#include "platform/assets.h"

/// Assets as plain files. The first root that has an asset, or a folder of records, supplies it.
class AssetFolders : public Assets {
public:
    explicit AssetFolders(QStringList roots) : m_roots(std::move(roots)) {}

    /// The assets beside the program, in a build tree or an installation.
    static QString shippedRoot();

    QString find(const QString& asset) const override;
    QStringList records(const QString& folder) const override;

private:
    QStringList m_roots;
};
