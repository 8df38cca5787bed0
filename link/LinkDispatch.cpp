/*
 * Turns the link library's posted window messages into state and actions. Frame traces go to the
 * scope, and link-state and line-signal messages set LinkSession fields (LinkState, WaitingForAck,
 * AbortFlag, OnLine, CarrierUp). The waits of LinkRequests read those fields while they run the
 * message loop. Replies first pass the optional reply gate, are copied into the session's
 * ReceiveBuffer and are handed to a decoder chosen by reply code. Unsolicited alarm, LED and site
 * records take the same copy-then-decode path, while display records go to the DisplayBuffer.
 * Every decoder is called only after its record has been copied.
 */
#include "LinkDispatch.h"

#include "RecordReader.h"

#include <CodePage1252.h>
#include <DialogSeam.h>

#include <algorithm>
#include <exception>

namespace {

// Byte i of a posted buffer; what the buffer does not hold reads as 0.
quint8 byteAt(const QByteArray &bytes, int i)
{
    // Keeps every read of a short or odd record inside the array. For example, index 2 of a 2-byte
    // record reads 0, so a missing length byte counts as an empty payload.
    return (i >= 0 && i < bytes.size()) ? quint8(bytes.at(i)) : 0;
}

// Line-signal record: TX, RX, CTS, DCD, DSR, RI; non-zero is active.
enum LineSignal { SignalTX = 0, SignalRX, SignalCTS, SignalDCD, SignalDSR, SignalRI };

} // namespace

LinkDispatch::LinkDispatch(LinkSession &session, LinkView &view, KxLinkApi &api, LinkDecoders &decoders)
    : m_session(session), m_view(view), m_api(api), m_decoders(&decoders)
{
}

QString LinkDispatch::onLineText() const
{
    return tr("ON-LINE") + QStringLiteral(" - ") + platform::fromCp1252(m_session.LinkSiteKey);
}

void LinkDispatch::showOnLine()
{
    m_view.setStatusBar(onLineText());
}

// Routes one posted message by its id. Only the LinkReady and Unsolicited handlers run inside
// `reported`. ReplyMessage has its own catch, and the other handlers are called bare.
void LinkDispatch::handleMessage(const platform::WindowMessage &message)
{
    // The link-ready and unsolicited handlers have no guard of their own:
    // an error ends the handler and is shown in an error box, as the
    // program's default error handler does.
    auto reported = [this](auto handler) {
        try {
            handler();
        } catch (const std::exception &e) {
            platform::showMessage(m_view.dialogParent(), platform::MessageType::Error,
                                  QString::fromLocal8Bit(e.what()));
        } catch (...) {
            platform::showMessage(m_view.dialogParent(), platform::MessageType::Error, tr("Unknown error"));
        }
    };

    switch (message.message) {
    case linkmsg::RawReceived:
        RawFrameReceived(message);
        break;
    case linkmsg::LinkReady:
        reported([this] { LinkReadyMessage(); });
        break;
    case linkmsg::RawSent:
        RawFrameSent(message);
        break;
    case linkmsg::LinkStateChanged:
        LinkStateMessage(message.wParam);
        break;
    case linkmsg::LineSignals:
        LineSignalsMessage(message.bytes, message.wParam);
        break;
    case linkmsg::ModemReceived:
        ModemLineMessage(message.bytes);
        break;
    case linkmsg::ModemCheck:
        ModemCheckMessage(message.lParam);
        break;
    case linkmsg::Unsolicited:
        reported([this, &message] { UnsolicitedMessage(message.bytes); });
        break;
    case linkmsg::Reply:
        ReplyMessage(message.bytes);
        break;
    default:
        break; // the main window handles no other message
    }
}

void LinkDispatch::RawFrameReceived(const platform::WindowMessage &message)
{
    if (m_view.isScopePaused())
        return;
    // A received frame comes after three header bytes that the scope skips.
    const int held = qMax(0, message.size() - 3);
    // The length comes from the low 16 bits of wParam and is capped at the bytes after the header.
    // For example, wParam 20 on a 15-byte message traces 12 bytes.
    const int count = qMin(int(message.wParam & 0xFFFF), held);
    m_view.traceReceived(count, message.bytes);
}

void LinkDispatch::RawFrameSent(const platform::WindowMessage &message)
{
    if (m_view.isScopePaused())
        return;
    // Sent frames have no header to skip, so the only cap is the message size.
    const int count = qMin(int(message.wParam & 0xFFFF), message.size());
    m_view.traceSent(count, message.bytes);
}

