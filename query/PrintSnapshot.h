#pragma once

namespace tabrix {

class App;

// "S&napshot": the printer set-up, then the snapshot window over the hidden console. A cancelled
// set-up counts as a failure only while the console's dialog treats Cancel as an error.
void printSnapshot(App& app, bool cancelRaisesError);

} // namespace tabrix
