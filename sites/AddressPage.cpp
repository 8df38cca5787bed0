/*
 * Shows the site address book as a Qt page: a site list on the left, and a site information group
 * whose field values go to and from ReadSiteRecord and WriteSiteRecord. The page state (browsing,
 * adding or editing) is not stored separately but read from which widgets are visible. Adding
 * validates the typed entry, makes the site folder, an empty first log file, the book section and
 * the panel table in that order. Choosing a site in the list reads its record and opens its panel
 * table in Table1. That table's model and selection are shared with any grids given through
 * setSitePanelGrids, with edits held until storePanelEdit submits them. m_openedSection,
 * m_insertedRow and m_restoringRow carry the shown site, the unsaved new row and the flag for
 * program-made row moves between the handlers; the optional m_hooks are called only when set.
 */
#include "AddressPage.h"

#include "CodePage1252.h"
#include "DialogSeam.h"
#include "IniFile.h"
#include "LinkSession.h"
#include "YesNoButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlTableModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using platform::MessageType;

namespace {

// The page's texts belong to the main window's form.
const char kContext[] = "TForm1";
// All texts are looked up in the main window's context, so the page follows the same translation
// catalogue as the rest of the program.
QString tr1(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}


// Creates the widget with the given constructor arguments and sets its object name. It has no
// parent until a layout places it on the page.
template<typename W, typename... Args>
W *named(const char *objectName, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)...);
    w->setObjectName(QLatin1String(objectName));
    return w;
}

// Blanks around a modem ID or a directory name are not part of it: the
// address book does not keep them around a section name, nor "SiteName"
// around its value.
QByteArray trimBlanks(const QByteArray &text)
{
    // Only spaces and tabs are trimmed, for example " \tA1 " gives "A1"; line breaks and other
    // characters stay, for isValidModemId to judge.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin) == ' ' || text.at(begin) == '\t'))
        ++begin;
    while (end > begin && (text.at(end - 1) == ' ' || text.at(end - 1) == '\t'))
        --end;
    return text.mid(begin, end - begin);
}

// What the operator may type into the address and telephone fields. A
// stored value keeps its file capacity (50 and 40 characters): the field
// takes it whole and lets it be edited, never longer than that.
constexpr int SiteAddressTypingLimit = 49;
constexpr int SiteTelephoneTypingLimit = 25;

// The limit becomes the larger of the typing limit and the stored length, so a stored 50-character
// address with limit 49 gets 50 and setText does not cut it.
void showStoredText(QLineEdit *edit, const QByteArray &value, int typingLimit)
{
    const QString text = platform::fromCp1252(value);
    edit->setMaxLength(std::max<int>(typingLimit, text.size()));
    edit->setText(text);
}

// The limit is reset after clearing, so a longer limit left by a stored value does not carry over
// to a new entry.
void clearTyped(QLineEdit *edit, int typingLimit)
{
    edit->clear();
    edit->setMaxLength(typingLimit);
}

// The site list: moving its selection with the keyboard chooses a site as a
// click does; selections made by the program choose nothing.
class SiteListBox : public QListWidget
{
public:
    // Run after an operator move that ends on a selected item; set by build to open the site.
    std::function<void()> chosen;

    SiteListBox()
    {
        // Only records the move while an operator move is in progress; an item that is current but
        // not selected does not count as chosen.
        connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *current) {
            if (m_byOperator)
                m_chosen = current && current->isSelected();
        });
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Key presses are wrapped so that keyboard moves through the list open the site as a click
        // would.
        operatorMove([&] { QListWidget::keyPressEvent(event); });
    }

    // Dragging over the list moves the selection without a click.
    void mouseMoveEvent(QMouseEvent *event) override
    {
        operatorMove([&] { QListWidget::mouseMoveEvent(event); });
    }

private:
    // The choice is reported once the list has finished the move, so that
    // what the choice does (or a refusal that selects the former item
    // again) is not taken for the operator's move.
    void operatorMove(const std::function<void()> &move)
    {
        // Cleared first so that a choice left from an earlier move is not reported again.
        m_chosen = false;
        {
            // The rollback puts m_byOperator back to false when the block ends, so anything
            // chosen() does to the selection is taken as the program's.
            const QScopedValueRollback guard(m_byOperator, true);
            move();
        }
        if (m_chosen && chosen) {
            m_chosen = false;
            chosen();
        }
    }

    bool m_byOperator = false;
    bool m_chosen = false;
};

} // namespace

// Starts with the site information group hidden, which state() reads as Browsing.
AddressPage::AddressPage(const QString &programDirectory, const LinkSession &session, QWidget *parent)
    : QWidget(parent), m_programDirectory(programDirectory), m_session(session)
{
    setObjectName(QStringLiteral("AddressPage"));
    build();
    GroupBoxSiteInfo->hide();
}

