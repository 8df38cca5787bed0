// Construction of the main window's menu, pages, status group, hidden panel
// and timers. Each page is built by its own function; the subsystems that own
// a page add the rest of its controls there.

#include "PMain.h"

#include "HistoryLogPage.h"

#include "AddressPage.h"
#include "CentralStationPage.h"
#include "DataRetrievePage.h"
#include "DialogSeam.h"
#include "SessionControl.h"
#include "SettingsPage.h"
#include "Shape.h"
#include "Timing.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Grey fill given to the status LED and to each line LED when it is created.
const QColor kGrey(128, 128, 128);

// Allocates a W from the forwarded constructor arguments and sets its Qt object name. Ownership
// goes to whichever parent or layout later takes the widget; for example named<QTimer>("TimerAck",
// this) is owned by the window at once.
template<typename W, typename... Args>
W *named(const char *objectName, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(objectName));
    return w;
}

// An empty page with no parent; adding it to TabbedNotebook1 in buildPages gives it one.
QWidget *makePage(const char *objectName)
{
    return named<QWidget>(objectName);
}

// The action is created with empty text; the caller sets the text through translate() so that
// retranslateUi can redo it.
QAction *makeAction(QMenu *menu, const char *objectName)
{
    auto *action = menu->addAction(QString());
    action->setObjectName(QLatin1String(objectName));
    return action;
}

} // namespace

// ---------------------------------------------------------------------------
// Texts

void TForm1::translate(QObject *target, const char *source, TextRole role, int index)
{
    // Records the target, the untranslated source, the role and the index, then applies the entry
    // at once. The text shows immediately, and retranslateUi can reapply every entry after a
    // language change. Entries are only appended, never removed.
    m_texts.append({target, source, role, index});
    applyText(m_texts.constLast());
}

// A new label with no parent whose text follows the language; the layout the caller adds it to
// takes ownership.
QLabel *TForm1::label(const char *source)
{
    auto *l = new QLabel;
    translate(l, source);
    return l;
}

void TForm1::addTranslatedItem(QComboBox *box, const char *source)
{
    box->addItem(QString());
    // The recorded index is count() - 1, the slot just added: on a box that already held two
    // items, the new item is index 2.
    translate(box, source, TextRole::Item, box->count() - 1);
}

void TForm1::applyText(const TranslatedText &text)
{
    QObject *target = text.target.data();
    // An entry whose target pointer reads null is skipped quietly.
    if (!target)
        return;
    // tr() looks the source up in TForm1's translation context, so sources must be marked in that
    // context, as the QT_TR_NOOP calls in this class are.
    const QString translated = tr(text.source);
    switch (text.role) {
    case TextRole::Text:
        // The first matching kind wins: label, then button, then action. A target of any other
        // kind gets no text.
        if (auto *l = qobject_cast<QLabel *>(target))
            l->setText(translated);
        else if (auto *b = qobject_cast<QAbstractButton *>(target))
            b->setText(translated);
        else if (auto *a = qobject_cast<QAction *>(target))
            a->setText(translated);
        break;
    case TextRole::Title:
        // Group boxes and menus take the translation as a title; other targets are left alone.
        if (auto *g = qobject_cast<QGroupBox *>(target))
            g->setTitle(translated);
        else if (auto *m = qobject_cast<QMenu *>(target))
            m->setTitle(translated);
        break;
    case TextRole::ToolTip:
        if (auto *w = qobject_cast<QWidget *>(target))
            w->setToolTip(translated);
        break;
    case TextRole::Tab:
        // For tabs, the stored index is the tab position that addTab returned in buildPages.
        if (auto *t = qobject_cast<QTabWidget *>(target))
            t->setTabText(text.index, translated);
        break;
    case TextRole::Item:
        // An index at or past count(), for example after the items were cleared, is skipped.
        if (auto *c = qobject_cast<QComboBox *>(target); c && text.index < c->count())
            c->setItemText(text.index, translated);
        break;
    case TextRole::WindowTitle:
        if (auto *w = qobject_cast<QWidget *>(target))
            w->setWindowTitle(translated);
        break;
    }
}

void TForm1::retranslateUi()
{
    // Reapplies every entry in the order it was registered; std::as_const keeps the loop from
    // detaching the list.
    for (const TranslatedText &text : std::as_const(m_texts))
        applyText(text);
}

// ---------------------------------------------------------------------------
// Menu, frame, timers

