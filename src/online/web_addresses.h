#pragma once

#include <QUrl>

/// The base followed directly by the name, which is escaped so that it names nothing but that file.
QUrl addressOf(const QUrl& base, const QString& fileName);

/// An app's page in the store.
QUrl storePageOf(const QString& packageId);
