#pragma once
// The progress message: a small frameless window, always on top and centred
// on the screen, saying that a report is being generated. The retrieval
// shows it while it runs.
//
// It is 129 x 43 pixels, or larger where its text needs more (a second line
// with the progress, a larger font): the window follows its text and stays
// centred.

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;

class TRMessage : public QWidget
{
    Q_OBJECT

public:
    explicit TRMessage(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;

    // The message's text; the window takes the size the text needs.
    void setText(const QString &text);

    // Shows the message once `dialog` is off the screen: at once when it is
    // not shown, else after it has closed (when the operator has answered
    // it). Always on top, the message would otherwise cover the dialog. A
    // hide() before then cancels the showing.
    void showWhenClear(QWidget *dialog);
    bool isShowPending() const { return m_showPending; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centre();
    void showIfClear();

    bool m_showPending = false;
    QPointer<QWidget> m_blocker;
};
