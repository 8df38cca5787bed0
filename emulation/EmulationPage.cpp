/*
 * Builds the emulation page and routes panel traffic through it. Widgets are created in code: a
 * panel grid with a hidden key-catcher memo behind it, the command buttons, an 8×40 LCD fed by a
 * DisplayStreamDecoder, a 4×5 keypad and four LED groups with key buttons. Every key path (button
 * click, typed character, released key) ends in SendPanelKey, which forwards to the SendKey hook
 * only while the link is open. StartEmulation reads the selected panel address into m_state and
 * sets m_session.TargetNode before the display-control hooks are called. UpdateLeds colours the
 * LEDs from the received record. Translatable texts are registered in m_texts and applied by
 * retranslateUi.
 */
#include "EmulationPage.h"

#include "DialogSeam.h"
#include "KeyPictures.h"
#include "LcdFont.h"
#include "RecordReader.h"
#include "Timing.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <stdexcept>

namespace {

// The keyboard catcher: every typed character and every released key goes
// to the panel; nothing is kept in the memo.
class KeyCatcherMemo : public QPlainTextEdit
{
public:
    // Called with the event text for each press that has text. Auto-repeated presses are forwarded
    // too, so a held key repeats on the panel.
    std::function<void(const QString &)> typed;
    std::function<void(int)> released;

protected:
    // The base handler is not called, so nothing is ever inserted and the memo stays empty.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->text().isEmpty() && typed)
            typed(event->text());
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        // Auto-repeat releases are skipped, so each physical release is reported once, as a
        // virtual-key code.
        if (!event->isAutoRepeat() && released)
            released(emulation::virtualKeyCode(event));
        event->accept();
    }
};

// The A..Z button hands its key releases to the panel; the arrow keys stay
// with it instead of moving the focus.
class KeyReleaseButton : public QPushButton
{
public:
    std::function<void(int)> released;

protected:
    // Arrow presses are accepted without reaching the base class, so focus stays on the button and
    // their releases arrive here. Other keys, such as Space, keep the normal button behaviour.
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
            event->accept();
            return;
        default:
            QPushButton::keyPressEvent(event);
        }
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        // The base handler runs first so the button's own release handling, such as a Space click,
        // still happens before the hook.
        QPushButton::keyReleaseEvent(event);
        if (!event->isAutoRepeat() && released)
            released(emulation::virtualKeyCode(event));
    }
};

// Page geometry (logical pixels).
constexpr int LcdLeft = 25, LcdTop = 79, LcdWidth = 421, LcdHeight = 136;
// Keypad column x is KeyLeft + column*48: column 4 starts at 654 and ends at 698, inside the 720
// minimum width.
constexpr int KeyLeft = 462, KeyWidth = 44, KeyHeight = 31, KeyGap = 4;
// The LED groups start 12 px below the LCD: 79 + 136 + 12 = 227.
constexpr int LedTop = LcdTop + LcdHeight + 12;
constexpr int RowHeight = 21;

} // namespace

// buildTop runs first so Memo1 exists before any key button's click handler can focus it. The
// display is fully configured before the decoder receives it. retranslateUi runs last, once every
// text has been registered.
EmulationPage::EmulationPage(LinkSession &session, EmulationState &state, QWidget *parent)
    : QWidget(parent), m_session(session), m_state(state)
{
    setObjectName(QStringLiteral("Emulation_m"));
    setMinimumSize(720, 470);
    buildTop();

    LCDDisplay = new TDisplay(this);
    LCDDisplay->setObjectName(QStringLiteral("LCDDisplay"));
    LCDDisplay->setGeometry(LcdLeft, LcdTop, LcdWidth, LcdHeight);
    LCDDisplay->setFont(emulation::lcdFont());
    LCDDisplay->setPen(QPen(QColor(0, 0, 255), 2));
    LCDDisplay->setVBorderSize(10);
    LCDDisplay->setHBorderSize(7);
    // 8 lines of 40 characters, drawn inside 10 px vertical and 7 px horizontal borders.
    LCDDisplay->setNumberOfLines(8);
    LCDDisplay->setCharPerLine(40);
    LCDDisplay->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    LCDDisplay->SetTextColor(Qt::black);
    // The decoder is given the session, the state, the display and this page, so it must not
    // outlive them. As a member it is destroyed with the page.
    m_decoder = std::make_unique<DisplayStreamDecoder>(m_session, m_state, *LCDDisplay, *this);

    buildKeypad();
    buildLedPanel();
    retranslateUi();
}

