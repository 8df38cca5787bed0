/*
 * Builds the settings page's three groups (serial port, port map, modem profiles), loads and saves
 * the communication files through the Settings functions, and keeps a working set of modem
 * strings, m_working, announcing each change through workingStringsChanged. The modem list mirrors
 * the model sections of ModemsIniDBase: it is sorted with IniFile::nameLess, inserts go to their
 * sorted row, and showing a modem copies its init, escape and hang-up strings into m_working.
 * loadModemList ends by showing the first modem and the dial type held in m_working. So it
 * replaces the init string that loadModemSettings read, and it shows the stored dial type only if
 * loadModemSettings ran before it.
 */
#include "SettingsPage.h"

#include "CodePage1252.h"
#include "DialogSeam.h"
#include "IniFile.h"
#include "Timing.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using platform::MessageType;

namespace {

// Translation context for every text on the page; it must match the context in each
// QT_TRANSLATE_NOOP marker, or tr1 finds no translation and returns the source text.
const char kContext[] = "TForm1";
QString tr1(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}


// Item data role under which each port combo item holds the device the port map names for it;
// PortItemDelegate and portDevice read it back.
constexpr int DeviceRole = Qt::UserRole + 1;
// Button group ids of the two dialling radios; DialCmdRGClick turns PulseId into "ATDP" and any
// other id into "ATDT".
constexpr int ToneId = 0;
constexpr int PulseId = 1;

// Creates a W from the forwarded constructor arguments and sets its object name; the widget has no
// parent until a layout or parent widget takes it.
template<typename W, typename... Args>
W *named(const char *objectName, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(objectName));
    return w;
}

// Keeps at most capacity bytes and returns shorter text unchanged. For example, a 60-byte init
// string cut to 50 keeps its first 50 bytes. Callers cut after the code page conversion, so
// capacities count 8-bit characters.
QByteArray cut(const QByteArray &text, int capacity)
{
    return text.size() > capacity ? text.left(capacity) : text;
}

// The modem list: moving its selection with the keyboard chooses a modem as
// a click does; selections made by the program choose nothing.
class ModemListBox : public QListWidget
{
public:
    // Run at most once per keyboard or drag move that ends on a selected item; build sets it to
    // ShowSelectedModem.
    std::function<void()> chosen;

    ModemListBox()
    {
        // A choice is recorded only while m_byOperator is set, that is, inside operatorMove. The
        // new current item must also be selected, so a move that only shifts the current item
        // without selecting it chooses nothing.
        connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *current) {
            if (m_byOperator)
                m_chosen = current && current->isSelected();
        });
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Arrow, Home, End and page keys go through operatorMove, so a keyboard move chooses a
        // modem as a click does.
        operatorMove([&] { QListWidget::keyPressEvent(event); });
    }

    // Dragging over the list moves the selection without a click.
    void mouseMoveEvent(QMouseEvent *event) override
    {
        operatorMove([&] { QListWidget::mouseMoveEvent(event); });
    }

private:
    // The choice is reported once the list has finished the move, so that
    // what the choice does (or a refusal that selects the former item
    // again) is not taken for the operator's move.
    void operatorMove(const std::function<void()> &move)
    {
        // Cleared first so that only a change made during this move counts.
        m_chosen = false;
        {
            // m_byOperator is true only for the move itself, and the rollback restores false even
            // if the move throws. Selections made afterwards by the program, as in selectModemRow,
            // then record nothing.
            const QScopedValueRollback guard(m_byOperator, true);
            move();
        }
        // Cleared before the callback, so the choice fires once and the next move starts clean.
        if (m_chosen && chosen) {
            m_chosen = false;
            chosen();
        }
    }

    bool m_byOperator = false;
    bool m_chosen = false;
};

// The port list shows each number with the device the port map names for
// it; the text of the item (what the link reads) stays the bare number.
class PortItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the displayed text gets four spaces and the device appended, e.g. "3    /dev/ttyUSB0".
    // The item text stays "3", so currentText, findText and the saved ComPort still see the bare
    // number.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString device = index.data(DeviceRole).toString();
        if (!device.isEmpty())
            option->text += QStringLiteral("    ") + device;
    }
};

} // namespace

