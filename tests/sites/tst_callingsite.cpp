// Identification of a calling panel: hand-written modem ID records (code 66)
// through the main window's dispatch with the sites' decoder plugged in,
// against an address book written by hand.

#include "CallingSite.h"

#include "LinkFakes.h"

#include <DialogSeam.h>
#include <IniFile.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The address book is a real file: section lookup as the ini file does it.
class BookView : public FakeView
{
public:
    // Both overrides open this path afresh on each call, so the file the fixture writes after
    // setting the path is the one that gets read.
    QString book;
    QList<QByteArray> addressSectionNames() override { return platform::IniFile(book).readSections(); }
    QByteArray readAddressString(const QByteArray &section, const QByteArray &key, const QByteArray &def) override
    {
        return platform::IniFile(book).readString(section, key, def);
    }
};

// Members are built in declaration order, so session, view and others exist before the decoders
// that take them, and the dispatch and window come after the decoders; reordering them would hand
// on objects not yet built.
struct CallingFixture
{
    QTemporaryDir program;
    LinkSession session;
    BookView view;
    FakeKxLink api;
    RecordingDecoders others;
    SiteDecoders decoders{session, view, others};
    LinkDispatch dispatch{session, view, api, decoders};
    LinkMessageWindow window{dispatch};
    // Records each message box shown during a test; identify reads them back through messages().
    platform::ScriptedAnswerer answers;

    // A null book writes no file, so the lookups run against a path that does not exist; an empty
    // but non-null book still creates an empty file.
    explicit CallingFixture(const QByteArray &book)
    {
        view.book = program.filePath("address.ini");
        if (!book.isNull()) {
            QFile f(view.book);
            if (f.open(QIODevice::WriteOnly))
                f.write(book);
        }
    }

    // The hex text becomes the raw bytes of a WM_USER + 0x0C message, and the tests check its
    // effects right after this returns.
    void unsolicited(const QByteArray &hex)
    {
        platform::WindowMessage m;
        m.message = platform::WM_USER + 0x0C;
        m.bytes = QByteArray::fromHex(hex);
        window.sendMessage(m);
    }
};

// Each section covers one lookup case: a full site, a Global panels mode, a section with no
// SiteName, a SiteName of Unknown, and a Mode text of 8/8.
const QByteArray kBook = "[HARBOUR-07]\r\nSiteName=Harbour\r\nMode=7/31\r\n"
                         "[Global]\r\nSiteName=G\r\nMode=Global panels\r\n"
                         "[NoName]\r\nMode=31/7\r\n"
                         "[Fake]\r\nSiteName=Unknown\r\n"
                         "[Odd]\r\nSiteName=O\r\nMode=8/8\r\n";

const QString kUnknownBoxStart = QStringLiteral(
    "The modem ID received from the panel, does not correspond to any of the modem IDs defined in the address "
    "book! Received Modem ID:");
const QString kUnknownBoxEnd =
    QStringLiteral(" Please create a site with the modem ID corresponding to the modem ID received from the panel.");

} // namespace

class TestCallingSite : public QObject
{
    Q_OBJECT

private slots:
    void identify_data()
    {
        QTest::addColumn<QByteArray>("book");   // null: no file
        // Worked example for the first row: 0x42 is code 66, and n = 0x0b = 11 is one more than L
        // = 0x0a = 10, the count of ID bytes that follow; every row keeps n = L + 1.
        QTest::addColumn<QByteArray>("record"); // node, 66, n, L, ID
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("boxId");     // null: no box
        // "HARBOUR-07"
        QTest::newRow("site") << kBook << QByteArray("09 42 0b 0a 48 41 52 42 4f 55 52 2d 30 37")
                              << QByteArray("HARBOUR-07") << QString();
        // The section is found regardless of letter case, so no box appears, but the session key
        // and status bar keep the bytes as received.
        QTest::newRow("other letter case keeps the received ID")
            << kBook << QByteArray("09 42 0b 0a 68 61 72 62 6f 75 72 2d 30 37") << QByteArray("harbour-07")
            << QString();
        QTest::newRow("not in the book") << kBook << QByteArray("09 42 04 03 58 59 5a") << QByteArray("Unknown")
                                         << "XYZ";
        QTest::newRow("section without SiteName") << kBook << QByteArray("09 42 07 06 4e 6f 4e 61 6d 65")
                                                  << QByteArray("Unknown") << "NoName";
        QTest::newRow("SiteName is Unknown") << kBook << QByteArray("09 42 05 04 46 61 6b 65")
                                             << QByteArray("Unknown") << "Fake";
        // With a book, an empty ID counts as unknown and the box shows nothing between its two
        // fixed halves.
        QTest::newRow("L = 0") << kBook << QByteArray("09 42 01 00") << QByteArray("Unknown") << "";
        QTest::newRow("ID that cannot name a section") << kBook << QByteArray("09 42 04 03 5d 0d 0a")
                                                       << QByteArray("Unknown") << "]\r\n";
        // Only a whole section name matches; the first seven letters of the ten-letter section
        // find nothing.
        QTest::newRow("part of a name is no site") << kBook << QByteArray("09 42 08 07 48 41 52 42 4f 55 52")
                                                   << QByteArray("Unknown") << "HARBOUR";
        // The ini lookup takes a name up to its first zero byte, and blanks
        // around it are not part of it.
        QTest::newRow("ID padded with zero bytes")
            << kBook << QByteArray("09 42 0e 0d 48 41 52 42 4f 55 52 2d 30 37 00 00 00") << QByteArray("HARBOUR-07")
            << QString();
        // The trailing blank stays in the stored key and the status text, yet the section is still
        // found, so no box appears.
        QTest::newRow("ID with a trailing blank")
            << kBook << QByteArray("09 42 0c 0b 48 41 52 42 4f 55 52 2d 30 37 20") << QByteArray("HARBOUR-07 ")
            << QString();
        // Without a file, or with a file that has no sections, there is nothing to check against,
        // so any ID becomes the key and no box is shown.
        QTest::newRow("no book: any ID") << QByteArray() << QByteArray("09 42 04 03 58 59 5a") << QByteArray("XYZ")
                                         << QString();
        QTest::newRow("book without sections: any ID")
            << QByteArray("; none\r\n") << QByteArray("09 42 04 03 58 59 5a") << QByteArray("XYZ") << QString();
        // With no book and L = 0 the key is an empty byte array and the status bar ends right
        // after the dash.
        QTest::newRow("no book, L = 0") << QByteArray() << QByteArray("09 42 01 00") << QByteArray() << QString();
    }

