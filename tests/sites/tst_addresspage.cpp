// The Address page: opening, adding and saving sites, the refusals that
// leave nothing behind, the logging buttons and the PANELS grid over the
// site's panel table.

#include "AddressPage.h"
#include "Delsite.h"
#include "DialogSeam.h"
#include "IniFile.h"
#include "LinkSession.h"
#include "Table.h"
#include "YesNoButton.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDialog>
#include <QMap>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlTableModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using platform::MessageType;

namespace {

// Returns true only when the file opened for writing and every byte was written, so a short write
// fails the QVERIFY around it instead of leaving a truncated fixture.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing or unreadable file gives an empty array, so a comparison against expected book bytes
// fails cleanly rather than throwing.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything under a directory, with file sizes, to show that nothing was made.
QStringList tree(const QString &dir)
{
    QStringList entries;
    // Hidden and System entries are included so that even dot files made by the page show up, and
    // Subdirectories makes anything created deeper in the tree count as well.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Each entry is a path relative to the root plus a size, with folders given -1, so a new
        // empty folder and a new empty file both change the list.
        entries << QDir(dir).relativeFilePath(it.filePath()) + QLatin1Char(' ')
                + QString::number(it.fileInfo().isDir() ? -1 : it.fileInfo().size());
    }
    // Sorting makes the result independent of iteration order, so two listings of an unchanged
    // tree compare equal.
    entries.sort();
    return entries;
}

// Every file under a directory with its bytes, and every folder.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    // QMap keeps its keys sorted, so two snapshots of the same tree compare equal whatever order
    // QDirIterator visits them in.
    QMap<QString, QByteArray> entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = QDir(dir).relativeFilePath(it.filePath());
        // Folders get a marker instead of bytes, so a removed empty folder still shows up as a
        // difference, and a file compares by content, not just by size.
        entries.insert(name, it.fileInfo().isDir() ? QByteArray("<dir>") : readBytes(it.filePath()));
    }
    return entries;
}

