// The main window's handling of the library's messages: buffer copies,
// decoder dispatch, link states, line signals, modem lines, link ready.
#include "LinkFakes.h"

#include <DialogSeam.h>

#include <QTest>

using platform::WM_USER;

// Qt Test cases for the main window's message handler, run through LinkHarness. Each case builds a
// fresh harness and delivers one or more WM_USER-based messages, each with a payload. It then
// checks the session fields and what the fake view recorded: status, diag, indicator and menu
// changes. It also checks the fake decoders' call list and the scripted message boxes. Each *_data
// slot feeds rows to the slot of the same name without the suffix.
class TestLinkDispatch : public QObject
{
    Q_OBJECT

private slots:
    void replyCopy_data();
    void replyCopy();
    void displayCopy_data();
    void displayCopy();
    void replyDecoders_data();
    void replyDecoders();
    void replyTrivialFields();
    void replyErrorsAreDropped();
    void unsolicited_data();
    void unsolicited();
    void unsolicitedErrorIsReported();
    void accessCodeAnswers_data();
    void accessCodeAnswers();
    void linkStates_data();
    void linkStates();
    void lineSignals_data();
    void lineSignals();
    void offlineShownAgain();
    void closedPortStaysGrey_data();
    void closedPortStaysGrey();
    void siteKeyInCodePage1252();
    void modemLines_data();
    void modemLines();
    void modemCheck_data();
    void modemCheck();
    void linkReady_data();
    void linkReady();
    void scopeTraces_data();
    void scopeTraces();
    void postedMessagesInOrder();
};

// Copies the whole fixed-size receive buffer, not just the used part, so a case can compare the
// expected prefix and also check that every byte after it is still zero.
static QByteArray receiveBuffer(const LinkSession &s)
{
    return QByteArray(reinterpret_cast<const char *>(s.ReceiveBuffer.data()), LinkSession::ReceiveBufferSize);
}

// Same as receiveBuffer, over the display buffer of LinkSession::DisplayBufferSize bytes.
static QByteArray displayBuffer(const LinkSession &s)
{
    return QByteArray(reinterpret_cast<const char *>(s.DisplayBuffer.data()), LinkSession::DisplayBufferSize);
}

// A record is node, code, length, payload. A reply (WM_USER + 0x0D) puts node and code in bytes 0
// and 1 and the payload from byte 2, dropping the length byte. Only the payload bytes the record
// really holds are written. Example: 05 07 04 11223344 leaves 05 07 11 22 33 44 in the buffer.
void TestLinkDispatch::replyCopy_data()
{
    QTest::addColumn<QByteArray>("earlier");   // record handled first
    QTest::addColumn<QByteArray>("record");    // record under test
    QTest::addColumn<QByteArray>("expected");  // receive buffer from byte 0

    const QByteArray earlier = QByteArray::fromHex("05070411223344");
    // With a zero length only bytes 0 and 1 change; 11223344 from the earlier record stays.
    QTest::newRow("payload 0 copies node and code only")
        << earlier << QByteArray::fromHex("060e00") << QByteArray::fromHex("060e11223344");
    QTest::newRow("shorter payload keeps the earlier tail")
        << earlier << QByteArray::fromHex("060902aabb") << QByteArray::fromHex("0609aabb3344");
    // The length byte says ff but only aa follows, so byte 2 alone is overwritten and 223344
    // stays.
    QTest::newRow("length byte claims more than the record carries")
        << earlier << QByteArray::fromHex("060cffaa") << QByteArray::fromHex("060caa223344");
    // Two bytes hold no length byte, so the buffer keeps 05 07 and the rest from the earlier
    // record.
    QTest::newRow("record of two bytes is not a record")
        << earlier << QByteArray::fromHex("0609") << QByteArray::fromHex("050711223344");
    // Node, code and 255 payload bytes make 257 bytes from byte 0.
    QTest::newRow("longest payload fills the buffer")
        << earlier << (QByteArray::fromHex("010aff") + QByteArray(255, '\x5a'))
        << (QByteArray::fromHex("010a") + QByteArray(255, '\x5a'));
}

void TestLinkDispatch::replyCopy()
{
    QFETCH(QByteArray, earlier);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    LinkHarness h;
    // Both records go to the same harness, so the second one lands on what the first one left.
    h.deliver(WM_USER + 0x0D, 0, earlier);
    h.deliver(WM_USER + 0x0D, 0, record);
    const QByteArray buffer = receiveBuffer(h.session);
    QCOMPARE(buffer.left(expected.size()), expected);
    // The harness starts with a zeroed buffer; no byte past the expected prefix may have been
    // written.
    QCOMPARE(buffer.mid(expected.size()), QByteArray(LinkSession::ReceiveBufferSize - expected.size(), '\0'));
}

