#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDialog>

namespace fuzz {

namespace {

// Routes Qt's messages for the fuzz targets: debug, info and warning messages are dropped, and
// critical and fatal ones go to stderr. Because this handler replaces Qt's own, it must abort on a
// fatal message itself.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

QuietAnswerer &answerer()
{
    static QuietAnswerer instance;
    return instance;
}

void initialise()
{
    // The static pointer makes repeated calls create no second application; the object is never
    // deleted and lives until the process ends.
    static QCoreApplication *application = nullptr;
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    // argc and argv are static because QCoreApplication keeps references to them for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "velmora-fuzz";
    static char *argv[] = {name, nullptr};
    application = new QCoreApplication(argc, argv);
    platform::setDialogAnswerer(&answerer());
}

void fail(const char *what, const QByteArray &detail)
{
    std::fprintf(stderr, "fuzz: %s%s%s\n", what, detail.isEmpty() ? "" : ": ", detail.constData());
    std::abort();
}

int QuietAnswerer::message(QWidget *, const platform::MessageRequest &request)
{
    ++messages;
    lastMessage = request.text;
    // The loop order sets the preference: a box with Yes and No gets Yes, and one with Ok and
    // Cancel gets Ok; a box whose buttons match none of the four gets Ok.
    for (int button : {platform::ButtonOk, platform::ButtonYes, platform::ButtonCancel, platform::ButtonNo}) {
        if (request.buttons & button)
            return button;
    }
    return platform::ButtonOk;
}

std::optional<QString> QuietAnswerer::file(QWidget *, const platform::FileRequest &)
{
    return std::nullopt;
}

int QuietAnswerer::execForm(QDialog *)
{
    return QDialog::Rejected;
}

void NullLinkView::traceReceived(int count, const QByteArray &bytes)
{
    // The three header bytes (port, frame length) are not shown.
    check(count >= 0 && count <= qMax<qsizetype>(0, bytes.size() - 3), "received trace count beyond the posted bytes",
          QByteArray::number(count) + " of " + QByteArray::number(bytes.size()));
}

void NullLinkView::traceSent(int count, const QByteArray &bytes)
{
    check(count >= 0 && count <= bytes.size(), "sent trace count beyond the posted bytes",
          QByteArray::number(count) + " of " + QByteArray::number(bytes.size()));
}

void NullLinkView::addAddress(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    bool known = false;
    // Sections are compared in lower case, so "Site" and "site" are one section, and the spelling
    // added first is the one kept in sections.
    for (const QByteArray &s : sections)
        known = known || s.toLower() == section.toLower();
    if (!known)
        sections.append(section);
    // The map key is the lower-cased section and key joined by a newline, so a later add with the
    // same names in other letter case replaces the value.
    values.insert(section.toLower() + '\n' + key.toLower(), value);
}

QByteArray NullLinkView::readAddressString(const QByteArray &section, const QByteArray &key,
                                           const QByteArray &defaultValue)
{
    // A section and key that were never added give defaultValue.
    return values.value(section.toLower() + '\n' + key.toLower(), defaultValue);
}

} // namespace fuzz
