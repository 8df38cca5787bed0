// The Data Retrieve page and its workflow behind the real message dispatch
// and request loops, against an in-process panel: the selectors, the
// refusals before anything is sent, the sequence of requests of each kind,
// the version gate, abort, progress, and the saved file byte for byte.

#include "RetrievalFixtures.h"

#include "../link/LinkFakes.h"

#include <DataRetrievePage.h>
#include <DialogSeam.h>
#include <RetrievalFile.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace {

// Builds a panel record the way the fake link returns it. The order is node, reply code, the
// payload size, then the payload. For example, record(3, 6, kLimits) is the limits reply for panel
// 3.
QByteArray record(quint8 node, quint8 code, const QByteArray &payload)
{
    return bytesOf({node, code, int(payload.size())}) + payload;
}

// Panel limits, reply 6: 20 sensors a loop, 3 logic lines, 150 inputs,
// 2 outputs, 5 events, 2 loops, zones 1 to 3, 2 areas.
const QByteArray kLimits = QByteArray::fromHex("14" "00000000000000" "0003" "0096" "0002" "0005"
                                               "0000000000000000000000000000000000000000000000000000"
                                               "02" "01" "03" "02");
// Host version, reply 37: "8.37".
const QByteArray kHost837 = QByteArray::fromHex("0004382E3337");
// Host version reply with the same layout as kHost837. hostTooLowForTheKind swaps it in to get the
// LON refusal.
const QByteArray kHost500 = QByteArray::fromHex("0004352E3030");

// Connects a DataRetrievePage to the real dispatch, message window, request layer and session
// control, all over a fake link and view. A click on Retrieve therefore runs the whole exchange in
// process. Tests change the panel's behaviour by wrapping api.panel around the harness answerer.
struct PageHarness
{
    QTemporaryDir programDirectory;
    LinkSession session;
    EmulationState selection;
    FakeView view;
    FakeKxLink api;
    SensorZoneMark zoneMark;
    // The page's decoders are handed to the dispatch below, so replies reaching the window are
    // decoded into the page's grid.
    DataRetrievePage page{session, selection};
    LinkDispatch dispatch{session, view, api, page.linkDecoders()};
    LinkMessageWindow window{dispatch};
    LinkRequests requests{session, view, api, zoneMark};
    SessionControl control{session, view, api, requests};
    QStandardItemModel panels;
    // Records each message box and file dialog the page shows, and supplies scripted file names
    // for the save tests.
    platform::ScriptedAnswerer answers;
    // Filled by the progress hook, in the order the texts appear.
    QStringList progress;

    // Panel answers by request code; unknown codes get a one-byte reply.
    QByteArray host = kHost837;
    // Sent back as the one-byte answer to request 0x95. sensorRangeFollowsTheVariant sets it
    // before retrieving.
    quint8 variant = 0;
    // An optional per-test payload. When it is empty or returns nothing, the request payload is
    // echoed back instead.
    std::function<QByteArray(const QByteArray &command)> data;

    PageHarness()
    {
        // attach has to run before any retrieval. It gives the page the request layer, view, link,
        // zone mark and the temporary program directory.
        page.attach(requests, view, api, zoneMark, programDirectory.path());
        requests.gateReplies(dispatch);
        // The fake link and the view share the window's handle. This lets messages posted by the
        // fake or by a test reach the window that feeds the dispatch.
        api.window = window.windowHandle();
        view.handle = window.windowHandle();
        // These two connections let unanswered replies and unacknowledged requests repeat or end a
        // run. The retry, abort and late-reply tests depend on them.
        QObject::connect(view.timers[LinkTimer::ReplyTimeOutTimer], &QTimer::timeout,
                         [this] { control.ReplyTimeOutTimerTimer(); });
        QObject::connect(view.timers[LinkTimer::AckNTimeOutTimer], &QTimer::timeout,
                         [this] { control.AckNTimeOutTimerTimer(); });
        // The run starts on line. refusalsSendNothing clears this to get the one refusal that
        // shows no message.
        session.OnLine = true;
        session.LinkState = 4;
        // The site key reappears as "project12345" at the head of a saved file.
        session.LinkSiteKey = "12345";
        // Every range starts at its "All" extent, so a selector change is visible against it.
        session.LoopFrom = 1;
        session.LoopTo = 8;
        session.SensorFrom = 1;
        session.SensorTo = 128;
        session.RangeFrom = 1;
        session.RangeTo = 1000;
        session.SystemZoneFrom = 1;
        session.SystemZoneTo = 65535;
        // The main window appends the last two kinds.
        page.ComboBoxDataRetrieveInfo->addItem(QStringLiteral("Zone Test Results"));
        // These become kinds 16 and 17, the zone test and system zone kinds that
        // kindShowsItsSelectors checks.
        page.ComboBoxDataRetrieveInfo->addItem(QStringLiteral("System Zone Data"));

        // The first row, "3", is made current, so every command goes to node 3. "1/2" is used by
        // saveThroughTheDialog, where it yields PANEL1 and Repeater2.
        for (const char *address : {"3", "1/2", "12"})
            panels.appendRow(new QStandardItem(QString::fromLatin1(address)));
        page.DataRetreiveDBGrid->setModel(&panels);
        page.DataRetreiveDBGrid->setCurrentIndex(panels.index(0, 0));

        // Only the progress hook is set; the other hook members stay empty.
        DataRetrieveHooks hooks;
        hooks.setProgressText = [this](const QString &text) { progress << text; };
        page.setHooks(hooks);

        // Answers by the second byte of the command, the request code. The payload starts at byte
        // 3, after node, code and length.
        api.panel = [this](const QByteArray &command) -> PanelAnswer {
            const quint8 node = quint8(command.at(0));
            const quint8 code = quint8(command.at(1));
            const QByteArray payload = command.mid(3);
            switch (code) {
            // The log-in is accepted with reply 35 and a single zero byte. The refusal tests
            // answer 17 instead.
            case 1: return {true, record(node, 35, QByteArray(1, '\0'))};
            case 0x86: return {true, record(node, 6, kLimits)};
            case 0xA5: return {true, record(node, 37, host)};
            case 0x95: return {true, record(node, 21, QByteArray(1, char(variant)))};
            default: break;
            }
            const QByteArray reply = data ? data(command) : QByteArray();
            // Each reply code here is the request code minus 128: 0x86 gets 6, 0xA5 gets 37, 0x88
            // (zone) gets 8, 0x8C (output) gets 12. So "880102" for zone 2 comes back as reply 8
            // with payload 02.
            return {true, reply.isEmpty() ? record(node, quint8(code - 128), payload) : record(node, quint8(code - 128), reply)};
        };
    }