// Display records (WM_USER + 0x0C, code 0x27) put node at byte 4, code at byte 5 and payload from
// byte 6. DisplayLength is 9 plus the payload bytes actually copied: 2 gives 11, 0 gives 9, ff
// claimed with one byte present gives 10, and 255 gives 264.
void TestLinkDispatch::displayCopy_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("expected");  // display buffer from byte 0
    QTest::addColumn<int>("displayLength");

    // an earlier display record 02 27 03 414243 is there first
    QTest::newRow("display record") << QByteArray::fromHex("0327021b48")
                                    << QByteArray::fromHex("00000000" "0327" "1b4843") << 11;
    // Nothing is copied after the code, so 414243 from the earlier record stays.
    QTest::newRow("empty display record") << QByteArray::fromHex("032700")
                                          << QByteArray::fromHex("00000000" "0327" "414243") << 9;
    QTest::newRow("length byte claims more") << QByteArray::fromHex("0327ff58")
                                             << QByteArray::fromHex("00000000" "0327" "584243") << 10;
    QTest::newRow("longest display record") << (QByteArray::fromHex("0327ff") + QByteArray(255, 'z'))
                                            << (QByteArray::fromHex("000000000327") + QByteArray(255, 'z')) << 264;
}

void TestLinkDispatch::displayCopy()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    QFETCH(int, displayLength);
    LinkHarness h;
    h.deliver(WM_USER + 0x0C, 0, QByteArray::fromHex("022703414243"));
    h.deliver(WM_USER + 0x0C, 0, record);
    const QByteArray buffer = displayBuffer(h.session);
    QCOMPARE(buffer.left(expected.size()), expected);
    QCOMPARE(buffer.mid(expected.size()), QByteArray(LinkSession::DisplayBufferSize - expected.size(), '\0'));
    QCOMPARE(h.session.DisplayLength, displayLength);
    // Display records leave the receive buffer all zero.
    QCOMPARE(receiveBuffer(h.session), QByteArray(LinkSession::ReceiveBufferSize, '\0'));
}

// The code byte (second byte) picks the decoder. For codes 7, 8, 24 and 25 the view's infoIndex
// also chooses between two decoders. ZoneTestCollector's bracket holds the code in decimal.
// PanelLimits(3) matches the length byte 03 of its record.
void TestLinkDispatch::replyDecoders_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("infoIndex");
    QTest::addColumn<QString>("decoder");   // empty: no decoder

    QTest::newRow("6 panel limits with n") << QByteArray::fromHex("0506030a0b0c") << 1 << "PanelLimits(3)";
    QTest::newRow("7 sensor kind") << QByteArray::fromHex("05070100") << 0 << "SensorConfiguration";
    QTest::newRow("7 zone test kind") << QByteArray::fromHex("05070100") << 16 << "ZoneTestCollector(7)";
    QTest::newRow("8 sensor kind") << QByteArray::fromHex("05080100") << 0 << "SensorVirtualAddress";
    QTest::newRow("8 zone kind") << QByteArray::fromHex("05080100") << 1 << "ZoneConfiguration";
    QTest::newRow("9") << QByteArray::fromHex("05090100") << 2 << "AreaConfiguration";
    QTest::newRow("10") << QByteArray::fromHex("050a0100") << 3 << "LoopConfiguration";
    QTest::newRow("11") << QByteArray::fromHex("050b0100") << 4 << "InputConfiguration";
    QTest::newRow("12") << QByteArray::fromHex("050c0100") << 5 << "OutputConfiguration";
    QTest::newRow("13") << QByteArray::fromHex("050d0100") << 6 << "LogicConfiguration";
    QTest::newRow("24 sensor values kind") << QByteArray::fromHex("05180100") << 7 << "SensorValues";
    QTest::newRow("24 other kind") << QByteArray::fromHex("05180100") << 0 << "ZoneTestCollector(24)";
    QTest::newRow("25 zone status kind") << QByteArray::fromHex("05190100") << 8 << "ZoneStatus";
    QTest::newRow("25 other kind") << QByteArray::fromHex("05190100") << 16 << "ZoneTestCollector(25)";
    QTest::newRow("26") << QByteArray::fromHex("051a0100") << 9 << "AreaStatus";
    QTest::newRow("27") << QByteArray::fromHex("051b0100") << 13 << "EventRecord";
    QTest::newRow("30") << QByteArray::fromHex("051e0100") << 10 << "LoopStatus";
    QTest::newRow("31") << QByteArray::fromHex("051f0100") << 11 << "InputStatus";
    QTest::newRow("34") << QByteArray::fromHex("05220100") << 12 << "OutputStatus";
    QTest::newRow("37") << QByteArray::fromHex("05250100") << 1 << "HostVersion";
    QTest::newRow("46") << QByteArray::fromHex("052e0100") << 16 << "ZoneTestCollector(46)";
    QTest::newRow("54 reply") << QByteArray::fromHex("05360100") << 1 << "LedStates";
    QTest::newRow("71") << QByteArray::fromHex("05470100") << 14 << "LonDevice";
    QTest::newRow("74") << QByteArray::fromHex("054a0100") << 14 << "LonDevice";
    QTest::newRow("76") << QByteArray::fromHex("054c0100") << 15 << "PagerRecord";
    QTest::newRow("78") << QByteArray::fromHex("054e0100") << 17 << "SystemZoneRecord";
    // Codes with no decoder still refresh the status, which replyDecoders checks for every row.
    QTest::newRow("14 has no decoder") << QByteArray::fromHex("050e0100") << 1 << "";
    QTest::newRow("28 as a reply has no decoder") << QByteArray::fromHex("051c0100") << 1 << "";
    QTest::newRow("255 has no decoder") << QByteArray::fromHex("05ff0100") << 1 << "";
}

