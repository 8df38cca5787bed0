#pragma once
// velmora receive: the station in alarm-reporting mode without a window.
// Panels that call in are identified against the address book of the
// current directory; every alarm report becomes an event row that goes to
// the site's history files as in the window and to standard output as one
// TAB-separated line.

#include <QStringList>

namespace app {

// `arguments` starts with the command name. Returns 0 when the station ran
// for the time asked, 1 when the port or the modem failed, 2 for bad
// arguments.
int runReceiveCommand(int &argc, char **argv, const QStringList &arguments);

} // namespace app
