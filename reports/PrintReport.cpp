/*
 * Produces the retrieval report either in an interactive print preview or as a PDF file. Both
 * paths call prepare to apply the kind's layout and choose the narrow or wide form, read the rows
 * from that form's PrintTable, and build the document title from the layout caption and the table
 * file's modification time. Both then draw through renderReport. The preview adds a PDF save
 * action to its toolbar, and the tables are closed once the rows are read (PDF) or the preview
 * ends.
 */
#include "PrintReport.h"

#include "PBigPrint.h"
#include "PPrint.h"
#include "ReportLayouts.h"
#include "ReportRenderer.h"

#include "DialogSeam.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace reports {

namespace {

// A local tr, so these strings share the PPrint translation context with the layouts and the form.
QString tr(const char *text)
{
    return QCoreApplication::translate("PPrint", text);
}

// The time of the retrieval: when "PrintTable" was last written.
QDateTime retrievalTime(const TReportForm &form)
{
    // Only the file's timestamp is used, so the table does not need to be open; a missing file
    // gives an invalid QDateTime, which formats as an empty string in the title.
    return QFileInfo(form.PPrintTable.filePath()).lastModified();
}

bool renderPdf(const TReportForm &form, const ReportRows &rows, const QString &title, const QString &path,
               QString *error)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setPageLayout(reportPageLayout(form.QuickRep1.geometry()));
    // A zero result from renderReport is taken as a failed write and reported with the target path
    // in native separators.
    if (renderReport(writer, form.QuickRep1, rows, QDateTime::currentDateTime()) == 0) {
        if (error)
            *error = tr("Cannot write %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace

TReportForm &ReportPrinter::prepare(const ReportJob &job)
{
    // A kind without a layout for the host version leaves the chosen form's slots as they were;
    // the form returned is still decided by usesWideForm below.
    if (const auto layout = reportLayout(job.kind, job.hostMajor, job.hostMinor)) {
        // reportLayout sets wide from usesWideForm, so the form laid out here is the same form
        // that is returned.
        TReportForm &form = layout->wide ? static_cast<TReportForm &>(m_wide) : static_cast<TReportForm &>(m_narrow);
        form.QuickRep1.applyLayout(*layout);
    }
    if (usesWideForm(job.kind))
        return m_wide;
    return m_narrow;
}

void ReportPrinter::closeTables()
{
    m_narrow.PPrintTable.close();
    m_wide.PPrintTable.close();
}

QString ReportPrinter::documentTitle(const TReportForm &form, const ReportJob &job, const QDateTime &retrieved)
{
    // The retrieval time is written as yyyy-MM-dd hh:mm:ss on a 24-hour clock, after the layout's
    // title, the site and the panel.
    return tr("%1 - site %2 - panel %3 - retrieved %4")
        .arg(form.QuickRep1.QRLabel1.caption, job.site, job.panel,
             retrieved.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

bool ReportPrinter::PrintReport(const ReportJob &job, QWidget *parent)
{
    TReportForm &form = prepare(job);
    ReportRows rows;
    try {
        rows = form.readRows(job.programDirectory);
    } catch (const std::exception &) {
        // Any exception, including a missing field, closes both forms' tables and returns false
        // without showing a message.
        closeTables();
        return false;
    }
    const QString title = documentTitle(form, job, retrievalTime(form));

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPageLayout(form.QuickRep1.geometry()));
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("ReportPreview"));
    preview.setWindowTitle(form.QuickRep1.QRLabel1.caption);
    // The lambda captures form and rows by reference; this is sound because the dialog runs
    // modally and is destroyed before this function returns. Each repaint stamps the footer with
    // the current time.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
        renderReport(*target, form.QuickRep1, rows, QDateTime::currentDateTime());
    });
    // Besides printing, the preview saves the report as PDF.
    if (QToolBar *bar = preview.findChild<QToolBar *>()) {
        QAction *save = bar->addAction(tr("Save as PDF..."));
        save->setObjectName(QStringLiteral("SavePdfAction"));
        QObject::connect(save, &QAction::triggered, &preview, [&] {
            platform::FileRequest request;
            request.kind = platform::FileDialogKind::Save;
            request.title = tr("Save report as PDF");
            request.filter = tr("PDF files (*.pdf)");
            request.defaultSuffix = QStringLiteral("pdf");
            if (const auto path = platform::askFile(&preview, request)) {
                QString error;
                // The PDF gets the same rows and title as the preview; renderPdf sets its own page
                // layout on the writer.
                if (!renderPdf(form, rows, title, *path, &error))
                    platform::showMessage(&preview, platform::MessageType::Error, error);
            }
        });
    }
    // This blocks until the preview is closed, so the tables stay open while it is shown.
    platform::execForm(&preview);
    closeTables();
    return true;
}

bool ReportPrinter::writePdf(const ReportJob &job, const QString &path, QString *error)
{
    TReportForm &form = prepare(job);
    ReportRows rows;
    try {
        rows = form.readRows(job.programDirectory);
    } catch (const std::exception &e) {
        closeTables();
        if (error)
            *error = tr("The report cannot be made: %1").arg(QString::fromLocal8Bit(e.what()));
        return false;
    }
    const QString title = documentTitle(form, job, retrievalTime(form));
    // The rows are already in memory, so the table is closed before rendering; only this form's
    // table is closed here, unlike the failure path.
    form.PPrintTable.close();
    // A directory path is rejected first, so the error gives the reason instead of a generic write
    // failure.
    if (QFileInfo(path).isDir()) {
        if (error)
            *error = tr("Cannot write %1: it is a directory").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return renderPdf(form, rows, title, path, error);
}

} // namespace reports
