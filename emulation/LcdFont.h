#pragma once
// The typeface of the panel LCD on screen: "Courier New", bold, 12 pixels,
// fixed pitch. Where Courier New is not installed, Liberation Mono stands in
// for it: it has the same metrics, so the 8 lines of 40 characters keep the
// panel's proportions. It is taken from the font database, or loaded from
// the system's font folders (fonts-liberation2 or fonts-liberation) when the
// database does not list it; without either, the system's fixed-pitch face
// is used.

#include <QFont>
#include <QString>

namespace emulation {

// The family the LCD asks for.
QString lcdFontFamily();
// The family that stands in for it on this machine; empty when Courier New
// itself is installed or no stand-in was found.
QString lcdFontStandIn();
// The LCD's font (family lcdFontFamily(); the stand-in is registered as its
// substitute the first time this is called).
QFont lcdFont();

} // namespace emulation