void TestLinkDispatch::replyDecoders()
{
    QFETCH(QByteArray, record);
    QFETCH(int, infoIndex);
    QFETCH(QString, decoder);
    LinkHarness h;
    h.session.LinkSiteKey = "12345";
    h.view.infoIndex = infoIndex;
    QStringList seenStatus;
    // Takes a snapshot of the status texts at the moment the decoder runs; an empty snapshot shows
    // the decoder came before the status refresh.
    h.decoders.onCall = [&](const QString &) { seenStatus = h.view.statusTexts; };
    h.deliver(WM_USER + 0x0D, 0, record);
    // Exactly one decoder call per row, or none where the column is empty.
    QCOMPARE(h.decoders.called, decoder.isEmpty() ? QStringList() : QStringList{decoder});
    // the decoder runs on the copied record, before the status refresh
    QVERIFY(seenStatus.isEmpty());
    QCOMPARE(h.view.statusTexts, QStringList{"ON-LINE - 12345"});
}

void TestLinkDispatch::replyTrivialFields()
{
    LinkHarness h;
    // Code 0x15 (21) with length 01 copies only the 02, so PanelVariant is 2 and the trailing zero
    // bytes are ignored.
    h.deliver(WM_USER + 0x0D, 0, QByteArray::fromHex("051501020000"));
    QCOMPARE(int(h.session.PanelVariant), 2);
    // Code 0x24 (36) stores its payload byte in NetworkMode.
    h.deliver(WM_USER + 0x0D, 0, QByteArray::fromHex("05240103"));
    QCOMPARE(int(h.session.NetworkMode), 3);
    // an empty reply 21 takes the payload byte the previous record left
    h.deliver(WM_USER + 0x0D, 0, QByteArray::fromHex("051500"));
    // Receive buffer byte 2 still holds 03 from the 0x24 record.
    QCOMPARE(int(h.session.PanelVariant), 3);
    QVERIFY(h.decoders.called.isEmpty());
    // Each of the three replies refreshes the status once, and an empty site key shows as "none".
    QCOMPARE(h.view.statusTexts, QStringList({"ON-LINE - none", "ON-LINE - none", "ON-LINE - none"}));
}

// A decoder exception during a reply is dropped. No message box appears and the status is not
// refreshed, but the copy made before decoding stays.
void TestLinkDispatch::replyErrorsAreDropped()
{
    platform::ScriptedAnswerer answerer;
    LinkHarness h;
    h.view.setStatusBar("OFFLINE");
    h.decoders.throwing = true;
    h.deliver(WM_USER + 0x0D, 0, QByteArray::fromHex("05090107"));
    QCOMPARE(h.decoders.called, QStringList{"AreaConfiguration"});
    QCOMPARE(h.view.statusTexts, QStringList{"OFFLINE"});  // keeps its text
    QVERIFY(answerer.messages().isEmpty());                 // no message
    QCOMPARE(int(h.session.ReceiveBuffer[2]), 7);           // the copy happened

    h.decoders.throwing = false;
    // The next reply is handled normally, so the failure leaves no state behind.
    h.deliver(WM_USER + 0x0D, 0, QByteArray::fromHex("05090108"));
    QCOMPARE(h.view.statusBar(), QString("ON-LINE - none"));
}

