/*
 * Reads and writes site records in the address book ini file, turns stored integer text into
 * numbers, and builds the paths, panel table, log file names and name checks that the Address page
 * relies on. ReadSiteRecord and WriteSiteRecord open the book afresh through platform::IniFile on
 * every call, so no state carries over between calls. Both cut the record's strings to the
 * header's capacities through cutToCapacity. Integer keys pass through toInt32, which turns any
 * text the parser refuses into ConversionError.
 */
#include "Address.h"

#include "CodePage1252.h"
#include "IniFile.h"
#include "Table.h"

#include <QCoreApplication>
#include <QDir>

#include <limits>

namespace address {

// Compares exact bytes against the first ModeListItems texts only, so "Global panels", an empty
// Mode or one that differs in letter case all fall through to 3.
int modePosition(const QByteArray &mode)
{
    for (int i = 0; i < ModeListItems; ++i) {
        if (mode == modeTexts().at(i))
            return i;
    }
    return 3;
}

// Any position other than 0 to 2 gives 255, including the -1 of a mode list that has no choice and
// the 3 that modePosition returns for other texts.
int ownIdCount(int position)
{
    switch (position) {
    case 0: return 15;
    case 1: return 31;
    case 2: return 7;
    default: return 255;
    }
}

} // namespace address

