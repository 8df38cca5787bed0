#include "Layerp.h"

#include "LinkDispatch.h"
#include "RecordReader.h"

#include <DialogSeam.h>

#include <QDialog>

#include <initializer_list>

namespace {

constexpr quint8 LogInCode = 1;
constexpr quint8 EmulationCode = 39;
constexpr int EventReplyCode = 27;

quint8 hi(int n) { return quint8((n >> 8) & 0xFF); }
quint8 lo(int n) { return quint8(n & 0xFF); }

QByteArray bytesOf(std::initializer_list<quint8> values)
{
    QByteArray out;
    for (quint8 v : values)
        out.append(char(v));
    return out;
}

void waitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

constexpr quint8 AccessCodeAnswerCode = 35;

// Where a reply carries the number of its item: the payload offset of the
// bytes that echo the request's key (see requestKey).
int keyOffset(quint8 code)
{
    return code == 78 ? 1 : 0;
}

} // namespace

class LinkRequests::AwaitScope
{
public:
    AwaitScope(LinkRequests &requests, bool logIn, quint8 code, const QByteArray &key)
        : m_requests(requests), m_outer(requests.m_awaited), m_outerRepeats(requests.m_currentRepeats)
    {
        Awaited awaited;
        awaited.active = true;
        awaited.logIn = logIn;
        awaited.code = code;
        awaited.key = key;
        m_requests.m_awaited = awaited;
        m_requests.m_currentRepeats = 0;
    }
    ~AwaitScope()
    {
        m_requests.m_awaited = m_outer;
        m_requests.m_currentRepeats = m_outerRepeats;
    }
    AwaitScope(const AwaitScope &) = delete;
    AwaitScope &operator=(const AwaitScope &) = delete;

    // A new sending of the same request: its reply is awaited afresh.
    void resend() { m_requests.m_awaited.answered = false; }

private:
    LinkRequests &m_requests;
    Awaited m_outer;
    int m_outerRepeats;
};

LinkRequests::LinkRequests(LinkSession &session, LinkView &view, KxLinkApi &api, SensorZoneMark &zoneMark)
    : m_session(session), m_view(view), m_api(api), m_zoneMark(zoneMark)
{
}

void LinkRequests::gateReplies(LinkDispatch &dispatch)
{
    dispatch.setReplyGate([this](const QByteArray &record) { return acceptReply(record); });
    m_gated = true;
}

QByteArray LinkRequests::requestKey(int c, quint8 p1, quint8 p2, quint8 p3)
{
    switch (c) {
    case 7: case 24:                          // loop, sensor
    case 11: case 12: case 13: case 31: case 34: // number hi, lo
        return bytesOf({p1, p2});
    case 8: case 25: case 9: case 26: case 10: case 30: case 71: case 74: case 76:
        return bytesOf({p1});                 // zone, area, loop, LON device, pager
    case 78:                                  // system zone hi, lo
        return bytesOf({p2, p3});
    default:
        return QByteArray();                  // limits, versions, events, zone test: the code alone
    }
}

bool LinkRequests::isRetrievalReply(quint8 code)
{
    switch (code) {
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 21: case 24: case 25: case 26:
    case 27: case 30: case 31: case 34: case 37: case 46: case 71: case 74: case 76: case 78:
        return true;
    default:
        return false;
    }
}

namespace {

// Whether a reply record carries `key` at the key's place; a record too
// short to carry it is taken as matching (its code is all there is).
bool keyMatches(quint8 code, const QByteArray &key, const QByteArray &record)
{
    if (key.isEmpty())
        return true;
    const int n = qMin<int>(quint8(record.at(2)), int(record.size()) - 3);
    const int from = keyOffset(code);
    if (from + key.size() > n)
        return true;
    return record.mid(3 + from, key.size()) == key;
}

} // namespace

void LinkRequests::noteSending(quint8 code, const QByteArray &key)
{
    if (!isRetrievalReply(code))
        return;
    m_unanswered.append({code, key});
    while (m_unanswered.size() > MaxUnanswered)
        m_unanswered.removeFirst();
}

bool LinkRequests::forgetSending(quint8 code, const QByteArray &key, const QByteArray &record)
{
    for (qsizetype i = 0; i < m_unanswered.size(); ++i) {
        const Sending &sending = m_unanswered.at(i);
        if (sending.code == code && (key.isNull() ? keyMatches(code, sending.key, record) : sending.key == key)) {
            m_unanswered.removeAt(i);
            return true;
        }
    }
    return false;
}

