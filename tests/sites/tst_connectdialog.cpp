// The connect dialog against a recording library: activation and the site
// text it remembers, OK for direct and modem sites (the library calls with
// their arguments, network mode and own node id), its error boxes, the
// question while the carrier is up, and the modem dialogue driven by the
// messages the library posts (hand-written short texts).

#include "Connect.h"

#include "LinkFakes.h"

#include <DialogSeam.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sections for a direct 7/31 site, a Global panels site whose OwnID of 263 needs more than one
// byte, a dialled 31/7 site with a telephone number, and a site whose OwnID is not a number.
const QByteArray kBook = "[Harbour]\r\nSiteName=HarbourDir\r\nMode=7/31\r\nOwnID=12\r\n"
                         "[Global]\r\nSiteName=G\r\nMode=Global panels\r\nOwnID=263\r\n"
                         "[Dialled]\r\nSiteName=D\r\nSiteTelephone=0123 456789\r\nMode=31/7\r\nOwnID=3\r\n"
                         "[BadId]\r\nSiteName=B\r\nOwnID=abc\r\n";

// The init string the view reports; the modem dialogue sends it after a successful modem check and
// waits for its echo before an OK may dial.
const QByteArray kInit = "AT&F0L3\\N0";

// The view calls, in order, expected when a direct link connects or a call is hung up; a modem
// connection records none.
QStringList resetSteps()
{
    return {"stopEmulationIfActive", "closeSitePanelViews", "clearRetrievalSelectors", "resetProcRunLed",
            "clearEmulatedFront"};
}

// The link, the dialog and a program directory with an address book.
struct ConnectFixture
{
    // Declared before the dialog, so the book directory, session and current site outlive the
    // dialog that holds pointers to them, since members are destroyed in reverse order.
    QTemporaryDir program;
    LinkHarness link;
    SiteRecord currentSite;
    TDlgConnect dialog;
    platform::ScriptedAnswerer answers;
    // Default dial command; with an empty prefix the modem is sent ATDT followed by the site
    // telephone, as modemLines expects.
    QByteArray dialString = "ATDT";
    QByteArray dialPrefix;

    explicit ConnectFixture(const QByteArray &book = kBook)
    {
        if (!book.isNull()) {
            QFile f(program.filePath("address.ini"));
            if (f.open(QIODevice::WriteOnly))
                f.write(book);
        }
        // The main window handle the library is pointed back to once a modem call connects.
        link.session.OnLine = false;
        link.session.MainWindowHandle = 77;
        link.view.initString = kInit;
        // Even parity reaches OpenComPort as its last argument 2, as in
        // OpenComPort(3,19200,8,1,2).
        link.view.settings = {"3", "19200", "8", "1", "Even", "9"};
        ConnectLink l;
        l.session = &link.session;
        l.view = &link.view;
        l.api = &link.api;
        l.control = &link.control;
        l.currentSite = &currentSite;
        l.programDirectory = program.path();
        // Capturing this rather than the values lets the link read the fixture's fields at dial
        // time, so tests may change them after construction.
        l.dialString = [this] { return dialString; };
        l.dialPrefix = [this] { return dialPrefix; };
        dialog.setLink(std::move(l));
    }

    // Shows the dialog, chooses the site and presses OK.
    void connectTo(const QString &site)
    {
        dialog.show();
        dialog.ComboBoxAddress->setEditText(site);
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    }

