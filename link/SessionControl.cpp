/*
 * Carries out the Connect menu commands on the shared link session and turns timer expiries into
 * session flags that the request loops read. Dial runs the connect dialog and starts the link once
 * it is accepted. Hangup hangs up, waits for the carrier to drop, then closes the port. Alarm
 * reporting opens the port from the serial settings and checks for a modem, and Close
 * communication resets flags, menus, indicators and views. A close counter, raised here and by
 * CommunicationClosed, lets a pending carrier wait see that the port was closed meanwhile.
 */
#include "SessionControl.h"

#include <DialogSeam.h>
#include <Timing.h>

#include <QDialog>

#include <optional>

namespace {

// Blocks until at least one event arrives and handles it, so a wait loop rereads the session
// fields only after the handlers have had a chance to change them.
void waitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A settings field as a whole number, or nothing.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    // A field with surrounding blanks still counts: " 3 " gives 3, while "3a", an empty field or a
    // number outside int gives nothing.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

SessionControl::SessionControl(LinkSession &session, LinkView &view, KxLinkApi &api, LinkRequests &requests)
    : m_session(session), m_view(view), m_api(api), m_requests(requests)
{
}

void SessionControl::EnableSessionButtons()
{
    m_view.setSessionButtonsEnabled(true);
}

void SessionControl::DisableSessionButtons()
{
    m_view.setSessionButtonsEnabled(false);
}

void SessionControl::ResetDataViews()
{
    m_view.stopEmulationIfActive();
    m_view.closeSitePanelViews();
    m_view.clearRetrievalSelectors();
    m_view.resetProcRunLed();
    m_view.clearEmulatedFront();
}

void SessionControl::Dial1Click()
{
    m_session.MainWindowHandle = m_view.activeWindow();
    m_session.LoggedOn = false; // a new link: nothing is logged on through it
    const int result = m_view.execConnectDialog();
    // The library is told the active window after the dialog closes, whatever the dialog answered.
    m_api.CurrentWindow(m_view.activeWindow());
    if (result != QDialog::Accepted)
        return;
    // Only a link that is not made by modem sends the initialization request here; the watchdogs
    // are enabled in both cases.
    if (!m_session.ConnectedByModem)
        m_api.SendInitializationRequest();
    m_api.EnableWatchDogs();
}

void SessionControl::Hangup1Click()
{
    if (m_session.OnLine) {
        DisableSessionButtons();
        ResetDataViews();
        m_api.DisableWatchDogs();
        m_api.HangUpModem();
        m_view.setMenuEnabled(LinkMenuCommand::Dialback1, false);
        m_view.setMenuEnabled(LinkMenuCommand::Alarmreporting1, true);
        m_view.setStatusBar(tr("DISCONNECTING..."));
        m_requests.LinkClosed(); // the call ends: the panel is no longer logged on
    }
    // Wait for the carrier to drop. The wait also ends when the port is
    // closed meanwhile (Close communication, program close), so it cannot
    // outlive the port.
    const quint64 closeCount = m_closeCount;
    // The counter is taken before the wait. For example, if it is 5 and a close raises it to 6,
    // the loop ends even while CarrierUp stays true. When the link was not on line, the loop still
    // waits for the carrier.
    while (m_session.CarrierUp && closeCount == m_closeCount)
        waitForEvents();
    // When the port was closed during the wait, it is not closed a second time; alarm reporting
    // also keeps it open.
    if (!m_session.AlarmReportingMode && closeCount == m_closeCount)
        CloseCommunication1Click();
}

void SessionControl::Dialback1Click()
{
    DisableSessionButtons();
    m_view.execDialBackDialog(); // the buttons stay disabled whatever it answers
}

void SessionControl::Alarmreporting1Click()
{
    // The checked menu item works as the toggle: unchecking it only clears the mode and does not
    // touch the link.
    if (m_view.isMenuChecked(LinkMenuCommand::Alarmreporting1)) {
        m_view.setMenuChecked(LinkMenuCommand::Alarmreporting1, false);
        m_session.AlarmReportingMode = false;
        return; // the port stays open
    }

    m_view.setMenuChecked(LinkMenuCommand::Alarmreporting1, true);
    ResetDataViews();

    const SerialSettingsText settings = m_view.serialSettings();
    const auto port = wholeNumber(settings.port);
    const auto baudRate = wholeNumber(settings.baudRate);
    const auto dataBits = wholeNumber(settings.dataBits);
    const auto stopBits = wholeNumber(settings.stopBits);
    const auto ownNodeId = wholeNumber(settings.ownNodeId);
    if (!port || !baudRate || !dataBits || !stopBits || !ownNodeId)
        return; // a field that is not a whole number ends the command silently
    const quint32 parity = settings.parityCode();

    m_session.NetworkMode = 0;
    // Both library calls report success as 1; any other result ends the command after a message,
    // before the mode is set.
    if (m_api.OwnNodeID(0, 0, quint8(*ownNodeId)) != 1) {
        platform::showMessage(m_view.dialogParent(), platform::MessageType::Information,
                              tr("Exception: Invalid own node id."));
        return;
    }
    if (m_api.OpenComPort(quint32(*port), quint32(*baudRate), quint32(*dataBits), quint32(*stopBits), parity) != 1) {
        platform::showMessage(m_view.dialogParent(), platform::MessageType::Information,
                              tr("Exception: Unable to open Com:") + QString::number(*port));
        return;
    }
    m_api.SetModemEscSequence("+++");
    m_api.SetModemHangUpCmd("ATH0");
    m_api.CurrentWindow(m_view.activeWindow());
    m_api.DisableWatchDogs();
    m_session.AlarmReportingMode = true;
    m_view.setStatusBar(tr("CHECKING FOR MODEM..."));
    m_api.CheckForModem();
}

void SessionControl::CloseCommunication1Click()
{
    // The counter is raised first, so a carrier wait in Hangup ends as soon as it regains control.
    ++m_closeCount;
    m_requests.LinkClosed();
    DisableSessionButtons();
    m_session.AbortFlag = true;
    // AbortFlag ends every wait and request loop, and LinkState 3 is the acknowledged state, so a
    // wait on the link state does not go on.
    m_session.LinkState = 3;
    m_view.clearEmulationActive();
    m_session.AlarmReportingMode = false;
    m_view.setMenuEnabled(LinkMenuCommand::Alarmreporting1, true);
    m_session.LinkSiteKey = "none";
    m_view.setMenuEnabled(LinkMenuCommand::Hangup1, false);
    m_view.setMenuEnabled(LinkMenuCommand::Dialback1, false);
    m_api.CloseComPort();
    ResetDataViews();
    for (LinkIndicator led : {LinkIndicator::CTSLed, LinkIndicator::DCDLed, LinkIndicator::DSRLed,
                              LinkIndicator::RILed, LinkIndicator::RXLed, LinkIndicator::TXLed})
        m_view.setIndicator(led, linkcolour::grey());
    m_view.stopTimer(LinkTimer::ReplyTimeOutTimer);
    if (m_view.isMenuChecked(LinkMenuCommand::Alarmreporting1))
        m_view.setMenuChecked(LinkMenuCommand::Alarmreporting1, false);
}

void SessionControl::AckNTimeOutTimerTimer()
{
    m_view.setDiagText(tr("ACK TIMED OUT"));
    m_view.stopTimer(LinkTimer::AckNTimeOutTimer);
    m_session.WaitingForAck = false;
    // An ack time-out aborts the exchange, while a reply time-out sets RetryFlag and LinkState 4
    // so that the request is sent again.
    m_session.AbortFlag = true;
}

void SessionControl::ReplyTimeOutTimerTimer()
{
    m_view.stopTimer(LinkTimer::ReplyTimeOutTimer);
    m_session.RetryFlag = true;
    m_session.LinkState = 4;
    m_requests.noteReplyTimeOut();
}

void SessionControl::TimerAckTimer()
{
    platform::beep();
}
