/*
 * Lets the operator choose a panel and a kind of data, asks the panel for that data over the link,
 * shows it in a string grid, and saves or charts it. The selectors write their bounds into the
 * shared LinkSession. RetrieveDataButtonClick runs a whole retrieval before it returns: checks,
 * log-in and opening requests, version gate, preparation, the kind's request loop, then log-out
 * and unlocking. Replies reach the page through CountingDecoders (what linkDecoders hands out). It
 * forwards each to the RetrievalDecoders made in attach and counts items of the running kind for
 * the progress text. Control texts are kept as source texts in m_texts and translated in the
 * "TForm1" context on each language change.
 */
#include "DataRetrievePage.h"

#include "RetrievalFile.h"
#include "RetrievalLayouts.h"

#include <DialogSeam.h>
#include <EmulationControl.h>
#include <RecordReader.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using namespace retrievalkind;

// The items of the information list as the form holds them (texts of the
// main window's form, like every control text of the page); the main
// window appends "Zone Test Results" (16) and "System Zone Data" (17).
const char *const kKindItems[] = {
    QT_TRANSLATE_NOOP("TForm1", "Non Volatile Sensor Data"),
    QT_TRANSLATE_NOOP("TForm1", "Non Volatile Zone Data"),
    QT_TRANSLATE_NOOP("TForm1", "Non Volatile Area Data"),
    QT_TRANSLATE_NOOP("TForm1", "Non Volatile Loop Data"),
    QT_TRANSLATE_NOOP("TForm1", "Non Volatile Input Data"),
    QT_TRANSLATE_NOOP("TForm1", "Non Volatile Output Data"),
    QT_TRANSLATE_NOOP("TForm1", "Non Volatile Logic Data"),
    QT_TRANSLATE_NOOP("TForm1", "Volatile Sensor Data"),
    QT_TRANSLATE_NOOP("TForm1", "Volatile Zone Data"),
    QT_TRANSLATE_NOOP("TForm1", "Volatile Area Data"),
    QT_TRANSLATE_NOOP("TForm1", "Volatile Loop Data"),
    QT_TRANSLATE_NOOP("TForm1", "Volatile Input Data"),
    QT_TRANSLATE_NOOP("TForm1", "Volatile Output Data"),
    QT_TRANSLATE_NOOP("TForm1", "Volatile Event Data"),
    QT_TRANSLATE_NOOP("TForm1", "LON Devices"),
    QT_TRANSLATE_NOOP("TForm1", "Pager"),
};

// Each widget is created owned by `parent` and given the object name it is looked up by, as it
// stands.
template<typename W>
W *named(const char *objectName, QWidget *parent)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(objectName));
    return w;
}

// The two sensor kinds are the ones that show and check the loop and sensor selectors.
bool isSensorKind(int kind)
{
    return kind == NonVolatileSensorData || kind == VolatileSensorData;
}

// The input and output kinds use the range selector, and their range is bounded by the panel's
// InputCount or OutputCount.
bool isRangeKind(int kind)
{
    return kind == NonVolatileInputData || kind == NonVolatileOutputData || kind == VolatileInputData
           || kind == VolatileOutputData;
}

bool isInputKind(int kind)
{
    return kind == NonVolatileInputData || kind == VolatileInputData;
}

} // namespace

// ---------------------------------------------------------------------------
// The retrieval decoders as the link calls them, counting the items of the
// running retrieval for the progress.

class DataRetrievePage::CountingDecoders : public LinkDecoders
{
public:
    explicit CountingDecoders(DataRetrievePage &page) : m_page(page) {}

