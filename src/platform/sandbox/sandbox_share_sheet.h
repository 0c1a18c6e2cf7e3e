#pragma once

#include "platform/device.h"
#include "platform/sandbox/sandbox_screen.h"
#include "platform/share_sheet.h"

/// A desktop has no share sheet, and a text that went to the clipboard unseen would seem to go nowhere.
class SandboxShareSheet : public ShareSheet {
public:
    SandboxShareSheet(Device& device, SandboxScreen& screen) : m_device(device), m_screen(screen) {}

    void share(const QString& /*subject*/, const QString& text) override
    {
        m_screen.ask({"Paylaş", text, {{"copy", "Panoya kopyala"}, {"cancel", "Vazgeç"}}},
                     [this, text](const QString& choice) {
                         if (choice == "copy")
                             m_device.shareText(text);
                     });
    }

private:
    Device& m_device;
    SandboxScreen& m_screen;
};
