// The main window's life: creation, first show, close and destruction, the
// user-interface configuration file, the Address page, the PROC. RUN. blink,
// the message and keyboard hooks.

#include "FakeKxLink.h"

#include "DialogSeam.h"
#include "Language.h"
#include "PMain.h"
#include "Posting.h"
#include "Shape.h"
#include "Timing.h"

#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using platform::MessageType;

// Each slot builds a TForm1 through makeForm, drives it through show, close, page changes, timers
// or posted messages, and checks the window, its Session and the calls the fake library recorded.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestFolders> m_dirs;
    std::unique_ptr<platform::ScriptedAnswerer> m_answers;
    FakeKxLink m_api;

    std::unique_ptr<TForm1> makeForm()
    {
        // The window is built before the fake gets its session, so construction alone already
        // records LoadDll (see libraryCallsOverTheWindowsLife).
        auto form = std::make_unique<TForm1>(&m_api);
        // The fake works on the very Session the window holds, not on a copy of it.
        m_api.session = &form->Session;
        return form;
    }

private slots:
    void init()
    {
        m_dirs = std::make_unique<TestFolders>();
        m_answers = std::make_unique<platform::ScriptedAnswerer>();
        // No logo is installed here, so every slot that does not install one sees the missing-logo
        // error box.
        m_api = FakeKxLink();
    }
    void cleanup()
    {
        m_answers.reset();
        m_dirs.reset();
    }

    // --- "TVConfig.INI": the language goes in at first show and back at close

    void languageInAndOut_data()
    {
        QTest::addColumn<QByteArray>("before");   // file bytes; null: no file
        QTest::addColumn<QByteArray>("handed");   // code handed to the localisation
        QTest::addColumn<QByteArray>("after");    // file bytes after the close

        // The value handed over is the stored one cut to two characters: ZAX gives ZA, NLD gives
        // NL, Z stays Z. A missing key or file gives ZA, appended as the last key of the section.
        // The file keeps CRLF line ends, the other keys and the case of section and key names.
        QTest::newRow("no file: default ZA, file created")
            << QByteArray() << QByteArray("ZA") << QByteArray("[Options]\r\nLang=ZA\r\n");
        QTest::newRow("section without Lang")
            << QByteArray("[Options]\r\nPanelModel=Korvex\r\n") << QByteArray("ZA")
            << QByteArray("[Options]\r\nPanelModel=Korvex\r\nLang=ZA\r\n");
        QTest::newRow("longer value cut to two")
            << QByteArray("[Options]\r\nLang=ZAX\r\n") << QByteArray("ZA") << QByteArray("[Options]\r\nLang=ZA\r\n");
        QTest::newRow("shorter value handed unchanged")
            << QByteArray("[Options]\r\nLang=Z\r\n") << QByteArray("Z") << QByteArray("[Options]\r\nLang=Z\r\n");
        QTest::newRow("other language, other keys kept")
            << QByteArray("[Options]\r\nPanelModel=KorvexF\r\nLang=NLD\r\n") << QByteArray("NL")
            << QByteArray("[Options]\r\nPanelModel=KorvexF\r\nLang=NL\r\n");
        QTest::newRow("section and key found regardless of case")
            << QByteArray("[OPTIONS]\r\nlang=ENG\r\n") << QByteArray("EN") << QByteArray("[OPTIONS]\r\nlang=EN\r\n");
    }

    void languageInAndOut()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, handed);
        QFETCH(QByteArray, after);
        const QString config = m_dirs->settingsFile(QStringLiteral("TVConfig.INI"));
        if (!before.isNull())
            QVERIFY(writeBytes(config, before));
        // A code no row expects, so the comparison below can only pass if the first show handed
        // over its own value.
        app::useLanguage("--");

        auto form = makeForm();
        form->show();
        QCOMPARE(app::languageInForce(), handed);

        form->close();
        // The bytes are read after the close alone, with the window still alive, so the write-back
        // belongs to the close, not to the destruction.
        QCOMPARE(readBytes(config), after);
    }

    // --- "PanelModel": the sounder and fire-brigade controls

    void panelModel_data()
    {
        QTest::addColumn<QByteArray>("model"); // null: no key
        QTest::addColumn<bool>("standIns");    // create the emulated front's controls
        QTest::addColumn<bool>("hidden");

        // Only the exact spelling KorvexF hides the controls; other letter cases count as another
        // model, and a model without the controls at show changes nothing.
        QTest::newRow("KorvexF hides all 32") << QByteArray("KorvexF") << true << true;
        QTest::newRow("letter case differs: korvexf") << QByteArray("korvexf") << true << false;
        QTest::newRow("letter case differs: KORVEXF") << QByteArray("KORVEXF") << true << false;
        QTest::newRow("Korvex") << QByteArray("Korvex") << true << false;
        QTest::newRow("no key: Korvex") << QByteArray() << true << false;
        QTest::newRow("KorvexF before the front has its controls") << QByteArray("KorvexF") << false << false;
    }

    void panelModel()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, standIns);
        QFETCH(bool, hidden);
        if (!model.isNull()) {
            QVERIFY(writeBytes(m_dirs->settingsFile(QStringLiteral("TVConfig.INI")),
                               "[Options]\r\nPanelModel=" + model + "\r\n"));
        }

        auto form = makeForm();
        QList<QWidget *> controls;
        if (standIns) {
            // A control missing from the emulation page is made as a label with that object name,
            // so the lookup by name at show finds all 32.
            for (const QString &name : TForm1::sounderAndFireBrigadeControls()) {
                QWidget *w = form->Emulation_m->findChild<QWidget *>(name);
                if (!w) {
                    w = new QLabel(name, form->Emulation_m);
                    w->setObjectName(name);
                }
                // Made visible here so that isHidden afterwards reflects only what the show did.
                w->setVisible(true);
                controls << w;
            }
        }
        // Controls of the front that stay in every model.
        auto *panelLed = new Shape(QStringLiteral("LED11"), Shape::Kind::Circle, Qt::white, form->Emulation_m);
        panelLed->setVisible(true);

        form->show();

        // 32 names when the controls are made, none otherwise; the rows with no controls check
        // only the two LEDs.
        QVERIFY(controls.size() == (standIns ? 32 : 0));
        for (QWidget *w : controls)
            QVERIFY2(w->isHidden() == hidden, qPrintable(w->objectName()));
        QVERIFY(!panelLed->isHidden());
        QVERIFY(!form->LED7->isHidden());
    }

    // --- Address page

    void addressPage_data()
    {
        QTest::addColumn<QByteArray>("book"); // address.ini bytes; null: no file; "DIR": a folder
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("Index and Defaults left out")
            << QByteArray("[Index]\r\nCount=1\r\n[Defaults]\r\nMode=15/15\r\n[12345]\r\nSiteName=North\r\n")
            << QStringList{QStringLiteral("12345")};
        // Only the exact spellings Index and Defaults are left out. The list is sorted without
        // regard to case: 777, DEFAULTS, index, Index2, and in the next row 1000 before 222 before
        // 555, as text rather than as numbers.
        QTest::newRow("only the exact names are left out")
            << QByteArray("[index]\r\n[DEFAULTS]\r\n[Index2]\r\n[777]\r\n")
            << QStringList{QStringLiteral("777"), QStringLiteral("DEFAULTS"), QStringLiteral("index"),
                           QStringLiteral("Index2")};
        QTest::newRow("sorted")
            << QByteArray("[555]\r\n[1000]\r\n[222]\r\n")
            << QStringList{QStringLiteral("1000"), QStringLiteral("222"), QStringLiteral("555")};
        // Bytes 0xE9 and 0x80 must come out as é and €, so the section names are read as
        // Windows-1252 rather than Latin-1.
        QTest::newRow("8-bit section names")
            << QByteArray("[Caf\xe9 \x80 1]\r\nSiteName=X\r\n")
            << QStringList{QStringLiteral("Caf\u00e9 \u20ac 1")};
        QTest::newRow("no address book") << QByteArray() << QStringList();
        // A folder at the file's path cannot be read; the list stays empty and, as for a missing
        // file, no message is shown.
        QTest::newRow("unreadable address book") << QByteArray("DIR") << QStringList();
    }

    void addressPage()
    {
        QFETCH(QByteArray, book);
        QFETCH(QStringList, shown);
        const QString path = m_dirs->programFile(QStringLiteral("address.ini"));
        if (book == "DIR")
            QVERIFY(QDir().mkpath(path));
        else if (!book.isNull())
            QVERIFY(writeBytes(path, book));

        auto form = makeForm();
        form->show();
        // Drops the messages of creation and show, so the check at the end covers only the visit
        // to the Address page.
        m_answers->clear();
        // Left over from an earlier visit: replaced, not added to.
        form->ListBoxAddresses->addItem(QStringLiteral("stale"));
        form->GroupBoxSiteInfo->show();

        // Making the Address page current is what fills the list.
        form->TabbedNotebook1->setCurrentWidget(form->Address_m);

        QStringList items;
        for (int i = 0; i < form->ListBoxAddresses->count(); ++i)
            items << form->ListBoxAddresses->item(i)->text();
        QCOMPARE(items, shown);
        QVERIFY(form->GroupBoxSiteInfo->isHidden());
        QVERIFY(m_answers->messages().isEmpty());
    }

    void addressBookIsReadFromTheProgramDirectoryOfCreation()
    {
        QVERIFY(writeBytes(m_dirs->programFile(QStringLiteral("address.ini")), "[4711]\r\n"));
        auto form = makeForm();
        // The program directory is taken from the current directory at creation.
        QCOMPARE(form->ProgramDirectory, QDir::currentPath());
        // The current directory moves on; the program directory stays.
        QTemporaryDir elsewhere;
        QVERIFY(writeBytes(elsewhere.filePath(QStringLiteral("address.ini")), "[9999]\r\n"));
        // The window's program directory still holds 4711, so the list must show 4711 and not the
        // 9999 from the new current directory.
        QDir::setCurrent(elsewhere.path());
        form->TabbedNotebook1->setCurrentWidget(form->Address_m);
        QCOMPARE(form->ListBoxAddresses->count(), 1);
        QCOMPARE(form->ListBoxAddresses->item(0)->text(), QStringLiteral("4711"));
    }

    // --- The library's life with the window, and the close order

    void libraryCallsOverTheWindowsLife()
    {
        auto form = makeForm();
        // Construction loads the library and nothing else.
        QCOMPARE(m_api.calls, QStringList{QStringLiteral("LoadDll")});

        form->show();
        QCOMPARE(m_api.calls, (QStringList{QStringLiteral("LoadDll"), QStringLiteral("CurrentWindow")}));
        // The first show tells the library which window handle receives its messages; the handle
        // must not be zero.
        QCOMPARE(m_api.currentWindow, form->messageWindowHandle());
        QVERIFY(m_api.currentWindow != 0);

        // Showing again is not a first show.
        form->hide();
        form->show();
        // A hide followed by a show is not a first show, so CurrentWindow stays at one call.
        QCOMPARE(m_api.calls.count(QStringLiteral("CurrentWindow")), 1);

        form->close();
        // The close ends with CloseComPort; UnloadDll comes only when the window itself is
        // destroyed by reset.
        QCOMPARE(m_api.calls.last(), QStringLiteral("CloseComPort"));
        form.reset();
        QCOMPARE(m_api.calls, (QStringList{QStringLiteral("LoadDll"), QStringLiteral("CurrentWindow"),
                                           QStringLiteral("CloseComPort"), QStringLiteral("UnloadDll")}));
    }

    void closeEndsARunningWaitBeforeThePortCloses()
    {
        auto form = makeForm();
        form->show();
        const QString config = m_dirs->settingsFile(QStringLiteral("TVConfig.INI"));
        QByteArray configAtClose;
        // Captures the settings file at the moment the port is closed, to prove the language was
        // written before that.
        m_api.onCloseComPort = [&] { configAtClose = readBytes(config); };

        // A request waiting for its reply, as the request routines wait:
        // a nested loop that re-tests the abort flag after every event.
        bool waitEnded = false;
        QStringList callsWhenWaitEnded;
        // The wait starts from a zero-delay timer so it runs inside the event loop that
        // QTRY_VERIFY_WITH_TIMEOUT spins, just as a request routine would.
        QTimer::singleShot(0, form.get(), [&] {
            // Closes the window 200 ms (as scaled by platform::scaledInterval) into the wait, from
            // inside the nested loop.
            QTimer::singleShot(platform::scaledInterval(200), form.get(), [&] { form->close(); });
            // WaitForMoreEvents blocks until an event arrives; the loop ends only after the close
            // has set AbortFlag.
            while (!form->Session.AbortFlag)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            waitEnded = true;
            // Taken as soon as the wait ends; it already holds CloseComPort, so the whole close
            // ran while the wait was still nested.
            callsWhenWaitEnded = m_api.calls;
        });
        // Ten seconds for the nested wait and the close to finish.
        QTRY_VERIFY_WITH_TIMEOUT(waitEnded, 10000);

        QVERIFY(m_api.abortFlagAtClose);
        QVERIFY(callsWhenWaitEnded.contains(QStringLiteral("CloseComPort")));
        // The language was written before the port closed.
        QCOMPARE(configAtClose, QByteArray("[Options]\r\nLang=ZA\r\n"));
    }

    void exitCommandTakesTheClosePath()
    {
        // The Exit command must run the same close path as closing the window: one formClosed
        // signal, a hidden window, the abort flag set and the port closed last.
        auto form = makeForm();
        form->show();
        QSignalSpy closed(form.get(), &TForm1::formClosed);
        form->Exit1->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form->isVisible());
        QVERIFY(m_api.abortFlagAtClose);
        QCOMPARE(m_api.calls.last(), QStringLiteral("CloseComPort"));
    }

    // --- The welcome picture

    void welcomePicture_data()
    {
        QTest::addColumn<QByteArray>("logo"); // Logo.BMP bytes; null: none; "SHIPPED": the program's own
        QTest::addColumn<bool>("shown");

        // SHIPPED installs the program's own logo; the other rows leave no file, a file starting
        // BM followed by junk, or an empty file.
        QTest::newRow("shipped logo") << QByteArray("SHIPPED") << true;
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a picture") << QByteArray("BM\x10\0\0\0garbage") << false;
        QTest::newRow("empty file") << QByteArray("") << false;
    }

    void welcomePicture()
    {
        QFETCH(QByteArray, logo);
        QFETCH(bool, shown);
        if (logo == "SHIPPED")
            QVERIFY(m_dirs->installLogo());
        else if (!logo.isNull())
            QVERIFY(writeBytes(m_dirs->programFile(QStringLiteral("Logo.BMP")), logo));

        auto form = makeForm();
        form->show();

        const QPixmap picture = form->WelcomeImage->pixmap();
        // A picture is shown exactly when the row expects one.
        QCOMPARE(!picture.isNull(), shown);
        if (shown) {
            QCOMPARE(m_answers->messages().size(), 0);
            // Shown at its own 440 x 160 with no scaling.
            QCOMPARE(picture.size(), QSize(440, 160));
            QVERIFY(!form->WelcomeImage->hasScaledContents());
        } else {
            QCOMPARE(m_answers->messages().size(), 1);
            // A failed load gives exactly one error box whose text names Logo.BMP.
            QCOMPARE(m_answers->messages().first().type, MessageType::Error);
            QVERIFY(m_answers->messages().first().text.contains(QStringLiteral("Logo.BMP")));
        }
        // The rest of the creation and the first show ran either way.
        QCOMPARE(form->ComboBoxDataRetrieveInfo->itemText(16), QStringLiteral("Zone Test Results"));
        QCOMPARE(form->ComboBoxDataRetrieveInfo->itemText(17), QStringLiteral("System Zone Data"));
        QCOMPARE(form->EditSiteName->maxLength(), 20);
        // 65535 is the top of the system zone range set at first show (see firstShowState).
        QCOMPARE(form->Session.SystemZoneTo, 65535);
        // The first show leaves the Welcome page current.
        QCOMPARE(form->TabbedNotebook1->currentWidget(), form->Corvane_m);
    }

    // --- PROC. RUN.

    void procRunBlinkCarriesItsPhase()
    {
        auto form = makeForm();
        form->show();
        const QColor green(0, 255, 0), grey(128, 128, 128);
        QSignalSpy ticks(form->ProcRunTimer, &QTimer::timeout);
        // Waits up to 5 seconds for the next tick; with none, it returns an invalid QColor, which
        // equals neither green nor grey, so the comparison fails. A tick that arrived while wait
        // returned false still counts.
        auto nextTick = [&]() -> QColor {
            const qsizetype before = ticks.count();
            if (!ticks.wait(5000) && ticks.count() == before)
                return QColor();
            return form->LED7->brushColor();
        };

        // The first show leaves the timer stopped; it is started by hand here.
        QVERIFY(!form->ProcRunTimer->isActive());
        form->ProcRunTimer->start();
        // The phase starts at on: green, grey, green.
        QCOMPARE(nextTick(), green);  // first tick after start: on
        QCOMPARE(nextTick(), grey);
        QCOMPARE(nextTick(), green);
        form->ProcRunTimer->stop();
        // The LED is painted white by hand; the next colour still comes from the blink's phase,
        // not from the LED.
        form->LED7->setBrushColor(Qt::white); // the views were reset meanwhile

        // Restarted, the blink goes on from where it stopped.
        form->ProcRunTimer->start();
        // Three ticks ended at green, so after the restart the blink goes on with grey, not with
        // green.
        QCOMPARE(nextTick(), grey);
        QCOMPARE(nextTick(), green);
        form->ProcRunTimer->stop();
    }

    void procRunBlinksWhileLedRecordsComeFaster()
    {
        // LED state records arrive more often than the blink interval; each
        // says PROC. RUN. is lit. The running timer is not restarted by them,
        // so the LED still blinks.
        auto form = makeForm();
        form->show();
        const QColor green(0, 255, 0), grey(128, 128, 128);
        auto ledRecord = [&] {
            LinkSession &s = form->Session;
            // Cleared so no byte of an earlier record is read; the payload begins at index 2, so
            // payload byte 16 sits at index 18.
            s.ReceiveBuffer.fill(0);
            s.ReceiveBuffer[0] = 1;       // node
            s.ReceiveBuffer[1] = 54;      // LED states
            s.ReceiveBuffer[2 + 16] = 1;  // payload byte 16: PROC. RUN. lit
            form->EmulationPageWidget->UpdateLeds();
        };
        QTimer records;
        // A quarter of the blink interval, at least 1 ms: with the 1000 ms of timers_data that is
        // 250 ms, about four records per blink.
        records.setInterval(qMax(1, form->ProcRunTimer->interval() / 4));
        connect(&records, &QTimer::timeout, form.get(), ledRecord);
        QList<QColor> atTicks;
        connect(form->ProcRunTimer, &QTimer::timeout, form.get(), [&] { atTicks << form->LED7->brushColor(); });
        QSignalSpy ticks(form->ProcRunTimer, &QTimer::timeout);

        // One record ahead of the timer: a lit PROC. RUN. starts the blink.
        ledRecord();
        QVERIFY(form->ProcRunTimer->isActive());
        records.start();
        // The empty body waits until two ticks have come or a 5 second wait passes without one.
        while (ticks.count() < 2 && ticks.wait(5000)) {
        }
        records.stop();
        QVERIFY2(ticks.count() >= 2, "PROC. RUN. stopped blinking");
        // Both colours seen at ticks while records kept arriving, so the records did not hold the
        // LED at one colour.
        QVERIFY(atTicks.contains(green));
        QVERIFY(atTicks.contains(grey));
    }

    void timers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ms");
        // The intervals given here are unscaled; the slot compares them through
        // platform::scaledInterval.
        QTest::newRow("ProcRunTimer") << QStringLiteral("ProcRunTimer") << 1000;
        QTest::newRow("TimerAck") << QStringLiteral("TimerAck") << 1000;
        QTest::newRow("AckNTimeOutTimer") << QStringLiteral("AckNTimeOutTimer") << 6000;
        QTest::newRow("ReplyTimeOutTimer") << QStringLiteral("ReplyTimeOutTimer") << 5000;
    }

    void timers()
    {
        QFETCH(QString, name);
        QFETCH(int, ms);
        auto form = makeForm();
        form->show();
        auto *timer = form->findChild<QTimer *>(name);
        QVERIFY(timer);
        // The first show starts none of these four timers.
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), platform::scaledInterval(ms));
    }

    // --- State after creation and first show

    void firstShowState()
    {
        auto form = makeForm();
        // Values a previous session could have left must not survive.
        form->Session.LinkSiteKey = "12345";
        form->Session.TargetNode = 9;
        form->Session.WaitingForAck = true;
        form->Session.RetryFlag = true;
        form->show();

        const LinkSession &s = form->Session;
        QCOMPARE(s.LinkSiteKey, QByteArray("none"));
        QCOMPARE(s.TargetNode, quint8(0));
        QCOMPARE(s.RequestNode, quint8(0));
        QVERIFY(!s.WaitingForAck);
        QVERIFY(!s.RetryFlag);
        QVERIFY(!s.AlarmReportingMode);
        QVERIFY(!s.LoggedOn);
        QVERIFY(!form->EmulationActive);
        // Order of both lists: loop, sensor, range, system zone, each as from then to; e.g. the
        // sensor range runs from 1 to 128.
        QCOMPARE((QList<int>{s.LoopFrom, s.LoopTo, s.SensorFrom, s.SensorTo, s.RangeFrom, s.RangeTo,
                             s.SystemZoneFrom, s.SystemZoneTo}),
                 (QList<int>{1, 8, 1, 128, 1, 1000, 1, 65535}));
        QCOMPARE(form->SystemZonesEdit->value(), 0);
        QCOMPARE(form->ComboBoxDRLoop->currentIndex(), 0);
        QCOMPARE(form->ComboBoxDRSensor->currentIndex(), 0);
        QCOMPARE(form->ComboBoxDRrange->currentIndex(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("TARVELIN"));
    }

    void hiddenAndDisabledAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("enabled");

        // Sixteen widgets hidden at start but left enabled, so showing one needs no enabling.
        for (const char *n : {"GroupBoxSessionFilters", "GroupBoxAckEvent", "Panel1", "LabelDRLoop",
                              "LabelDRSensor", "ComboBoxDRLoop", "ComboBoxDRSensor", "ComboBoxDRrange",
                              "SystemZonesEdit", "ZoneTestResultComboBox", "LabelZoneTest", "LabelDRSystemZone",
                              "WelcomeSpacer", "WelcomeCaption1", "WelcomeCaption2", "WelcomeCaption3"})
            QTest::newRow(n) << QString::fromLatin1(n) << true << true;
        // The six session buttons talk to a panel: off until a link is open.
        for (const char *n : {"ButtonStartEmulation", "ButtonStopEmulation", "Buttonprintscreen", "KeyBoardButton",
                              "RetrieveDataButton", "AbortDataRetreiveButton"})
            QTest::newRow(n) << QString::fromLatin1(n) << false << false;
        // The only two rows both visible and enabled.
        QTest::newRow("GroupBox5") << QStringLiteral("GroupBox5") << false << true;
        QTest::newRow("TabbedNotebook1") << QStringLiteral("TabbedNotebook1") << false << true;
    }

    void hiddenAndDisabledAtStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, hidden);
        QFETCH(bool, enabled);
        auto form = makeForm();
        form->show();
        auto *w = form->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->isHidden(), hidden);
        QCOMPARE(w->isEnabled(), enabled);
    }

    void pagesAndMenu()
    {
        auto form = makeForm();
        QStringList pages, captions;
        // Read right after creation, with no show: seven pages, in tab order.
        for (int i = 0; i < form->TabbedNotebook1->count(); ++i) {
            pages << form->TabbedNotebook1->widget(i)->objectName();
            captions << form->TabbedNotebook1->tabText(i);
        }
        QCOMPARE(pages, (QStringList{"Corvane_m", "History_Log_m", "Data_Retrieve_m", "Emulation_m",
                                     "Central_Station_m", "Address_m", "Settings_m"}));
        QCOMPARE(captions, (QStringList{"Welcome", "History Log", "Data Retrieve", "Emulation", "Central Station",
                                        "Address", "Settings"}));

        // Hangup and Dialback are the only disabled commands, Alarm reporting the only checkable
        // one; & marks the mnemonic letter.
        struct Command { const char *name; const char *caption; bool enabled; bool checkable; };
        const Command commands[] = {
            {"Filters1", "&Filters", true, false},
            {"Exit1", "&Exit", true, false},
            {"Dial1", "&Dial", true, false},
            {"Hangup1", "&Hangup", false, false},
            {"Dialback1", "D&ialback", false, false},
            {"Alarmreporting1", "&Alarm reporting", true, true},
            {"CloseCommunication1", "&Close communication", true, false},
            {"DataScope1", "Data Scope", true, false},
            {"About1", "&About", true, false},
        };
        for (const Command &c : commands) {
            auto *action = form->findChild<QAction *>(QLatin1String(c.name));
            QVERIFY2(action, c.name);
            QCOMPARE(action->text(), QLatin1String(c.caption));
            QCOMPARE(action->isEnabled(), c.enabled);
            QCOMPARE(action->isCheckable(), c.checkable);
        }
        QCOMPARE(form->AbortDataRetreiveButton->text(), QStringLiteral("&Abort Data Retreive"));

        struct Led { Shape *shape; const char *hint; };
        // The six line LEDs start grey and round, each with its signal name as tooltip.
        for (const Led &led : {Led{form->CTSLed, "CTS"}, Led{form->DCDLed, "DCD"}, Led{form->DSRLed, "DSR"},
                               Led{form->RILed, "RING"}, Led{form->RXLed, "RXD"}, Led{form->TXLed, "TXD"}}) {
            QCOMPARE(led.shape->toolTip(), QLatin1String(led.hint));
            QCOMPARE(led.shape->brushColor(), QColor(128, 128, 128));
            QCOMPARE(led.shape->kind(), Shape::Kind::Circle);
        }
        QCOMPARE(form->ShapeStatusLed->brushColor(), QColor(128, 128, 128));
    }

    // --- A change of language reaches the texts already shown

    void textsFollowTheLanguage()
    {
        // Translates the main window's texts by putting them in brackets.
        class Brackets : public QTranslator
        {
        public:
            // Not empty, so the translator counts as holding translations once installed.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                // Only the context TForm1 is bracketed; a null QString for any other context means
                // no translation, so other texts stay as they are.
                return qstrcmp(context, "TForm1") == 0 ? QLatin1Char('[') + QLatin1String(source) + QLatin1Char(']')
                                                       : QString();
            }
        };

        auto form = makeForm();
        form->show();
        // Texts taken from the title, a tab, a menu command, a menu, a tooltip, combo box items, a
        // group box and a button, so each kind of text must follow the language.
        auto texts = [&] {
            return QStringList{form->windowTitle(), form->TabbedNotebook1->tabText(5), form->Alarmreporting1->text(),
                               form->Connect1->title(), form->RILed->toolTip(),
                               form->ComboBoxDataRetrieveInfo->itemText(16), form->ZoneTestResultComboBox->itemText(2),
                               form->GroupBoxSiteInfo->title(), form->AbortDataRetreiveButton->text()};
        };
        const QStringList english{"TARVELIN", "Address", "&Alarm reporting", "&Connect", "RING",
                                  "Zone Test Results", "Exceptions Only", "SITE INFORMATION",
                                  "&Abort Data Retreive"};
        QCOMPARE(texts(), english);

        Brackets brackets;
        // Installing sends a language change to the widgets; QTRY_COMPARE lets the event loop
        // deliver it before the texts are read.
        QVERIFY(QCoreApplication::installTranslator(&brackets));
        QStringList bracketed;
        for (const QString &t : english)
            bracketed << QLatin1Char('[') + t + QLatin1Char(']');
        QTRY_COMPARE(texts(), bracketed);

        QVERIFY(QCoreApplication::removeTranslator(&brackets));
        // Removing the translator must bring back the English texts, not leave the brackets in
        // place.
        QTRY_COMPARE(texts(), english);
    }

    // --- Hooks for the link dispatch and the emulated keyboard

    void postedMessagesReachTheHandlerInOrder()
    {
        auto form = makeForm();
        QList<platform::WindowMessage> received;
        // The handler receives each message posted to the window's handle, with its message
        // number, wParam and bytes.
        form->setMessageHandler([&](const platform::WindowMessage &m) { received << m; });

        // A record posted as raw bytes; the handler must receive it byte for byte.
        const QByteArray record = QByteArray::fromHex("031c0501020304ff");
        QVERIFY(platform::postMessage(form->messageWindowHandle(), platform::WM_USER + 0x0C, 0, record));
        QVERIFY(platform::postMessage(form->messageWindowHandle(), platform::WM_USER + 0x04, 4, quintptr(0)));
        // Delivery goes through the event loop, so the slot waits for both; they must arrive in
        // the order they were posted.
        QTRY_COMPARE(received.size(), 2);
        QCOMPARE(received[0].message, platform::WM_USER + 0x0C);
        QCOMPARE(received[0].bytes, record);
        QCOMPARE(received[1].message, platform::WM_USER + 0x04);
        QCOMPARE(received[1].wParam, quintptr(4));
    }

    void keyPreviewSeesKeysBeforeTheControl()
    {
        auto form = makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        form->TabbedNotebook1->setCurrentWidget(form->Address_m);
        form->GroupBoxSiteInfo->show();
        form->EditAddInfo->setFocus();
        // Focus is set after the window is exposed and activated, and the slot waits until the
        // edit really holds it before typing.
        QTRY_COMPARE(QApplication::focusWidget(), form->EditAddInfo);

        QList<int> seen;
        // The handler sees each key first; returning true keeps the key, so it never reaches the
        // control.
        form->setKeyPreviewHandler([&](QKeyEvent *e) {
            seen << e->key();
            return e->key() == Qt::Key_X; // the preview keeps X
        });
        QTest::keyClicks(form->EditAddInfo, QStringLiteral("axb"));
        QCOMPARE(seen, (QList<int>{Qt::Key_A, Qt::Key_X, Qt::Key_B}));
        // X was kept by the preview, so only a and b reach the edit.
        QCOMPARE(form->EditAddInfo->text(), QStringLiteral("ab"));

        // A key the focused control ignores travels on to its parents; the
        // preview still sees it once.
        form->ButtonAddressAdd->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), form->ButtonAddressAdd);
        seen.clear();
        QTest::keyClick(form->ButtonAddressAdd, Qt::Key_Q);
        // The button ignores Q, so Q travels on to the button's parents; the preview is still
        // called only once for it.
        QCOMPARE(seen, QList<int>{Qt::Key_Q});
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