// Only the widgets and the port map are set up here; the settings and modem files are read by the
// load functions.
SettingsPage::SettingsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SettingsPage"));
    build();
    refreshPortMap();
}

// ---------------------------------------------------------------------------
// Texts

void SettingsPage::applyTexts()
{
    // Re-translates every text registered with m_texts. The grid headers are not registered, so
    // they are set here as well, both at the end of build and on each language change.
    m_texts.apply();
    PortMapGrid->setHorizontalHeaderLabels({tr1(QT_TRANSLATE_NOOP("TForm1", "Port")),
                                            tr1(QT_TRANSLATE_NOOP("TForm1", "Device"))});
}

void SettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------
// Construction

void SettingsPage::build()
{
    // The left column (serial and port map) takes stretch 2 and the right column (modems) stretch
    // 3 of the page width.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);

    auto *left = new QVBoxLayout;
    left->addWidget(buildSerialGroup());
    left->addWidget(buildPortMapGroup(), 1);
    layout->addLayout(left, 2);

    auto *right = new QVBoxLayout;
    right->addWidget(buildModemGroup());
    right->addStretch(1);
    layout->addLayout(right, 3);

    // Runs last, after every translatable widget has been registered.
    applyTexts();
}

QGroupBox *SettingsPage::buildSerialGroup()
{
    GroupBoxSerialSettings = named<QGroupBox>("GroupBoxSerialSettings");
    m_texts.add(GroupBoxSerialSettings, QT_TRANSLATE_NOOP("TForm1", "Serial Port Settings"), platform::FormTexts::Title);
    auto *form = new QFormLayout(GroupBoxSerialSettings);

    // Editable with NoInsert: the operator can type a port outside the list, the text is not added
    // as an item, and saveSerialSettings stores whatever text stands.
    ComboBoxComPort = named<QComboBox>("ComboBoxComPort");
    ComboBoxComPort->setEditable(true);
    ComboBoxComPort->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxComPort->setItemDelegate(new PortItemDelegate(ComboBoxComPort));
    // One item per mappable port, 1 to 99, so refreshPortMap can annotate each item by its number.
    for (int port = kxports::FirstPort; port <= kxports::LastPort; ++port)
        ComboBoxComPort->addItem(QString::number(port));
    // The defaults stand until loadCommunicationSettings replaces them with the stored values.
    ComboBoxComPort->setCurrentText(QString::fromLatin1(kxcom::DefaultComPort));

    ComboBoxBaudRate = named<QComboBox>("ComboBoxBaudRate");
    ComboBoxBaudRate->setEditable(true);
    ComboBoxBaudRate->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxBaudRate->addItems({QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"),
                                QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
                                QStringLiteral("19200"), QStringLiteral("38400")});
    ComboBoxBaudRate->setCurrentText(QString::fromLatin1(kxcom::DefaultBaudRate));

    // Data bits, stop bits and parity show the stored values, whatever they
    // are; only the settings file changes them.
    ComboBoxDataBits = named<QComboBox>("ComboBoxDataBits");
    ComboBoxDataBits->addItems({QStringLiteral("7"), QStringLiteral("8")});
    ComboBoxStopBits = named<QComboBox>("ComboBoxStopBits");
    ComboBoxStopBits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    ComboBoxParity = named<QComboBox>("ComboBoxParity");
    ComboBoxParity->addItems({QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even"),
                              QStringLiteral("Mark"), QStringLiteral("Space")});
    // setCurrentText on a non-editable combo only selects an existing item. Making these editable
    // lets an unlisted stored value still show, while disabling them keeps the operator from
    // changing it.
    for (QComboBox *box : {ComboBoxDataBits, ComboBoxStopBits, ComboBoxParity}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setEnabled(false);
    }
    ComboBoxDataBits->setCurrentText(QString::fromLatin1(kxcom::DefaultDataBits));
    ComboBoxStopBits->setCurrentText(QString::fromLatin1(kxcom::DefaultStopBits));
    ComboBoxParity->setCurrentText(QString::fromLatin1(kxcom::DefaultParity));

    LabelOwnNodeId = named<QLabel>("LabelOwnNodeId");
    m_texts.add(LabelOwnNodeId, QT_TRANSLATE_NOOP("TForm1", "Own Node ID:"));
    // Holds the stored Repeater value; although hidden, it is written back by saveSerialSettings,
    // so the stored value survives a save.
    EditOwnNodeId = named<QLineEdit>("EditOwnNodeId", QString::fromLatin1(kxcom::DefaultRepeater));

    form->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Com Port:")), ComboBoxComPort);
    form->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Baud Rate:")), ComboBoxBaudRate);
    form->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Data Bits:")), ComboBoxDataBits);
    form->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Stop Bits:")), ComboBoxStopBits);
    form->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Parity:")), ComboBoxParity);
    form->addRow(LabelOwnNodeId, EditOwnNodeId);
    // The own node ID is kept, not shown.
    LabelOwnNodeId->hide();
    EditOwnNodeId->hide();
    return GroupBoxSerialSettings;
}