    // Replies that belong to no retrievable kind (limits, version, LED states, alarms, display,
    // calling site) are forwarded but never counted.
    void PanelLimits(int payloadLength) override { forward([&](LinkDecoders &d) { d.PanelLimits(payloadLength); }); }
    void HostVersion() override { forward([&](LinkDecoders &d) { d.HostVersion(); }); }
    void SensorConfiguration() override { item(NonVolatileSensorData, [this] { forward([&](LinkDecoders &d) { d.SensorConfiguration(); }); }); }
    void SensorVirtualAddress() override { forward([&](LinkDecoders &d) { d.SensorVirtualAddress(); }); }
    void ZoneTestCollector(int code) override
    {
        // Only collector code 7 counts as a zone test item; any other code passes -1, which
        // matches no kind and so is never counted.
        item(code == 7 ? int(ZoneTestResults) : -1, [this, code] { forward([&](LinkDecoders &d) { d.ZoneTestCollector(code); }); });
    }
    void ZoneConfiguration() override { item(NonVolatileZoneData, [this] { forward([&](LinkDecoders &d) { d.ZoneConfiguration(); }); }); }
    void AreaConfiguration() override { item(NonVolatileAreaData, [this] { forward([&](LinkDecoders &d) { d.AreaConfiguration(); }); }); }
    void LoopConfiguration() override { item(NonVolatileLoopData, [this] { forward([&](LinkDecoders &d) { d.LoopConfiguration(); }); }); }
    void InputConfiguration() override { item(NonVolatileInputData, [this] { forward([&](LinkDecoders &d) { d.InputConfiguration(); }); }); }
    void OutputConfiguration() override { item(NonVolatileOutputData, [this] { forward([&](LinkDecoders &d) { d.OutputConfiguration(); }); }); }
    void LogicConfiguration() override { item(NonVolatileLogicData, [this] { forward([&](LinkDecoders &d) { d.LogicConfiguration(); }); }); }
    void SensorValues() override { item(VolatileSensorData, [this] { forward([&](LinkDecoders &d) { d.SensorValues(); }); }); }
    void ZoneStatus() override { item(VolatileZoneData, [this] { forward([&](LinkDecoders &d) { d.ZoneStatus(); }); }); }
    void AreaStatus() override { item(VolatileAreaData, [this] { forward([&](LinkDecoders &d) { d.AreaStatus(); }); }); }
    void EventRecord() override
    {
        // The first record tells how many there are to fetch.
        if (m_page.m_retrieving && m_page.m_kind == VolatileEventData && m_page.m_itemsDone == 0) {
            // Read only on the first counted event record: the 16-bit value Be16 reads at 11,
            // capped at the session's EventCapacity, replaces the 0 that prepare had from
            // countItems.
            const RecordReader reply = RecordReader::receive(m_page.m_session);
            m_page.m_itemsToFetch = qMin<int>(reply.Be16(11), m_page.m_session.EventCapacity);
        }
        item(VolatileEventData, [this] { forward([&](LinkDecoders &d) { d.EventRecord(); }); });
    }
    void LoopStatus() override { item(VolatileLoopData, [this] { forward([&](LinkDecoders &d) { d.LoopStatus(); }); }); }
    void InputStatus() override { item(VolatileInputData, [this] { forward([&](LinkDecoders &d) { d.InputStatus(); }); }); }
    void OutputStatus() override { item(VolatileOutputData, [this] { forward([&](LinkDecoders &d) { d.OutputStatus(); }); }); }
    void LedStates() override { forward([&](LinkDecoders &d) { d.LedStates(); }); }
    void LonDevice() override { item(LonDevices, [this] { forward([&](LinkDecoders &d) { d.LonDevice(); }); }); }
    void PagerRecord() override { item(Pager, [this] { forward([&](LinkDecoders &d) { d.PagerRecord(); }); }); }
    void SystemZoneRecord() override { item(SystemZoneData, [this] { forward([&](LinkDecoders &d) { d.SystemZoneRecord(); }); }); }
    void AlarmReport() override { forward([&](LinkDecoders &d) { d.AlarmReport(); }); }
    void DisplayStream() override { forward([&](LinkDecoders &d) { d.DisplayStream(); }); }
    void IdentifyCallingSite() override { forward([&](LinkDecoders &d) { d.IdentifyCallingSite(); }); }

private:
    // The item counts even when its decoder fails: the reply came.
    template<typename F>
    void item(int kind, F decode)
    {
        // A reply is counted only during a retrieval, after prepare has set RetrievalStarted, and
        // only when it is of the kind being retrieved, so replies to the opening requests never
        // move the progress.
        const bool counted = m_page.m_retrieving && m_page.m_session.RetrievalStarted && kind == m_page.m_kind;
        // The count is made in a destructor so that it runs after the decoder has filled the grid,
        // and also when decode leaves by an exception.
        struct Note
        {
            DataRetrievePage *page;
            ~Note()
            {
                if (page)
                    page->noteItem();
            }
        } note{counted ? &m_page : nullptr};
        decode();
    }

    // Before attach() there is nothing to decode into.
    template<typename F>
    void forward(F call)
    {
        if (m_page.m_decoders)
            call(*m_page.m_decoders);
    }

    DataRetrievePage &m_page;
};

// ---------------------------------------------------------------------------
// Construction

DataRetrievePage::DataRetrievePage(LinkSession &session, EmulationState &selection, QWidget *parent)
    : QWidget(parent), m_session(session), m_selection(selection)
{
    setObjectName(QStringLiteral("Data_Retrieve_m"));
    // The counting wrapper exists from construction, so linkDecoders can be handed to the link
    // before attach.
    m_counting = std::make_unique<CountingDecoders>(*this);
    build();
    // The controls are built with empty texts; this first pass fills them from m_texts.
    retranslateUi();
}

DataRetrievePage::~DataRetrievePage() = default;

// Item -1 marks an entry that is not a combo box row; retranslateUi then sets the label's whole
// text.
QLabel *DataRetrievePage::text(const char *source, const char *objectName)
{
    auto *label = new QLabel(this);
    if (objectName)
        label->setObjectName(QLatin1String(objectName));
    m_texts.append({label, source, -1});
    return label;
}

