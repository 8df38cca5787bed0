#pragma once
// Print Report: the report of the data last retrieved, shown in the preview
// (from which it is printed or saved as PDF), or written straight to a PDF
// file by the command line.
//
// The kind selected chooses the layout (by the panel's host version for
// sensor and zone data) and the form: wide for events and LON devices,
// narrow otherwise. A kind without a layout for the host version leaves the
// forms as they were. "PrintTable" is read from the program directory and
// is open only while the report is made; when it is missing, or lacks a
// field of the layout (the kind was changed after the retrieval), both
// forms' tables are closed and nothing is shown.

#include <QDateTime>
#include <QString>

class QWidget;
class TPBigPrintForm;
class TPPrintForm;
class TReportForm;

namespace reports {

struct ReportJob
{
    int kind = -1;              // position in the retrieval list; -1: none selected
    int hostMajor = 0;
    int hostMinor = 0;
    QString programDirectory;   // where "PrintTable" is
    // For the PDF's document properties.
    QString site;
    QString panel;
};

class ReportPrinter
{
public:
    ReportPrinter(TPPrintForm &narrow, TPBigPrintForm &wide) : m_narrow(narrow), m_wide(wide) {}

    // Shows the report in the preview and returns when it has been closed;
    // false when nothing could be shown (no message).
    bool PrintReport(const ReportJob &job, QWidget *parent = nullptr);

    // Writes the same report to a PDF file; false with the reason in `error`.
    bool writePdf(const ReportJob &job, const QString &path, QString *error = nullptr);

    // The document title of a report: the kind's title, the site, the panel
    // and the time of the retrieval.
    static QString documentTitle(const TReportForm &form, const ReportJob &job, const QDateTime &retrieved);

private:
    // Applies the kind's layout and chooses the form.
    TReportForm &prepare(const ReportJob &job);
    void closeTables();

    TPPrintForm &m_narrow;
    TPBigPrintForm &m_wide;
};

} // namespace reports
