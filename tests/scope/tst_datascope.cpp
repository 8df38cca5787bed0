// The data scope window: the lines of received and sent frames exactly as
// the operator reads them, the tick differences, pause and resume, clearing,
// the bounded trace, saving it, and the frames of the main window's link.

#include "FakeKxLink.h"

#include "DialogSeam.h"
#include "Forms.h"
#include "PDataScope.h"
#include "PMain.h"
#include "Posting.h"

#include <QAction>
#include <QBuffer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Blanks before each further line of a frame.
const QString Under = QString(34, QLatin1Char(' '));

// Bytes 00 01 02 ... of the given length.
QByteArray counting(int n)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char(i & 0xFF);
    return bytes;
}

// A tick source that answers the given ticks in turn.
struct Ticks
{
    // Each call returns the next listed value and advances next. The tests pass an instance
    // through std::ref, so the form calls this same object and the test's list is the one
    // consumed. A frame that is not traced reads no tick (see pauseAndResume).
    QList<quint32> values;
    int next = 0;
    quint32 operator()() { return values.at(next++); }
};

} // namespace

class TestDataScope : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void frameLines_data();
    void frameLines();
    void tickDifferences();
    void pauseAndResume();
    void clearDisplay();
    void fullTraceStartsAgain();
    void traceDeviceGetsEveryLine();
    void saveTrace();
    void framesOfTheMainWindowsLink();
};