// Texts of the list rows in display order, used to compare the site list with an expected order.
QStringList items(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Texts of all combo entries in order, used to check which own ID choices a network configuration
// offers.
QStringList comboItems(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Builds "1" to count as strings, for example numbers(7) gives "1" through "7", and a count of 0
// gives an empty list; it is the expected content of the own ID combo.
QStringList numbers(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QString::number(i);
    return list;
}

// A site folder with its panel table, made without the page.
void makePanelTable(const QString &folder, const QList<QStringList> &rows = {})
{
    // Builds the panel table the way the page is expected to: a required five-character Panel
    // Address indexed field and an optional forty-character Panel Location. addSite checks the
    // page's own table against exactly these definitions.
    QVERIFY(QDir().mkpath(folder));
    platform::Table t;
    t.setDatabaseName(folder);
    t.setTableName(QStringLiteral("config"));
    t.addFieldDef(QStringLiteral("Panel Address"), platform::FieldType::String, 5, true);
    t.addFieldDef(QStringLiteral("Panel Location"), platform::FieldType::String, 40, false);
    t.addIndexDef(QStringLiteral("Panel Address"));
    t.createTable();
    t.open();
    for (const QStringList &row : rows) {
        t.append();
        // row.value() yields an empty string for a missing column, so a one-element row stores an
        // empty location.
        t.setField(QStringLiteral("Panel Address"), row.value(0));
        t.setField(QStringLiteral("Panel Location"), row.value(1));
        t.post();
    }
}

// Reads the records back through a separate Table on the same folder, so the result reflects what
// reached the file and not just the page's model. In panelGrid they come back ordered by address
// as text, so "12" precedes "2/14", which precedes "3".
QList<QVariantList> storedPanels(const QString &folder)
{
    platform::Table t;
    t.setDatabaseName(folder);
    t.setTableName(QStringLiteral("config"));
    t.open();
    return t.records();
}

} // namespace

// Drives one AddressPage per test against a temporary program folder holding address.ini and the
// site folders. Messages and forms go to a scripted answerer, and three counters record how often
// the page's stop, reset and delete hooks ran.
class TestAddressPage : public QObject
{
    Q_OBJECT

private:
    // Both temporary folders are recreated in init, so every test starts with an empty address
    // book and no site folders.
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<QTemporaryDir> m_program;
    // Records every message the page shows and supplies scripted answers to messages and forms, so
    // no real dialog blocks a test.
    std::unique_ptr<platform::ScriptedAnswerer> m_answers;
    // Shared with the page, and tests set OnLine on it to make the page refuse editing.
    LinkSession m_session;
    std::unique_ptr<AddressPage> m_page;
    int m_resets = 0;
    int m_stops = 0;
    // Hook counters, reset in init; openSite expects one stop and one reset after opening one
    // site.
    int m_deletes = 0;

    QString programFile(const QString &name) const { return m_program->filePath(name); }
    // The address book is the address.ini file in the program folder, one section per site keyed
    // by modem ID.
    QString bookPath() const { return programFile(QStringLiteral("address.ini")); }

    void openSite(const QString &name)
    {
        // QVERIFY returns from this helper when the site is not in the list, which fails the test.
        const auto found = m_page->ListBoxAddresses->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // Selects the row and then calls the click handler directly, so no window or mouse event
        // is needed; clickSite is the variant that goes through real input.
        m_page->ListBoxAddresses->setCurrentItem(found.first());
        m_page->ListBoxAddressesClick();
    }

    // A mouse click on a site of the list, where the operator would click.
    void clickSite(const QString &name)
    {
        QListWidget *list = m_page->ListBoxAddresses;
        const auto found = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // The item has to be scrolled into view before its visual rect is a point inside the
        // viewport that the mouse click can hit.
        list->scrollToItem(found.first());
        // Needs showPage first, because visualItemRect depends on the laid-out, shown list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    void showPage()
    {
        // A fixed size that is large enough for the list rows and buttons to be hit by the
        // simulated mouse clicks.
        m_page->resize(900, 600);
        m_page->show();
        // Key and mouse events are only delivered reliably once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }

    // Only the texts of the recorded messages, used for compact comparisons and as the QVERIFY2
    // failure text.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto &m : m_answers->messages())
            texts << m.text;
        return texts;
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<QTemporaryDir>();
        m_program = std::make_unique<QTemporaryDir>();
        // Set before the page is built, so each test gets its own empty folder under this
        // variable.
        qputenv("VELMORA_WINDIR", m_settings->path().toLocal8Bit());
        m_answers = std::make_unique<platform::ScriptedAnswerer>();
        m_session = LinkSession();
        // The page gets the program folder and the shared session, so every file it writes lands
        // in the temporary folder.
        m_page = std::make_unique<AddressPage>(m_program->path(), m_session);
        m_resets = m_stops = m_deletes = 0;
        // The three hooks are counted in the order stop, reset and delete. The reset hook also
        // closes the site panel views, so opening a second site starts from closed views.
        m_page->setHooks({[this] { ++m_stops; },
                          [this] {
                              ++m_resets;
                              m_page->closeSitePanelViews();
                          },
                          [this] { ++m_deletes; }});
    }

    void cleanup()
    {
        // The page goes first because its hooks capture this and its table lives in the program
        // folder; only after that are the answerer and the folders removed.
        m_page.reset();
        m_answers.reset();
        m_program.reset();
        m_settings.reset();
    }

    // --- Opening a site shows its record

    void openSite_data()
    {
        // The bytes are appended to a fixed [4711] section that already names the site Depot.
        QTest::addColumn<QByteArray>("section"); // keys of section [4711]
        QTest::addColumn<QString>("ownId");
        // Expected ComboBoxMode index: 0 when no Mode key is present, 1 for "7/31", 2 for "31/7",
        // and -1 for a value the list does not hold.
        QTest::addColumn<int>("mode");
        // Number of own ID choices the mode offers: 15 by default, 31 for 7/31, 7 for 31/7 and 255
        // for Global panels.
        QTest::addColumn<int>("ownIdChoices");
        QTest::addColumn<QList<bool>>("yes"); // Action, Fire, Fault, Cond

        const QList<bool> none{false, false, false, false};
        // Without keys the own ID shows 7 and the mode is index 0 with 15 choices.
        QTest::newRow("no keys: defaults") << QByteArray() << "7" << 0 << 15 << none;
        QTest::newRow("own ID 31 shown") << QByteArray("OwnID=31\r\nMode=7/31\r\n") << "31" << 1 << 31 << none;
        // An own ID is shown only inside 1 to the number of choices: 0 and -1 are below that
        // range, and 32 is above the 31 that 7/31 offers, so all three show an empty text.
        QTest::newRow("own ID 0 not shown") << QByteArray("OwnID=0\r\n") << "" << 0 << 15 << none;
        QTest::newRow("own ID 32 not shown") << QByteArray("OwnID=32\r\nMode=7/31\r\n") << "" << 1 << 31 << none;
        QTest::newRow("own ID -1 not shown") << QByteArray("OwnID=-1\r\n") << "" << 0 << 15 << none;
        QTest::newRow("31/7 offers 1 to 7") << QByteArray("Mode=31/7\r\nOwnID=5\r\n") << "5" << 2 << 7 << none;
        QTest::newRow("Global panels: no list choice") << QByteArray("Mode=Global panels\r\nOwnID=20\r\n") << "20" << -1
                                                       << 255 << none;
        // Only the exact value 1 reads as Yes; Fire=2 and Fault=0 both read as No.
        QTest::newRow("flags: only an exact 1 is Yes")
            << QByteArray("Action=1\r\nFire=2\r\nFault=0\r\nCond=1\r\n") << "7" << 0 << 15
            << QList<bool>{true, false, false, true};
        QTest::newRow("flags all set") << QByteArray("Action=1\r\nFire=1\r\nFault=1\r\nCond=1\r\n") << "7" << 0 << 15
                                       << QList<bool>{true, true, true, true};
    }

    void openSite()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, ownId);
        QFETCH(int, mode);
        QFETCH(int, ownIdChoices);
        QFETCH(QList<bool>, yes);

        // replace changes section in place, so any SiteName key inside a row's bytes would become
        // X and could not override Depot as the folder name.
        QVERIFY(writeBytes(bookPath(), "[4711]\r\nSiteName=Depot\r\nSiteAddress=Harbour 5\r\nSiteTelephone=0123\r\n"
                                       + section.replace("\r\nSiteName", "\r\nX")));
        // Two panels, with "2/3" in row 1, as the grid check at the end expects.
        makePanelTable(programFile(QStringLiteral("Depot")), {{"1", "Hall"}, {"2/3", "Gate"}});
        // The argument true is the mode in which the list is filled on entering the page.
        m_page->refillSiteList(true);
        openSite(QStringLiteral("4711"));

        QVERIFY(m_answers->messages().isEmpty());
        QCOMPARE(m_page->state(), AddressPage::State::Editing);
        QCOMPARE(m_page->EditAddInfo->text(), QStringLiteral("4711"));
        QCOMPARE(m_page->EditSiteName->text(), QStringLiteral("Depot"));
        QCOMPARE(m_page->EditSiteAddress->text(), QStringLiteral("Harbour 5"));
        QCOMPARE(m_page->EditSiteTelephoneNumber->text(), QStringLiteral("0123"));
        // An opened site keeps its modem ID and folder name fixed, because both fields are
        // disabled.
        QVERIFY(!m_page->EditAddInfo->isEnabled());
        QVERIFY(!m_page->EditSiteName->isEnabled());
        QCOMPARE(m_page->OwnIDComboBox->currentText(), ownId);
        QCOMPARE(m_page->ComboBoxMode->currentIndex(), mode);
        QCOMPARE(comboItems(m_page->OwnIDComboBox), numbers(ownIdChoices));
        // Same order as the yes column: Action, Fire, Fault, Cond.
        const YesNoButton *buttons[] = {m_page->BitBtnLTFAction, m_page->BitBtnLTFFire, m_page->BitBtnLTFFault,
                                        m_page->BitBtnLTFCond};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(buttons[i]->isYes(), yes.at(i));
            QCOMPARE(buttons[i]->text(), yes.at(i) ? QStringLiteral("&Yes") : QStringLiteral("&No"));
        }
        // Opening a site ran the stop hook and the reset hook exactly once each.
        QCOMPARE(m_stops, 1);
        QCOMPARE(m_resets, 1);
        // The grid shows the two rows of Depot's table, with row 1 holding "2/3".
        QVERIFY(m_page->Table1.isOpen());
        QCOMPARE(m_page->DBGrid1->model()->rowCount(), 2);
        QCOMPARE(m_page->DBGrid1->model()->index(1, 0).data().toString(), QStringLiteral("2/3"));
    }

    void openingAnotherSiteShowsItsPanels()
    {
        QVERIFY(writeBytes(bookPath(), "[A]\r\nSiteName=One\r\n[B]\r\nSiteName=Two\r\n"));
        makePanelTable(programFile(QStringLiteral("One")), {{"1", "One's"}});
        makePanelTable(programFile(QStringLiteral("Two")), {{"5", "Two's"}, {"6", ""}});
        m_page->refillSiteList(true);
        // A's table has one row and B's table has two, so the row count shows which folder the
        // grid is reading.
        openSite(QStringLiteral("A"));
        QCOMPARE(m_page->DBGrid1->model()->rowCount(), 1);
        openSite(QStringLiteral("B"));
        QCOMPARE(m_page->DBGrid1->model()->rowCount(), 2);
        // Row 0 column 1 is B's first location, so the grid was reopened on Two and does not still
        // show One.
        QCOMPARE(m_page->DBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("Two's"));
    }

    void refusedWhileOnline()
    {
        QVERIFY(writeBytes(bookPath(), "[4711]\r\nSiteName=Depot\r\n"));
        m_page->refillSiteList(true);
        // Online is set after the list was filled, so only the add and open actions meet it.
        m_session.OnLine = true;
        m_page->ButtonAddressAddClick();
        openSite(QStringLiteral("4711"));
        // Adding and opening are refused one message each, both information messages with an OK
        // button.
        QCOMPARE(m_answers->messages().size(), 2);
        for (const auto &m : m_answers->messages()) {
            QCOMPARE(m.type, MessageType::Information);
            QCOMPARE(m.text, QStringLiteral("Cannot edit address book while online"));
            QCOMPARE(m.buttons, int(platform::ButtonOk));
        }
        QCOMPARE(m_page->state(), AddressPage::State::Browsing);
        // A refused open runs neither hook, so whatever site was shown stays as it was.
        QCOMPARE(m_stops + m_resets, 0);
    }

    // --- Adding a site

    void addSite()
    {
        // The Defaults section supplies the mode that a new site starts with.
        QVERIFY(writeBytes(bookPath(), "[Defaults]\r\nMode=15/15\r\n"));
        m_page->ButtonAddressAddClick();
        QCOMPARE(m_page->state(), AddressPage::State::Adding);
        QCOMPARE(m_page->ComboBoxMode->currentText(), QStringLiteral("15/15"));
        // Own ID 7 and all four logging flags Yes are the starting values for a new site.
        QCOMPARE(m_page->OwnIDComboBox->currentText(), QStringLiteral("7"));
        QVERIFY(m_page->BitBtnLTFAction->isYes() && m_page->BitBtnLTFFire->isYes() && m_page->BitBtnLTFFault->isYes()
                && m_page->BitBtnLTFCond->isYes());
        // The panel group stays hidden and the table closed until the site is stored and its
        // folder exists.
        QVERIFY(m_page->GroupBox10->isHidden());
        QVERIFY(!m_page->Table1.isOpen());

        // Leading blanks are dropped and the inner one is kept, so the section becomes [0123 456].
        m_page->EditAddInfo->setText(QStringLiteral("   0123 456"));
        m_page->EditSiteName->setText(QStringLiteral("Depot"));
        m_page->EditSiteAddress->setText(QStringLiteral("Harbour Road 5"));
        m_page->EditSiteTelephoneNumber->setText(QStringLiteral("9,0123456"));
        // Index 1 is stored as Mode=7/31.
        m_page->ComboBoxMode->setCurrentIndex(1);
        m_page->OwnIDComboBox->setEditText(QStringLiteral("12"));
        m_page->BitBtnLTFFire->click(); // Yes -> No
        m_page->ButtonSiteInfoOKClick();

        QVERIFY2(m_answers->messages().isEmpty(), qPrintable(messageTexts().join(QLatin1Char('|'))));
        QCOMPARE(m_page->EditAddInfo->text(), QStringLiteral("0123 456"));
        QCOMPARE(m_page->state(), AddressPage::State::Editing);
        // After adding, the modem ID field stays enabled, unlike after opening a stored site.
        QVERIFY(m_page->EditAddInfo->isEnabled()); // stays enabled after adding
        QVERIFY(!m_page->GroupBox10->isHidden());

        // The folder with the empty first log file and the panel table.
        const QString folder = programFile(QStringLiteral("Depot"));
        // QDir::Name sorts digits before letters, so the log file, whose name is eight digits,
        // ".l" and two digits, comes before config.db.
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(1), QStringLiteral("config.db"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}\\.l\\d\\d$")).match(files.at(0)).hasMatch(),
                 qPrintable(files.at(0)));
        const QString logFile = QDir(folder).filePath(files.at(0));
        QCOMPARE(QFileInfo(logFile).size(), 0);
        // CurrentFile points at the full path of the new empty log file.
        QCOMPARE(m_page->CurrentSite.CurrentFile, logFile.toLocal8Bit());

        // The new section follows a blank line after the existing content. Its keys run in save
        // order, with Fault before Fire even though the buttons show Fire first. NoOfAlarms starts
        // at 0 and Dummy is written as 0.
        QCOMPARE(readBytes(bookPath()),
                 QByteArray("[Defaults]\r\nMode=15/15\r\n\r\n[0123 456]\r\n"
                            "SiteName=Depot\r\nSiteAddress=Harbour Road 5\r\nSiteTelephone=9,0123456\r\n"
                            "CurrentFile=" + logFile.toLocal8Bit() + "\r\nNoOfAlarms=0\r\nMode=7/31\r\n"
                            "Action=1\r\nFault=1\r\nFire=0\r\nCond=1\r\nOwnID=12\r\nDummy=0\r\n"));
        // The new site is listed next to Defaults, and "0123 456" sorts first because digits
        // precede letters.
        QCOMPARE(items(m_page->ListBoxAddresses), (QStringList{"0123 456", "Defaults"}));

        // The page created the same table that makePanelTable builds, with no records.
        QVERIFY(m_page->Table1.isOpen());
        QCOMPARE(m_page->Table1.filePath(), QDir(folder).filePath(QStringLiteral("config.db")));
        const auto fields = m_page->Table1.fieldDefs();
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields.at(0).name, QStringLiteral("Panel Address"));
        QCOMPARE(fields.at(0).size, 5);
        QVERIFY(fields.at(0).required);
        QCOMPARE(fields.at(1).name, QStringLiteral("Panel Location"));
        QCOMPARE(fields.at(1).size, 40);
        QVERIFY(!fields.at(1).required);
        QCOMPARE(m_page->Table1.indexDef()->fields, QStringList{QStringLiteral("Panel Address")});
        QCOMPARE(m_page->Table1.recordCount(), 0);
    }

    void refusedEntriesLeaveNothingBehind_data()
    {
        QTest::addColumn<QString>("modemId");
        QTest::addColumn<QString>("siteName");
        QTest::addColumn<QString>("ownId");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("buttons");

        // One warning text covers every directory name that is refused.
        const QString folder = QStringLiteral("Cannot create directory. A directory with this name already exists");
        const int warning = int(MessageType::Warning);
        const int ok = platform::ButtonOk;
        // A missing or blank modem ID gets a warning with a Yes button; the other warnings use OK.
        QTest::newRow("no modem ID") << "" << "Depot" << "7" << warning << "You must enter a modem ID"
                                     << int(platform::ButtonYes);
        QTest::newRow("blanks only") << "    " << "Depot" << "7" << warning << "You must enter a modem ID"
                                     << int(platform::ButtonYes);
        QTest::newRow("modem ID with ]") << "47]11" << "Depot" << "7" << warning
                                         << "A modem ID cannot contain \"]\" or a line break" << ok;
        // The clash with [EXISTING] is found regardless of letter case.
        QTest::newRow("modem ID of a site in the book, other case")
            << "existing" << "Depot" << "7" << warning << "A site with this modem ID already exists" << ok;
        // A non-integer own ID, including an empty one, is an error, and its text quotes the value
        // typed.
        QTest::newRow("own ID not a number") << "4711" << "Depot" << "7a" << int(MessageType::Error)
                                             << "'7a' is not a valid integer value" << ok;
        QTest::newRow("own ID empty") << "4711" << "Depot" << "" << int(MessageType::Error)
                                      << "'' is not a valid integer value" << ok;
        // Empty, dot names, separators of either kind, an absolute path, a wildcard, and a folder
        // that already exists are all refused with the same folder message.
        QTest::newRow("empty directory") << "4711" << "" << "7" << warning << folder << ok;
        QTest::newRow("dot") << "4711" << "." << "7" << warning << folder << ok;
        QTest::newRow("dot dot") << "4711" << ".." << "7" << warning << folder << ok;
        QTest::newRow("sub folder") << "4711" << "a/b" << "7" << warning << folder << ok;
        QTest::newRow("up by backslash") << "4711" << "..\\x" << "7" << warning << folder << ok;
        QTest::newRow("absolute") << "4711" << "/abs" << "7" << warning << folder << ok;
        QTest::newRow("star") << "4711" << "a*" << "7" << warning << folder << ok;
        QTest::newRow("existing folder") << "4711" << "Taken" << "7" << warning << folder << ok;
    }

    void refusedEntriesLeaveNothingBehind()
    {
        QFETCH(QString, modemId);
        QFETCH(QString, siteName);
        QFETCH(QString, ownId);
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(int, buttons);

        const QByteArray book = "[EXISTING]\r\nSiteName=Old\r\n";
        QVERIFY(writeBytes(bookPath(), book));
        // Taken exists beforehand so that the existing folder row has something to clash with; it
        // is part of the before tree.
        QVERIFY(QDir(m_program->path()).mkdir(QStringLiteral("Taken")));
        QTemporaryDir outside; // "/abs" and "..\x" must not reach anything
        // Taken before any input, so that any file or folder made by a refused add shows up as a
        // difference.
        const QStringList before = tree(m_program->path());

        m_page->ButtonAddressAddClick();
        m_page->EditAddInfo->setText(modemId);
        m_page->EditSiteName->setText(siteName);
        m_page->OwnIDComboBox->setEditText(ownId);
        m_page->ButtonSiteInfoOKClick();

        QCOMPARE(m_answers->messages().size(), 1);
        QCOMPARE(int(m_answers->messages().first().type), type);
        QCOMPARE(m_answers->messages().first().text, message);
        QCOMPARE(m_answers->messages().first().buttons, buttons);
        // Neither the program folder nor the book changed, so each check runs before anything is
        // written.
        QCOMPARE(tree(m_program->path()), before);
        QCOMPARE(readBytes(bookPath()), book);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/abs")));
        // The page stays in Adding with the table closed, so the operator can correct the entry
        // and press OK again.
        QCOMPARE(m_page->state(), AddressPage::State::Adding);
        QVERIFY(!m_page->Table1.isOpen());
    }

    // --- Saving and leaving

    void exitSave_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QByteArray>("expected");

        // Keys that are already present are rewritten in place, keeping CurrentFile and
        // NoOfAlarms, while Dummy is reset to 0. Keys that were missing (SiteTelephone, Fault,
        // Fire, Cond) are appended after them in that order.
        QTest::newRow("keeps CurrentFile and NoOfAlarms")
            << QByteArray("[Index]\r\nCount=1\r\n\r\n[4711]\r\nSiteName=Depot\r\nSiteAddress=Old\r\n"
                          "CurrentFile=C:\\Velmora\\Depot\\01010101.l01\r\nNoOfAlarms=123\r\nMode=31/7\r\n"
                          "Action=1\r\nOwnID=3\r\nDummy=9\r\n")
            << QByteArray("[Index]\r\nCount=1\r\n\r\n[4711]\r\nSiteName=Depot\r\nSiteAddress=New address\r\n"
                          "CurrentFile=C:\\Velmora\\Depot\\01010101.l01\r\nNoOfAlarms=123\r\nMode=31/7\r\n"
                          "Action=0\r\nOwnID=3\r\nDummy=0\r\nSiteTelephone=\r\nFault=0\r\nFire=0\r\nCond=0\r\n");
        // Global panels and OwnID 200 are written back unchanged. The other keys are appended,
        // with CurrentFile=None and NoOfAlarms=0 for a site that had none.
        QTest::newRow("a configuration the list cannot show stays")
            << QByteArray("[4711]\r\nSiteName=Depot\r\nMode=Global panels\r\nOwnID=200\r\n")
            << QByteArray("[4711]\r\nSiteName=Depot\r\nMode=Global panels\r\nOwnID=200\r\nSiteAddress=New address\r\n"
                          "SiteTelephone=\r\nCurrentFile=None\r\nNoOfAlarms=0\r\nAction=0\r\nFault=0\r\nFire=0\r\n"
                          "Cond=0\r\nDummy=0\r\n");
    }

    void exitSave()
    {
        QFETCH(QByteArray, book);
        QFETCH(QByteArray, expected);
        QVERIFY(writeBytes(bookPath(), book));
        makePanelTable(programFile(QStringLiteral("Depot")));
        m_page->refillSiteList(true);
        // The [Index] section of the first row is not listed when the list is filled with true.
        QCOMPARE(items(m_page->ListBoxAddresses), QStringList{QStringLiteral("4711")});
        openSite(QStringLiteral("4711"));
        m_page->EditSiteAddress->setText(QStringLiteral("New address"));
        // Action is switched to No, so both rows expect Action=0.
        if (m_page->BitBtnLTFAction->isYes())
            m_page->BitBtnLTFAction->click();
        // Supplies 200 if the own ID is shown empty, so the save still passes the integer check
        // and matches OwnID=200.
        if (m_page->OwnIDComboBox->currentText().isEmpty())
            m_page->OwnIDComboBox->setEditText(QStringLiteral("200"));
        m_page->ButtonAddressChangeClick();

        QVERIFY2(m_answers->messages().isEmpty(), qPrintable(messageTexts().join(QLatin1Char('|'))));
        QCOMPARE(readBytes(bookPath()), expected);
        // Saving returns to Browsing and closes the panel table.
        QCOMPARE(m_page->state(), AddressPage::State::Browsing);
        QVERIFY(!m_page->Table1.isOpen());
        // After saving the list shows every section; on entering the page not.
        QVERIFY(items(m_page->ListBoxAddresses).contains(QStringLiteral("4711")));
        // After a save the list is refilled with every section, so Index now appears when the book
        // has one.
        QCOMPARE(items(m_page->ListBoxAddresses).contains(QStringLiteral("Index")), book.startsWith("[Index]"));
    }

    void exitCancelWritesNothing()
    {
        const QByteArray book = "[Defaults]\r\n[4711]\r\nSiteName=Depot\r\n";
        QVERIFY(writeBytes(bookPath(), book));
        makePanelTable(programFile(QStringLiteral("Depot")));
        m_page->refillSiteList(true);
        openSite(QStringLiteral("4711"));
        m_page->EditSiteAddress->setText(QStringLiteral("typed"));
        // Cancel discards the typed address; the book stays byte for byte the same and the page is
        // back in Browsing.
        m_page->ButtonSiteInfoCancelClick();
        QCOMPARE(readBytes(bookPath()), book);
        QCOMPARE(m_page->state(), AddressPage::State::Browsing);
        // The refilled list includes Defaults, with the digit-led 4711 first.
        QCOMPARE(items(m_page->ListBoxAddresses), (QStringList{"4711", "Defaults"}));
    }

    void deleteSiteNeedsASelection()
    {
        QVERIFY(writeBytes(bookPath(), "[4711]\r\nSiteName=Depot\r\n"));
        m_page->refillSiteList(true);
        // With no site opened, delete shows only an information message and never reaches the
        // delete hook.
        m_page->ButtonAddressDeleteClick();
        QCOMPARE(messageTexts(), QStringList{QStringLiteral("Please select a Site first")});
        QCOMPARE(m_answers->messages().first().type, MessageType::Information);
        QCOMPARE(m_deletes, 0);

        m_answers->clear();
        makePanelTable(programFile(QStringLiteral("Depot")));
        openSite(QStringLiteral("4711"));
        // With a site opened, delete goes straight to the hook with no message.
        m_page->ButtonAddressDeleteClick();
        QVERIFY(m_answers->messages().isEmpty());
        QCOMPARE(m_deletes, 1);
    }

    // --- Deleting through the forms: one site, whatever the operator did
    // with the list before.

    void deleteActsOnOneSite_data()
    {
        QTest::addColumn<QByteArray>("bookB");      // section of B-SITE
        QTest::addColumn<QStringList>("steps");     // click:<site>, key:<Down|Up>, online
        QTest::addColumn<QString>("deleted");       // the site whose folder and section go; empty: none
        // The B unreadable row is the only one expected to show the refusal.
        QTest::addColumn<bool>("refused");          // the refusal of a deletion was shown

        const QByteArray b = "[B-SITE]\r\nSiteName=DirB\r\n";
        // The deleted site is the one the last successful selection opened.
        QTest::newRow("click A, Down") << b << QStringList{"click:A-SITE", "key:Down"} << "B-SITE" << false;
        QTest::newRow("click B, Up") << b << QStringList{"click:B-SITE", "key:Up"} << "A-SITE" << false;
        QTest::newRow("click A, Down, Up") << b << QStringList{"click:A-SITE", "key:Down", "key:Up"} << "A-SITE"
                                           << false;
        // From no current row, two Down keys end on B-SITE.
        QTest::newRow("keyboard only") << b << QStringList{"key:Down", "key:Down"} << "B-SITE" << false;
        QTest::newRow("click A, click B") << b << QStringList{"click:A-SITE", "click:B-SITE"} << "B-SITE" << false;
        // Online, opening is refused and the selection stays with the site shown.
        QTest::newRow("click A, online Down") << b << QStringList{"click:A-SITE", "online", "key:Down"} << "A-SITE"
                                              << false;
        QTest::newRow("click A, online click B") << b << QStringList{"click:A-SITE", "online", "click:B-SITE"}
                                                 << "A-SITE" << false;
        // B cannot be opened: A stays shown while B is selected.
        QTest::newRow("B unreadable") << QByteArray("[B-SITE]\r\nSiteName=DirB\r\nOwnID=x\r\n")
                                      << QStringList{"click:A-SITE", "key:Down"} << "" << true;
    }

    void deleteActsOnOneSite()
    {
        QFETCH(QByteArray, bookB);
        QFETCH(QStringList, steps);
        QFETCH(QString, deleted);
        QFETCH(bool, refused);

        const QByteArray bookA = "[A-SITE]\r\nSiteName=DirA\r\n";
        QVERIFY(writeBytes(bookPath(), bookA + bookB));
        for (const QString &dir : {QStringLiteral("DirA"), QStringLiteral("DirB")}) {
            makePanelTable(programFile(dir), {{"1", dir}});
            // Each folder gets a log file beside its table, so the whole folder, not just the
            // table, must go with a deleted site.
            QVERIFY(writeBytes(programFile(dir + QStringLiteral("/0503140724.l24")), dir.toLatin1() + " history\r\n"));
        }
        // A file outside every site folder, so that a deletion reaching too far would show up in
        // the snapshot.
        QVERIFY(writeBytes(programFile(QStringLiteral("outside.txt")), "keep"));
        const QMap<QString, QByteArray> before = snapshot(m_program->path());

        // The real delete dialog is wired to the page, and its reset closes the panel views the
        // same way the reset hook does.
        TdlgDelete dialog;
        dialog.setAddressPage(m_page.get());
        dialog.setResetDataViews([this] { m_page->closeSitePanelViews(); });
        // The delete hook runs the dialog through execForm, so the scripted answer for dlgDelete
        // takes over.
        m_page->setHooks({[] {}, [this] { m_page->closeSitePanelViews(); }, [&dialog] { platform::execForm(&dialog); }});
        // The scripted form presses OK and returns the dialog's result as if the operator had
        // closed it.
        m_answers->answerForm(QStringLiteral("dlgDelete"), [](QDialog *form) {
            static_cast<TdlgDelete *>(form)->OKBtn->click();
            return form->result();
        });
        // The page has to be shown for the mouse clicks and key presses below to reach the list.
        showPage();
        m_page->refillSiteList(true);
        // Key presses go to the focused list, so the keyboard steps move its selection.
        m_page->ListBoxAddresses->setFocus();

        // Steps replay exactly how the operator moved through the list before pressing Delete.
        for (const QString &step : std::as_const(steps)) {
            if (step.startsWith(QLatin1String("click:")))
                clickSite(step.mid(6));
            else if (step == QLatin1String("key:Down"))
                QTest::keyClick(m_page->ListBoxAddresses, Qt::Key_Down);
            else if (step == QLatin1String("key:Up"))
                QTest::keyClick(m_page->ListBoxAddresses, Qt::Key_Up);
            else if (step == QLatin1String("online"))
                m_session.OnLine = true;
        }
        // OK in the delete dialog, then Yes to the second question.
        m_answers->answerMessage(platform::ButtonYes);
        QTest::mouseClick(m_page->ButtonAddressDelete, Qt::LeftButton);

        QCOMPARE(messageTexts().contains(AddressPage::deleteRefusedText()), refused);
        // An online row may show the online refusal once for the refused open, but no more than
        // that.
        QVERIFY(messageTexts().count(QStringLiteral("Cannot edit address book while online")) <= 1);
        // The folder of the deleted site was found and removed, so its failure message never
        // appears.
        QVERIFY(!messageTexts().contains(QStringLiteral("It was not possible to locate and delete the linked folder")));

        // Nothing outside the deleted site's folder changed but the book.
        const QString deletedDir = deleted == QLatin1String("A-SITE") ? QStringLiteral("DirA")
            : deleted == QLatin1String("B-SITE")                     ? QStringLiteral("DirB")
                                                                      : QString();
        // Expected tree: the snapshot before, minus the deleted folder and everything below it.
        QMap<QString, QByteArray> expected = before;
        for (auto it = expected.begin(); it != expected.end();) {
            if (!deletedDir.isEmpty()
                && (it.key() == deletedDir || it.key().startsWith(deletedDir + QLatin1Char('/'))))
                it = expected.erase(it);
            else
                ++it;
        }
        // The book is left with the section of the remaining site, for example exactly bookB after
        // A-SITE is deleted, or both sections when nothing was deleted.
        expected.insert(QStringLiteral("address.ini"), deleted == QLatin1String("A-SITE") ? bookB
                                                       : deleted == QLatin1String("B-SITE") ? bookA
                                                                                            : bookA + bookB);
        QCOMPARE(snapshot(m_program->path()), expected);

        // One section per remaining site, each pointing at its own folder.
        const platform::IniFile book(bookPath());
        for (const QByteArray &section : book.readSections()) {
            // Any section other than A-SITE is B's, so its folder must be DirB.
            const QByteArray dir = section == "A-SITE" ? "DirA" : "DirB";
            QCOMPARE(book.readString(section, "SiteName", "None"), dir);
            // Each remaining section still names its own folder, and that folder still exists.
            QVERIFY(QFileInfo(programFile(QString::fromLatin1(dir))).isDir());
        }
    }

    // The address and telephone fields limit what is typed, not what is
    // stored: a long stored dial string survives Exit Save byte for byte.
    void storedValuesKeepTheirCapacity()
    {
        const QByteArray telephone = "0W,,,9,,01234567890123456789012345678,,,"; // 40 characters
        const QByteArray address = "Industriestrasse 123, Hall 7, 4th floor, room 4711"; // 50 characters
        QCOMPARE(telephone.size(), 40);
        QCOMPARE(address.size(), 50);
        // The keys are already in save order with full values, so Exit Save should write the same
        // bytes back.
        const QByteArray book = "[T40]\r\nSiteName=Depot\r\nSiteAddress=" + address + "\r\nSiteTelephone=" + telephone
            + "\r\nCurrentFile=None\r\nNoOfAlarms=0\r\nMode=15/15\r\nAction=0\r\nFault=0\r\nFire=0\r\nCond=0\r\n"
              "OwnID=7\r\nDummy=0\r\n";
        QVERIFY(writeBytes(bookPath(), book));
        makePanelTable(programFile(QStringLiteral("Depot")));
        showPage();
        m_page->refillSiteList(true);
        clickSite(QStringLiteral("T40"));
        // The 40-character stored dial string and the 50-character address are shown in full.
        QCOMPARE(m_page->EditSiteTelephoneNumber->text().toLatin1(), telephone);
        QCOMPARE(m_page->EditSiteAddress->text().toLatin1(), address);
        // Typing cannot make a stored value longer than the file keeps.
        m_page->EditSiteTelephoneNumber->setFocus();
        QTest::keyClick(m_page->EditSiteTelephoneNumber, Qt::Key_End);
        // The telephone field is full at the stored 40 characters, so the two extra digits are not
        // taken.
        QTest::keyClicks(m_page->EditSiteTelephoneNumber, QStringLiteral("55"));
        QCOMPARE(m_page->EditSiteTelephoneNumber->text().toLatin1(), telephone);
        QTest::mouseClick(m_page->ButtonAddressChange, Qt::LeftButton);
        QVERIFY2(m_answers->messages().isEmpty(), qPrintable(messageTexts().join(QLatin1Char('|'))));
        // Byte-identical, so nothing was cut off or reordered.
        QCOMPARE(readBytes(bookPath()), book);

        // A new site: the typing limits of the form.
        QTest::mouseClick(m_page->ButtonAddressAdd, Qt::LeftButton);
        QTest::keyClicks(m_page->EditSiteTelephoneNumber, QString(30, QLatin1Char('1')));
        QTest::keyClicks(m_page->EditSiteAddress, QString(60, QLatin1Char('a')));
        // A new site accepts at most 25 telephone characters and 49 address characters when typed.
        QCOMPARE(m_page->EditSiteTelephoneNumber->text(), QString(25, QLatin1Char('1')));
        QCOMPARE(m_page->EditSiteAddress->text(), QString(49, QLatin1Char('a')));
    }

    // Blanks typed around a modem ID or a directory name are not stored:
    // the site is found again under its name and its folder is the one the
    // book names.
    void blanksAroundNamesAreNotStored()
    {
        showPage();
        QTest::mouseClick(m_page->ButtonAddressAdd, Qt::LeftButton);
        // One trailing blank on the modem ID, and blanks on both sides of the folder name.
        QTest::keyClicks(m_page->EditAddInfo, QStringLiteral("SITE9 "));
        QTest::keyClicks(m_page->EditSiteName, QStringLiteral(" Dir9 "));
        QTest::keyClicks(m_page->EditSiteTelephoneNumber, QStringLiteral("0123"));
        QTest::mouseClick(m_page->ButtonSiteInfoOK, Qt::LeftButton);
        QVERIFY2(m_answers->messages().isEmpty(), qPrintable(messageTexts().join(QLatin1Char('|'))));
        QCOMPARE(m_page->EditAddInfo->text(), QStringLiteral("SITE9"));
        QCOMPARE(m_page->EditSiteName->text(), QStringLiteral("Dir9"));
        QVERIFY(QFileInfo(programFile(QStringLiteral("Dir9"))).isDir());
        // Exactly one folder, Dir9, so no folder was created under the untrimmed name.
        QCOMPARE(QDir(m_program->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Dir9"});

        m_page->EditSiteAddress->setText(QStringLiteral("Edited"));
        QTest::mouseClick(m_page->ButtonAddressChange, Qt::LeftButton);
        QVERIFY2(m_answers->messages().isEmpty(), qPrintable(messageTexts().join(QLatin1Char('|'))));

        const platform::IniFile book(bookPath());
        // One section under the trimmed name, holding exactly the twelve keys in save order.
        QCOMPARE(book.readSections(), QList<QByteArray>{"SITE9"});
        const QList<QByteArray> keys{"SiteName", "SiteAddress", "SiteTelephone", "CurrentFile", "NoOfAlarms", "Mode",
                                     "Action", "Fault", "Fire", "Cond", "OwnID", "Dummy"};
        QCOMPARE(book.readSection("SITE9"), keys);
        // The edit replaced SiteAddress in place; there is no second copy of the key.
        QCOMPARE(readBytes(bookPath()).count("SiteAddress="), 1);
        QCOMPARE(book.readString("SITE9", "SiteAddress", ""), QByteArray("Edited"));
        QCOMPARE(book.readString("SITE9", "SiteName", ""), QByteArray("Dir9"));

        // A real click finds the site under its trimmed name and opens the table from the folder
        // the book names.
        clickSite(QStringLiteral("SITE9"));
        QCOMPARE(m_page->EditSiteAddress->text(), QStringLiteral("Edited"));
        QCOMPARE(m_page->EditSiteTelephoneNumber->text(), QStringLiteral("0123"));
        QVERIFY(m_page->Table1.isOpen());
    }

    void siteListIgnoresLetterCase()
    {
        QVERIFY(writeBytes(bookPath(), "[b]\r\n[A]\r\n[c]\r\n[B1]\r\n[a2]\r\n"));
        m_page->refillSiteList(true);
        // Sorting ignores case, so upper and lower case names interleave: A, a2, b, B1, c.
        QCOMPARE(items(m_page->ListBoxAddresses), (QStringList{"A", "a2", "b", "B1", "c"}));
    }

    // The grids of the emulation and retrieval pages share the PANELS
    // grid's current record: a panel chosen on one is the panel of all.
    void oneCurrentPanelForAllGrids()
    {
        QTableView emulationGrid;
        QTableView retrievalGrid;
        // The grids are registered before a site is opened, so opening one attaches them to its
        // panels.
        m_page->setSitePanelGrids({&emulationGrid, &retrievalGrid});
        QVERIFY(writeBytes(bookPath(), "[4711]\r\nSiteName=Depot\r\n"));
        makePanelTable(programFile(QStringLiteral("Depot")), {{"1", "a"}, {"2", "b"}, {"3", "c"}});
        m_page->refillSiteList(true);
        openSite(QStringLiteral("4711"));
        QVERIFY(emulationGrid.isEnabled());

        // Moving one grid moves the other grid and DBGrid1 to the same record, row 2 with address
        // "3".
        emulationGrid.setCurrentIndex(emulationGrid.model()->index(2, 0));
        QCOMPARE(retrievalGrid.currentIndex().row(), 2);
        QCOMPARE(retrievalGrid.currentIndex().data().toString(), QStringLiteral("3"));
        QCOMPARE(m_page->DBGrid1->currentIndex().row(), 2);
        retrievalGrid.setCurrentIndex(retrievalGrid.model()->index(1, 0));
        QCOMPARE(emulationGrid.currentIndex().row(), 1);
        // The grids are locals that die at the end of this function while the page lives until
        // cleanup, so they are unregistered here.
        m_page->setSitePanelGrids({});
    }

    void networkConfigurationSetsTheOwnIdChoices()
    {
        m_page->ButtonAddressAddClick();
        m_page->OwnIDComboBox->setEditText(QStringLiteral("12"));
        m_page->ComboBoxMode->setCurrentIndex(2);
        // The mode handler is called directly because setting the index alone is not relied on to
        // refill the choices.
        m_page->ComboBoxModeChange();
        QCOMPARE(comboItems(m_page->OwnIDComboBox), numbers(7));
        // Own ID 12 lies outside 1 to 7 but is kept as typed text.
        QCOMPARE(m_page->OwnIDComboBox->currentText(), QStringLiteral("12"));
        m_page->ComboBoxMode->setCurrentIndex(1);
        m_page->ComboBoxModeChange();
        QCOMPARE(comboItems(m_page->OwnIDComboBox), numbers(31));
    }

    void loggingButtonsToggle()
    {
        YesNoButton *b = m_page->BitBtnLTFCond;
        // A flag of 2 reads as No.
        b->setFlag(2);
        QVERIFY(!b->isYes());
        // Each click toggles between Yes and No, which stores 1 and 0 and shows "&Yes" and "&No".
        b->click();
        QVERIFY(b->isYes());
        QCOMPARE(b->text(), QStringLiteral("&Yes"));
        QCOMPARE(b->flag(), 1);
        b->click();
        QCOMPARE(b->text(), QStringLiteral("&No"));
        QCOMPARE(b->flag(), 0);
    }

    // --- PANELS grid

    void panelGrid()
    {
        QVERIFY(writeBytes(bookPath(), "[4711]\r\nSiteName=Depot\r\n"));
        const QString folder = programFile(QStringLiteral("Depot"));
        makePanelTable(folder, {{"3", "Plant room"}});
        m_page->refillSiteList(true);
        openSite(QStringLiteral("4711"));
        QAbstractItemModel *model = m_page->DBGrid1->model();

        // A row inserted and left blank is dropped without a word.
        m_page->NavigatorInsert->click();
        QCOMPARE(model->rowCount(), 2);
        // storePanelEdit drops a row left blank, shows no message, and still reports success.
        QVERIFY(m_page->storePanelEdit());
        QCOMPARE(model->rowCount(), 1);

        // A new panel is stored when the operator moves on.
        m_page->NavigatorInsert->click();
        const int row = m_page->DBGrid1->currentIndex().row();
        QVERIFY(model->setData(model->index(row, 0), QStringLiteral("12")));
        QVERIFY(model->setData(model->index(row, 1), QStringLiteral("Main entrance, ground floor")));
        // Inserting again first stores the filled row 12; no message means it was accepted.
        m_page->NavigatorInsert->click(); // stores the pending row first
        QVERIFY(m_answers->messages().isEmpty());

        // The same panel address a second time is refused.
        const int second = m_page->DBGrid1->currentIndex().row();
        QVERIFY(model->setData(model->index(second, 0), QStringLiteral("12")));
        QVERIFY(model->setData(model->index(second, 1), QStringLiteral("Duplicate")));
        // Saving with a second panel 12 is refused with an error and an OK button. The page stays
        // in Editing with the table open, so the row can be corrected.
        m_page->ButtonAddressChangeClick();
        QCOMPARE(messageTexts(), QStringList{QStringLiteral("Duplicate Node ID")});
        QCOMPARE(m_answers->messages().first().type, MessageType::Error);
        QCOMPARE(m_answers->messages().first().buttons, int(platform::ButtonOk));
        QCOMPARE(m_page->state(), AddressPage::State::Editing); // the row stays in editing
        QVERIFY(m_page->Table1.isOpen());

        // Corrected, it is stored with the save.
        m_answers->clear();
        // The same row is changed to an address that is not taken yet, and the next save stores
        // it.
        QVERIFY(model->setData(model->index(second, 0), QStringLiteral("2/14")));
        m_page->ButtonAddressChangeClick();
        QVERIFY(m_answers->messages().isEmpty());
        QCOMPARE(m_page->state(), AddressPage::State::Browsing);
        // All three panels are in the file, ordered by address as text.
        QCOMPARE(storedPanels(folder), (QList<QVariantList>{{"12", "Main entrance, ground floor"},
                                                            {"2/14", "Duplicate"},
                                                            {"3", "Plant room"}}));
    }

    void panelGridNavigatorAndDelete()
    {
        QVERIFY(writeBytes(bookPath(), "[4711]\r\nSiteName=Depot\r\n"));
        const QString folder = programFile(QStringLiteral("Depot"));
        makePanelTable(folder, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
        m_page->refillSiteList(true);
        openSite(QStringLiteral("4711"));

        // Last goes to row 2 and Prior goes to row 1.
        m_page->NavigatorLast->click();
        QCOMPARE(m_page->DBGrid1->currentIndex().row(), 2);
        m_page->NavigatorPrior->click();
        QCOMPARE(m_page->DBGrid1->currentIndex().row(), 1);
        m_page->NavigatorFirst->click();
        // Prior on the first row stays on row 0 without wrapping, and Next then moves to row 1,
        // the row Delete acts on.
        m_page->NavigatorPrior->click();
        QCOMPARE(m_page->DBGrid1->currentIndex().row(), 0);
        m_page->NavigatorNext->click();

        // Cancel to the confirmation leaves all three records.
        m_answers->answerMessage(platform::ButtonCancel);
        m_page->NavigatorDelete->click();
        QCOMPARE(storedPanels(folder).size(), 3);
        m_answers->answerMessage(platform::ButtonOk);
        // OK removes the current record ("2", "b"), and both attempts asked the same question.
        m_page->NavigatorDelete->click();
        QCOMPARE(messageTexts(), (QStringList{"Delete record?", "Delete record?"}));
        QCOMPARE(storedPanels(folder), (QList<QVariantList>{{"1", "a"}, {"3", "c"}}));
        // Every navigator button must have a tooltip, and its object name identifies any button
        // that has none.
        for (QToolButton *b : {m_page->NavigatorFirst, m_page->NavigatorPrior, m_page->NavigatorNext,
                               m_page->NavigatorLast, m_page->NavigatorInsert, m_page->NavigatorDelete})
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
    }
};

// The test builds an application object before running the slots, which the widgets, key presses
// and mouse clicks here need.
QTEST_MAIN(TestAddressPage)
#include "tst_addresspage.moc"