EmulationPage::~EmulationPage() = default;

// ---------------------------------------------------------------------------
// Construction

QLabel *EmulationPage::text(const char *source, QWidget *parent, const char *objectName)
{
    // The label starts with no text. Its source string is stored untranslated and set by
    // retranslateUi, which also re-applies it on a language change.
    auto *label = new QLabel(parent);
    if (objectName)
        label->setObjectName(QLatin1String(objectName));
    m_texts.append({label, source});
    return label;
}

QFrame *EmulationPage::frame(const char *objectName, const QRect &geometry)
{
    // A plain 1 px box used as a group outline. Groups position their children relative to its
    // top-left corner.
    auto *f = new QFrame(this);
    f->setObjectName(QLatin1String(objectName));
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    f->setGeometry(geometry);
    return f;
}

void EmulationPage::buildTop()
{
    // Memo1 first: the grid, created after it, covers it.
    auto *memo = new KeyCatcherMemo;
    memo->setParent(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    // A 54×13 area at (96, 30) lies inside the grid's rectangle (80, 10, 366×56), so the grid
    // hides the memo while it can still take focus.
    memo->setGeometry(96, 30, 54, 13);
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lambdas capture this. The memo is a child of the page and is destroyed with it, so the
    // capture cannot outlive the page.
    memo->typed = [this](const QString &t) { memoTyped(t); };
    memo->released = [this](int vk) { memoReleased(vk); };
    Memo1 = memo;

    QLabel *panelLabel = text(QT_TR_NOOP("Panel :"), this, "LabelPanel");
    panelLabel->setGeometry(LcdLeft, 14, 50, 20);
    EmulationDBGrid = new QTableView(this);
    EmulationDBGrid->setObjectName(QStringLiteral("EmulationDBGrid"));
    EmulationDBGrid->setGeometry(80, 10, 366, 56);
    EmulationDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    EmulationDBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    EmulationDBGrid->verticalHeader()->setDefaultSectionSize(22);
    EmulationDBGrid->horizontalHeader()->setStretchLastSection(true);

    ButtonStartEmulation = new QPushButton(this);
    ButtonStartEmulation->setObjectName(QStringLiteral("ButtonStartEmulation"));
    // Button captions come from m_texts as well, so these buttons are blank until retranslateUi
    // runs.
    m_texts.append({ButtonStartEmulation, QT_TR_NOOP("St&art ")});
    ButtonStopEmulation = new QPushButton(this);
    ButtonStopEmulation->setObjectName(QStringLiteral("ButtonStopEmulation"));
    m_texts.append({ButtonStopEmulation, QT_TR_NOOP("S&top ")});
    Buttonprintscreen = new QPushButton(this);
    Buttonprintscreen->setObjectName(QStringLiteral("Buttonprintscreen"));
    m_texts.append({Buttonprintscreen, QT_TR_NOOP("&Print Screen")});
    KeyBoardButton = new QPushButton(this);
    KeyBoardButton->setObjectName(QStringLiteral("KeyBoardButton"));
    m_texts.append({KeyBoardButton, QT_TR_NOOP("&Keyboard")});

    ButtonStartEmulation->setGeometry(KeyLeft, 10, 112, 26);
    ButtonStopEmulation->setGeometry(KeyLeft, 40, 112, 26);
    Buttonprintscreen->setGeometry(KeyLeft + 124, 10, 112, 26);
    KeyBoardButton->setGeometry(KeyLeft + 124, 40, 112, 26);
    for (QPushButton *b : {ButtonStartEmulation, ButtonStopEmulation, Buttonprintscreen, KeyBoardButton}) {
        b->setEnabled(false); // enabled while a link is open
        // Tab focus only: a mouse click does not take the focus away from Memo1, where typing goes
        // to the panel.
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(ButtonStartEmulation, &QPushButton::clicked, this, &EmulationPage::ButtonStartEmulationClick);
    connect(ButtonStopEmulation, &QPushButton::clicked, this, &EmulationPage::ButtonStopEmulationClick);
    connect(Buttonprintscreen, &QPushButton::clicked, this, &EmulationPage::ButtonprintscreenClick);
    connect(KeyBoardButton, &QPushButton::clicked, this, &EmulationPage::KeyBoardButtonClick);
}

QPushButton *EmulationPage::keyButton(const char *name, QWidget *parent)
{
    QPushButton *button = nullptr;
    // Only the A..Z button gets the release-reporting subclass. It is created without a parent and
    // then reparented.
    if (qstrcmp(name, "ButtonAlfanumeriek") == 0) {
        auto *alpha = new KeyReleaseButton;
        alpha->released = [this](int vk) { alphanumericReleased(vk); };
        button = alpha;
        button->setParent(parent);
    } else {
        button = new QPushButton(parent);
    }
    button->setObjectName(QLatin1String(name));
    // -1 for names missing from the key table (ButtonPanel, Button3rdSource), which then get no
    // click connection below.
    const int code = emulation::keyCodeOf(button->objectName());
    for (const emulation::KeyButton &k : emulation::keyButtons()) {
        if (qstrcmp(k.name, name) == 0) {
            // Picture buttons have an empty caption here and rely on the icon below. The caption
            // stays fixed and is not retranslated.
            button->setText(QString::fromLatin1(k.caption));
            break;
        }
    }
    const QIcon picture = emulation::keyPicture(button->objectName());
    if (!picture.isNull()) {
        button->setIcon(picture);
        button->setIconSize(QSize(22, 22));
        // A picture says less than a caption: the key's name on hover.
        m_texts.append({button, emulation::keyPictureName(button->objectName()), TextRole::ToolTip});
    }
    if (code >= 0) {
        // After sending the key, focus returns to Memo1 so the PC keyboard keeps driving the
        // panel.
        connect(button, &QPushButton::clicked, this, [this, code] {
            SendPanelKey(quint8(code));
            Memo1->setFocus();
        });
    }
    return button;
}

void EmulationPage::buildKeypad()
{
    // Row-major key layout: each entry is the objectName of a button from the key table, placed in
    // order.
    static const char *const layout[4][5] = {
        {"ButtonNum1", "ButtonNum2", "ButtonNum3", "ButtonAlfanumeriek", "BitBtnDisplay"},
        {"ButtonNum4", "ButtonNum5", "ButtonNum6", "BitBtnPrint", "BitBtnScroll"},
        {"ButtonNum7", "ButtonNum8", "ButtonNum9", "BitBtnRight", "BitBtnExit"},
        {"BitBtnDown", "ButtonNum0", "BitBtnUP", "BitBtnLeft", "BitBtnEnter"},
    };
    QFont keyFont = font();
    keyFont.setBold(true);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            QPushButton *b = keyButton(layout[row][column], this);
            b->setFont(keyFont);
            b->setFocusPolicy(Qt::TabFocus);
            // Example: row 2, column 3 (BitBtnRight) sits at x = 462 + 3*48 = 606 and y = 79 +
            // 2*35 = 149.
            b->setGeometry(KeyLeft + column * (KeyWidth + KeyGap), LcdTop + row * (KeyHeight + KeyGap),
                           KeyWidth, KeyHeight);
        }
    }
    // The A..Z button keeps the focus for its own key handling.
    auto find = [this](const char *name) { return findChild<QPushButton *>(QLatin1String(name)); };
    ButtonNum0 = find("ButtonNum0");
    ButtonNum1 = find("ButtonNum1");
    ButtonNum2 = find("ButtonNum2");
    ButtonNum3 = find("ButtonNum3");
    ButtonNum4 = find("ButtonNum4");
    ButtonNum5 = find("ButtonNum5");
    ButtonNum6 = find("ButtonNum6");
    ButtonNum7 = find("ButtonNum7");
    ButtonNum8 = find("ButtonNum8");
    ButtonNum9 = find("ButtonNum9");
    ButtonAlfanumeriek = find("ButtonAlfanumeriek");
    // Strong focus, unlike the other keys, lets the A..Z button be focused by a click and receive
    // the key events its subclass handles.
    ButtonAlfanumeriek->setFocusPolicy(Qt::StrongFocus);
    BitBtnDisplay = find("BitBtnDisplay");
    BitBtnPrint = find("BitBtnPrint");
    BitBtnScroll = find("BitBtnScroll");
    BitBtnRight = find("BitBtnRight");
    BitBtnExit = find("BitBtnExit");
    BitBtnDown = find("BitBtnDown");
    BitBtnUP = find("BitBtnUP");
    BitBtnLeft = find("BitBtnLeft");
    BitBtnEnter = find("BitBtnEnter");
}