    // Runs the kind's change handler directly after setting the index. It also tells the fake view
    // the same kind, so page and view agree on what is retrieved.
    void choose(int kind)
    {
        page.ComboBoxDataRetrieveInfo->setCurrentIndex(kind);
        page.ComboBoxDataRetrieveInfoChange();
        view.infoIndex = kind;
    }

    void retrieve()
    {
        // The fake access code dialog returns 1234. It goes out in the log-in as 0x04D2, as kLogIn
        // shows.
        view.accessCodeText = QStringLiteral("1234");
        page.RetrieveDataButtonClick();
    }

    // Command records as hex, without the node byte.
    QStringList sent() const
    {
        // A command 03 88 01 02 becomes "880102".
        QStringList out;
        for (const QByteArray &c : api.commands)
            out << QString::fromLatin1(c.mid(1).toHex());
        return out;
    }

    QStringList messageTexts() const
    {
        QStringList out;
        // Message box texts, in the order shown.
        for (const auto &m : answers.messages())
            out << m.text;
        return out;
    }

    // Row 0 holds the headers; data rows start at 1.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < page.grid().columnCount(); ++c)
            cells << page.grid().cell(c, r);
        return cells;
    }
};

// The log-in is code 01, length 02, then the access code 1234 as 0x04D2. The log-out sends the
// same record with 0000.
const QString kLogIn = QStringLiteral("010204d2");
const QString kLogOut = QStringLiteral("01020000");

} // namespace

// Each slot that has a _data twin runs once per row of that table.
class TestDataRetrievePage : public QObject
{
    Q_OBJECT

private slots:
    void sensorSelector_data();
    void sensorSelector();
    void rangeLoopAndSystemZoneSelectors();
    void kindShowsItsSelectors_data();
    void kindShowsItsSelectors();
    void refusalsSendNothing_data();
    void refusalsSendNothing();
    void sequenceOfAKind_data();
    void sequenceOfAKind();
    void sensorRangeFollowsTheVariant_data();
    void sensorRangeFollowsTheVariant();
    void inputRowsFollowTheRange_data();
    void inputRowsFollowTheRange();
    void hostTooLowForTheKind();
    void wrongAccessCodeSendsNoDataRequest();
    void abortTestedAfterTheLogInOrTheOpeningRequests_data();
    void abortTestedAfterTheLogInOrTheOpeningRequests();
    void everyEndLeavesTheProgramLoggedOff_data();
    void everyEndLeavesTheProgramLoggedOff();
    void lateReplyWritesNoRow_data();
    void lateReplyWritesNoRow();
    void abortEndsTheRetrievalAtOnce();
    void controlsLockedWhileRunning();
    void progressCountsItems();
    void progressMovesWhileAnItemIsRetried();
    void preparingALargeGridIsOneOperation();
    void saveWritesFilledRowsOnly();
    void saveThroughTheDialog();
    void saveFormatCutsLongTexts();
};

// ---------------------------------------------------------------------------
// Selectors

void TestDataRetrievePage::sensorSelector_data()
{
    // One row per case: the sensor combo index, the panel variant, and the sensor range expected
    // in the session.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Index n from 1 to 25 picks sensors 10n-9 to 10n; for example, index 2 gives 11 to 20. Index
    // 0 and no choice at all both give 1 to 252.
    QTest::newRow("All") << 0 << 0 << 1 << 252;
    QTest::newRow("1-10") << 1 << 0 << 1 << 10;
    QTest::newRow("11-20") << 2 << 0 << 11 << 20;
    QTest::newRow("111-120") << 12 << 1 << 111 << 120;
    // Only group 13 depends on the variant: 0 stops at 128, 1 at 126, and 2 takes all of 121 to
    // 130. Variant 3 changes nothing, so the 7 to 9 set below survives.
    QTest::newRow("121-130 variant 0") << 13 << 0 << 121 << 128;
    QTest::newRow("121-130 variant 1") << 13 << 1 << 121 << 126;
    QTest::newRow("121-130 variant 2") << 13 << 2 << 121 << 130;
    QTest::newRow("121-130 variant 3 keeps") << 13 << 3 << 7 << 9;
    QTest::newRow("241-250") << 25 << 0 << 241 << 250;
    // Index 26 is the short last group, 251 to 252.
    QTest::newRow("251-252") << 26 << 2 << 251 << 252;
    QTest::newRow("nothing chosen is All") << -1 << 0 << 1 << 252;
}

void TestDataRetrievePage::sensorSelector()
{
    QFETCH(int, index);
    QFETCH(int, variant);
    QFETCH(int, from);
    QFETCH(int, to);
    PageHarness h;
    // A range unlike every expected result, so a handler that leaves the session untouched is
    // noticed.
    h.session.SensorFrom = 7;
    h.session.SensorTo = 9;
    h.session.PanelVariant = quint8(variant);
    h.page.ComboBoxDRSensor->setCurrentIndex(index);
    h.page.ComboBoxDRSensorChange();
    QCOMPARE(h.session.SensorFrom, from);
    QCOMPARE(h.session.SensorTo, to);
}

void TestDataRetrievePage::rangeLoopAndSystemZoneSelectors()
{
    PageHarness h;
    // Serves all three selectors. For the system zone edit, index is the value typed in.
    struct Case
    {
        int index;
        int from, to;
    };
    // Loop index 0 or no choice means loops 1 to 8. Index k picks loop k alone.
    for (const Case &c : {Case{0, 1, 8}, Case{3, 3, 3}, Case{8, 8, 8}, Case{-1, 1, 8}}) {
        h.page.ComboBoxDRLoop->setCurrentIndex(c.index);
        h.page.ComboBoxDRLoopChange();
        QCOMPARE(h.session.LoopFrom, c.from);
        QCOMPARE(h.session.LoopTo, c.to);
    }
    // Range index k covers 100k-99 to 100k, so index 10 gives 901 to 1000. Index 0 and no choice
    // give 1 to 1000.
    for (const Case &c : {Case{0, 1, 1000}, Case{1, 1, 100}, Case{2, 101, 200}, Case{10, 901, 1000}, Case{-1, 1, 1000}}) {
        h.page.ComboBoxDRrange->setCurrentIndex(c.index);
        h.page.ComboBoxDRrangeChange();
        QCOMPARE(h.session.RangeFrom, c.from);
        QCOMPARE(h.session.RangeTo, c.to);
    }
    // A system zone value v picks zone v alone. 0 means all, 1 to 65535.
    for (const Case &c : {Case{17, 17, 17}, Case{0, 1, 65535}, Case{65535, 65535, 65535}}) {
        h.page.SystemZonesEdit->setValue(c.index); // the edit's own change signal
        QCOMPARE(h.session.SystemZoneFrom, c.from);
        QCOMPARE(h.session.SystemZoneTo, c.to);
    }
}

