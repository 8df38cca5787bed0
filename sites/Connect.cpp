/*
 * Runs the connect dialog. It lists the address book's sites in an editable box. On OK it reads
 * the chosen site into the shared current site record, sets the network mode and opens the serial
 * port through the link API. A direct link closes the dialog at once. A site with a telephone
 * number starts a modem dialogue instead, driven by window messages (modem check, init echo, dial,
 * result line) and logged in Memo1. FormCloseTimer accepts the dialog after a line starting with
 * 'C'. The dialog remembers the site text between showings in m_lastSiteText and
 * m_firstActivation.
 */
#include "Connect.h"

#include "CodePage1252.h"
#include "DialogButtons.h"
#include "DialogSeam.h"
#include "IniFile.h"
#include "LinkSession.h"
#include "LinkView.h"
#include "Pdlldef.h"
#include "SessionControl.h"
#include "Timing.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The delay between a connect line and the dialog closing, before platform::scaledInterval adjusts
// it.
constexpr int FormCloseInterval = 2000;

// Settings texts go through code page 1252 before conversion. Anything toInt32 raises reaches the
// handler in OKBtnClick.
int settingNumber(const QString &text)
{
    return toInt32(platform::toCp1252(text));
}

} // namespace

// The modem panel, its log and its Clear Screen button start hidden; connectToSite shows the panel
// only for a modem dialogue.
TDlgConnect::TDlgConnect(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgConnect"));
    // Fixed dialog border without title bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);

    ComboBoxAddress = new QComboBox(this);
    ComboBoxAddress->setObjectName(QStringLiteral("ComboBoxAddress"));
    ComboBoxAddress->setEditable(true);
    ComboBoxAddress->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxAddress->setMinimumWidth(260);
    // The filter lets eventFilter record the box's text whenever focus leaves it.
    ComboBoxAddress->installEventFilter(this);
    layout->addWidget(ComboBoxAddress);

    // This creates OKBtn and CancelBtn, so it must run before the connections and retranslateUi
    // below use them.
    addOkCancelRow(this, layout, OKBtn, CancelBtn);

    ModemMessagePanel = new QWidget(this);
    ModemMessagePanel->setObjectName(QStringLiteral("ModemMessagePanel"));
    auto *panel = new QVBoxLayout(ModemMessagePanel);
    panel->setContentsMargins(0, 0, 0, 0);
    ModemMsgEdit = new QLineEdit(ModemMessagePanel);
    ModemMsgEdit->setObjectName(QStringLiteral("ModemMsgEdit"));
    ModemMsgEdit->setReadOnly(true);
    panel->addWidget(ModemMsgEdit);
    Memo1 = new QPlainTextEdit(ModemMessagePanel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMinimumHeight(140);
    panel->addWidget(Memo1);
    auto *panelButtons = new QHBoxLayout;
    ModemMsgButton = new QPushButton(ModemMessagePanel);
    ModemMsgButton->setObjectName(QStringLiteral("ModemMsgButton"));
    // Neither panel button becomes the dialog's default, so Enter keeps pressing OK while they
    // have focus.
    ModemMsgButton->setAutoDefault(false);
    ClrScrButton = new QPushButton(ModemMessagePanel);
    ClrScrButton->setObjectName(QStringLiteral("ClrScrButton"));
    ClrScrButton->setAutoDefault(false);
    panelButtons->addWidget(ModemMsgButton);
    panelButtons->addWidget(ClrScrButton);
    panelButtons->addStretch();
    panel->addLayout(panelButtons);
    layout->addWidget(ModemMessagePanel);
    Memo1->hide();
    ClrScrButton->hide();
    ModemMessagePanel->hide();

    FormCloseTimer = new QTimer(this);
    FormCloseTimer->setObjectName(QStringLiteral("FormCloseTimer"));
    FormCloseTimer->setInterval(platform::scaledInterval(FormCloseInterval));

    connect(OKBtn, &QPushButton::clicked, this, &TDlgConnect::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TDlgConnect::CancelBtnClick);
    connect(ModemMsgButton, &QPushButton::clicked, this, &TDlgConnect::ModemMsgButtonClick);
    connect(ClrScrButton, &QPushButton::clicked, this, &TDlgConnect::ClrScrButtonClick);
    connect(FormCloseTimer, &QTimer::timeout, this, &TDlgConnect::FormCloseTimerTimer);

    // This needs every button created, since it sets their texts.
    retranslateUi();
}

TDlgConnect::~TDlgConnect()
{
    // The timer must not fire accept() on a dialog being destroyed.
    FormCloseTimer->stop();
}

void TDlgConnect::retranslateUi()
{
    setWindowTitle(tr("Connect To..."));
    OKBtn->setText(tr("&OK"));
    CancelBtn->setText(tr("&Cancel"));
    ModemMsgButton->setText(tr("&Modem Messages"));
    ClrScrButton->setText(tr("&Clear Screen"));
}

void TDlgConnect::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// FormActivate refills the site list on every showing, so sites added since the last one appear.
void TDlgConnect::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
    OKBtn->setFocus();
}

