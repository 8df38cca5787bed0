/*
 * Chooses the typeface of the LCD: the font always asks for Courier New, and where that family is
 * missing, Liberation Mono is found in the font database or loaded from font files, then
 * registered as Courier New's substitute so any font asking for Courier New gets it. The search
 * runs once and its result is cached in a function-local static, which lcdFont touches before it
 * builds the font.
 */
#include "LcdFont.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QStringList>

namespace emulation {

namespace {

const QString kCourierNew = QStringLiteral("Courier New");
const QString kLiberationMono = QStringLiteral("Liberation Mono");

bool hasFamily(const QString &family)
{
    // Families are compared without regard to letter case.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Loads Liberation Mono from the first font folder that has it (version 2
// first). True when the database lists the family afterwards.
bool loadLiberationMono()
{
    // The loop stops at the first folder from which at least one file loaded, so the second folder
    // is tried only when the first gave nothing.
    for (const char *folder : {"fonts/truetype/liberation2", "fonts/truetype/liberation"}) {
        bool loaded = false;
        for (const char *file : {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"}) {
            const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                        QLatin1String(folder) + QLatin1Char('/') + QLatin1String(file));
            if (!path.isEmpty() && QFontDatabase::addApplicationFont(path) >= 0)
                loaded = true;
        }
        if (loaded)
            break;
    }
    return hasFamily(kLiberationMono);
}

QString findStandIn()
{
    if (hasFamily(kCourierNew))
        return QString();
    if (hasFamily(kLiberationMono) || loadLiberationMono()) {
        QFont::insertSubstitution(kCourierNew, kLiberationMono);
        return kLiberationMono;
    }
    return QString();
}

} // namespace

QString lcdFontFamily()
{
    return kCourierNew;
}

QString lcdFontStandIn()
{
    // The static is initialised on the first call only, so the font loading and the substitution
    // in findStandIn happen once per process.
    static const QString standIn = findStandIn();
    return standIn;
}

QFont lcdFont()
{
    // Called only for its side effect of registering the substitute before the font is created.
    lcdFontStandIn();
    QFont font(kCourierNew);
    // Without Courier New or its stand-in: the system's fixed-pitch face.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(true);
    font.setPixelSize(12);
    return font;
}

} // namespace emulation