void EmulationPage::buildLedPanel()
{
    QFont small = font();
    // The label font is 1.5 pt smaller, but never under 6.5 pt: 9 pt gives 7.5 pt, 7 pt gives 6.5
    // pt.
    small.setPointSizeF(qMax(6.5, small.pointSizeF() - 1.5));
    QFont title = small;
    title.setBold(true);

    // One row of a group: LED at the left, its label, a key button at the right.
    auto led = [&](QWidget *group, const char *name, int row, const char *label, const char *labelName) {
        auto *l = new LedShape(QLatin1String(name), group);
        l->setGeometry(8, 24 + row * RowHeight + 4, 11, 11);
        l->setToolTip(QString());
        if (label) {
            QLabel *t = text(label, group, labelName);
            t->setFont(small);
            t->setGeometry(24, 24 + row * RowHeight, 96, 19);
        }
        return l;
    };
    // A fractional row centres a button between two LED rows: 1.5 gives y = 24 + int(31.5) = 55,
    // between the DELAY ON and DELAY OFF rows.
    auto button = [&](QWidget *group, const char *name, qreal row) {
        QPushButton *b = keyButton(name, group);
        b->setFont(small);
        b->setFocusPolicy(Qt::TabFocus);
        // The button is right-aligned 38 px from the group edge, so it depends on the group's
        // width at the time of the call.
        b->setGeometry(group->width() - 38, 24 + int(row * RowHeight), 30, 19);
        return b;
    };
    auto heading = [&](QWidget *group, const char *source, const char *objectName) {
        QLabel *t = text(source, group, objectName);
        t->setFont(title);
        t->setGeometry(8, 4, group->width() - 16, 18);
        return t;
    };
    // Room for a heading and five rows: 24 + 105 + 6 = 135 px. The GENERAL group has eight rows
    // and is 198 px high.
    const int groupHeight = 24 + 5 * RowHeight + 6;

    // GENERAL
    GroupBoxGeneralLeds = frame("GroupBoxGeneralLeds", QRect(LcdLeft, LedTop, 148, 24 + 8 * RowHeight + 6));
    heading(GroupBoxGeneralLeds, QT_TR_NOOP("GENERAL"), "LabelGeneral");
    LED1 = led(GroupBoxGeneralLeds, "LED1", 0, QT_TR_NOOP("FIRE"), "LabelLED1");
    LED2 = led(GroupBoxGeneralLeds, "LED2", 1, QT_TR_NOOP("FIRE"), "LabelLED2");
    LED8 = led(GroupBoxGeneralLeds, "LED8", 2, QT_TR_NOOP("SUPPLY ON"), "LabelLED8");
    LED5 = led(GroupBoxGeneralLeds, "LED5", 3, QT_TR_NOOP("SUPPLY FAULT"), "LabelLED5");
    LED3 = led(GroupBoxGeneralLeds, "LED3", 4, QT_TR_NOOP("FAULT"), "LabelLED3");
    LED4 = led(GroupBoxGeneralLeds, "LED4", 5, QT_TR_NOOP("DISABLE"), "LabelLED4");
    LED6 = led(GroupBoxGeneralLeds, "LED6", 6, QT_TR_NOOP("SYSTEM FAULT"), "LabelLED6");
    LED7 = led(GroupBoxGeneralLeds, "LED7", 7, QT_TR_NOOP("PROC. RUN."), "LabelLED7");

    // CONTROLS
    const int controlsLeft = LcdLeft + 148 + 8;
    GroupBoxControlLeds = frame("GroupBoxControlLeds", QRect(controlsLeft, LedTop, 168, groupHeight));
    heading(GroupBoxControlLeds, QT_TR_NOOP("CONTROLS"), "LabelControls");
    LED9 = led(GroupBoxControlLeds, "LED9", 0, QT_TR_NOOP("SIL. BUZZER"), "LabelLED9");
    ButtonSilenceBuzzer = button(GroupBoxControlLeds, "ButtonSilenceBuzzer", 0);
    // RESET has no LED, only a label and a key on row 1.
    QLabel *reset = text(QT_TR_NOOP("RESET"), GroupBoxControlLeds, "LabelReset");
    reset->setFont(small);
    reset->setGeometry(24, 24 + RowHeight, 96, 19);
    ButtonReset = button(GroupBoxControlLeds, "ButtonReset", 1);
    LED10 = led(GroupBoxControlLeds, "LED10", 2, QT_TR_NOOP("DISABLE"), "LabelLED10");
    ButtonDisable = button(GroupBoxControlLeds, "ButtonDisable", 2);
    LED11 = led(GroupBoxControlLeds, "LED11", 3, QT_TR_NOOP("TEST"), "LabelLED11");
    ButtonTest = button(GroupBoxControlLeds, "ButtonTest", 3);
    LED24 = led(GroupBoxControlLeds, "LED24", 4, QT_TR_NOOP("3RD SOURCE"), "LabelLED24");
    // The name has no entry in the key table, so the button has no caption and no click
    // connection.
    Button3rdSource = button(GroupBoxControlLeds, "Button3rdSource", 4);
    Button3rdSource->setEnabled(false); // present on the panel, without a function here

    // SOUNDERS, with "PANEL" / "ALL" below
    const int soundersLeft = controlsLeft + 168 + 8;
    Shape7 = frame("Shape7", QRect(soundersLeft, LedTop, 168, groupHeight));
    Label21 = heading(Shape7, QT_TR_NOOP("SOUNDERS"), "Label21");
    LED12 = led(Shape7, "LED12", 0, QT_TR_NOOP("SOUND"), "Label29");
    ButtonSound = button(Shape7, "ButtonSound", 0);
    LED14 = led(Shape7, "LED14", 1, QT_TR_NOOP("DELAY ON"), "Label18");
    LED15 = led(Shape7, "LED15", 2, QT_TR_NOOP("DELAY OFF"), "Label30");
    ButtonSoundDelay = button(Shape7, "ButtonSoundDelay", 1.5);
    LED16 = led(Shape7, "LED16", 3, QT_TR_NOOP("FAULT/DISABLE"), "Label31");
    ButtonSoundDisable = button(Shape7, "ButtonSoundDisable", 3);
    LED17 = led(Shape7, "LED17", 4, QT_TR_NOOP("SILENCE"), "Label32");
    ButtonSoundSilence = button(Shape7, "ButtonSoundSilence", 4);

    ShapePanelAll = frame("ShapePanelAll", QRect(soundersLeft, LedTop + groupHeight + 6, 168, 2 * RowHeight + 12));
    // These boxes have no heading, so rows start at 6. The widget argument is not used.
    auto rowBelow = [](QWidget *, int row) { return 6 + row * RowHeight; };
    LED25 = new LedShape(QStringLiteral("LED25"), ShapePanelAll);
    LED25->setGeometry(8, rowBelow(ShapePanelAll, 0) + 4, 11, 11);
    QLabel *panel = text(QT_TR_NOOP("PANEL"), ShapePanelAll, "LabelLED25");
    panel->setFont(small);
    panel->setGeometry(24, rowBelow(ShapePanelAll, 0), 96, 19);
    // No key-table entry, so the caption is set directly here and the button sends nothing when
    // clicked.
    ButtonPanel = keyButton("ButtonPanel", ShapePanelAll);
    ButtonPanel->setText(QStringLiteral("^]"));
    ButtonPanel->setEnabled(false); // present on the panel, without a function here
    LED23 = new LedShape(QStringLiteral("LED23"), ShapePanelAll);
    LED23->setGeometry(8, rowBelow(ShapePanelAll, 1) + 4, 11, 11);
    QLabel *all = text(QT_TR_NOOP("ALL"), ShapePanelAll, "LabelLED23");
    all->setFont(small);
    all->setGeometry(24, rowBelow(ShapePanelAll, 1), 96, 19);
    ButtonAll = keyButton("ButtonAll", ShapePanelAll);
    for (int row = 0; row < 2; ++row) {
        QPushButton *b = row == 0 ? ButtonPanel : ButtonAll;
        b->setFont(small);
        b->setFocusPolicy(Qt::TabFocus);
        b->setGeometry(ShapePanelAll->width() - 38, rowBelow(ShapePanelAll, row), 30, 19);
    }

    // FIRE BRIGADE, with decorative circles below
    const int brigadeLeft = soundersLeft + 168 + 8;
    Shape8 = frame("Shape8", QRect(brigadeLeft, LedTop, 168, groupHeight));
    Label22 = heading(Shape8, QT_TR_NOOP("FIRE BRIGADE"), "Label22");
    LED18 = led(Shape8, "LED18", 0, QT_TR_NOOP("SIGNAL"), "Label33");
    ButtonFBSignal = button(Shape8, "ButtonFBSignal", 0);
    LED19 = led(Shape8, "LED19", 1, QT_TR_NOOP("DELAY ON"), "Label54");
    LED20 = led(Shape8, "LED20", 2, QT_TR_NOOP("DELAY OFF"), "Label55");
    ButtonFBDelay = button(Shape8, "ButtonFBDelay", 1.5);
    LED21 = led(Shape8, "LED21", 3, QT_TR_NOOP("FAULT/DISABLE"), "Label35");
    ButtonFBDisable = button(Shape8, "ButtonFBDisable", 3);
    LED22 = led(Shape8, "LED22", 4, QT_TR_NOOP("STOP FB"), "Label36");
    ButtonFBStop = button(Shape8, "ButtonFBStop", 4);

    ShapeDecoration = frame("ShapeDecoration", QRect(brigadeLeft, LedTop + groupHeight + 6, 168, 2 * RowHeight + 12));
    // Six grey circles named ShapeCircle1..6. They are not in the LED table, so updates and resets
    // never touch them.
    for (int i = 0; i < 6; ++i) {
        auto *circle = new LedShape(QStringLiteral("ShapeCircle%1").arg(i + 1), ShapeDecoration);
        circle->setBrushColor(QColor(170, 170, 170));
        circle->setGeometry(14 + i * 25, 18, 14, 14);
    }

    // White means no LED information yet, and ResetLeds returns to this state.
    for (LedShape *l : leds())
        l->setBrushColor(emulation::ledWhite());
}