bool LinkRequests::acceptReply(const QByteArray &record)
{
    if (record.size() < 3)
        return true; // the dispatch drops it anyway
    const quint8 code = quint8(record.at(1));
    if (code == AccessCodeAnswerCode) {
        // The panel's answer to the command that waits (a log-in's answer,
        // or "send again").
        if (m_awaited.active)
            m_awaited.answered = true;
        return true;
    }
    if (!isRetrievalReply(code))
        return true;
    if (m_awaited.active && !m_awaited.logIn && !m_awaited.answered && code == m_awaited.code
        && keyMatches(code, m_awaited.key, record)) {
        m_awaited.answered = true;
        forgetSending(code, m_awaited.key, record);
        return true;
    }
    // A reply to an earlier sending that nobody waits for any more.
    if (forgetSending(code, QByteArray(), record))
        return false;
    // Another item's reply while a request waits would take its row.
    return !m_awaited.active;
}

bool LinkRequests::replyAnswers() const
{
    if (m_session.LinkState != 4)
        return false;
    // Without the gate every state 4 counts, as the library reports it.
    return !m_gated || m_awaited.answered || m_session.RetryFlag;
}

void LinkRequests::noteReplyTimeOut()
{
    ++m_replyTimeOuts;
}

QByteArray LinkRequests::requestRecord(quint8 node, int c, quint8 p1, quint8 p2, quint8 p3)
{
    QByteArray payload;
    switch (c) {
    case 7: case 11: case 12: case 13: case 24: case 31: case 34:
        payload = bytesOf({p1, p2});
        break;
    case 27: // pointer byte 0, pointer byte 1, 4, 10, 5, mode
        payload = bytesOf({p1, p2, quint8(4), quint8(10), quint8(5), p3});
        break;
    case 46: // loop, 18, 0
        payload = bytesOf({p1, p2, p3});
        break;
    case 78: // 6, zone hi, zone lo, 0
        payload = bytesOf({p1, p2, p3, quint8(0)});
        break;
    default:
        payload = QByteArray(1, char(p1));
        break;
    }
    QByteArray record;
    record.append(char(node));
    record.append(char(quint8((c + 128) & 0xFF)));
    record.append(char(quint8(payload.size())));
    record.append(payload);
    return record;
}

void LinkRequests::fill(quint8 node, quint8 code, const QByteArray &payload)
{
    CommandRecord.fill(0);
    CommandRecord[0] = node;
    CommandRecord[1] = code;
    const int n = qMin<int>(int(payload.size()), 255);
    CommandRecord[2] = quint8(n);
    for (int k = 0; k < n; ++k)
        CommandRecord[size_t(3 + k)] = quint8(payload.at(k));
}

quint8 LinkRequests::sendCommand()
{
    const quint8 result = m_api.UserCommand(CommandRecord.data());
    if (result == 1) {
        // The library has posted its report of the waiting state before
        // returning; take it as delivered now, so that the state 4 of the
        // previous exchange cannot end the coming wait. The ack time-out
        // runs from here, also if that report were lost.
        m_session.LinkState = 1;
        m_view.startTimer(LinkTimer::AckNTimeOutTimer);
    }
    return result;
}

void LinkRequests::WaitWhileAckPending()
{
    while (m_session.LinkState == 1 && !m_session.AbortFlag)
        waitForEvents();
    m_view.stopTimer(LinkTimer::AckNTimeOutTimer);
}

void LinkRequests::WaitForReply()
{
    // The reply time-out counts from the acknowledgement: while the frame
    // waits for its ack, the ack time-out watches the link. The link state
    // 4 that follows a refused reply does not end the wait.
    bool replyTimerRunning = false;
    while (!replyAnswers() && !m_session.AbortFlag) {
        if (!replyTimerRunning && m_session.LinkState != 1) {
            m_view.startTimer(LinkTimer::ReplyTimeOutTimer);
            replyTimerRunning = true;
        }
        waitForEvents();
    }
}

void LinkRequests::SendRequest(int c, quint8 p1, quint8 p2, quint8 p3)
{
    const quint8 code = quint8(c & 0xFF);
    const QByteArray key = requestKey(c, p1, p2, p3);
    AwaitScope awaited(*this, false, code, key);
    int timeOutRepeats = 0;
    for (;;) {
        const QByteArray record = requestRecord(m_session.RequestNode, c, p1, p2, p3);
        fill(quint8(record.at(0)), quint8(record.at(1)), record.mid(3));
        WaitWhileAckPending();
        const int timeOutsBefore = m_replyTimeOuts;
        awaited.resend();
        const bool accepted = sendCommand() == 1;
        if (accepted) {
            noteSending(code, key);
            WaitForReply();
        }
        m_view.stopTimer(LinkTimer::ReplyTimeOutTimer);

        if (m_session.RetryFlag) {
            m_session.RetryFlag = false;
            if (m_session.AbortFlag)
                return; // an aborted exchange is not sent again
            if (m_replyTimeOuts == timeOutsBefore)
                continue; // the panel asked for it again (answer 43)
            if (++timeOutRepeats <= MaxReplyTimeOutRepeats) {
                m_currentRepeats = timeOutRepeats;
                if (m_repeatObserver)
                    m_repeatObserver();
                continue;
            }
            ++m_missingReplies; // still no reply: go on without this item
            m_currentRepeats = 0;
            if (m_repeatObserver)
                m_repeatObserver();
            return;
        }
        if (!accepted) {
            ++m_missingReplies;
            if (m_repeatObserver)
                m_repeatObserver();
        }
        return;
    }
}

