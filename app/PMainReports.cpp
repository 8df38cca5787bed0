// The main window's Print Report: the report of the last retrieval.

#include "PMain.h"

#include "DataRetrievePage.h"
#include "PBigPrint.h"
#include "PPrint.h"
#include "PrintReport.h"

#include "CodePage1252.h"

#include <QComboBox>
#include <QTableView>

reports::ReportJob TForm1::reportJob() const
{
    reports::ReportJob job;
    // Empty current text gives -1, meaning no report kind; otherwise the combo index is used, so
    // the third entry gives 2.
    job.kind = ComboBoxDataRetrieveInfo->currentText().isEmpty() ? -1 : ComboBoxDataRetrieveInfo->currentIndex();
    job.hostMajor = Session.HostVersionMajor;
    job.hostMinor = Session.HostVersionMinor;
    job.programDirectory = ProgramDirectory;
    // LinkSiteKey is held as Windows-1252 bytes and is converted to a QString.
    job.site = platform::fromCp1252(Session.LinkSiteKey);
    const QModelIndex current = DataRetreiveDBGrid->currentIndex();
    // The panel is the trimmed column-0 text of the grid's current row, so " P12 " becomes "P12".
    // With no current index, the job's default is kept.
    if (current.isValid())
        job.panel = current.siblingAtColumn(0).data().toString().trimmed();
    return job;
}

void TForm1::PrintButtonClick()
{
    // Printing needs both print forms; if either is missing, the click does nothing.
    if (!PPrintForm || !PBigPrintForm)
        return;
    reports::ReportPrinter(*PPrintForm, *PBigPrintForm).PrintReport(reportJob(), this);
}