// One entry per LED-table row, in record order. An entry is null if no child has that name, so
// callers check each one.
QList<LedShape *> EmulationPage::leds() const
{
    QList<LedShape *> list;
    for (const emulation::LedEntry &entry : emulation::ledTable())
        list.append(findChild<LedShape *>(QLatin1String(entry.name)));
    return list;
}

void EmulationPage::retranslateUi()
{
    // Entries whose widget is already gone are skipped. tr runs in this class's context on the
    // stored source strings.
    for (const Text &t : std::as_const(m_texts)) {
        if (!t.widget)
            continue;
        // Tooltip entries only set the tooltip. Other entries set the text of a label or a push
        // button and are ignored for any other widget type.
        if (t.role == TextRole::ToolTip)
            t.widget->setToolTip(tr(t.source));
        else if (auto *label = qobject_cast<QLabel *>(t.widget.data()))
            label->setText(tr(t.source));
        else if (auto *button = qobject_cast<QPushButton *>(t.widget.data()))
            button->setText(tr(t.source));
    }
}

void EmulationPage::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed. Every registered text is
    // then re-applied.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------
// Panel selection

QString EmulationPage::selectedAddressText(bool *ok) const
{
    // The emulation page's grid when it is the active page, otherwise the
    // retrieval page's grid: both show the site's panel table.
    const bool active = m_hooks.isActivePage ? m_hooks.isActivePage() : true;
    QAbstractItemView *grid = EmulationDBGrid;
    if (!active && m_hooks.retrievalGrid)
        grid = m_hooks.retrievalGrid();
    *ok = false;
    if (!grid || !grid->model() || grid->model()->rowCount() == 0)
        return QString();
    const QModelIndex current = grid->currentIndex();
    // Without a current row the first row is used. The address is always read from column 0.
    const int row = current.isValid() ? current.row() : 0;
    const QModelIndex field = grid->model()->index(row, 0);
    if (!field.isValid())
        return QString();
    *ok = true;
    return field.data(Qt::DisplayRole).toString();
}