// Unsolicited records (WM_USER + 0x0C) are copied into the receive buffer the same way as replies.
// Display stream 39 (0x27) is the exception: it leaves the receive buffer zero. Codes 27 and 35
// are dropped with no copy, decoder or status.
void TestLinkDispatch::unsolicited_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("decoders");
    QTest::addColumn<QStringList>("status");
    QTest::addColumn<QByteArray>("receivePrefix");

    QTest::newRow("28 alarm report") << QByteArray::fromHex("041c02aabb") << QStringList{"AlarmReport"}
                                     << QStringList{"ON-LINE - 12345"} << QByteArray::fromHex("041caabb");
    QTest::newRow("54 LED states") << QByteArray::fromHex("043601ff") << QStringList{"LedStates"}
                                   << QStringList{"ON-LINE - 12345"} << QByteArray::fromHex("0436ff");
    QTest::newRow("66 status after identification carries the new key")
        << QByteArray::fromHex("044203393939") << QStringList{"IdentifyCallingSite"}
        << QStringList{"ON-LINE - 999"} << QByteArray::fromHex("0442393939");
    QTest::newRow("39 display stream") << QByteArray::fromHex("04270141") << QStringList{"DisplayStream"}
                                       << QStringList{"ON-LINE - 12345"} << QByteArray();
    QTest::newRow("27 ignored entirely") << QByteArray::fromHex("041b03010203") << QStringList()
                                         << QStringList() << QByteArray();
    QTest::newRow("35 ignored entirely") << QByteArray::fromHex("04230111") << QStringList()
                                         << QStringList() << QByteArray();
}

void TestLinkDispatch::unsolicited()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, decoders);
    QFETCH(QStringList, status);
    QFETCH(QByteArray, receivePrefix);
    LinkHarness h;
    h.session.LinkSiteKey = "12345";
    // For every decoder but IdentifyCallingSite, the status was refreshed before the decoder ran.
    // For 66 the refresh follows the decoder, so the key it stores ("999", read from the payload's
    // first three bytes) appears in the status.
    h.decoders.onCall = [&](const QString &name) {
        QVERIFY(h.view.statusTexts.isEmpty() == (name == "IdentifyCallingSite"));
        if (name == "IdentifyCallingSite")
            h.session.LinkSiteKey = RecordReader::receive(h.session).bytes(0, 3);
    };
    h.deliver(WM_USER + 0x0C, 0, record);
    QCOMPARE(h.decoders.called, decoders);
    QCOMPARE(h.view.statusTexts, status);
    const QByteArray buffer = receiveBuffer(h.session);
    QCOMPARE(buffer.left(receivePrefix.size()), receivePrefix);
    QCOMPARE(buffer.mid(receivePrefix.size()), QByteArray(LinkSession::ReceiveBufferSize - receivePrefix.size(), '\0'));
}

// Unlike a reply, a failed decode of an unsolicited record shows one Error message reading
// "conversion error", and the status refresh after it is skipped.
void TestLinkDispatch::unsolicitedErrorIsReported()
{
    platform::ScriptedAnswerer answerer;
    LinkHarness h;
    h.decoders.throwing = true;
    h.deliver(WM_USER + 0x0C, 0, QByteArray::fromHex("044201aa"));
    // the rest of the handler is skipped: no status text after the failed identification
    QVERIFY(h.view.statusTexts.isEmpty());
    QCOMPARE(answerer.messages().size(), 1);
    QCOMPARE(answerer.messages().at(0).type, platform::MessageType::Error);
    QCOMPARE(answerer.messages().at(0).text, QString("conversion error"));
}

// Reply code 0x23 (35) carries one answer byte. 0x0e (14) warns, and 0x11 (17) warns and aborts
// unless RetrievalStarted is set. 0x2b (43) sets RetryFlag; any other value does nothing.
void TestLinkDispatch::accessCodeAnswers_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("retrievalStarted");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("abort");
    QTest::addColumn<bool>("retry");

    QTest::newRow("14 open memory lock") << QByteArray::fromHex("0523010e") << false << "Open Memory Lock" << false << false;
    QTest::newRow("17 refused before the retrieval") << QByteArray::fromHex("05230111") << false << "Invalid Access Code" << true << false;
    QTest::newRow("17 after the retrieval began is ignored") << QByteArray::fromHex("05230111") << true << "" << false << false;
    QTest::newRow("43 asks for the log-in again") << QByteArray::fromHex("0523012b") << false << "" << false << true;
    QTest::newRow("other answer") << QByteArray::fromHex("05230100") << false << "" << false << false;
}

void TestLinkDispatch::accessCodeAnswers()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, retrievalStarted);
    QFETCH(QString, warning);
    QFETCH(bool, abort);
    QFETCH(bool, retry);
    platform::ScriptedAnswerer answerer;
    LinkHarness h;
    h.session.RetrievalStarted = retrievalStarted;
    h.deliver(WM_USER + 0x0D, 0, record);
    QCOMPARE(h.session.AbortFlag, abort);
    QCOMPARE(h.session.RetryFlag, retry);
    if (warning.isEmpty()) {
        QVERIFY(answerer.messages().isEmpty());
    } else {
        QCOMPARE(answerer.messages().size(), 1);
        QCOMPARE(answerer.messages().at(0).type, platform::MessageType::Warning);
        QCOMPARE(answerer.messages().at(0).text, warning);
    }
    // The progress message is hidden exactly when the answer aborts.
    QCOMPARE(h.view.steps.contains("hideProgressMessage"), abort);
}

