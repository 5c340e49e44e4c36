/*
 * The ProgramStarter implementation that starts programs through Qt's QProcess class.
 */
#pragma once

#include "install/ProgramStarter.h"

namespace tabrix::installer {

class QtProgramStarter : public ProgramStarter {
public:
    QString start(const StartRequest& request) override;
};

} // namespace tabrix::installer
