// The Central Station page in the main window: the event list's geometry,
// an alarm report posted as the library posts it, the acknowledgement box
// and the reminder, "C&lear screen", the session filters with OK and Cancel.

#include "FakeKxLink.h"

#include "CentralStationPage.h"
#include "DialogSeam.h"
#include "Forms.h"
#include "IniFile.h"
#include "PMain.h"
#include "Posting.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The record as the library posts it: node 1, code 28, payload length, then
// 14 unused bytes, 32 LED bytes and the event record: event 17, class c,
// type 5 (Output), Active, 25/12/24 15:30:00, count 3, class count 1,
// output code 1, number 12, node 0x21, texts "ZONE" and "".
QByteArray alarmRecord(int eventClass)
{
    // 14 zero bytes, 32 LED bytes of 0x01, then event 0x0011 with the class byte after it. The
    // date goes as 0x18 0x0C 0x19 for 25/12/24. The two texts are length-prefixed: 0x04 "ZONE",
    // then 0x00 for "".
    const QByteArray payload = QByteArray(14, '\0') + QByteArray(32, '\x01')
        + QByteArray::fromHex("0011") + char(eventClass)
        + QByteArray::fromHex("0501" "180C19" "0F1E00" "0003" "0001" "0001000C" "000000" "21") + "\x04ZONE" + '\0';
    // Node 0x01 and code 0x1C (28), then one length byte. The payload is 14 + 32 + 3 + 20 + 5 + 1
    // = 75 bytes, so it fits.
    return QByteArray::fromHex("011C") + char(payload.size()) + payload;
}

} // namespace

class TestCentralStation : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestFolders> m_dirs;
    std::unique_ptr<platform::ScriptedAnswerer> m_answers;
    // Held by value and reassigned in init. Forms is given its address, so cleanup resets m_forms
    // before anything else.
    FakeKxLink m_api;
    std::unique_ptr<Forms> m_forms;
    TForm1 *m_form = nullptr;

    // Posts the record to the window's handle as WM_USER + 0x0C, as the library does. Delivery is
    // not immediate, so callers follow with QTRY_ checks.
    void postReport(int eventClass)
    {
        QVERIFY(platform::postMessage(m_form->messageWindowHandle(), platform::WM_USER + 0x0C, 0,
                                      alarmRecord(eventClass)));
    }
    // Looks up a child by object name and returns null if none has it.
    QPushButton *button(const char *name) { return m_form->findChild<QPushButton *>(QLatin1String(name)); }