// Checks the form as it is constructed, before any frame reaches it.
void TestDataScope::window()
{
    TDataScopeForm form;
    QCOMPARE(form.objectName(), QStringLiteral("DataScopeForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Data Scope"));
    QCOMPARE(form.size(), QSize(794, 346));
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(form.isWindow());
    QCOMPARE(form.ClearMemo1Button->text(), QStringLiteral("Clear Display"));
    QCOMPARE(form.StopAddingTextButton->text(), QStringLiteral("Stop Displaying"));
    QCOMPARE(form.findChild<QPushButton *>("ClearMemo1Button"), form.ClearMemo1Button);
    QCOMPARE(form.findChild<QPushButton *>("StopAddingTextButton"), form.StopAddingTextButton);
    QCOMPARE(form.Memo2->objectName(), QStringLiteral("Memo2"));
    // The ruler has 26 byte columns: ST to MS make 6, D1 to D9 make 9, and 10 to 20 make 11. That
    // is the number of bytes a frame's first line holds.
    QCOMPARE(form.Memo2->toPlainText(),
             QStringLiteral("     mS         ST TP RP DE SO MS D1 D2 D3 D4 D5 D6 D7 D8 D9 10 11 12 13 14 15 16 17 18 19 20"));
    QCOMPARE(form.Memo2->palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(form.Memo1->objectName(), QStringLiteral("Memo1"));
    for (QPlainTextEdit *memo : {form.Memo1, form.Memo2}) {
        QCOMPARE(memo->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(memo->font().pointSize(), 8);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(memo->isReadOnly()); // a monitor: nothing is typed or sent from it
    }
    // The scope starts with an empty trace and is not paused. LastTick is 0, so the first frame's
    // difference is the raw tick itself.
    QCOMPARE(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(form.traceLines().isEmpty());
    QVERIFY(!form.ScopePaused);
    QCOMPARE(form.LastTick, 0u);
}

// A frame line is "<RX> " or "<TX> ", the tick difference, two blanks and a tab. Each byte follows
// as two upper-case hex digits and a blank. The first line takes up to 26 bytes and each further
// line up to 20, after the 34 blanks of Under. A received buffer's first three bytes are never
// shown; a sent buffer is shown from byte 0.
void TestDataScope::frameLines_data()
{
    QTest::addColumn<bool>("received");
    QTest::addColumn<QByteArray>("buffer");   // as posted: a received buffer starts with three unshown bytes
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");

    // 0a 0b 0c are the skipped header, so only 01 02 03 appear.
    QTest::newRow("received, 3 bytes") << true << QByteArray::fromHex("0a0b0c010203") << 3
                                       << QStringList{"<RX> 1500  \t01 02 03 "};
    QTest::newRow("sent, 3 bytes") << false << QByteArray::fromHex("01020a") << 3
                                   << QStringList{"<TX> 1500  \t01 02 0A "};
    // A zero count still gives the prefix line, with nothing after the tab.
    QTest::newRow("sent, no bytes") << false << QByteArray() << 0 << QStringList{"<TX> 1500  \t"};
    QTest::newRow("sent, 26 bytes: one line") << false << counting(26) << 26
        << QStringList{"<TX> 1500  \t00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 "};
    // 30 bytes split as 26 on the first line and 4 on the second, from 1A to 1D.
    QTest::newRow("sent, 30 bytes: 26 and 4") << false << counting(30) << 30
        << QStringList{"<TX> 1500  \t00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 ",
                       Under + "1A 1B 1C 1D "};
    QTest::newRow("received, 30 bytes after the header")
        << true << QByteArray::fromHex("ffffff") + counting(30) << 30
        << QStringList{"<RX> 1500  \t00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 ",
                       Under + "1A 1B 1C 1D "};
    // 26 + 11 × 20 = 246 bytes, so the last byte shown is F5, which is 245.
    const QStringList twelve{
        "<RX> 1500  \t00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 ",
        Under + "1A 1B 1C 1D 1E 1F 20 21 22 23 24 25 26 27 28 29 2A 2B 2C 2D ",
        Under + "2E 2F 30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F 40 41 ",
        Under + "42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52 53 54 55 ",
        Under + "56 57 58 59 5A 5B 5C 5D 5E 5F 60 61 62 63 64 65 66 67 68 69 ",
        Under + "6A 6B 6C 6D 6E 6F 70 71 72 73 74 75 76 77 78 79 7A 7B 7C 7D ",
        Under + "7E 7F 80 81 82 83 84 85 86 87 88 89 8A 8B 8C 8D 8E 8F 90 91 ",
        Under + "92 93 94 95 96 97 98 99 9A 9B 9C 9D 9E 9F A0 A1 A2 A3 A4 A5 ",
        Under + "A6 A7 A8 A9 AA AB AC AD AE AF B0 B1 B2 B3 B4 B5 B6 B7 B8 B9 ",
        Under + "BA BB BC BD BE BF C0 C1 C2 C3 C4 C5 C6 C7 C8 C9 CA CB CC CD ",
        Under + "CE CF D0 D1 D2 D3 D4 D5 D6 D7 D8 D9 DA DB DC DD DE DF E0 E1 ",
        Under + "E2 E3 E4 E5 E6 E7 E8 E9 EA EB EC ED EE EF F0 F1 F2 F3 F4 F5 "};
    // Of 300 bytes only 246 are shown, so a frame never takes more than 12 lines.
    QTest::newRow("received, 300 bytes: 246 on 12 lines")
        << true << QByteArray::fromHex("000000") + counting(300) << 300 << twelve;
    // Exactly 246 bytes give the same twelve lines, with no empty thirteenth line.
    QTest::newRow("received, 246 bytes: 12 full lines")
        << true << QByteArray::fromHex("000000") + counting(246) << 246 << twelve;
    // A count beyond what the buffer holds shows what it holds.
    QTest::newRow("count beyond the buffer") << true << QByteArray::fromHex("0000004142") << 9
                                             << QStringList{"<RX> 1500  \t41 42 "};
    // The count is 5, but the buffer ends right after the header.
    QTest::newRow("received, header only") << true << QByteArray::fromHex("000102") << 5
                                           << QStringList{"<RX> 1500  \t"};
}

// traceLines() holds the lines traced so far. Memo1 shows them only after flushTrace(), joined by
// line breaks.
void TestDataScope::frameLines()
{
    QFETCH(bool, received);
    QFETCH(QByteArray, buffer);
    QFETCH(int, count);
    QFETCH(QStringList, lines);

    TDataScopeForm form;
    // With LastTick still 0, a constant tick of 1500 gives the difference 1500.
    form.setTickSource([] { return quint32(1500); });
    if (received)
        form.TraceReceived(count, buffer);
    else
        form.TraceSent(count, buffer);
    QCOMPARE(form.traceLines(), lines);
    form.flushTrace();
    QCOMPARE(form.Memo1->toPlainText(), lines.join('\n'));
}

// The differences are traced against the previous tick. 86400123 − 0 = 86400123. 86400130 −
// 86400123 = 7. The same tick again gives 0. The last frame gives 0x10 − 0xFFFFFFF0, which is 32
// modulo 2^32.
void TestDataScope::tickDifferences()
{
    TDataScopeForm form;
    Ticks ticks{{86400123u, 86400130u, 86400130u, 0xFFFFFFF0u, 0x10u}};
    form.setTickSource(std::ref(ticks));
    // Three header bytes, then the single shown byte 01.
    const QByteArray one = QByteArray::fromHex("00000001");
    // The first frame after start: the previous tick is 0.
    form.TraceReceived(1, one);
    form.TraceSent(1, QByteArray::fromHex("02"));
    form.TraceReceived(1, one);
    form.TraceSent(1, QByteArray::fromHex("02"));
    form.TraceSent(1, QByteArray::fromHex("02")); // the tick count has wrapped
    QCOMPARE(form.traceLines(), (QStringList{"<RX> 86400123  \t01 ", "<TX> 7  \t02 ", "<RX> 0  \t01 ",
                                             "<TX> " + QString::number(0xFFFFFFF0u - 86400130u) + "  \t02 ",
                                             "<TX> 32  \t02 "}));
    QCOMPARE(form.LastTick, 0x10u);
    // TickDelta keeps the last difference traced.
    QCOMPARE(form.TickDelta, 32u);
}

// The frames go through the main window's posted messages, not straight to the form. The pause is
// applied on that path.
void TestDataScope::pauseAndResume()
{
    // Through the main window's link, which consults the pause.
    TestFolders dirs;
    dirs.installLogo();
    platform::ScriptedAnswerer answers;
    FakeKxLink api;
    Forms forms(&api);
    TDataScopeForm &scope = *forms.DataScopeForm;
    Ticks ticks{{1000, 1250, 2000}};
    scope.setTickSource(std::ref(ticks));
    // Frames are posted to this handle: WM_USER + 0x00 for a received buffer and WM_USER + 0x03
    // for sent bytes.
    const quintptr window = forms.Form1->messageWindowHandle();
    const auto received = [&](const QByteArray &bytes) {
        // The first parameter is the count, which leaves out the three header bytes.
        QVERIFY(platform::postMessage(window, platform::WM_USER + 0x00, quintptr(bytes.size() - 3), bytes));
        // Delivers the posted message now, so the checks that follow see its effect.
        QCoreApplication::sendPostedEvents();
    };

    received(QByteArray::fromHex("010203aa"));
    QTest::mouseClick(scope.StopAddingTextButton, Qt::LeftButton);
    QVERIFY(scope.ScopePaused);
    QCOMPARE(scope.StopAddingTextButton->text(), QStringLiteral("Resume Displaying"));
    received(QByteArray::fromHex("010203bb"));
    QVERIFY(platform::postMessage(window, platform::WM_USER + 0x03, 1, QByteArray::fromHex("cc")));
    QCoreApplication::sendPostedEvents();
    // The ticks go 1000 for AA, then 1250 for DD, giving 250. The two paused frames read no tick,
    // so 2000 is never used.
    QCOMPARE(scope.LastTick, 1000u); // frames while paused leave the tick alone
    QTest::mouseClick(scope.StopAddingTextButton, Qt::LeftButton);
    QVERIFY(!scope.ScopePaused);
    QCOMPARE(scope.StopAddingTextButton->text(), QStringLiteral("Stop Displaying"));
    received(QByteArray::fromHex("010203dd"));
    QCOMPARE(scope.traceLines(), (QStringList{"<RX> 1000  \tAA ", "<RX> 250  \tDD "}));
}

// The tick is 5 for every frame. After clearing, the next frame shows 0 rather than 5, so clearing
// leaves LastTick as it was.
void TestDataScope::clearDisplay()
{
    TDataScopeForm form;
    form.setTickSource([] { return quint32(5); });
    form.TraceSent(3, QByteArray::fromHex("010203"));
    form.flushTrace();
    // This line is pending and not yet shown in Memo1 when Clear is clicked.
    form.TraceSent(1, QByteArray::fromHex("04"));
    QTest::mouseClick(form.ClearMemo1Button, Qt::LeftButton);
    QVERIFY(form.traceLines().isEmpty());
    QCOMPARE(form.Memo1->toPlainText(), QString());
    form.flushTrace(); // nothing pending comes back
    QCOMPARE(form.Memo1->toPlainText(), QString());
    form.TraceSent(1, QByteArray::fromHex("05"));
    QCOMPARE(form.traceLines(), QStringList{"<TX> 0  \t05 "});
}

void TestDataScope::fullTraceStartsAgain()
{
    TDataScopeForm form;
    QCOMPARE(form.maxTraceLines(), 100000);
    form.setMaxTraceLines(5);
    form.setTickSource([] { return quint32(9); });
    form.TraceSent(30, counting(30));   // 2 lines
    form.flushTrace();
    form.TraceSent(1, QByteArray::fromHex("aa"));   // 3
    form.TraceSent(1, QByteArray::fromHex("bb"));   // 4
    // 30 bytes: one line fits, the second finds the memo full: the memo is
    // cleared and the rest of the frame dropped.
    form.TraceSent(30, counting(30));
    // The trace is emptied, including that frame's first line that did fit.
    QVERIFY(form.traceLines().isEmpty());
    form.flushTrace();
    QCOMPARE(form.Memo1->toPlainText(), QString());
    form.TraceSent(1, QByteArray::fromHex("cc"));
    form.flushTrace();
    // The difference is 0 because the tick is still 9. Emptying the trace did not reset LastTick.
    QCOMPARE(form.traceLines(), QStringList{"<TX> 0  \tCC "});
}

// The bound is 2 lines, so the 30-byte frame fills the memo and the next frame empties it. The
// device is still written every line in order, each ended by "\n".
void TestDataScope::traceDeviceGetsEveryLine()
{
    TDataScopeForm form;
    form.setMaxTraceLines(2);
    form.setTickSource([] { return quint32(7); });
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    form.setTraceDevice(&file);
    form.TraceSent(30, counting(30));
    form.TraceReceived(1, QByteArray::fromHex("000000ee")); // clears the memo, not the file
    form.setTraceDevice(nullptr);
    // The device has been detached, so FF reaches only the memo.
    form.TraceSent(1, QByteArray::fromHex("ff"));
    QCOMPARE(file.data(), QByteArray("<TX> 7  \t00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 \n")
                              + Under.toLatin1() + "1A 1B 1C 1D \n"
                              + "<RX> 0  \tEE \n");
}

// The scripted answerer supplies the file dialog's path and the message box answers. It is
// installed for the form here and removed at the end.
void TestDataScope::saveTrace()
{
    QTemporaryDir dir;
    platform::ScriptedAnswerer answers;
    platform::setDialogAnswerer(&answers);
    TDataScopeForm form;
    QCOMPARE(form.SaveTraceButton->objectName(), QStringLiteral("SaveTraceButton"));
    form.setTickSource([] { return quint32(3); });
    form.TraceSent(30, counting(30));
    // The header 000000 is skipped and 01 02 are shown. The difference is 0 because the tick stays
    // 3.
    form.TraceReceived(2, QByteArray::fromHex("0000000102"));

    const QString path = dir.filePath("trace.txt");
    answers.answerFile(path);
    QTest::mouseClick(form.SaveTraceButton, Qt::LeftButton);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // No flushTrace() was called, so the file holds the traced lines rather than the memo's text.
    QCOMPARE(saved.readAll(), QByteArray("<TX> 3  \t00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 \n")
                                  + Under.toLatin1() + "1A 1B 1C 1D \n"
                                  + "<RX> 0  \t01 02 \n");
    // A successful save shows no message.
    QVERIFY(answers.messages().isEmpty());

    // A file that cannot be written: an error box, nothing else.
    answers.answerFile(dir.filePath("no such folder/trace.txt"));
    // Queues the OK answer for the error box the failed save raises.
    answers.answerMessage(platform::ButtonOk);
    QTest::mouseClick(form.SaveTraceButton, Qt::LeftButton);
    QCOMPARE(answers.messages().size(), 1);
    QCOMPARE(answers.messages().at(0).type, platform::MessageType::Error);
    QVERIFY(answers.messages().at(0).text.startsWith("Cannot write the trace to " + dir.filePath("no such folder/trace.txt")));
    platform::setDialogAnswerer(nullptr);
}

// The scope has not been shown yet when the frames arrive. It still records them, and the Connect
// menu's action shows it.
void TestDataScope::framesOfTheMainWindowsLink()
{
    TestFolders dirs;
    dirs.installLogo();
    platform::ScriptedAnswerer answers;
    FakeKxLink api;
    Forms forms(&api);
    forms.Form1->show();
    // The scope is fed while it is hidden, and shown from the Connect menu.
    TDataScopeForm &scope = *forms.DataScopeForm;
    scope.setTickSource([] { return quint32(40); });
    const quintptr window = forms.Form1->messageWindowHandle();
    QVERIFY(platform::postMessage(window, platform::WM_USER + 0x03, 4, QByteArray::fromHex("02010a03")));
    // The low 16 bits of the first parameter are the count.
    QVERIFY(platform::postMessage(window, platform::WM_USER + 0x00, 0x10002, QByteArray::fromHex("07fe02" "0610")));
    QCoreApplication::sendPostedEvents();
    QVERIFY(!scope.isVisible());
    // 40 − 0 = 40 for the first frame, then 40 − 40 = 0 for the second.
    QCOMPARE(scope.traceLines(), (QStringList{"<TX> 40  \t02 01 0A 03 ", "<RX> 0  \t06 10 "}));
    forms.Form1->DataScope1->trigger();
    QVERIFY(scope.isVisible());
}

QTEST_MAIN(TestDataScope)
#include "tst_datascope.moc"