QGroupBox *SettingsPage::buildModemGroup()
{
    GroupBoxModemSettings = named<QGroupBox>("GroupBoxModemSettings");
    m_texts.add(GroupBoxModemSettings, QT_TRANSLATE_NOOP("TForm1", "Modem Settings"), platform::FormTexts::Title);
    auto *layout = new QVBoxLayout(GroupBoxModemSettings);

    auto *top = new QHBoxLayout;
    auto *modemList = named<ModemListBox>("ModemsListBox");
    // Set before the list is used, so a keyboard or drag choice shows the modem just as an
    // itemClicked does.
    modemList->chosen = [this] { ShowSelectedModem(); };
    ModemsListBox = modemList;
    ModemsListBox->setMinimumWidth(180);
    ModemsListBox->setMaximumWidth(240);
    top->addWidget(ModemsListBox);

    auto *fields = new QFormLayout;
    ModTypEdit = named<QLineEdit>("ModTypEdit");
    ModStrEdit = named<QLineEdit>("ModStrEdit");
    // The escape and hang-up edits are not connected to m_working: typing in them changes only the
    // record that Insert or Modify writes. The working escape and hang-up strings change only when
    // a modem is shown.
    EscSeqEdit = named<QLineEdit>("EscSeqEdit", QString::fromLatin1(kxmod::DefaultEscSeq));
    HangupCmdEdit = named<QLineEdit>("HangupCmdEdit", QString::fromLatin1(kxmod::DefaultHangUpCmd));
    fields->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Model")), ModTypEdit);
    fields->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Initialization String")), ModStrEdit);
    fields->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Escape Chatacters")), EscSeqEdit);
    fields->addRow(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Hang up command")), HangupCmdEdit);

    auto *buttons = new QHBoxLayout;
    InsertBitBtn = named<QPushButton>("InsertBitBtn");
    m_texts.add(InsertBitBtn, QT_TRANSLATE_NOOP("TForm1", "&Insert"));
    InsertBitBtn->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    ModifyBitBtn = named<QPushButton>("ModifyBitBtn");
    m_texts.add(ModifyBitBtn, QT_TRANSLATE_NOOP("TForm1", "&Modify"));
    ModifyBitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    DeleteBitBtn = named<QPushButton>("DeleteBitBtn");
    m_texts.add(DeleteBitBtn, QT_TRANSLATE_NOOP("TForm1", "&Delete"));
    DeleteBitBtn->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    buttons->addWidget(InsertBitBtn);
    buttons->addWidget(ModifyBitBtn);
    buttons->addWidget(DeleteBitBtn);
    buttons->addStretch(1);
    fields->addRow(buttons);
    top->addLayout(fields, 1);
    layout->addLayout(top);

    auto *dialing = new QHBoxLayout;
    DialCmdRG = named<QGroupBox>("DialCmdRG");
    auto *radios = new QHBoxLayout(DialCmdRG);
    DialCmdTone = named<QRadioButton>("DialCmdTone");
    m_texts.add(DialCmdTone, QT_TRANSLATE_NOOP("TForm1", "Tone Dialing"));
    DialCmdPulse = named<QRadioButton>("DialCmdPulse");
    m_texts.add(DialCmdPulse, QT_TRANSLATE_NOOP("TForm1", "Pulse Dialing"));
    radios->addWidget(DialCmdTone);
    radios->addWidget(DialCmdPulse);
    // idClicked is emitted for operator clicks, not for setChecked, so showDialType changing the
    // checked radio leaves m_working.DialStr as it was.
    m_dialGroup = new QButtonGroup(this);
    m_dialGroup->addButton(DialCmdTone, ToneId);
    m_dialGroup->addButton(DialCmdPulse, PulseId);
    DialCmdTone->setChecked(true);

    auto *prefix = new QGridLayout;
    DialPrefixEdit = named<QLineEdit>("DialPrefixEdit");
    DialPrefixEdit->setMaximumWidth(120);
    prefix->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "The phone at this location uses : ")), 0, 0);
    prefix->addWidget(DialCmdRG, 0, 1);
    prefix->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "To access an outside line, first dial ")), 1, 0);
    prefix->addWidget(DialPrefixEdit, 1, 1, Qt::AlignLeft);
    dialing->addLayout(prefix);
    dialing->addStretch(1);
    layout->addLayout(dialing);

    // Changes of these texts take effect in the working strings at once.
    connect(ModStrEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Runs on every text change, including setText by the program unless the edit's signals
        // are blocked. The text is converted to code page 1252 first, then cut: 300 typed
        // characters leave 255 in the working string, while the edit keeps all 300.
        m_working.InitString = cut(platform::toCp1252(text), kxmod::StringCapacity);
        emit workingStringsChanged();
    });
    connect(DialPrefixEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_working.DialPrefix = cut(platform::toCp1252(text), kxmod::StringCapacity);
        emit workingStringsChanged();
    });
    connect(m_dialGroup, &QButtonGroup::idClicked, this, &SettingsPage::DialCmdRGClick);
    // A click on the already selected item also runs ShowSelectedModem, which reloads the stored
    // fields over anything typed in the edits.
    connect(ModemsListBox, &QListWidget::itemClicked, this, &SettingsPage::ShowSelectedModem);
    connect(InsertBitBtn, &QPushButton::clicked, this, &SettingsPage::InsertBitBtnClick);
    connect(ModifyBitBtn, &QPushButton::clicked, this, &SettingsPage::ModifyBitBtnClick);
    connect(DeleteBitBtn, &QPushButton::clicked, this, &SettingsPage::DeleteBitBtnClick);
    return GroupBoxModemSettings;
}