void DataRetrievePage::build()
{
    auto *layout = new QHBoxLayout(this);

    // Left: panel choice, information kind, selectors, buttons.
    auto *left = new QVBoxLayout;
    layout->addLayout(left, 0);

    left->addWidget(text(QT_TRANSLATE_NOOP("TForm1", "Panel :")));
    DataRetreiveDBGrid = named<QTableView>("DataRetreiveDBGrid", this);
    DataRetreiveDBGrid->setMinimumWidth(300);
    DataRetreiveDBGrid->setMaximumHeight(180);
    DataRetreiveDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataRetreiveDBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DataRetreiveDBGrid->horizontalHeader()->setStretchLastSection(true);
    left->addWidget(DataRetreiveDBGrid);

    left->addWidget(text(QT_TRANSLATE_NOOP("TForm1", "Information :")));
    ComboBoxDataRetrieveInfo = named<QComboBox>("ComboBoxDataRetrieveInfo", this);
    // Item indexes are fixed: the decoders tell replies apart by them.
    for (const char *kind : kKindItems) {
        // The row index is the count before addItem, so each entry names the empty row it will
        // fill on translation.
        m_texts.append({ComboBoxDataRetrieveInfo, kind, int(ComboBoxDataRetrieveInfo->count())});
        ComboBoxDataRetrieveInfo->addItem(QString());
    }
    left->addWidget(ComboBoxDataRetrieveInfo);

    auto *selectors = new QGridLayout;
    LabelDRLoop = text(QT_TRANSLATE_NOOP("TForm1", "Loop :"), "LabelDRLoop");
    ComboBoxDRLoop = named<QComboBox>("ComboBoxDRLoop", this);
    m_texts.append({ComboBoxDRLoop, QT_TRANSLATE_NOOP("TForm1", "All"), 0});
    ComboBoxDRLoop->addItem(QString());
    // Index 0 is "All" and indexes 1 to 8 are loops 1 to 8: ComboBoxDRLoopChange uses the index
    // itself as the loop number.
    for (int loop = 1; loop <= 8; ++loop)
        ComboBoxDRLoop->addItem(QString::number(loop));

    LabelDRSensor = text(QT_TRANSLATE_NOOP("TForm1", "Sensor :"), "LabelDRSensor");
    ComboBoxDRSensor = named<QComboBox>("ComboBoxDRSensor", this);
    m_texts.append({ComboBoxDRSensor, QT_TRANSLATE_NOOP("TForm1", "All"), 0});
    ComboBoxDRSensor->addItem(QString());
    // Indexes 1 to 25 are "1-10" to "241-250", and index 26 is "251-252"; ComboBoxDRSensorChange
    // maps indexes in this order, index 13 being "121-130".
    for (int first = 1; first <= 241; first += 10)
        ComboBoxDRSensor->addItem(QStringLiteral("%1-%2").arg(first).arg(first + 9));
    ComboBoxDRSensor->addItem(QStringLiteral("251-252"));

    LabelDRRange = text(QT_TRANSLATE_NOOP("TForm1", "Range :"), "LabelDRRange");
    ComboBoxDRrange = named<QComboBox>("ComboBoxDRrange", this);
    m_texts.append({ComboBoxDRrange, QT_TRANSLATE_NOOP("TForm1", "All"), 0});
    ComboBoxDRrange->addItem(QString());
    // Ten items, "1-100" to "901-1000", at indexes 1 to 10, which ComboBoxDRrangeChange turns into
    // 100-wide bounds.
    for (int first = 1; first <= 901; first += 100)
        ComboBoxDRrange->addItem(QStringLiteral("%1-%2").arg(first).arg(first + 99));

    LabelDRSystemZone = text(QT_TRANSLATE_NOOP("TForm1", "System Zone :"), "LabelDRSystemZone");
    SystemZonesEdit = named<QSpinBox>("SystemZonesEdit", this);
    // 0 stands for all system zones (1 to 65535 in SystemZonesEditChange).
    SystemZonesEdit->setRange(0, 65535);

    LabelZoneTest = text(QT_TRANSLATE_NOOP("TForm1", "Zone Test :"), "LabelZoneTest");
    ZoneTestResultComboBox = named<QComboBox>("ZoneTestResultComboBox", this);
    for (const char *choice : {QT_TRANSLATE_NOOP("TForm1", "All"), QT_TRANSLATE_NOOP("TForm1", "Tested"), QT_TRANSLATE_NOOP("TForm1", "Exceptions Only")}) {
        m_texts.append({ZoneTestResultComboBox, choice, int(ZoneTestResultComboBox->count())});
        ZoneTestResultComboBox->addItem(QString());
    }

    // The selectors show a text of their own ("ALL" for the first item):
    // they carry a line that the operator does not type into.
    for (QComboBox *box : {ComboBoxDRLoop, ComboBoxDRSensor, ComboBoxDRrange, ZoneTestResultComboBox}) {
        // Editable so that setEditText can show "ALL"; NoInsert and the read-only line keep the
        // operator from adding or typing entries.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setReadOnly(true);
    }

    selectors->addWidget(LabelDRLoop, 0, 0);
    selectors->addWidget(ComboBoxDRLoop, 0, 1);
    selectors->addWidget(LabelDRSensor, 1, 0);
    selectors->addWidget(ComboBoxDRSensor, 1, 1);
    selectors->addWidget(LabelDRRange, 2, 0);
    selectors->addWidget(ComboBoxDRrange, 2, 1);
    selectors->addWidget(LabelDRSystemZone, 3, 0);
    selectors->addWidget(SystemZonesEdit, 3, 1);
    selectors->addWidget(LabelZoneTest, 4, 0);
    selectors->addWidget(ZoneTestResultComboBox, 4, 1);
    selectors->setColumnStretch(1, 1);
    left->addLayout(selectors);

    RetrieveDataButton = named<QPushButton>("RetrieveDataButton", this);
    m_texts.append({RetrieveDataButton, QT_TRANSLATE_NOOP("TForm1", "&Retrieve Data"), -1});
    AbortDataRetreiveButton = named<QPushButton>("AbortDataRetreiveButton", this);
    m_texts.append({AbortDataRetreiveButton, QT_TRANSLATE_NOOP("TForm1", "&Abort Data Retreive"), -1});
    ButtonDataRetrieveSave = named<QPushButton>("ButtonDataRetrieveSave", this);
    m_texts.append({ButtonDataRetrieveSave, QT_TRANSLATE_NOOP("TForm1", "Save to &file"), -1});
    PrintButton = named<QPushButton>("PrintButton", this);
    m_texts.append({PrintButton, QT_TRANSLATE_NOOP("TForm1", "Print Report"), -1});
    // Retrieve and Abort talk to a panel: the session enables them while a
    // link is open. Print has a report only after a retrieval.
    RetrieveDataButton->setEnabled(false);
    AbortDataRetreiveButton->setEnabled(false);
    PrintButton->setEnabled(false);
    ChartButton = named<QPushButton>("ChartButton", this);
    m_texts.append({ChartButton, QT_TRANSLATE_NOOP("TForm1", "Sensor &Chart"), -1});
    ChartButton->setEnabled(false);
    for (QPushButton *b : {RetrieveDataButton, AbortDataRetreiveButton, ButtonDataRetrieveSave, PrintButton, ChartButton})
        left->addWidget(b);

    VersionLabel = named<QLabel>("VersionLabel", this);
    left->addWidget(VersionLabel);
    left->addStretch(1);

    // Right: the retrieved data.
    DataRetreiveStringGrid = named<QTableWidget>("DataRetreiveStringGrid", this);
    layout->addWidget(DataRetreiveStringGrid, 1);
    // The adapter is what the decoders fill and what the chart, the sensor row count and the save
    // read.
    m_grid = std::make_unique<StringGridAdapter>(*DataRetreiveStringGrid);

    // Selectors appear with the kinds that use them.
    for (QWidget *w : std::initializer_list<QWidget *>{LabelDRLoop, ComboBoxDRLoop, LabelDRSensor, ComboBoxDRSensor,
                                                       LabelDRRange, ComboBoxDRrange, LabelDRSystemZone,
                                                       SystemZonesEdit, LabelZoneTest, ZoneTestResultComboBox})
        w->hide();

    // The operator's changes; a change made by the program itself goes
    // through the handler where the program wants it.
    connect(ComboBoxDataRetrieveInfo, &QComboBox::activated, this, [this] { ComboBoxDataRetrieveInfoChange(); });
    // activated fires only on the operator's choice, not on setCurrentIndex, so the program's own
    // resets do not reach these handlers.
    connect(ComboBoxDRLoop, &QComboBox::activated, this, [this] { ComboBoxDRLoopChange(); });
    connect(ComboBoxDRSensor, &QComboBox::activated, this, [this] { ComboBoxDRSensorChange(); });
    connect(ComboBoxDRrange, &QComboBox::activated, this, [this] { ComboBoxDRrangeChange(); });
    // Unlike activated, valueChanged also fires when the program sets a different value, so
    // setValue(0) in ComboBoxDataRetrieveInfoChange also resets the session's system zone bounds.
    connect(SystemZonesEdit, &QSpinBox::valueChanged, this, [this] { SystemZonesEditChange(); });
    connect(RetrieveDataButton, &QPushButton::clicked, this, [this] { RetrieveDataButtonClick(); });
    connect(AbortDataRetreiveButton, &QPushButton::clicked, this, [this] { AbortDataRetreiveButtonClick(); });
    connect(ButtonDataRetrieveSave, &QPushButton::clicked, this, [this] { ButtonDataRetrieveSaveClick(); });
    // Printing is done by the owner's hook; with no hook set the button does nothing.
    connect(PrintButton, &QPushButton::clicked, this, [this] {
        if (m_hooks.PrintButtonClick)
            m_hooks.PrintButtonClick();
    });
    connect(ChartButton, &QPushButton::clicked, this, [this] { ChartButtonClick(); });
}

