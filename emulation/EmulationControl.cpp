/*
 * Implements the front rules declared in the header. A panel address text is checked for its form,
 * turned into panel and sub numbers by digit arithmetic, then folded into a one-byte node number.
 * Qt key events become Windows virtual-key codes, and those codes, or typed text, become the lists
 * of panel key codes to send, in order. The key-button and LED tables are function-local statics,
 * built on the first call and returned by reference, so their order is fixed for every caller.
 */
#include "EmulationControl.h"

#include "CodePage1252.h"

#include <QKeyEvent>

#include <algorithm>

namespace emulation {

// ---------------------------------------------------------------------------
// Panel addresses

namespace {

// Plain ASCII digit test, so signs, blanks and bytes from code page 1252 above 127 all fail.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One or two digits, then optionally "/" and one or two digits.
bool isAddressForm(const QByteArray &bytes)
{
    // Only the first slash splits the text, so "1/2/3" leaves "2/3" as the sub part, and that part
    // then fails the digit test.
    const qsizetype slash = bytes.indexOf('/');
    const QByteArray panel = slash < 0 ? bytes : bytes.left(slash);
    // Without a slash the sub part is checked as "0", so the form depends on the panel digits
    // alone: "7" and "07" pass, "" fails.
    const QByteArray sub = slash < 0 ? QByteArray("0") : bytes.mid(slash + 1);
    auto digits = [](const QByteArray &part) {
        // Each part must be one or two digits: "1/" fails on the empty sub and "123" fails on the
        // length.
        return !part.isEmpty() && part.size() <= 2 && std::all_of(part.begin(), part.end(), isDigit);
    };
    return digits(panel) && digits(sub);
}

} // namespace

// Returns 0/0 when the read failed or the text has no valid form. The caller treats 0/0 as no
// panel selected.
PanelAddress ParsePanelAddress(const QString &text, bool ok)
{
    PanelAddress address;
    if (!ok)
        return address;
    // The text is checked byte by byte, so it is first converted to code page 1252 bytes.
    const QByteArray bytes = platform::toCp1252(text);
    // Only the forms above name a panel: one or two digits, optionally a
    // slash and one or two digits. Anything else ("7 ", "+7", "a/b", "123")
    // is no panel, rather than a node made up of character codes.
    if (!isAddressForm(bytes))
        return address;
    // Takes a 1-based position and returns that digit's value: the byte minus '0' (48). For
    // "12/3", value(1) is 1 and value(4) is 3.
    auto value = [&](int position) { return quint8(quint8(bytes.at(position - 1)) - 48); };

    switch (bytes.size()) {
    case 1:
    case 2:
        // The form check allows only digits here, so toInt sees "0".."99" and the quint8 cast
        // keeps the value unchanged.
        address.panel = quint8(bytes.toInt());
        address.sub = NoSub;
        break;
    case 3: // P/S
        address.panel = value(1);
        address.sub = value(3);
        break;
    case 4:
        // For four bytes, the slash position decides the split. "1/23" gives panel 1 and sub
        // 10*2+3 = 23.
        if (bytes.at(1) == '/') { // P/SS
            address.panel = value(1);
            address.sub = quint8(10 * value(3) + value(4));
        }
        // "12/3" gives panel 10*1+2 = 12 and sub 3. The form check allows only one slash, so only
        // one of these two branches matches.
        if (bytes.at(2) == '/') { // PP/S
            address.panel = quint8(10 * value(1) + value(2));
            address.sub = value(4);
        }
        break;
    // "12/34" gives panel 12 and sub 34. The largest value, 99, still fits in a byte.
    case 5: // PP/SS
        address.panel = quint8(10 * value(1) + value(2));
        address.sub = quint8(10 * value(4) + value(5));
        break;
    default:
        break;
    }
    return address;
}

namespace {
// Mirrors the byte: bit n moves to bit 7-n. For example, 3 (00000011) becomes 192 (11000000).
quint8 reverseBits(quint8 v)
{
    quint8 r = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (v & (1u << bit))
            r |= quint8(0x80u >> bit);
    }
    return r;
}
} // namespace

// Example: panel 3, sub 5 becomes reverseBits(3) | 5 = 192 | 5 = 197. Panel 3 with NoSub stays 3.
quint8 PanelNodeNumber(quint8 panel, quint8 sub)
{
    if (sub == NoSub)
        return panel;
    // The OR does not mask sub, so any sub bits that overlap the reversed panel bits merge with
    // them.
    return quint8(reverseBits(panel) | sub);
}

