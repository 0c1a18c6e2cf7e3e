#pragma once

#include "ui/picture.h"

/// Where a section's downloaded picture lies, and the preference that marks it as whole.
namespace DownloadedPictures {
QString fileNameOf(const QString& section);
/// Empty for a name that would lead out of the data folder.
QString pathOf(const QString& fileName);
QString markerOf(const QString& fileName);
} // namespace DownloadedPictures

/// A section's background: the built-in picture, replaced by the downloaded one where there is one.
class SectionPicture : public Picture {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A section without a picture leaves the one before on the screen.
    VIEW_STATE(QString, section, setSection, {})

    explicit SectionPicture(QQuickItem* parent = nullptr);

private:
    Routine load();

    RoutineHandle m_loading;
};
