#pragma once

#include "monetisation/consent/zelto_gdpr_manager.h"

namespace ZeltoStudio::ZeltoGDPR::Test {

/// For a test scene: runs the consent step, and starts no adverts after it.
class MyAdManagerTemp : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    void start() override { ZeltoGdprManager::Instance()->Init({}); }
};

} // namespace ZeltoStudio::ZeltoGDPR::Test