void TestDataRetrievePage::kindShowsItsSelectors_data()
{
    // Kinds are combo indexes. The letters name the selector pair that must be visible; an empty
    // string means none of them.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown"); // L loop+sensor, R range, S system zone, Z zone test
    QTest::newRow("sensor configuration") << 0 << "L";
    QTest::newRow("zone configuration") << 1 << "";
    QTest::newRow("inputs") << 4 << "R";
    QTest::newRow("outputs") << 5 << "R";
    QTest::newRow("sensor values") << 7 << "L";
    QTest::newRow("input states") << 11 << "R";
    QTest::newRow("output states") << 12 << "R";
    QTest::newRow("events") << 13 << "";
    QTest::newRow("zone test") << 16 << "Z";
    QTest::newRow("system zones") << 17 << "S";
}

void TestDataRetrievePage::kindShowsItsSelectors()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    PageHarness h;
    // Shown, so that isVisible reports the page's own choice.
    h.page.show();
    // A kind shown before leaves nothing of its own behind.
    h.choose(17);
    // Leaves system zone 44 and loop 4 chosen, so the checks below see whether the next kind
    // resets them.
    h.page.SystemZonesEdit->setValue(44);
    h.choose(0);
    h.page.ComboBoxDRLoop->setCurrentIndex(4);
    h.choose(kind);
    const DataRetrievePage &p = h.page;
    QCOMPARE(p.ComboBoxDRLoop->isVisible(), shown == "L");
    QCOMPARE(p.LabelDRLoop->isVisible(), shown == "L");
    QCOMPARE(p.ComboBoxDRSensor->isVisible(), shown == "L");
    QCOMPARE(p.LabelDRSensor->isVisible(), shown == "L");
    QCOMPARE(p.ComboBoxDRrange->isVisible(), shown == "R");
    QCOMPARE(p.LabelDRRange->isVisible(), shown == "R");
    QCOMPARE(p.SystemZonesEdit->isVisible(), shown == "S");
    QCOMPARE(p.LabelDRSystemZone->isVisible(), shown == "S");
    QCOMPARE(p.ZoneTestResultComboBox->isVisible(), shown == "Z");
    QCOMPARE(p.LabelZoneTest->isVisible(), shown == "Z");
    // A visible selector is reset to its first entry, "ALL". For system zones the edit reads 0
    // while the session end stays 65535.
    if (shown == "L") {
        QCOMPARE(p.ComboBoxDRLoop->currentIndex(), 0);
        QCOMPARE(p.ComboBoxDRSensor->currentIndex(), 0);
        QCOMPARE(p.ComboBoxDRLoop->currentText(), QStringLiteral("ALL"));
        QCOMPARE(p.ComboBoxDRSensor->currentText(), QStringLiteral("ALL"));
    }
    if (shown == "R") {
        QCOMPARE(p.ComboBoxDRrange->currentIndex(), 0);
        QCOMPARE(p.ComboBoxDRrange->currentText(), QStringLiteral("ALL"));
    }
    if (shown == "Z") {
        QCOMPARE(p.ZoneTestResultComboBox->currentIndex(), 0);
        QCOMPARE(p.ZoneTestResultComboBox->currentText(), QStringLiteral("ALL"));
    }
    if (shown == "S") {
        QCOMPARE(p.SystemZonesEdit->value(), 0);
        QCOMPARE(h.session.SystemZoneTo, 65535);
    }
}

// ---------------------------------------------------------------------------
// Refusals

void TestDataRetrievePage::refusalsSendNothing_data()
{
    // Each fault breaks one precondition. The message is the single message box expected.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // empty: no message at all
    QTest::newRow("not on line") << "offline" << "";
    QTest::newRow("no panel table") << "nopanels" << "You must select a panel.";
    QTest::newRow("panel without address") << "panel0" << "You must select a panel.";
    QTest::newRow("panel with sub beyond 31") << "panel45sub" << "You must select a panel.";
    QTest::newRow("no kind") << "nokind" << "You must select information to retreive.";
    QTest::newRow("no loop") << "noloop" << "You must select a loop.";
    QTest::newRow("no sensor range") << "nosensor" << "You must select a range.";
    QTest::newRow("no range") << "norange" << "You must select a range.";
}

void TestDataRetrievePage::refusalsSendNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    PageHarness h;
    // The range fault needs kind 4, inputs, which shows the range selector. Every other fault uses
    // sensor configuration, which shows loop and sensor.
    h.choose(fault == "norange" ? 4 : 0);
    if (fault == "offline")
        h.session.OnLine = false;
    if (fault == "nopanels")
        h.page.DataRetreiveDBGrid->setModel(nullptr);
    if (fault == "panel0" || fault == "panel45sub") {
        // Both an empty address and "45/1" are refused as no panel.
        h.panels.item(0)->setText(fault == "panel0" ? "" : "45/1");
    }
    if (fault == "nokind")
        h.page.ComboBoxDataRetrieveInfo->setCurrentIndex(-1);
    if (fault == "noloop")
        h.page.ComboBoxDRLoop->setCurrentIndex(-1);
    if (fault == "nosensor")
        h.page.ComboBoxDRSensor->setCurrentIndex(-1);
    if (fault == "norange")
        h.page.ComboBoxDRrange->setCurrentIndex(-1);

    h.retrieve();
    // Refusals come before the log-in, so not even the access code goes out.
    QVERIFY(h.api.commands.isEmpty());
    QCOMPARE(h.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(h.answers.messages().constFirst().type, platform::MessageType::Error);
        // PreprocessExit ran: controls free, watchdogs back on.
        QVERIFY(h.page.RetrieveDataButton->isEnabled());
        QVERIFY(!h.page.AbortDataRetreiveButton->isEnabled());
        QVERIFY(h.api.calls.contains("EnableWatchDogs"));
        QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Refused);
    } else {
        // Off line, the page does not even touch the watchdogs.
        QVERIFY(h.api.calls.isEmpty());
    }
}

// ---------------------------------------------------------------------------
// Sequences