// WM_USER + 0x04 carries the link state in wParam. 1 sets WaitingForAck and 0 clears it but leaves
// the ack timer running. 2, 3 and 4 clear WaitingForAck and stop the timer. 2 also sets AbortFlag
// and replaces the status. A state outside these, such as 7, only updates LinkState.
void TestLinkDispatch::linkStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("waitingForAck");
    QTest::addColumn<QString>("diag");
    QTest::addColumn<bool>("ackTimerRunning");
    QTest::addColumn<bool>("abort");
    QTest::addColumn<QString>("status");

    // before each row: waiting for an ack with the ack timer running, diag "X", status "S"
    QTest::newRow("0 idle") << 0 << false << "IDLE" << true << false << "S";
    QTest::newRow("1 waiting") << 1 << true << "WAITING FOR ACK" << true << false << "S";
    QTest::newRow("2 no response") << 2 << false << "IDLE" << false << true << "NO RESPONCE FROM PANEL";
    QTest::newRow("3 acknowledged") << 3 << false << "IDLE" << false << false << "S";
    QTest::newRow("4 message received") << 4 << false << "MESSAGE RECEIVED" << false << false << "S";
    QTest::newRow("7 sets the state only") << 7 << true << "X" << true << false << "S";
}

void TestLinkDispatch::linkStates()
{
    QFETCH(int, state);
    QFETCH(bool, waitingForAck);
    QFETCH(QString, diag);
    QFETCH(bool, ackTimerRunning);
    QFETCH(bool, abort);
    QFETCH(QString, status);
    LinkHarness h;
    // Presets every field the handler may touch, so each row shows which ones a state changes.
    h.session.WaitingForAck = true;
    h.view.startTimer(LinkTimer::AckNTimeOutTimer);
    h.view.setDiagText("X");
    h.view.setStatusBar("S");
    h.deliver(WM_USER + 0x04, quintptr(state));
    QCOMPARE(h.session.LinkState, state);
    QCOMPARE(h.session.WaitingForAck, waitingForAck);
    QCOMPARE(h.view.diag(), diag);
    QCOMPARE(h.view.timers[LinkTimer::AckNTimeOutTimer]->isActive(), ackTimerRunning);
    QCOMPARE(h.session.AbortFlag, abort);
    QCOMPARE(h.view.statusBar(), status);
}

// Matches exact RGB values; any other colour comes back as QColor::name(), so a failing comparison
// still shows which colour was set.
static QString colourName(const QColor &c)
{
    if (c == QColor(255, 0, 0))
        return "red";
    if (c == QColor(0, 255, 0))
        return "green";
    if (c == QColor(128, 128, 128))
        return "grey";
    return c.name();
}

// A signal is active for any nonzero byte (0x80 and 0xff count). TX, RX and RI show red when
// active and green when not; CTS, DCD and DSR the reverse. CTS sets OnLine and DCD sets CarrierUp.
// The status LED is green with carrier and grey without, and "OFFLINE" is shown only when the
// carrier is down.
void TestLinkDispatch::lineSignals_data()
{
    QTest::addColumn<QByteArray>("record");  // TX RX CTS DCD DSR RI
    QTest::addColumn<QString>("colours");    // TX RX CTS DCD DSR RI status
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("carrierUp");
    QTest::addColumn<bool>("offline");

    QTest::newRow("all active") << QByteArray::fromHex("010101010101")
                                << "red red green green green red green" << true << true << false;
    QTest::newRow("all inactive") << QByteArray::fromHex("000000000000")
                                  << "green green red red red green grey" << false << false << true;
    QTest::newRow("CTS only") << QByteArray::fromHex("000001000000")
                              << "green green green red red green grey" << true << false << true;
    QTest::newRow("DCD 0x80 is active") << QByteArray::fromHex("000000800000")
                                        << "green green red green red green green" << false << true << false;
    QTest::newRow("TX and RI") << QByteArray::fromHex("ff00000000ff")
                               << "red green red red red red grey" << false << false << true;
    // Only TX 00 and RX 01 are posted; the four missing signals count as inactive.
    QTest::newRow("short record: missing signals inactive") << QByteArray::fromHex("0001")
                                                           << "green red red red red green grey" << false << false << true;
}

