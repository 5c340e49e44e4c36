/*
 * The Messages implementation that shows real Qt message boxes.
 */
#pragma once

#include "install/Messages.h"

namespace tabrix::installer {

class QtMessages : public Messages {
public:
    void message(const QString& text, const QString& title) override;
};

} // namespace tabrix::installer