void DataRetrievePage::ChartButtonClick()
{
    // The dialog is made once and kept when closed (WA_DeleteOnClose off); its parent, the window,
    // deletes it.
    if (!m_chart) {
        m_chart = new SensorChartDialog(window());
        m_chart->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // The points are rebuilt from the grid's current contents on every click.
    m_chart->setPoints(sensorChartPoints(*m_grid));
    m_chart->show();
    m_chart->raise();
}

void DataRetrievePage::attach(LinkRequests &requests, LinkView &view, KxLinkApi &api, SensorZoneMark &zoneMark,
                              const QString &programDirectory)
{
    m_requests = &requests;
    m_view = &view;
    m_api = &api;
    // The decoders write into the grid adapter and m_table; a later attach replaces them and the
    // previous decoders go.
    m_decoders = std::make_unique<RetrievalDecoders>(m_session, *m_grid, m_table, zoneMark, programDirectory);
    m_decoders->setVersionLabelSink([this](const QString &label) { VersionLabel->setText(label); });
    // The progress moves on while an item is asked for again or given up.
    m_requests->setRepeatObserver([this] {
        if (m_retrieving)
            showProgress();
    });
}

void DataRetrievePage::attach(LinkRequests &requests, LinkView &view, KxLinkApi &api, SensorZoneMark &zoneMark,
                              std::function<QString()> programDirectory)
{
    // The directory is first left empty, then replaced by the function, so the decoders read it
    // when they need it.
    attach(requests, view, api, zoneMark, QString());
    m_decoders->setProgramDirectory(std::move(programDirectory));
}

LinkDecoders &DataRetrievePage::linkDecoders()
{
    // The wrapper, not m_decoders, so every reply passes the item counter first.
    return *m_counting;
}

void DataRetrievePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DataRetrievePage::retranslateUi()
{
    // Entries whose widget is gone (a null target) are skipped.
    for (const Text &t : std::as_const(m_texts)) {
        if (!t.target)
            continue;
        // The page's form texts belong to the main window's texts.
        const QString translated = QCoreApplication::translate("TForm1", t.source);
        // Combo entries replace only their row's text at t.item; labels and buttons get the whole
        // text.
        if (auto *box = qobject_cast<QComboBox *>(t.target.data()))
            box->setItemText(t.item, translated);
        else if (auto *label = qobject_cast<QLabel *>(t.target.data()))
            label->setText(translated);
        else if (auto *button = qobject_cast<QPushButton *>(t.target.data()))
            button->setText(translated);
    }
}

// ---------------------------------------------------------------------------
// Selectors

void DataRetrievePage::ComboBoxDRLoopChange()
{
    // qMax turns -1 (no current item) into 0, which means all loops 1 to 8; index 3 gives loops 3
    // to 3.
    const int index = qMax(0, ComboBoxDRLoop->currentIndex());
    if (index == 0) {
        m_session.LoopFrom = 1;
        m_session.LoopTo = 8;
    } else {
        m_session.LoopFrom = index;
        m_session.LoopTo = index;
    }
}

void DataRetrievePage::ComboBoxDRSensorChange()
{
    // As with the loops, -1 counts as "All" (sensors 1 to 252).
    const int index = qMax(0, ComboBoxDRSensor->currentIndex());
    if (index == 0) {
        m_session.SensorFrom = 1;
        m_session.SensorTo = 252;
    } else if (index == 13) {
        // "121-130" ends where the panel variant's loop ends.
        int end = 0;
        // Variant 0 ends the band at 128, variant 1 at 126 and variant 2 at 130.
        switch (m_session.PanelVariant) {
        case 0: end = 128; break;
        case 1: end = 126; break;
        case 2: end = 130; break;
        default: return; // unknown variant: the selection stays as it was
        }
        m_session.SensorFrom = 121;
        m_session.SensorTo = end;
    } else if (index <= 25) {
        // Index 5 gives 10 * 4 + 1 = 41 to 10 * 5 = 50, the "41-50" item.
        m_session.SensorFrom = 10 * (index - 1) + 1;
        m_session.SensorTo = 10 * index;
    } else if (index == 26) {
        m_session.SensorFrom = 251;
        m_session.SensorTo = 252;
    }
}

void DataRetrievePage::ComboBoxDRrangeChange()
{
    // All of 1 to 1000 is set first, so "All", -1 and any index outside 1 to 10 leave the full
    // range.
    m_session.RangeFrom = 1;
    m_session.RangeTo = 1000;
    // Index 3 gives 100 * 2 + 1 = 201 to 300, the "201-300" item.
    const int index = qMax(0, ComboBoxDRrange->currentIndex());
    if (index >= 1 && index <= 10) {
        m_session.RangeFrom = 100 * (index - 1) + 1;
        m_session.RangeTo = 100 * index;
    }
}

void DataRetrievePage::SystemZonesEditChange()
{
    const int value = SystemZonesEdit->value();
    // Any other value narrows the bounds to that single system zone.
    if (value == 0) {
        m_session.SystemZoneFrom = 1;
        m_session.SystemZoneTo = 65535;
    } else {
        m_session.SystemZoneFrom = value;
        m_session.SystemZoneTo = value;
    }
}

void DataRetrievePage::ComboBoxDataRetrieveInfoChange()
{
    // The combo index is the kind number, since the items follow the kind order.
    const int kind = ComboBoxDataRetrieveInfo->currentIndex();
    const bool sensors = isSensorKind(kind);
    const bool range = isRangeKind(kind);
    const bool zoneTest = kind == ZoneTestResults;
    const bool systemZones = kind == SystemZoneData;

    // A selector set to its first item reads "ALL".
    const auto all = [this](QComboBox *box) {
        // setCurrentIndex does not emit activated, so the session bounds are not updated here;
        // RetrieveDataButtonClick and openingRequests call the handlers before a retrieval.
        box->setCurrentIndex(0);
        box->setEditText(tr("ALL"));
    };
    for (QWidget *w : std::initializer_list<QWidget *>{LabelDRLoop, ComboBoxDRLoop, LabelDRSensor, ComboBoxDRSensor})
        w->setVisible(sensors);
    if (sensors) {
        all(ComboBoxDRLoop);
        all(ComboBoxDRSensor);
    }
    LabelDRRange->setVisible(range);
    ComboBoxDRrange->setVisible(range);
    if (range)
        all(ComboBoxDRrange);
    LabelDRSystemZone->setVisible(systemZones);
    SystemZonesEdit->setVisible(systemZones);
    // Setting 0 fires valueChanged only when the value was not already 0; SystemZonesEditChange
    // then sets 1 to 65535.
    if (systemZones)
        SystemZonesEdit->setValue(0);
    LabelZoneTest->setVisible(zoneTest);
    ZoneTestResultComboBox->setVisible(zoneTest);
    if (zoneTest)
        all(ZoneTestResultComboBox);
}

// ---------------------------------------------------------------------------
// Lock, unlock, end

void DataRetrievePage::LockRetrievalControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{RetrieveDataButton, ButtonDataRetrieveSave, PrintButton,
                                                       ComboBoxDRLoop, ComboBoxDRSensor, ComboBoxDRrange,
                                                       ZoneTestResultComboBox, ComboBoxDataRetrieveInfo,
                                                       DataRetreiveDBGrid})
        w->setEnabled(false);
    ChartButton->setEnabled(false);
    // Abort is the one control enabled while a retrieval holds the others.
    AbortDataRetreiveButton->setEnabled(true);
}