AddressPage::~AddressPage()
{
    // The views go before the table's model does.
    DBGrid1->setModel(nullptr);
    // Grids registered through setSitePanelGrids may already have been destroyed; their QPointer
    // is then null and they are skipped.
    for (const QPointer<QTableView> &grid : std::as_const(m_otherGrids)) {
        if (grid)
            grid->setModel(nullptr);
    }
}

// ---------------------------------------------------------------------------
// Texts

void AddressPage::applyTexts()
{
    // The open panel table is reselected so the grid shows its rows again after the texts are
    // applied.
    m_texts.apply();
    if (Table1.isOpen())
        Table1.model()->select();
}

// A language change applies the page's texts again before the base class handles the event.
void AddressPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------
// Construction

void AddressPage::build()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);

    auto *left = new QVBoxLayout;
    auto *siteList = named<SiteListBox>("ListBoxAddresses");
    // Keyboard and drag moves reach ListBoxAddressesClick through this callback; mouse clicks
    // reach it through the itemClicked connection below.
    siteList->chosen = [this] { ListBoxAddressesClick(); };
    ListBoxAddresses = siteList;
    // Sorted by refillSiteList, in the one order of the program's lists.
    ListBoxAddresses->setSortingEnabled(false);
    ListBoxAddresses->setMinimumWidth(200);
    ListBoxAddresses->setMaximumWidth(280);
    left->addWidget(ListBoxAddresses, 1);
    ButtonAddressAdd = named<QPushButton>("ButtonAddressAdd");
    m_texts.add(ButtonAddressAdd, QT_TRANSLATE_NOOP("TForm1", "&Add"));
    left->addWidget(ButtonAddressAdd);
    layout->addLayout(left);

    GroupBoxSiteInfo = named<QGroupBox>("GroupBoxSiteInfo");
    m_texts.add(GroupBoxSiteInfo, QT_TRANSLATE_NOOP("TForm1", "SITE INFORMATION"), platform::FormTexts::Title);
    auto *info = new QVBoxLayout(GroupBoxSiteInfo);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    EditAddInfo = named<QLineEdit>("EditAddInfo");
    // The modem ID field takes exactly the book's capacity of 31 characters, and the directory
    // field its 20.
    EditAddInfo->setMaxLength(address::ModemIdCapacity);
    EditSiteName = named<QLineEdit>("EditSiteName");
    EditSiteName->setMaxLength(address::SiteNameCapacity);
    EditSiteAddress = named<QLineEdit>("EditSiteAddress");
    EditSiteAddress->setMaxLength(SiteAddressTypingLimit);
    EditSiteTelephoneNumber = named<QLineEdit>("EditSiteTelephoneNumber");
    EditSiteTelephoneNumber->setMaxLength(SiteTelephoneTypingLimit);
    ComboBoxMode = named<QComboBox>("ComboBoxMode");
    // Only the first three mode texts are offered; "Global panels" can be read from a record but
    // not chosen here.
    for (int i = 0; i < address::ModeListItems; ++i)
        ComboBoxMode->addItem(QString::fromLatin1(address::modeTexts().at(i)));
    OwnIDComboBox = named<QComboBox>("OwnIDComboBox");
    // The own ID can also be typed. The text is converted with toInt32 when it is used, so a value
    // outside the list is accepted if it is a whole number.
    OwnIDComboBox->setEditable(true);
    OwnIDComboBox->setInsertPolicy(QComboBox::NoInsert);
    for (int id = 1; id <= 31; ++id)
        OwnIDComboBox->addItem(QString::number(id));

    fields->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Site Modem ID:")), 0, 0);
    fields->addWidget(EditAddInfo, 0, 1);
    fields->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Site Directory:")), 0, 2);
    fields->addWidget(EditSiteName, 0, 3);
    fields->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Site Address:")), 1, 0);
    fields->addWidget(EditSiteAddress, 1, 1, 1, 3);
    fields->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Site Modem Number:")), 2, 0);
    fields->addWidget(EditSiteTelephoneNumber, 2, 1);
    fields->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Network Configuration:")), 3, 0);
    fields->addWidget(ComboBoxMode, 3, 1);
    fields->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Own Node ID:")), 3, 2);
    fields->addWidget(OwnIDComboBox, 3, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    info->addLayout(fields);

    auto *logRow = new QHBoxLayout;
    logRow->addWidget(m_texts.label(QT_TRANSLATE_NOOP("TForm1", "Log to file:")));
    // Each entry holds the address of the page member to fill, so the loop sets BitBtnLTFAction
    // and the other buttons directly.
    struct Flag { YesNoButton **button; const char *name; const char *caption; };
    const Flag flags[] = {
        {&BitBtnLTFAction, "BitBtnLTFAction", QT_TRANSLATE_NOOP("TForm1", "Action")},
        {&BitBtnLTFFire, "BitBtnLTFFire", QT_TRANSLATE_NOOP("TForm1", "Fire")},
        {&BitBtnLTFFault, "BitBtnLTFFault", QT_TRANSLATE_NOOP("TForm1", "Fault")},
        {&BitBtnLTFCond, "BitBtnLTFCond", QT_TRANSLATE_NOOP("TForm1", "Condition")},
    };
    for (const Flag &f : flags) {
        *f.button = named<YesNoButton>(f.name);
        auto *column = new QVBoxLayout;
        QLabel *caption = m_texts.label(f.caption);
        caption->setAlignment(Qt::AlignHCenter);
        column->addWidget(caption);
        column->addWidget(*f.button);
        logRow->addLayout(column);
    }
    logRow->addStretch(1);
    info->addLayout(logRow);

    auto *buttons = new QHBoxLayout;
    ButtonSiteInfoOK = named<QPushButton>("ButtonSiteInfoOK");
    m_texts.add(ButtonSiteInfoOK, QT_TRANSLATE_NOOP("TForm1", "&OK to ADD"));
    ButtonAddressChange = named<QPushButton>("ButtonAddressChange");
    m_texts.add(ButtonAddressChange, QT_TRANSLATE_NOOP("TForm1", "Exit Sa&ve"));
    ButtonSiteInfoCancel = named<QPushButton>("ButtonSiteInfoCancel");
    m_texts.add(ButtonSiteInfoCancel, QT_TRANSLATE_NOOP("TForm1", "Exit Ca&ncel"));
    ButtonAddressDelete = named<QPushButton>("ButtonAddressDelete");
    m_texts.add(ButtonAddressDelete, QT_TRANSLATE_NOOP("TForm1", "&Delete Site"));
    for (QPushButton *b : {ButtonSiteInfoOK, ButtonAddressChange, ButtonSiteInfoCancel, ButtonAddressDelete})
        buttons->addWidget(b);
    buttons->addStretch(1);
    info->addLayout(buttons);

    GroupBox10 = named<QGroupBox>("GroupBox10");
    m_texts.add(GroupBox10, QT_TRANSLATE_NOOP("TForm1", "PANELS"), platform::FormTexts::Title);
    auto *panels = new QVBoxLayout(GroupBox10);
    // A plain container widget that holds the six navigator tool buttons in a row.
    DBNavigator1 = named<QWidget>("DBNavigator1");
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(2);
    struct NavButton { QToolButton **button; const char *name; QStyle::StandardPixmap icon; const char *hint; };
    const NavButton navButtons[] = {
        {&NavigatorFirst, "NavigatorFirst", QStyle::SP_MediaSkipBackward, QT_TRANSLATE_NOOP("TForm1", "First record")},
        {&NavigatorPrior, "NavigatorPrior", QStyle::SP_MediaSeekBackward, QT_TRANSLATE_NOOP("TForm1", "Prior record")},
        {&NavigatorNext, "NavigatorNext", QStyle::SP_MediaSeekForward, QT_TRANSLATE_NOOP("TForm1", "Next record")},
        {&NavigatorLast, "NavigatorLast", QStyle::SP_MediaSkipForward, QT_TRANSLATE_NOOP("TForm1", "Last record")},
        {&NavigatorInsert, "NavigatorInsert", QStyle::SP_FileDialogNewFolder, QT_TRANSLATE_NOOP("TForm1", "Insert record")},
        {&NavigatorDelete, "NavigatorDelete", QStyle::SP_TrashIcon, QT_TRANSLATE_NOOP("TForm1", "Delete record")},
    };
    for (const NavButton &b : navButtons) {
        *b.button = named<QToolButton>(b.name);
        (*b.button)->setIcon(style()->standardIcon(b.icon));
        (*b.button)->setAutoRaise(false);
        m_texts.add(*b.button, b.hint, platform::FormTexts::ToolTip);
        nav->addWidget(*b.button);
    }
    NavigatorInsert->setText(QStringLiteral("+"));
    NavigatorDelete->setText(QStringLiteral("-"));
    nav->addStretch(1);
    panels->addWidget(DBNavigator1);

    DBGrid1 = named<QTableView>("DBGrid1");
    QSqlTableModel *model = Table1.model();
    // With manual submit, grid edits stay in the model until storePanelEdit or the delete button
    // calls submitAll.
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    DBGrid1->setModel(model);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 8);
    panels->addWidget(DBGrid1, 1);
    info->addWidget(GroupBox10, 1);

    layout->addWidget(GroupBoxSiteInfo, 1);

    applyTexts();

    connect(ButtonAddressAdd, &QPushButton::clicked, this, &AddressPage::ButtonAddressAddClick);
    connect(ButtonSiteInfoOK, &QPushButton::clicked, this, &AddressPage::ButtonSiteInfoOKClick);
    connect(ListBoxAddresses, &QListWidget::itemClicked, this, &AddressPage::ListBoxAddressesClick);
    connect(ButtonAddressChange, &QPushButton::clicked, this, &AddressPage::ButtonAddressChangeClick);
    connect(ButtonSiteInfoCancel, &QPushButton::clicked, this, &AddressPage::ButtonSiteInfoCancelClick);
    connect(ButtonAddressDelete, &QPushButton::clicked, this, &AddressPage::ButtonAddressDeleteClick);
    // The operator's choice only; a choice made by the program fills nothing.
    connect(ComboBoxMode, &QComboBox::activated, this, &AddressPage::ComboBoxModeChange);
    connect(NavigatorFirst, &QToolButton::clicked, this, &AddressPage::NavigatorFirstClick);
    connect(NavigatorPrior, &QToolButton::clicked, this, &AddressPage::NavigatorPriorClick);
    connect(NavigatorNext, &QToolButton::clicked, this, &AddressPage::NavigatorNextClick);
    connect(NavigatorLast, &QToolButton::clicked, this, &AddressPage::NavigatorLastClick);
    connect(NavigatorInsert, &QToolButton::clicked, this, &AddressPage::NavigatorInsertClick);
    connect(NavigatorDelete, &QToolButton::clicked, this, &AddressPage::NavigatorDeleteClick);
    // The selection model is also shared with the grids given to setSitePanelGrids, so row moves
    // made in those grids arrive here too.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                panelRowChanged(current.row(), previous.row());
            });
}

