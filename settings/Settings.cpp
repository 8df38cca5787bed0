/*
 * Reads and writes four INI files through platform::IniFile: serial port settings, modem strings
 * with the previous modem number, one section per modem model, and a map from port numbers to
 * devices. Each function opens its file anew and keeps no state between calls. Byte strings are
 * cut to their capacities both on reading and on writing. ModemStore checks every model name with
 * isValidModemModel and checks whether it exists with contains before it adds, updates, removes or
 * reads. The port map accepts only numeric keys in range and non-empty devices.
 */
#include "Settings.h"

#include "CodePage1252.h"
#include "IniFile.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// Keeps the first `capacity` bytes: cut("ATZ123", 3) gives "ATZ".
QByteArray cut(const QByteArray &text, int capacity)
{
    return text.size() > capacity ? text.left(capacity) : text;
}

// Names are compared as the INI file matches sections, so the duplicate, rename and bookkeeping
// checks agree with what the file would find.
bool sameName(const QByteArray &a, const QByteArray &b)
{
    return platform::IniFile::sameName(a, b);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are removed, unlike QByteArray::trimmed, so a model name with a line break
// keeps it and isValidModemModel then refuses it.
QByteArray trimBlanks(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// The index and defaults sections are not models: keys skips them and no model may take their
// names.
bool isBookkeeping(const QByteArray &section)
{
    return sameName(section, kxmodems::IndexSection) || sameName(section, kxmodems::DefaultsSection);
}

} // namespace

// ---------------------------------------------------------------------------
// KXCOM.INI

ComSettings readComSettings()
{
    using namespace kxcom;
    const platform::IniFile file(FileName);
    ComSettings s;
    // Each value falls back to its default when the key or the file is absent.
    s.ComPort = file.readString(Section, KeyComPort, DefaultComPort);
    s.BaudRate = file.readString(Section, KeyBaudRate, DefaultBaudRate);
    s.DataBits = file.readString(Section, KeyDataBits, DefaultDataBits);
    s.StopBits = file.readString(Section, KeyStopBits, DefaultStopBits);
    s.Parity = file.readString(Section, KeyParity, DefaultParity);
    s.Repeater = file.readString(Section, KeyRepeater, DefaultRepeater);
    return s;
}

void writeComSettings(const ComSettings &s)
{
    using namespace kxcom;
    platform::IniFile file(FileName);
    file.writeString(Section, KeyComPort, s.ComPort);
    file.writeString(Section, KeyBaudRate, s.BaudRate);
    file.writeString(Section, KeyDataBits, s.DataBits);
    file.writeString(Section, KeyStopBits, s.StopBits);
    file.writeString(Section, KeyParity, s.Parity);
    // The panel key is always written with the fixed PanelValue and is never read back by
    // readComSettings.
    file.writeString(Section, KeyPanel, PanelValue);
    file.writeString(Section, KeyRepeater, s.Repeater);
}

// ---------------------------------------------------------------------------
// KXMOD.INI

ModemStrings readModemStrings()
{
    using namespace kxmod;
    const platform::IniFile file(FileName);
    ModemStrings s;
    // Values are cut on reading too, so an over-long value edited into the file by hand still fits
    // its capacity.
    s.InitString = cut(file.readString(Section, KeyInitString, DefaultInitString), StringCapacity);
    s.HangUpCmd = cut(file.readString(Section, KeyHangUpCmd, DefaultHangUpCmd), StringCapacity);
    s.EscSeq = cut(file.readString(Section, KeyEscSeq, DefaultEscSeq), StringCapacity);
    s.DialPrefix = cut(file.readString(Section, KeyDialPrefix, DefaultDialPrefix), StringCapacity);
    s.DialStr = cut(file.readString(Section, KeyDialStr, DefaultDialStr), StringCapacity);
    return s;
}

int readPreviousModem()
{
    using namespace kxmod;
    const QByteArray text = platform::IniFile(FileName).readString(Section, KeyPrevious, DefaultPrevious);
    bool ok = false;
    // An empty, non-numeric or out-of-range value fails the conversion and throws instead of
    // returning 0.
    const int value = text.toInt(&ok, 10);
    if (!ok) {
        throw SettingsConversionError(QCoreApplication::translate("TForm1", "'%1' is not a valid integer value")
                                          .arg(platform::fromCp1252(text))
                                          .toStdString());
    }
    return value;
}

void writeModemSettings(const ModemStrings &s, int previous)
{
    using namespace kxmod;
    platform::IniFile file(FileName);
    file.writeString(Section, KeyInitString, cut(s.InitString, StringCapacity));
    file.writeString(Section, KeyHangUpCmd, cut(s.HangUpCmd, StringCapacity));
    file.writeString(Section, KeyEscSeq, cut(s.EscSeq, StringCapacity));
    file.writeString(Section, KeyDialPrefix, cut(s.DialPrefix, StringCapacity));
    file.writeString(Section, KeyDialStr, cut(s.DialStr, StringCapacity));
    // The previous modem number is written as an integer and read back by readPreviousModem.
    file.writeInteger(Section, KeyPrevious, previous);
}

// ---------------------------------------------------------------------------
// KXMODEMS.INI

void ModemRecord::cutToCapacity()
{
    MODEL = cut(MODEL, kxmodems::ModelCapacity);
    InitStr = cut(InitStr, kxmodems::InitStrCapacity);
    EcsChars = cut(EcsChars, kxmodems::EcsCharsCapacity);
    HangUp = cut(HangUp, kxmodems::HangUpCapacity);
}

QByteArray storedModemModel(const QByteArray &typed)
{
    // Trimming again after the cut removes blanks left at the cut point: "  Acme 56K  " with a
    // capacity of 5 becomes "Acme " and then "Acme".
    return trimBlanks(cut(trimBlanks(typed), kxmodems::ModelCapacity));
}

bool isValidModemModel(const QByteArray &model)
{
    // A model is refused if it is blank, holds ']', CR, LF or NUL, or has the name of a
    // bookkeeping section.
    return !model.trimmed().isEmpty() && !model.contains(']') && !model.contains('\r') && !model.contains('\n')
        && !model.contains('\0') && !isBookkeeping(model);
}

QList<QByteArray> ModemStore::keys() const
{
    QList<QByteArray> models;
    // Models come back in the order readSections gives them.
    for (const QByteArray &section : platform::IniFile(m_fileName).readSections()) {
        if (!isBookkeeping(section))
            models.append(section);
    }
    return models;
}

bool ModemStore::contains(const QByteArray &model) const
{
    // An invalid name counts as absent, so read, update and remove of such a name throw "Record
    // not found".
    return isValidModemModel(model) && platform::IniFile(m_fileName).sectionExists(model);
}

void ModemStore::write(const ModemRecord &r)
{
    using namespace kxmodems;
    platform::IniFile file(m_fileName);
    // The model name is both the section and the value of the model field.
    file.writeString(r.MODEL, FieldModel, r.MODEL);
    file.writeString(r.MODEL, FieldInitStr, r.InitStr);
    file.writeString(r.MODEL, FieldEcsChars, r.EcsChars);
    file.writeString(r.MODEL, FieldHangUp, r.HangUp);
}

void ModemStore::add(const ModemRecord &record)
{
    ModemRecord r = record;
    r.cutToCapacity();
    // The model is taken from the untrimmed original, so leading blanks are removed before the cut
    // and do not use up its capacity.
    r.MODEL = storedModemModel(record.MODEL);
    if (!isValidModemModel(r.MODEL))
        throw ModemStoreError("Invalid model name");
    if (contains(r.MODEL))
        throw ModemStoreError("A record with that model exists");
    write(r);
}

void ModemStore::update(const QByteArray &model, const ModemRecord &record)
{
    ModemRecord r = record;
    r.cutToCapacity();
    r.MODEL = storedModemModel(record.MODEL);
    // The old record must exist before anything is written.
    if (!contains(model))
        throw ModemStoreError("Record not found");
    if (!isValidModemModel(r.MODEL))
        throw ModemStoreError("Invalid model name");
    // Without a rename, write overwrites the fields of the same section in place and nothing is
    // erased.
    const bool renamed = !sameName(model, r.MODEL);
    // A rename onto another existing model is refused before any write.
    if (renamed && contains(r.MODEL))
        throw ModemStoreError("A record with that model exists");
    // The new record is written before the old one goes, so that a failed
    // write loses nothing.
    write(r);
    // Erasing only on a rename keeps the section that write has just filled.
    if (renamed)
        platform::IniFile(m_fileName).eraseSection(model);
}

void ModemStore::remove(const QByteArray &model)
{
    if (!contains(model))
        throw ModemStoreError("Record not found");
    platform::IniFile(m_fileName).eraseSection(model);
}

ModemRecord ModemStore::read(const QByteArray &model) const
{
    using namespace kxmodems;
    if (!contains(model))
        throw ModemStoreError("Record not found");
    const platform::IniFile file(m_fileName);
    ModemRecord r;
    // A missing model field defaults to the section name; the other fields default to "none".
    r.MODEL = file.readString(model, FieldModel, model);
    r.InitStr = file.readString(model, FieldInitStr, QByteArrayLiteral("none"));
    r.EcsChars = file.readString(model, FieldEcsChars, QByteArrayLiteral("none"));
    r.HangUp = file.readString(model, FieldHangUp, QByteArrayLiteral("none"));
    r.cutToCapacity();
    return r;
}

// ---------------------------------------------------------------------------
// KXPORTS.INI

QMap<int, QString> readPortMap()
{
    QMap<int, QString> map;
    const platform::IniFile file(kxports::FileName);
    for (const QByteArray &key : file.readSection(kxports::Section)) {
        bool ok = false;
        // Keys are trimmed and read in base 10; non-numeric keys and ports outside FirstPort to
        // LastPort are skipped without error.
        const int port = key.trimmed().toInt(&ok, 10);
        if (!ok || port < kxports::FirstPort || port > kxports::LastPort)
            continue;
        // An empty or blank device gives no entry.
        const QByteArray device = file.readString(kxports::Section, key, QByteArray()).trimmed();
        if (!device.isEmpty())
            map.insert(port, QString::fromLocal8Bit(device));
    }
    return map;
}

void writePortMapEntry(int port, const QString &device)
{
    platform::IniFile file(kxports::FileName);
    const QByteArray key = QByteArray::number(port);
    // An empty device deletes the key, so readPortMap no longer lists that port.
    if (device.isEmpty())
        file.deleteKey(kxports::Section, key);
    else
        file.writeString(kxports::Section, key, device.toLocal8Bit());
}

bool isValidPortDevice(const QString &device)
{
    // A device is refused if it is empty, has blanks at either end, or holds a line break or NUL.
    if (device.isEmpty() || device.trimmed() != device || device.contains(QLatin1Char('\n'))
        || device.contains(QLatin1Char('\r')) || device.contains(QChar(0)))
        return false;
    if (!device.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive))
        return !device.contains(QLatin1String("://"));
    const QString rest = device.mid(6);
    const int colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    QString host = rest.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char(' ')))
        return false;
    bool ok = false;
    const int port = rest.mid(colon + 1).toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535 && rest.mid(colon + 1) == QString::number(port);
}
