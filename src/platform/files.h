#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

/// Whole-file reads and writes. On failure each says why in `problem`, when that is given.
namespace Files {
std::optional<QByteArray> read(const QString& path, QString* problem = nullptr);
std::optional<QJsonObject> readJsonObject(const QString& path, QString* problem = nullptr);
std::optional<QJsonObject> parseJsonObject(const QByteArray& bytes, QString* problem = nullptr);

/// Makes the folder if need be. The file holds either all the old bytes or all the new, never a mix.
bool write(const QString& path, const QByteArray& bytes, QString* problem = nullptr);
} // namespace Files