void TestDataRetrievePage::sequenceOfAKind_data()
{
    // Each list is the exact order of commands sent, log-in and log-out included. The counts come
    // from kLimits: 3 zones, 2 areas, 2 loops, 2 outputs and 3 logic lines.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("loopIndex");
    QTest::addColumn<int>("sensorIndex");
    QTest::addColumn<QStringList>("commands");
    // code | length | payload, without the node byte
    QTest::newRow("zones") << 1 << 0 << 0
                           << QStringList{kLogIn, "860100", "a50100", "880101", "880102", "880103", kLogOut};
    // Areas (0x89) and loops (0x8A) carry a one-byte number. Outputs (0x8C) carry a two-byte
    // number, as "8c020001" shows.
    QTest::newRow("areas") << 2 << 0 << 0 << QStringList{kLogIn, "860100", "a50100", "890101", "890102", kLogOut};
    QTest::newRow("loops") << 3 << 0 << 0 << QStringList{kLogIn, "860100", "a50100", "8a0101", "8a0102", kLogOut};
    QTest::newRow("outputs") << 5 << 0 << 0
                             << QStringList{kLogIn, "860100", "a50100", "8c020001", "8c020002", kLogOut};
    // Logic is the one kind here that asks the host version (A5) before the limits (86).
    QTest::newRow("logic asks the version first")
        << 6 << 0 << 0 << QStringList{kLogIn, "a50100", "860100", "8d020001", "8d020002", "8d020003", kLogOut};
    // Loop index 2 and sensor index 2 give loop 2 with sensors 11 to 20 (0x0B to 0x14). The
    // variant request 0x95 comes first.
    QTest::newRow("loop 2 sensors 11-20 with variant")
        << 0 << 2 << 2
        << QStringList{kLogIn, "860100", "a50100", "950100", "8702020b", "8702020c", "8702020d", "8702020e",
                       "8702020f", "870202" "10", "870202" "11", "870202" "12", "870202" "13", "870202" "14", kLogOut};
    // Sensor values use 0x98 with the same loop and sensor bytes.
    QTest::newRow("sensor values loop 1 sensors 1-10")
        << 7 << 1 << 1
        << QStringList{kLogIn,     "860100",   "a50100",   "950100",   "98020101", "98020102", "98020103",
                       "98020104", "98020105", "98020106", "98020107", "98020108", "98020109", "9802010a", kLogOut};
    // Events send no version request. The two requests after the first begin with 0007, the bytes
    // 0 and 1 of the previous reply.
    QTest::newRow("events: limits after the preparation, no version")
        << 13 << 0 << 0
        << QStringList{kLogIn, "860100", "9b06000104" "0a0500", "9b06" "0007040a0502", "9b06" "0007040a0502", kLogOut};
    // The expected list is left empty; the pager branch below checks the count and the ends
    // itself.
    QTest::newRow("pager on 8.37: 255 entries") << 15 << 0 << 0 << QStringList();
}

void TestDataRetrievePage::sequenceOfAKind()
{
    QFETCH(int, kind);
    QFETCH(int, loopIndex);
    QFETCH(int, sensorIndex);
    QFETCH(QStringList, commands);
    PageHarness h;
    // Events: 3 stored; each record names the next by its bytes 0 and 1.
    h.data = [](const QByteArray &command) -> QByteArray {
        // Only event requests get this 25-byte answer: 23 bytes with byte 1 set to 7 and byte 12
        // to 3, then two zero bytes. Every other code falls back to the echo.
        if (quint8(command.at(1)) == 0x9B) {
            QByteArray event(23, '\0');
            event[1] = 7;
            event[12] = 3;
            return event + QByteArray::fromHex("0000");
        }
        return QByteArray();
    };
    h.choose(kind);
    h.page.ComboBoxDRLoop->setCurrentIndex(loopIndex);
    h.page.ComboBoxDRSensor->setCurrentIndex(sensorIndex);
    h.retrieve();
    // Pager: 3 opening commands, one 0xCC request for each entry 1 to 255, then the log-out, 259
    // in all. Entry 255 (ff) sits at index 3 + 254 = 257.
    if (kind == retrievalkind::Pager) {
        const QStringList sent = h.sent();
        QCOMPARE(sent.size(), 3 + 255 + 1);
        QCOMPARE(sent.at(3), QStringLiteral("cc0101"));
        QCOMPARE(sent.at(257), QStringLiteral("cc01ff"));
        QCOMPARE(sent.last(), kLogOut);
    } else {
        QCOMPARE(h.sent(), commands);
    }
    // Every command went to panel 3, node 3.
    for (const QByteArray &c : h.api.commands)
        QCOMPARE(quint8(c.at(0)), quint8(3));
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Completed);
    QVERIFY(h.session.RetrievalStarted);
    QVERIFY(h.page.RetrieveDataButton->isEnabled());
    QVERIFY(h.page.PrintButton->isEnabled());
    QVERIFY(!h.page.AbortDataRetreiveButton->isEnabled());
    QCOMPARE(h.view.steps.filter("hideProgressMessage").size() >= 1, true);
    // The watchdogs are switched off once for the run and back on once at its end.
    QCOMPARE(h.api.calls.filter("WatchDogs"), (QStringList{"DisableWatchDogs", "EnableWatchDogs"}));
}

void TestDataRetrievePage::sensorRangeFollowsTheVariant_data()
{
    // lastSensor is the final sensor request before the log-out.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("lastSensor");
    QTest::newRow("variant 0 ends at 128") << 0 << "87020180";
    QTest::newRow("variant 1 ends at 126") << 1 << "8702017e";
    QTest::newRow("variant 2 skips 126, 127, ends at 130") << 2 << "87020182";
}

void TestDataRetrievePage::sensorRangeFollowsTheVariant()
{
    QFETCH(int, variant);
    QFETCH(QString, lastSensor);
    PageHarness h;
    h.variant = quint8(variant);
    // Panel limits with 252 sensors a loop.
    QByteArray limits = kLimits;
    // 252 sensors a loop puts the whole "121-130" group inside the loop, so only the variant
    // limits it.
    limits[0] = char(252);
    // Wraps the harness answerer, so only the limits reply changes.
    h.api.panel = [&h, limits, base = h.api.panel](const QByteArray &command) {
        if (quint8(command.at(1)) == 0x86)
            return PanelAnswer{true, record(quint8(command.at(0)), 6, limits)};
        return base(command);
    };
    h.choose(0);
    h.page.ComboBoxDRLoop->setCurrentIndex(1);
    h.page.ComboBoxDRSensor->setCurrentIndex(13); // "121-130"
    h.retrieve();
    const QStringList sent = h.sent();
    // Index 3 comes after the log-in, limits and version requests.
    QCOMPARE(sent.at(3), QStringLiteral("950100"));
    // 0x79 is 121.
    QCOMPARE(sent.at(4), QStringLiteral("87020179")); // 121
    QCOMPARE(sent.at(sent.size() - 2), lastSensor);
    // 126 (0x7E) is missing only for variant 2. 127 (0x7F) is sent only for variant 0, whose range
    // runs to 128 (0x80).
    QCOMPARE(sent.contains("8702017e"), variant != 2);
    QCOMPARE(sent.contains("8702017f"), variant == 0);
}