QGroupBox *SettingsPage::buildPortMapGroup()
{
    GroupBoxPortMap = named<QGroupBox>("GroupBoxPortMap");
    m_texts.add(GroupBoxPortMap, QT_TRANSLATE_NOOP("TForm1", "Port Map"), platform::FormTexts::Title);
    auto *layout = new QVBoxLayout(GroupBoxPortMap);

    // Starts with no rows and two columns, is read-only, and selects whole rows; entries change
    // only through the port and device controls below it.
    PortMapGrid = named<QTableWidget>("PortMapGrid", 0, 2);
    PortMapGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PortMapGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PortMapGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PortMapGrid->verticalHeader()->hide();
    PortMapGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(PortMapGrid, 1);

    auto *row = new QHBoxLayout;
    PortMapPortEdit = named<QSpinBox>("PortMapPortEdit");
    // The same 1 to 99 range the port map file allows.
    PortMapPortEdit->setRange(kxports::FirstPort, kxports::LastPort);
    PortMapDeviceComboBox = named<QComboBox>("PortMapDeviceComboBox");
    PortMapDeviceComboBox->setEditable(true);
    PortMapDeviceComboBox->setInsertPolicy(QComboBox::NoInsert);
    PortMapDeviceComboBox->lineEdit()->setPlaceholderText(QStringLiteral("tcp://host:port"));
    PortMapDeviceComboBox->setMinimumContentsLength(18);
    PortMapSetButton = named<QPushButton>("PortMapSetButton");
    m_texts.add(PortMapSetButton, QT_TRANSLATE_NOOP("TForm1", "&Set"));
    PortMapRemoveButton = named<QPushButton>("PortMapRemoveButton");
    m_texts.add(PortMapRemoveButton, QT_TRANSLATE_NOOP("TForm1", "&Remove"));
    row->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Port:")));
    row->addWidget(PortMapPortEdit);
    row->addWidget(PortMapDeviceComboBox, 1);
    row->addWidget(PortMapSetButton);
    row->addWidget(PortMapRemoveButton);
    layout->addLayout(row);

    connect(PortMapSetButton, &QPushButton::clicked, this, &SettingsPage::PortMapSetButtonClick);
    connect(PortMapRemoveButton, &QPushButton::clicked, this, &SettingsPage::PortMapRemoveButtonClick);
    // A click copies the row's port and device into the controls, so Set or Remove then acts on
    // that entry.
    connect(PortMapGrid, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (QTableWidgetItem *port = PortMapGrid->item(r, 0))
            PortMapPortEdit->setValue(port->text().toInt());
        if (QTableWidgetItem *device = PortMapGrid->item(r, 1))
            PortMapDeviceComboBox->setEditText(device->text());
    });
    return GroupBoxPortMap;
}