void LinkDispatch::LinkReadyMessage()
{
    m_view.setSessionButtonsEnabled(true);
    const QList<QByteArray> sections = m_view.addressSectionNames();
    // In alarm reporting mode, or when there are no address sections, the buttons are still
    // enabled but no site table is opened and the status bar is left alone.
    if (m_session.AlarmReportingMode || sections.isEmpty())
        return;
    const QByteArray siteName = m_view.readAddressString(m_session.LinkSiteKey, "SiteName", "Unknown");
    m_view.OpenSitePanelTable(siteName);
    showOnLine();
}

void LinkDispatch::LinkStateMessage(quintptr state)
{
    // LinkState is stored for every value, unknown ones included. WaitWhileAckPending waits while
    // it is 1, replyAnswers needs 4, and RetrievalEnded treats 1 or 2 as a line that cannot carry
    // the log-out.
    m_session.LinkState = qint32(state);
    switch (state) {
    case 0:
        m_session.WaitingForAck = false;
        m_view.setDiagText(tr("IDLE"));
        break;
    case 1:
        m_session.WaitingForAck = true;
        m_view.setDiagText(tr("WAITING FOR ACK"));
        // sendCommand has already set state 1 and started this timer on an accepted command. This
        // report restarts the timer from the library's own notice.
        m_view.startTimer(LinkTimer::AckNTimeOutTimer);
        break;
    case 2:
        m_session.WaitingForAck = false;
        m_view.setDiagText(tr("IDLE"));
        m_view.stopTimer(LinkTimer::AckNTimeOutTimer);
        // State 2 means no response. The raised AbortFlag ends the running wait, the request loops
        // and a log-in attempt, and it skips the log-out at the end of a loop.
        m_session.AbortFlag = true;
        m_view.setStatusBar(tr("NO RESPONCE FROM PANEL"));
        break;
    case 3:
        m_session.WaitingForAck = false;
        m_view.setDiagText(tr("IDLE"));
        m_view.stopTimer(LinkTimer::AckNTimeOutTimer);
        break;
    case 4:
        m_session.WaitingForAck = false;
        m_view.setDiagText(tr("MESSAGE RECEIVED"));
        m_view.stopTimer(LinkTimer::AckNTimeOutTimer);
        break;
    default:
        break;
    }
}

void LinkDispatch::LineSignalsMessage(const QByteArray &signalRecord, quintptr portState)
{
    // Signal bytes are read by their LineSignal position. A record too short for a signal shows
    // that signal as inactive.
    auto active = [&signalRecord](LineSignal s) { return byteAt(signalRecord, s) != 0; };
    using namespace linkcolour;
    // A closed port clears OnLine, so the abort button and RetrievalEnded send no log-out
    // afterwards.
    if (portState == KX_SIGNALS_PORT_CLOSED) {
        // The port was closed or has gone: no line to show, the indicators
        // are grey as Close communication paints them.
        for (LinkIndicator led : {LinkIndicator::TXLed, LinkIndicator::RXLed, LinkIndicator::CTSLed,
                                  LinkIndicator::DSRLed, LinkIndicator::DCDLed, LinkIndicator::RILed,
                                  LinkIndicator::ShapeStatusLed})
            m_view.setIndicator(led, grey());
        m_session.OnLine = false;
        m_session.CarrierUp = false;
        m_view.setStatusBar(tr("OFFLINE"));
        return;
    }
    // TX, RX and RI show red while active. CTS, DSR and DCD show bright green while active and red
    // otherwise.
    m_view.setIndicator(LinkIndicator::TXLed, active(SignalTX) ? red() : brightGreen());
    m_view.setIndicator(LinkIndicator::RXLed, active(SignalRX) ? red() : brightGreen());
    m_view.setIndicator(LinkIndicator::CTSLed, active(SignalCTS) ? brightGreen() : red());
    m_view.setIndicator(LinkIndicator::DSRLed, active(SignalDSR) ? brightGreen() : red());
    m_view.setIndicator(LinkIndicator::DCDLed, active(SignalDCD) ? brightGreen() : red());
    m_view.setIndicator(LinkIndicator::RILed, active(SignalRI) ? red() : brightGreen());
    // OnLine follows CTS alone, and CarrierUp follows DCD. Only a missing carrier writes OFFLINE
    // to the status bar.
    m_session.OnLine = active(SignalCTS);
    m_session.CarrierUp = active(SignalDCD);
    if (m_session.CarrierUp) {
        m_view.setIndicator(LinkIndicator::ShapeStatusLed, brightGreen());
    } else {
        m_view.setIndicator(LinkIndicator::ShapeStatusLed, grey());
        m_view.setStatusBar(tr("OFFLINE"));
    }
}