void TestDataRetrievePage::inputRowsFollowTheRange_data()
{
    // rows counts the header row as well.
    QTest::addColumn<int>("rangeIndex");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // All: the 150 inputs of kLimits plus the header give 151 rows, with requests 0x0001 to
    // 0x0096.
    QTest::newRow("All: InputCount + 1") << 0 << 151 << "8b020001" << "8b020096";
    // 101-200 reserves 100 rows plus the header, but the panel has only 150 inputs. Requests
    // therefore run from 0x65 (101) to 0x96 (150), and 50 rows are filled.
    QTest::newRow("101-200: 100 data rows, cut to 150 on the wire") << 2 << 101 << "8b020065" << "8b020096";
}

void TestDataRetrievePage::inputRowsFollowTheRange()
{
    QFETCH(int, rangeIndex);
    QFETCH(int, rows);
    QFETCH(QString, first);
    QFETCH(QString, last);
    PageHarness h;
    h.host = QByteArray::fromHex("0004392E3030"); // 9.00
    // Input N: type 5 (internal), board 1, channel N, text "IN".
    h.data = [](const QByteArray &command) {
        // The input number is the request's two-byte payload. Its low byte doubles as the channel,
        // so input 101 reads "CHANNEL = 101".
        const QByteArray number = command.mid(3, 2);
        return number + QByteArray::fromHex("05" "00" "01") + number.right(1) + QByteArray::fromHex("00" "02" "494E");
    };
    h.choose(4);
    h.page.ComboBoxDRrange->setCurrentIndex(rangeIndex);
    h.retrieve();
    QCOMPARE(h.page.grid().rowCount(), rows);
    const QStringList sent = h.sent();
    QCOMPARE(sent.at(3), first);
    QCOMPARE(sent.at(sent.size() - 2), last);
    // All commands minus log-in, limits, version and log-out: 150 for All, 50 for 101-200.
    const int fetched = sent.size() - 4;
    // Rows are filled in order of arrival; the reserved rows beyond stay empty.
    QCOMPARE(h.row(1).at(0), first == "8b020001" ? QStringLiteral("1") : QStringLiteral("101"));
    QCOMPARE(h.row(1).at(7), first == "8b020001" ? QStringLiteral("CHANNEL = 1") : QStringLiteral("CHANNEL = 101"));
    QCOMPARE(h.row(fetched).at(9), QStringLiteral("IN"));
    // Only 101-200 leaves reserved rows: row 51 of 101 stays empty.
    if (fetched + 1 < rows)
        QCOMPARE(h.row(fetched + 1).at(0), QString());
    // Both counts are 50, not 100, for 101-200, so progress can reach its total.
    QCOMPARE(h.page.itemsDone(), fetched);
    QCOMPARE(h.page.itemsToFetch(), fetched);
}

void TestDataRetrievePage::hostTooLowForTheKind()
{
    PageHarness h;
    // A zone retrieval first leaves rows in the grid.
    h.choose(1);
    h.retrieve();
    QVERIFY(!h.row(1).at(0).isEmpty());
    h.api.commands.clear();
    // The new version is read during the opening requests of the next run.
    h.host = kHost500;
    h.choose(14);
    h.retrieve();
    QCOMPARE(h.messageTexts(), QStringList{"LON Devices only supported in Host V6.XX"});
    QCOMPARE(h.answers.messages().constFirst().type, platform::MessageType::Information);
    // Log-in and the two opening requests; no LON request; logged out again.
    QCOMPARE(h.sent(), (QStringList{kLogIn, "860100", "a50100", kLogOut}));
    QVERIFY(!h.session.LoggedOn);
    // The rows of the zone run are gone, even though the LON kind was refused.
    QCOMPARE(h.row(1).at(0), QString());
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Refused);
}

void TestDataRetrievePage::wrongAccessCodeSendsNoDataRequest()
{
    PageHarness h;
    // Any log-in with a non-zero code gets reply 35 with 17, the refusal. The zero-code log-out
    // still reaches the base answerer.
    h.api.panel = [base = h.api.panel](const QByteArray &command) {
        if (quint8(command.at(1)) == 1 && command.mid(3) != QByteArray(2, '\0'))
            return PanelAnswer{true, record(quint8(command.at(0)), 35, QByteArray(1, char(17)))};
        return base(command);
    };
    h.choose(1);
    // 999 goes out as 0x03E7.
    h.view.accessCodeText = QStringLiteral("999");
    h.page.RetrieveDataButtonClick();
    // Only the refused log-in is sent; no log-out follows it.
    QCOMPARE(h.sent(), QStringList{"010203e7"});
    QCOMPARE(h.messageTexts(), QStringList{"Invalid Access Code"});
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Aborted);
    QVERIFY(!h.session.RetrievalStarted);
    QVERIFY(h.page.RetrieveDataButton->isEnabled());

    // Cancel in the access code dialog: nothing at all is sent.
    h.api.commands.clear();
    h.answers.clear();
    // The fake access code dialog is cancelled this time.
    h.view.accessCodeResult = QDialog::Rejected;
    h.page.RetrieveDataButtonClick();
    QVERIFY(h.api.commands.isEmpty());
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Aborted);
}

void TestDataRetrievePage::abortTestedAfterTheLogInOrTheOpeningRequests_data()
{
    // The host version request is never acknowledged: the ack time-out
    // raises AbortFlag between the opening requests.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("header"); // of column 0 afterwards: the kind was prepared
    // Loop data ends with its grid prepared ("LOOP") and the retrieval marked started. Zone and
    // area status leave the marker header and the started flag untouched.
    QTest::newRow("loop data: tested after the log-in, prepared") << 3 << "LOOP";
    QTest::newRow("zone data: tested after the opening requests") << 1 << "before";
    QTest::newRow("area status: tested after the opening requests") << 9 << "before";
}