bool isAddressable(quint8 panel, quint8 sub)
{
    // A panel without a sub-address is always addressable. With a sub, only panels 0..31 qualify,
    // so 40/2 is rejected.
    return sub == NoSub || panel < 32;
}

// ---------------------------------------------------------------------------
// Keys

const QList<KeyButton> &keyButtons()
{
    // Order matters only to keyCodeOf and to the caption lookup, which both take the first match.
    // Each name appears once.
    static const QList<KeyButton> buttons = {
        {"BitBtnScroll", "", key::Scroll},
        {"BitBtnDisplay", "", key::Display},
        {"BitBtnPrint", "", key::Print},
        {"ButtonAlfanumeriek", "A..Z", key::Alphanumeric},
        {"BitBtnRight", "", key::Right},
        {"BitBtnLeft", "", key::Left},
        {"ButtonSilenceBuzzer", "^I", key::SilenceBuzzer},
        {"BitBtnDown", "", key::Down},
        {"ButtonReset", "^K", key::Reset},
        {"ButtonDisable", "^L", key::Disable},
        {"BitBtnEnter", "", key::Enter},
        {"ButtonTest", "^N", key::Test},
        {"ButtonSound", "^O", key::Sound},
        {"ButtonSoundDelay", "^P", key::SoundDelay},
        {"ButtonSoundDisable", "^Q", key::SoundDisable},
        {"ButtonSoundSilence", "^R", key::SoundSilence},
        {"ButtonFBDisable", "^S", key::FBDisable},
        {"ButtonFBDelay", "^T", key::FBDelay},
        {"ButtonFBStop", "^V", key::FBStop},
        {"BitBtnUP", "", key::Up},
        {"BitBtnExit", "", key::Exit},
        {"ButtonAll", "^^", key::All},
        {"ButtonFBSignal", "^_", key::FBSignal},
        {"ButtonNum0", "0", '0'},
        {"ButtonNum1", "1", '1'},
        {"ButtonNum2", "2", '2'},
        {"ButtonNum3", "3", '3'},
        {"ButtonNum4", "4", '4'},
        {"ButtonNum5", "5", '5'},
        {"ButtonNum6", "6", '6'},
        {"ButtonNum7", "7", '7'},
        {"ButtonNum8", "8", '8'},
        {"ButtonNum9", "9", '9'},
    };
    return buttons;
}

// Linear search over the table. Names missing from it, such as "ButtonPanel" or "Button3rdSource",
// give -1.
int keyCodeOf(const QString &buttonName)
{
    for (const KeyButton &b : keyButtons()) {
        if (buttonName == QLatin1String(b.name))
            return b.code;
    }
    return -1;
}

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The keypad modifier picks the numpad codes. Keypad 5 gives 0x60 + 5 = 0x65, while the
    // main-row 5 gives '5' (0x35).
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 0x60 + (qtKey - Qt::Key_0); // VK_NUMPAD0..9
    // Qt's key values for A..Z and 0..9 equal their ASCII codes, so they pass through as is.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // the same codes as ASCII upper case and digits
    // The function keys run in one block from 0x70, so F1 is 0x70 and F12 is 0x7B.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return: case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    // Shift+8 on the main row arrives as an asterisk, so outside the keypad it returns the code of
    // the 8 key (0x38).
    case Qt::Key_Asterisk: return keypad ? 0x6A : 0x38;
    case Qt::Key_Plus: return keypad ? 0x6B : 0xBB;
    case Qt::Key_Minus: return keypad ? 0x6D : 0xBD;
    case Qt::Key_Period: return keypad ? 0x6E : 0xBE;
    case Qt::Key_Slash: return keypad ? 0x6F : 0xBF;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Comma: case Qt::Key_Less: return 0xBC;
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 0xDE;
    // Shifted digits of the US layout come from their digit keys.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    default: return 0;
    }
}

int virtualKeyCode(const QKeyEvent *event)
{
#ifdef Q_OS_WIN
    // On Windows the platform's own virtual-key code is used when the event carries one. The
    // Qt-based mapping is the fallback there and the only path elsewhere.
    if (event->nativeVirtualKey() != 0)
        return int(event->nativeVirtualKey());
#endif
    return virtualKeyCode(event->key(), event->modifiers());
}

QList<quint8> typedKeyCodes(const QString &text)
{
    QList<quint8> codes;
    // One code per code page 1252 byte, so a multi-character text yields several codes, in order.
    for (const char byte : platform::toCp1252(text)) {
        const quint8 code = quint8(byte);
        // Printable characters and the control characters the keyboard
        // types (Enter, Escape, Backspace, Tab, Ctrl+letter); Delete (127)
        // is an editing key, not a character.
        if (code != 127)
            codes.append(code);
    }
    return codes;
}

