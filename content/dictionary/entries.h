#pragma once

#include "edits.h"
#include "wordnet.h"

#include <QMap>

namespace dictionary {

/// The game's dictionary: each playable word, in Turkish capitals, with its numbered definitions.
/// Throws std::runtime_error if an edit names a sense that its word does not have.
QMap<QString, QString> makeEntries(const std::vector<Sense>& wordNet, const Edits& edits);

} // namespace dictionary