void TestLinkDispatch::lineSignals()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, colours);
    QFETCH(bool, onLine);
    QFETCH(bool, carrierUp);
    QFETCH(bool, offline);
    LinkHarness h;
    // Starts both flags at the opposite value, so the checks prove the handler assigned them.
    h.session.OnLine = !onLine;
    h.session.CarrierUp = !carrierUp;
    h.deliver(WM_USER + 0x05, 0, record);
    QStringList got;
    for (LinkIndicator i : {LinkIndicator::TXLed, LinkIndicator::RXLed, LinkIndicator::CTSLed, LinkIndicator::DCDLed,
                            LinkIndicator::DSRLed, LinkIndicator::RILed, LinkIndicator::ShapeStatusLed})
        got << colourName(h.view.indicators.value(i));
    QCOMPARE(got.join(' '), colours);
    QCOMPARE(h.session.OnLine, onLine);
    QCOMPARE(h.session.CarrierUp, carrierUp);
    QCOMPARE(h.view.statusTexts, offline ? QStringList{"OFFLINE"} : QStringList());
}

void TestLinkDispatch::offlineShownAgain()
{
    LinkHarness h;
    // Carrier down: "OFFLINE" is shown.
    h.deliver(WM_USER + 0x05, 0, QByteArray::fromHex("000000000000"));
    h.view.setStatusBar("NO RESPONCE FROM PANEL");
    h.deliver(WM_USER + 0x05, 0, QByteArray::fromHex("000000000000"));
    // "OFFLINE" is set again by the second carrier-down record after another text replaced it,
    // giving three texts.
    QCOMPARE(h.view.statusTexts, QStringList({"OFFLINE", "NO RESPONCE FROM PANEL", "OFFLINE"}));
}

void TestLinkDispatch::closedPortStaysGrey_data()
{
    // True runs CloseCommunication1Click before any record arrives; false leaves the port open
    // until the closing report.
    QTest::addColumn<bool>("closedByOperator");   // Close communication, or the port was lost
    QTest::addColumn<QByteArray>("before");       // a record posted while the port was still open

    QTest::newRow("close communication") << true << QByteArray::fromHex("010101010100");
    QTest::newRow("close communication, carrier down") << true << QByteArray::fromHex("000001000100");
    QTest::newRow("port lost") << false << QByteArray::fromHex("010001010100");
}

void TestLinkDispatch::closedPortStaysGrey()
{
    // The library's report of a closed port (all six inactive, WParam 1)
    // comes after whatever it posted before: the indicators end grey.
    QFETCH(bool, closedByOperator);
    QFETCH(QByteArray, before);
    LinkHarness h;
    h.session.CarrierUp = true;
    if (closedByOperator)
        h.control.CloseCommunication1Click();
    h.deliver(WM_USER + 0x05, 0, before);
    // Cleared so that only the closing report's status texts are counted.
    h.view.statusTexts.clear();
    h.deliver(WM_USER + 0x05, 1, QByteArray::fromHex("000000000000"));
    QStringList got;
    for (LinkIndicator i : {LinkIndicator::TXLed, LinkIndicator::RXLed, LinkIndicator::CTSLed, LinkIndicator::DCDLed,
                            LinkIndicator::DSRLed, LinkIndicator::RILed, LinkIndicator::ShapeStatusLed})
        got << colourName(h.view.indicators.value(i));
    QCOMPARE(got.join(' '), QString("grey grey grey grey grey grey grey"));
    QVERIFY(!h.session.OnLine);
    QVERIFY(!h.session.CarrierUp);
    QCOMPARE(h.view.statusTexts, QStringList{"OFFLINE"});
    // The next opening reports an open port again, in colours.
    h.deliver(WM_USER + 0x05, 0, QByteArray::fromHex("000001010100"));
    // Coloured again after the open report, so the grey from the closed port does not stick.
    QCOMPARE(colourName(h.view.indicators.value(LinkIndicator::CTSLed)), QString("green"));
    QCOMPARE(colourName(h.view.indicators.value(LinkIndicator::TXLed)), QString("green"));
}

void TestLinkDispatch::siteKeyInCodePage1252()
{
    // The site key is 8-bit text of the address book, code page 1252.
    LinkHarness h;
    h.session.LinkSiteKey = QByteArray("Caf\xe9 \x80\x9c", 7);
    // Code 0x0e has no decoder and only refreshes the status, which shows the key decoded as 1252:
    // e9 becomes é, 80 becomes € and 9c becomes œ.
    h.deliver(WM_USER + 0x0D, 0, QByteArray::fromHex("050e00"));
    QCOMPARE(h.view.statusBar(), QString::fromUtf8("ON-LINE - Caf\u00e9 \u20ac\u0153"));
}