// Each previous grid is dropped from the list before the new ones are added. Null entries are
// skipped.
void AddressPage::setSitePanelGrids(const QList<QTableView *> &grids)
{
    m_otherGrids.clear();
    for (QTableView *grid : grids) {
        if (!grid)
            continue;
        grid->setModel(Table1.model());
        // One current record for every grid of the panel table: a panel
        // chosen on one page is the panel of the others.
        grid->setSelectionModel(DBGrid1->selectionModel());
        m_otherGrids.append(grid);
    }
}

// The OK button is shown only by ButtonAddressAddClick and hidden by showEditingButtons, so its
// visibility tells adding from editing.
AddressPage::State AddressPage::state() const
{
    if (GroupBoxSiteInfo->isHidden())
        return State::Browsing;
    return ButtonSiteInfoOK->isHidden() ? State::Editing : State::Adding;
}

// ---------------------------------------------------------------------------
// Site list and the panel table

void AddressPage::refillSiteList(bool leaveOutIndexAndDefaults)
{
    // The list is emptied first, so an unreadable book leaves it empty rather than stale.
    ListBoxAddresses->clear();
    QList<QByteArray> sections;
    try {
        sections = SiteList(m_programDirectory);
    } catch (const std::exception &) {
        // An unreadable book shows an empty list.
    }
    // A stable sort by the ini file's name order keeps sections that compare equal in their file
    // order.
    std::stable_sort(sections.begin(), sections.end(), &platform::IniFile::nameLess);
    for (const QByteArray &section : std::as_const(sections)) {
        // The two section names are matched exactly by bytes here, unlike the book's
        // case-insensitive lookup.
        if (leaveOutIndexAndDefaults && (section == address::IndexSection || section == address::DefaultsSection))
            continue;
        ListBoxAddresses->addItem(platform::fromCp1252(section));
    }
}

