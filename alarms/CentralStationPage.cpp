/*
 * Builds the Central Station widgets and acts as the EventListView of an AlarmStation that the
 * page owns. The station counts rows from 1, with row 0 as the titles, while the table keeps its
 * titles in a separate header. cell and setCell therefore shift each row by one. Buttons and grid
 * selections call into the station, which calls back through the view methods. Effects that need
 * the main window go through CentralStationHooks, and each is skipped when unset. The session
 * filter grid is built on request, and its buttons flip entries of the page's SessionFilters,
 * which the station reads for each report.
 */
#include "CentralStationPage.h"

#include "HistoryLog.h"
#include "Timing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace alarms {

namespace {

QString trForm(const char *source)
{
    // Every text of the page is translated in the context "TForm1", matching the QT_TRANSLATE_NOOP
    // markers.
    return QCoreApplication::translate("TForm1", source);
}

constexpr int DefaultColumnWidth = 50;
constexpr int DefaultRowHeight = 17;

// The row labels of the filter grid, from top to bottom, matching the button rows.
const char *const kFilterRows[3] = {QT_TRANSLATE_NOOP("TForm1", "Beep:"),
                                    QT_TRANSLATE_NOOP("TForm1", "Bring to front :"),
                                    QT_TRANSLATE_NOOP("TForm1", "Acknowledge:")};
// The column labels, one per event class 0..3, in the order that LogEventRow maps classes to site
// settings.
const char *const kFilterColumns[4] = {QT_TRANSLATE_NOOP("TForm1", "Action"), QT_TRANSLATE_NOOP("TForm1", "Fire"),
                                       QT_TRANSLATE_NOOP("TForm1", "Fault"), QT_TRANSLATE_NOOP("TForm1", "Condition")};

} // namespace

// ---------------------------------------------------------------------------
// Filter buttons

SessionFilterButton::SessionFilterButton(SessionFilters &filters, int index, QWidget *parent)
    : QPushButton(parent), m_filters(filters), m_index(index)
{
    // The object name comes from the entry's row in filterEntries(), so index must lie within that
    // table.
    setObjectName(QLatin1String(filterEntries()[size_t(index)].buttonName));
    refresh();
}

void SessionFilterButton::refresh()
{
    const int state = m_filters.state(m_index);
    setText(trForm(SessionFilters::captionSource(state)));
    // Only FilterNo shows the no picture. Every other state shows the yes picture, with the
    // caption chosen by SessionFilters.
    setIcon(style()->standardIcon(state == FilterNo ? QStyle::SP_DialogNoButton : QStyle::SP_DialogYesButton));
}

void SessionFilterButton::changeEvent(QEvent *event)
{
    // A language change retranslates the caption before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QPushButton::changeEvent(event);
}

// ---------------------------------------------------------------------------
// The page

CentralStationPage::CentralStationPage(const QString &programDirectory, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CentralStationPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto *header = new QHBoxLayout;
    LabelCSfilename = new QLabel;
    LabelCSfilename->setObjectName(QStringLiteral("LabelCSfilename"));
    EditCSfilename = new QLineEdit;
    EditCSfilename->setObjectName(QStringLiteral("EditCSfilename"));
    EditCSfilename->setReadOnly(true);
    ButtonClearEvents = new QPushButton;
    ButtonClearEvents->setObjectName(QStringLiteral("ButtonClearEvents"));
    header->addWidget(LabelCSfilename);
    header->addWidget(EditCSfilename, 1);
    header->addWidget(ButtonClearEvents);

    GroupBoxAckEvent = new QGroupBox;
    GroupBoxAckEvent->setObjectName(QStringLiteral("GroupBoxAckEvent"));
    auto *ackRow = new QHBoxLayout(GroupBoxAckEvent);
    ButtonAckEventNo = new QPushButton;
    ButtonAckEventNo->setObjectName(QStringLiteral("ButtonAckEventNo"));
    ButtonAckEventYes = new QPushButton;
    ButtonAckEventYes->setObjectName(QStringLiteral("ButtonAckEventYes"));
    ackRow->addWidget(ButtonAckEventNo);
    ackRow->addWidget(ButtonAckEventYes);
    // The acknowledgement box stays hidden until StringGridEventsSelectCell offers a row.
    GroupBoxAckEvent->hide();
    header->addWidget(GroupBoxAckEvent);
    layout->addLayout(header);

    StringGridEvents = new QTableWidget;
    StringGridEvents->setObjectName(QStringLiteral("StringGridEvents"));
    // The grid is display only, so its cells change only through setCell.
    StringGridEvents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridEvents->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    StringGridEvents->verticalHeader()->hide();
    StringGridEvents->setWordWrap(false);
    layout->addWidget(StringGridEvents, 1);

    // The station is created after the widgets because it calls straight back into this page as
    // its view. As a unique_ptr member it is destroyed with the page.
    m_station = std::make_unique<AlarmStation>(*this, m_filters, programDirectory);

    connect(ButtonClearEvents, &QPushButton::clicked, this, [this] { m_station->ButtonClearEventsClick(); });
    connect(ButtonAckEventYes, &QPushButton::clicked, this, [this] { m_station->ButtonAckEventYes(); });
    connect(ButtonAckEventNo, &QPushButton::clicked, this, [this] { m_station->ButtonAckEventNo(); });
    // Any selected cell of a row offers that row (grid row = model row + 1).
    connect(StringGridEvents, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { m_station->StringGridEventsSelectCell(row + 1); });
    // cellClicked also covers a click on the cell that is already current, which
    // currentCellChanged does not report.
    connect(StringGridEvents, &QTableWidget::cellClicked, this,
            [this](int row, int) { m_station->StringGridEventsSelectCell(row + 1); });

    // The widgets get their texts here. The grid titles wait until PrepareEventGrid has set the 18
    // columns.
    retranslate();
}