// Modem text is a length byte followed by characters, cut to what was posted. In menus, 1 or 0
// means enabled or disabled, and "-" means the handler never set it. CONNECT enables Hangup1 and
// calls EnableWatchDogs only outside alarm reporting. NO CARRIER disables Hangup1 and Dialback1
// and enables Alarmreporting1.
void TestLinkDispatch::modemLines_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<QByteArray>("text");     // short text as posted
    QTest::addColumn<bool>("alarmReporting");
    QTest::addColumn<QStringList>("status");
    QTest::addColumn<QString>("menus");       // enables, in the order Hangup1 Dialback1 Alarmreporting1
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("BUSY") << 0x07 << QByteArray::fromHex("0442555359") << false << QStringList{"BUSY"} << "- - -" << QStringList();
    QTest::newRow("ERROR") << 0x07 << QByteArray::fromHex("054552524f52") << false << QStringList{"ERROR"} << "- - -" << QStringList();
    QTest::newRow("RING") << 0x07 << QByteArray::fromHex("0452494e47") << true << QStringList{"RING"} << "- - -" << QStringList();
    QTest::newRow("CONNECT outside alarm reporting") << 0x07 << QByteArray::fromHex("07434f4e4e454354") << false
                                                     << QStringList{"CONNECT"} << "1 - -" << QStringList{"EnableWatchDogs"};
    QTest::newRow("CONNECT in alarm reporting") << 0x07 << QByteArray::fromHex("07434f4e4e454354") << true
                                                << QStringList{"CONNECT"} << "1 - -" << QStringList();
    QTest::newRow("NO CARRIER") << 0x07 << QByteArray::fromHex("0a4e4f2043415252494552") << false
                                << QStringList{"NO CARRIER"} << "0 0 1" << QStringList();
    // OK, an empty text and no bytes all leave status, menus and calls untouched.
    QTest::newRow("OK changes nothing") << 0x07 << QByteArray::fromHex("024f4b") << false << QStringList() << "- - -" << QStringList();
    QTest::newRow("empty text changes nothing") << 0x07 << QByteArray::fromHex("00") << false << QStringList() << "- - -" << QStringList();
    QTest::newRow("no bytes at all") << 0x07 << QByteArray() << false << QStringList() << "- - -" << QStringList();
    // The length byte 0x20 claims 32 characters but only "NO" is posted. The status shows "NO" and
    // the menus change as for NO CARRIER.
    QTest::newRow("length byte claims more than posted") << 0x07 << QByteArray::fromHex("204e4f") << false
                                                         << QStringList{"NO"} << "0 0 1" << QStringList();
    // WM_USER + 0x06 carries modem text too, but the main window leaves it alone.
    QTest::newRow("modem echo is the connect dialog's") << 0x06 << QByteArray::fromHex("07434f4e4e454354") << false
                                                        << QStringList() << "- - -" << QStringList();
}

void TestLinkDispatch::modemLines()
{
    QFETCH(int, message);
    QFETCH(QByteArray, text);
    QFETCH(bool, alarmReporting);
    QFETCH(QStringList, status);
    QFETCH(QString, menus);
    QFETCH(QStringList, calls);
    LinkHarness h;
    h.session.AlarmReportingMode = alarmReporting;
    h.deliver(WM_USER + quint32(message), 0, text);
    QCOMPARE(h.view.statusTexts, status);
    QStringList got;
    // menuEnabled holds only the commands the handler set, which is what "-" marks.
    for (LinkMenuCommand c : {LinkMenuCommand::Hangup1, LinkMenuCommand::Dialback1, LinkMenuCommand::Alarmreporting1})
        got << (h.view.menuEnabled.contains(c) ? QString::number(int(h.view.menuEnabled[c])) : QString("-"));
    QCOMPARE(got.join(' '), menus);
    QCOMPARE(h.api.calls, calls);
}

// WM_USER + 0x09 passes its result as the fourth deliver argument. 0 shows "NO MODEM DETECTED". 1
// shows a plain "ON-LINE", without the site key, and sends the modem set-up string. Any other
// value does nothing.
void TestLinkDispatch::modemCheck_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("status");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("no modem") << 0 << QStringList{"NO MODEM DETECTED"} << QStringList();
    QTest::newRow("modem found") << 1 << QStringList{"ON-LINE"} << QStringList{"SendToModem(AT&F0L3\\N0)"};
    QTest::newRow("other value") << 2 << QStringList() << QStringList();
}

void TestLinkDispatch::modemCheck()
{
    QFETCH(int, result);
    QFETCH(QStringList, status);
    QFETCH(QStringList, calls);
    LinkHarness h;
    h.session.LinkSiteKey = "12345";
    // The result goes in the argument after the empty payload, not in wParam.
    h.deliver(WM_USER + 0x09, 0, QByteArray(), quintptr(result));
    QCOMPARE(h.view.statusTexts, status);
    QCOMPARE(h.api.calls, calls);
}