    void identify()
    {
        QFETCH(QByteArray, book);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, key);
        QFETCH(QString, boxId);
        CallingFixture f(book);
        // A nonzero start value lets the check below tell an untouched mode from one that was
        // reset.
        f.session.NetworkMode = 2;

        f.unsolicited(record);

        QCOMPARE(f.session.LinkSiteKey, key);
        QCOMPARE(f.view.statusBar(), QStringLiteral("ON-LINE - ") + QString::fromLatin1(key));
        QCOMPARE(int(f.session.NetworkMode), 2); // not in alarm-reporting mode
        // Code 66 is handled by the site decoder alone; nothing reaches the recording decoders.
        QVERIFY(f.others.called.isEmpty());
        if (boxId.isNull()) {
            QVERIFY(f.answers.messages().isEmpty());
            return;
        }
        // Exactly one error box with only an OK button, its text the two fixed halves around the
        // received ID.
        QCOMPARE(f.answers.messages().size(), 1);
        QCOMPARE(f.answers.messages().first().type, platform::MessageType::Error);
        QCOMPARE(f.answers.messages().first().buttons, int(platform::ButtonOk));
        QCOMPARE(f.answers.messages().first().text, kUnknownBoxStart + boxId + kUnknownBoxEnd);
    }

    void networkModeInAlarmReporting_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("alarmReporting");
        QTest::addColumn<int>("networkMode");
        // In alarm-reporting mode the section's Mode text sets the network mode: 7/31 gives 1 and
        // Global panels gives 3.
        QTest::newRow("7/31") << QByteArray("09 42 0b 0a 48 41 52 42 4f 55 52 2d 30 37") << true << 1;
        QTest::newRow("Global panels") << QByteArray("09 42 07 06 47 6c 6f 62 61 6c") << true << 3;
        // Outside alarm reporting the same record leaves the preset 2.
        QTest::newRow("Global panels outside alarm reporting")
            << QByteArray("09 42 07 06 47 6c 6f 62 61 6c") << false << 2;
        QTest::newRow("ID padded with zero bytes")
            << QByteArray("09 42 0e 0d 48 41 52 42 4f 55 52 2d 30 37 00 00 00") << true << 1;
        // A Mode of 8/8 is none of the known texts, so the preset 2 stays.
        QTest::newRow("unknown text keeps the mode") << QByteArray("09 42 04 03 4f 64 64") << true << 2;
        // XYZ has no section, so the lookup falls back to its defaults and the mode becomes 0.
        QTest::newRow("unknown caller: defaults of the missing section")
            << QByteArray("09 42 04 03 58 59 5a") << true << 0;
    }

    void networkModeInAlarmReporting()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, alarmReporting);
        QFETCH(int, networkMode);
        CallingFixture f(kBook);
        f.session.NetworkMode = 2;
        f.session.AlarmReportingMode = alarmReporting;
        f.unsolicited(record);
        QCOMPARE(int(f.session.NetworkMode), networkMode);
    }

    // The other decoders of the table are handed on.
    void otherDecodersHandedOn()
    {
        CallingFixture f(kBook);
        // Records with codes 0x1c and 0x27 pass through the same dispatch and reach the recorded
        // decoders in arrival order.
        f.unsolicited("09 1c 01 00");
        f.unsolicited("09 27 01 00");
        QCOMPARE(f.others.called, (QStringList{"AlarmReport", "DisplayStream"}));
        // The key still reads none, so neither record was taken as an identification.
        QCOMPARE(f.session.LinkSiteKey, QByteArray("none"));
    }
};

QTEST_MAIN(TestCallingSite)
#include "tst_callingsite.moc"
