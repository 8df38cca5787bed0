/*
 * Runs the history query from the command line. It parses and checks the arguments, turns each
 * filter text into a HistoryFilter field (empty for ALL), and has queryHistoryFile write the
 * matching rows to the --out file. It exits with 0 after the query or after the help text, with 2
 * for any argument error, and with 1 when the query returns a negative row count.
 */
#include "HistoryCommand.h"

#include "HistoryLog.h"

#include "CodePage1252.h"
#include "CodeTables.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace app {

namespace {

// 2 covers every argument problem found before the file is touched, and 1 covers only a failed
// query.
enum ExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

void printErr(const QString &text)
{
    std::fputs(qPrintable(text), stderr);
    std::fputc('\n', stderr);
}

// The list item "SensorSoak" of the window stands for the type text that
// history lines carry; every other text is compared as given.
QByteArray typeFilter(const QString &text)
{
    // Only this one list text is swapped for entry 0 of the event-type table; the rest pass
    // through unchanged.
    if (text == QLatin1String("SensorSoak"))
        return platform::toCp1252(codetables::ListBoxEventType.text(0));
    return platform::toCp1252(text);
}

QByteArray plainFilter(const QString &text)
{
    return text == QLatin1String("ALL") ? QByteArray() : platform::toCp1252(text);
}

} // namespace

int runHistoryCommand(int &argc, char **argv, const QStringList &arguments)
{
    // argc is taken by reference because QCoreApplication holds on to it for its whole life.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Query a history file by panel, event class and event type, and save the rows."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The history file."));
    const QCommandLineOption panel(QStringLiteral("panel"), QStringLiteral("Panel text, e.g. 3/0 (ALL: any)."),
                                   QStringLiteral("T"));
    const QCommandLineOption eventClass(QStringLiteral("class"),
                                        QStringLiteral("Event class: Action, Fire, Fault, Condition (ALL: any)."),
                                        QStringLiteral("T"));
    const QCommandLineOption eventType(QStringLiteral("type"),
                                       QStringLiteral("Event type, e.g. Zone, SensorSoak (ALL: any)."),
                                       QStringLiteral("T"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The text file to write."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    for (const QCommandLineOption *o : {&panel, &eventClass, &eventType, &out, &help})
        parser.addOption(*o);
    // parse() is used instead of process(), so unknown options and help come back here and get
    // this command's own exit codes.
    if (!parser.parse(arguments)) {
        printErr(QStringLiteral("velmora history: %1").arg(parser.errorText()));
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // The help text shows the subcommand name in place of this placeholder.
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("velmora history"));
        std::fputs(qPrintable(text), stdout);
        return ExitOk;
    }
    // value() would quietly keep the last of several occurrences; values() sees all of them, so a
    // repeated option is rejected instead.
    for (const QCommandLineOption *o : {&panel, &eventClass, &eventType, &out}) {
        if (parser.values(*o).size() > 1) {
            printErr(QStringLiteral("velmora history: --%1 is given more than once").arg(o->names().constFirst()));
            return ExitUsage;
        }
    }
    const QStringList files = parser.positionalArguments();
    // Both no file and two or more files are usage errors.
    if (files.size() != 1) {
        printErr(QStringLiteral("velmora history: give one history file"));
        return ExitUsage;
    }
    if (!parser.isSet(out)) {
        printErr(QStringLiteral("velmora history: --out is required"));
        return ExitUsage;
    }

    alarms::HistoryFilter filter;
    filter.panel = plainFilter(parser.value(panel));
    filter.eventClass = plainFilter(parser.value(eventClass));
    // ALL is tested here because typeFilter has no ALL case: --type ALL gives an empty field, and
    // --type Zone passes through converted.
    filter.eventType = parser.value(eventType) == QLatin1String("ALL") ? QByteArray() : typeFilter(parser.value(eventType));

    QString error;
    // The row count is only checked for failure and is never printed.
    const qint64 rows = alarms::queryHistoryFile(files.constFirst(), filter, parser.value(out), &error);
    if (rows < 0) {
        printErr(QStringLiteral("velmora history: %1").arg(error));
        return ExitFailure;
    }
    // A query that matches no rows still exits with 0.
    return ExitOk;
}

} // namespace app
