/*
 * Lets the user pick a history file, choose panel, class and type filters, and run a query on a
 * worker thread. The worker collects the places of matching lines. It posts them to the model at
 * most every 100 ms, with the progress in thousandths of the file size, through queued calls. Its
 * last posted call runs finishQuery, which joins the thread and restores the buttons. m_thread
 * allows one query at a time, and m_abort is the stop flag shared with the worker. Saving writes
 * the model's rows out in the saved-view format.
 */
#include "HistoryLogPage.h"

#include "HistoryLogModel.h"

#include "CodePage1252.h"
#include "CodeTables.h"
#include "DialogSeam.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <chrono>

namespace alarms {

namespace {

template<typename W>
W *named(const char *objectName, QWidget *parent)
{
    // The widget is owned by parent, and objectName is set so the widget can be found by name.
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(objectName));
    return w;
}

// The type list shows "SensorSoak" where the lines carry the event type's
// text ("Sensor Soak"): the list item stands for that text.
const char *const typeItems[] = {
    QT_TRANSLATE_NOOP("HistoryLog", "SensorSoak"), QT_TRANSLATE_NOOP("HistoryLog", "Area"),
    QT_TRANSLATE_NOOP("HistoryLog", "Zone"),       QT_TRANSLATE_NOOP("HistoryLog", "Sensor"),
    QT_TRANSLATE_NOOP("HistoryLog", "General"),    QT_TRANSLATE_NOOP("HistoryLog", "Output"),
    QT_TRANSLATE_NOOP("HistoryLog", "Input"),      QT_TRANSLATE_NOOP("HistoryLog", "Action"),
    QT_TRANSLATE_NOOP("HistoryLog", "Loop"),       QT_TRANSLATE_NOOP("HistoryLog", "Output/Input"),
};
// listFilter maps only these translated items to code-table texts; any other text filters as
// typed.
constexpr int TypeItems = int(std::size(typeItems));

const char *const classItems[] = {
    QT_TRANSLATE_NOOP("HistoryLog", "Action"),
    QT_TRANSLATE_NOOP("HistoryLog", "Fire"),
    QT_TRANSLATE_NOOP("HistoryLog", "Fault"),
    QT_TRANSLATE_NOOP("HistoryLog", "Condition"),
};
constexpr int ClassItems = int(std::size(classItems));

// A list's filter: nothing at "ALL"; the text a chosen item stands for in
// the history lines; otherwise what was typed.
QByteArray listFilter(const QComboBox *list, const codetables::CodeTable *lineTexts, int items)
{
    // Item 0 is "ALL"; the literal also catches "ALL" typed by hand.
    const QString text = list->currentText();
    if (text.isEmpty() || text == list->itemText(0) || text == QLatin1String("ALL"))
        return {};
    // Item i of the list stands for entry i - 1 of lineTexts. Example: "Fire", item 2 after "ALL",
    // filters on the text of entry 1.
    if (lineTexts) {
        // `i < list->count()` keeps the loop inside a list that has fewer items than `items`.
        for (int i = 1; i <= items && i < list->count(); ++i)
            if (text == list->itemText(i))
                return platform::toCp1252(lineTexts->text(i - 1));
    }
    // The history lines are 8-bit, so the filter text is encoded to code page 1252 before it is
    // compared byte for byte.
    return platform::toCp1252(text);
}

} // namespace

HistoryLogPage::HistoryLogPage(const QString &startDirectory, QWidget *parent)
    : QWidget(parent), m_startDirectory(startDirectory.isEmpty() ? QDir::currentPath() : startDirectory),
      m_model(new HistoryLogModel(this))
{
    // build must run first, since fillFilterLists fills its combo boxes and apply sets the texts
    // build registered.
    build();
    fillFilterLists();
    m_texts.apply();
}

HistoryLogPage::~HistoryLogPage()
{
    if (m_thread) {
        // The abort flag is set before waiting, so the worker stops after its current block. The
        // calls it has already posted check their QPointer, which is null once the page is gone.
        m_abort->store(true);
        m_thread->wait();
        delete m_thread;
    }
}

