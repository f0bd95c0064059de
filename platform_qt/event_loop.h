// The user-interface event loop of a program that shows windows.
#pragma once

namespace oxbow::platform {

// Runs the event loop until the application quits and answers the exit code it quit with.
// Answers -1 at once without a widget application or off the application's thread.
int RunEventLoop();

}  // namespace oxbow::platform