void AddressPage::returnToBrowsing()
{
    // Hiding the group returns state() to Browsing, and clearing m_openedSection means no site
    // counts as shown.
    GroupBoxSiteInfo->hide();
    m_openedSection.clear();
    refillSiteList(false);
}

bool AddressPage::selectionIsShownSite() const
{
    const QListWidgetItem *selected = ListBoxAddresses->currentItem();
    if (!selected || !selected->isSelected())
        return false;
    // The selected item and the shown modem ID are compared by the book's name rule, so "ab" and
    // "AB" count as the same site.
    return platform::IniFile::sameName(platform::toCp1252(selected->text()), platform::toCp1252(EditAddInfo->text()));
}

void AddressPage::reselectShownSite()
{
    // With no site shown, or the shown site missing from the list, the list is left with no
    // current item and no selection.
    if (!m_openedSection.isEmpty()) {
        for (int row = 0; row < ListBoxAddresses->count(); ++row) {
            QListWidgetItem *item = ListBoxAddresses->item(row);
            if (platform::IniFile::sameName(platform::toCp1252(item->text()), m_openedSection)) {
                // Made by the program, this selection does not go through the operator-move path,
                // so it opens nothing.
                ListBoxAddresses->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
                return;
            }
        }
    }
    ListBoxAddresses->setCurrentRow(-1);
    ListBoxAddresses->clearSelection();
}

void AddressPage::setOtherGridsEnabled(bool enabled)
{
    for (const QPointer<QTableView> &grid : std::as_const(m_otherGrids)) {
        if (grid)
            grid->setEnabled(enabled);
    }
}

void AddressPage::pointTableAt(const QByteArray &siteName)
{
    Table1.setDatabaseName(siteFolderPath(m_programDirectory, siteName));
    Table1.setTableName(address::PanelTableName);
}

