#pragma once

#include <QString>

/// The test account that is signed in to one stand-in, kept in a file so that it outlasts the run.
class RememberedAccount {
public:
    explicit RememberedAccount(QString file);

    /// Empty when nobody is signed in.
    QString id() const { return m_id; }
    void set(const QString& id);

private:
    QString m_file;
    QString m_id;
};
