// Dial, Hangup, Dialback, Alarm reporting, Close communication and the
// exchange timers, against the recording library and view.
#include "LinkFakes.h"

#include <DialogSeam.h>

#include <QTest>

// Qt Test cases that drive the session-control handlers of a LinkHarness and check what they
// record: library calls in api.calls, view steps, status texts, menu and timer states, indicator
// colours and session fields. Each test builds a fresh harness, presets session fields or fake
// results, calls one handler, then compares the recorded lists in order. Data-driven tests pair a
// _data slot with columns fetched by QFETCH. Message boxes are captured by a ScriptedAnswerer.
// Where a handler waits, the test queues the event that ends the wait (a zero-delay single shot or
// a posted window message) before calling it, so that event is handled during the wait.
class TestSessionControl : public QObject
{
    Q_OBJECT

private slots:
    void dial_data();
    void dial();
    void alarmReporting_data();
    void alarmReporting();
    void leavingAlarmReporting();
    void closeCommunication();
    void closeDuringLoopEndsIt();
    void hangup_data();
    void hangup();
    void dialback();
    void timerExpiries();
};

// View steps expected in this order whenever the session is reset: alarm reporting entry records
// exactly these, close communication records them after clearEmulationActive, and an on-line
// hangup records them first.
static const QStringList resetSteps{"stopEmulationIfActive", "closeSitePanelViews", "clearRetrievalSelectors",
                                    "resetProcRunLed", "clearEmulatedFront"};

// A direct link adds SendInitializationRequest between CurrentWindow and EnableWatchDogs, a modem
// call leaves it out, and a rejected dialog still records CurrentWindow but nothing after it.
void TestSessionControl::dial_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("byModem");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("direct link") << int(QDialog::Accepted) << false
                                 << QStringList{"CurrentWindow(W)", "SendInitializationRequest", "EnableWatchDogs"};
    QTest::newRow("modem call") << int(QDialog::Accepted) << true << QStringList{"CurrentWindow(W)", "EnableWatchDogs"};
    QTest::newRow("cancelled still names the main window") << int(QDialog::Rejected) << false
                                                           << QStringList{"CurrentWindow(W)"};
}

void TestSessionControl::dial()
{
    QFETCH(int, result);
    QFETCH(bool, byModem);
    QFETCH(QStringList, calls);
    LinkHarness h;
    h.view.connectResult = result;
    // Runs while the connect dialog is shown, so ConnectedByModem is set before the code after the
    // dialog reads it, and MainWindowHandle must already hold the window handle by then.
    h.view.onConnectDialog = [&] {
        h.session.ConnectedByModem = byModem;
        QCOMPARE(h.session.MainWindowHandle, h.window.windowHandle());
    };
    h.control.Dial1Click();
    QCOMPARE(h.view.steps, QStringList{"TDlgConnect"});
    // replaceInStrings rewrites the fetched list in place, so with a window handle of 42 the
    // expected entry "CurrentWindow(W)" becomes "CurrentWindow(42)".
    QCOMPARE(h.api.calls, calls.replaceInStrings("(W)", "(" + QString::number(h.window.windowHandle()) + ")"));
}