void DataRetrievePage::UnlockRetrievalControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{RetrieveDataButton, ButtonDataRetrieveSave, PrintButton,
                                                       ComboBoxDRLoop, ComboBoxDRSensor, ComboBoxDRrange,
                                                       ZoneTestResultComboBox, ComboBoxDataRetrieveInfo,
                                                       DataRetreiveDBGrid})
        w->setEnabled(true);
    // Unlocking runs on every end, including refusals before any lock, so it also disables Abort
    // then.
    AbortDataRetreiveButton->setEnabled(false);
    // The chart shows sensor values only.
    ChartButton->setEnabled(m_decoders && m_decoders->currentLayout().kind() == VolatileSensorData);
}

void DataRetrievePage::PreprocessExit()
{
    // The view and the API are null before attach, and are then skipped.
    if (m_view) {
        m_view->hideProgressMessage();
        m_view->restoreCursor();
    }
    // PreprocessExit is the common end of every path out of RetrieveDataButtonClick, so the
    // controls and watchdogs come back whatever the outcome.
    UnlockRetrievalControls();
    if (m_api)
        m_api->EnableWatchDogs();
}

void DataRetrievePage::AbortDataRetreiveButtonClick()
{
    // Logs out, then raises AbortFlag: every wait and loop ends at once and
    // the retrieval ends through PreprocessExit.
    if (m_requests)
        m_requests->AbortDataRetreiveButtonClick();
}

void DataRetrievePage::error(const QString &text)
{
    platform::showMessage(window(), platform::MessageType::Error, text);
}

// ---------------------------------------------------------------------------
// Retrieve Data

