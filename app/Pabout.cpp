/*
 * Builds the About dialog as one column: fixed program text, a logo read from the program
 * directory, a line naming the network directory, and an OK button that accepts. retranslateUi
 * fills the title and both text labels; the constructor calls it once, and changeEvent calls it
 * again on every language change. showEvent reads the network directory again each time the dialog
 * is shown, then centres the dialog on the primary screen.
 */
#include "Pabout.h"

#include "TVConfig.h"

#include <Table.h>

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QDialogButtonBox>
#include <QDir>
#include <QScreen>
#include <QVBoxLayout>

TAboutForm::TAboutForm(const QString &programDirectory, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));

    auto *layout = new QVBoxLayout(this);

    Memo1 = new QLabel(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Plain text format means the content is never read as rich text, and being selectable lets
    // the user copy it.
    Memo1->setTextFormat(Qt::PlainText);
    Memo1->setAlignment(Qt::AlignCenter);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Memo1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    // A missing picture leaves the box without one; the main window has
    // already reported it at start.
    QImageReader reader(tvconfig::programDirectoryFile(programDirectory, tvconfig::LogoFileName));
    // read() returns a null image when the file is missing or cannot be decoded, and the label is
    // then left without a pixmap.
    const QImage image = reader.read();
    if (!image.isNull())
        Image1->setPixmap(QPixmap::fromImage(image));
    // Stretch 1 gives the picture the height the text lines leave.
    layout->addWidget(Image1, 1);

    NetDirLabel = new QLabel(this);
    NetDirLabel->setObjectName(QStringLiteral("NetDirLabel"));
    NetDirLabel->setTextFormat(Qt::PlainText);
    NetDirLabel->setAlignment(Qt::AlignCenter);
    NetDirLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(NetDirLabel);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    // Called once here so every text is in place before the first show.
    retranslateUi();
}

void TAboutForm::retranslateUi()
{
    setWindowTitle(tr("About"));
    Memo1->setText(aboutText());
    NetDirLabel->setText(netDirText());
}

void TAboutForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

QString TAboutForm::aboutText()
{
    const QStringList lines = {
        tr("TARVELIN "),
        tr("VERSION 11.02"),
        QString(),
        tr("Compatible with  "),
        tr("Host software version 4.XX, 5.XX,"),
        tr("6.XX, 7.XX, 8.XX, 11.XX."),
    };
    // Joined with newlines, the empty entry becomes a blank line between the version and the
    // compatibility lines.
    return lines.join(QLatin1Char('\n'));
}

QString TAboutForm::netDirText()
{
    const QString netDir = platform::tableNetDir();
    // An empty network directory shows "none"; otherwise the path is shown with native separators,
    // such as backslashes on Windows.
    if (netDir.isEmpty())
        return tr("Network directory (NET DIR): none");
    return tr("Network directory (NET DIR): %1").arg(QDir::toNativeSeparators(netDir));
}

void TAboutForm::showEvent(QShowEvent *event)
{
    // Read again on every show, so the line shows the value at the time the dialog opens, not at
    // construction.
    NetDirLabel->setText(netDirText());
    QDialog::showEvent(event);
    // Centred on the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Runs after the base showEvent and uses the frame geometry, which includes the window
        // frame, centred on the screen's available area. With no primary screen, the position is
        // left as it was.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