void LinkRequests::SendLogIn(int accessCode)
{
    const int code = accessCode & 0xFFFF; // the low 16 bits go out
    m_session.LoggedOn = code != 0;
    AwaitScope awaited(*this, true, AccessCodeAnswerCode, QByteArray());
    int refusals = 0;
    int timeOutRepeats = 0;
    // A log-in that ends with AbortFlag (code refused, no answer, no
    // acknowledgement, the link closed) has not logged the program on.
    struct FailedLogIn
    {
        LinkSession &session;
        int code;
        ~FailedLogIn()
        {
            if (code != 0 && session.AbortFlag)
                session.LoggedOn = false;
        }
    } failed{m_session, code};
    for (;;) {
        fill(m_session.RequestNode, LogInCode, bytesOf({hi(code), lo(code)}));
        const int timeOutsBefore = m_replyTimeOuts;
        awaited.resend();
        const bool accepted = sendCommand() == 1;
        if (accepted)
            WaitForReply();
        else
            m_session.RetryFlag = true;
        m_view.stopTimer(LinkTimer::ReplyTimeOutTimer);

        if (!m_session.RetryFlag)
            return;
        m_session.RetryFlag = false;
        if (m_session.AbortFlag)
            return;
        if (!accepted) {
            if (++refusals > MaxLogInRefusals) {
                // The library will not take the record: a failed log-in.
                if (code != 0)
                    m_session.LoggedOn = false;
                m_session.AbortFlag = true;
                return;
            }
        } else if (m_replyTimeOuts != timeOutsBefore) {
            if (++timeOutRepeats > MaxReplyTimeOutRepeats) {
                // The panel does not answer the log-in: nothing can follow it.
                if (code != 0)
                    m_session.AbortFlag = true;
                return;
            }
        }
    }
}

void LinkRequests::LogInStep()
{
    QString text;
    const int result = m_view.execAccessCodeDialog(&text);
    if (result == QDialog::Accepted && !text.isEmpty()) {
        bool ok = false;
        const int code = text.trimmed().toInt(&ok);
        if (ok) {
            SendLogIn(code);
            return;
        }
        // Not a whole number: the log-in step ends with the conversion
        // error, and the retrieval does not go on without a log-in.
        m_view.hideProgressMessage();
        m_view.restoreCursor();
        m_session.AbortFlag = true;
        platform::showMessage(m_view.dialogParent(), platform::MessageType::Error,
                              tr("'%1' is not a valid integer value").arg(text));
        return;
    }
    m_view.hideProgressMessage();
    m_view.restoreCursor();
    if (result != QDialog::Accepted)
        m_session.AbortFlag = true; // Cancel
}

void LinkRequests::busyMessage()
{
    platform::showMessage(m_view.dialogParent(), platform::MessageType::Information, tr("Busy retreiving data"));
}

void LinkRequests::SendDisplayControl(quint8 value)
{
    if (m_session.LoggedOn) {
        busyMessage();
        return;
    }
    fill(m_session.TargetNode, EmulationCode, QByteArray(1, char(value)));
    if (sendCommand() == 1)
        WaitWhileAckPending();
}

void LinkRequests::SendKey(quint8 keyCode)
{
    if (m_session.LoggedOn) {
        busyMessage();
        return;
    }
    if (m_session.WaitingForAck)
        return; // the previous key is not acknowledged yet: this one is lost
    fill(m_session.TargetNode, EmulationCode, bytesOf({quint8(3), quint8(0), keyCode}));
    if (sendCommand() == 1)
        WaitWhileAckPending();
}

void LinkRequests::OpeningRequest(int c)
{
    if (!m_session.AbortFlag)
        SendRequest(c, 0);
}

void LinkRequests::AbortDataRetreiveButtonClick()
{
    if (!m_session.OnLine)
        return;
    SendLogIn(0);
    m_session.AbortFlag = true;
}

void LinkRequests::RetrievalEnded()
{
    if (!m_session.LoggedOn)
        return;
    // The line carries the log-out unless the port is gone or the last
    // command was never acknowledged (ack time-out, no response).
    const bool lineUp = m_session.OnLine && m_session.LinkState != 1 && m_session.LinkState != 2;
    if (lineUp)
        SendLogIn(0);
    m_session.LoggedOn = false;
}

