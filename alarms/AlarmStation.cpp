/*
 * Turns each alarm report into a row of the event list, then applies the session filters, the
 * acknowledgement marks and the site's history file to it. DecodeAlarmReport fills the next row
 * from the payload and calls HandleReportedEvent, which acts on the report's class and calls
 * LogEventRow. LogEventRow reads and updates the site record, then appends the row as a history
 * line. The current call, the row counter and the class byte of the last report are shared by
 * these steps. An acknowledgement logs its row through LogEventRow again, with the class of the
 * report last received rather than the row's own. Selecting a row and pressing Yes or No marks
 * that row acknowledged, stamps it and logs it a second time.
 */
#include "AlarmStation.h"

#include "Address.h"
#include "CodePage1252.h"
#include "EventRecord.h"
#include "Formatters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace alarms {

namespace {

// LogEventRow throws this when a history file cannot be created or appended. Its catch turns every
// std::exception, this one included, into the unknown-site text.
class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace

QByteArray historyLine(const QStringList &cells)
{
    QByteArray line;
    // A line always has 18 cells, even when fewer texts are given. A missing cell adds only its
    // TAB, so an empty list gives 18 TABs and then CR LF.
    for (int c = 0; c < EventColumns; ++c) {
        // left works on the converted bytes, so each cell is cut to at most 255 bytes of code page
        // 1252.
        if (c < cells.size())
            line += platform::toCp1252(cells.at(c)).left(HistoryCellLimit);
        line += '\t';
    }
    line += "\r\n";
    return line;
}

bool appendToFile(const QString &path, const QByteArray &bytes, bool sync, QString *error)
{
    QFile file(path);
    // Append mode keeps the file's existing content and writes after it. QFile creates a missing
    // file on this open, so LogEventRow checks that the file exists before calling.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A short write counts as a failure. flush moves Qt's buffered bytes into the descriptor, so
    // the fsync below covers every byte.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // fsync reports its error through errno, not through QFile, so the reason comes from strerror.
    if (sync && ::fsync(file.handle()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    file.close();
    return true;
}

// The default clock is the local current time. setClock replaces it for both file names and
// acknowledgement stamps.
AlarmStation::AlarmStation(EventListView &view, SessionFilters &filters, QString programDirectory)
    : m_view(view), m_filters(filters), m_programDirectory(std::move(programDirectory)),
      m_clock([] { return QDateTime::currentDateTime(); })
{
}

// The cells are read back through the view, so column 0 includes any " w" or " wa" mark.
QStringList AlarmStation::rowCells(int row) const
{
    QStringList cells;
    cells.reserve(EventColumns);
    for (int c = 0; c < EventColumns; ++c)
        cells.append(m_view.cell(c, row));
    return cells;
}

void AlarmStation::DecodeAlarmReport(const QByteArray &payload, const CallContext &call)
{
    // The call is stored first because LogEventRow, reached through HandleReportedEvent, reads the
    // modem id from m_call.
    m_call = call;
    // Bytes beyond a short payload read as 0, so a truncated report yields class 0 and node 0.
    auto byteAt = [&payload](int k) { return k < payload.size() ? quint8(payload.at(k)) : quint8(0); };

    // 1. The next row; the 1000th report starts the list again.
    ++m_eventRow;
    // Example: after row 999 the increment gives 1000, so the list is cleared and this report goes
    // into row 1.
    if (m_eventRow > LastEventRow) {
        ClearEventList();
        m_eventRow = 1;
    }
    const int r = m_eventRow;
    // HandleReportedEvent uses this class, and later acknowledgements use it in LogEventRow.
    m_lastClass = byteAt(ReportClassOffset);

    // 2. The row's texts. A code beyond its table leaves only that text
    // empty: the rest of the report is still shown and logged.
    const EventRecord record = EventRecord::read(payload, ReportEventOffset);
    const EventDescription d = DescribeEvent(record, EventRules::AlarmReport);
    // put skips a field whose description failed, so that cell keeps whatever it held before.
    auto put = [&](int column, EventField field, const QString &text) {
        if (!d.failed(field))
            m_view.setCell(column, r, text);
    };
    m_view.setCell(ColNumber, r, QString::number(r));
    m_view.setCell(ColModemId, r, platform::fromCp1252(call.ModemId));
    m_view.setCell(ColPanel, r, formatters::NodeAddressText(call.NetworkMode, byteAt(ReportNodeOffset)));
    put(ColDate, EventField::Date, d.Date);
    put(ColTime, EventField::Time, d.Time);
    put(ColClass, EventField::Class, d.Class);
    put(ColText, EventField::Text, platform::fromCp1252(d.Text));
    // The PAR columns are not contiguous: PAR1 is column 6, and PAR2..PAR6 follow TEXT at columns
    // 8..12.
    static constexpr int parColumns[6] = {ColPar1, ColPar2, ColPar3, ColPar4, ColPar5, ColPar6};
    for (int i = 0; i < 6; ++i) {
        // Empty PAR texts are skipped, so an event type without PAR texts writes none of the six
        // cells.
        if (!d.Par[size_t(i)].isEmpty())
            put(parColumns[i], EventField(int(EventField::Par1) + i), d.Par[size_t(i)]);
    }
    put(ColNo, EventField::Number, d.Number);
    put(ColType, EventField::Type, d.Type);
    put(ColStatus, EventField::Status, d.Status);
    put(ColCount, EventField::Count, d.Count);
    put(ColClassCount, EventField::ClassCount, d.ClassCount);

    // 3.
    m_view.showEventRow(r);

    // 4. The LEDs of the emulated panel (the view knows whether it runs).
    m_view.updateLeds(byteAt(ReportNodeOffset), payload.mid(ReportLedOffset, ReportLedCount));

    // 5.
    HandleReportedEvent(r);
    // rowReported comes after the marks and the log line, so the view sees the finished row.
    m_view.rowReported(r);
}

void AlarmStation::LogEventRow(int row)
{
    // Any exception from the site book, from creating a file or from appending ends in step 8.
    try {
        // 1.
        if (SiteList(m_programDirectory).isEmpty())
            return;
        // 2.
        SiteRecord site = ReadSiteRecord(m_programDirectory, m_call.ModemId);
        m_view.openSitePanelTable(site.SiteName);
        // 3. The class of the report last received, also for an acknowledgement.
        bool logged = false;
        // Example: class 1 is logged only when the site's Fire setting is 1. A class above 3 is
        // never logged.
        switch (m_lastClass) {
        case 0: logged = site.Action == 1; break;
        case 1: logged = site.Fire == 1; break;
        case 2: logged = site.Fault == 1; break;
        case 3: logged = site.Cond == 1; break;
        default: break;
        }
        if (!logged)
            return;
        // 4. A new file after 800 lines.
        ++site.NoOfAlarms;
        // Example: when NoOfAlarms was 800, it is now 801. An empty file named by the clock is
        // created, and the count restarts at 0.
        if (site.NoOfAlarms > AlarmsPerFile) {
            const QString folder = siteFolderPath(m_programDirectory, site.SiteName);
            const QString path = QDir(folder).filePath(logFileName(m_clock()));
            QFile created(path);
            if (!created.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw FileError(created.errorString().toStdString());
            created.close();
            // The path is stored with native separators in code page 1252, cut to the record's
            // capacity. Step 7 converts it back.
            site.CurrentFile = platform::toCp1252(QDir::toNativeSeparators(path)).left(address::CurrentFileCapacity);
            site.NoOfAlarms = 0;
            WriteSiteRecord(m_programDirectory, m_call.ModemId, site);
        }
        // 5.
        WriteSiteRecord(m_programDirectory, m_call.ModemId, site);
        // 6.
        const QString file = platform::fromCp1252(site.CurrentFile);
        m_view.setFileName(file);
        // 7. Only into a file that exists.
        const QString path = QDir::fromNativeSeparators(file);
        // Nothing is written when the stored path names no existing file.
        if (!QFileInfo(path).isFile())
            return;
        const QByteArray line = historyLine(rowCells(row));
        QString error;
        if (!appendToFile(path, line, m_sync, &error))
            throw FileError(error.toStdString());
        m_view.rowLogged(row, file, line);
    } catch (const std::exception &) {
        // 8.
        m_view.setFileName(QStringLiteral("UNKNOWN SITE MODEM ID: ") + platform::fromCp1252(m_call.ModemId));
    }
}

void AlarmStation::ClearEventList()
{
    // Rows above m_eventRow have not been filled since the last clearing, so they are skipped.
    for (int r = 1; r <= m_eventRow && r <= LastEventRow; ++r) {
        for (int c = 0; c < EventColumns; ++c)
            m_view.setCell(c, r, QString());
    }
    m_eventRow = 0;
}

void AlarmStation::HandleReportedEvent(int row)
{
    const int c = m_lastClass;
    // A class outside 0..3 gets no filter action and no log line. The reminder is still set from
    // the pending count.
    if (c >= 0 && c <= 3) {
        if (m_filters.on(FilterKind::Front, c))
            m_view.bringToFront();
        if (m_filters.on(FilterKind::Beep, c))
            m_view.beep();
        if (m_filters.on(FilterKind::Ack, c)) {
            // Each report with the acknowledge filter set adds one pending acknowledgement and the
            // " w" mark that StringGridEventsSelectCell looks for.
            ++m_pendingAcks;
            m_view.setCell(ColNumber, row, m_view.cell(ColNumber, row) + QStringLiteral(" w"));
        }
        LogEventRow(row);
    }
    m_view.setReminderRunning(m_pendingAcks > 0);
}

void AlarmStation::StringGridEventsSelectCell(int row)
{
    if (row < 1 || row > LastEventRow)
        return;
    const QString mark = m_view.cell(ColNumber, row);
    // Only a row marked " w" and not yet " wa" opens the box. That row is remembered for the Yes
    // button.
    if (!mark.isEmpty() && mark.contains(QLatin1Char('w')) && !mark.contains(QLatin1Char('a'))) {
        m_ackRow = row;
        m_view.setAckBoxVisible(true);
    }
}

// The added "a" turns " w" into " wa", so the row is not offered again.
void AlarmStation::ButtonAckEventYes()
{
    // 1.
    if (m_pendingAcks > 0)
        --m_pendingAcks;
    // 2. and 3.
    m_view.setCell(ColNumber, m_ackRow, m_view.cell(ColNumber, m_ackRow) + QStringLiteral("a"));
    // The stamp overwrites the report's own date and time in the row, so the second log line
    // carries the acknowledgement time.
    const QDateTime now = m_clock();
    m_view.setCell(ColDate, m_ackRow, now.toString(QStringLiteral("dd/MM/yy")));
    m_view.setCell(ColTime, m_ackRow, now.toString(QStringLiteral("HH:mm:ss")));
    // 4. The second line of the event.
    LogEventRow(m_ackRow);
    // 5.
    m_view.setAckBoxVisible(false);
    // 6.
    if (m_pendingAcks <= 0)
        m_view.setReminderRunning(false);
}

void AlarmStation::ButtonAckEventNo()
{
    m_view.setAckBoxVisible(false);
}

void AlarmStation::ButtonClearEventsClick()
{
    // Clearing drops every pending acknowledgement, so the reminder stops even for marked rows
    // that were never acknowledged.
    ClearEventList();
    m_pendingAcks = 0;
    m_view.setReminderRunning(false);
}

} // namespace alarms