void TestDataRetrievePage::abortTestedAfterTheLogInOrTheOpeningRequests()
{
    QFETCH(int, kind);
    QFETCH(QString, header);
    PageHarness h;
    h.api.panel = [base = h.api.panel](const QByteArray &command) {
        if (quint8(command.at(1)) == 0xA5)
            return PanelAnswer{false, QByteArray()};
        return base(command);
    };
    // A marker header that shows whether the kind's grid was prepared.
    h.page.grid().setHeader(0, QStringLiteral("before"));
    h.choose(kind);
    h.retrieve();
    // Nothing follows the version request, not even the log-out, yet the session ends logged off.
    QCOMPARE(h.sent(), (QStringList{kLogIn, "860100", "a50100"}));
    QCOMPARE(h.page.grid().header(0), header);
    QCOMPARE(h.session.RetrievalStarted, header != "before");
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Aborted);
    QVERIFY(!h.session.LoggedOn);
}

void TestDataRetrievePage::everyEndLeavesTheProgramLoggedOff_data()
{
    // How the retrieval of zone data ends, and what is sent at its end
    // after the log-in and the limits request.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("access code refused (answer 17)") << "refused" << QStringList{"01020000"};
    // The log-in is acknowledged but never answered, so it goes out three times and nothing
    // follows.
    QTest::newRow("log-in unanswered") << "unanswered log-in" << QStringList{kLogIn, kLogIn, kLogIn};
    // Ack time-out, no response and close all stop right after the limits request, without a
    // log-out.
    QTest::newRow("no acknowledgement") << "ack time-out" << QStringList{kLogIn, "860100"};
    QTest::newRow("no response from the panel") << "no response" << QStringList{kLogIn, "860100"};
    QTest::newRow("Close communication") << "close" << QStringList{kLogIn, "860100"};
    // Abort by button and abort by flag both let the log-out go out after zone 1.
    QTest::newRow("Abort") << "abort" << QStringList{kLogIn, "860100", "a50100", "880101", kLogOut};
    QTest::newRow("an abort with the line still up: the log-out goes out")
        << "abort flag" << QStringList{kLogIn, "860100", "a50100", "880101", kLogOut};
}

void TestDataRetrievePage::everyEndLeavesTheProgramLoggedOff()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, sent);
    PageHarness h;
    h.api.panel = [&h, ending, base = h.api.panel](const QByteArray &command) {
        const quint8 node = quint8(command.at(0));
        const quint8 code = quint8(command.at(1));
        // Only log-ins with a non-zero code are altered, so the log-out is answered normally.
        if (code == 1 && command.mid(3) != QByteArray(2, '\0')) {
            if (ending == "refused")
                return PanelAnswer{true, record(node, 35, QByteArray(1, char(17)))};
            if (ending == "unanswered log-in")
                return PanelAnswer{true, QByteArray()};
        }
        if (code == 0x86) {
            if (ending == "ack time-out")
                return PanelAnswer{false, QByteArray()};
            if (ending == "no response") {
                // Posted on the next event loop pass, after this request has returned
                // unacknowledged, as WM_USER + 0x04 with 2.
                QTimer::singleShot(0, [&h] { h.api.post(platform::WM_USER + 0x04, 2); });
                return PanelAnswer{false, QByteArray()};
            }
            if (ending == "close") {
                // Close communication is queued the same way, once the limits request has been
                // acknowledged with an empty reply.
                QTimer::singleShot(0, [&h] { h.control.CloseCommunication1Click(); });
                return PanelAnswer{true, QByteArray()};
            }
        }
        return base(command);
    };
    // Abort, by the operator or by the program, once zone 1 is in.
    h.page.setHooks({nullptr,
                     [&h, ending](const QString &text) {
                         // The progress hook is the middle member. A text starting "Retrieving 1 "
                         // appears once zone 1 is in, so the abort lands between zones 1 and 2.
                         if (!text.startsWith(QStringLiteral("Retrieving 1 ")))
                             return;
                         if (ending == "abort")
                             h.page.AbortDataRetreiveButton->click();
                         else if (ending == "abort flag")
                             h.session.AbortFlag = true;
                     },
                     nullptr});
    h.choose(1);
    // 9999 goes out in the refused log-in as 0x270F.
    h.view.accessCodeText = ending == "refused" ? QStringLiteral("9999") : QStringLiteral("1234");
    h.page.RetrieveDataButtonClick();
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Aborted);
    QStringList expected = sent;
    // For the refused case, the list from the table is replaced by that single log-in.
    if (ending == "refused")
        expected = QStringList{"0102270f"};
    QCOMPARE(h.sent(), expected);
    QVERIFY(!h.session.LoggedOn);

    // Start on the Emulation page: the display stream is switched on, and
    // nobody is told that a retrieval is busy.
    h.answers.clear();
    // Cleared so that every ending starts the display control from the same flag.
    h.session.AbortFlag = false;
    h.requests.SendDisplayControl(1);
    QVERIFY2(!h.messageTexts().contains(QStringLiteral("Busy retreiving data")), qPrintable(h.messageTexts().join('|')));
    // Display control goes out as code 0x27, length 01, payload 01.
    QCOMPARE(h.sent().constLast(), QStringLiteral("270101"));
}

void TestDataRetrievePage::lateReplyWritesNoRow_data()
{
    // true: output 2 is answered late on every sending; false: on the first only.
    QTest::addColumn<bool>("everyTime");
    QTest::newRow("output 2 answered late every time") << true;
    QTest::newRow("output 2 answered late the first time") << false;
}

void TestDataRetrievePage::lateReplyWritesNoRow()
{
    // Six outputs; the panel answers output 2 only after 6 s, beyond the
    // reply time-out of 5 s, so that the request goes out again and two
    // replies for output 2 come.
    QFETCH(bool, everyTime);
    PageHarness h;
    QByteArray limits = kLimits;
    // Byte 13 is the low byte of the outputs field "0002" in kLimits.
    limits[13] = char(6); // OutputCount
    int output2Sendings = 0;
    int lateReplies = 0;
    h.api.panel = [&, base = h.api.panel](const QByteArray &command) {
        const quint8 node = quint8(command.at(0));
        const quint8 code = quint8(command.at(1));
        if (code == 0x86)
            return PanelAnswer{true, record(node, 6, limits)};
        // Output 2 is request 0x8C with payload 0002.
        if (code == 0x8C && command.mid(3) == QByteArray::fromHex("0002")) {
            if (++output2Sendings == 1 || everyTime) {
                // Reply code 12 (0x8C - 128) for output 2.
                const QByteArray reply = record(node, 12, QByteArray::fromHex("0002" "01" "00" "00000000" "024C41"));
                QTimer::singleShot(platform::scaledInterval(6000), [&h, &lateReplies, reply] {
                    // The late reply is posted straight to the window as a data message, then
                    // WM_USER + 0x04 with 4 follows, as the fake link posts it.
                    platform::postMessage(h.api.window, platform::WM_USER + 0x0D, 0, reply);
                    h.api.post(platform::WM_USER + 0x04, 4);
                    ++lateReplies;
                });
                return PanelAnswer{true, QByteArray()}; // acknowledged now, answered later
            }
        }
        return base(command);
    };
    h.choose(5);
    h.retrieve();
    // The reply time-out sent output 2 exactly once more.
    QCOMPARE(output2Sendings, 2);
    // Every late reply has come and gone through the dispatch.
    QTRY_COMPARE(lateReplies, everyTime ? 2 : 1);
    // A further posted message, once its effect shows, proves the queue has drained past the late
    // replies.
    const int statesSeen = int(h.view.diagTexts.size());
    h.api.post(platform::WM_USER + 0x04, 4);
    QTRY_VERIFY(int(h.view.diagTexts.size()) > statesSeen);

    QStringList numbers;
    // Column 0 of the filled rows must list each output once, so neither a late nor a repeated
    // reply added a row.
    for (int row = 1; row < h.page.grid().rowCount(); ++row) {
        if (!h.page.grid().cell(0, row).isEmpty())
            numbers << h.page.grid().cell(0, row);
    }
    QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "5", "6"}));
    // The print table holds one record per output, 6 in all.
    h.page.printTable().open();
    QCOMPARE(h.page.printTable().records().size(), 6);
    h.page.printTable().close();
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Completed);
    QCOMPARE(h.sent().constLast(), kLogOut);
}