// Does nothing while a table is open, so a caller that switches sites must close the old table
// first, as ListBoxAddressesClick does.
void AddressPage::OpenSitePanelTable(const QByteArray &siteName)
{
    if (Table1.isOpen())
        return;
    pointTableAt(siteName);
    Table1.open();
    m_insertedRow = -1;
    setOtherGridsEnabled(true);
}

// Replaces any table in the folder with an empty one and opens it. The other grids keep the
// enabled state they already had.
void AddressPage::CreateSitePanelTable(const QByteArray &siteName)
{
    Table1.close();
    m_insertedRow = -1;
    createSitePanelTable(Table1, m_programDirectory, siteName);
    Table1.open();
}

// The other grids are disabled before the table closes, and any pending inserted row is forgotten.
void AddressPage::closeSitePanelViews()
{
    setOtherGridsEnabled(false);
    Table1.close();
    m_insertedRow = -1;
}

// Rebuilds the own-ID list from 1 to the count of the current mode, keeping the shown text. For
// example, "31/7" at index 2 gives 1 to 7, and no mode choice (-1) gives 1 to 255.
void AddressPage::FillOwnIdChoices()
{
    const QString shown = OwnIDComboBox->currentText();
    const int count = address::ownIdCount(ComboBoxMode->currentIndex());
    QStringList ids;
    ids.reserve(count);
    for (int id = 1; id <= count; ++id)
        ids.append(QString::number(id));
    OwnIDComboBox->clear();
    OwnIDComboBox->addItems(ids);
    // No item is chosen, so the kept text stays even when it lies outside the new range, such as
    // 20 under "31/7".
    OwnIDComboBox->setCurrentIndex(-1);
    OwnIDComboBox->setEditText(shown);
}

// ---------------------------------------------------------------------------
// Handlers

void AddressPage::errorBox(const std::exception &e)
{
    platform::showMessage(this, MessageType::Error, QString::fromLocal8Bit(e.what()));
}

// Only ConversionError is caught and shown; the caller stops when false is returned.
bool AddressPage::readOwnId(qint32 &ownId)
{
    try {
        ownId = toInt32(platform::toCp1252(OwnIDComboBox->currentText()));
        return true;
    } catch (const ConversionError &e) {
        errorBox(e);
        return false;
    }
}

// Hiding the OK button makes state() report Editing from here on.
void AddressPage::showEditingButtons()
{
    ButtonAddressChange->show();
    ButtonAddressDelete->show();
    ButtonSiteInfoCancel->show();
    GroupBox10->show();
    ButtonSiteInfoOK->hide();
}

void AddressPage::ButtonAddressAddClick()
{
    // The book cannot be edited while the link session is online.
    if (m_session.OnLine) {
        platform::showMessage(this, MessageType::Information, tr1(QT_TRANSLATE_NOOP("TForm1", "Cannot edit address book while online")));
        return;
    }
    // Setting the index from code does not emit activated, so the own-ID list is not rebuilt.
    // Index 6 is "7" in every list FillOwnIdChoices builds, since each has at least 7 entries.
    ComboBoxMode->setCurrentIndex(0);
    OwnIDComboBox->setCurrentIndex(6);
    EditAddInfo->setEnabled(true);
    EditSiteName->setEnabled(true);

    refillSiteList(false);
    m_openedSection.clear();
    EditAddInfo->clear();
    EditSiteName->clear();
    clearTyped(EditSiteAddress, SiteAddressTypingLimit);
    clearTyped(EditSiteTelephoneNumber, SiteTelephoneTypingLimit);
    for (YesNoButton *b : {BitBtnLTFAction, BitBtnLTFFire, BitBtnLTFFault, BitBtnLTFCond})
        b->setYes(true);
    GroupBoxSiteInfo->show();
    // The panel table of any shown site is closed, and the PANELS group is hidden below because a
    // new site has no table until OK.
    Table1.close();
    m_insertedRow = -1;
    ButtonAddressChange->hide();
    ButtonAddressDelete->hide();
    ButtonSiteInfoCancel->hide();
    GroupBox10->hide();
    ButtonSiteInfoOK->show();
    EditAddInfo->setFocus();
}