void DataRetrievePage::ParsePanelAddress()
{
    // Reset first, so with no model, no rows or an invalid field the selection stays 0/0, which
    // RetrieveDataButtonClick refuses.
    m_selection.SelectedPanel = 0;
    m_selection.SelectedSub = 0;
    const QAbstractItemModel *model = DataRetreiveDBGrid->model();
    if (!model || model->rowCount() == 0)
        return;
    const QModelIndex current = DataRetreiveDBGrid->currentIndex();
    // The current row, or the first row when there is none; column 0 holds the address text that
    // ParsePanelAddress reads.
    const QModelIndex field = model->index(current.isValid() ? current.row() : 0, 0);
    if (!field.isValid())
        return;
    const emulation::PanelAddress parsed = emulation::ParsePanelAddress(field.data(Qt::DisplayRole).toString());
    m_selection.SelectedPanel = parsed.panel;
    m_selection.SelectedSub = parsed.sub;
}

void DataRetrievePage::RetrieveDataButtonClick()
{
    // 1. Only with a link, and one retrieval at a time.
    if (!m_session.OnLine || !m_requests || m_retrieving)
        return;
    // Refused is kept by every return before runKind sets another outcome.
    m_outcome = Outcome::Refused;

    // 2. The range and loop selectors as they stand.
    ComboBoxDRrangeChange();
    // The program's own resets of these selectors did not go through their handlers, so their
    // bounds are reapplied here. The sensor bounds wait for openingRequests, once the panel
    // variant is known.
    ComboBoxDRLoopChange();

    // 3.
    m_session.RetrievalStarted = false;
    m_session.AbortFlag = false;
    m_session.RequestNode = 0;
    ParsePanelAddress();
    m_decoders->HostVersionText.clear();
    // 0/0 is what ParsePanelAddress leaves when nothing is selected, which step 4 refuses.
    const quint8 panel = m_selection.SelectedPanel;
    const quint8 sub = m_selection.SelectedSub;

    // 4. A panel number that cannot carry a sub-address names no node.
    if ((panel == 0 && sub == 0) || !emulation::isAddressable(panel, sub)) {
        error(tr("You must select a panel."));
        PreprocessExit();
        return;
    }
    // 5.
    if (ComboBoxDataRetrieveInfo->currentText().isEmpty()) {
        error(tr("You must select information to retreive."));
        PreprocessExit();
        return;
    }

    // 6.
    m_session.RequestNode = emulation::PanelNodeNumber(panel, sub);
    // Watchdogs stay off for the whole retrieval; PreprocessExit turns them back on.
    m_api->DisableWatchDogs();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_hooks.showProgressMessage)
        m_hooks.showProgressMessage();

    // 7.
    m_retrieving = true;
    m_kind = ComboBoxDataRetrieveInfo->currentIndex();
    m_itemsDone = 0;
    m_itemsToFetch = 0;
    m_shownProgress.clear();
    // -1 means no baseline yet: itemsMissing returns 0 until runKind records the count before the
    // request loop.
    m_missingBefore = -1;
    // Missing replies are counted afresh, and runKind does not return until its whole retrieval is
    // over, replies arriving meanwhile through linkDecoders.
    m_requests->resetMissingReplies();
    runKind(m_kind);
    // However it ended, the program is no longer logged on.
    m_requests->RetrievalEnded();
    m_retrieving = false;
    // Set to false first, so replies handled from here on are no longer counted.
    m_decoders->closePrintTable();

    // 8.
    PreprocessExit();

    // Items without a reply are told, in the status bar and in a box.
    if (m_outcome == Outcome::Incomplete) {
        // Only Incomplete gets this message; Aborted, Refused and Failed end without it.
        const QString text = missingItemsText();
        if (m_hooks.setProgressText)
            m_hooks.setProgressText(text);
        platform::showMessage(window(), platform::MessageType::Information, text);
    }
}

void DataRetrievePage::runKind(int kind)
{
    // 1.
    if (!selectionChecked(kind))
        return;
    // 2. and 3. Loop and event data test the abort right after the log-in,
    // the other kinds after their last opening request.
    openingRequests(kind);
    // Loop and event data end as aborted only if the flag was already set right after the log-in.
    // The other kinds end whenever the flag is set after their opening requests.
    const bool testedAfterLogIn = kind == NonVolatileLoopData || kind == VolatileEventData;
    if (m_session.AbortFlag && (!testedAfterLogIn || m_abortAfterLogIn)) {
        m_outcome = Outcome::Aborted;
        return;
    }
    // 4.
    if (!versionGate(kind))
        return;
    // 5.
    if (!prepare(kind))
        return;
    // 6.
    if (kind == VolatileEventData)
        m_requests->OpeningRequest(6);
    // 7.
    const int missingBefore = m_requests->missingReplies();
    // Kept for itemsMissing, so the progress can count the items given up during the loop.
    m_missingBefore = missingBefore;
    // Taken before the loop. A range starting beyond the panel's inputs or outputs ends as
    // Refused, unless the retrieval was aborted, which comes first.
    const bool outOfRange = isRangeKind(kind)
                            && m_session.RangeFrom > (isInputKind(kind) ? m_session.InputCount : m_session.OutputCount);
    requestLoop(kind);
    // Order of outcomes: abort, then range out of bounds, then any new missing replies
    // (Incomplete), otherwise Completed.
    if (m_session.AbortFlag)
        m_outcome = Outcome::Aborted;
    else if (outOfRange)
        m_outcome = Outcome::Refused;
    else if (m_requests->missingReplies() != missingBefore)
        m_outcome = Outcome::Incomplete;
    else
        m_outcome = Outcome::Completed;
}

bool DataRetrievePage::selectionChecked(int kind)
{
    // Sensor kinds need both selectors; an empty text of either stops the retrieval with an error.
    if (isSensorKind(kind)) {
        if (ComboBoxDRLoop->currentText().isEmpty()) {
            error(tr("You must select a loop."));
            return false;
        }
        if (ComboBoxDRSensor->currentText().isEmpty()) {
            error(tr("You must select a range."));
            return false;
        }
    } else if (isRangeKind(kind)) {
        if (ComboBoxDRrange->currentText().isEmpty()) {
            error(tr("You must select a range."));
            return false;
        }
    } else if (kind == SystemZoneData) {
        // cleanText is the spin box text without prefix or suffix.
        if (SystemZonesEdit->cleanText().isEmpty()) {
            error(tr("You must select a range."));
            return false;
        }
    }
    return true;
}

