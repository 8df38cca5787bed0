/*
 * Creates each window through create(), which records it in m_windows in creation order. It then
 * gives the main window its dialogs and binds the connect, dial-back, access code, delete and
 * scope windows to the main window's session, link and address book. The destructor first empties
 * the scope callbacks and then deletes the windows newest first, so the main window, created
 * first, goes last.
 */
#include "Forms.h"

#include "AddressPage.h"
#include "Connect.h"
#include "Delsite.h"
#include "Dialback.h"
#include "FRMessage.h"
#include "MainLinkView.h"
#include "PBigPrint.h"
#include "PDataScope.h"
#include "PMain.h"
#include "PPrint.h"
#include "Pabout.h"
#include "Password.h"
#include "SessionControl.h"
#include "SettingsPage.h"

template<typename W, typename... Args>
W *Forms::create(Args &&...args)
{
    // Created with no parent, so m_windows is the only record of the window and the destructor is
    // what deletes it.
    auto *w = new W(std::forward<Args>(args)...);
    m_windows.append(w);
    return w;
}

Forms::Forms(KxLinkApi *api)
{
    // The main window must come first: the about window takes its ProgramDirectory, and the
    // reverse deletion order then removes it last.
    Form1 = create<TForm1>(api);
    DlgConnect = create<TDlgConnect>();
    dlgDelete = create<TdlgDelete>();
    DlgDialBack = create<TDlgDialBack>();
    AboutForm = create<TAboutForm>(Form1->ProgramDirectory);
    PasswordDlg = create<TPasswordDlg>();
    DataScopeForm = create<TDataScopeForm>();
    PPrintForm = create<TPPrintForm>();
    PBigPrintForm = create<TPBigPrintForm>();
    RMessage = create<TRMessage>();

    Form1->AboutForm = AboutForm;
    Form1->DataScopeForm = DataScopeForm;
    // This runs only after DataScopeForm exists, because the callbacks capture its pointer.
    connectDataScope();
    Form1->DlgConnect = DlgConnect;
    Form1->DlgDialBack = DlgDialBack;
    Form1->PasswordDlg = PasswordDlg;
    Form1->dlgDelete = dlgDelete;
    Form1->RMessage = RMessage;
    Form1->PPrintForm = PPrintForm;
    Form1->PBigPrintForm = PBigPrintForm;
    connectSiteDialogs();
}

void Forms::connectSiteDialogs()
{
    TForm1 *form = Form1;
    ConnectLink link;
    link.session = &form->Session;
    link.view = &form->linkView();
    link.api = &form->linkApi();
    link.control = &form->sessionControl();
    link.currentSite = &form->AddressView->CurrentSite;
    link.programDirectory = form->ProgramDirectory;
    // Both lambdas read the settings at each call, so a dial uses the working strings current at
    // that moment, not the ones present at start.
    link.dialString = [form] { return form->SettingsView->workingStrings().DialStr; };
    link.dialPrefix = [form] { return form->SettingsView->workingStrings().DialPrefix; };
    DlgConnect->setLink(std::move(link));
    DlgDialBack->setLink(&form->linkView(), &form->linkApi());
    PasswordDlg->setSession(&form->Session);
    dlgDelete->setAddressPage(form->AddressView);
    dlgDelete->setResetDataViews([form] { form->sessionControl().ResetDataViews(); });
}

void Forms::connectDataScope()
{
    MainLinkView &view = Form1->linkView();
    TDataScopeForm *scope = DataScopeForm;
    // The raw scope pointer stays in these lambdas until the destructor clears them.
    view.scopePaused = [scope] { return scope->ScopePaused; };
    view.scopeReceived = [scope](int count, const QByteArray &bytes) { scope->TraceReceived(count, bytes); };
    view.scopeSent = [scope](int count, const QByteArray &bytes) { scope->TraceSent(count, bytes); };
}

Forms::~Forms()
{
    // The scope goes before the main window: no frame may reach it then.
    MainLinkView &view = Form1->linkView();
    view.scopePaused = nullptr;
    view.scopeReceived = nullptr;
    view.scopeSent = nullptr;
    // The main window goes last: it unbinds the library.
    while (!m_windows.isEmpty())
        delete m_windows.takeLast();
}