void HistoryLogPage::build()
{
    auto *layout = new QVBoxLayout(this);
    GroupBoxHistoryLog = named<QGroupBox>("GroupBoxHistoryLog", this);
    m_texts.add(GroupBoxHistoryLog, QT_TRANSLATE_NOOP("HistoryLog", "HISTORY LOG"), platform::FormTexts::Title);
    auto *box = new QGridLayout(GroupBoxHistoryLog);

    Edit1 = named<QLineEdit>("Edit1", GroupBoxHistoryLog);
    Edit1->setReadOnly(true);
    EditHLNoOfEvents = named<QLineEdit>("EditHLNoOfEvents", GroupBoxHistoryLog);
    EditHLNoOfEvents->setReadOnly(true);
    EditHLNoOfEvents->setText(QStringLiteral("0"));
    EditHLNoOfEvents->setMaximumWidth(120);
    ButtonOpenFileHistory = named<QPushButton>("ButtonOpenFileHistory", GroupBoxHistoryLog);
    m_texts.add(ButtonOpenFileHistory, QT_TRANSLATE_NOOP("HistoryLog", "&Open File"));

    box->addWidget(m_texts.label(QT_TRANSLATE_NOOP("HistoryLog", "File Name:")), 0, 0);
    box->addWidget(Edit1, 0, 1, 1, 3);
    box->addWidget(ButtonOpenFileHistory, 0, 4);
    box->addWidget(m_texts.label(QT_TRANSLATE_NOOP("HistoryLog", "Events:")), 1, 0);
    box->addWidget(EditHLNoOfEvents, 1, 1);

    GroupBoxHLFilters = named<QGroupBox>("GroupBoxHLFilters", GroupBoxHistoryLog);
    m_texts.add(GroupBoxHLFilters, QT_TRANSLATE_NOOP("HistoryLog", "Filters"), platform::FormTexts::Title);
    auto *filters = new QHBoxLayout(GroupBoxHLFilters);
    ComboBoxHLnodeid = named<QComboBox>("ComboBoxHLnodeid", GroupBoxHLFilters);
    ComboBoxHLEventClass = named<QComboBox>("ComboBoxHLEventClass", GroupBoxHLFilters);
    ComboBoxHLEventType = named<QComboBox>("ComboBoxHLEventType", GroupBoxHLFilters);
    // Editable with NoInsert: typed text filters the query but is never added to the list.
    for (QComboBox *list : {ComboBoxHLnodeid, ComboBoxHLEventClass, ComboBoxHLEventType}) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setMaxVisibleItems(16);
    }
    filters->addWidget(m_texts.label(QT_TRANSLATE_NOOP("HistoryLog", "Panel:")));
    filters->addWidget(ComboBoxHLnodeid, 1);
    filters->addWidget(m_texts.label(QT_TRANSLATE_NOOP("HistoryLog", "Event Class:")));
    filters->addWidget(ComboBoxHLEventClass, 1);
    filters->addWidget(m_texts.label(QT_TRANSLATE_NOOP("HistoryLog", "Event Type:")));
    filters->addWidget(ComboBoxHLEventType, 2);
    box->addWidget(GroupBoxHLFilters, 2, 0, 1, 5);

    ButtonExecute = named<QPushButton>("ButtonExecute", GroupBoxHistoryLog);
    m_texts.add(ButtonExecute, QT_TRANSLATE_NOOP("HistoryLog", "&Execute"));
    SaveToFileButton = named<QPushButton>("SaveToFileButton", GroupBoxHistoryLog);
    m_texts.add(SaveToFileButton, QT_TRANSLATE_NOOP("HistoryLog", "Save to &file"));
    ProgressBarHistoryQuery = named<QProgressBar>("ProgressBarHistoryQuery", GroupBoxHistoryLog);
    // 0 to 1000 matches the thousandths the worker computes.
    ProgressBarHistoryQuery->setRange(0, 1000);
    ProgressBarHistoryQuery->setTextVisible(false);
    ProgressBarHistoryQuery->setVisible(false);
    ButtonAbortQuery = named<QPushButton>("ButtonAbortQuery", GroupBoxHistoryLog);
    m_texts.add(ButtonAbortQuery, QT_TRANSLATE_NOOP("HistoryLog", "&Abort"));
    ButtonAbortQuery->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ButtonExecute);
    buttons->addWidget(SaveToFileButton);
    buttons->addWidget(ProgressBarHistoryQuery, 1);
    buttons->addWidget(ButtonAbortQuery);
    buttons->addStretch(1);
    box->addLayout(buttons, 3, 0, 1, 5);
    box->setColumnStretch(3, 1);
    layout->addWidget(GroupBoxHistoryLog);

    StringGridHistoryLog = named<QTableView>("StringGridHistoryLog", this);
    StringGridHistoryLog->setModel(m_model);
    StringGridHistoryLog->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGridHistoryLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridHistoryLog->verticalHeader()->setVisible(false); // no fixed column
    StringGridHistoryLog->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGridHistoryLog->verticalHeader()->setDefaultSectionSize(17);
    StringGridHistoryLog->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGridHistoryLog->horizontalHeader()->setDefaultSectionSize(50);
    StringGridHistoryLog->setColumnWidth(1, 62);
    StringGridHistoryLog->setColumnWidth(6, 200);
    StringGridHistoryLog->setColumnWidth(7, 500);
    for (int c = 8; c <= 12; ++c)
        StringGridHistoryLog->setColumnWidth(c, 150);
    StringGridHistoryLog->setWordWrap(false);
    layout->addWidget(StringGridHistoryLog, 1);

    connect(ButtonOpenFileHistory, &QPushButton::clicked, this, &HistoryLogPage::OpenHistoryFile);
    connect(ButtonExecute, &QPushButton::clicked, this, &HistoryLogPage::ExecuteHistoryQuery);
    connect(SaveToFileButton, &QPushButton::clicked, this, &HistoryLogPage::SaveHistoryRows);
    connect(ButtonAbortQuery, &QPushButton::clicked, this, &HistoryLogPage::AbortHistoryQuery);
}