void EmulationPage::ParsePanelAddress()
{
    bool ok = false;
    const QString address = selectedAddressText(&ok);
    // A failed read gives 0/0 and an unmatched form gives 0 for the panel. Both end in
    // StartEmulation's "You must select a panel." message, unless the sub is NoSub.
    const emulation::PanelAddress parsed = emulation::ParsePanelAddress(address, ok);
    m_state.SelectedPanel = parsed.panel;
    m_state.SelectedSub = parsed.sub;
}

bool EmulationPage::linkOpen() const
{
    // The page's commands are enabled exactly while a link is open.
    return ButtonStartEmulation->isEnabled();
}

// ---------------------------------------------------------------------------
// Start and stop

void EmulationPage::StartEmulation()
{
    // Does nothing without a link, the same check that gates every key sent.
    if (!linkOpen())
        return;
    if (m_hooks.setStatusBar && m_hooks.onLineText)
        m_hooks.setStatusBar(m_hooks.onLineText());

    // The target and selection are cleared before parsing, so the outcome depends only on the
    // current grid row.
    m_session.TargetNode = 0;
    m_state.SelectedPanel = 0;
    m_state.SelectedSub = 0;
    m_state.EscapeSeen = false;
    ParsePanelAddress();

    using emulation::PanelNodeNumber;
    const quint8 panel = m_state.SelectedPanel;
    const quint8 sub = m_state.SelectedSub;
    // Rejects no selection (0/0) and a sub-address on a panel above 31. Example: "40/2" parses and
    // is rejected; "12/3" becomes node 197 | 3 after bit reversal.
    if ((panel == 0 && sub == 0) || !emulation::isAddressable(panel, sub)) {
        platform::showMessage(window(), platform::MessageType::Error, tr("You must select a panel."));
    } else {
        const bool otherPanel = panel != m_state.PreviousPanel || sub != m_state.PreviousSub;
        // The previous panel is stopped first only when it was active and had sub 0. TargetNode is
        // set before each control call, so control 1 (as in StopEmulation) is issued while it
        // names the previous panel and 0 once it names the new one.
        if (otherPanel && m_state.PreviousPanel != 0 && m_state.PreviousSub == 0 && m_state.EmulationActive) {
            // Switch panels: the previous one is told to stop first.
            LCDDisplay->Clear();
            m_session.TargetNode = PanelNodeNumber(m_state.PreviousPanel, m_state.PreviousSub);
            if (m_hooks.SendDisplayControl)
                m_hooks.SendDisplayControl(1);
            m_session.TargetNode = PanelNodeNumber(panel, sub);
            m_session.AbortFlag = false;
            m_state.EmulationActive = false;
            if (m_hooks.SendDisplayControl)
                m_hooks.SendDisplayControl(0);
        } else {
            m_session.TargetNode = PanelNodeNumber(panel, sub);
            m_session.AbortFlag = false;
            if (m_hooks.SendDisplayControl)
                m_hooks.SendDisplayControl(0);
        }
        // The selection is remembered even when it is the same panel, so the next start can
        // compare against it.
        m_state.PreviousPanel = panel;
        m_state.PreviousSub = sub;
        m_state.GraphicsMode = false;
    }
    // Focus returns to Memo1 in both branches, including after the error message.
    Memo1->setFocus();
}

