#pragma once

namespace tabrix {

class Dialogs;
class DriveMap;
class Settings;
class Session;
class BusyCursor;
class Clock;
class Launcher;
class Rng;
class Registry;
class Printer;

// The platform services handed to every window.
struct Services {
    Dialogs& dialogs;
    DriveMap& drive;
    Settings& settings;
    Session& session;
    BusyCursor& busy;
    Clock& clock;
    Launcher& launcher;
    Rng& rng;
    tabrix::Registry& registry;
    tabrix::Printer& printer;
};

} // namespace tabrix