void DataRetrievePage::openingRequests(int kind)
{
    // Log-in always comes first, and the abort flag right after it is kept for runKind's test.
    m_requests->LogInStep();
    m_abortAfterLogIn = m_session.AbortFlag;
    // Event data sends its request 6 in runKind, after prepare.
    if (kind == VolatileEventData)
        return; // its limits come after the preparation
    // Logic data asks 37 before 6; the other kinds ask 6, then 37.
    if (kind == NonVolatileLogicData) {
        m_requests->OpeningRequest(37);
        m_requests->OpeningRequest(6);
        return;
    }
    m_requests->OpeningRequest(6);
    m_requests->OpeningRequest(37);
    // Sensor kinds also ask 21, and the sensor bounds are set only afterwards.
    if (isSensorKind(kind)) {
        m_requests->OpeningRequest(21);
        // The variant decides where "121-130" ends.
        ComboBoxDRSensorChange();
    }
}

bool DataRetrievePage::versionGate(int kind)
{
    QString refusal;
    // Thresholds by host major version: LON devices need 6, pager 8 and system zones 10; a refusal
    // keeps the Refused outcome.
    if (kind == LonDevices && m_session.HostVersionMajor < 6)
        refusal = tr("LON Devices only supported in Host V6.XX");
    else if (kind == Pager && m_session.HostVersionMajor < 8)
        refusal = tr("Pager only supported in Host V8.XX");
    else if (kind == SystemZoneData && m_session.HostVersionMajor < 10)
        refusal = tr("System Zones only supported in Host V10.XX");
    if (refusal.isEmpty())
        return true;
    // The grid is cleared so no earlier data stays under a refused kind.
    m_decoders->ClearRetrievalGrid();
    platform::showMessage(window(), platform::MessageType::Information, refusal);
    // The panel is left logged out, as after any other end.
    m_requests->SendLogIn(0);
    return false;
}

bool DataRetrievePage::prepare(int kind)
{
    // Set before preparing, so the items of this kind count from here; it stays set even when
    // preparation fails.
    m_session.RetrievalStarted = true;
    RetrievalContext &context = m_decoders->context();
    // "All" here, and no current item (-1), both mean the full range.
    context.AllRange = ComboBoxDRrange->currentIndex() <= 0;
    try {
        // PrepareRetrieval reports failure by throwing; its message is shown through the local
        // 8-bit encoding.
        m_decoders->PrepareRetrieval(kind);
    } catch (const std::exception &e) {
        // No data request without a table; the panel is logged out as
        // after any other end.
        m_outcome = Outcome::Failed;
        error(QString::fromLocal8Bit(e.what()));
        m_requests->SendLogIn(0);
        return false;
    }
    context.RecordCounter = 0;
    if (kind == VolatileEventData || kind == LonDevices)
        context.RetrievalRowCounter = 1;

    // 0 for kinds counted only from the panel's answer, which progressText shows without a total.
    // The sensor grid is grown to one row more than the items: 2016 sensors need 2017 rows.
    m_itemsToFetch = countItems(kind);
    // A panel with more sensors than the sensor grid reserves (8 loops of
    // 252) would lose its last rows from the grid and from the saved file.
    if (isSensorKind(kind) && m_itemsToFetch + 1 > m_grid->rowCount())
        m_grid->setRowCount(m_itemsToFetch + 1);
    // Controls are locked only once preparation succeeded; the earlier ends never lock them.
    LockRetrievalControls();
    showProgress();
    return true;
}

void DataRetrievePage::requestLoop(int kind)
{
    // "All" and no current item (-1) are treated alike, as in countItems.
    const bool allLoops = ComboBoxDRLoop->currentIndex() <= 0;
    const bool allSensors = ComboBoxDRSensor->currentIndex() <= 0;
    const bool allRange = ComboBoxDRrange->currentIndex() <= 0;
    LinkRequests &r = *m_requests;
    switch (kind) {
    case NonVolatileSensorData: r.SensorConfigurationLoop(allLoops, allSensors); break;
    case NonVolatileZoneData: r.ZoneConfigurationLoop(); break;
    case NonVolatileAreaData: r.AreaConfigurationLoop(); break;
    case NonVolatileLoopData: r.LoopConfigurationLoop(); break;
    case NonVolatileInputData: r.InputConfigurationLoop(allRange); break;
    case NonVolatileOutputData: r.OutputConfigurationLoop(allRange); break;
    case NonVolatileLogicData: r.LogicLoop(); break;
    case VolatileSensorData: r.SensorValuesLoop(allLoops, allSensors); break;
    case VolatileZoneData: r.ZoneStatusLoop(); break;
    case VolatileAreaData: r.AreaStatusLoop(); break;
    case VolatileLoopData: r.LoopStatusLoop(); break;
    case VolatileInputData: r.InputStatusLoop(allRange); break;
    case VolatileOutputData: r.OutputStatusLoop(allRange); break;
    case VolatileEventData: r.EventsLoop(); break;
    case LonDevices: r.LonDevicesLoop(); break;
    case Pager: r.PagerLoop(); break;
    // Zone tests go through the page's ZoneTestLoop with the result choice: 0 "All", 1 "Tested", 2
    // "Exceptions Only".
    case ZoneTestResults: ZoneTestLoop(); break;
    case SystemZoneData: r.SystemZonesLoop(); break;
    // A kind without a loop only logs the panel out.
    default: r.SendLogIn(0); break;
    }
}

void DataRetrievePage::ZoneTestLoop()
{
    ::ZoneTestLoop(m_session, *m_requests, *m_decoders, ZoneTestResultComboBox->currentIndex());
}

// ---------------------------------------------------------------------------
// Progress