void LinkRequests::LinkClosed()
{
    m_session.LoggedOn = false;
    m_unanswered.clear();
}

void LinkRequests::logOutAtEnd()
{
    if (!m_session.AbortFlag)
        SendLogIn(0);
}

void LinkRequests::SensorConfigurationLoop(bool allLoops, bool allSensors)
{
    sensorLoop(7, allLoops, allSensors, true);
}

void LinkRequests::SensorValuesLoop(bool allLoops, bool allSensors)
{
    sensorLoop(24, allLoops, allSensors, false);
}

void LinkRequests::sensorLoop(int c, bool allLoops, bool allSensors, bool zoneRequests)
{
    LinkSession &s = m_session;
    s.LoopTo = qMin(s.LoopTo, s.LoopCount);
    s.SensorTo = qMin(s.SensorTo, s.SensorsPerLoop);
    if (allLoops) {
        s.LoopFrom = 1;
        s.LoopTo = s.LoopCount;
    }
    if (allSensors) {
        s.SensorFrom = 1;
        s.SensorTo = s.SensorsPerLoop;
    }
    for (int loop = s.LoopFrom; loop <= s.LoopTo; ++loop) {
        for (int sensor = s.SensorFrom; sensor <= s.SensorTo; ++sensor) {
            // Variant 2 panels have no sensors 126 and 127.
            const bool skipped = s.PanelVariant == 2 && (sensor == 126 || sensor == 127);
            if (!skipped) {
                if (s.AbortFlag)
                    return;
                SendRequest(c, quint8(loop), quint8(sensor));
            }
            if (zoneRequests && m_zoneMark.VirtualSubAddress != 0) {
                if (s.AbortFlag)
                    return;
                SendRequest(8, m_zoneMark.Zone);
            }
        }
    }
    logOutAtEnd();
}

void LinkRequests::numberedLoop(int c, int from, int to)
{
    for (int n = from; n <= to; ++n) {
        if (m_session.AbortFlag)
            return;
        SendRequest(c, quint8(n));
    }
    logOutAtEnd();
}

void LinkRequests::LogicLoop()
{
    for (int n = 1; n <= m_session.LogicCount; ++n) {
        if (m_session.AbortFlag)
            return;
        SendRequest(13, hi(n), lo(n));
    }
    logOutAtEnd();
}

void LinkRequests::rangeLoop(int c, int limit, bool allRange, bool inputs)
{
    LinkSession &s = m_session;
    if (s.RangeFrom > limit) {
        platform::showMessage(m_view.dialogParent(), platform::MessageType::Plain,
                              tr("Selection out of range.") + QStringLiteral("\n\r")
                                  + (inputs ? tr("Maximum Inputs ") : tr("Maximum Outputs "))
                                  + QString::number(limit));
        logOutAtEnd();
        return;
    }
    if (allRange) {
        s.RangeFrom = 1;
        s.RangeTo = limit;
    }
    if (s.RangeTo > limit)
        s.RangeTo = limit;
    if (s.RangeTo < s.RangeFrom) {
        logOutAtEnd();
        return;
    }
    for (int n = s.RangeFrom; n <= s.RangeTo; ++n) {
        if (s.AbortFlag)
            return;
        SendRequest(c, hi(n), lo(n));
    }
    logOutAtEnd();
}

void LinkRequests::SystemZonesLoop()
{
    for (int zone = m_session.SystemZoneFrom; zone <= m_session.SystemZoneTo; ++zone) {
        if (m_session.AbortFlag)
            return;
        SendRequest(78, 6, hi(zone), lo(zone));
    }
    logOutAtEnd();
}

void LinkRequests::LonDevicesLoop()
{
    numberedLoop(m_session.HostVersionMajor < 7 ? 71 : 74, 1, 32);
}

void LinkRequests::PagerLoop()
{
    numberedLoop(76, 1, m_session.HostVersionMajor <= 8 ? 255 : 32);
}

void LinkRequests::EventsLoop()
{
    if (m_session.AbortFlag)
        return;
    const int missingBefore = m_missingReplies;
    SendRequest(EventReplyCode, 0, 1, 0); // first record
    const RecordReader reply = RecordReader::receive(m_session);
    // The number of stored events is in the first record's reply; without
    // that reply there is nothing to count.
    int count = 0;
    if (m_missingReplies == missingBefore && reply.code() == EventReplyCode)
        count = qMin<int>(reply.Be16(11), m_session.EventCapacity);
    for (int requested = 1; requested < count; ++requested) {
        if (m_session.AbortFlag)
            return;
        SendRequest(EventReplyCode, reply.p(0), reply.p(1), 2); // next record
    }
    logOutAtEnd();
}