void LinkDispatch::ModemLineMessage(const QByteArray &shortText)
{
    const QByteArray line = shortTextContents(shortText);
    if (line.isEmpty())
        return;
    const QString text = QString::fromLatin1(line);
    // Only lines starting with B, E, R, C or N are shown; all other lines are dropped. A line
    // starting with C also enables hang-up and, outside alarm reporting mode, the library's
    // watchdogs. A line starting with N enables alarm reporting and disables dial-back and
    // hang-up.
    switch (line.at(0)) {
    case 'B':
    case 'E':
    case 'R':
        m_view.setStatusBar(text);
        break;
    case 'C':
        m_view.setStatusBar(text);
        m_view.setMenuEnabled(LinkMenuCommand::Hangup1, true);
        if (!m_session.AlarmReportingMode)
            m_api.EnableWatchDogs();
        break;
    case 'N':
        m_view.setStatusBar(text);
        m_view.setMenuEnabled(LinkMenuCommand::Alarmreporting1, true);
        m_view.setMenuEnabled(LinkMenuCommand::Dialback1, false);
        m_view.setMenuEnabled(LinkMenuCommand::Hangup1, false);
        break;
    default:
        break;
    }
}

void LinkDispatch::ModemCheckMessage(quintptr result)
{
    // Results other than 0 and 1 leave the status bar as it is.
    if (result == 0) {
        m_view.setStatusBar(tr("NO MODEM DETECTED"));
    } else if (result == 1) {
        m_api.SendToModem(m_view.modemInitString());
        m_view.setStatusBar(tr("ON-LINE"));
    }
}

// Builds the layout the decoders read: node at buffer[0], code at buffer[1], and the payload from
// buffer[2] on, without the length byte. A record under 3 bytes is rejected and the buffer is left
// untouched. For example, {node, 27, 10} followed by only 8 payload bytes gives n = 8.
bool LinkDispatch::copyToReceiveBuffer(const QByteArray &record)
{
    if (record.size() < 3)
        return false;
    auto &buffer = m_session.ReceiveBuffer;
    buffer[0] = byteAt(record, 0);
    buffer[1] = byteAt(record, 1);
    // Only the payload bytes the record really carries, and never past the buffer.
    const int n = std::min({int(byteAt(record, 2)), int(record.size()) - 3, LinkSession::ReceiveBufferSize - 2});
    for (int k = 0; k < n; ++k)
        buffer[size_t(2 + k)] = byteAt(record, 3 + k);
    // Both lengths hold the bytes actually copied, not the length byte. ReplyMessage passes
    // m_lastPayloadLength to decodeReply.
    m_lastPayloadLength = n;
    m_session.ReceiveLength = n;
    return true;
}

// Node and code go to bytes 4 and 5 and the payload starts at byte 6; bytes 0 to 3 are not written
// here. DisplayLength is n + 9, so a 10-byte payload gives 19. The caller has already checked for
// at least 3 bytes.
void LinkDispatch::copyToDisplayBuffer(const QByteArray &record)
{
    auto &buffer = m_session.DisplayBuffer;
    const int n = std::min({int(byteAt(record, 2)), int(record.size()) - 3, LinkSession::DisplayBufferSize - 6});
    m_session.DisplayLength = n + 9;
    buffer[4] = byteAt(record, 0);
    buffer[5] = byteAt(record, 1);
    for (int k = 0; k < n; ++k)
        buffer[size_t(6 + k)] = byteAt(record, 3 + k);
}

void LinkDispatch::UnsolicitedMessage(const QByteArray &record)
{
    if (record.size() < 3)
        return;
    switch (byteAt(record, 1)) {
    case 28:
        copyToReceiveBuffer(record);
        showOnLine();
        m_decoders->AlarmReport();
        break;
    case 39:
        copyToDisplayBuffer(record);
        showOnLine();
        m_decoders->DisplayStream();
        break;
    case 54:
        copyToReceiveBuffer(record);
        showOnLine();
        m_decoders->LedStates();
        break;
    case 66:
        copyToReceiveBuffer(record);
        m_decoders->IdentifyCallingSite();
        showOnLine(); // now with the key of the calling site
        break;
    default:
        break; // other unsolicited records are ignored entirely
    }
}