void AddressPage::ButtonSiteInfoOKClick()
{
    // Everything the operator typed is checked before anything is made, so
    // that a refused entry leaves no folder and no file behind.
    const QByteArray modemId = trimBlanks(platform::toCp1252(EditAddInfo->text()));
    // The field is set to the trimmed ID so the operator sees the name the section will carry.
    EditAddInfo->setText(platform::fromCp1252(modemId));
    if (modemId.isEmpty()) {
        platform::showMessage(this, MessageType::Warning, tr1(QT_TRANSLATE_NOOP("TForm1", "You must enter a modem ID")),
                              platform::ButtonYes);
        return;
    }
    if (!isValidModemId(modemId)) {
        platform::showMessage(this, MessageType::Warning,
                              tr1(QT_TRANSLATE_NOOP("TForm1", "A modem ID cannot contain \"]\" or a line break")));
        return;
    }
    try {
        // An existing section is found regardless of letter case. A book that cannot be read
        // refuses the entry rather than risk a duplicate.
        if (platform::IniFile(addressBookPath(m_programDirectory)).sectionExists(modemId)) {
            platform::showMessage(this, MessageType::Warning,
                                  tr1(QT_TRANSLATE_NOOP("TForm1", "A site with this modem ID already exists")));
            return;
        }
    } catch (const std::exception &e) {
        errorBox(e);
        return;
    }
    qint32 ownId = 0;
    // The own ID is checked before the folder is made, in keeping with the check-first order
    // above.
    if (!readOwnId(ownId))
        return;

    // The folder is made under the name that the book gives back.
    const QString siteName = platform::fromCp1252(trimBlanks(platform::toCp1252(EditSiteName->text())));
    // The field shows the trimmed name that the folder and the record will use.
    EditSiteName->setText(siteName);
    const QString folder = QDir(m_programDirectory).filePath(siteName);
    // mkdir fails for a folder that already exists, so the same message covers both an
    // unacceptable name and an existing folder.
    if (!isPlainFolderName(siteName) || !QDir(m_programDirectory).mkdir(siteName)) {
        platform::showMessage(this, MessageType::Warning,
                              tr1(QT_TRANSLATE_NOOP("TForm1", "Cannot create directory")) + QStringLiteral(". ")
                                  + tr1(QT_TRANSLATE_NOOP("TForm1", "A directory with this name already exists")));
        return;
    }

    // From here the page shows the editing buttons and the PANELS group, so state() reports
    // Editing.
    showEditingButtons();

    // The first log file, empty.
    const QString logFile = QDir(folder).filePath(logFileName(QDateTime::currentDateTime()));
    QFile file(logFile);
    if (!file.open(QIODevice::WriteOnly)) {
        platform::showMessage(this, MessageType::Error,
                              tr1(QT_TRANSLATE_NOOP("TForm1", "Cannot create file %1")).arg(QDir::toNativeSeparators(logFile)));
        return;
    }
    file.close();

    // The record is rebuilt from defaults, so nothing from a site shown earlier carries over.
    CurrentSite = SiteRecord();
    CurrentSite.SiteName = platform::toCp1252(siteName);
    CurrentSite.SiteAddress = platform::toCp1252(EditSiteAddress->text());
    CurrentSite.SiteTelephone = platform::toCp1252(EditSiteTelephoneNumber->text());
    CurrentSite.ModemId = modemId;
    // The full log path is stored with the platform's native separators.
    CurrentSite.CurrentFile = platform::toCp1252(QDir::toNativeSeparators(logFile));
    CurrentSite.Mode = platform::toCp1252(ComboBoxMode->currentText());
    CurrentSite.NoOfAlarms = 0;
    CurrentSite.OwnID = ownId;
    CurrentSite.Dummy = 0;
    CurrentSite.Action = BitBtnLTFAction->flag();
    CurrentSite.Fire = BitBtnLTFFire->flag();
    CurrentSite.Fault = BitBtnLTFFault->flag();
    CurrentSite.Cond = BitBtnLTFCond->flag();
    CurrentSite.cutToCapacity();

    try {
        WriteSiteRecord(m_programDirectory, modemId, CurrentSite);
    } catch (const std::exception &e) {
        errorBox(e);
        return;
    }
    // The new section counts as shown only after it has been written.
    m_openedSection = modemId;

    refillSiteList(false);
    // The other grids stay disabled, since CreateSitePanelTable does not enable them.
    setOtherGridsEnabled(false);
    try {
        CreateSitePanelTable(CurrentSite.SiteName);
    } catch (const std::exception &e) {
        errorBox(e);
    }
}