CentralStationPage::~CentralStationPage() = default;

void CentralStationPage::PrepareEventGrid()
{
    // clear removes the header items too, so retranslate at the end sets the titles again.
    StringGridEvents->clear();
    StringGridEvents->setColumnCount(EventColumns);
    // The 999 table rows hold station rows 1..999.
    StringGridEvents->setRowCount(EventRows - 1); // row 0 is the header
    QHeaderView *h = StringGridEvents->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->setDefaultSectionSize(DefaultColumnWidth);
    for (int c = 0; c < EventColumns; ++c)
        StringGridEvents->setColumnWidth(c, DefaultColumnWidth);
    StringGridEvents->setColumnWidth(ColModemId, 61);
    StringGridEvents->setColumnWidth(ColPar1, 200);
    StringGridEvents->setColumnWidth(ColText, 800);
    // PAR2..PAR6 are columns 8..12, each 150 pixels wide.
    for (int c = ColPar2; c <= ColPar6; ++c)
        StringGridEvents->setColumnWidth(c, 150);
    StringGridEvents->verticalHeader()->setMinimumSectionSize(1);
    StringGridEvents->verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    retranslate();
}

void CentralStationPage::retranslate()
{
    LabelCSfilename->setText(trForm(QT_TRANSLATE_NOOP("TForm1", "File name:")));
    ButtonClearEvents->setText(trForm(QT_TRANSLATE_NOOP("TForm1", "C&lear screen")));
    GroupBoxAckEvent->setTitle(trForm(QT_TRANSLATE_NOOP("TForm1", "Acknowledge the Event ?")));
    ButtonAckEventNo->setText(trForm(QT_TRANSLATE_NOOP("TForm1", "&No")));
    ButtonAckEventYes->setText(trForm(QT_TRANSLATE_NOOP("TForm1", "&Yes")));
    // Titles are set only once the grid has its 18 columns, that is, after PrepareEventGrid.
    if (StringGridEvents->columnCount() == EventColumns) {
        StringGridEvents->setHorizontalHeaderLabels(eventListTitles());
    }
    for (int i = 0; i < m_filterLabels.size(); ++i) {
        // m_filterLabels holds the three row labels first and then the four column labels, in the
        // order buildSessionFilters appends them.
        const char *source = i < 3 ? kFilterRows[i] : kFilterColumns[i - 3];
        m_filterLabels[i]->setText(trForm(source));
    }
    // m_ok and m_cancel exist only after buildSessionFilters, which creates them together.
    if (m_ok) {
        m_ok->setText(trForm(QT_TRANSLATE_NOOP("TForm1", "OK")));
        m_cancel->setText(trForm(QT_TRANSLATE_NOOP("TForm1", "Cancel")));
    }
}

void CentralStationPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void CentralStationPage::buildSessionFilters(QGroupBox *box, std::function<void()> onOk,
                                             std::function<void()> onCancel)
{
    // An existing grid layout of the box is reused; otherwise a new one is made.
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid)
        grid = new QGridLayout(box);
    for (int r = 0; r < 3; ++r) {
        auto *label = new QLabel;
        m_filterLabels.append(label);
        grid->addWidget(label, r + 1, 0);
    }
    for (int c = 0; c < 4; ++c) {
        auto *label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        m_filterLabels.append(label);
        grid->addWidget(label, 0, c + 1);
    }
    // Example: button 5 goes to grid row 5/4+1 = 2 and column 5%4+1 = 2, under the second row
    // label and the second class label.
    for (int i = 0; i < 12; ++i) {
        auto *button = new SessionFilterButton(m_filters, i);
        m_filterButtons.append(button);
        grid->addWidget(button, i / 4 + 1, i % 4 + 1);
        connect(button, &QPushButton::clicked, this, [this, button] { SessionBitBtnClick(button); });
    }
    m_ok = new QPushButton;
    m_ok->setObjectName(QStringLiteral("SessionOKBitBtn"));
    m_cancel = new QPushButton;
    m_cancel->setObjectName(QStringLiteral("SessionCancelBitBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    // OK and Cancel span all five columns below the three button rows. The stretches in row and
    // column 5 keep the grid in the top left corner.
    grid->addLayout(buttons, 4, 0, 1, 5);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(5, 1);
    // An empty callback is skipped, so the buttons work even without handlers.
    connect(m_ok, &QPushButton::clicked, this, [this, onOk] {
        if (onOk)
            onOk();
    });
    connect(m_cancel, &QPushButton::clicked, this, [onCancel] {
        if (onCancel)
            onCancel();
    });
    retranslate();
}

void CentralStationPage::LoadSessionFilters()
{
    m_filters.LoadSessionFilters();
    // The buttons are refreshed after the load so that their captions and pictures match the
    // loaded states.
    for (SessionFilterButton *b : m_filterButtons)
        b->refresh();
}

void CentralStationPage::SessionBitBtnClick(SessionFilterButton *button)
{
    // Flips one entry and redraws only that button; the station reads the new state at the next
    // report.
    m_filters.flip(button->index());
    button->refresh();
}

// ---------------------------------------------------------------------------
// The event list

QString CentralStationPage::cell(int column, int row) const
{
    // Station row r is table row r - 1. A cell never written has no item and reads as empty.
    const QTableWidgetItem *item = StringGridEvents->item(row - 1, column);
    return item ? item->text() : QString();
}

void CentralStationPage::setCell(int column, int row, const QString &text)
{
    // Writes outside the table are ignored, including station row 0, the titles.
    if (row < 1 || row > StringGridEvents->rowCount() || column < 0 || column >= StringGridEvents->columnCount())
        return;
    QTableWidgetItem *item = StringGridEvents->item(row - 1, column);
    if (!item) {
        // An empty text creates no item, so clearing an untouched cell allocates nothing.
        if (text.isEmpty())
            return;
        item = new QTableWidgetItem;
        StringGridEvents->setItem(row - 1, column, item);
    }
    item->setText(text);
}

void CentralStationPage::showEventRow(int row)
{
    // Row r becomes the lowest fully visible row, at least row 1 on top.
    const int rowHeight = qMax(1, StringGridEvents->verticalHeader()->defaultSectionSize());
    const int visible = qMax(1, StringGridEvents->viewport()->height() / rowHeight);
    // Example: a 170-pixel viewport with 17-pixel rows shows 10 rows, so reporting row 25 puts row
    // 16 on top. Rows 1..10 keep row 1 on top.
    const int top = qMax(1, row - visible + 1);
    // With per-item scrolling, the scroll value is the top row's table index, hence top - 1.
    StringGridEvents->verticalScrollBar()->setValue(top - 1);
}

void CentralStationPage::setFileName(const QString &text)
{
    EditCSfilename->setText(text);
}

void CentralStationPage::bringToFront()
{
    if (m_hooks.bringToFront)
        m_hooks.bringToFront();
}

void CentralStationPage::beep()
{
    platform::beep();
}

void CentralStationPage::setReminderRunning(bool running)
{
    if (m_hooks.setReminder)
        m_hooks.setReminder(running);
}

void CentralStationPage::updateLeds(int node, const QByteArray &)
{
    // Only the node goes on to the main window; the LED bytes are not passed.
    if (m_hooks.updateLeds)
        m_hooks.updateLeds(node);
}

void CentralStationPage::setAckBoxVisible(bool visible)
{
    // Hiding the box leaves the station's remembered acknowledgement row unchanged.
    GroupBoxAckEvent->setVisible(visible);
}

void CentralStationPage::openSitePanelTable(const QByteArray &siteName)
{
    if (m_hooks.openSitePanelTable)
        m_hooks.openSitePanelTable(siteName);
}

} // namespace alarms