// The panel is hidden so the next showing starts without the modem dialogue on screen.
void TDlgConnect::hideEvent(QHideEvent *event)
{
    FormDeactivate();
    QDialog::hideEvent(event);
}

bool TDlgConnect::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the site box; a focus change inside the box (its list popping
    // up) is not leaving it.
    if (watched == ComboBoxAddress && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        ComboBoxAddressExit();
    return QDialog::eventFilter(watched, event);
}

void TDlgConnect::informationBox(const QString &text)
{
    platform::showMessage(this, platform::MessageType::Information, text);
}

// ---------------------------------------------------------------------------
// Activation

void TDlgConnect::FormActivate()
{
    QList<QByteArray> sections;
    try {
        sections = SiteList(m_link.programDirectory);
    } catch (const std::exception &) {
        // An unreadable book offers no sites; a typed text still connects.
    }
    // The one order of the program's lists: letter case does not count.
    std::stable_sort(sections.begin(), sections.end(), &platform::IniFile::nameLess);
    QStringList names;
    for (const QByteArray &s : sections)
        names << platform::fromCp1252(s);
    // For example, sections "b" and "A" are listed as "A", "b", because nameLess ignores case.
    ComboBoxAddress->clear();
    ComboBoxAddress->addItems(names);
    // The first showing proposes the first site; later showings restore the text the box held when
    // it last lost focus.
    if (m_firstActivation)
        ComboBoxAddress->setEditText(names.isEmpty() ? QString() : names.first());
    else
        ComboBoxAddress->setEditText(m_lastSiteText);

    ModemMsgEdit->clear();
    Memo1->clear();
    // A connection of an earlier dialogue closes nothing now.
    FormCloseTimer->stop();
    // ConnectedByModem becomes true again only when FormCloseTimerTimer closes the dialog after a
    // modem connection.
    if (m_link.session)
        m_link.session->ConnectedByModem = false;
}

void TDlgConnect::FormDeactivate()
{
    Memo1->hide();
    ClrScrButton->hide();
    ModemMessagePanel->hide();
}

void TDlgConnect::ComboBoxAddressExit()
{
    // Leaving the box once ends the first-activation behaviour for good.
    m_lastSiteText = ComboBoxAddress->currentText();
    m_firstActivation = false;
}

// ---------------------------------------------------------------------------
// OK and Cancel

void TDlgConnect::OKBtnClick()
{
    // connectToSite returns true only for a direct link. A modem dialogue keeps the dialog open
    // until the close timer accepts it.
    bool close = false;
    try {
        close = connectToSite();
    } catch (const std::exception &) {
        // Above all a settings text that is not a whole number.
        informationBox(tr("Exception: Invalid serial communication setting."));
        return;
    }
    if (close)
        accept();
}

bool TDlgConnect::connectToSite()
{
    // Without all link parts set, OK does nothing and the dialog stays open without a message.
    if (!m_link.session || !m_link.view || !m_link.api || !m_link.control || !m_link.currentSite)
        return false;
    LinkSession &session = *m_link.session;
    LinkView &view = *m_link.view;
    KxLinkApi &api = *m_link.api;
    SiteRecord &site = *m_link.currentSite;

    // The site (a text that names no section gives the defaults).
    const QByteArray siteText = platform::toCp1252(ComboBoxAddress->currentText());
    // The shared current site record is replaced, even when the connection fails later.
    // LinkSiteKey takes the typed text, not a looked-up name.
    site = ReadSiteRecord(m_link.programDirectory, siteText);
    session.LinkSiteKey = siteText;

    // Serial settings of the Settings page; own node id from the site.
    const SerialSettingsText settings = view.serialSettings();
    const int port = settingNumber(settings.port);
    const int baudRate = settingNumber(settings.baudRate);
    const int dataBits = settingNumber(settings.dataBits);
    const int stopBits = settingNumber(settings.stopBits);
    const quint32 parity = settings.parityCode();
    // Only the low byte is used: an OwnID of 0x105 gives node 5.
    const quint8 ownNodeId = quint8(site.OwnID & 0xFF);

    // Network mode by the site's configuration; "Global panels" (or any
    // other text) keeps the mode of the previous connection.
    const int position = address::modePosition(site.Mode);
    // A position past the mode list keeps the session's mode from the earlier connection.
    if (position < address::ModeListItems)
        session.NetworkMode = quint8(position);

    // A modem site while the carrier is up: ask before the port is
    // touched, for opening it again would close it first and drop the call
    // that the question is about.
    if (!site.SiteTelephone.isEmpty() && session.CarrierUp) {
        const int answer = platform::showMessage(
            this, platform::MessageType::Information,
            tr("Already connected") + QStringLiteral("\n\r") + tr("Do you want to hang up?"),
            platform::ButtonYes | platform::ButtonNo);
        if (answer != platform::ButtonYes) {
            // "No" closes the whole dialog by way of reject, which acts as Cancel.
            reject();
            return false;
        }
        // After hanging up, the dialog stays open so the user can connect again.
        hangUpCall();
        return false;
    }

    // The library reports success with 1; any other value stops the connection before the port is
    // opened.
    if (api.OwnNodeID(session.NetworkMode, 0, ownNodeId) != 1) {
        informationBox(tr("Exception: Invalid own node id."));
        return false;
    }
    if (api.OpenComPort(quint32(port), quint32(baudRate), quint32(dataBits), quint32(stopBits), parity) != 1) {
        informationBox(tr("Exception: Unable to open Com:") + QString::number(port));
        return false;
    }
    // The escape sequence and hang-up command are set only once the port is open.
    api.SetModemEscSequence("+++");
    api.SetModemHangUpCmd("ATH0");

    // A direct link: done.
    if (site.SiteTelephone.isEmpty()) {
        // A direct link disables alarm reporting; hangUpCall enables it again.
        view.setMenuEnabled(LinkMenuCommand::Alarmreporting1, false);
        m_link.control->ResetDataViews();
        return true;
    }

    // The modem dialogue: this dialog receives the library's messages.
    m_initEchoed = false;
    // The library's messages now reach windowMessage here; the 'C' case hands them back to the
    // main window.
    api.CurrentWindow(messageWindowHandle());
    ModemMsgEdit->setText(tr("CHECKING FOR MODEM..."));
    api.CheckForModem();
    ModemMessagePanel->show();
    return false;
}

void TDlgConnect::hangUpCall()
{
    LinkView &view = *m_link.view;
    KxLinkApi &api = *m_link.api;
    // The hang-up comes before the port closes, since the hang-up command travels over the open
    // port. The indicators are greyed only after the communication is closed.
    api.HangUpModem();
    view.setMenuEnabled(LinkMenuCommand::Dialback1, false);
    view.setMenuEnabled(LinkMenuCommand::Hangup1, false);
    m_link.control->ResetDataViews();
    api.CloseComPort();
    m_link.control->CommunicationClosed();
    for (LinkIndicator led : {LinkIndicator::CTSLed, LinkIndicator::DCDLed, LinkIndicator::DSRLed,
                              LinkIndicator::RILed, LinkIndicator::RXLed, LinkIndicator::TXLed})
        view.setIndicator(led, linkcolour::grey());
    view.setMenuEnabled(LinkMenuCommand::Alarmreporting1, true);
    view.setStatusBar(tr("DISCONNECTING..."));
}

void TDlgConnect::CancelBtnClick()
{
    QDialog::reject();
}

void TDlgConnect::reject()
{
    // Escape presses the Cancel button.
    CancelBtnClick();
}

void TDlgConnect::FormCloseTimerTimer()
{
    // Stopped first, so the timer closes the dialog only once per connection.
    FormCloseTimer->stop();
    if (m_link.session)
        m_link.session->ConnectedByModem = true;
    accept();
}

void TDlgConnect::ModemMsgButtonClick()
{
    // Each press toggles the log and its clear button together.
    const bool show = Memo1->isHidden();
    Memo1->setVisible(show);
    ClrScrButton->setVisible(show);
}

void TDlgConnect::ClrScrButtonClick()
{
    Memo1->clear();
}

// ---------------------------------------------------------------------------
// The modem dialogue

void TDlgConnect::windowMessage(const platform::WindowMessage &message)
{
    // WM_USER + 6 carries a line sent to the modem, + 7 a line received, + 9 the modem check
    // result in lParam.
    switch (message.message) {
    case platform::WM_USER + 0x06:
        modemLineSent(shortTextContents(message.bytes));
        break;
    case platform::WM_USER + 0x07:
        modemLineReceived(shortTextContents(message.bytes));
        break;
    case platform::WM_USER + 0x09:
        modemCheck(message.lParam);
        break;
    default:
        break; // the dialog handles no other message
    }
}

void TDlgConnect::addLogLine(const QString &prefix, const QByteArray &line)
{
    const QString text = prefix + platform::fromCp1252(line);
    // A full log is emptied instead of taking the line.
    if (Memo1->document()->characterCount() + text.size() + 1 > LogCapacity) {
        Memo1->clear();
        return;
    }
    Memo1->appendPlainText(text);
}

void TDlgConnect::modemLineSent(const QByteArray &line)
{
    addLogLine(QStringLiteral("[MTx] "), line);
}

void TDlgConnect::modemCheck(quintptr result)
{
    // 0 reports no modem and 1 sends the Settings page's init string; other results change
    // nothing.
    if (result == 0) {
        ModemMsgEdit->setText(tr("NO MODEM DETECTED"));
    } else if (result == 1) {
        ModemMsgEdit->setText(tr("INITIALIZING MODEM..."));
        if (m_link.api && m_link.view)
            m_link.api->SendToModem(m_link.view->modemInitString());
    }
}

void TDlgConnect::modemLineReceived(const QByteArray &line)
{
    addLogLine(QStringLiteral("[MRx] "), line);
    if (!m_link.session || !m_link.view || !m_link.api || !m_link.currentSite)
        return;
    LinkSession &session = *m_link.session;
    LinkView &view = *m_link.view;
    KxLinkApi &api = *m_link.api;

    // The modem echoes the init string back; only after that echo does an "OK" line dial.
    if (line == view.modemInitString())
        m_initEchoed = true;

    if (line == "OK" && m_initEchoed) {
        // The mark stays set: a further "OK" dials again.
        m_dialNumber = m_link.currentSite->SiteTelephone;
        ModemMsgEdit->setText(tr("DIALING") + QStringLiteral(" (") + platform::fromCp1252(m_dialNumber)
                              + QStringLiteral(") ..."));
        // With no dial hooks the command is "ATDT" followed by the number; with prefix "9" and
        // number "123" it becomes "ATDT9123".
        const QByteArray dialString = m_link.dialString ? m_link.dialString() : QByteArrayLiteral("ATDT");
        const QByteArray dialPrefix = m_link.dialPrefix ? m_link.dialPrefix() : QByteArray();
        api.SendToModem(dialString + dialPrefix + m_dialNumber);
    }

    if (line.isEmpty())
        return;
    // The line is sorted by its first character only: B, E and R lines are just shown, C completes
    // the connection, and N shows the line and enables alarm reporting again.
    switch (line.at(0)) {
    case 'B':
    case 'E':
    case 'R':
        ModemMsgEdit->setText(platform::fromCp1252(line));
        break;
    case 'C':
        // From now on the main window gets the library's messages, and the close timer accepts the
        // dialog after its interval.
        api.CurrentWindow(session.MainWindowHandle);
        FormCloseTimer->start();
        ModemMsgEdit->setText(platform::fromCp1252(line));
        view.setMenuEnabled(LinkMenuCommand::Dialback1, true);
        view.setMenuEnabled(LinkMenuCommand::Hangup1, true);
        view.setMenuEnabled(LinkMenuCommand::Alarmreporting1, false);
        view.setStatusBar(tr("ON-LINE") + QStringLiteral(" - ") + platform::fromCp1252(session.LinkSiteKey));
        break;
    case 'N':
        ModemMsgEdit->setText(platform::fromCp1252(line));
        view.setMenuEnabled(LinkMenuCommand::Alarmreporting1, true);
        break;
    default:
        break;
    }
}