void TestDataRetrievePage::abortEndsTheRetrievalAtOnce()
{
    PageHarness h;
    h.choose(2);
    // The areas decode as they come; Abort is pressed when area 1 is in.
    h.data = [](const QByteArray &command) {
        // Area reply: the area number from the request payload, status bytes, then a two-byte text
        // that the grid shows as "AB".
        return QByteArray(1, command.at(3)) + QByteArray::fromHex("03" "0000000000" "02" "4142");
    };
    QObject::connect(h.page.AbortDataRetreiveButton, &QPushButton::clicked, [] {});
    bool pressed = false;
    h.view.onConnectDialog = nullptr;
    h.page.setHooks({nullptr,
                     [&](const QString &text) {
                         // pressed stops a second click on the later progress texts.
                         if (!pressed && text.startsWith(QStringLiteral("Retrieving 1 "))) {
                             pressed = true;
                             QVERIFY(h.page.AbortDataRetreiveButton->isEnabled());
                             h.page.AbortDataRetreiveButton->click();
                         }
                     },
                     nullptr});
    h.retrieve();
    QVERIFY(pressed);
    // Area 2 is never requested, but the log-out still goes out.
    QCOMPARE(h.sent(), (QStringList{kLogIn, "860100", "a50100", "890101", kLogOut}));
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Aborted);
    QCOMPARE(h.row(1).mid(0, 3), (QStringList{"1", "EN", "EN"}));
    QCOMPARE(h.row(1).at(8), QStringLiteral("AB"));
    QVERIFY(h.page.RetrieveDataButton->isEnabled());
    QVERIFY(!h.page.AbortDataRetreiveButton->isEnabled());
}

void TestDataRetrievePage::controlsLockedWhileRunning()
{
    PageHarness h;
    h.choose(3);
    // Collects ten flags per data request. Each must be false: nine controls disabled, and Abort
    // not disabled.
    QList<bool> seen;
    h.data = [&](const QByteArray &command) {
        const DataRetrievePage &p = h.page;
        seen << p.RetrieveDataButton->isEnabled() << p.ButtonDataRetrieveSave->isEnabled()
             << p.PrintButton->isEnabled() << p.ComboBoxDataRetrieveInfo->isEnabled()
             << p.ComboBoxDRLoop->isEnabled() << p.ComboBoxDRSensor->isEnabled() << p.ComboBoxDRrange->isEnabled()
             << p.ZoneTestResultComboBox->isEnabled() << p.DataRetreiveDBGrid->isEnabled()
             << !p.AbortDataRetreiveButton->isEnabled();
        // A second click while the first runs starts nothing.
        h.page.RetrieveDataButtonClick();
        // The loop number, then status 1, which the grid shows as EN.
        return QByteArray(1, command.at(3)) + QByteArray(1, '\1');
    };
    h.retrieve();
    // Two loops give 2 × 10 flags.
    QCOMPARE(seen.size(), 20);
    QVERIFY(!seen.contains(true));
    // Six commands in all: the nested clicks added none.
    QCOMPARE(h.sent().size(), 6);
    QCOMPARE(h.row(2), (QStringList{"2", "EN"}));
}

void TestDataRetrievePage::progressCountsItems()
{
    PageHarness h;
    h.choose(1);
    h.retrieve();
    // Progress starts at "0 of 3" before the first zone and moves once per zone reply.
    QCOMPARE(h.progress, (QStringList{"Retrieving 0 of 3", "Retrieving 1 of 3", "Retrieving 2 of 3",
                                      "Retrieving 3 of 3"}));
    QCOMPARE(h.page.itemsDone(), 3);
}

void TestDataRetrievePage::progressMovesWhileAnItemIsRetried()
{
    // Zone 2 is acknowledged and never answered: it goes out three times,
    // then the retrieval goes on without it and says so at its end.
    PageHarness h;
    // Zone 2 is acknowledged with an empty reply, so only the reply time-out moves the run on.
    h.api.panel = [base = h.api.panel](const QByteArray &command) {
        if (command.mid(1) == QByteArray::fromHex("880102"))
            return PanelAnswer{true, QByteArray()};
        return base(command);
    };
    h.choose(1);
    h.retrieve();
    // Each resend of zone 2 adds a " - repeat n" text for the same item. After the third sending
    // the run goes on, and the summary closes the list.
    QCOMPARE(h.progress, (QStringList{"Retrieving 0 of 3", "Retrieving 1 of 3", "Retrieving 1 of 3 - repeat 1",
                                      "Retrieving 1 of 3 - repeat 2", "Retrieving 2 of 3", "Retrieving 3 of 3",
                                      "1 of 3 items got no reply."}));
    QCOMPARE(h.messageTexts(), QStringList{"1 of 3 items got no reply."});
    QCOMPARE(h.answers.messages().constFirst().type, platform::MessageType::Information);
    QCOMPARE(h.page.lastOutcome(), DataRetrievePage::Outcome::Incomplete);
    // Three sendings of zone 2: the first one and two repeats.
    QCOMPARE(h.sent().count("880102"), 3);
    // No row for zone 2, while zone 3 still lands in row 3.
    QCOMPARE(h.row(2).at(0), QString());
    QCOMPARE(h.row(3).at(0), QStringLiteral("3"));
}