void TestSessionControl::alarmReporting_data()
{
    QTest::addColumn<QStringList>("settings"); // port, baud, data bits, stop bits, parity, own node id
    QTest::addColumn<int>("ownNodeResult");
    QTest::addColumn<int>("openResult");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<QString>("message");

    // Calls expected, in this order, after the node id is accepted and the port opens.
    const QStringList started{"SetModemEscSequence(+++)", "SetModemHangUpCmd(ATH0)", "CurrentWindow(W)",
                              "DisableWatchDogs", "CheckForModem"};
    // The parity text maps to the last OpenComPort argument: Even 2, Odd 1, Mark 3, Space 4.
    // OwnNodeID gets 0, 0 and the node id, so "3" gives OwnNodeID(0,0,3).
    QTest::newRow("even parity") << QStringList{"2", "19200", "7", "2", "Even", "3"} << 1 << 1
                                 << (QStringList{"OwnNodeID(0,0,3)", "OpenComPort(2,19200,7,2,2)"} + started) << true << "";
    QTest::newRow("odd") << QStringList{"1", "9600", "8", "1", "Odd", "1"} << 1 << 1
                         << (QStringList{"OwnNodeID(0,0,1)", "OpenComPort(1,9600,8,1,1)"} + started) << true << "";
    QTest::newRow("mark") << QStringList{"1", "9600", "8", "1", "Mark", "1"} << 1 << 1
                          << (QStringList{"OwnNodeID(0,0,1)", "OpenComPort(1,9600,8,1,3)"} + started) << true << "";
    QTest::newRow("space") << QStringList{"1", "9600", "8", "1", "Space", "1"} << 1 << 1
                           << (QStringList{"OwnNodeID(0,0,1)", "OpenComPort(1,9600,8,1,4)"} + started) << true << "";
    // The parity match is case-sensitive: lower-case "even" falls through to 0.
    QTest::newRow("any other parity text is none") << QStringList{"1", "9600", "8", "1", "even", "1"} << 1 << 1
                                                   << (QStringList{"OwnNodeID(0,0,1)", "OpenComPort(1,9600,8,1,0)"} + started)
                                                   << true << "";
    // A field that does not parse as a number stops before any library call, leaves the mode off
    // and shows no message.
    QTest::newRow("own node id not a number") << QStringList{"1", "9600", "8", "1", "None", "3x"} << 1 << 1
                                              << QStringList() << false << "";
    QTest::newRow("port not a number") << QStringList{"COM1", "9600", "8", "1", "None", "3"} << 1 << 1
                                       << QStringList() << false << "";
    QTest::newRow("empty baud rate") << QStringList{"1", "", "8", "1", "None", "3"} << 1 << 1
                                     << QStringList() << false << "";
    // OwnNodeID returning 0 stops before the port is opened and reports through an information
    // box.
    QTest::newRow("own node id refused") << QStringList{"1", "9600", "8", "1", "None", "0"} << 0 << 1
                                         << QStringList{"OwnNodeID(0,0,0)"} << false << "Exception: Invalid own node id.";
    // A failed open names the port number from the settings in its message.
    QTest::newRow("port does not open") << QStringList{"12", "9600", "8", "1", "None", "3"} << 1 << 0
                                        << QStringList{"OwnNodeID(0,0,3)", "OpenComPort(12,9600,8,1,0)"} << false
                                        << "Exception: Unable to open Com:12";
}

void TestSessionControl::alarmReporting()
{
    QFETCH(QStringList, settings);
    QFETCH(int, ownNodeResult);
    QFETCH(int, openResult);
    QFETCH(QStringList, calls);
    QFETCH(bool, mode);
    QFETCH(QString, message);
    platform::ScriptedAnswerer answerer;
    LinkHarness h;
    // Preset to a non-zero value so the check below can see it reset to 0 whenever any library
    // call was made.
    h.session.NetworkMode = 2;
    h.view.settings = {settings[0], settings[1], settings[2], settings[3], settings[4], settings[5]};
    h.api.ownNodeIdResult = quint8(ownNodeResult);
    h.api.openComPortResult = quint8(openResult);
    h.control.Alarmreporting1Click();
    QCOMPARE(h.api.calls, calls.replaceInStrings("(W)", "(" + QString::number(h.window.windowHandle()) + ")"));
    // The menu item is checked on entry, before settings are parsed, so even failing rows leave it
    // checked.
    QVERIFY(h.view.isMenuChecked(LinkMenuCommand::Alarmreporting1)); // checked whatever follows
    QCOMPARE(h.session.AlarmReportingMode, mode);
    // The reset steps are recorded in every row, including those that fail parsing.
    QCOMPARE(h.view.steps, resetSteps);
    // The status text appears only when the port opened and modem checking started.
    QCOMPARE(h.view.statusTexts, mode ? QStringList{"CHECKING FOR MODEM..."} : QStringList());
    if (!calls.isEmpty())
        QCOMPARE(int(h.session.NetworkMode), 0);
    if (message.isEmpty()) {
        QVERIFY(answerer.messages().isEmpty());
    } else {
        QCOMPARE(answerer.messages().size(), 1);
        QCOMPARE(answerer.messages().at(0).type, platform::MessageType::Information);
        QCOMPARE(answerer.messages().at(0).text, message);
    }
}

