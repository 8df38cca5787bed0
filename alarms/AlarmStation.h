#pragma once
// The alarm-receiving station without widgets: alarm reports become rows of
// the event list, pass the session filters, are marked for acknowledgement
// and logged to the site's history files.
//
// Alarm report payload (payload byte k is ReceiveBuffer index 2 + k):
//     0..13   not used
//    14..45   LED states, as the LED state record carries them
//    46..68   the event record (class at 48, reporting node at 68)
//    69..     the event record's two texts
//
// The event list has 18 columns: 0 the running number (with the marks " w"
// and " wa"), 1 MODEM ID, 2 PANEL, 3 DATE, 4 TIME, 5 CLASS, 6 PAR1, 7 TEXT,
// 8..12 PAR2..PAR6, 13 NO., 14 TYPE, 15 STATUS, 16 COUNT, 17 CLASS COUNT.
// Rows 1..999 are filled in turn; the 1000th report empties the list.
//
// A history line is the 18 cell texts, each followed by a TAB, then CR LF;
// 8-bit text (code page 1252), each cell cut at 255 characters.
//
// The station reaches its grid and the rest of the world through
// EventListView, so the window and the command line run the same code.

#include "SessionFilters.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace alarms {

constexpr int EventColumns = 18;
constexpr int EventRows = 1000;     // row 0 holds the titles
constexpr int LastEventRow = 999;
constexpr int HistoryCellLimit = 255;
constexpr int AlarmsPerFile = 800;

enum EventColumn : int {
    ColNumber = 0, ColModemId, ColPanel, ColDate, ColTime, ColClass, ColPar1, ColText, ColPar2, ColPar3,
    ColPar4, ColPar5, ColPar6, ColNo, ColType, ColStatus, ColCount, ColClassCount,
};

// Payload offsets of the alarm report.
constexpr int ReportLedOffset = 14;
constexpr int ReportLedCount = 32;
constexpr int ReportEventOffset = 46;
constexpr int ReportClassOffset = 48;
constexpr int ReportNodeOffset = 68;

// The bytes of one history line: each cell converted to code page 1252, cut
// at 255 characters, followed by TAB; then CR LF.
QByteArray historyLine(const QStringList &cells);

// What the station acts on. The window implements it with its widgets, the
// command line with its own grid and standard output.
class EventListView
{
public:
    virtual ~EventListView() = default;

    virtual QString cell(int column, int row) const = 0;
    virtual void setCell(int column, int row, const QString &text) = 0;
    // Row r was filled by a report and handled (marks set, line logged).
    virtual void rowReported(int row) { (void)row; }
    // A history line was written for row r (the bytes as in the file).
    virtual void rowLogged(int row, const QString &file, const QByteArray &line)
    {
        (void)row; (void)file; (void)line;
    }
    // Scrolls so that row r is visible.
    virtual void showEventRow(int row) { (void)row; }
    // The current history file (EditCSfilename).
    virtual void setFileName(const QString &text) { (void)text; }
    virtual void bringToFront() {}
    virtual void beep() {}
    // Starts or stops the acknowledgement reminder (no-op when it already is so).
    virtual void setReminderRunning(bool running) { (void)running; }
    // The LED bytes of a report from the emulated panel (32 bytes).
    virtual void updateLeds(int node, const QByteArray &ledBytes) { (void)node; (void)ledBytes; }
    // Shows or hides the acknowledgement box.
    virtual void setAckBoxVisible(bool visible) { (void)visible; }
    // Opens the site's panel table when none is open.
    virtual void openSitePanelTable(const QByteArray &siteName) { (void)siteName; }
};

// The context of the current call.
struct CallContext
{
    QByteArray ModemId = QByteArrayLiteral("none"); // the section of the site in the book
    int NetworkMode = 0;                           // 0 "15/15", 1 "7/31", 2 "31/7", 3 global
};

class AlarmStation
{
public:
    AlarmStation(EventListView &view, SessionFilters &filters, QString programDirectory);

    // The clock of file names and acknowledgement stamps.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Called before a history line is written; a durable station syncs
    // there. Default: each line is flushed and synced to disk.
    void setSyncEachLine(bool sync) { m_sync = sync; }

    // One alarm report (the payload of the record with code 28) of the call.
    void DecodeAlarmReport(const QByteArray &payload, const CallContext &call);
    // Appends row r to the history file of the current site.
    void LogEventRow(int row);
    void ClearEventList();
    // Runs after row r was filled: filters, marks, logging, reminder.
    void HandleReportedEvent(int row);

    // The operator selected a cell of row r: offers the acknowledgement.
    void StringGridEventsSelectCell(int row);
    void ButtonAckEventYes();
    void ButtonAckEventNo();
    // "C&lear screen": the list, the pending count and the reminder.
    void ButtonClearEventsClick();

    int EventRow() const { return m_eventRow; }
    int PendingAcks() const { return m_pendingAcks; }
    int AckRow() const { return m_ackRow; }
    const CallContext &call() const { return m_call; }
    void setCall(const CallContext &call) { m_call = call; }
    // The 18 cells of row r.
    QStringList rowCells(int row) const;

private:
    EventListView &m_view;
    SessionFilters &m_filters;
    QString m_programDirectory;
    std::function<QDateTime()> m_clock;
    bool m_sync = true;
    CallContext m_call;
    int m_eventRow = 0;
    int m_pendingAcks = 0;
    int m_ackRow = 0;
    int m_lastClass = 0; // class byte of the report last received
};

// Appends bytes to an existing file and, when `sync`, forces them to disk
// before the file is closed. Returns false (with the reason) when the file
// cannot be opened or written.
bool appendToFile(const QString &path, const QByteArray &bytes, bool sync, QString *error);

} // namespace alarms