// ---------------------------------------------------------------------------
// Port map

void SettingsPage::refreshPortMap()
{
    // Stays empty when the file cannot be read, so every annotation below is cleared.
    QMap<int, QString> map;
    try {
        map = readPortMap();
    } catch (const std::exception &) {
        // An unreadable port map annotates nothing; the library reports the
        // port it cannot open.
    }
    // Ports without an entry get their data set to an empty QVariant, so a removed mapping
    // disappears from both the delegate text and the tooltip.
    for (int i = 0; i < ComboBoxComPort->count(); ++i) {
        const QString device = map.value(ComboBoxComPort->itemText(i).toInt());
        ComboBoxComPort->setItemData(i, device.isEmpty() ? QVariant() : QVariant(device), DeviceRole);
        ComboBoxComPort->setItemData(i, device.isEmpty() ? QVariant() : QVariant(device), Qt::ToolTipRole);
    }
    // The grid is rebuilt from scratch; QMap iterates in ascending key order, so the rows are
    // sorted by port number.
    PortMapGrid->setRowCount(0);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int r = PortMapGrid->rowCount();
        PortMapGrid->insertRow(r);
        PortMapGrid->setItem(r, 0, new QTableWidgetItem(QString::number(it.key())));
        PortMapGrid->setItem(r, 1, new QTableWidgetItem(it.value()));
    }

    // clear() empties the edit text, so the operator's typed device is saved first and restored
    // after the list of available serial ports is refilled.
    const QString typed = PortMapDeviceComboBox->currentText();
    PortMapDeviceComboBox->clear();
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        PortMapDeviceComboBox->addItem(info.systemLocation());
    PortMapDeviceComboBox->setEditText(typed);
}

// Returns the device annotated by the last refreshPortMap. A number with no item, such as 0 or
// 100, or a port without an entry gives an empty string.
QString SettingsPage::portDevice(int port) const
{
    const int i = ComboBoxComPort->findText(QString::number(port));
    return i < 0 ? QString() : ComboBoxComPort->itemData(i, DeviceRole).toString();
}

void SettingsPage::PortMapSetButtonClick()
{
    const QString device = PortMapDeviceComboBox->currentText().trimmed();
    if (!isValidPortDevice(device)) {
        platform::showMessage(this, MessageType::Warning,
                              tr1(QT_TRANSLATE_NOOP("TForm1", "Enter a serial device or an address tcp://host:port")));
        return;
    }
    try {
        writePortMapEntry(PortMapPortEdit->value(), device);
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
    }
    // Refreshed even after a failed write, so the grid and annotations show what the file now
    // holds.
    refreshPortMap();
}

void SettingsPage::PortMapRemoveButtonClick()
{
    try {
        // An empty device asks writePortMapEntry to remove the entry for that port.
        writePortMapEntry(PortMapPortEdit->value(), QString());
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
    }
    refreshPortMap();
}