void AddressPage::ListBoxAddressesClick()
{
    // Online, the click is refused and the list goes back to the site shown, with no record read.
    if (m_session.OnLine) {
        platform::showMessage(this, MessageType::Information, tr1(QT_TRANSLATE_NOOP("TForm1", "Cannot edit address book while online")));
        // The selection stays with the site shown.
        reselectShownSite();
        return;
    }
    QListWidgetItem *item = ListBoxAddresses->currentItem();
    if (!item)
        return;
    const QByteArray section = platform::toCp1252(item->text());

    // An existing site's modem ID and directory cannot be changed, so the record is always saved
    // under the same section and folder.
    EditAddInfo->setEnabled(false);
    EditSiteName->setEnabled(false);

    if (m_hooks.stopEmulation)
        m_hooks.stopEmulation();
    GroupBoxSiteInfo->show();
    showEditingButtons();

    SiteRecord site;
    try {
        // If the read fails, the error is shown and the group stays visible; the fields and
        // m_openedSection are left as they were.
        site = ReadSiteRecord(m_programDirectory, section);
    } catch (const std::exception &e) {
        errorBox(e);
        return;
    }
    m_openedSection = section;
    EditSiteName->setText(platform::fromCp1252(site.SiteName));
    showStoredText(EditSiteAddress, site.SiteAddress, SiteAddressTypingLimit);
    showStoredText(EditSiteTelephoneNumber, site.SiteTelephone, SiteTelephoneTypingLimit);
    // The shown ID is the record's ModemId, which is the section name cut to 31 bytes.
    EditAddInfo->setText(platform::fromCp1252(site.ModemId));
    const int position = address::modePosition(site.Mode);
    // A configuration the list does not hold leaves the list without a
    // choice; the own-ID list then offers the widest range, 1 to 255.
    ComboBoxMode->setCurrentIndex(position < ComboBoxMode->count() ? position : -1);
    // The own-ID list follows the mode just set, as an operator choice would.
    FillOwnIdChoices();
    // Only IDs from 1 to 31 are shown; for example, a stored 100 or 0 leaves the field blank.
    OwnIDComboBox->setCurrentIndex(-1);
    OwnIDComboBox->setEditText(site.OwnID >= 1 && site.OwnID <= 31 ? QString::number(site.OwnID) : QString());
    BitBtnLTFAction->setFlag(site.Action);
    BitBtnLTFFire->setFlag(site.Fire);
    BitBtnLTFFault->setFlag(site.Fault);
    BitBtnLTFCond->setFlag(site.Cond);

    // Other data views are reset through the optional hook before the tables are switched.
    if (m_hooks.resetDataViews)
        m_hooks.resetDataViews();
    // The table of the site shown before must not stay open under this one.
    closeSitePanelViews();
    try {
        OpenSitePanelTable(site.SiteName);
    } catch (const std::exception &e) {
        errorBox(e);
    }
}

void AddressPage::ButtonAddressChangeClick()
{
    // The ID comes from the field, which is disabled while editing, so it is the section that was
    // opened.
    const QByteArray modemId = platform::toCp1252(EditAddInfo->text());
    try {
        // Read first, so that CurrentFile and NoOfAlarms keep their stored values.
        SiteRecord site = ReadSiteRecord(m_programDirectory, modemId);
        site.SiteName = platform::toCp1252(EditSiteName->text());
        site.SiteAddress = platform::toCp1252(EditSiteAddress->text());
        site.SiteTelephone = platform::toCp1252(EditSiteTelephoneNumber->text());
        site.ModemId = modemId;
        // A configuration that the list cannot show ("Global panels") stays
        // as stored.
        if (ComboBoxMode->currentIndex() >= 0)
            site.Mode = platform::toCp1252(ComboBoxMode->currentText());
        site.Dummy = 0;
        // A typed own ID that is not a whole number throws here, is shown by the catch below, and
        // nothing is written.
        site.OwnID = toInt32(platform::toCp1252(OwnIDComboBox->currentText()));
        site.Action = BitBtnLTFAction->flag();
        site.Fire = BitBtnLTFFire->flag();
        site.Fault = BitBtnLTFFault->flag();
        site.Cond = BitBtnLTFCond->flag();
        site.cutToCapacity();
        WriteSiteRecord(m_programDirectory, modemId, site);
    } catch (const std::exception &e) {
        errorBox(e);
        return;
    }

    // A panel row that cannot be stored keeps the site in editing, so that
    // the operator can correct it instead of losing it.
    if (!storePanelEdit())
        return;
    // The panel table is closed only after its edits are stored, then the page returns to
    // browsing.
    closeSitePanelViews();
    returnToBrowsing();
}

void AddressPage::ButtonSiteInfoCancelClick()
{
    // Returns to browsing without writing the record.
    returnToBrowsing();
}

void AddressPage::ButtonAddressDeleteClick()
{
    // Without a selected list item there is no site folder to delete.
    if (!ListBoxAddresses->currentItem() || !ListBoxAddresses->currentItem()->isSelected()) {
        platform::showMessage(this, MessageType::Information, tr1(QT_TRANSLATE_NOOP("TForm1", "Please select a Site first")));
        return;
    }
    // A deletion removes the folder of the selected site and the section of
    // the site shown: both must be the one site.
    if (!selectionIsShownSite()) {
        platform::showMessage(this, MessageType::Information, deleteRefusedText());
        return;
    }
    // The deletion itself is left to the hook; without one the button does nothing more.
    if (m_hooks.execDeleteDialog)
        m_hooks.execDeleteDialog();
}

QString AddressPage::deleteRefusedText()
{
    return tr1(QT_TRANSLATE_NOOP("TForm1",
                                 "The site selected in the list is not the site shown. Open the site to delete it, "
                                 "then press Delete Site again."));
}

void AddressPage::ComboBoxModeChange()
{
    FillOwnIdChoices();
}

// ---------------------------------------------------------------------------
// PANELS grid

