#pragma once

#include "install/Messages.h"
#include "install/QtProgramStarter.h"

#include <utility>
#include <vector>

namespace tabrix::installer {

// Records every message; each has only an OK button, so there is nothing to answer.
class RecordingMessages : public Messages {
public:
    void message(const QString& text, const QString& title) override { shown.emplace_back(text, title); }

    std::vector<std::pair<QString, QString>> shown;
};

// Records every start; starts the program for real unless told to fail with a reason.
class RecordingStarter : public ProgramStarter {
public:
    QString start(const StartRequest& request) override
    {
        requests.push_back(request);
        return failWith.isEmpty() ? real_.start(request) : failWith;
    }

    std::vector<StartRequest> requests;
    QString failWith;

private:
    QtProgramStarter real_;
};

} // namespace tabrix::installer