// Clicking while the item is checked only leaves the mode: no library calls and no reset steps.
void TestSessionControl::leavingAlarmReporting()
{
    LinkHarness h;
    h.view.setMenuChecked(LinkMenuCommand::Alarmreporting1, true);
    h.session.AlarmReportingMode = true;
    h.control.Alarmreporting1Click();
    QVERIFY(!h.view.isMenuChecked(LinkMenuCommand::Alarmreporting1));
    QVERIFY(!h.session.AlarmReportingMode);
    QVERIFY(h.api.calls.isEmpty()); // the port stays open
    QVERIFY(h.view.steps.isEmpty());
}

// Starts from an open session with alarm reporting on and the reply timer running, then checks
// that one close undoes all of it.
void TestSessionControl::closeCommunication()
{
    LinkHarness h;
    h.session.LinkSiteKey = "12345";
    h.session.AlarmReportingMode = true;
    h.session.LinkState = 1;
    h.view.setMenuChecked(LinkMenuCommand::Alarmreporting1, true);
    h.view.startTimer(LinkTimer::ReplyTimeOutTimer);
    h.control.CloseCommunication1Click();
    QCOMPARE(h.api.calls, QStringList{"CloseComPort"});
    QVERIFY(h.session.AbortFlag);
    QCOMPARE(h.session.LinkState, 3);
    QVERIFY(!h.session.AlarmReportingMode);
    QCOMPARE(h.session.LinkSiteKey, QByteArray("none"));
    QCOMPARE(h.view.sessionButtons, QList<bool>{false});
    QCOMPARE(h.view.steps, QStringList{"clearEmulationActive"} + resetSteps);
    QCOMPARE(h.view.menuEnabled.value(LinkMenuCommand::Alarmreporting1), true);
    QCOMPARE(h.view.menuEnabled.value(LinkMenuCommand::Hangup1), false);
    QCOMPARE(h.view.menuEnabled.value(LinkMenuCommand::Dialback1), false);
    QVERIFY(!h.view.isMenuChecked(LinkMenuCommand::Alarmreporting1));
    QVERIFY(!h.view.timers[LinkTimer::ReplyTimeOutTimer]->isActive());
    // The six line and traffic indicators go grey (128,128,128); the shape status indicator is
    // never written.
    for (LinkIndicator i : {LinkIndicator::CTSLed, LinkIndicator::DCDLed, LinkIndicator::DSRLed, LinkIndicator::RILed,
                            LinkIndicator::RXLed, LinkIndicator::TXLed})
        QCOMPARE(h.view.indicators.value(i), QColor(128, 128, 128));
    QVERIFY(!h.view.indicators.contains(LinkIndicator::ShapeStatusLed));
}

// A close issued while the zone loop waits must end the loop at once rather than let it run on or
// trip the watchdog.
void TestSessionControl::closeDuringLoopEndsIt()
{
    LinkHarness h;
    h.session.FirstZone = 1;
    h.session.LastZone = 9;
    // Byte 3 of each command is the zone: in "05880102" it is 0x02, so the close is queued as zone
    // 2 is requested.
    h.api.panel = [&](const QByteArray &command) {
        if (quint8(command.at(3)) == 2) // the operator closes while zone 2 waits
            QTimer::singleShot(0, [&] { h.control.CloseCommunication1Click(); });
        return FakeKxLink::defaultAnswer(command);
    };
    h.requests.ZoneConfigurationLoop();
    QVERIFY(!h.watchdogFired);
    // Only zones 1 and 2 are sent out of the 1..9 range.
    QCOMPARE(h.api.commandHex(), QStringList({"05880101", "05880102"}));
    QCOMPARE(h.api.calls.count("CloseComPort"), 1);
    QCOMPARE(h.session.LinkSiteKey, QByteArray("none"));
}

void TestSessionControl::hangup_data()
{
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("alarmReporting");
    QTest::addColumn<QString>("ending");    // what ends the wait: "carrier", "close", "abort", "none" (carrier down)
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("on line, carrier drops") << true << false << "carrier"
                                            << QStringList{"DisableWatchDogs", "HangUpModem", "CloseComPort"};
    // Alarm reporting keeps the port open when the carrier drops, but a close during the wait
    // still closes it, as the row below expects.
    QTest::newRow("on line in alarm reporting: the port stays open") << true << true << "carrier"
                                                                     << QStringList{"DisableWatchDogs", "HangUpModem"};
    QTest::newRow("not on line, carrier down") << false << false << "none" << QStringList{"CloseComPort"};
    QTest::newRow("not on line, carrier up, then drops") << false << false << "carrier" << QStringList{"CloseComPort"};
    QTest::newRow("closed while waiting") << true << false << "close"
                                          << QStringList{"DisableWatchDogs", "HangUpModem", "CloseComPort"};
    QTest::newRow("closed while waiting in alarm reporting") << true << true << "close"
                                                             << QStringList{"DisableWatchDogs", "HangUpModem", "CloseComPort"};
    // An abort (no response, a retrieval's end) does not end the wait: the
    // carrier does.
    QTest::newRow("abort raised while waiting, then the carrier drops")
        << true << false << "abort" << QStringList{"DisableWatchDogs", "HangUpModem", "CloseComPort"};
}