// WM_USER + 0x01 enables the session button once in every row. Outside alarm reporting, with a
// non-empty address book, it opens the site panel table and then refreshes the status. "Unknown"
// names a site the book gives no SiteName for. Alarm reporting or an empty book does nothing
// beyond the button.
void TestLinkDispatch::linkReady_data()
{
    QTest::addColumn<bool>("alarmReporting");
    QTest::addColumn<QList<QByteArray>>("sections");
    QTest::addColumn<QByteArray>("siteKey");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("status");

    const QList<QByteArray> book{"Index", "12345"};
    QTest::newRow("site of the link") << false << book << QByteArray("12345")
                                      << QStringList{"OpenSitePanelTable(Harbour)"} << QStringList{"ON-LINE - 12345"};
    QTest::newRow("section without SiteName") << false << book << QByteArray("777")
                                              << QStringList{"OpenSitePanelTable(Unknown)"} << QStringList{"ON-LINE - 777"};
    QTest::newRow("alarm reporting") << true << book << QByteArray("12345") << QStringList() << QStringList();
    QTest::newRow("empty address book") << false << QList<QByteArray>() << QByteArray("12345") << QStringList() << QStringList();
}

void TestLinkDispatch::linkReady()
{
    QFETCH(bool, alarmReporting);
    QFETCH(QList<QByteArray>, sections);
    QFETCH(QByteArray, siteKey);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, status);
    LinkHarness h;
    h.session.AlarmReportingMode = alarmReporting;
    h.session.LinkSiteKey = siteKey;
    h.view.sections = sections;
    // A link-ready message carries no payload.
    h.deliver(WM_USER + 0x01, 0);
    QCOMPARE(h.view.sessionButtons, QList<bool>{true});
    QCOMPARE(h.view.steps, steps);
    QCOMPARE(h.view.statusTexts, status);
}

// Message 0x00 traces received bytes and 0x03 sent ones. The byte count is the low 16 bits of
// wParam, cut to what was posted. Sent 9 with two bytes gives 2; received 50 with six bytes gives
// 3, and received 4 with two bytes gives 0. The trace always lists every posted byte in hex. While
// the scope is paused nothing is traced.
void TestLinkDispatch::scopeTraces_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<quint64>("wParam");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QStringList>("steps");

    const QByteArray rx = QByteArray::fromHex("aabbcc010203");
    QTest::newRow("received") << 0x00 << quint64(3) << rx << false << QStringList{"RX 3 aabbcc010203"};
    // 0x10003 masked to 16 bits is 3.
    QTest::newRow("received, count from the low 16 bits") << 0x00 << quint64(0x10003) << rx << false
                                                          << QStringList{"RX 3 aabbcc010203"};
    QTest::newRow("received, count cut to what was posted") << 0x00 << quint64(50) << rx << false
                                                            << QStringList{"RX 3 aabbcc010203"};
    QTest::newRow("received, header only") << 0x00 << quint64(4) << QByteArray::fromHex("aabb") << false
                                           << QStringList{"RX 0 aabb"};
    QTest::newRow("sent") << 0x03 << quint64(2) << QByteArray::fromHex("0102") << false << QStringList{"TX 2 0102"};
    QTest::newRow("sent, count cut") << 0x03 << quint64(9) << QByteArray::fromHex("0102") << false << QStringList{"TX 2 0102"};
    QTest::newRow("paused: nothing received") << 0x00 << quint64(3) << rx << true << QStringList();
    QTest::newRow("paused: nothing sent") << 0x03 << quint64(2) << QByteArray::fromHex("0102") << true << QStringList();
}

void TestLinkDispatch::scopeTraces()
{
    QFETCH(int, message);
    QFETCH(quint64, wParam);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, paused);
    QFETCH(QStringList, steps);
    LinkHarness h;
    h.view.scopePaused = paused;
    h.deliver(WM_USER + quint32(message), quintptr(wParam), bytes);
    QCOMPARE(h.view.steps, steps);
}

// Sends through platform::postMessage instead of deliver, so all four messages pass through the
// window's queue. QTRY waits up to 2000 ms for both 0x0D records to be decoded. The checks show
// posting order was kept: the last state 4, the diag texts in order, and byte 2 from the second
// record.
void TestLinkDispatch::postedMessagesInOrder()
{
    LinkHarness h;
    h.view.infoIndex = 1;
    const auto w = h.window.windowHandle();
    platform::postMessage(w, WM_USER + 0x04, 1, quintptr(0));
    platform::postMessage(w, WM_USER + 0x0D, 0, QByteArray::fromHex("05090101"));
    platform::postMessage(w, WM_USER + 0x04, 4, quintptr(0));
    platform::postMessage(w, WM_USER + 0x0D, 0, QByteArray::fromHex("05090102"));
    QTRY_COMPARE_WITH_TIMEOUT(h.decoders.called.size(), 2, 2000);
    QCOMPARE(h.session.LinkState, 4);
    QCOMPARE(h.view.diagTexts, QStringList({"WAITING FOR ACK", "MESSAGE RECEIVED"}));
    QCOMPARE(int(h.session.ReceiveBuffer[2]), 2);
}

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestLinkDispatch)
#include "tst_linkdispatch.moc"