namespace {

// Cuts by bytes, which is one character per byte for the 8-bit texts of the book; text already
// within capacity is returned unchanged.
QByteArray cut(const QByteArray &text, int capacity)
{
    return text.size() > capacity ? text.left(capacity) : text;
}

bool parseInt32(const QByteArray &text, qint32 &result)
{
    // Only spaces count as leading blanks. A blank after the digits fails at the digit test, so
    // "12 " is refused.
    int i = 0;
    while (i < text.size() && text.at(i) == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == '-' || text.at(i) == '+')) {
        negative = text.at(i) == '-';
        ++i;
    }
    // Both "$1F" and "0x1F" give 31. A lone "$" or "0x" leaves nothing to read and is refused by
    // the next test.
    int base = 10;
    if (i < text.size() && text.at(i) == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text.at(i) == '0' && (text.at(i + 1) == 'x' || text.at(i + 1) == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return false;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char c = text.at(i);
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        value = value * base + digit;
        // The bound stops the loop before a long digit string can overflow qint64. It lets
        // 2147483648 through so that "-2147483648" still parses.
        if (value > qint64(std::numeric_limits<quint32>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    // Worked case: "$FFFFFFFF" reads as 4294967295, which is above the qint32 maximum, and becomes
    // -1. "-$FFFFFFFF" stays at -4294967295 and fails the range test below.
    if (base == 16 && value > std::numeric_limits<qint32>::max() && value <= std::numeric_limits<quint32>::max())
        value -= qint64(1) << 32; // hexadecimal covers the whole 32-bit pattern
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return false;
    result = qint32(value);
    return true;
}

} // namespace

// The message shows the refused text decoded from code page 1252 and is translated in the main
// window's context.
int toInt32(const QByteArray &text)
{
    qint32 value = 0;
    if (!parseInt32(text, value)) {
        throw ConversionError(QCoreApplication::translate("TForm1", "'%1' is not a valid integer value")
                                  .arg(platform::fromCp1252(text))
                                  .toStdString());
    }
    return value;
}

// Each string is replaced by its first capacity bytes, so calling this twice changes nothing. The
// integer fields are left as they are.
void SiteRecord::cutToCapacity()
{
    ModemId = cut(ModemId, address::ModemIdCapacity);
    SiteName = cut(SiteName, address::SiteNameCapacity);
    SiteAddress = cut(SiteAddress, address::SiteAddressCapacity);
    SiteTelephone = cut(SiteTelephone, address::SiteTelephoneCapacity);
    CurrentFile = cut(CurrentFile, address::CurrentFileCapacity);
    Mode = cut(Mode, address::ModeCapacity);
}

QString addressBookPath(const QString &programDirectory)
{
    return QDir(programDirectory).filePath(address::FileName);
}

QString siteFolderPath(const QString &programDirectory, const QByteArray &siteName)
{
    return QDir(programDirectory).filePath(platform::fromCp1252(siteName));
}

SiteRecord ReadSiteRecord(const QString &programDirectory, const QByteArray &modemId)
{
    using namespace address;
    // The book is opened afresh on each read, so changes written through another IniFile since the
    // last read are seen.
    const platform::IniFile book(addressBookPath(programDirectory));
    SiteRecord r;
    r.ModemId = modemId;
    // A name the file cannot hold names no section: a record of defaults.
    const bool named = isValidModemId(modemId) && !modemId.trimmed().isEmpty();
    auto text = [&](const QByteArray &key, const QByteArray &def) {
        // A key missing from the section reads as the default given here. For an unnamed record no
        // lookup is made at all.
        return named ? book.readString(modemId, key, def) : def;
    };
    // Defaults also go through toInt32, so DefaultOwnID "7" gives 7. A stored "abc" throws
    // ConversionError and no record is returned.
    auto number = [&](const QByteArray &key, const QByteArray &def) { return toInt32(text(key, def)); };

    r.SiteName = text(KeySiteName, DefaultSiteName);
    r.SiteAddress = text(KeySiteAddress, DefaultSiteAddress);
    r.SiteTelephone = text(KeySiteTelephone, DefaultSiteTelephone);
    r.CurrentFile = text(KeyCurrentFile, DefaultCurrentFile);
    r.NoOfAlarms = number(KeyNoOfAlarms, DefaultNoOfAlarms);
    r.Mode = text(KeyMode, DefaultMode);
    r.Action = number(KeyAction, DefaultFlag);
    r.Fault = number(KeyFault, DefaultFlag);
    r.Fire = number(KeyFire, DefaultFlag);
    r.Cond = number(KeyCond, DefaultFlag);
    r.OwnID = number(KeyOwnID, DefaultOwnID);
    r.Dummy = number(KeyDummy, DefaultDummy);
    // Stored strings longer than the capacities, such as a 40-byte SiteName, come back cut to 20
    // bytes.
    r.cutToCapacity();
    return r;
}

void WriteSiteRecord(const QString &programDirectory, const QByteArray &modemId, const SiteRecord &record)
{
    using namespace address;
    platform::IniFile book(addressBookPath(programDirectory));
    // The record is copied so that cutting leaves the caller's record as it was.
    SiteRecord r = record;
    r.cutToCapacity();
    book.writeString(modemId, KeySiteName, r.SiteName);
    book.writeString(modemId, KeySiteAddress, r.SiteAddress);
    book.writeString(modemId, KeySiteTelephone, r.SiteTelephone);
    book.writeString(modemId, KeyCurrentFile, r.CurrentFile);
    book.writeInteger(modemId, KeyNoOfAlarms, r.NoOfAlarms);
    book.writeString(modemId, KeyMode, r.Mode);
    book.writeInteger(modemId, KeyAction, r.Action);
    book.writeInteger(modemId, KeyFault, r.Fault);
    book.writeInteger(modemId, KeyFire, r.Fire);
    book.writeInteger(modemId, KeyCond, r.Cond);
    book.writeInteger(modemId, KeyOwnID, r.OwnID);
    // Dummy is written as 0 whatever the record holds.
    book.writeInteger(modemId, KeyDummy, 0);
}

QList<QByteArray> SiteList(const QString &programDirectory)
{
    return platform::IniFile(addressBookPath(programDirectory)).readSections();
}

void createSitePanelTable(platform::Table &table, const QString &programDirectory, const QByteArray &siteName)
{
    // Closing first lets the table be pointed at another folder and recreated.
    table.close();
    table.setDatabaseName(siteFolderPath(programDirectory, siteName));
    table.setTableName(address::PanelTableName);
    table.clearFieldDefs();
    // The translated name is kept in a variable so that the index names exactly the same text as
    // the field.
    const QString addressField = QCoreApplication::translate("TForm1", QT_TRANSLATE_NOOP("TForm1", "Panel Address"));
    table.addFieldDef(addressField, platform::FieldType::String, address::PanelAddressSize, true);
    table.addFieldDef(QCoreApplication::translate("TForm1", QT_TRANSLATE_NOOP("TForm1", "Panel Location")),
                      platform::FieldType::String, address::PanelLocationSize, false);
    table.clearIndexDefs();
    table.addIndexDef(QStringList{addressField}, true, true);
    table.createTable();
}

// Twelve characters: day and month, hour and minute, then ".l" and the two-digit year.
QString logFileName(const QDateTime &when)
{
    return when.toString(QStringLiteral("ddMM")) + when.toString(QStringLiteral("HHmm")) + QStringLiteral(".l")
        + when.toString(QStringLiteral("yy"));
}

bool isPlainFolderName(const QString &name)
{
    // ".." or "." would name the program directory's parent or the directory itself rather than a
    // new folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.trimmed().isEmpty())
        return false;
    // The book keeps no blanks around a value: such a folder could not be
    // found again from the site's record.
    if (name.front() == QLatin1Char(' ') || name.back() == QLatin1Char(' '))
        return false;
    // Control characters, DEL and the separator and reserved characters listed in the header each
    // refuse the whole name.
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        switch (c.unicode()) {
        case '/': case '\\': case '<': case '>': case ':': case '"': case '|': case '?': case '*':
            return false;
        default:
            break;
        }
    }
    return true;
}

// A name containing "]" would end the section header early, and a line break or NUL would split
// it.
bool isValidModemId(const QByteArray &modemId)
{
    return !modemId.contains(']') && !modemId.contains('\r') && !modemId.contains('\n') && !modemId.contains('\0');
}
