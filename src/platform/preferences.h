#pragma once

#include "platform/platform.h"

#include <QString>

/// The device's key-value store. A key of another type reads as the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool hasKey(const QString& key) const = 0;
    virtual int getInt(const QString& key, int fallback = 0) const = 0;
    virtual double getFloat(const QString& key, double fallback = 0) const = 0;
    virtual QString getString(const QString& key, const QString& fallback = {}) const = 0;

    virtual void setInt(const QString& key, int value) = 0;
    virtual void setFloat(const QString& key, double value) = 0;
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual void deleteKey(const QString& key) = 0;
    /// A write that asks for no save of its own: it reaches the disk with the next save that another write
    /// asks for, or with `save`.
    virtual void setStringWithNextSave(const QString& key, const QString& value) = 0;

    /// True when every write so far is on the disk. After a failure the next save tries again. A pause and a
    /// quit call it.
    virtual bool save() = 0;
    /// Sends every write so far to the disk without waiting for it, when one of them asks for a save. The
    /// game calls it at the end of every frame, so that what a frame changes is written together. A later
    /// save, and the end of the store, wait for it.
    virtual void saveInBackground() = 0;
};