void TestDataRetrievePage::preparingALargeGridIsOneOperation()
{
    // System zones "All" reserves 65536 rows of the window's grid. The next
    // kind neither visits those rows one by one nor changes the columns
    // while they are there.
    PageHarness h;
    // Set directly, since no exchange runs in this test.
    h.session.HostVersionMajor = 10;
    h.session.AreaCount = 2;
    RetrievalDecoders &decoders = h.page.retrievalDecoders();
    // System zones "All" gives 65535 data rows plus the header: 65536.
    decoders.PrepareRetrieval(retrievalkind::SystemZoneData);
    RetrievalGrid &grid = h.page.grid();
    QCOMPARE(grid.rowCount(), 65536);
    // First, second and last rows are filled, so any leftover data would show.
    for (int row : {1, 2, 65535})
        grid.setCell(0, row, QString::number(row));

    const QAbstractItemModel *model = h.page.DataRetreiveStringGrid->model();
    int cellsChanged = 0;
    int mostRowsAtAColumnChange = 0;
    // Records the model's row count whenever columns are about to change. More than 1 means the
    // columns changed while the old rows were still there.
    const auto columnChange = [&] { mostRowsAtAColumnChange = qMax(mostRowsAtAColumnChange, model->rowCount()); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++cellsChanged; });
    QObject::connect(model, &QAbstractItemModel::columnsAboutToBeInserted, columnChange);
    QObject::connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, columnChange);

    // Area data with 2 areas: 3 rows and 9 columns, all empty below the header.
    decoders.PrepareRetrieval(retrievalkind::NonVolatileAreaData);
    QCOMPARE(cellsChanged, 0);
    QVERIFY2(mostRowsAtAColumnChange <= 1, qPrintable(QString::number(mostRowsAtAColumnChange)));
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.columnCount(), 9);
    QCOMPARE(grid.cell(0, 1), QString());
    QCOMPARE(grid.header(0), QStringLiteral("AREA"));
}

// ---------------------------------------------------------------------------
// Save to file

void TestDataRetrievePage::saveWritesFilledRowsOnly()
{
    MemoryRetrievalGrid grid;
    grid.setColumnCount(3);
    // Five rows including header row 0.
    grid.setRowCount(5);
    grid.setHeader(0, QStringLiteral("AREA"));
    grid.setHeader(1, QStringLiteral("STATUS"));
    grid.setHeader(2, QStringLiteral("TEXT"));
    grid.setCell(0, 1, QStringLiteral("1"));
    grid.setCell(1, 1, QStringLiteral("EN"));
    grid.setCell(2, 1, QString::fromUtf8("K\u00fcche")); // ü is 0xFC in code page 1252
    // Row 2 is empty; row 3 has only later cells: neither is written.
    grid.setCell(1, 3, QStringLiteral("DIS"));
    // Rows are kept by their first cell: row 4 is written with empty later cells.
    grid.setCell(0, 4, QStringLiteral("4"));
    // The first line is "project", the site key, "PANEL" and the panel, two spaces, "Repeater" and
    // the repeater. Every header and cell is followed by a tab, and every line ends in CRLF.
    const QByteArray expected = QByteArray("project12345PANEL3  Repeater255\r\n"
                                           "AREA\tSTATUS\tTEXT\t\r\n"
                                           "1\tEN\tK\xFC" "che\t\r\n"
                                           "4\t\t\t\r\n");
    // The arguments after the grid are site key, panel 3 and repeater 255.
    QCOMPARE(retrievalfile::fileBytes(grid, "12345", 3, 255), expected);
}

void TestDataRetrievePage::saveThroughTheDialog()
{
    PageHarness h;
    // "1/2" makes the file header read PANEL1 and Repeater2.
    h.panels.item(0)->setText(QStringLiteral("1/2"));
    h.choose(3);
    // Loop reply: the loop number, then 1 for loop 1 (EN) and 0 for loop 2 (DIS).
    h.data = [](const QByteArray &command) { return QByteArray(1, command.at(3)) + QByteArray(1, char(command.at(3) == 1)); };
    h.retrieve();
    QCOMPARE(h.page.grid().rowCount(), 3);
    const QString path = h.programDirectory.filePath(QStringLiteral("loops.txt"));
    // An older, longer file: the saved bytes must match exactly, so the old content is not left
    // behind.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier file, longer than the new one ..........................................");
    old.close();
    // Saving must not change the process's current directory.
    const QString before = QDir::currentPath();
    h.answers.answerFile(path);
    h.page.ButtonDataRetrieveSaveClick();
    QCOMPARE(QDir::currentPath(), before);
    QCOMPARE(h.answers.files().size(), 1);
    QCOMPARE(h.answers.files().constFirst().kind, platform::FileDialogKind::Save);
    QCOMPARE(h.answers.files().constFirst().defaultSuffix, QStringLiteral("txt"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("project12345PANEL1  Repeater2\r\n"
                                         "LOOP\tSTATUS\t\r\n"
                                         "1\tEN\t\r\n"
                                         "2\tDIS\t\r\n"));

    // Cancelled: nothing written, no message.
    h.answers.answerFile(QString());
    // An empty file name is a cancelled dialog.
    h.page.ButtonDataRetrieveSaveClick();
    QVERIFY(h.answers.messages().isEmpty());
}

void TestDataRetrievePage::saveFormatCutsLongTexts()
{
    MemoryRetrievalGrid grid;
    grid.setColumnCount(2);
    grid.setRowCount(2);
    // A 300-character header.
    grid.setHeader(0, QString(300, QLatin1Char('H')));
    grid.setHeader(1, QStringLiteral("B"));
    // A 260-byte site key.
    const QByteArray key(260, 'k');
    const QByteArray bytes = retrievalfile::fileBytes(grid, key, 1, 255);
    const QList<QByteArray> lines = bytes.split('\n');
    // The first line is cut to 255 bytes before its CR. "project" (7 bytes) plus 248 bytes of key
    // make 255, so the panel and repeater text is lost.
    QCOMPARE(lines.at(0), QByteArray("project") + key.left(248) + "\r");
    // Each header is cut to 255 characters; "B" is short enough to stay whole.
    QCOMPARE(lines.at(1), QByteArray(255, 'H') + "\tB\t\r");
    // Only the header row is written, because row 1's first cell is empty. The final "\n" leaves
    // an empty third piece.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(2).isEmpty());
}

// QTEST_MAIN creates the application object and runs every private slot. The .moc include supplies
// the meta-object for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TestDataRetrievePage)
#include "tst_dataretrievepage.moc"
