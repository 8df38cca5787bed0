// The ini-file class against the behaviour of the Windows profile functions:
// hand-written files in, exact bytes out.

#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using platform::IniError;
using platform::IniFile;

// Qt Test case for platform::IniFile. Each test writes real fixture files in a fresh temporary
// directory, runs IniFile on them, and compares values or the exact bytes left in the file.
class TestIniFile : public QObject
{
    Q_OBJECT

private:
    // The settings directory for the whole run. initTestCase points an environment variable at it,
    // and bare file names resolve there (see fileNameResolution).
    QTemporaryDir m_windir;
    // Recreated in init() before every test function and every data row, so fixtures never leak
    // from one row to the next; reset() deletes the previous directory, and QTemporaryDir removes
    // its contents when destroyed.
    QScopedPointer<QTemporaryDir> m_dir;

    // Only builds the path; a name with subdirectories such as "absent/none.ini" can point into
    // directories that do not exist.
    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }

    // The file is opened without the text flag, so CR LF and 8-bit bytes reach the disk unchanged.
    // A failed or short write ends the whole run with qFatal, since every later comparison would
    // be meaningless.
    QString writeFixture(const QString &name, const QByteArray &bytes)
    {
        const QString p = path(name);
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture %s", qPrintable(p));
        return p;
    }

    // An unopenable file gives "<missing>", so comparing it with expected contents fails visibly
    // instead of looking like an empty file.
    static QByteArray contents(const QString &p)
    {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_windir.isValid());
        // The variable is set once, before any test runs, so every IniFile built from a bare name
        // afterwards resolves to m_windir.
        qputenv("VELMORA_WINDIR", m_windir.path().toLocal8Bit());
    }

    void init()
    {
        // A new directory for every test function and data row.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }

    void readString_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("expected");

        // A CR LF file with two sections separated by a blank line; several rows below reuse it.
        const QByteArray book = "[Options]\r\nLang=ZA\r\nModel=3\r\n\r\n[12345]\r\nSiteName=Depot\r\n";
        QTest::newRow("exact case") << book << QByteArray("Options") << QByteArray("Lang") << QByteArray("ZA");
        // Section and key names are compared without regard to case.
        QTest::newRow("section in upper case") << book << QByteArray("OPTIONS") << QByteArray("Lang") << QByteArray("ZA");
        QTest::newRow("key in lower case") << book << QByteArray("Options") << QByteArray("lang") << QByteArray("ZA");
        QTest::newRow("file in other case than caller")
            << QByteArray("[OPTIONS]\nLANG=DE\n") << QByteArray("options") << QByteArray("Lang") << QByteArray("DE");
        QTest::newRow("second section") << book << QByteArray("12345") << QByteArray("sitename") << QByteArray("Depot");
        // Lang exists only in Options, so looking it up in 12345 falls back to the default.
        QTest::newRow("key of another section is not seen")
            << book << QByteArray("12345") << QByteArray("Lang") << QByteArray("<default>");
        QTest::newRow("missing section") << book << QByteArray("Filters") << QByteArray("Lang") << QByteArray("<default>");
        QTest::newRow("missing key") << book << QByteArray("Options") << QByteArray("Language") << QByteArray("<default>");
        // Backslashes, ampersands and the '=' inside the value survive; only the first '=' on the
        // line splits the key from the value.
        QTest::newRow("modem string byte for byte")
            << QByteArray("[Properties]\r\nInitString=AT&F0L3\\N0\\J0\\Q3&Q0%C0S0=1&W0\r\n")
            << QByteArray("Properties") << QByteArray("InitString") << QByteArray("AT&F0L3\\N0\\J0\\Q3&Q0%C0S0=1&W0");
        // A semicolon inside a value does not start a comment; a comment line is one that starts
        // with ';' (see the row "comment line is not a key").
        QTest::newRow("equals and semicolon inside the value")
            << QByteArray("[S]\r\nK=a=b;c ; d\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("a=b;c ; d");
        QTest::newRow("quotes are kept")
            << QByteArray("[S]\r\nK=\"quoted\"\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("\"quoted\"");
        // Bytes above 0x7F in a value are returned as stored, with no decoding.
        QTest::newRow("8-bit bytes")
            << QByteArray::fromHex("5b535d0d0a4b3dc4e4809fff0d0a") << QByteArray("S") << QByteArray("K")
            << QByteArray::fromHex("c4e4809fff");
        QTest::newRow("accented section name without regard to case")
            << QByteArray::fromHex("5b4dc46c6c65725d0d0a4b3d310d0a") // [MÄller] K=1
            << QByteArray::fromHex("6de46c6c6572") /* mäller */ << QByteArray("k") << QByteArray("1");
        // Blanks and tabs are trimmed from both ends of the value, and around the key name "K ".
        QTest::newRow("blanks around the value are trimmed")
            << QByteArray("[S]\r\nK =  spaced value \t \r\n") << QByteArray("S") << QByteArray("K")
            << QByteArray("spaced value");
        QTest::newRow("blanks around the section name")
            << QByteArray("[ S ]\r\nK=1\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("1");
        // A key that is present with an empty value returns "" and not the default, and
        // valueExists reports it as present.
        QTest::newRow("empty value is not the default")
            << QByteArray("[S]\r\nK=\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("");
        QTest::newRow("unix line ends") << QByteArray("[S]\nA=1\nK=2\n") << QByteArray("S") << QByteArray("K")
                                        << QByteArray("2");
        QTest::newRow("no line end after the last value")
            << QByteArray("[S]\r\nK=last") << QByteArray("S") << QByteArray("K") << QByteArray("last");
        QTest::newRow("comment line is not a key")
            << QByteArray("[S]\r\n;K=commented\r\nJ=1\r\n") << QByteArray("S") << QByteArray("K")
            << QByteArray("<default>");
        // With duplicate keys, reading returns the first.
        QTest::newRow("first of duplicate keys")
            << QByteArray("[S]\r\nK=first\r\nK=second\r\n") << QByteArray("S") << QByteArray("K")
            << QByteArray("first");
        // "[s]" reopens section S later in the file, and lookups search every part carrying that
        // name.
        QTest::newRow("section split in two parts")
            << QByteArray("[S]\r\nA=1\r\n[T]\r\nB=2\r\n[s]\r\nK=3\r\n") << QByteArray("S") << QByteArray("K")
            << QByteArray("3");
        // Lines before the first header belong to no section and are never found.
        QTest::newRow("key above any section is in no section")
            << QByteArray("K=loose\r\n[S]\r\nA=1\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("<default>");
        QTest::newRow("line without equals sign is skipped")
            << QByteArray("[S]\r\ngarbage\r\nK=1\r\n") << QByteArray("S") << QByteArray("K") << QByteArray("1");
        QTest::newRow("empty file") << QByteArray() << QByteArray("S") << QByteArray("K") << QByteArray("<default>");
    }

    void readString()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, expected);

        const IniFile ini(writeFixture("fixture.ini", file));
        // "<default>" doubles as a marker: valueExists must be true exactly when something other
        // than the default was read.
        QCOMPARE(ini.readString(section, key, "<default>"), expected);
        QCOMPARE(ini.valueExists(section, key), expected != "<default>");
    }

    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("expectedBool");

        // The default is -7 (true as a bool default).
        QTest::newRow("decimal") << QByteArray("12") << 12 << true;
        QTest::newRow("zero") << QByteArray("0") << 0 << false;
        QTest::newRow("negative") << QByteArray("-5") << -5 << true;
        QTest::newRow("blanks") << QByteArray("  4  ") << 4 << true;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647 << true;
        // -2147483647 - 1 spells INT_MIN without the literal 2147483648, which does not fit in an
        // int.
        QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1) << true;
        // Hex is accepted with either a 0x or a $ prefix, as the next row shows.
        QTest::newRow("hex with 0x") << QByteArray("0x1F") << 31 << true;
        QTest::newRow("hex with dollar") << QByteArray("$10") << 16 << true;
        QTest::newRow("word") << QByteArray("yes") << -7 << true;
        // The whole value must be a number; trailing letters or a decimal point make the read fall
        // back to the default.
        QTest::newRow("trailing letters") << QByteArray("12abc") << -7 << true;
        QTest::newRow("decimal point") << QByteArray("1.5") << -7 << true;
        QTest::newRow("empty") << QByteArray("") << -7 << true;
        // One past INT_MAX is refused instead of wrapping around.
        QTest::newRow("too large") << QByteArray("2147483648") << -7 << true;
        // 0x100000000 needs 33 bits, so it is refused as well.
        QTest::newRow("hex too large") << QByteArray("0x100000000") << -7 << true;
        QTest::newRow("sign alone") << QByteArray("-") << -7 << true;
    }

    void readInteger()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        QFETCH(bool, expectedBool);

        const IniFile ini(writeFixture("numbers.ini", "[Filters]\r\nValue=" + value + "\r\n"));
        QCOMPARE(ini.readInteger("Filters", "Value", -7), expected);
        QCOMPARE(ini.readBool("Filters", "Value", true), expectedBool);
        // A missing key gives the caller's default for both readBool and readInteger.
        QCOMPARE(ini.readBool("Filters", "Missing", false), false);
        QCOMPARE(ini.readInteger("Filters", "Missing", 4), 4);
    }

    void missingFile()
    {
        // The directory "absent" is never created, so the file cannot exist.
        const IniFile ini(path("absent/none.ini"));
        QCOMPARE(ini.readString("Options", "Lang", "ZA"), QByteArray("ZA"));
        QCOMPARE(ini.readInteger("Options", "Model", 3), 3);
        QCOMPARE(ini.readBool("Options", "Flag", true), true);
        // With no file there are no sections, and readSections returns empty instead of throwing,
        // unlike the unreadable-directory case.
        QVERIFY(ini.readSections().isEmpty());
        QVERIFY(ini.readSection("Options").isEmpty());
        QVERIFY(!ini.sectionExists("Options"));
        QVERIFY(!ini.valueExists("Options", "Lang"));
        // Erasing in a missing file creates nothing.
        IniFile writable(path("absent/none.ini"));
        writable.eraseSection("Options");
        writable.deleteKey("Options", "Lang");
        // Both objects name the same path, so the check covers the erases made through the
        // writable one.
        QVERIFY(!QFile::exists(ini.fileName()));
        // Not even the parent directory is created.
        QVERIFY(!QDir(path("absent")).exists());
    }

    void sectionsAndKeysInFileOrder()
    {
        // Sections come back in file order, not sorted: Zeta before Defaults and alpha.
        const IniFile ini(writeFixture("address.ini",
                                       "[Index]\r\nCount=2\r\n\r\n[Zeta]\r\nb=1\r\na=2\r\nC=3\r\n\r\n"
                                       "[Defaults]\r\n\r\n[alpha]\r\nx=1\r\n[12345]\r\nSiteName=Depot\r\n"));
        const QList<QByteArray> sections{"Index", "Zeta", "Defaults", "alpha", "12345"};
        QCOMPARE(ini.readSections(), sections);
        // Keys also come in file order (b, a, C), and the section is found through "ZETA".
        QCOMPARE(ini.readSection("ZETA"), (QList<QByteArray>{"b", "a", "C"}));
        // A section without keys lists nothing, yet it still exists for sectionExists.
        QVERIFY(ini.readSection("Defaults").isEmpty());
        QVERIFY(ini.readSection("Nothing").isEmpty());
        QVERIFY(ini.sectionExists("ALPHA"));
        QVERIFY(ini.sectionExists("Defaults"));
        // A prefix of a section name does not match it.
        QVERIFY(!ini.sectionExists("alph"));
    }

    // What a write leaves in the file, byte for byte.
    void writeBytes_data()
    {
        QTest::addColumn<QByteArray>("before"); // "<none>": no file
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("first write creates the file")
            << QByteArray("<none>") << QByteArray("Options") << QByteArray("Lang") << QByteArray("ZA")
            << QByteArray("[Options]\r\nLang=ZA\r\n");
        // "options" finds [Options]. The new key goes after Lang, the section's last key, and
        // before the blank line that separates it from [Other].
        QTest::newRow("new key goes to the end of its section")
            << QByteArray("[Options]\r\nLang=ZA\r\n\r\n[Other]\r\nX=1\r\n") << QByteArray("options")
            << QByteArray("Model") << QByteArray("3")
            << QByteArray("[Options]\r\nLang=ZA\r\nModel=3\r\n\r\n[Other]\r\nX=1\r\n");
        // The key keeps the spelling it has in the file ("lang"), whatever case the caller used.
        QTest::newRow("existing key keeps its case and place")
            << QByteArray("[Options]\r\nlang=DE\r\nModel=3\r\n") << QByteArray("OPTIONS") << QByteArray("LANG")
            << QByteArray("EN") << QByteArray("[Options]\r\nlang=EN\r\nModel=3\r\n");
        // The whole file is written back with CR LF line ends, including lines that were not
        // changed.
        QTest::newRow("unix file is rewritten with CR LF")
            << QByteArray("[S]\nA=1\n") << QByteArray("S") << QByteArray("B") << QByteArray("2")
            << QByteArray("[S]\r\nA=1\r\nB=2\r\n");
        QTest::newRow("modem string written as it is")
            << QByteArray("<none>") << QByteArray("Properties") << QByteArray("InitString")
            << QByteArray("AT&F0L3\\N0\\J0\\Q3&Q0%C0S0=1&W0")
            << QByteArray("[Properties]\r\nInitString=AT&F0L3\\N0\\J0\\Q3&Q0%C0S0=1&W0\r\n");
        QTest::newRow("8-bit value written as it is")
            << QByteArray("<none>") << QByteArray("S") << QByteArray("K") << QByteArray::fromHex("809700ff")
            << QByteArray::fromHex("5b535d0d0a4b3d80970d0a"); // ends at the zero byte
        // Each CR and LF in the value becomes a blank, so "\r\n" turns into two blanks and "\n"
        // into one. The text stays on one line and cannot start a section or a key.
        QTest::newRow("line break in a value cannot add a key")
            << QByteArray("<none>") << QByteArray("S") << QByteArray("K") << QByteArray("a\r\n[T]\nB=1")
            << QByteArray("[S]\r\nK=a  [T] B=1\r\n");
        // A comment and a blank line before the first section are kept.
        QTest::newRow("comment line is kept")
            << QByteArray("; settings\r\n\r\n[S]\r\nA=1\r\n") << QByteArray("S") << QByteArray("A")
            << QByteArray("2") << QByteArray("; settings\r\n\r\n[S]\r\nA=2\r\n");
    }

    void writeBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, after);

        const QString p = before == "<none>" ? path("new/dir/settings.ini") : writeFixture("settings.ini", before);
        IniFile ini(p);
        ini.writeString(section, key, value);
        QCOMPARE(contents(p), after);
    }

    // A line that opens a section header but lacks its "]" names no
    // section: keys after it stay in the section before it, and writes of
    // other keys leave it and every other line as they were.
    void unclosedSectionHeader_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QList<QByteArray>>("sections");
        QTest::addColumn<QByteArray>("after"); // after writing Other/B=3 and Options/Lang=EN

        // Without its "]", the first line names no section, so Lang=DE belongs to none, and
        // readSections lists only Other. Writing Options then appends a proper section at the end,
        // after a blank line.
        QTest::newRow("broken header first")
            << QByteArray("[Options\r\nLang=DE\r\n[Other]\r\nB=2\r\n") << QList<QByteArray>{"Other"}
            << QByteArray("[Options\r\nLang=DE\r\n[Other]\r\nB=3\r\n\r\n[Options]\r\nLang=EN\r\n");
        // Lang=DE after the broken header still belongs to Other, so the new key B=3 goes after
        // it, at the end of Other.
        QTest::newRow("broken header inside a section")
            << QByteArray("[Other]\r\nA=1\r\n[Options\r\nLang=DE\r\n") << QList<QByteArray>{"Other"}
            << QByteArray("[Other]\r\nA=1\r\n[Options\r\nLang=DE\r\nB=3\r\n\r\n[Options]\r\nLang=EN\r\n");
        // The file ends in the middle of a header with no line end; the rewrite gives that line a
        // CR LF before appending the new section.
        QTest::newRow("header cut at the end of the file")
            << QByteArray("[Other]\r\nB=1\r\n[Opt") << QList<QByteArray>{"Other"}
            << QByteArray("[Other]\r\nB=3\r\n[Opt\r\n\r\n[Options]\r\nLang=EN\r\n");
        // A bare CR counts as a line end and is rewritten as CR LF. Section S keeps the lines "[="
        // and "B=" as they were. Other and Options do not exist yet, so both are appended as new
        // sections.
        QTest::newRow("CR line ends, empty key, section after")
            << QByteArray("[S]\r[=\rB=") << QList<QByteArray>{"S"}
            << QByteArray("[S]\r\n[=\r\nB=\r\n\r\n[Other]\r\nB=3\r\n\r\n[Options]\r\nLang=EN\r\n");
    }

    void unclosedSectionHeader()
    {
        QFETCH(QByteArray, before);
        QFETCH(QList<QByteArray>, sections);
        QFETCH(QByteArray, after);

        const QString p = writeFixture("broken.ini", before);
        IniFile ini(p);
        QCOMPARE(ini.readSections(), sections);
        // Options does not exist as a section yet, so the default comes back.
        QCOMPARE(ini.readString("Options", "Lang", "<default>"), QByteArray("<default>"));
        ini.writeString("Other", "B", "3");
        ini.writeString("Options", "Lang", "EN");
        QCOMPARE(contents(p), after);
        QCOMPARE(ini.readString("Options", "Lang", "<default>"), QByteArray("EN"));
        QCOMPARE(ini.readString("Other", "B", "<default>"), QByteArray("3"));
        // Another pair of writes changes nothing more.
        ini.writeString("Other", "B", "3");
        ini.writeString("Options", "Lang", "EN");
        QCOMPARE(contents(p), after);
        // A section name must never pick up CR or LF from a broken header line.
        for (const QByteArray &name : ini.readSections())
            QVERIFY2(!name.contains('\r') && !name.contains('\n'), name.constData());
    }

    // The campaign's reproducers, as found: two writes leave every line that
    // was not written byte for byte.
    void unclosedSectionReproducers_data()
    {
        QTest::addColumn<QByteArray>("before");
        // These rows use the same broken-header patterns as unclosedSectionHeader, given as raw
        // bytes.
        QTest::addColumn<QByteArray>("after"); // after writing Options/B=2 twice
        QTest::newRow("header") << QByteArray::fromHex("5b4f7074696f6e730d0a4c616e673d44450d0a5b4f746865725d0d0a423d320d0a")
                                << QByteArray("[Options\r\nLang=DE\r\n[Other]\r\nB=2\r\n\r\n[Options]\r\nB=2\r\n");
        QTest::newRow("min") << QByteArray::fromHex("5b535d0d5b3d0d423d")
                             << QByteArray("[S]\r\n[=\r\nB=\r\n\r\n[Options]\r\nB=2\r\n");
    }

    void unclosedSectionReproducers()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString p = writeFixture("repro.ini", before);
        IniFile ini(p);
        ini.writeString("Options", "B", "2");
        // A second identical write must leave the file exactly as the first one did.
        ini.writeString("Options", "B", "2");
        QCOMPARE(contents(p), after);
    }

    // Blanks around a section or key name are not part of it, in writing as
    // in reading: a name written with blanks is found again without them.
    void blanksAroundNames_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("after");

        // The trailing blank is left out of the header written for a new section.
        QTest::newRow("new section with a trailing blank")
            << QByteArray("<none>") << QByteArray("SITE9 ") << QByteArray("SiteName")
            << QByteArray("[SITE9]\r\nSiteName=v\r\n");
        // The existing [SITE9] is found despite the blanks around the caller's name, and its old
        // value is replaced.
        QTest::newRow("existing section written with blanks")
            << QByteArray("[SITE9]\r\nSiteName=old\r\n") << QByteArray(" SITE9 ") << QByteArray("SiteName")
            << QByteArray("[SITE9]\r\nSiteName=v\r\n");
        // The key " K\t" is trimmed to K and finds the existing line.
        QTest::newRow("key with blanks")
            << QByteArray("[S]\r\nK=old\r\n") << QByteArray("S") << QByteArray(" K\t")
            << QByteArray("[S]\r\nK=v\r\n");
        // A header stored as "[ USR ]" stays as written; only the value line changes.
        QTest::newRow("section stored with blanks")
            << QByteArray("[ USR ]\r\nInitStr=old\r\n") << QByteArray("USR") << QByteArray("InitStr")
            << QByteArray("[ USR ]\r\nInitStr=v\r\n");
    }

    void blanksAroundNames()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, after);

        const QString p = before == "<none>" ? path("names.ini") : writeFixture("names.ini", before);
        IniFile ini(p);
        ini.writeString(section, key, "v");
        QCOMPARE(contents(p), after);
        // readSections reports names without blanks, even for a header stored as "[ USR ]".
        const QByteArray bare = section.trimmed();
        QCOMPARE(ini.readSections(), QList<QByteArray>{bare});
        // The bare name, the caller's spelling and a padded spelling must all reach the same
        // section.
        for (const QByteArray &name : {bare, section, " " + bare + " "}) {
            QCOMPARE(ini.readString(name, key, "<default>"), QByteArray("v"));
            QCOMPARE(ini.readString(name, key.trimmed(), "<default>"), QByteArray("v"));
            QVERIFY(ini.sectionExists(name));
        }
        // Erasing with an extra trailing blank still removes the section, which leaves no section
        // at all.
        ini.eraseSection(section + " ");
        QVERIFY(ini.readSections().isEmpty());
    }

    // One write changes one line: comments, blank lines, lines without "="
    // and the spelling of other keys stay as they were.
    void writeTouchesOneLine()
    {
        // The line "  x = 1 " has blanks around the key and the value, and "garbage" has no '='.
        const QByteArray before = "; comment\r\n[A]\r\n  x = 1 \r\ngarbage\r\n\r\n\r\n[B]\r\ny=2\r\n";
        const QString p = writeFixture("lines.ini", before);
        IniFile ini(p);
        ini.writeString("A", "x", "5");
        // The rewritten line becomes "x=5", without its old blanks; every other line keeps its
        // bytes.
        QCOMPARE(contents(p), QByteArray("; comment\r\n[A]\r\nx=5\r\ngarbage\r\n\r\n\r\n[B]\r\ny=2\r\n"));
        ini.writeString("b", "z", "3");
        // "b" finds [B], and z=3 goes after y=2, which is also the end of the file.
        QCOMPARE(contents(p), QByteArray("; comment\r\n[A]\r\nx=5\r\ngarbage\r\n\r\n\r\n[B]\r\ny=2\r\nz=3\r\n"));
        ini.deleteKey("A", "X");
        // deleteKey removes the whole line, and "X" matches "x".
        QCOMPARE(contents(p), QByteArray("; comment\r\n[A]\r\ngarbage\r\n\r\n\r\n[B]\r\ny=2\r\nz=3\r\n"));
    }

    void nameOrder()
    {
        QList<QByteArray> names{"b", "A", "c", "B1", "a", "\xc4rger", "\xe4rger2", "Z"};
        // Names differing only in case compare equal, so stable_sort keeps "A" (earlier in the
        // input) before "a". The names starting with bytes above 0x7F come after every ASCII
        // letter.
        std::stable_sort(names.begin(), names.end(), &IniFile::nameLess);
        QCOMPARE(names, (QList<QByteArray>{"A", "a", "b", "B1", "c", "Z", "\xc4rger", "\xe4rger2"}));
        // sameName ignores trailing blanks and case, including for 8-bit letters, but a longer
        // name such as SITE10 is not the same as SITE1.
        QVERIFY(IniFile::sameName("SITE1 ", "site1"));
        QVERIFY(IniFile::sameName("\xc4", "\xe4"));
        QVERIFY(!IniFile::sameName("SITE1", "SITE10"));
    }

    void writeThenRead_data()
    {
        QTest::addColumn<QByteArray>("value");
        // Each value holds characters that mean something in ini syntax and must come back
        // unchanged.
        QTest::newRow("modem init string") << QByteArray("AT&F0L3\\N0\\J0\\Q3&Q0%C0S0=1&W0");
        QTest::newRow("equals and semicolons") << QByteArray("a=b;c;=;");
        QTest::newRow("hash and brackets") << QByteArray("#1 [x] ]");
        QTest::newRow("8-bit text") << QByteArray::fromHex("c4d6dce4f6fcdf8097a4");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("quotes") << QByteArray("\"a\" 'b'");
    }

    void writeThenRead()
    {
        QFETCH(QByteArray, value);
        // The file does not exist yet; the first write creates it.
        IniFile ini(path("roundtrip.ini"));
        // Writing sections before and after Mid checks that the value does not spill into its
        // neighbours.
        ini.writeString("Before", "K", "b");
        ini.writeString("Mid", "Value", value);
        ini.writeString("After", "K", "a");
        QCOMPARE(ini.readString("MID", "VALUE", "<default>"), value);
        QCOMPARE(ini.readString("Before", "K", ""), QByteArray("b"));
        QCOMPARE(ini.readString("After", "K", ""), QByteArray("a"));
        // A second write of the same key replaces it, in any case.
        ini.writeString("mid", "value", value + "2");
        QCOMPARE(ini.readString("Mid", "Value", "<default>"), value + "2");
        // The second write replaced the key; it did not add another one.
        QCOMPARE(ini.readSection("Mid"), QList<QByteArray>{"Value"});
    }

    void writeNumbersAndFlags()
    {
        IniFile ini(path("numbers.ini"));
        // Integers are written in decimal, including negatives, and bools as 1 and 0.
        ini.writeInteger("Filters", "FireBeep", 4);
        ini.writeInteger("Filters", "Previous", -1);
        ini.writeBool("Filters", "On", true);
        ini.writeBool("Filters", "Off", false);
        QCOMPARE(contents(ini.fileName()), QByteArray("[Filters]\r\nFireBeep=4\r\nPrevious=-1\r\nOn=1\r\nOff=0\r\n"));
    }

    void eraseSectionAndKey()
    {
        const QString p = writeFixture("address.ini",
                                       "[Index]\r\nCount=2\r\n\r\n[12345]\r\nSiteName=Depot\r\nPhone=0123\r\n\r\n"
                                       "[777]\r\nSiteName=Mill\r\n");
        IniFile ini(p);
        ini.eraseSection("12345");
        // Erasing a section also removes the blank line that followed it.
        QCOMPARE(contents(p), QByteArray("[Index]\r\nCount=2\r\n\r\n[777]\r\nSiteName=Mill\r\n"));
        QCOMPARE(ini.readSections(), (QList<QByteArray>{"Index", "777"}));
        QCOMPARE(ini.readString("12345", "SiteName", "Unknown"), QByteArray("Unknown"));

        ini.deleteKey("INDEX", "COUNT");
        QVERIFY(!ini.valueExists("Index", "Count"));
        QCOMPARE(ini.readString("777", "SiteName", ""), QByteArray("Mill"));
        // Erasing what is not there leaves the file alone.
        const QByteArray now = contents(p);
        ini.eraseSection("nothing");
        ini.deleteKey("777", "nothing");
        QCOMPARE(contents(p), now);
    }

    void eraseSectionInOtherCase()
    {
        const QString p = writeFixture("address.ini", "[abc]\r\nK=1\r\n[Def]\r\nK=2\r\n");
        IniFile ini(p);
        ini.eraseSection("ABC");
        QCOMPARE(ini.readSections(), QList<QByteArray>{"Def"});
    }

    void fileNameResolution_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // "$W" stands for the settings directory

        // A name without any directory part goes into the settings directory.
        QTest::newRow("bare name") << QString("KXCOM.INI") << QString("$W/KXCOM.INI");
        QTest::newRow("relative path") << QString("sites/address.ini") << QString("sites/address.ini");
        QTest::newRow("dot path") << QString("./address.ini") << QString("./address.ini");
        QTest::newRow("absolute path") << QString("/tmp/x/TVConfig.INI") << QString("/tmp/x/TVConfig.INI");
        // The backslash becomes a slash, and since the name now has a directory part it stays
        // relative instead of going into the settings directory.
        QTest::newRow("backslash path") << QString("prog\\address.ini") << QString("prog/address.ini");
    }

    void fileNameResolution()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // cleanPath normalises the temporary path so that it compares exactly with the name
        // IniFile resolves.
        expected.replace("$W", QDir::cleanPath(m_windir.path()));
        QCOMPARE(IniFile(name).fileName(), expected);
        QCOMPARE(IniFile::settingsDirectory(), QDir::cleanPath(m_windir.path()));
    }

    void bareNameIsWrittenToSettingsDirectory()
    {
        // A bare name, so the file is written in m_windir.
        IniFile ini("TVFLTRS.INI");
        ini.writeInteger("Filters", "FireBeep", 5);
        QCOMPARE(contents(m_windir.path() + "/TVFLTRS.INI"), QByteArray("[Filters]\r\nFireBeep=5\r\n"));
        // A second object on the same bare name finds the value, with names in another case.
        QCOMPARE(IniFile("TVFLTRS.INI").readInteger("filters", "firebeep", 0), 5);
    }

    void refusedWrites_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        // Each refused name would produce a line that reads back as something else: an empty name,
        // a "]" ending the header early, an "=" splitting the key, "[T]" looking like a header,
        // ";" looking like a comment, or a line break starting a new line.
        QTest::newRow("empty section") << QByteArray("") << QByteArray("K");
        QTest::newRow("bracket in section") << QByteArray("a]b") << QByteArray("K");
        QTest::newRow("line break in section") << QByteArray("a\nb") << QByteArray("K");
        QTest::newRow("empty key") << QByteArray("S") << QByteArray("");
        QTest::newRow("equals in key") << QByteArray("S") << QByteArray("a=b");
        QTest::newRow("key like a section") << QByteArray("S") << QByteArray("[T]");
        QTest::newRow("key like a comment") << QByteArray("S") << QByteArray(";K");
        QTest::newRow("line break in key") << QByteArray("S") << QByteArray("K\r\nL");
    }

    void refusedWrites()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        const QString p = writeFixture("keep.ini", "[S]\r\nA=1\r\n");
        IniFile ini(p);
        // The write throws IniError, and the next check confirms the file is left untouched.
        QVERIFY_THROWS_EXCEPTION(IniError, ini.writeString(section, key, "v"));
        QCOMPARE(contents(p), QByteArray("[S]\r\nA=1\r\n"));
    }

    void unwritableAndUnreadable()
    {
        // A plain file where the directory should be.
        writeFixture("blocker", "x");
        // The parent "blocker" is a plain file, so the directory for the ini file cannot be
        // created and the write throws.
        IniFile underFile(path("blocker/settings.ini"));
        QVERIFY_THROWS_EXCEPTION(IniError, underFile.writeString("S", "K", "v"));

        // A directory where the file should be: it exists but cannot be read.
        QVERIFY(QDir().mkpath(path("folder.ini")));
        IniFile folder(path("folder.ini"));
        // Reading a single value from an unreadable file quietly falls back to the default, while
        // listing sections or writing throws IniError.
        QCOMPARE(folder.readString("S", "K", "d"), QByteArray("d"));
        QVERIFY_THROWS_EXCEPTION(IniError, folder.readSections());
        QVERIFY_THROWS_EXCEPTION(IniError, folder.writeString("S", "K", "v"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