// ---------------------------------------------------------------------------
// Load and save

void SettingsPage::errorBox(const QString &text)
{
    platform::showMessage(this, MessageType::Error, text);
}

void SettingsPage::loadCommunicationSettings()
{
    // If the read throws, s keeps the ComSettings defaults, and the combos below still get set, so
    // the page shows the defaults after the error box.
    ComSettings s;
    try {
        s = readComSettings();
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
    }
    ComboBoxComPort->setCurrentText(platform::fromCp1252(s.ComPort));
    ComboBoxBaudRate->setCurrentText(platform::fromCp1252(s.BaudRate));
    ComboBoxDataBits->setCurrentText(platform::fromCp1252(s.DataBits));
    ComboBoxStopBits->setCurrentText(platform::fromCp1252(s.StopBits));
    ComboBoxParity->setCurrentText(platform::fromCp1252(s.Parity));
    EditOwnNodeId->setText(platform::fromCp1252(s.Repeater));
}

void SettingsPage::showDialType()
{
    // Exactly "ATDP" is pulse dialling; any other command shows as tone and
    // is dialled as stored until the operator chooses.
    (m_working.DialStr == kxmod::PulseDialing ? DialCmdPulse : DialCmdTone)->setChecked(true);
    // Blocked so that restoring the prefix text does not rewrite m_working.DialPrefix or emit
    // workingStringsChanged. The radio change above emits nothing, because setChecked is not a
    // click.
    const QSignalBlocker block(DialPrefixEdit);
    DialPrefixEdit->setText(platform::fromCp1252(m_working.DialPrefix));
}

void SettingsPage::loadModemSettings()
{
    try {
        // If this throws, m_working stays as it was and nothing is emitted.
        m_working = readModemStrings();
        {
            // Blocked so the textChanged handler neither re-cuts nor announces the string; a
            // single workingStringsChanged follows once the dial type is shown.
            const QSignalBlocker block(ModStrEdit);
            ModStrEdit->setText(platform::fromCp1252(m_working.InitString));
        }
        showDialType();
        emit workingStringsChanged();
        // Read and checked; the list always opens at its first modem.
        readPreviousModem();
    } catch (const std::exception &e) {
        // The start goes on: the value is not used.
        errorBox(QString::fromLocal8Bit(e.what()));
    }
}

void SettingsPage::loadModemList()
{
    // Reset each time to the standard file in the settings directory before the list is read.
    ModemsIniDBase.setFileName(kxmodems::FileName);
    ModemsListBox->clear();
    QList<QByteArray> models;
    try {
        // On failure the list stays empty and only the dial type is shown.
        models = ModemsIniDBase.keys();
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
    }
    // The one order of the program's lists: letter case does not count.
    std::stable_sort(models.begin(), models.end(), &platform::IniFile::nameLess);
    for (const QByteArray &model : std::as_const(models))
        ModemsListBox->addItem(platform::fromCp1252(model));
    // selectModemRow is a program selection and does not fire ModemListBox::chosen, so the first
    // modem is shown explicitly; this overwrites the working init, escape and hang-up strings with
    // that modem's values.
    if (ModemsListBox->count() > 0) {
        selectModemRow(0);
        ShowSelectedModem();
    }
    showDialType();
}

void SettingsPage::saveModemSettings()
{
    try {
        // Previous is the selected row, or -1 when no item is selected.
        writeModemSettings(m_working, selectedModem());
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
    }
}

void SettingsPage::saveSerialSettings()
{
    // Every field is written as its text stands, including typed values that are not list items
    // and the hidden own node ID.
    ComSettings s;
    s.ComPort = platform::toCp1252(ComboBoxComPort->currentText());
    s.BaudRate = platform::toCp1252(ComboBoxBaudRate->currentText());
    s.DataBits = platform::toCp1252(ComboBoxDataBits->currentText());
    s.StopBits = platform::toCp1252(ComboBoxStopBits->currentText());
    s.Parity = platform::toCp1252(ComboBoxParity->currentText());
    s.Repeater = platform::toCp1252(EditOwnNodeId->text());
    try {
        writeComSettings(s);
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
    }
}

