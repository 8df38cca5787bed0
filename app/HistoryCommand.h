#pragma once

#include <QStringList>

namespace app {

// velmora history FILE [--panel T] [--class T] [--type T] --out FILE
// The History Log page's query of a history file, saved as the page saves
// it. Exit 0 on success, 1 when a file cannot be read or written, 2 on bad
// arguments.
int runHistoryCommand(int &argc, char **argv, const QStringList &arguments);

} // namespace app