QList<quint8> memoReleaseKeyCodes(int virtualKey)
{
    // Only the paging and arrow keys produce anything. Any other virtual-key code returns an empty
    // list.
    switch (virtualKey) {
    case 0x21: // Page Up
    case 0x22: // Page Down
        return {key::Scroll};
    case 0x25: return {key::Left};
    case 0x26: return {key::Up};
    case 0x27: return {key::Right};
    case 0x28: return {key::Down};
    default: return {};
    }
}

QList<quint8> alphanumericReleaseKeyCodes(int virtualKey)
{
    // Only the low byte counts, so a code above 255 is reduced modulo 256 before any test.
    const quint8 k = quint8(virtualKey & 0xFF);
    QList<quint8> codes;
    // Enter (13) and Escape (27) pass through, since the printable-range check below starts at 32.
    if (k == 13 || k == 27)
        codes.append(k);
    // Range 32..175 passes as is, so an arrow key adds both its own code and the panel code below.
    // Left (37) gives {37, 8}.
    if (k > 31 && k < 176)
        codes.append(k);
    // 65 also matches the range above, so A yields {65, 65}.
    if (k == 65)
        codes.append(k);
    // The mapping for 112 (F1) gives only the Scroll code, since 112 is also within the printable
    // range and is added first: F1 yields {112, 1}.
    switch (k) {
    case 37: codes.append(key::Left); break;
    case 38: codes.append(key::Up); break;
    case 39: codes.append(key::Right); break;
    case 40: codes.append(key::Down); break;
    case 112: codes.append(key::Scroll); break;
    default: break;
    }
    return codes;
}

// ---------------------------------------------------------------------------
// LEDs

const QList<LedEntry> &ledTable()
{
    // The order must follow the LED state record, and the page's leds() list is built in this
    // order. The numbers are payload byte positions.
    static const QList<LedEntry> table = {
        {14, "LED1", LedTable::Red},      // FIRE
        {15, "LED2", LedTable::Red},      // FIRE
        {16, "LED7", LedTable::Green},    // PROC. RUN.
        {17, "LED5", LedTable::Yellow},   // SUPPLY FAULT
        {18, "LED4", LedTable::Yellow},   // DISABLE
        {19, "LED3", LedTable::Yellow},   // FAULT
        {20, "LED8", LedTable::Green},    // SUPPLY ON
        {24, "LED20", LedTable::Yellow},  // fire brigade DELAY OFF
        {25, "LED19", LedTable::Yellow},  // fire brigade DELAY ON
        {26, "LED22", LedTable::Yellow},  // STOP FB
        {27, "LED21", LedTable::Yellow},  // fire brigade FAULT/DISABLE
        {29, "LED18", LedTable::Red},     // SIGNAL
        {30, "LED14", LedTable::Yellow},  // sounders DELAY ON
        {31, "LED23", LedTable::Yellow},  // ALL
        {32, "LED25", LedTable::Yellow},  // PANEL
        {34, "LED17", LedTable::Yellow},  // SILENCE
        {35, "LED16", LedTable::Yellow},  // sounders FAULT/DISABLE
        {37, "LED12", LedTable::Red},     // SOUND
        {38, "LED15", LedTable::Yellow},  // sounders DELAY OFF
        {39, "LED6", LedTable::Yellow},   // SYSTEM FAULT
        {42, "LED11", LedTable::Yellow},  // TEST
        {43, "LED10", LedTable::Yellow},  // controls DISABLE
        {45, "LED9", LedTable::Yellow},   // SIL. BUZZER
        {-1, "LED24", LedTable::Yellow},  // 3RD SOURCE: never reported
    };
    // The LED24 entry has no byte (-1), so every update paints it grey.
    return table;
}

QColor ledColour(LedTable table, quint8 state)
{
    // 0 is off; 1 and 2 are lit (steady and flashing on the panel). Other
    // values are taken as lit: an LED the panel reports as anything but off
    // must not look off here.
    if (state == 0)
        return ledGrey();
    // Each colour table gives one fixed full-brightness colour. Steady and flashing states look
    // the same here.
    switch (table) {
    case LedTable::Red: return QColor(255, 0, 0);
    case LedTable::Green: return QColor(0, 255, 0);
    case LedTable::Yellow: return QColor(255, 255, 0);
    }
    // Reached only for a value outside the three enumerators.
    return ledGrey();
}

} // namespace emulation