private slots:
    void init()
    {
        m_dirs = std::make_unique<TestFolders>();
        m_answers = std::make_unique<platform::ScriptedAnswerer>();
        m_api = FakeKxLink();
        m_forms = std::make_unique<Forms>(&m_api);
        m_form = m_forms->Form1;
        // The session belongs to the form, so it can only be handed to the fake after Forms is
        // built.
        m_api.session = &m_form->Session;
        // Shown so that the isVisible checks below are meaningful.
        m_form->show();
    }
    void cleanup()
    {
        // Forms goes first because it holds a pointer to m_api and uses the answerer and folders.
        m_forms.reset();
        m_answers.reset();
        m_dirs.reset();
    }

    void gridGeometry()
    {
        QTableWidget *grid = m_form->StringGridEvents;
        QCOMPARE(grid->objectName(), QStringLiteral("StringGridEvents"));
        QCOMPARE(grid->columnCount(), 18);
        // 999 event rows; the titles are in the header, not in a row.
        QCOMPARE(grid->rowCount(), 999); // and the title row
        const int widths[18] = {50, 61, 50, 50, 50, 50, 200, 800, 150, 150, 150, 150, 150, 50, 50, 50, 50, 50};
        for (int c = 0; c < 18; ++c)
            QCOMPARE(grid->columnWidth(c), widths[c]);
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 17);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString());
        QCOMPARE(grid->horizontalHeaderItem(17)->text(), QStringLiteral("CLASS COUNT"));
        // Column 7, the 800-wide text column, stays user-resizable.
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(7), QHeaderView::Interactive);
        QVERIFY(!m_form->GroupBoxAckEvent->isVisible());
        QCOMPARE(m_form->ButtonClearEvents->text(), QStringLiteral("C&lear screen"));
    }

    void reportAcknowledgedInTheWindow()
    {
        m_form->TabbedNotebook1->setCurrentWidget(m_form->Address_m);
        // Class 1 brings the Central Station page forward and fills event row 1: "1 w" in column
        // 0, "none" in column 1, and "Output" for type 5 in column 14. It also starts the reminder
        // timer.
        postReport(1);
        QTRY_COMPARE(m_form->CentralStationView->cell(0, 1), QStringLiteral("1 w"));
        QCOMPARE(m_form->CentralStationView->cell(1, 1), QStringLiteral("none"));
        QCOMPARE(m_form->CentralStationView->cell(14, 1), QStringLiteral("Output"));
        QCOMPARE(m_form->TabbedNotebook1->currentWidget(), m_form->Central_Station_m);
        QVERIFY(m_form->TimerAck->isActive());

        // An Action event is marked but does not bring the page forward.
        m_form->TabbedNotebook1->setCurrentWidget(m_form->Address_m);
        postReport(0);
        QTRY_COMPARE(m_form->CentralStationView->cell(0, 2), QStringLiteral("2 w"));
        QCOMPARE(m_form->TabbedNotebook1->currentWidget(), m_form->Address_m);
        m_form->TabbedNotebook1->setCurrentWidget(m_form->Central_Station_m);

        QTableWidget *grid = m_form->StringGridEvents;
        // Grid row 0 is event row 1. Choosing a cell of an unacknowledged row shows the
        // acknowledgement box.
        grid->setCurrentCell(0, 5); // row 1
        QVERIFY(m_form->GroupBoxAckEvent->isVisible());
        button("ButtonAckEventYes")->click();
        QVERIFY(!m_form->GroupBoxAckEvent->isVisible());
        QCOMPARE(m_form->CentralStationView->cell(0, 1), QStringLiteral("1 wa"));
        // Row 2 is still unacknowledged, so the reminder keeps running.
        QVERIFY(m_form->TimerAck->isActive());

        grid->setCurrentCell(1, 3); // row 2
        button("ButtonAckEventNo")->click();
        QVERIFY(m_form->TimerAck->isActive());
        grid->setCurrentCell(1, 4);
        button("ButtonAckEventYes")->click();
        QCOMPARE(m_form->CentralStationView->cell(0, 2), QStringLiteral("2 wa"));
        // With every row acknowledged, the timer stops.
        QVERIFY(!m_form->TimerAck->isActive());

        // Clear screen empties the list.
        postReport(2);
        QTRY_VERIFY(m_form->TimerAck->isActive());
        // Clear stops the timer, empties the rows and sets the next event row back to 0.
        m_form->ButtonClearEvents->click();
        QVERIFY(!m_form->TimerAck->isActive());
        QCOMPARE(m_form->CentralStationView->cell(0, 1), QString());
        QCOMPARE(m_form->CentralStationView->station().EventRow(), 0);
    }

    void filtersOkAndCancel()
    {
        // The Filters action swaps the notebook for the filter box.
        m_form->Filters1->trigger();
        QVERIFY(m_form->GroupBoxSessionFilters->isVisible());
        QVERIFY(!m_form->TabbedNotebook1->isVisible());
        QPushButton *beepFire = button("BitBtnBeepFire");
        QCOMPARE(beepFire->text(), QStringLiteral("&Yes"));
        beepFire->click();
        QCOMPARE(beepFire->text(), QStringLiteral("&No"));
        // Cancel writes no file and leaves the beep filter for class 1 off.
        button("SessionCancelBitBtn")->click();
        QVERIFY(!m_form->GroupBoxSessionFilters->isVisible());
        QVERIFY(m_form->TabbedNotebook1->isVisible());
        QVERIFY(!QFile::exists(m_dirs->settingsFile(QStringLiteral("TVFLTRS.INI"))));
        QVERIFY(!m_form->CentralStationView->filters().on(alarms::FilterKind::Beep, 1));

        m_form->Filters1->trigger();
        button("BitBtnFrontAction")->click();
        // OK writes the buttons' values to TVFLTRS.INI under [Filters], including AckCo, which was
        // not clicked.
        button("SessionOKBitBtn")->click();
        QVERIFY(m_form->TabbedNotebook1->isVisible());
        platform::IniFile file(QStringLiteral("TVFLTRS.INI"));
        QCOMPARE(file.readString("Filters", "BeepFi", ""), QByteArray("5"));
        QCOMPARE(file.readString("Filters", "FrontAc", ""), QByteArray("4"));
        QCOMPARE(file.readString("Filters", "AckCo", ""), QByteArray("4"));
    }

    void filtersReadAtFirstShow()
    {
        // A fresh window reads the file; a number other than 4/5 reads "&Yes"
        // and is off, and its first click turns it to no.
        cleanup();
        m_dirs = std::make_unique<TestFolders>();
        // BeepFi=5 reads "&No". AckFa=9 is neither 4 nor 5, so it reads "&Yes" and is off.
        QVERIFY(writeBytes(m_dirs->settingsFile(QStringLiteral("TVFLTRS.INI")),
                           "[Filters]\r\nBeepFi=5\r\nAckFa=9\r\n"));
        m_answers = std::make_unique<platform::ScriptedAnswerer>();
        m_forms = std::make_unique<Forms>(&m_api);
        m_form = m_forms->Form1;
        m_form->show();
        QCOMPARE(button("BitBtnBeepFire")->text(), QStringLiteral("&No"));
        QCOMPARE(button("BitBtnAckFault")->text(), QStringLiteral("&Yes"));
        QVERIFY(!m_form->CentralStationView->filters().on(alarms::FilterKind::Ack, 2));
        button("BitBtnAckFault")->click();
        QCOMPARE(button("BitBtnAckFault")->text(), QStringLiteral("&No"));
    }
};

QTEST_MAIN(TestCentralStation)
#include "tst_CentralStation.moc"