    void modemLine(quint32 message, const QByteArray &shortText)
    {
        platform::WindowMessage m;
        m.message = message;
        m.bytes = shortText;
        dialog.sendMessage(m);
    }
    // Modem lines are short texts, a length byte followed by the text; received lines come as
    // WM_USER + 0x07 and sent ones as WM_USER + 0x06.
    void received(const QByteArray &hex) { modemLine(platform::WM_USER + 0x07, QByteArray::fromHex(hex)); }
    void sent(const QByteArray &hex) { modemLine(platform::WM_USER + 0x06, QByteArray::fromHex(hex)); }
    // The check result travels in lParam; 1 lets the dialogue go on to initialisation, while
    // noModem tries 0 and 7.
    void modemCheck(quintptr result)
    {
        platform::WindowMessage m;
        m.message = platform::WM_USER + 0x09;
        m.lParam = result;
        dialog.sendMessage(m);
    }
    QStringList log() const
    {
        const QString text = dialog.Memo1->toPlainText();
        // Splitting empty text would give one empty entry, so an empty log becomes an empty list.
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    QStringList libraryCallsAfterLoad() const
    {
        QStringList c = link.api.calls;
        // Drops every LoadDll entry wherever it appears, so expectations list only the calls that
        // connecting makes.
        c.removeAll("LoadDll");
        return c;
    }
};

} // namespace

