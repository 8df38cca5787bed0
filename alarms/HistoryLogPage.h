#pragma once
// The History Log page: opens a site's history file, shows its lines
// filtered by panel, event class and event type, and saves the rows shown.
//
// The query reads the file on a worker thread and hands the places of the
// matching lines to the view in batches, so a file of a million lines shows
// its rows while it is read, with progress, and can be aborted; the window
// never waits for it.

#include "HistoryLog.h"

#include "FormTexts.h"

#include <QWidget>

#include <atomic>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;

namespace alarms {

class HistoryLogModel;

class HistoryLogPage : public QWidget
{
    Q_OBJECT

public:
    // `startDirectory`: the directory that was current when the program
    // started (the address book and the site folders).
    explicit HistoryLogPage(const QString &startDirectory, QWidget *parent = nullptr);
    ~HistoryLogPage() override;

    // Handlers
    void OpenHistoryFile();
    void ExecuteHistoryQuery();
    void SaveHistoryRows();
    void AbortHistoryQuery();
    // The three filter lists back to "ALL" (first show, page entered).
    void ResetFilters();

    // The filter the three lists give now.
    HistoryFilter currentFilter() const;
    bool isQuerying() const { return m_thread != nullptr; }
    // Writes the title row and the rows shown to `path`; false and an error
    // box when it cannot.
    bool saveRows(const QString &path);
    HistoryLogModel &model() { return *m_model; }

    QString HistoryFileName;

    // Components
    QGroupBox *GroupBoxHistoryLog = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *EditHLNoOfEvents = nullptr;
    QPushButton *ButtonOpenFileHistory = nullptr;
    QGroupBox *GroupBoxHLFilters = nullptr;
    QComboBox *ComboBoxHLnodeid = nullptr;
    QComboBox *ComboBoxHLEventClass = nullptr;
    QComboBox *ComboBoxHLEventType = nullptr;
    QPushButton *ButtonExecute = nullptr;
    QPushButton *SaveToFileButton = nullptr;
    QProgressBar *ProgressBarHistoryQuery = nullptr;
    QPushButton *ButtonAbortQuery = nullptr;
    QTableView *StringGridHistoryLog = nullptr;

signals:
    // A query ended (also when aborted or when no file could be read).
    void queryFinished(qint64 rows);

protected:
    void changeEvent(QEvent *event) override;

private:
    void build();
    void fillFilterLists();
    void finishQuery(bool aborted);

    QString m_startDirectory;
    platform::FormTexts m_texts{"HistoryLog"};
    HistoryLogModel *m_model = nullptr;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_abort;
    qint64 m_fileSize = 0;
};

} // namespace alarms
