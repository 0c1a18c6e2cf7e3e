/*
 * Reads the account id once, at construction, and rewrites the file at each change; m_id is
 * initialised from m_file, so their declaration order matters.
 */
#include "platform/sandbox/remembered_account.h"

#include "platform/files.h"

#include <QJsonDocument>

RememberedAccount::RememberedAccount(QString file)
    : m_file(std::move(file)),
      m_id(Files::readJsonObject(m_file).value_or(QJsonObject())["account"].toString())
{
}

void RememberedAccount::set(const QString& id)
{
    m_id = id;
    Files::write(m_file, QJsonDocument(QJsonObject{{"account", id}}).toJson());
}
