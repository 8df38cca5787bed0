// The Emulation page: panel addresses and node numbers, the start and stop
// sequences, the key codes of every button and of the keyboard, and the
// LEDs from a hand-written LED state record.

#include "EmulationPage.h"

#include "DialogSeam.h"
#include "KeyPictures.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

using Sent = QList<QPair<int, int>>; // (node, function) of emulation commands

// Tests the Emulation page without a link. A Harness builds the page over a bare session and state
// and replaces its outgoing hooks with lambdas that record key codes, display-control commands and
// status texts. Panel addresses are checked both through the free parser and through the page
// reading the selected grid row, while start, stop and the keys are judged by what the hooks
// record. LED colours come from LED state records written straight into the session's receive
// buffer, the way the dispatch fills it, then read by UpdateLeds. The key pictures are compared
// pixel by pixel.
struct Harness
{
    LinkSession session;
    EmulationState state;
    // Declared after session and state, so both are already built when the page takes them,
    // because members are initialized in declaration order.
    EmulationPage page{session, state};
    // A local timer handed to the page, so tests can see that LED updates start it and stop and
    // reset stop it.
    QTimer procRun;
    QStandardItemModel panels;
    QList<int> keys;                 // key commands sent
    QList<QPair<int, int>> controls; // (node, function) of emulation commands
    // Every status-bar text the page sets, in order.
    QStringList status;

    // linkOpen enables or disables the start, stop, print-screen and keyboard buttons together;
    // false gives the page as it is before a link is ready.
    explicit Harness(bool linkOpen = true)
    {
        page.setProcRunTimer(&procRun);
        EmulationHooks hooks;
        hooks.SendKey = [this](quint8 k) { keys << k; };
        // Records the session's TargetNode at the moment of sending, so each entry shows which
        // node the command went to.
        hooks.SendDisplayControl = [this](quint8 v) { controls << qMakePair(int(session.TargetNode), int(v)); };
        hooks.setStatusBar = [this](const QString &t) { status << t; };
        // Fixed text, so tests can check that start writes the on-line text first.
        hooks.onLineText = [] { return QStringLiteral("ON-LINE - 12345"); };
        page.setHooks(hooks);
        for (QPushButton *b : {page.ButtonStartEmulation, page.ButtonStopEmulation, page.Buttonprintscreen,
                               page.KeyBoardButton})
            b->setEnabled(linkOpen);
        panels.setHorizontalHeaderLabels({QStringLiteral("Panel Address"), QStringLiteral("Panel Location")});
        page.EmulationDBGrid->setModel(&panels);
    }
    // Leaves exactly one row and makes it current, so the page reads the address from that row.
    void selectPanel(const QString &address)
    {
        panels.removeRows(0, panels.rowCount());
        panels.appendRow({new QStandardItem(address), new QStandardItem(QStringLiteral("Hall"))});
        page.EmulationDBGrid->setCurrentIndex(panels.index(0, 0));
    }
    void showAndFocus()
    {
        page.show();
        page.activateWindow();
        // Keyboard and focus tests need the page active; on failure QVERIFY ends only this helper.
        QVERIFY(QTest::qWaitForWindowActive(&page));
    }
};

// An LED state record's payload (46 bytes, bytes 14..45 hold the states)
// copied into ReceiveBuffer as the dispatch does: node, code, payload.
void receiveLedRecord(LinkSession &session, const QByteArray &payloadHex)
{
    // fromHex skips characters that are not hex digits, so the blanks in the callers' strings only
    // group bytes for reading.
    const QByteArray payload = QByteArray::fromHex(payloadHex);
    // Zeroed first, so bytes past the payload, and any left from an earlier record, read as 0.
    session.ReceiveBuffer.fill(0);
    // Payload byte k lands at index 2 + k, so byte 14, the first LED state, is at index 16.
    session.ReceiveBuffer[0] = 1;
    session.ReceiveBuffer[1] = 54;
    for (int k = 0; k < payload.size(); ++k)
        session.ReceiveBuffer[size_t(2 + k)] = quint8(payload.at(k));
}

} // namespace