void LinkDispatch::ReplyMessage(const QByteArray &record)
{
    // Whatever fails while a reply is decoded is dropped: the transfer goes
    // on and the status bar keeps its previous text.
    try {
        // The gate runs before the copy. A refused reply, such as a late answer to a repeated
        // request, never overwrites the buffer or reaches a decoder. Without gateReplies there is
        // no gate and every reply is decoded.
        if (m_replyGate && !m_replyGate(record))
            return;
        if (!copyToReceiveBuffer(record))
            return;
        // The code is taken from the copied buffer, which holds the same value as byte 1 of the
        // record.
        decodeReply(m_session.ReceiveBuffer[1], m_lastPayloadLength);
        showOnLine();
    } catch (...) {
    }
}

void LinkDispatch::decodeReply(quint8 code, int payloadLength)
{
    // The reader is built before the switch but used only for codes 21 and 36, which each store
    // its p(0) in a session field.
    const RecordReader reader = RecordReader::receive(m_session);
    switch (code) {
    case 6:
        m_decoders->PanelLimits(payloadLength);
        break;
    case 7:
        // Codes 7, 24 and 25 are shared between retrieval and zone test. The chosen retrieval kind
        // decides the decoder, and any other kind passes the code to ZoneTestCollector.
        if (m_view.dataRetrieveInfoIndex() == retrievekind::NonVolatileSensorData)
            m_decoders->SensorConfiguration();
        else
            m_decoders->ZoneTestCollector(7);
        break;
    case 8:
        // During a non-volatile sensor retrieval, a code 8 reply answers the zone request that
        // sensorLoop sends for a sensor with a virtual sub-address.
        if (m_view.dataRetrieveInfoIndex() == retrievekind::NonVolatileSensorData)
            m_decoders->SensorVirtualAddress();
        else
            m_decoders->ZoneConfiguration();
        break;
    case 9: m_decoders->AreaConfiguration(); break;
    case 10: m_decoders->LoopConfiguration(); break;
    case 11: m_decoders->InputConfiguration(); break;
    case 12: m_decoders->OutputConfiguration(); break;
    case 13: m_decoders->LogicConfiguration(); break;
    case 21:
        m_session.PanelVariant = reader.p(0);
        break;
    case 24:
        if (m_view.dataRetrieveInfoIndex() == retrievekind::VolatileSensorData)
            m_decoders->SensorValues();
        else
            m_decoders->ZoneTestCollector(24);
        break;
    case 25:
        if (m_view.dataRetrieveInfoIndex() == retrievekind::VolatileZoneData)
            m_decoders->ZoneStatus();
        else
            m_decoders->ZoneTestCollector(25);
        break;
    case 26: m_decoders->AreaStatus(); break;
    case 27: m_decoders->EventRecord(); break;
    case 30: m_decoders->LoopStatus(); break;
    case 31: m_decoders->InputStatus(); break;
    case 34: m_decoders->OutputStatus(); break;
    // Code 35 may also end a wait: acceptReply marks the awaited exchange answered before this
    // decoder runs.
    case 35: AccessCodeAnswer(); break;
    case 36:
        m_session.NetworkMode = reader.p(0);
        break;
    case 37: m_decoders->HostVersion(); break;
    case 46: m_decoders->ZoneTestCollector(46); break;
    case 54: m_decoders->LedStates(); break;
    case 71:
    case 74: m_decoders->LonDevice(); break;
    case 76: m_decoders->PagerRecord(); break;
    case 78: m_decoders->SystemZoneRecord(); break;
    default:
        break; // no decoder; the status bar is still refreshed
    }
}

void LinkDispatch::AccessCodeAnswer()
{
    switch (RecordReader::receive(m_session).p(0)) {
    case 14:
        platform::showMessage(m_view.dialogParent(), platform::MessageType::Warning, tr("Open Memory Lock"));
        break;
    case 17:
        // A refused access code matters only before the retrieval has
        // passed its opening requests.
        if (!m_session.RetrievalStarted) {
            // This AbortFlag ends SendLogIn's loop, and its FailedLogIn guard then clears LoggedOn
            // for a non-zero code.
            m_session.AbortFlag = true;
            m_view.hideProgressMessage();
            m_view.restoreCursor();
            platform::showMessage(m_view.dialogParent(), platform::MessageType::Warning, tr("Invalid Access Code"));
        }
        break;
    case 43:
        // replyAnswers counts RetryFlag as an answer, so the wait ends. SendRequest then resends
        // without counting a repeat, because no reply time-out was noted.
        m_session.RetryFlag = true; // the log-in or request goes out again
        break;
    default:
        break;
    }
}
