#pragma once

#include "install/Messages.h"
#include "install/ProgramStarter.h"
#include "platform/DriveMap.h"

namespace tabrix::installer {

// What the installer asks of the platform; tests hand in scripted ones.
struct InstallerServices {
    const DriveMap& drive;
    Messages& messages;
    ProgramStarter& starter;
};

} // namespace tabrix::installer