void HistoryLogPage::fillFilterLists()
{
    const auto fill = [](QComboBox *list, const QStringList &items) {
        // The current index is kept across the refill after a language change; -1 from an empty
        // list becomes 0, "ALL".
        const int index = list->currentIndex();
        list->clear();
        list->addItem(QStringLiteral("ALL"));
        list->addItems(items);
        list->setCurrentIndex(std::max(0, index));
    };
    QStringList panels;
    // Items "1/0" to "31/0"; the panel filter has no code table, so the item text is compared as
    // it is.
    for (int panel = 1; panel <= 31; ++panel)
        panels.append(QStringLiteral("%1/0").arg(panel));
    fill(ComboBoxHLnodeid, panels);
    QStringList classes;
    for (const char *c : classItems)
        classes.append(QCoreApplication::translate("HistoryLog", c));
    fill(ComboBoxHLEventClass, classes);
    QStringList types;
    for (const char *t : typeItems)
        types.append(QCoreApplication::translate("HistoryLog", t));
    fill(ComboBoxHLEventType, types);
}

void HistoryLogPage::ResetFilters()
{
    for (QComboBox *list : {ComboBoxHLnodeid, ComboBoxHLEventClass, ComboBoxHLEventType}) {
        list->setCurrentIndex(0);
        // setEditText is needed because typed text in an editable list can differ from its current
        // item.
        list->setEditText(list->itemText(0));
    }
}

HistoryFilter HistoryLogPage::currentFilter() const
{
    HistoryFilter filter;
    filter.panel = listFilter(ComboBoxHLnodeid, nullptr, 0);
    // Class and type items are shown translated, so they are mapped to code-table texts and do not
    // filter on the shown text.
    filter.eventClass = listFilter(ComboBoxHLEventClass, &codetables::ListBoxEventClass, ClassItems);
    filter.eventType = listFilter(ComboBoxHLEventType, &codetables::ListBoxEventType, TypeItems);
    return filter;
}

void HistoryLogPage::OpenHistoryFile()
{
    platform::FileRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.directory = m_startDirectory;
    request.filter = tr("log files (*.l*);;text files (*.txt);;spreadsheets (*.xls);;All (*.*)");
    const auto chosen = platform::askFile(this, request);
    if (!chosen)
        return;
    // A relative answer is resolved against the start directory. HistoryFileName is set even when
    // no such file exists; Execute then reports it.
    const QFileInfo info(QDir(m_startDirectory).absoluteFilePath(*chosen));
    if (!info.isFile())
        Edit1->setText(tr("File does not extist"));
    else
        Edit1->setText(QDir::toNativeSeparators(info.absoluteFilePath()) + QStringLiteral("   ...   ")
                       + QString::number(info.size()) + tr(" Bytes"));
    HistoryFileName = info.absoluteFilePath();
}