void TestSessionControl::hangup()
{
    QFETCH(bool, onLine);
    QFETCH(bool, alarmReporting);
    QFETCH(QString, ending);
    QFETCH(QStringList, calls);
    LinkHarness h;
    h.session.OnLine = onLine;
    h.session.AlarmReportingMode = alarmReporting;
    // Every row but "none" starts with the carrier up, so Hangup1Click has to wait for something
    // to end it.
    h.session.CarrierUp = ending != "none";
    // The posted WM_USER + 0x05 message is queued before Hangup1Click and handled during its wait;
    // the check below shows it leaves CarrierUp false.
    if (ending == "carrier")
        platform::postMessage(h.window.windowHandle(), platform::WM_USER + 0x05, 0, QByteArray::fromHex("000000000000"));
    else if (ending == "close")
        QTimer::singleShot(0, [&] { h.control.CloseCommunication1Click(); });
    else if (ending == "abort")
        QTimer::singleShot(0, [&] {
            // Nested single shots set the abort flag in one event and post the carrier message
            // only in a later one, so the wait must survive the abort alone.
            h.session.AbortFlag = true;
            QTimer::singleShot(0, [&] {
                platform::postMessage(h.window.windowHandle(), platform::WM_USER + 0x05, 0,
                                      QByteArray::fromHex("000000000000"));
            });
        });
    h.control.Hangup1Click();
    QVERIFY(!h.watchdogFired);
    // CarrierUp stays true only when a close ended the wait, since no carrier message was handled.
    QCOMPARE(h.session.CarrierUp, ending == "close");
    QCOMPARE(h.api.calls, calls);
    // Only an on-line hangup shows the disconnect text, disables the session buttons and resets
    // the session before the remaining steps.
    if (onLine) {
        QCOMPARE(h.view.statusTexts.first(), QString("DISCONNECTING..."));
        QCOMPARE(h.view.sessionButtons.first(), false);
        QCOMPARE(h.view.steps.mid(0, 5), resetSteps);
    }
}

void TestSessionControl::dialback()
{
    LinkHarness h;
    // Dial-back disables the session buttons once and opens its dialog without touching the link
    // library.
    h.control.Dialback1Click();
    QCOMPARE(h.view.sessionButtons, QList<bool>{false});
    QCOMPARE(h.view.steps, QStringList{"TDlgDialBack"});
    QVERIFY(h.api.calls.isEmpty());
}

void TestSessionControl::timerExpiries()
{
    LinkHarness h;
    // Both expiries share one harness, so the reply timeout below runs with AbortFlag already set
    // by the ack timeout.
    h.session.WaitingForAck = true;
    h.view.startTimer(LinkTimer::AckNTimeOutTimer);
    // An ack timeout reports its text, stops waiting, raises the abort flag and stops its own
    // timer.
    h.control.AckNTimeOutTimerTimer();
    QCOMPARE(h.view.diag(), QString("ACK TIMED OUT"));
    QVERIFY(!h.session.WaitingForAck);
    QVERIFY(h.session.AbortFlag);
    QVERIFY(!h.view.timers[LinkTimer::AckNTimeOutTimer]->isActive());

    h.session.LinkState = 3;
    h.view.startTimer(LinkTimer::ReplyTimeOutTimer);
    // A reply timeout moves LinkState from 3 to 4, asks for a retry and stops its own timer.
    h.control.ReplyTimeOutTimerTimer();
    QCOMPARE(h.session.LinkState, 4);
    QVERIFY(h.session.RetryFlag);
    QVERIFY(!h.view.timers[LinkTimer::ReplyTimeOutTimer]->isActive());
}

QTEST_MAIN(TestSessionControl)
#include "tst_sessioncontrol.moc"
