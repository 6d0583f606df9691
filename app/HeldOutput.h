// While Qt connects to the display, what it and the libraries under it say is
// held back: when the connection fails, Qt explains in a paragraph about
// plug-ins and then aborts with a core dump, and Xlib writes to standard
// error itself. The program says instead, in one line, what went wrong, and
// exits with status 1. When the connection works, what was held goes on to
// the usual output.
#pragma once

namespace app {

// Holds Qt's messages and standard error from now on. Call it just before
// the QApplication is made.
void HoldOutputWhileConnecting();

// The connection is made: passes on what was held, and from now on lets
// every message through except the one that says the display was lost,
// which becomes the program's own one line (and exit status 1).
void PassOnHeldOutput();

} // namespace app