class TestConnectDialog : public QObject
{
    Q_OBJECT

private slots:
    void activation_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QStringList>("items");
        // Both rows without sections leave the combo box empty with no current text.
        QTest::newRow("empty book") << QByteArray() << QString() << QStringList();
        QTest::newRow("book without sections") << QByteArray("; nothing\r\n") << QString() << QStringList();
        QTest::newRow("sorted, letter case ignored")
            << QByteArray("[Zulu]\r\n[alpha]\r\n[Mike]\r\n") << "alpha" << QStringList{"alpha", "Mike", "Zulu"};
    }

    void activation()
    {
        QFETCH(QByteArray, book);
        QFETCH(QString, firstText);
        QFETCH(QStringList, items);
        ConnectFixture f(book);
        // Stale state set before showing, so the checks below prove activation clears the message,
        // the log and the modem flag.
        f.link.session.ConnectedByModem = true;
        f.dialog.ModemMsgEdit->setText("OLD");
        f.dialog.Memo1->setPlainText("[MRx] OLD");

        f.dialog.show();
        QCOMPARE(f.dialog.ComboBoxAddress->currentText(), firstText);
        QStringList shown;
        for (int i = 0; i < f.dialog.ComboBoxAddress->count(); ++i)
            shown << f.dialog.ComboBoxAddress->itemText(i);
        QCOMPARE(shown, items);
        QVERIFY(f.dialog.ModemMsgEdit->text().isEmpty());
        QVERIFY(f.dialog.Memo1->toPlainText().isEmpty());
        QVERIFY(!f.link.session.ConnectedByModem);
        QVERIFY(f.dialog.ModemMessagePanel->isHidden());
        f.dialog.reject();

        // Showing again before the site box was left: still the first entry.
        f.dialog.show();
        QCOMPARE(f.dialog.ComboBoxAddress->currentText(), firstText);

        // Leaving the box remembers its text; later showings bring it back.
        f.dialog.ComboBoxAddress->setEditText("Typed site");
        // The focus-out event is sent straight to the box; only the text present at that moment is
        // remembered, so the later edit is lost on the next showing.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.dialog.ComboBoxAddress, &out);
        f.dialog.ComboBoxAddress->setEditText("not left");
        f.dialog.reject();
        f.dialog.show();
        QCOMPARE(f.dialog.ComboBoxAddress->currentText(), QStringLiteral("Typed site"));
        f.dialog.reject();
    }

    void directLink_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("previousMode");
        QTest::addColumn<QString>("ownNodeCall");
        QTest::addColumn<int>("networkMode");
        QTest::addColumn<QByteArray>("siteName");
        // Settings: port 3, 19200 bit/s, 8 data bits, 1 stop bit, parity Even.
        QTest::newRow("7/31 site") << "Harbour" << 0 << "OwnNodeID(1,0,12)" << 1 << QByteArray("HarbourDir");
        // Global panels passes the previous mode 2 to OwnNodeID and keeps it; OwnID 263 is 256 +
        // 7, so only 7 is passed.
        QTest::newRow("Global panels keeps the previous mode, own id's low byte")
            << "Global" << 2 << "OwnNodeID(2,0,7)" << 2 << QByteArray("G");
        // A name with no section still connects directly, with mode 0 and the site name None.
        QTest::newRow("typed site not in the book: defaults")
            << "Nowhere" << 2 << "OwnNodeID(0,0,7)" << 0 << QByteArray("None");
        QTest::newRow("section name in other letter case") << "HARBOUR" << 0 << "OwnNodeID(1,0,12)" << 1
                                                           << QByteArray("HarbourDir");
        // Blanks around a section name are not part of it.
        QTest::newRow("typed with blanks around it") << " Harbour " << 0 << "OwnNodeID(1,0,12)" << 1
                                                     << QByteArray("HarbourDir");
    }

    void directLink()
    {
        QFETCH(QString, site);
        QFETCH(int, previousMode);
        QFETCH(QString, ownNodeCall);
        QFETCH(int, networkMode);
        QFETCH(QByteArray, siteName);
        ConnectFixture f;
        f.link.session.NetworkMode = quint8(previousMode);
        // Enabled beforehand so the check below shows that a direct connection turns Alarm
        // reporting off.
        f.link.view.menuEnabled[LinkMenuCommand::Alarmreporting1] = true;
        QSignalSpy finished(&f.dialog, &QDialog::finished);

        f.connectTo(site);

        QCOMPARE(finished.size(), 1);
        QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
        QVERIFY(f.dialog.isHidden());
        // A direct link stops after the port and modem command setup: no CurrentWindow or
        // CheckForModem, unlike a dialled site.
        QCOMPARE(f.libraryCallsAfterLoad(),
                 (QStringList{ownNodeCall, "OpenComPort(3,19200,8,1,2)", "SetModemEscSequence(+++)",
                              "SetModemHangUpCmd(ATH0)"}));
        QCOMPARE(int(f.link.session.NetworkMode), networkMode);
        // The key is the text as typed, including letter case and blanks, even though the section
        // matched.
        QCOMPARE(f.link.session.LinkSiteKey, site.toLatin1());
        QCOMPARE(f.currentSite.SiteName, siteName);
        QVERIFY(f.currentSite.SiteTelephone.isEmpty());
        QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Alarmreporting1), false);
        QCOMPARE(f.link.view.steps, resetSteps());
        QVERIFY(f.answers.messages().isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("ownNodeResult");
        QTest::addColumn<int>("openResult");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("calls");
        // A zero from OwnNodeID stops before the port is opened; a zero from OpenComPort stops
        // right after it.
        QTest::newRow("own node id refused") << "Harbour" << "3" << 0 << 1 << "Exception: Invalid own node id."
                                             << QStringList{"OwnNodeID(1,0,12)"};
        QTest::newRow("port does not open")
            << "Harbour" << "3" << 1 << 0 << "Exception: Unable to open Com:3"
            << QStringList{"OwnNodeID(1,0,12)", "OpenComPort(3,19200,8,1,2)"};
        // Settings that do not parse as numbers fail before any library call, with the same box
        // for the port and for the stored OwnID.
        QTest::newRow("port not a number") << "Harbour" << "COM3" << 1 << 1
                                           << "Exception: Invalid serial communication setting." << QStringList();
        QTest::newRow("stored own id not a number")
            << "BadId" << "3" << 1 << 1 << "Exception: Invalid serial communication setting." << QStringList();
    }

    void failures()
    {
        QFETCH(QString, site);
        QFETCH(QString, port);
        QFETCH(int, ownNodeResult);
        QFETCH(int, openResult);
        QFETCH(QString, box);
        QFETCH(QStringList, calls);
        ConnectFixture f;
        f.link.view.settings.port = port;
        f.link.api.ownNodeIdResult = quint8(ownNodeResult);
        f.link.api.openComPortResult = quint8(openResult);

        f.connectTo(site);

        QVERIFY(f.dialog.isVisible()); // open for another try
        QCOMPARE(f.answers.messages().size(), 1);
        QCOMPARE(f.answers.messages().first().type, platform::MessageType::Information);
        QCOMPARE(f.answers.messages().first().text, box);
        QCOMPARE(f.answers.messages().first().buttons, int(platform::ButtonOk));
        QCOMPARE(f.libraryCallsAfterLoad(), calls);
        // No failure path runs the reset steps.
        QVERIFY(f.link.view.steps.isEmpty());
        f.dialog.reject();
    }

    void carrierUpAsksToHangUp_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(platform::ButtonYes);
        QTest::newRow("No") << int(platform::ButtonNo);
    }

    void carrierUpAsksToHangUp()
    {
        QFETCH(int, answer);
        ConnectFixture f;
        f.link.session.CarrierUp = true;
        f.link.view.menuEnabled[LinkMenuCommand::Hangup1] = true;
        f.link.view.menuEnabled[LinkMenuCommand::Dialback1] = true;
        f.link.view.menuEnabled[LinkMenuCommand::Alarmreporting1] = false;
        // Scripts the button the question box returns.
        f.answers.answerMessage(answer);

        f.connectTo("Dialled");

        QCOMPARE(f.answers.messages().size(), 1);
        QCOMPARE(f.answers.messages().first().text, QStringLiteral("Already connected\n\rDo you want to hang up?"));
        QCOMPARE(f.answers.messages().first().buttons, int(platform::ButtonYes | platform::ButtonNo));
        QCOMPARE(f.answers.messages().first().type, platform::MessageType::Information);
        // Answering No closes the dialog as rejected without touching the library or the menus.
        if (answer == platform::ButtonNo) {
            QVERIFY(f.dialog.isHidden());
            QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
            QVERIFY(f.libraryCallsAfterLoad().isEmpty());
            QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Hangup1), true);
            return;
        }
        // The call is hung up and the port closed before anything reopens
        // it; the dialog stays for another try.
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(f.libraryCallsAfterLoad(), (QStringList{"HangUpModem", "CloseComPort"}));
        QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Hangup1), false);
        QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Dialback1), false);
        QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Alarmreporting1), true);
        QCOMPARE(f.link.view.steps, resetSteps());
        QCOMPARE(f.link.view.statusBar(), QStringLiteral("DISCONNECTING..."));
        // All six line LEDs turn grey, while the status LED gets no entry at all.
        for (LinkIndicator led : {LinkIndicator::CTSLed, LinkIndicator::DCDLed, LinkIndicator::DSRLed,
                                  LinkIndicator::RILed, LinkIndicator::RXLed, LinkIndicator::TXLed})
            QCOMPARE(f.link.view.indicators.value(led), linkcolour::grey());
        QVERIFY(!f.link.view.indicators.contains(LinkIndicator::ShapeStatusLed));
        f.dialog.reject();
    }

    // A modem site typed with a blank after its name is still dialled, not
    // reached as a direct link with the defaults.
    void modemSiteTypedWithABlank()
    {
        ConnectFixture f;
        f.connectTo("Dialled ");
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(f.currentSite.SiteTelephone, QByteArray("0123 456789"));
        QCOMPARE(f.dialog.ModemMsgEdit->text(), QStringLiteral("CHECKING FOR MODEM..."));
        // Mode 31/7 gives 2 and OwnID 3 reaches the library, so the name with a trailing blank
        // still found the Dialled section.
        QCOMPARE(f.libraryCallsAfterLoad().first(), QStringLiteral("OwnNodeID(2,0,3)"));
        QCOMPARE(f.libraryCallsAfterLoad().last(), QStringLiteral("CheckForModem"));
        f.dialog.reject();
    }

    void modemDialogue()
    {
        ConnectFixture f;
        // Set after construction; the dial lambdas pick them up, giving ATDP9,0123 456789.
        f.dialString = "ATDP";
        f.dialPrefix = "9,";
        QSignalSpy finished(&f.dialog, &QDialog::finished);

        f.connectTo("Dialled");
        QVERIFY(f.dialog.isVisible());
        QVERIFY(f.dialog.ModemMessagePanel->isVisible());
        QCOMPARE(f.dialog.ModemMsgEdit->text(), QStringLiteral("CHECKING FOR MODEM..."));
        QCOMPARE(int(f.link.session.NetworkMode), 2);
        // The dialog hands its own window handle to the library before the modem check, so modem
        // events reach the dialog rather than the main window.
        const QString dialogWindow = QStringLiteral("CurrentWindow(%1)").arg(f.dialog.messageWindowHandle());
        QCOMPARE(f.libraryCallsAfterLoad(),
                 (QStringList{"OwnNodeID(2,0,3)", "OpenComPort(3,19200,8,1,2)", "SetModemEscSequence(+++)",
                              "SetModemHangUpCmd(ATH0)", dialogWindow, "CheckForModem"}));
        f.link.api.calls.clear();

        // The library posts to the handle it was given.
        QVERIFY(platform::postMessage(f.dialog.messageWindowHandle(), platform::WM_USER + 0x09, 0, quintptr(1)));
        // The post goes through the event queue, so the test waits for the text instead of
        // checking at once.
        QTRY_COMPARE(f.dialog.ModemMsgEdit->text(), QStringLiteral("INITIALIZING MODEM..."));
        QCOMPARE(f.link.api.calls, QStringList{"SendToModem(" + QString::fromLatin1(kInit) + ")"});

        f.sent("0a41542646304c335c4e30");     // AT&F0L3\N0
        f.received("0a41542646304c335c4e30"); // its echo
        // The echo sends nothing more; it only marks the init string as echoed, which an OK needs
        // before it dials.
        QCOMPARE(f.link.api.calls.size(), 1);
        QVERIFY(f.dialog.initEchoed());
        f.received("024f4b"); // OK
        QCOMPARE(f.dialog.ModemMsgEdit->text(), QStringLiteral("DIALING (0123 456789) ..."));
        QCOMPARE(f.link.api.calls.last(), QStringLiteral("SendToModem(ATDP9,0123 456789)"));
        QCOMPARE(f.dialog.dialNumber(), QByteArray("0123 456789"));
        // 0x11 = 17 is the length of ATDP9,0123 456789, so the log keeps exactly that text.
        f.sent("1141544450392c30313233203435363738390000"); // length 17: the last two bytes are not text
        // A second OK dials again.
        f.received("024f4b");
        QCOMPARE(f.link.api.calls.count("SendToModem(ATDP9,0123 456789)"), 2);
        f.received("0442555359"); // BUSY
        QCOMPARE(f.dialog.ModemMsgEdit->text(), QStringLiteral("BUSY"));

        f.link.api.calls.clear();
        f.received("0c434f4e4e4543542039363030"); // CONNECT 9600
        // CONNECT points the library back at the main window, the handle 77 the fixture set.
        QCOMPARE(f.link.api.calls, QStringList{"CurrentWindow(77)"});
        QCOMPARE(f.dialog.ModemMsgEdit->text(), QStringLiteral("CONNECT 9600"));
        QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Dialback1), true);
        QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Hangup1), true);
        QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Alarmreporting1), false);
        QCOMPARE(f.link.view.statusBar(), QStringLiteral("ON-LINE - Dialled"));
        QVERIFY(f.dialog.isVisible());
        // The modem flag is set only when the close timer fires, not on CONNECT itself.
        QVERIFY(!f.link.session.ConnectedByModem);

        // Two seconds (scaled) later the dialog closes with OK.
        QVERIFY(finished.wait(5000));
        // The first argument of finished is the result code, Accepted here.
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QVERIFY(f.link.session.ConnectedByModem);
        QVERIFY(!f.dialog.FormCloseTimer->isActive());

        // Sent lines log with [MTx] and received lines with [MRx], each in arrival order, the
        // second OK included.
        QCOMPARE(f.log(), (QStringList{"[MTx] AT&F0L3\\N0", "[MRx] AT&F0L3\\N0", "[MRx] OK",
                                       "[MTx] ATDP9,0123 456789", "[MRx] OK", "[MRx] BUSY",
                                       "[MRx] CONNECT 9600"}));
        QVERIFY(f.link.view.steps.isEmpty()); // a modem call resets no views here
    }

    void modemLines_data()
    {
        QTest::addColumn<bool>("initEchoed");
        QTest::addColumn<QByteArray>("line");     // short text, hex
        QTest::addColumn<QString>("modemMsg");
        QTest::addColumn<bool>("dials");
        QTest::addColumn<bool>("alarmReportingEnabled");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("OK before the init echo") << false << QByteArray("024f4b") << "" << false << false << "[MRx] OK";
        // Only an OK that is the whole text dials; a trailing blank makes it a plain log line.
        QTest::newRow("OK with more text") << true << QByteArray("034f4b20") << "" << false << false << "[MRx] OK ";
        // 0x09 claims nine bytes but only OK follows; the text is cut to what was posted, so it
        // still dials.
        QTest::newRow("length byte beyond the posted bytes")
            << true << QByteArray("094f4b") << "DIALING (0123 456789) ..." << true << false << "[MRx] OK";
        // ERROR and RING are shown in the message field, RING even before the echo.
        QTest::newRow("ERROR") << true << QByteArray("054552524f52") << "ERROR" << false << false << "[MRx] ERROR";
        QTest::newRow("RING") << false << QByteArray("0452494e47") << "RING" << false << false << "[MRx] RING";
        // Among these rows, only NO CARRIER turns Alarm reporting back on.
        QTest::newRow("NO CARRIER enables Alarm reporting")
            << true << QByteArray("0a4e4f2043415252494552") << "NO CARRIER" << false << true << "[MRx] NO CARRIER";
        // The match is case sensitive: busy is logged but not shown.
        QTest::newRow("lower-case first letter") << true << QByteArray("0462757379") << "" << false << false
                                                 << "[MRx] busy";
        // A zero length and an empty post both log the prefix alone.
        QTest::newRow("empty text") << true << QByteArray("00") << "" << false << false << "[MRx] ";
        QTest::newRow("nothing posted") << true << QByteArray("") << "" << false << false << "[MRx] ";
    }

    void modemLines()
    {
        QFETCH(bool, initEchoed);
        QFETCH(QByteArray, line);
        QFETCH(QString, modemMsg);
        QFETCH(bool, dials);
        QFETCH(bool, alarmReportingEnabled);
        QFETCH(QString, logLine);
        ConnectFixture f;
        f.link.view.menuEnabled[LinkMenuCommand::Alarmreporting1] = false;
        f.connectTo("Dialled");
        // A check result of 1 sends the init string; the optional echo then decides whether an OK
        // may dial.
        f.modemCheck(1);
        if (initEchoed)
            f.received("0a41542646304c335c4e30");
        // Cleared so each row sees only what its one line does.
        f.dialog.ModemMsgEdit->clear();
        f.dialog.Memo1->clear();
        f.link.api.calls.clear();

        f.received(line);

        QCOMPARE(f.dialog.ModemMsgEdit->text(), modemMsg);
        QCOMPARE(f.link.api.calls, dials ? QStringList{"SendToModem(ATDT0123 456789)"} : QStringList());
        QCOMPARE(f.link.view.menuEnabled.value(LinkMenuCommand::Alarmreporting1), alarmReportingEnabled);
        QCOMPARE(f.log(), QStringList{logLine});
        // None of these lines starts the close timer.
        QVERIFY(!f.dialog.FormCloseTimer->isActive());
        f.dialog.reject();
    }

    void noModem()
    {
        ConnectFixture f;
        f.connectTo("Dialled");
        f.link.api.calls.clear();
        f.modemCheck(0);
        QCOMPARE(f.dialog.ModemMsgEdit->text(), QStringLiteral("NO MODEM DETECTED"));
        // Both results tried besides 1, 0 and 7, report no modem and send nothing to it.
        f.modemCheck(7);
        QCOMPARE(f.dialog.ModemMsgEdit->text(), QStringLiteral("NO MODEM DETECTED"));
        QVERIFY(f.link.api.calls.isEmpty());
        QVERIFY(f.dialog.isVisible());
        f.dialog.reject();
    }

    void logButtonsAndDeactivation()
    {
        ConnectFixture f;
        f.connectTo("Dialled");
        QVERIFY(f.dialog.Memo1->isHidden());
        QVERIFY(f.dialog.ClrScrButton->isHidden());
        f.dialog.ModemMsgButton->click();
        QVERIFY(f.dialog.Memo1->isVisible());
        QVERIFY(f.dialog.ClrScrButton->isVisible());
        f.received("024f4b");
        f.dialog.ClrScrButton->click();
        QVERIFY(f.dialog.Memo1->toPlainText().isEmpty());
        f.dialog.ModemMsgButton->click();
        QVERIFY(f.dialog.Memo1->isHidden());
        QVERIFY(f.dialog.ClrScrButton->isHidden());

        // A full log is emptied instead of taking the next line.
        const QByteArray line(200, 'A');
        // The length byte 200 makes all 200 letters one line.
        QByteArray text(1, char(200));
        text += line;
        // Each line adds 207 characters: the six of the [MRx] prefix, 200 letters and the line
        // break; lines are added while one more still fits, so the next one is the first that
        // would overflow.
        while (f.dialog.Memo1->document()->characterCount() + 207 <= TDlgConnect::LogCapacity)
            f.modemLine(platform::WM_USER + 0x07, text);
        QVERIFY(!f.dialog.Memo1->toPlainText().isEmpty());
        f.modemLine(platform::WM_USER + 0x07, text);
        QVERIFY(f.dialog.Memo1->toPlainText().isEmpty());

        // Closing hides the log and the panel.
        f.dialog.ModemMsgButton->click();
        // Escape rejects the dialog; the log was reopened just before, so its hiding on close can
        // be seen.
        QTest::keyClick(&f.dialog, Qt::Key_Escape);
        QVERIFY(f.dialog.isHidden());
        QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
        QVERIFY(f.dialog.ModemMessagePanel->isHidden());
        QVERIFY(f.dialog.Memo1->isHidden());
        QVERIFY(f.dialog.ClrScrButton->isHidden());
    }

    // Dial with the dialog: a direct site gets the initialisation request,
    // a modem connection does not.
    void dialShowsTheDialog_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QStringList>("afterDialog");
        QTest::newRow("direct") << "Harbour"
                                << QStringList{"CurrentWindow(%1)", "SendInitializationRequest", "EnableWatchDogs"};
        QTest::newRow("modem") << "Dialled" << QStringList{"CurrentWindow(%1)", "EnableWatchDogs"};
    }

    void dialShowsTheDialog()
    {
        QFETCH(QString, site);
        QFETCH(QStringList, afterDialog);
        ConnectFixture f;
        // Shows whether the callback ran; it is replaced with the dialog's result.
        f.link.view.connectResult = -1;
        // Runs where the dialog is shown while Dial1Click waits: a direct site closes at once on
        // OK, and a modem site is driven through the check and CONNECT and waited for.
        f.link.view.onConnectDialog = [&] {
            f.connectTo(site);
            if (f.dialog.isVisible()) {
                f.modemCheck(1);
                f.received("0c434f4e4e4543542039363030");
                QSignalSpy finished(&f.dialog, &QDialog::finished);
                QVERIFY(finished.wait(5000));
            }
            f.link.view.connectResult = f.dialog.result();
        };
        f.link.control.Dial1Click();
        const QString main = QString::number(f.link.view.handle);
        QStringList expected;
        for (const QString &call : afterDialog)
            expected << (call.contains(QLatin1String("%1")) ? call.arg(main) : call);
        const QStringList calls = f.libraryCallsAfterLoad();
        // Only the tail is compared, after the calls made inside the dialog.
        QCOMPARE(calls.mid(calls.size() - expected.size()), expected);
        // Dialling records the view's handle as the main window handle.
        QCOMPARE(f.link.session.MainWindowHandle, f.link.view.handle);
    }
};

QTEST_MAIN(TestConnectDialog)
#include "tst_connectdialog.moc"