void EmulationPage::StopEmulation()
{
    // Unlike its click handler, this does not check the link itself. The hook is optional, and the
    // page state is reset either way.
    if (m_hooks.SendDisplayControl)
        m_hooks.SendDisplayControl(1);
    m_state.EmulationActive = false;
    ResetLeds();
    LCDDisplay->Clear();
}

void EmulationPage::ButtonStopEmulationClick()
{
    if (linkOpen())
        StopEmulation();
}

void EmulationPage::KeyBoardButtonClick()
{
    Memo1->setFocus();
}

// ---------------------------------------------------------------------------
// Keys

void EmulationPage::SendPanelKey(quint8 code)
{
    // The key is dropped silently when the link is closed or no SendKey hook is set.
    if (linkOpen() && m_hooks.SendKey)
        m_hooks.SendKey(code);
}

void EmulationPage::memoTyped(const QString &typed)
{
    // Each typed character may give one or more codes, sent in order. Delete gives none.
    for (const quint8 code : emulation::typedKeyCodes(typed))
        SendPanelKey(code);
}

void EmulationPage::memoReleased(int virtualKey)
{
    for (const quint8 code : emulation::memoReleaseKeyCodes(virtualKey))
        SendPanelKey(code);
}

void EmulationPage::alphanumericReleased(int virtualKey)
{
    // Each release may send several codes; for example, Left sends 37 and then 8.
    for (const quint8 code : emulation::alphanumericReleaseKeyCodes(virtualKey))
        SendPanelKey(code);
}