int DataRetrievePage::countItems(int kind) const
{
    const LinkSession &s = m_session;
    switch (kind) {
    case NonVolatileSensorData:
    case VolatileSensorData: {
        // The bounds the sensor loops will use.
        int loopFrom = s.LoopFrom, loopTo = qMin(s.LoopTo, s.LoopCount);
        // Bounds are clipped to the panel's loop and sensor counts, and "All" takes the panel's
        // full counts.
        int sensorFrom = s.SensorFrom, sensorTo = qMin(s.SensorTo, s.SensorsPerLoop);
        // Variant 2, loop 3 alone, sensors "121-130" with 130 per loop: one loop of 10 - 2 = 8
        // sensors, so 8 items.
        if (ComboBoxDRLoop->currentIndex() <= 0) {
            loopFrom = 1;
            loopTo = s.LoopCount;
        }
        if (ComboBoxDRSensor->currentIndex() <= 0) {
            sensorFrom = 1;
            sensorTo = s.SensorsPerLoop;
        }
        int perLoop = 0;
        for (int sensor = sensorFrom; sensor <= sensorTo; ++sensor) {
            // Sensors 126 and 127 are left out of the count on variant 2.
            if (!(s.PanelVariant == 2 && (sensor == 126 || sensor == 127)))
                ++perLoop;
        }
        return qMax(0, loopTo - loopFrom + 1) * perLoop;
    }
    case NonVolatileZoneData:
    case VolatileZoneData: return qMax(0, s.LastZone - s.FirstZone + 1);
    case NonVolatileAreaData:
    case VolatileAreaData: return qMax(0, s.AreaCount);
    case NonVolatileLoopData:
    case VolatileLoopData: return qMax(0, s.LoopCount);
    case NonVolatileLogicData: return qMax(0, s.LogicCount);
    case NonVolatileInputData:
    case NonVolatileOutputData:
    case VolatileInputData:
    case VolatileOutputData: {
        const int limit = isInputKind(kind) ? s.InputCount : s.OutputCount;
        // A range beginning past the panel's count gives 0, the case runKind ends as Refused.
        if (s.RangeFrom > limit)
            return 0;
        const int from = ComboBoxDRrange->currentIndex() <= 0 ? 1 : s.RangeFrom;
        const int to = ComboBoxDRrange->currentIndex() <= 0 ? limit : qMin(s.RangeTo, limit);
        return qMax(0, to - from + 1);
    }
    // LON devices always 32; pager 255 up to host major 8, 32 above.
    case LonDevices: return 32;
    case Pager: return s.HostVersionMajor <= 8 ? 255 : 32;
    case SystemZoneData: return qMax(0, s.SystemZoneTo - s.SystemZoneFrom + 1);
    default: return 0; // known only once the panel has answered
    }
}

int DataRetrievePage::itemsMissing() const
{
    // 0 before the baseline is set and without a link.
    if (!m_requests || m_missingBefore < 0)
        return 0;
    return m_requests->missingReplies() - m_missingBefore;
}

QString DataRetrievePage::progressText() const
{
    // Given-up items count as handled: 40 done and 2 missing of 100 read "Retrieving 42 of 100".
    const int handled = m_itemsDone + itemsMissing();
    QString text = m_itemsToFetch > 0 ? tr("Retrieving %1 of %2").arg(handled).arg(m_itemsToFetch)
                                      : tr("Retrieving %1").arg(handled);
    const int repeats = m_requests ? m_requests->currentRepeats() : 0;
    // The repeat count of the current item is added only during a retrieval.
    if (m_retrieving && repeats > 0)
        text += tr(" - repeat %1").arg(repeats);
    return text;
}

QString DataRetrievePage::missingItemsText() const
{
    const int missing = itemsMissing();
    const int asked = m_itemsDone + missing;
    // The total is the larger of asked and expected: 3 missing with 90 done out of 100 expected
    // reads "3 of 100 items got no reply."
    return tr("%1 of %2 items got no reply.").arg(missing).arg(qMax(asked, m_itemsToFetch));
}

void DataRetrievePage::noteItem()
{
    ++m_itemsDone;
    showProgress();
}

void DataRetrievePage::showProgress()
{
    const QString text = progressText();
    // An unchanged text is not sent again, so counting each item costs only building the text.
    if (text == m_shownProgress)
        return;
    m_shownProgress = text;
    if (m_hooks.setProgressText)
        m_hooks.setProgressText(text);
}

// ---------------------------------------------------------------------------
// Save to file

bool DataRetrievePage::ButtonDataRetrieveSaveClick()
{
    // 1. The dialog may move the current directory; it is put back.
    const QString remembered = QDir::currentPath();
    platform::FileRequest request;
    request.kind = platform::FileDialogKind::Save;
    request.defaultSuffix = QStringLiteral("txt");
    request.filter = tr("text files") + QStringLiteral(" (*.txt);;") + tr("log files") + QStringLiteral(" (*.log);;")
                     + tr("spreadsheets") + QStringLiteral(" (*.xls);;") + tr("All") + QStringLiteral(" (*.*)");
    // No path on cancel; a cancel and an empty path both save nothing and return false.
    const std::optional<QString> path = platform::askFile(window(), request);
    // 2. to 4.
    const bool saved = path && !path->isEmpty() && SaveToFile(*path);
    // 5.
    QDir::setCurrent(remembered);
    // False on cancel, an empty path or a failed write; the directory is put back in every case.
    return saved;
}

bool DataRetrievePage::SaveToFile(const QString &path)
{
    QString reason;
    // The panel and sub-address are those the last retrieval parsed; on failure the reason from
    // retrievalfile::save is shown with the native path.
    if (retrievalfile::save(path, *m_grid, m_session.LinkSiteKey, m_selection.SelectedPanel, m_selection.SelectedSub,
                            &reason))
        return true;
    error(tr("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));
    return false;
}
