/*
 * Deletes a site's data from the program directory (its history files, its address book section
 * and its folder) behind a confirmation dialog. isOwnSiteFolder guards both file steps, so
 * deleteSiteFiles and removeSiteFolder act only on a folder that is not a link and sits directly
 * in the program directory. TdlgDelete's OK button runs deleteSelectedSite. It asks again, checks
 * that the selection is the site shown on the page, closes open views, deletes the files, erases
 * the section and then removes the folder. The files must go first, since rmdir removes only an
 * empty directory.
 */
#include "Delsite.h"

#include "Address.h"
#include "AddressPage.h"
#include "CodePage1252.h"
#include "DialogButtons.h"
#include "DialogSeam.h"
#include "IniFile.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

// Allows a plain name that is not a link and is either absent or a directory whose canonical
// parent is the canonical program directory. An absent folder counts as allowed because nothing
// there would be touched.
bool isOwnSiteFolder(const QString &programDirectory, const QByteArray &siteName)
{
    const QString name = platform::fromCp1252(siteName);
    if (!isPlainFolderName(name))
        return false;
    const QFileInfo folder(QDir(programDirectory).filePath(name));
    // A link would lead the deletion out of the program directory.
    if (folder.isSymLink())
        return false;
    if (!folder.exists())
        return true;
    if (!folder.isDir())
        return false;
    // Both sides are canonical, so a program directory given through a link or with ".." still
    // compares equal, and the folder must sit directly inside it.
    return QFileInfo(folder.canonicalFilePath()).dir().canonicalPath()
        == QFileInfo(programDirectory).canonicalFilePath();
}

SiteFolderDeletion deleteSiteFiles(const QString &programDirectory, const QByteArray &siteName)
{
    SiteFolderDeletion result;
    // On a refused name the function returns before touching any file.
    result.safe = isOwnSiteFolder(programDirectory, siteName);
    if (!result.safe)
        return result;
    const QDir folder(siteFolderPath(programDirectory, siteName));
    // A missing folder is reported as safe with no file removed by this call.
    if (!folder.exists())
        return result;
    // Plain files only, read-only ones included: no hidden or special
    // files, no links, no subfolders.
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        // A file that cannot be removed is skipped and not counted. The folder then stays
        // non-empty and the later rmdir fails.
        if (QFile::remove(file.absoluteFilePath()))
            ++result.filesDeleted;
    }
    return result;
}

bool removeSiteFolder(const QString &programDirectory, const QByteArray &siteName)
{
    if (!isOwnSiteFolder(programDirectory, siteName))
        return false;
    // rmdir removes only an empty directory, so this fails while any file, hidden ones included,
    // is left inside.
    return QDir(programDirectory).rmdir(platform::fromCp1252(siteName));
}

TdlgDelete::TdlgDelete(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgDelete"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto *layout = new QVBoxLayout(this);
    m_question = new QLabel(this);
    layout->addWidget(m_question);
    addOkCancelRow(this, layout, OKBtn, CancelBtn);

    connect(OKBtn, &QPushButton::clicked, this, &TdlgDelete::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Sets every text once; changeEvent repeats this on each language change.
    retranslateUi();
}

void TdlgDelete::retranslateUi()
{
    setWindowTitle(tr("Delete site information:"));
    m_question->setText(tr("Are you sure?"));
    OKBtn->setText(tr("&OK"));
    CancelBtn->setText(tr("&Cancel"));
}

void TdlgDelete::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TdlgDelete::OKBtnClick()
{
    try {
        deleteSelectedSite();
    } catch (const std::exception &e) {
        // Any other error ends the deletion, shown as the program's default
        // error handler shows it.
        platform::showMessage(this, platform::MessageType::Error, QString::fromLocal8Bit(e.what()));
    }
    // The dialog closes whether the deletion finished, was declined or failed.
    accept();
}

void TdlgDelete::deleteSelectedSite()
{
    using platform::showMessage;
    QWidget *parent = this;
    const int answer = showMessage(parent, platform::MessageType::Information,
                                   tr("This site contains historical data") + QStringLiteral(". ")
                                       + tr("Are you sure you want to delete ") + QStringLiteral("?"),
                                   platform::ButtonYes | platform::ButtonNo);
    // Anything but Yes, or no page attached, ends here before anything is deleted.
    if (answer != platform::ButtonYes || !m_page)
        return;
    QListWidgetItem *selected = m_page->ListBoxAddresses->currentItem();
    // A current item may exist with nothing selected, so both conditions are required.
    if (!selected || !selected->isSelected())
        return;
    // The folder is the selected site's, the section the shown site's: a
    // deletion acts on one site only.
    if (!m_page->selectionIsShownSite()) {
        showMessage(parent, platform::MessageType::Information, AddressPage::deleteRefusedText());
        return;
    }

    const QString programDirectory = m_page->programDirectory();
    // The record is looked up by the list text, but its SiteName, not that text, names the folder
    // used below.
    const SiteRecord site = ReadSiteRecord(programDirectory, platform::toCp1252(selected->text()));

    // No file of the folder may be held open.
    if (m_resetDataViews)
        m_resetDataViews();

    // The result is not checked; a refused or partly emptied folder shows up when removeSiteFolder
    // fails below.
    deleteSiteFiles(programDirectory, site.SiteName);

    try {
        platform::IniFile book(addressBookPath(programDirectory));
        // The section is named by the page's edit field; the selectionIsShownSite check above ties
        // it to the selected site.
        book.eraseSection(platform::toCp1252(m_page->EditAddInfo->text()));
    } catch (const platform::IniError &e) {
        showMessage(parent, platform::MessageType::Information,
                    tr("Exception: ") + QString::fromLocal8Bit(e.what()), platform::ButtonOk | platform::ButtonRetry);
    }
    // Runs whether or not the section could be erased.
    m_page->returnToBrowsing();

    if (!removeSiteFolder(programDirectory, site.SiteName))
        showMessage(parent, platform::MessageType::Information,
                    tr("It was not possible to locate and delete the linked folder"));
}