bool AddressPage::storePanelEdit()
{
    QSqlTableModel *model = Table1.model();
    // With no open table, or nothing changed, there is nothing to store and the caller may go on.
    if (!Table1.isOpen() || !model->isDirty())
        return true;
    if (m_insertedRow >= 0 && m_insertedRow < model->rowCount()) {
        bool blank = true;
        // The row counts as blank only when every column is null or empty text.
        for (int c = 0; c < model->columnCount(); ++c) {
            const QVariant v = model->data(model->index(m_insertedRow, c), Qt::EditRole);
            if (!v.isNull() && !v.toString().isEmpty())
                blank = false;
        }
        if (blank) {
            // A new row left unchanged is dropped, not stored.
            const QScopedValueRollback guard(m_restoringRow, true);
            // Reverting a row that was never stored removes it from the model.
            model->revertRow(m_insertedRow);
            m_insertedRow = -1;
            return true;
        }
    }
    bool stored = false;
    {
        // Storing reselects the rows; the grid's row changes meanwhile are
        // not the operator's.
        const QScopedValueRollback guard(m_restoringRow, true);
        // If submitAll fails, this one message is shown and the edits stay in the model for
        // correction.
        stored = model->submitAll();
    }
    if (stored) {
        m_insertedRow = -1;
        return true;
    }
    platform::showMessage(this, MessageType::Error, tr1(QT_TRANSLATE_NOOP("TForm1", "Duplicate Node ID")));
    return false;
}

void AddressPage::panelRowChanged(int current, int previous)
{
    // Moves made by the program, moves from no row and repeats of the same row are ignored.
    if (m_restoringRow || previous < 0 || current == previous)
        return;
    QSqlTableModel *model = Table1.model();
    if (!model->isDirty())
        return;
    // Kept before storing, so a failed new row, rather than the row left, is the one made current
    // again.
    const int pendingRow = m_insertedRow;
    if (!storePanelEdit()) {
        // The row that failed stays current, in editing.
        m_restoringRow = true;
        DBGrid1->setCurrentIndex(model->index(pendingRow >= 0 ? pendingRow : previous, 0));
        m_restoringRow = false;
    }
}

void AddressPage::moveToRow(int row)
{
    QSqlTableModel *model = Table1.model();
    if (!Table1.isOpen() || model->rowCount() == 0)
        return;
    // The row is clamped to the table, so with 5 rows -1 gives 0 and 5 gives 4. The column is
    // kept, or 0 when there is none.
    row = std::clamp(row, 0, model->rowCount() - 1);
    const int column = std::max(0, DBGrid1->currentIndex().column());
    DBGrid1->setCurrentIndex(model->index(row, column));
}

void AddressPage::NavigatorFirstClick()
{
    moveToRow(0);
}

void AddressPage::NavigatorPriorClick()
{
    moveToRow(DBGrid1->currentIndex().row() - 1);
}

void AddressPage::NavigatorNextClick()
{
    moveToRow(DBGrid1->currentIndex().row() + 1);
}

void AddressPage::NavigatorLastClick()
{
    moveToRow(Table1.model()->rowCount() - 1);
}

void AddressPage::NavigatorInsertClick()
{
    // Pending edits are stored first; a refused store leaves the grid as it is and inserts
    // nothing.
    if (!Table1.isOpen() || !storePanelEdit())
        return;
    QSqlTableModel *model = Table1.model();
    const int row = std::max(0, DBGrid1->currentIndex().row());
    // The insert and the move onto it are the program's, so panelRowChanged must not try to store
    // them.
    m_restoringRow = true;
    model->insertRow(row);
    m_insertedRow = row;
    DBGrid1->setCurrentIndex(model->index(row, 0));
    m_restoringRow = false;
    // The new row opens for typing in its first column, the panel address.
    DBGrid1->edit(model->index(row, 0));
}

void AddressPage::NavigatorDeleteClick()
{
    QSqlTableModel *model = Table1.model();
    if (!Table1.isOpen())
        return;
    const int row = DBGrid1->currentIndex().row();
    if (row < 0 || row >= model->rowCount())
        return;
    // An inserted row not yet stored is removed without asking.
    if (row == m_insertedRow) {
        // A row not stored yet is only cancelled.
        const QScopedValueRollback guard(m_restoringRow, true);
        model->revertRow(row);
        m_insertedRow = -1;
        return;
    }
    if (!storePanelEdit())
        return;
    // The current row is read again because storing reselects the rows.
    const int target = DBGrid1->currentIndex().row();
    if (target < 0 || target >= model->rowCount())
        return;
    if (platform::showMessage(this, MessageType::Confirmation, tr1(QT_TRANSLATE_NOOP("TForm1", "Delete record?")),
                              platform::ButtonOk | platform::ButtonCancel)
        != platform::ButtonOk)
        return;
    const QScopedValueRollback guard(m_restoringRow, true);
    model->removeRow(target);
    // The removal is submitted at once; if that fails the row is put back and the database's error
    // text is shown.
    if (!model->submitAll()) {
        model->revertRow(target);
        platform::showMessage(this, MessageType::Error, model->lastError().text());
    }
}
