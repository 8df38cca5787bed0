// The program's set of windows: the order in which they are made, the about
// box, the progress message and the menu commands that show them.

#include "FakeKxLink.h"

#include "DialogSeam.h"
#include "FRMessage.h"
#include "Forms.h"
#include "PMain.h"
#include "PDataScope.h"
#include "Table.h"
#include "Pabout.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <memory>

// Each slot builds its own Forms against m_api, so a window set never outlives the slot that made
// it; init gives every slot fresh folders, a fresh answerer and a fake whose call list starts
// empty.
class TestForms : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestFolders> m_dirs;
    // Stands in for the dialog seam: the slots read forms() for the windows shown modally and
    // messages() for the message boxes shown.
    std::unique_ptr<platform::ScriptedAnswerer> m_answers;
    // Reassigned in init rather than rebuilt, so the recorded calls of one slot never leak into
    // the next.
    FakeKxLink m_api;

private slots:
    void init()
    {
        m_dirs = std::make_unique<TestFolders>();
        // The logo goes in before any Forms is built; without it the main window reports one error
        // box (see aboutBoxWithoutPictureSaysNothingMore), which would upset the slots that count
        // messages.
        QVERIFY(m_dirs->installLogo());
        m_answers = std::make_unique<platform::ScriptedAnswerer>();
        m_api = FakeKxLink();
    }
    void cleanup()
    {
        // Released in the reverse of the order init created them: the answerer first, then the
        // folders.
        m_answers.reset();
        m_dirs.reset();
    }

    void windowsAreCreatedInOrderMainWindowFirst()
    {
        Forms forms(&m_api);
        QStringList classes, names;
        for (QWidget *w : forms.windows()) {
            classes << QString::fromLatin1(w->metaObject()->className());
            names << w->objectName();
        }
        // Both lists must match in full, so adding, dropping or reordering any window of the set
        // fails here; the main window leads.
        QCOMPARE(classes, (QStringList{"TForm1", "TDlgConnect", "TdlgDelete", "TDlgDialBack", "TAboutForm",
                                       "TPasswordDlg", "TDataScopeForm", "TPPrintForm", "TPBigPrintForm",
                                       "TRMessage"}));
        QCOMPARE(names, (QStringList{"Form1", "DlgConnect", "dlgDelete", "DlgDialBack", "AboutForm", "PasswordDlg",
                                     "DataScopeForm", "PPrintForm", "PBigPrintForm", "RMessage"}));
        // Every one a window of its own.
        for (QWidget *w : forms.windows())
            QVERIFY2(w->isWindow(), qPrintable(w->objectName()));

        forms.Form1->show();
        // mid(1) skips the main window, so showing it must leave each of the other nine windows
        // hidden.
        for (QWidget *w : forms.windows().mid(1))
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void theLibraryIsUnboundWhenTheSetGoes()
    {
        {
            // The inner scope destroys the set before the call list is read, so UnloadDll can only
            // come from the destruction.
            Forms forms(&m_api);
            forms.Form1->show();
            forms.Form1->close();
        }
        // CloseComPort comes from the close and UnloadDll only afterwards, so unbinding belongs to
        // the end of the set, not to the close.
        QCOMPARE(m_api.calls, (QStringList{"LoadDll", "CurrentWindow", "CloseComPort", "UnloadDll"}));
    }

    void aboutBox()
    {
        Forms forms(&m_api);
        TAboutForm *about = forms.AboutForm;
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about->Memo1->text(), QStringLiteral("TARVELIN \n"
                                                      "VERSION 11.02\n"
                                                      "\n"
                                                      "Compatible with  \n"
                                                      "Host software version 4.XX, 5.XX,\n"
                                                      "6.XX, 7.XX, 8.XX, 11.XX."));
        QVERIFY(about->Memo1->alignment() & Qt::AlignHCenter);
        QVERIFY(!(about->Memo1->textInteractionFlags() & Qt::TextEditable));
        QCOMPARE(about->Image1->objectName(), QStringLiteral("Image1"));
        // 440 x 160 is the installed logo's own size, so the picture is neither scaled nor cut.
        QCOMPARE(about->Image1->pixmap().size(), QSize(440, 160));

        // Help > About shows it modally, through the dialog seam.
        forms.Form1->About1->trigger();
        // One entry named AboutForm proves the command went through the seam modally rather than
        // through a plain show().
        QCOMPARE(m_answers->forms(), QList<QString>{QStringLiteral("AboutForm")});
    }

    void aboutBoxShowsTheNetworkDirectoryInForce()
    {
        // Loaded with no TABLES.CFG in the settings folder, so the label below must report "none".
        platform::loadTableEngineConfig();
        Forms forms(&m_api);
        TAboutForm *about = forms.AboutForm;
        // The label is read again each time the box is shown, so the box is shown after every
        // reload of the configuration.
        about->show();
        QCOMPARE(about->NetDirLabel->text(), QStringLiteral("Network directory (NET DIR): none"));
        about->hide();

        const QString shared = m_dirs->programFile(QStringLiteral("pdx"));
        // NET DIR sits under the Paradox driver's INIT section; encodeName writes the path in the
        // local 8-bit encoding.
        QVERIFY(writeBytes(m_dirs->settingsFile(QStringLiteral("TABLES.CFG")),
                           "[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=" + QFile::encodeName(shared) + "\n"));
        platform::loadTableEngineConfig();
        about->show();
        QCOMPARE(about->NetDirLabel->text(), QStringLiteral("Network directory (NET DIR): ") + shared);
        about->hide();
        // Removing the file and reloading leaves no network directory behind for later slots.
        QVERIFY(QFile::remove(m_dirs->settingsFile(QStringLiteral("TABLES.CFG"))));
        platform::loadTableEngineConfig();
    }

    void aboutBoxWithoutPictureSaysNothingMore()
    {
        // Undoes the installLogo of init for this slot only.
        QVERIFY(QFile::remove(m_dirs->programFile(QStringLiteral("Logo.BMP"))));
        Forms forms(&m_api);
        // One error box, from the main window.
        QCOMPARE(m_answers->messages().size(), 1);
        QVERIFY(forms.AboutForm->Image1->pixmap().isNull());
    }

    void dataScopeIsShownWithoutModality()
    {
        Forms forms(&m_api);
        forms.Form1->show();
        forms.Form1->DataScope1->trigger();
        QVERIFY(forms.DataScopeForm->isVisible());
        // An empty forms() list means the command never went through the modal seam; the main
        // window stays visible beside it.
        QVERIFY(m_answers->forms().isEmpty());
        QVERIFY(forms.Form1->isVisible());
    }

    void progressMessage()
    {
        Forms forms(&m_api);
        TRMessage *message = forms.RMessage;
        // 129 x 43, unless the face of this machine needs more for the text.
        QCOMPARE(message->size(), QSize(129, 43).expandedTo(message->sizeHint()));
        QVERIFY(message->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(message->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(message->Label1->text(), QStringLiteral("Generating report..."));
        QVERIFY(message->Label1->alignment() & Qt::AlignHCenter);
        QVERIFY(message->Label1->alignment() & Qt::AlignVCenter);
        QCOMPARE(message->Panel1->frameShadow(), QFrame::Sunken);
    }

    void progressMessageHoldsItsText_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << 12 << "Generating report...";
        QTest::newRow("progress") << 12 << "Generating report...\nRetrieving 123 of 201";
        QTest::newRow("large text, progress") << 16 << "Generating report...\nRetrieving 123 of 201";
        // 65535 of 65535 is the longest progress line among the rows, with the largest face.
        QTest::newRow("large text, long progress") << 20 << "Generating report...\nRetrieving 65535 of 65535";
    }

    void progressMessageHoldsItsText()
    {
        // Both lines whole, however large the face: the window grows with
        // its text (at least 129 x 43) and stays centred on the screen.
        QFETCH(int, pixelSize);
        QFETCH(QString, text);
        Forms forms(&m_api);
        TRMessage *message = forms.RMessage;
        QFont font = message->font();
        font.setPixelSize(pixelSize);
        message->setFont(font);
        message->show();
        // The text is set after the window is already visible, so the resize and re-centring must
        // also work on a shown window.
        message->setText(text);

        const QFontMetrics metrics(message->Label1->font());
        // With AlignCenter and no wrapping, the rectangle is as wide as the longer line and as
        // tall as both lines together.
        const QSize needed = metrics.boundingRect(QRect(), Qt::AlignCenter, text).size();
        const QRect room = message->Label1->contentsRect();
        QVERIFY2(room.width() >= needed.width() && room.height() >= needed.height(),
                 qPrintable(QStringLiteral("%1x%2 for %3x%4").arg(room.width()).arg(room.height())
                                .arg(needed.width()).arg(needed.height())));
        // The nesting must hold after the resize: the panel lies inside the window, the label
        // inside the panel's contents.
        QVERIFY(message->rect().contains(message->Panel1->geometry()));
        QVERIFY(message->Panel1->contentsRect().contains(message->Label1->geometry()));
        QVERIFY(message->width() >= 129 && message->height() >= 43);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // A tolerance of 2 pixels covers rounding when the window and the available area differ in
        // size by an odd number.
        QVERIFY((message->frameGeometry().center() - centre).manhattanLength() <= 2);
    }
};

QTEST_MAIN(TestForms)
#include "tst_Forms.moc"
