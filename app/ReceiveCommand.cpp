/*
 * Runs the station in alarm-reporting mode without a window. It checks its own options first, then
 * creates the application, installs a console answerer for dialogs, reads the serial and modem
 * settings and loads the link library. A headless link is wired to decoders: the site decoders
 * identify callers through ReceiveLinkView's address book reads, and the alarm decoders pass
 * reports to an AlarmStation. The station writes into ReceiveEventList, which prints each reported
 * row. The port is opened through the link's control and the status bar is polled until the modem
 * answers; the event loop then runs until stopped or until the --seconds timer quits it.
 */
#include "ReceiveCommand.h"

#include "AlarmDecoders.h"
#include "AlarmStation.h"
#include "Address.h"
#include "CallingSite.h"
#include "DialogSeam.h"
#include "HeadlessLink.h"
#include "IniFile.h"
#include "SessionFilters.h"
#include "Settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include <array>
#include <optional>
#include <cstdio>
#include <vector>

namespace app {

namespace {

// Process exit codes: 0 for a finished run or for help, 1 for settings, port or modem failures, 2
// for command-line errors.
enum ExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

// How long the modem check may take.
constexpr int ModemCheckTimeoutMs = 15000;

// Writes one line to standard error in the local 8-bit encoding and flushes it at once, so
// messages keep their order against the event rows flushed on standard output.
void printErr(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// The link view of the job, reading the address book of the program
// directory for the identification of calling panels.
class ReceiveLinkView : public HeadlessLinkView
{
public:
    explicit ReceiveLinkView(QString programDirectory) : m_programDirectory(std::move(programDirectory)) {}

    // Any std::exception while reading the book gives an empty list of sections instead of ending
    // the job.
    QList<QByteArray> addressSectionNames() override
    {
        try {
            return SiteList(m_programDirectory);
        } catch (const std::exception &) {
            return {};
        }
    }
    // Opens the address book file under the program directory again on each call; any
    // std::exception gives back the caller's default value.
    QByteArray readAddressString(const QByteArray &section, const QByteArray &key,
                                 const QByteArray &defaultValue) override
    {
        try {
            return platform::IniFile(addressBookPath(m_programDirectory)).readString(section, key, defaultValue);
        } catch (const std::exception &) {
            return defaultValue;
        }
    }

private:
    QString m_programDirectory;
};

// The event list of the job: rows in memory; each reported row is printed.
class ReceiveEventList : public alarms::EventListView
{
public:
    // One row of EventColumns strings for each of EventRows rows, all empty at first; cell and
    // setCell index through at(), so a row or column out of range throws std::out_of_range.
    ReceiveEventList() : m_cells(size_t(alarms::EventRows)) {}

    QString cell(int column, int row) const override
    {
        return m_cells.at(size_t(row)).at(size_t(column));
    }
    void setCell(int column, int row, const QString &text) override
    {
        m_cells.at(size_t(row)).at(size_t(column)) = text;
    }
    // Joins the row's cells in column order with TAB, encodes them as UTF-8 and ends them with a
    // newline, flushing so a reader of standard output sees each event as it is reported. Example:
    // three columns holding a, b and nothing give a, TAB, b, TAB, newline.
    void rowReported(int row) override
    {
        QStringList cells;
        for (int c = 0; c < alarms::EventColumns; ++c)
            cells.append(m_cells.at(size_t(row)).at(size_t(c)));
        const QByteArray line = cells.join(QLatin1Char('\t')).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
    }
    // The file name is not kept; only a text beginning with the unknown-site prefix is passed on,
    // as an error line saying the event was not logged.
    void setFileName(const QString &text) override
    {
        if (text.startsWith(QLatin1String("UNKNOWN SITE MODEM ID:")))
            printErr(QStringLiteral("velmora receive: the event could not be logged: ") + text);
    }

private:
    std::vector<std::array<QString, alarms::EventColumns>> m_cells;
};

// Parses a decimal int after trimming whitespace; empty text, letters or a value beyond int range
// give no value. Example: " 9600 " gives 9600, "COM1" gives none.
std::optional<int> wholeNumber(const QByteArray &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

int runReceiveCommand(int &argc, char **argv, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Alarm-reporting mode without a window: waits for panels to call in through the modem of the serial "
        "settings (KXCOM.INI, KXMOD.INI), logs their alarm reports to the sites' history files of the address "
        "book in the current directory and prints each event row as one TAB-separated line."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QStringLiteral("Stop after <N> seconds (default: run until stopped)."),
                                     QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(seconds);
    // parse() rather than process(), so errors and help come back here as exit codes instead of
    // the parser ending the program itself.
    if (!parser.parse(arguments)) {
        printErr(QStringLiteral("velmora receive: %1").arg(parser.errorText()));
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("velmora receive"));
        std::fputs(qPrintable(text), stdout);
        return ExitOk;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printErr(QStringLiteral("velmora receive: unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
        return ExitUsage;
    }
    // -1 means run until stopped; 0 is accepted and quits the loop as soon as it starts.
    int runSeconds = -1;
    if (parser.isSet(seconds)) {
        bool ok = false;
        runSeconds = parser.value(seconds).toInt(&ok);
        if (!ok || runSeconds < 0) {
            printErr(QStringLiteral("velmora receive: --seconds needs a whole number of seconds, not '%1'")
                         .arg(parser.value(seconds)));
            return ExitUsage;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    platform::ConsoleAnswerer answerer;
    platform::setDialogAnswerer(&answerer);
    // Declared after the answerer, so it is destroyed first: the answerer is cleared on every
    // return path before the object it points to goes away.
    struct Restore { ~Restore() { platform::setDialogAnswerer(nullptr); } } restore;

    // The current directory serves as the program directory for the address book view and the
    // station.
    const QString programDirectory = QDir::currentPath();
    const ComSettings com = readComSettings();
    const ModemStrings modem = readModemStrings();

    KxLinkLibrary api;
    // The library is loaded before the link is built on it, and on the normal path it is unloaded
    // only after the link's block has ended.
    api.LoadDll();
    int rc = ExitOk;
    {
        HeadlessLink link(api);
        // The settings reach the link as Latin-1 text exactly as read; they are checked as numbers
        // only after this.
        link.View.Settings = SerialSettingsText{QString::fromLatin1(com.ComPort), QString::fromLatin1(com.BaudRate),
                                                QString::fromLatin1(com.DataBits), QString::fromLatin1(com.StopBits),
                                                QString::fromLatin1(com.Parity), QString::fromLatin1(com.Repeater)};
        link.View.InitString = modem.InitString;

        ReceiveLinkView bookView(programDirectory);
        ReceiveEventList events;
        alarms::SessionFilters filters;
        filters.LoadSessionFilters();
        alarms::AlarmStation station(events, filters, programDirectory);
        LinkDecoders none;
        // The site decoders get the session, the address book view and a default LinkDecoders; the
        // alarm decoders take the site decoders and feed the station. The link is then given the
        // alarm decoders.
        SiteDecoders sites(link.Session, bookView, none);
        alarms::AlarmDecoders alarmDecoders(link.Session, station, sites);
        link.setDecoders(&alarmDecoders);

        // Every numeric serial setting but parity must parse as a whole number; parity is not
        // checked. The first failure prints its name and value, unloads the library and returns 1
        // before any attempt to open the port.
        for (const auto &[name, value] : {std::pair{"port", com.ComPort}, {"baud rate", com.BaudRate},
                                          {"data bits", com.DataBits}, {"stop bits", com.StopBits},
                                          {"own node ID", com.Repeater}}) {
            if (!wholeNumber(value)) {
                printErr(QStringLiteral("velmora receive: the serial settings (KXCOM.INI) give no valid %1: '%2'")
                             .arg(QLatin1String(name), QString::fromLatin1(value)));
                api.UnloadDll();
                return ExitFailure;
            }
        }

        // Runs the handler of the alarm-reporting command; the session flag set by it tells
        // whether the port opened.
        link.control().Alarmreporting1Click();
        if (!link.Session.AlarmReportingMode) {
            printErr(QStringLiteral("velmora receive: cannot open the serial port %1").arg(QString::fromLatin1(com.ComPort)));
            rc = ExitFailure;
        } else if (!link.waitFor([&] {
                       return link.View.StatusBar == QLatin1String("ON-LINE")
                           || link.View.StatusBar == QLatin1String("NO MODEM DETECTED");
                   }, ModemCheckTimeoutMs)
                   || link.View.StatusBar != QLatin1String("ON-LINE")) {
            printErr(QStringLiteral("velmora receive: no modem answers on port %1").arg(QString::fromLatin1(com.ComPort)));
            rc = ExitFailure;
        } else {
            printErr(QStringLiteral("velmora receive: waiting for calls on port %1").arg(QString::fromLatin1(com.ComPort)));
            // Example: --seconds 30 quits the loop after 30000 ms; without the option the loop
            // runs until the application is quit some other way.
            if (runSeconds >= 0)
                QTimer::singleShot(runSeconds * 1000, &app, &QCoreApplication::quit);
            app.exec();
        }
        // Reached on every outcome after the port was tried: the port is closed and the control
        // told of it while the link still exists.
        api.CloseComPort();
        link.control().CommunicationClosed();
    }
    api.UnloadDll();
    return rc;
}

} // namespace app