void TForm1::buildMenu()
{
    // menuBar() creates the bar on its first call, and the window owns it.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    Session1 = MainMenu1->addMenu(QString());
    // Menu titles go through translate rather than being set at creation, so retranslateUi can
    // redo them.
    translate(Session1, QT_TR_NOOP("&Session"), TextRole::Title);
    Session1->setObjectName(QStringLiteral("Session1"));
    Filters1 = makeAction(Session1, "Filters1");
    translate(Filters1, QT_TR_NOOP("&Filters"));
    Session1->addSeparator();
    Exit1 = makeAction(Session1, "Exit1");
    translate(Exit1, QT_TR_NOOP("&Exit"));

    Connect1 = MainMenu1->addMenu(QString());
    translate(Connect1, QT_TR_NOOP("&Connect"), TextRole::Title);
    Connect1->setObjectName(QStringLiteral("Connect1"));
    Dial1 = makeAction(Connect1, "Dial1");
    translate(Dial1, QT_TR_NOOP("&Dial"));
    Hangup1 = makeAction(Connect1, "Hangup1");
    translate(Hangup1, QT_TR_NOOP("&Hangup"));
    // Hangup and Dialback start disabled, while Dial, Alarm reporting, Close communication and
    // Data Scope start enabled.
    Hangup1->setEnabled(false);
    Dialback1 = makeAction(Connect1, "Dialback1");
    translate(Dialback1, QT_TR_NOOP("D&ialback"));
    Dialback1->setEnabled(false);
    Alarmreporting1 = makeAction(Connect1, "Alarmreporting1");
    translate(Alarmreporting1, QT_TR_NOOP("&Alarm reporting"));
    Alarmreporting1->setCheckable(true);
    CloseCommunication1 = makeAction(Connect1, "CloseCommunication1");
    translate(CloseCommunication1, QT_TR_NOOP("&Close communication"));
    Connect1->addSeparator();
    DataScope1 = makeAction(Connect1, "DataScope1");
    translate(DataScope1, QT_TR_NOOP("Data Scope"));

    Help1 = MainMenu1->addMenu(QString());
    translate(Help1, QT_TR_NOOP("&Help"), TextRole::Title);
    Help1->setObjectName(QStringLiteral("Help1"));
    About1 = makeAction(Help1, "About1");
    translate(About1, QT_TR_NOOP("&About"));

    // Each menu action reaches its own TForm1 slot through triggered.
    connect(Filters1, &QAction::triggered, this, &TForm1::Filters1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(Dial1, &QAction::triggered, this, &TForm1::Dial1Click);
    connect(Hangup1, &QAction::triggered, this, &TForm1::Hangup1Click);
    connect(Dialback1, &QAction::triggered, this, &TForm1::Dialback1Click);
    connect(Alarmreporting1, &QAction::triggered, this, &TForm1::Alarmreporting1Click);
    connect(CloseCommunication1, &QAction::triggered, this, &TForm1::CloseCommunication1Click);
    connect(DataScope1, &QAction::triggered, this, &TForm1::DataScope1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::buildPages()
{
    // The central widget stacks three things vertically: the tab pages, the session filter box,
    // and GroupBox5, which buildStatusGroup adds later.
    auto *central = named<QWidget>("CentralWidget");
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    TabbedNotebook1 = named<QTabWidget>("TabbedNotebook1");
    // The order matters. buildAddressPage reads EmulationDBGrid and DataRetreiveDBGrid, which the
    // two builders before it set, and the filter box below needs CentralStationView.
    buildWelcomePage();
    buildHistoryLogPage();
    buildDataRetrievePage();
    buildEmulationPage();
    buildCentralStationPage();
    buildAddressPage();
    buildSettingsPage();
    // addTab returns the new tab's position, which is recorded so the tab text is redone in place.
    // The order is fixed: Welcome is 0 and Settings is 6.
    translate(TabbedNotebook1, QT_TR_NOOP("Welcome"), TextRole::Tab, TabbedNotebook1->addTab(Corvane_m, QString()));
    translate(TabbedNotebook1, QT_TR_NOOP("History Log"), TextRole::Tab, TabbedNotebook1->addTab(History_Log_m, QString()));
    translate(TabbedNotebook1, QT_TR_NOOP("Data Retrieve"), TextRole::Tab, TabbedNotebook1->addTab(Data_Retrieve_m, QString()));
    translate(TabbedNotebook1, QT_TR_NOOP("Emulation"), TextRole::Tab, TabbedNotebook1->addTab(Emulation_m, QString()));
    translate(TabbedNotebook1, QT_TR_NOOP("Central Station"), TextRole::Tab, TabbedNotebook1->addTab(Central_Station_m, QString()));
    translate(TabbedNotebook1, QT_TR_NOOP("Address"), TextRole::Tab, TabbedNotebook1->addTab(Address_m, QString()));
    translate(TabbedNotebook1, QT_TR_NOOP("Settings"), TextRole::Tab, TabbedNotebook1->addTab(Settings_m, QString()));
    // Connected only after the tabs exist, so adding the first tab, which makes it current, does
    // not call TabbedNotebook1Change during construction.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TForm1::TabbedNotebook1Change);
    layout->addWidget(TabbedNotebook1, 1);

    // Shown in place of the pages by Session > Filters.
    GroupBoxSessionFilters = named<QGroupBox>("GroupBoxSessionFilters");
    translate(GroupBoxSessionFilters, QT_TR_NOOP("Session Filters"), TextRole::Title);
    // The grid is created empty. buildSessionFilters fills it and is given the OK and Cancel
    // callbacks, which call the window's own slots.
    new QGridLayout(GroupBoxSessionFilters);
    CentralStationView->buildSessionFilters(GroupBoxSessionFilters, [this] { SessionOKBitBtnClick(); },
                                            [this] { SessionCancelBitBtnClick(); });
    layout->addWidget(GroupBoxSessionFilters, 1);

    // After this, centralWidget() is set, which buildStatusGroup and buildHiddenPanel both rely
    // on, so they must run after buildPages.
    setCentralWidget(central);
}

void TForm1::buildStatusGroup()
{
    GroupBox5 = named<QGroupBox>("GroupBox5");
    auto *row = new QHBoxLayout(GroupBox5);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);

    ShapeStatusLed = new Shape(QStringLiteral("ShapeStatusLed"), Shape::Kind::Circle, kGrey);
    // A fixed 18x18 size keeps the status LED from stretching with the row.
    ShapeStatusLed->setFixedSize(18, 18);
    row->addWidget(ShapeStatusLed);

    EditStatusBar = named<QLineEdit>("EditStatusBar");
    DiagEdit = named<QLineEdit>("DiagEdit");
    for (QLineEdit *edit : {EditStatusBar, DiagEdit}) {
        // Read-only and unfocusable, so both edits only display text.
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    // Stretch 3 against 2: of the spare width, the status edit gets three fifths and DiagEdit two
    // fifths.
    row->addWidget(EditStatusBar, 3);
    row->addWidget(DiagEdit, 2);
    row->addSpacing(12);

    // Each entry pairs the member to fill, the object name, and the caption that doubles as the
    // tooltip.
    struct Line { Shape **led; const char *name; const char *hint; };
    const Line lines[] = {
        {&CTSLed, "CTSLed", QT_TR_NOOP("CTS")}, {&DCDLed, "DCDLed", QT_TR_NOOP("DCD")},
        {&DSRLed, "DSRLed", QT_TR_NOOP("DSR")}, {&RILed, "RILed", QT_TR_NOOP("RING")},
        {&RXLed, "RXLed", QT_TR_NOOP("RXD")},   {&TXLed, "TXLed", QT_TR_NOOP("TXD")},
    };
    for (const Line &line : lines) {
        // For the first entry, this creates "CTSLed" and stores it in CTSLed through the stored
        // member pointer.
        auto *led = new Shape(QLatin1String(line.name), Shape::Kind::Circle, kGrey);
        translate(led, line.hint, TextRole::ToolTip);
        *line.led = led;
        // The caption shows the same text and also carries it as its tooltip.
        auto *caption = label(line.hint);
        translate(caption, line.hint, TextRole::ToolTip);
        row->addWidget(led);
        row->addWidget(caption);
        row->addSpacing(6);
    }

    // Docked at the bottom, below the pages.
    static_cast<QVBoxLayout *>(centralWidget()->layout())->addWidget(GroupBox5);
}

void TForm1::buildHiddenPanel()
{
    // The panel is a child of the central widget but sits in no layout and is hidden, so
    // TempListBox never appears on screen.
    Panel1 = named<QWidget>("Panel1", centralWidget());
    auto *layout = new QVBoxLayout(Panel1);
    TempListBox = named<QListWidget>("TempListBox");
    layout->addWidget(TempListBox);
    Panel1->hide();
}

void TForm1::buildTimers()
{
    // Each timer is owned by the window and is only given an interval and a slot, so none is
    // started here. The nominal milliseconds pass through platform::scaledInterval first.
    auto makeTimer = [this](const char *name, int ms, void (TForm1::*slot)()) {
        auto *timer = named<QTimer>(name, this);
        timer->setInterval(platform::scaledInterval(ms));
        connect(timer, &QTimer::timeout, this, slot);
        return timer;
    };
    // Nominal intervals are 1 s for both ProcRunTimer and TimerAck, 6 s for the ack timeout and 5
    // s for the reply timeout.
    ProcRunTimer = makeTimer("ProcRunTimer", 1000, &TForm1::ProcRunTimerTimer);
    TimerAck = makeTimer("TimerAck", 1000, &TForm1::TimerAckTimer);
    AckNTimeOutTimer = makeTimer("AckNTimeOutTimer", 6000, &TForm1::AckNTimeOutTimerTimer);
    ReplyTimeOutTimer = makeTimer("ReplyTimeOutTimer", 5000, &TForm1::ReplyTimeOutTimerTimer);
}

// ---------------------------------------------------------------------------
// Pages

void TForm1::buildWelcomePage()
{
    Corvane_m = makePage("Corvane_m");
    auto *layout = new QVBoxLayout(Corvane_m);

    // WelcomeSpacer is given no text; it only fills a row above the captions.
    WelcomeSpacer = named<QLabel>("WelcomeSpacer");
    WelcomeCaption1 = named<QLabel>("WelcomeCaption1");
    translate(WelcomeCaption1, QT_TR_NOOP("TARVELIN"));
    WelcomeCaption2 = named<QLabel>("WelcomeCaption2");
    translate(WelcomeCaption2, QT_TR_NOOP("Korvex fire-alarm panel maintenance"));
    WelcomeCaption3 = named<QLabel>("WelcomeCaption3");
    translate(WelcomeCaption3, QT_TR_NOOP("and remote supervision"));
    for (QLabel *label : {WelcomeSpacer, WelcomeCaption1, WelcomeCaption2, WelcomeCaption3}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }

    // The picture at its own size, centred in the page.
    WelcomeImage = named<QLabel>("WelcomeImage");
    WelcomeImage->setAlignment(Qt::AlignCenter);
    WelcomeImage->setScaledContents(false);
    // The Ignored policy keeps the picture's size from setting the page's minimum size. Since
    // contents are not scaled, a page smaller than the picture clips it.
    WelcomeImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Stretch 1 gives the picture all the height the captions leave.
    layout->addWidget(WelcomeImage, 1);
}

void TForm1::buildHistoryLogPage()
{
    // The page reads, filters and saves history files on its own; the window
    // names the filter lists that its first show resets.
    HistoryLogPageWidget = new alarms::HistoryLogPage(ProgramDirectory);
    HistoryLogPageWidget->setObjectName(QStringLiteral("History_Log_m"));
    // History_Log_m is the same object that buildPages adds as the History Log tab.
    History_Log_m = HistoryLogPageWidget;
    // These members are aliases for controls the page owns, not separate widgets.
    ComboBoxHLnodeid = HistoryLogPageWidget->ComboBoxHLnodeid;
    ComboBoxHLEventClass = HistoryLogPageWidget->ComboBoxHLEventClass;
    ComboBoxHLEventType = HistoryLogPageWidget->ComboBoxHLEventType;
    StringGridHistoryLog = HistoryLogPageWidget->StringGridHistoryLog;
}

void TForm1::buildDataRetrievePage()
{
    // The page is the retrieval's own; the window names the controls that
    // the link, the session and the other pages use.
    DataRetrievePageWidget = new DataRetrievePage(Session, Emulation);
    Data_Retrieve_m = DataRetrievePageWidget;
    DataRetrievePage *p = DataRetrievePageWidget;
    // Each of these members is an alias for a control owned by the page; the page owns them.
    DataRetreiveDBGrid = p->DataRetreiveDBGrid;
    ComboBoxDataRetrieveInfo = p->ComboBoxDataRetrieveInfo;
    LabelDRLoop = p->LabelDRLoop;
    ComboBoxDRLoop = p->ComboBoxDRLoop;
    LabelDRSensor = p->LabelDRSensor;
    ComboBoxDRSensor = p->ComboBoxDRSensor;
    LabelDRRange = p->LabelDRRange;
    ComboBoxDRrange = p->ComboBoxDRrange;
    LabelDRSystemZone = p->LabelDRSystemZone;
    SystemZonesEdit = p->SystemZonesEdit;
    LabelZoneTest = p->LabelZoneTest;
    ZoneTestResultComboBox = p->ZoneTestResultComboBox;
    RetrieveDataButton = p->RetrieveDataButton;
    AbortDataRetreiveButton = p->AbortDataRetreiveButton;
    ButtonDataRetrieveSave = p->ButtonDataRetrieveSave;
    PrintButton = p->PrintButton;
    VersionLabel = p->VersionLabel;
    DataRetreiveStringGrid = p->DataRetreiveStringGrid;
}

void TForm1::buildEmulationPage()
{
    // The emulated panel front is a page of its own; the window names the
    // controls it uses itself.
    EmulationPageWidget = new EmulationPage(Session, Emulation);
    Emulation_m = EmulationPageWidget;
    EmulationDBGrid = EmulationPageWidget->EmulationDBGrid;
    ButtonStartEmulation = EmulationPageWidget->ButtonStartEmulation;
    ButtonStopEmulation = EmulationPageWidget->ButtonStopEmulation;
    Buttonprintscreen = EmulationPageWidget->Buttonprintscreen;
    KeyBoardButton = EmulationPageWidget->KeyBoardButton;
    LCDDisplay = EmulationPageWidget->LCDDisplay;
    GroupBoxGeneralLeds = EmulationPageWidget->GroupBoxGeneralLeds;
    LED7 = EmulationPageWidget->LED7;
}

void TForm1::buildCentralStationPage()
{
    Central_Station_m = makePage("Central_Station_m");
    auto *layout = new QVBoxLayout(Central_Station_m);
    layout->setContentsMargins(0, 0, 0, 0);
    // An empty ProgramDirectory falls back to the process's current directory at the moment the
    // page is built.
    CentralStationView = new alarms::CentralStationPage(ProgramDirectory.isEmpty() ? QDir::currentPath()
                                                                                   : ProgramDirectory);
    layout->addWidget(CentralStationView);
    StringGridEvents = CentralStationView->StringGridEvents;
    GroupBoxAckEvent = CentralStationView->GroupBoxAckEvent;
    EditCSfilename = CentralStationView->EditCSfilename;
    ButtonClearEvents = CentralStationView->ButtonClearEvents;
}

void TForm1::buildAddressPage()
{
    Address_m = makePage("Address_m");
    auto *layout = new QVBoxLayout(Address_m);
    layout->setContentsMargins(0, 0, 0, 0);
    // Uses the same current-directory fallback as the central station page.
    AddressView = new AddressPage(ProgramDirectory.isEmpty() ? QDir::currentPath() : ProgramDirectory, Session);
    layout->addWidget(AddressView);
    // Gives the address page both site grids, which the emulation and data retrieve builders
    // created earlier.
    AddressView->setSitePanelGrids({EmulationDBGrid, DataRetreiveDBGrid});
    // There are three hooks, in this order: stop the emulation, reset the data views, and run the
    // delete dialog. The last two do nothing while m_sessionControl or dlgDelete is null.
    AddressView->setHooks({[this] { StopEmulation(); },
                           [this] {
                               if (m_sessionControl)
                                   m_sessionControl->ResetDataViews();
                           },
                           [this] {
                               if (dlgDelete)
                                   platform::execForm(dlgDelete);
                           }});

    ListBoxAddresses = AddressView->ListBoxAddresses;
    ButtonAddressAdd = AddressView->ButtonAddressAdd;
    GroupBoxSiteInfo = AddressView->GroupBoxSiteInfo;
    EditAddInfo = AddressView->EditAddInfo;
    EditSiteName = AddressView->EditSiteName;
}

void TForm1::buildSettingsPage()
{
    Settings_m = makePage("Settings_m");
    auto *layout = new QVBoxLayout(Settings_m);
    layout->setContentsMargins(0, 0, 0, 0);
    // Built without a parent; adding it to the layout parents it under Settings_m.
    SettingsView = new SettingsPage;
    layout->addWidget(SettingsView);
    // The link reads the working init string from the window.
    connect(SettingsView, &SettingsPage::workingStringsChanged, this,
            [this] { InitString = SettingsView->workingStrings().InitString; });

    ComboBoxComPort = SettingsView->ComboBoxComPort;
    ComboBoxBaudRate = SettingsView->ComboBoxBaudRate;
    ComboBoxDataBits = SettingsView->ComboBoxDataBits;
    ComboBoxStopBits = SettingsView->ComboBoxStopBits;
    ComboBoxParity = SettingsView->ComboBoxParity;
    LabelOwnNodeId = SettingsView->LabelOwnNodeId;
    EditOwnNodeId = SettingsView->EditOwnNodeId;
}