// ---------------------------------------------------------------------------
// LEDs

void EmulationPage::UpdateLeds()
{
    // LED states are payload bytes 14..45 of the record in ReceiveBuffer
    // (the LED state record and the alarm report carry them alike).
    const RecordReader record = RecordReader::receive(m_session);
    for (const emulation::LedEntry &entry : emulation::ledTable()) {
        auto *led = findChild<LedShape *>(QLatin1String(entry.name));
        if (!led)
            continue;
        led->setBrushColor(entry.payloadByte < 0 ? emulation::ledGrey()
                                                 : emulation::ledColour(entry.table, record.p(entry.payloadByte)));
        // PROC. RUN. blinks from now on. A running timer is left alone:
        // starting it again would restart its second, and with records
        // coming more often than that it would never tick.
        if (led == LED7 && m_procRunTimer && !m_procRunTimer->isActive())
            m_procRunTimer->start();
    }
}

void EmulationPage::ResetLeds()
{
    // The PROC. RUN. timer that UpdateLeds starts is stopped before the LEDs turn white, so the
    // next update starts it again.
    if (m_procRunTimer)
        m_procRunTimer->stop();
    for (LedShape *led : leds()) {
        if (led)
            led->setBrushColor(emulation::ledWhite());
    }
}

// ---------------------------------------------------------------------------
// Display stream host