class TestEmulationPage : public QObject
{
    Q_OBJECT

private slots:
    // --- Addresses

    void panelAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("node");
        // A plain number such as 12 or 5 is a panel with sub 255 and its own number as node; PP/SS
        // gives panel, sub and a combined node, for example 1/2 gives 130 and 1/0 gives 128.
        QTest::newRow("12") << "12" << 12 << 255 << 12;
        QTest::newRow("5") << "5" << 5 << 255 << 5;
        QTest::newRow("1/2") << "1/2" << 1 << 2 << 130;
        QTest::newRow("3/1") << "3/1" << 3 << 1 << 193;
        QTest::newRow("12/3") << "12/3" << 12 << 3 << 51;
        QTest::newRow("1/0") << "1/0" << 1 << 0 << 128;
        QTest::newRow("1/15") << "1/15" << 1 << 15 << 143;
        QTest::newRow("31/7") << "31/7" << 31 << 7 << 255;
        QTest::newRow("12/15") << "12/15" << 12 << 15 << 63;
        // Any text the parser rejects comes back as panel 0, sub 0 and node 0.
        QTest::newRow("4 characters without a slash") << "1234" << 0 << 0 << 0;
        // Only digits in the forms above name a panel; anything else is none,
        // never a node made up of character codes.
        QTest::newRow("trailing blank") << "7 " << 0 << 0 << 0;
        QTest::newRow("leading blank") << " 7" << 0 << 0 << 0;
        QTest::newRow("sign") << "+7" << 0 << 0 << 0;
        QTest::newRow("negative") << "-1" << 0 << 0 << 0;
        QTest::newRow("letters around a slash") << "a/b" << 0 << 0 << 0;
        QTest::newRow("three digits") << "123" << 0 << 0 << 0;
        QTest::newRow("blank sub-address") << "1/ " << 0 << 0 << 0;
        QTest::newRow("no sub after the slash") << "12/" << 0 << 0 << 0;
        QTest::newRow("no panel before the slash") << "/12" << 0 << 0 << 0;
        QTest::newRow("blank in PP/SS") << "1 /15" << 0 << 0 << 0;
        QTest::newRow("letter in PP/SS") << "12/1x" << 0 << 0 << 0;
        QTest::newRow("ab") << "ab" << 0 << 0 << 0;
        QTest::newRow("six characters") << "12/345" << 0 << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0 << 0;
    }

    void panelAddress()
    {
        QFETCH(QString, text);
        QFETCH(int, panel);
        QFETCH(int, sub);
        QFETCH(int, node);
        // The free functions are checked first, then the page's own reading of the same text from
        // a grid row; the two must agree.
        const emulation::PanelAddress a = emulation::ParsePanelAddress(text);
        QCOMPARE(int(a.panel), panel);
        QCOMPARE(int(a.sub), sub);
        QCOMPARE(int(emulation::PanelNodeNumber(a.panel, a.sub)), node);

        // The page reads the same from the selected record of its grid.
        Harness h;
        h.selectPanel(text);
        // Reads the current grid row into state.SelectedPanel and state.SelectedSub.
        h.page.ParsePanelAddress();
        QCOMPARE(int(h.state.SelectedPanel), panel);
        QCOMPARE(int(h.state.SelectedSub), sub);
    }

    void noRecordSelectsNothing()
    {
        Harness h;
        // With no row in the grid, a stale selection of 7 drops to 0 instead of staying.
        h.state.SelectedPanel = 7;
        h.page.ParsePanelAddress();
        QCOMPARE(int(h.state.SelectedPanel), 0);
        QCOMPARE(int(h.state.SelectedSub), 0);
    }

    // --- Start and stop

    void start_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("previousActive");
        QTest::addColumn<Sent>("controls");
        QTest::addColumn<QString>("message");
        // A first start of 1/2 sends one display control, function 0, to node 130.
        QTest::newRow("first start") << "1/2" << false << Sent{{130, 0}} << QString();
        QTest::newRow("no panel") << "ab" << false << Sent{} << "You must select a panel.";
        // 40/1 is refused even though both parts are numbers, with the same error as no panel at
        // all.
        QTest::newRow("panel over 31 with a sub-address") << "40/1" << false << Sent{} << "You must select a panel.";
        // Previous selection 4/0 active: stop it, then start the new one.
        QTest::newRow("switch from an active panel") << "5" << true << Sent{{32, 1}, {5, 0}} << QString();
        // With the old emulation not active, only the new start is sent.
        QTest::newRow("switch from an ended emulation") << "5" << false << Sent{{5, 0}} << QString();
    }

    void start()
    {
        QFETCH(QString, address);
        QFETCH(bool, previousActive);
        QFETCH(Sent, controls);
        QFETCH(QString, message);
        platform::ScriptedAnswerer answerer;
        Harness h;
        // The previous selection is 4/0; in the active row its stop goes to node 32, before the
        // start goes to node 5.
        h.state.PreviousPanel = 4;
        h.state.PreviousSub = 0;
        h.state.EmulationActive = previousActive;
        // Flags are set away from their reset values, so the checks show what start clears.
        h.state.EscapeSeen = true;
        h.state.GraphicsMode = true;
        h.session.AbortFlag = true;
        // The check below finds 'o' at cell (0,0) unless the start stopped an active panel, which
        // blanks the display.
        h.page.LCDDisplay->WriteText(0, 1, "old", Qt::blue);
        h.selectPanel(address);
        h.page.ButtonStartEmulation->click();

        QCOMPARE(h.controls, controls);
        // In every row the on-line text is the first status written, even when start then refuses
        // the panel.
        QCOMPARE(h.status.value(0), QStringLiteral("ON-LINE - 12345"));
        QVERIFY(!h.state.EscapeSeen);
        if (message.isEmpty()) {
            QVERIFY(answerer.messages().isEmpty());
            QVERIFY(!h.session.AbortFlag);
            QVERIFY(!h.state.GraphicsMode);
            // In the switch row the stop leaves EmulationActive false; when there was nothing to
            // stop, either value passes.
            QVERIFY(!h.state.EmulationActive || !previousActive);
            // On success the chosen panel becomes the previous one for the next switch.
            QCOMPARE(int(h.state.PreviousPanel), int(h.state.SelectedPanel));
            QCOMPARE(h.page.LCDDisplay->cellChar(0, 0), previousActive ? quint8(' ') : quint8('o'));
        } else {
            QCOMPARE(answerer.messages().size(), 1);
            // A refused start shows one error message, sends nothing, leaves TargetNode at 0 and
            // keeps the previous panel 4.
            QCOMPARE(answerer.messages().at(0).type, platform::MessageType::Error);
            QCOMPARE(answerer.messages().at(0).text, message);
            QCOMPARE(int(h.session.TargetNode), 0);
            QCOMPARE(int(h.state.PreviousPanel), 4); // unchanged
        }
    }

    void stop()
    {
        Harness h;
        // Stop sends function 1 to the current TargetNode, here 130, then blanks the display,
        // whitens the LEDs and stops the timer.
        h.session.TargetNode = 130;
        h.state.EmulationActive = true;
        h.page.LCDDisplay->WriteText(0, 1, "x", Qt::blue);
        h.page.LED1->setBrushColor(Qt::red);
        h.procRun.start(100000);
        h.page.ButtonStopEmulation->click();
        QCOMPARE(h.controls, (QList<QPair<int, int>>{{130, 1}}));
        QVERIFY(!h.state.EmulationActive);
        QCOMPARE(h.page.LCDDisplay->cellChar(0, 0), quint8(' '));
        QCOMPARE(h.page.LED1->brushColor(), QColor(Qt::white));
        QVERIFY(!h.procRun.isActive());
    }

    void withoutLinkNothingIsSent()
    {
        // With the session buttons disabled, neither the direct start and stop calls nor the key
        // clicks record anything.
        Harness h(false);
        h.selectPanel(QStringLiteral("1"));
        h.page.StartEmulation();
        h.page.ButtonStopEmulationClick();
        h.page.ButtonReset->click();
        h.page.ButtonNum5->click();
        QVERIFY(h.controls.isEmpty());
        QVERIFY(h.keys.isEmpty());
    }

    // --- Keys

    void keyButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        // Each row holds the button's object name, the code a click sends and its caption, where
        // an empty caption marks a picture key. Captions use caret notation matching the code, for
        // example ^K for 11 and ^_ for 31, and the digit keys send their character codes 48 to 57.
        const QList<std::tuple<const char *, int, const char *>> table = {
            {"BitBtnScroll", 1, ""}, {"BitBtnDisplay", 2, ""}, {"BitBtnPrint", 4, ""},
            {"ButtonAlfanumeriek", 5, "A..Z"}, {"BitBtnRight", 6, ""}, {"BitBtnLeft", 8, ""},
            {"ButtonSilenceBuzzer", 9, "^I"}, {"BitBtnDown", 10, ""}, {"ButtonReset", 11, "^K"},
            {"ButtonDisable", 12, "^L"}, {"BitBtnEnter", 13, ""}, {"ButtonTest", 14, "^N"},
            {"ButtonSound", 15, "^O"}, {"ButtonSoundDelay", 16, "^P"}, {"ButtonSoundDisable", 17, "^Q"},
            {"ButtonSoundSilence", 18, "^R"}, {"ButtonFBDisable", 19, "^S"}, {"ButtonFBDelay", 20, "^T"},
            {"ButtonFBStop", 22, "^V"}, {"BitBtnUP", 26, ""}, {"BitBtnExit", 27, ""}, {"ButtonAll", 30, "^^"},
            {"ButtonFBSignal", 31, "^_"}, {"ButtonNum0", 48, "0"}, {"ButtonNum1", 49, "1"},
            {"ButtonNum2", 50, "2"}, {"ButtonNum3", 51, "3"}, {"ButtonNum4", 52, "4"}, {"ButtonNum5", 53, "5"},
            {"ButtonNum6", 54, "6"}, {"ButtonNum7", 55, "7"}, {"ButtonNum8", 56, "8"}, {"ButtonNum9", 57, "9"},
        };
        for (const auto &[name, code, caption] : table)
            QTest::newRow(name) << QString::fromLatin1(name) << code << QString::fromLatin1(caption);
    }

    void keyButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, code);
        QFETCH(QString, caption);
        Harness h;
        h.showAndFocus();
        auto *b = h.page.findChild<QPushButton *>(button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        // A button has an icon exactly when its caption is empty.
        QCOMPARE(b->icon().isNull(), !caption.isEmpty()); // picture keys carry a picture
        b->click();
        QCOMPARE(h.keys, QList<int>{code});
        // After the click, focus returns to Memo1.
        QTRY_COMPARE(QApplication::focusWidget(), h.page.Memo1);
    }

    void disabledButtons()
    {
        Harness h;
        QVERIFY(!h.page.ButtonPanel->isEnabled());
        QCOMPARE(h.page.ButtonPanel->text(), QStringLiteral("^]"));
        QVERIFY(!h.page.Button3rdSource->isEnabled());
        QVERIFY(h.page.Button3rdSource->text().isEmpty());
    }

    void keyboard_data()
    {
        QTest::addColumn<QString>("target"); // Memo1 or ButtonAlfanumeriek
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");   // typed text of the key press
        QTest::addColumn<QList<int>>("sent");
        // In Memo1 a typed character sends its code as typed (a stays 97, é gives 0xE9), arrows
        // and paging keys send one code each, and F1 sends nothing.
        QTest::newRow("memo digit 5") << "Memo1" << int(Qt::Key_5) << "5" << QList<int>{53};
        QTest::newRow("memo letter a") << "Memo1" << int(Qt::Key_A) << "a" << QList<int>{97};
        QTest::newRow("memo e acute") << "Memo1" << 0 << QString(QChar(0xE9)) << QList<int>{0xE9};
        QTest::newRow("memo Enter") << "Memo1" << int(Qt::Key_Return) << "\r" << QList<int>{13};
        QTest::newRow("memo Escape") << "Memo1" << int(Qt::Key_Escape) << "\x1b" << QList<int>{27};
        QTest::newRow("memo Backspace") << "Memo1" << int(Qt::Key_Backspace) << "\b" << QList<int>{8};
        QTest::newRow("memo Up only 26") << "Memo1" << int(Qt::Key_Up) << "" << QList<int>{26};
        QTest::newRow("memo Down") << "Memo1" << int(Qt::Key_Down) << "" << QList<int>{10};
        QTest::newRow("memo Left") << "Memo1" << int(Qt::Key_Left) << "" << QList<int>{8};
        QTest::newRow("memo Right") << "Memo1" << int(Qt::Key_Right) << "" << QList<int>{6};
        QTest::newRow("memo Page Up") << "Memo1" << int(Qt::Key_PageUp) << "" << QList<int>{1};
        QTest::newRow("memo Page Down") << "Memo1" << int(Qt::Key_PageDown) << "" << QList<int>{1};
        QTest::newRow("memo F1 nothing") << "Memo1" << int(Qt::Key_F1) << "" << QList<int>{};
        // On the A..Z button the arrows send an extra code before the memo's one, for example Left
        // gives 37 then 8, and F1 gives 112 then 1. Letters go out upper-case, A twice and B once,
        // and Backspace sends nothing.
        QTest::newRow("A..Z Left") << "ButtonAlfanumeriek" << int(Qt::Key_Left) << "" << QList<int>{37, 8};
        QTest::newRow("A..Z Up") << "ButtonAlfanumeriek" << int(Qt::Key_Up) << "" << QList<int>{38, 26};
        QTest::newRow("A..Z Right") << "ButtonAlfanumeriek" << int(Qt::Key_Right) << "" << QList<int>{39, 6};
        QTest::newRow("A..Z Down") << "ButtonAlfanumeriek" << int(Qt::Key_Down) << "" << QList<int>{40, 10};
        QTest::newRow("A..Z A twice") << "ButtonAlfanumeriek" << int(Qt::Key_A) << "a" << QList<int>{65, 65};
        QTest::newRow("A..Z B once") << "ButtonAlfanumeriek" << int(Qt::Key_B) << "b" << QList<int>{66};
        QTest::newRow("A..Z Enter once") << "ButtonAlfanumeriek" << int(Qt::Key_Return) << "\r" << QList<int>{13};
        QTest::newRow("A..Z Escape") << "ButtonAlfanumeriek" << int(Qt::Key_Escape) << "\x1b" << QList<int>{27};
        QTest::newRow("A..Z F1") << "ButtonAlfanumeriek" << int(Qt::Key_F1) << "" << QList<int>{112, 1};
        QTest::newRow("A..Z digit 7") << "ButtonAlfanumeriek" << int(Qt::Key_7) << "7" << QList<int>{55};
        QTest::newRow("A..Z Backspace nothing") << "ButtonAlfanumeriek" << int(Qt::Key_Backspace) << "\b"
                                                << QList<int>{};
    }

    void keyboard()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QList<int>, sent);
        Harness h;
        h.showAndFocus();
        QWidget *w = h.page.findChild<QWidget *>(target);
        QVERIFY(w);
        w->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w);
        // Press and release are sent straight to the widget with sendEvent, and the text carries
        // the typed character.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
        QCOMPARE(h.keys, sent);
        // Keys are forwarded and never kept as text in the memo.
        QVERIFY(h.page.Memo1->toPlainText().isEmpty()); // nothing kept in the memo
    }

    void keyboardButtonFocusesMemo()
    {
        Harness h;
        h.showAndFocus();
        h.page.ButtonStartEmulation->setFocus();
        // The keyboard button only moves focus to Memo1 and sends no key.
        h.page.KeyBoardButton->click();
        QTRY_COMPARE(QApplication::focusWidget(), h.page.Memo1);
        QVERIFY(h.keys.isEmpty());
    }

    // --- LEDs

    void leds()
    {
        Harness h;
        // Payload bytes 0..13 something else; 14..45 the LED states:
        //  14 LED1 1, 15 LED2 0, 16 LED7 2, 17 LED5 1, 18 LED4 0, 19 LED3 2,
        //  20 LED8 1, 21..23 unused (1), 24 LED20 0, 25 LED19 1, 26 LED22 1,
        //  27 LED21 0, 28 unused, 29 LED18 2, 30 LED14 1, 31 LED23 0, 32 LED25 1,
        //  33 unused, 34 LED17 1, 35 LED16 0, 36 unused, 37 LED12 1, 38 LED15 0,
        //  39 LED6 1, 40..41 unused, 42 LED11 1, 43 LED10 0, 44 unused, 45 LED9 7
        receiveLedRecord(h.session, "ffffffffffffffffffffffffffff"
                                    "01 00 02 01 00 02 01 010101 00 01 01 00 01 02 01 00 01 01 01 00 01 01 00 01"
                                    " 0101 01 00 01 07");
        // Reads the LED states from session.ReceiveBuffer as receiveLedRecord placed them.
        h.page.UpdateLeds();
        const QColor grey(128, 128, 128), red(255, 0, 0), green(0, 255, 0), yellow(255, 255, 0);
        // The same state paints different LEDs differently: state 1 makes LED1 red but LED5
        // yellow, and state 2 makes LED7 green but LED3 yellow. LED24 has no byte in the record
        // and stays grey.
        const QList<QPair<LedShape *, QColor>> expected = {
            {h.page.LED1, red}, {h.page.LED2, grey}, {h.page.LED7, green}, {h.page.LED5, yellow},
            {h.page.LED4, grey}, {h.page.LED3, yellow}, {h.page.LED8, green}, {h.page.LED20, grey},
            {h.page.LED19, yellow}, {h.page.LED22, yellow}, {h.page.LED21, grey}, {h.page.LED18, red},
            {h.page.LED14, yellow}, {h.page.LED23, grey}, {h.page.LED25, yellow}, {h.page.LED17, yellow},
            {h.page.LED16, grey}, {h.page.LED12, red}, {h.page.LED15, grey}, {h.page.LED6, yellow},
            {h.page.LED11, yellow}, {h.page.LED10, grey}, {h.page.LED9, yellow}, {h.page.LED24, grey},
        };
        for (const auto &[led, colour] : expected)
            QVERIFY2(led->brushColor() == colour, qPrintable(led->objectName()));
        // An update starts the page's timer, and ResetLeds below stops it.
        QVERIFY(h.procRun.isActive());

        // Reset whitens all 24 LEDs that leds() lists.
        h.page.ResetLeds();
        for (LedShape *led : h.page.leds())
            QVERIFY2(led->brushColor() == QColor(Qt::white), qPrintable(led->objectName()));
        QVERIFY(!h.procRun.isActive());
    }

    void ledsFollowEachRecord()
    {
        Harness h;
        // Only the first LED byte is given, and the zeroing in receiveLedRecord makes the rest 0.
        // The second record turns LED1 from red back to grey, so each update repaints from the
        // current record.
        receiveLedRecord(h.session, "0000000000000000000000000000" "01");
        h.page.UpdateLeds();
        QCOMPARE(h.page.LED1->brushColor(), QColor(255, 0, 0));
        receiveLedRecord(h.session, "0000000000000000000000000000" "00");
        h.page.UpdateLeds();
        QCOMPARE(h.page.LED1->brushColor(), QColor(128, 128, 128));
        QCOMPARE(h.page.LED24->brushColor(), QColor(128, 128, 128));
    }

    // --- Picture keys

    void pictureKeysAreNamed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("Display") << "BitBtnDisplay" << "Display";
        QTest::newRow("Print") << "BitBtnPrint" << "Print";
        QTest::newRow("Scroll") << "BitBtnScroll" << "Scroll";
        QTest::newRow("Right") << "BitBtnRight" << "Right";
        QTest::newRow("Exit") << "BitBtnExit" << "Exit";
        QTest::newRow("Down") << "BitBtnDown" << "Down";
        QTest::newRow("Up") << "BitBtnUP" << "Up";
        QTest::newRow("Left") << "BitBtnLeft" << "Left";
        QTest::newRow("Enter") << "BitBtnEnter" << "Enter";
    }

    void pictureKeysAreNamed()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        Harness h;
        auto *key = h.page.findChild<QPushButton *>(button);
        QVERIFY(key);
        QVERIFY(!key->icon().isNull());
        QCOMPARE(key->toolTip(), name);
    }

    void pictureKeysLookApart()
    {
        // No picture is another one with a little added or taken away: the
        // painted pixels that two pictures share are at most three quarters
        // of those painted in either (the arrows, one shape turned, share
        // their middles). So the Scroll key does not look like Up.
        const QStringList keys = {"BitBtnDisplay", "BitBtnPrint", "BitBtnScroll", "BitBtnRight", "BitBtnExit",
                                  "BitBtnDown",    "BitBtnUP",    "BitBtnLeft",   "BitBtnEnter"};
        QList<QImage> ink;
        for (const QString &key : keys) {
            // Each picture is drawn at 24 by 24 at scale 1 and converted to ARGB32, so pixel()
            // returns an alpha to test.
            const QImage picture = emulation::keyPicture(key).pixmap(QSize(24, 24), 1.0).toImage();
            QCOMPARE(picture.size(), QSize(24, 24));
            ink.append(picture.convertToFormat(QImage::Format_ARGB32));
        }
        QStringList alike;
        for (int a = 0; a < keys.size(); ++a) {
            for (int b = a + 1; b < keys.size(); ++b) {
                int both = 0, either = 0;
                for (int y = 0; y < 24; ++y) {
                    for (int x = 0; x < 24; ++x) {
                        // A pixel counts as painted when its alpha is above 64 out of 255.
                        const bool inA = qAlpha(ink[a].pixel(x, y)) > 64;
                        const bool inB = qAlpha(ink[b].pixel(x, y)) > 64;
                        both += inA && inB;
                        either += inA || inB;
                    }
                }
                // Without this check, two empty pictures would pass the ratio test with 0 against
                // 0.
                QVERIFY(either > 0);
                // Alike when the shared pixels exceed three quarters of the union: with 300 in
                // either and 226 in both, 904 > 900 flags the pair, while 225 in both gives 900
                // and passes.
                if (4 * both > 3 * either)
                    alike << keys[a] + QLatin1Char('/') + keys[b];
            }
        }
        // The failure message names every pair that is too similar.
        QVERIFY2(alike.isEmpty(), qPrintable(alike.join(QLatin1String(", "))));
    }

    void objectNamesOfTheFront()
    {
        Harness h;
        // Each name must occur exactly once among the page's children.
        for (const char *name : {"Label21", "Shape7", "ButtonSound", "LED12", "Label29", "ButtonSoundDelay",
                                    "LED14", "Label18", "LED15", "Label30", "ButtonSoundDisable", "LED16", "Label31",
                                    "ButtonSoundSilence", "LED17", "Label32", "Label22", "Shape8", "ButtonFBSignal",
                                    "LED18", "Label33", "ButtonFBDelay", "LED19", "Label54", "LED20", "Label55",
                                    "ButtonFBDisable", "LED21", "Label35", "ButtonFBStop", "LED22", "Label36",
                                    "Memo1", "LCDDisplay", "EmulationDBGrid"}) {
            QCOMPARE(h.page.findChildren<QWidget *>(QLatin1String(name)).size(), 1);
        }
        // The page lists 24 LEDs with none missing, and no child is named LED13.
        QCOMPARE(h.page.leds().size(), 24);
        QVERIFY(!h.page.leds().contains(nullptr));
        QCOMPARE(h.page.findChildren<QWidget *>(QStringLiteral("LED13")).size(), 0);
        // Memo1 is sized to 54 by 13 pixels.
        QCOMPARE(h.page.Memo1->size(), QSize(54, 13));
    }
};

QTEST_MAIN(TestEmulationPage)
#include "tst_emulationpage.moc"