// ---------------------------------------------------------------------------
// Dialling and the modem list

void SettingsPage::DialCmdRGClick(int id)
{
    m_working.DialStr = id == PulseId ? kxmod::PulseDialing : kxmod::ToneDialing;
    emit workingStringsChanged();
}

// The current item counts only while it is also selected, so after clearSelection this returns -1
// even though a current item may remain.
int SettingsPage::selectedModem() const
{
    QListWidgetItem *item = ModemsListBox->currentItem();
    return item && item->isSelected() ? ModemsListBox->row(item) : -1;
}

void SettingsPage::selectModemRow(int row)
{
    // Any row out of range, such as -1, clears both the current item and the selection, so
    // selectedModem then reports -1.
    if (row < 0 || row >= ModemsListBox->count()) {
        ModemsListBox->setCurrentRow(-1);
        ModemsListBox->clearSelection();
        return;
    }
    // ClearAndSelect makes the row both current and the only selected row. As a program selection,
    // it does not run ShowSelectedModem.
    ModemsListBox->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Scans past every row that nameLess does not place after the model and stops at the first row
// that sorts after it. With rows "A1", "B2", "C3", the model "B5" goes to row 2. An equal name
// goes after the existing rows.
int SettingsPage::sortedPosition(const QString &model) const
{
    int row = 0;
    const QByteArray name = platform::toCp1252(model);
    while (row < ModemsListBox->count()
           && !platform::IniFile::nameLess(name, platform::toCp1252(ModemsListBox->item(row)->text())))
        ++row;
    return row;
}

void SettingsPage::ShowSelectedModem()
{
    // With nothing selected, the edits are emptied; clearing ModStrEdit also empties
    // m_working.InitString through its textChanged handler.
    const int row = selectedModem();
    if (row < 0) {
        ModTypEdit->clear();
        ModStrEdit->clear(); // empties the working init string too
        EscSeqEdit->clear();
        HangupCmdEdit->clear();
        return;
    }
    const QByteArray model = platform::toCp1252(ModemsListBox->item(row)->text());
    // The placeholder is the translated "none", so a missing key or an unreadable file shows that
    // word, and it becomes the working string.
    const QByteArray none = platform::toCp1252(tr1(QT_TRANSLATE_NOOP("TForm1", "none")));
    QByteArray init = none;
    QByteArray esc = none;
    QByteArray hangUp = none;
    try {
        // The three fields are read straight from the file by section name, not through
        // ModemStore::read.
        const platform::IniFile file(ModemsIniDBase.fileName());
        init = file.readString(model, kxmodems::FieldInitStr, none);
        esc = file.readString(model, kxmodems::FieldEcsChars, none);
        hangUp = file.readString(model, kxmodems::FieldHangUp, none);
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
    }
    init = cut(init, kxmodems::InitStrCapacity);
    esc = cut(esc, kxmodems::EcsCharsCapacity);
    hangUp = cut(hangUp, kxmodems::HangUpCapacity);

    // Setting ModStrEdit triggers its textChanged handler; m_working.InitString is then set again
    // to the same cut value below, together with the escape and hang-up strings.
    ModTypEdit->setText(platform::fromCp1252(cut(model, kxmodems::ModelCapacity)));
    ModStrEdit->setText(platform::fromCp1252(init));
    EscSeqEdit->setText(platform::fromCp1252(esc));
    HangupCmdEdit->setText(platform::fromCp1252(hangUp));
    m_working.InitString = init;
    m_working.EscSeq = esc;
    m_working.HangUpCmd = hangUp;
    emit workingStringsChanged();
}

bool SettingsPage::recordFromEdits(ModemRecord &record)
{
    // Checked in this order: model, init string, escape characters, hang-up command. The first
    // empty edit gets the focus and its message.
    struct Check { QLineEdit *edit; const char *message; };
    const Check checks[] = {
        {ModTypEdit, QT_TRANSLATE_NOOP("TForm1", "You must enter a Model")},
        {ModStrEdit, QT_TRANSLATE_NOOP("TForm1", "You must enter an Initialisation String")},
        {EscSeqEdit, QT_TRANSLATE_NOOP("TForm1", "You must enter Escape Characters")},
        {HangupCmdEdit, QT_TRANSLATE_NOOP("TForm1", "You must enter a hang up command")},
    };
    for (const Check &c : checks) {
        if (c.edit->text().isEmpty()) {
            c.edit->setFocus();
            errorBox(tr1(c.message));
            return false;
        }
    }
    // The model is stored and listed without the blanks around it.
    record.MODEL = storedModemModel(platform::toCp1252(ModTypEdit->text()));
    ModTypEdit->setText(platform::fromCp1252(record.MODEL));
    record.InitStr = platform::toCp1252(ModStrEdit->text());
    record.EcsChars = platform::toCp1252(EscSeqEdit->text());
    record.HangUp = platform::toCp1252(HangupCmdEdit->text());
    record.cutToCapacity();
    if (!isValidModemModel(record.MODEL)) {
        // A model names a section of the file: it must be one that the file
        // can hold and that is not the file's own bookkeeping.
        ModTypEdit->setFocus();
        errorBox(tr1(QT_TRANSLATE_NOOP("TForm1", "A Model cannot be blank, contain \"]\" or be named Index or Defaults")));
        return false;
    }
    return true;
}

void SettingsPage::InsertBitBtnClick()
{
    ModemRecord record;
    if (!recordFromEdits(record))
        return;
    try {
        // Any exception from add is reported with the duplicate-model message, and the list is
        // left unchanged.
        ModemsIniDBase.add(record);
    } catch (const std::exception &) {
        platform::showMessage(this, MessageType::Error,
                              tr1(QT_TRANSLATE_NOOP("TForm1", "A record with that Model already exists")));
        return;
    }
    const QString model = platform::fromCp1252(record.MODEL);
    // The new model is inserted at its sorted row and selected by the program, so the edits keep
    // the values just stored and are not reloaded from the file.
    const int row = sortedPosition(model);
    ModemsListBox->insertItem(row, model);
    selectModemRow(row);
}

void SettingsPage::ModifyBitBtnClick()
{
    const int row = selectedModem();
    if (row < 0) {
        // Modify and Delete need a selected modem; without one they only beep.
        platform::beep();
        return;
    }
    ModemRecord record;
    if (!recordFromEdits(record))
        return;
    try {
        // The record is keyed by the name still listed, so a changed model renames the stored
        // record.
        ModemsIniDBase.update(platform::toCp1252(ModemsListBox->item(row)->text()), record);
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
        return;
    }
    // Renamed in place; the sort order comes back at the next start.
    ModemsListBox->item(row)->setText(platform::fromCp1252(record.MODEL));
    selectModemRow(row);
}

void SettingsPage::DeleteBitBtnClick()
{
    const int row = selectedModem();
    if (row < 0) {
        platform::beep();
        return;
    }
    const QByteArray model = platform::toCp1252(ModemsListBox->item(row)->text());
    ModemRecord record;
    try {
        // Read first so a model no longer in the file is reported before any question, and so the
        // question shows the stored model name.
        record = ModemsIniDBase.read(model);
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
        return;
    }
    const QString question = tr1(QT_TRANSLATE_NOOP("TForm1", "Are you sure you want to delete "))
        + platform::fromCp1252(record.MODEL) + QStringLiteral("\"?");
    if (platform::showMessage(this, MessageType::Confirmation, question, platform::ButtonYes | platform::ButtonNo)
        != platform::ButtonYes)
        return;
    try {
        ModemsIniDBase.remove(model);
    } catch (const std::exception &e) {
        errorBox(QString::fromLocal8Bit(e.what()));
        return;
    }
    // takeItem only detaches the item from the list; deleting it frees the item.
    delete ModemsListBox->takeItem(row);
    const int count = ModemsListBox->count();
    // The same row stays selected, or the new last row if the deleted row was last: deleting row 4
    // of five selects row 3. Deleting the only modem selects nothing, and ShowSelectedModem then
    // empties the fields.
    selectModemRow(count == 0 ? -1 : std::min(row, count - 1));
    ShowSelectedModem();
}