void HistoryLogPage::ExecuteHistoryQuery()
{
    if (m_thread)
        return; // one query at a time; Abort ends the running one
    m_model->clear();
    EditHLNoOfEvents->clear();

    // The file is opened once here to prove it can be read and to learn its size for the progress
    // bar.
    QFile probe(HistoryFileName);
    if (HistoryFileName.isEmpty() || !QFileInfo(HistoryFileName).isFile() || !probe.open(QIODevice::ReadOnly)) {
        Edit1->setText(tr("No Existing file is opened"));
        emit queryFinished(0);
        return;
    }
    m_fileSize = probe.size();
    probe.close();

    const HistoryFilter filter = currentFilter();
    const QString path = HistoryFileName;
    m_model->reset(path);
    // A fresh flag for each query; the worker keeps its own pointer, so a later query's flag never
    // replaces the one it reads.
    m_abort = std::make_shared<std::atomic_bool>(false);
    const std::shared_ptr<std::atomic_bool> abort = m_abort;
    // At least 1, so an empty file does not divide by zero in the progress computation.
    const qint64 size = std::max<qint64>(1, m_fileSize);
    QPointer<HistoryLogPage> page(this);

    ProgressBarHistoryQuery->setValue(0);
    ProgressBarHistoryQuery->setVisible(true);
    ButtonAbortQuery->setVisible(true);
    ButtonExecute->setEnabled(false);
    SaveToFileButton->setEnabled(false);

    // The worker captures only copies and the page's QPointer. It touches the page only through
    // queued calls, which run on the page's thread.
    m_thread = QThread::create([page, path, filter, abort, size] {
        using Clock = std::chrono::steady_clock;
        QList<HistoryLineRef> batch;
        auto handedOver = Clock::now();
        // Moves the batch into a local list and posts it with the progress. Example: 512 KiB read
        // of a 2 MiB file gives 250.
        const auto handOver = [&](qint64 bytesRead) {
            QList<HistoryLineRef> rows;
            rows.swap(batch);
            const int permille = int(bytesRead * 1000 / size);
            QMetaObject::invokeMethod(page, [page, rows, permille] {
                if (!page)
                    return;
                page->m_model->appendRows(rows);
                // Capped at 1000, since a file that grew after its size was taken can yield more
                // bytes than `size`.
                page->ProgressBarHistoryQuery->setValue(std::min(permille, 1000));
            }, Qt::QueuedConnection);
            handedOver = Clock::now();
        };
        QFile file(path);
        bool ok = file.open(QIODevice::ReadOnly);
        if (ok) {
            ok = scanHistory(
                file, filter, [&](const HistoryLineRef &ref, QByteArrayView) { batch.append(ref); },
                [&](qint64 bytesRead) {
                    // Progress comes once per 1 MiB block, and rows go out at most every 100 ms,
                    // so a small file sends all its rows in the final hand-over.
                    if (Clock::now() - handedOver > std::chrono::milliseconds(100))
                        handOver(bytesRead);
                },
                abort.get());
        }
        // The final hand-over sends the remaining rows, an empty batch if open failed. It is
        // posted before the finish call, so queued order puts every row in the model before the
        // count is read.
        handOver(file.pos());
        // A read or open failure is also treated as aborted.
        const bool aborted = abort->load() || !ok;
        QMetaObject::invokeMethod(page, [page, aborted] {
            if (page)
                page->finishQuery(aborted);
        }, Qt::QueuedConnection);
    });
    m_thread->start();
}

void HistoryLogPage::finishQuery(bool aborted)
{
    if (m_thread) {
        // The worker posts this call as its last step, so the wait is short.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    Q_UNUSED(aborted);
    ProgressBarHistoryQuery->setVisible(false);
    ButtonAbortQuery->setVisible(false);
    ButtonExecute->setEnabled(true);
    SaveToFileButton->setEnabled(true);
    const qint64 rows = m_model->rowCount();
    EditHLNoOfEvents->setText(QString::number(rows));
    StringGridHistoryLog->scrollToBottom();
    emit queryFinished(rows);
}

void HistoryLogPage::AbortHistoryQuery()
{
    if (m_abort)
        m_abort->store(true);
}

void HistoryLogPage::SaveHistoryRows()
{
    platform::FileRequest request;
    request.kind = platform::FileDialogKind::Save;
    request.directory = m_startDirectory;
    request.filter = tr("text files (*.txt);;log files (*.log);;spreadsheets (*.xls);;All (*.*)");
    request.defaultSuffix = QStringLiteral("txt");
    if (const auto chosen = platform::askFile(this, request))
        saveRows(QDir(m_startDirectory).absoluteFilePath(*chosen));
}

bool HistoryLogPage::saveRows(const QString &path)
{
    // The rows the events count names (none after a query without a file).
    const int rows = std::min(EditHLNoOfEvents->text().toInt(), m_model->rowCount());
    // Each row is read back from the file through the model's cache and written without column 0.
    QByteArray out = savedTitleRow();
    for (int row = 0; row < rows; ++row)
        appendSavedRow(out, m_model->fields(row));

    QString error;
    if (QFileInfo(path).isDir()) {
        error = tr("Cannot write %1: it is a directory").arg(QDir::toNativeSeparators(path));
    } else {
        QSaveFile file(path);
        file.setDirectWriteFallback(true);
        // A failed open, a short write or a failed commit each give the same error text.
        if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
            error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    }
    if (!error.isEmpty()) {
        platform::showMessage(this, platform::MessageType::Error, error);
        return false;
    }
    return true;
}

void HistoryLogPage::changeEvent(QEvent *event)
{
    // The texts are applied again, the filter lists rebuilt with their current choices kept, and
    // the headers refreshed.
    if (event->type() == QEvent::LanguageChange) {
        m_texts.apply();
        fillFilterLists();
        m_model->retranslate();
    }
    QWidget::changeEvent(event);
}

} // namespace alarms
