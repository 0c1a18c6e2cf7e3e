#include "platform/sandbox/sandbox.h"

#include "platform/settings.h"

Sandbox::Sandbox(const Settings& settings, const Device& device, const QDir& dataFolder)
    : m_settings(settings), m_device(device), m_folder(dataFolder.filePath("sandbox"))
{
    m_folder.mkpath(".");
}

Behaviour Sandbox::behaviour(const QString& service) const
{
    static const QHash<QString, Behaviour> faults = {
        {"fail", Behaviour::Fail}, {"stall", Behaviour::Stall}, {"refuse", Behaviour::Refuse}};
    // A missing or unknown word falls back to Work, so a misspelt switch leaves the service
    // working.
    return faults.value(m_settings.text("sandbox." + service), Behaviour::Work);
}