void EmulationPage::setStatusBar(const QString &text)
{
    // Forwards to the hook and does nothing without one.
    if (m_hooks.setStatusBar)
        m_hooks.setStatusBar(text);
}

void EmulationPage::beep()
{
    platform::beep();
}

// ---------------------------------------------------------------------------
// Print screen

void EmulationPage::PrintScreen()
{
    if (!linkOpen())
        return;
    try {
        // With a print-dialog hook, printing happens only on acceptance and with a printer.
        // Cancelling still returns without offering a file.
        QPrintDialog *dialog = m_hooks.printDialog ? m_hooks.printDialog() : nullptr;
        if (dialog) {
            if (platform::execForm(dialog) == QDialog::Accepted && dialog->printer())
                LCDDisplay->PrintScreen(*dialog->printer());
            return;
        }
        // No printer installed: the screen goes to a PDF or text file.
        platform::FileRequest request;
        request.kind = platform::FileDialogKind::Save;
        request.title = tr("Print Screen");
        request.filter = tr("PDF files (*.pdf);;Text files (*.txt)");
        request.defaultSuffix = QStringLiteral("pdf");
        // A cancelled request (no value) or an empty path writes nothing. Otherwise the LCD
        // content goes to the chosen file.
        const std::optional<QString> path = platform::askFile(window(), request);
        if (path && !path->isEmpty())
            LCDDisplay->PrintScreenToFile(*path);
    } catch (const std::exception &e) {
        // Any std::exception raised while printing becomes an error message. what() is decoded as
        // local 8-bit text.
        platform::showMessage(window(), platform::MessageType::Error, QString::fromLocal8Bit(e.what()));
    }
}
