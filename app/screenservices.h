#ifndef APP_SCREENSERVICES_H
#define APP_SCREENSERVICES_H

#include <memory>

#include <QString>
#include <QStringList>

class QProgressBar;
class QStatusBar;

// The pages of the main window's screen stack, in stack order.
enum MainScreenIndex {
    PageBlank,
    PageClient,
    PageAudiogram,
    PageInstrument,
    PagePreFitting,
    PageTuning,
    PageAdviser,
    PageDataLog,
    PageVelion16Log,
    PageCalderLog,
    PageFinalization
};

// One piece of long work as the code below the screens sees it: a step counter
// whose destruction ends the display.
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual void next(int increment = 1) = 0;
};

// Where long work is shown: the window's status bar and the one progress bar
// drawn on it. Both null without a window.
struct ProgressSurface {
    QStatusBar *statusBar = nullptr;
    QProgressBar *display = nullptr;
};

// What the code below the screens asks of the screens and of the main window.
// The main window implements it and registers itself in glb_data; without a
// window glb_data.screens() answers with HeadlessScreens.
class ScreenServices
{
public:
    // Results of the questions; NotShown also stands for a box closed without
    // a button and for a silenced key.
    enum Answer { NotShown = 0, Accepted = 1, Yes = 16384, No = 65536, Extra = 4194304 };
    // Which window a warning belongs to.
    enum class Over { Window, ConfigEditorOnTuningPage };

    virtual ~ScreenServices() = default;

    // Message boxes. The key is the silencing key; false / NotShown: not shown.
    virtual bool information(
        const QString &key, const QString &title, const QString &text, bool offerDontShow)
        = 0;
    virtual bool warning(const QString &key, const QString &title, const QString &text,
        bool offerDontShow, Over over = Over::Window)
        = 0;
    virtual bool critical(
        const QString &key, const QString &title, const QString &text, bool offerDontShow)
        = 0;
    // A Yes/No question; with extraText a third button (Extra), with acceptText
    // also the accepting button (Accepted). withCloseButton false refuses
    // Escape and closing too, so only one of its buttons ends the box (a box
    // with the accepting button never has the close button).
    virtual int question(const QString &key, const QString &title, const QString &text,
        bool offerDontShow, bool withCloseButton, const QString &yesText, const QString &noText,
        const QString &extraText = QString(), const QString &acceptText = QString())
        = 0;
    // A Yes/No question whose Yes cannot be undone: No is the default button,
    // so that Return does not take that step.
    virtual int questionNoByDefault(const QString &key, const QString &title, const QString &text,
        const QString &yesText, const QString &noText)
        = 0;

    // The status bar and its progress display.
    virtual void statusMessage(const QString &text, int durationMs) = 0;
    virtual std::unique_ptr<ProgressSink> progress(const QString &text, int minimum, int maximum)
        = 0;
    virtual ProgressSurface progressSurface() = 0;
    // The page shown (MainScreenIndex).
    virtual int currentPage() = 0;
    // The instrument page comes back once the page being shown has finished
    // showing.
    virtual void returnToInstrumentSelection() = 0;
    // Whether slot 0 fits the left ear, as the window shows the slots.
    virtual bool leftEarFirst() = 0;

    // The client screen.
    virtual void refreshClientList() = 0;
    // The current client's gender code: the NOAH host's client, or the client
    // store's (with manufacturer id 39, the client form's).
    virtual int clientGender() = 0;
    // The current client's birth date as the client screen holds it; empty
    // without one.
    virtual QString clientBirthDay() = 0;
    // The client's name as the window's title shows it; empty without one.
    virtual QString clientName() = 0;

    // The instrument screen. The model library is glb_data's, asked directly.
    virtual bool anyModelSelected() = 0;
    virtual QString familyModelText(int side) = 0;
    // The tube and tip types that a cloud session gave the slot's simulated
    // instrument become the slot's own, with the receiver that fits them.
    virtual void setCouplerTypesKrtSide(bool slot0) = 0;

    // The slot's instrument was written: the finalization screen follows.
    virtual void instrumentWritten(int slot) = 0;

    // Work on the session database met a damaged file; the reason is the
    // user's (FailureReason). The user hears it as at start, once.
    virtual void databaseUnreadable(const QString &reason) = 0;
};

// The answers without a window: messages go to "messages.log" and count as not
// shown, status texts are logged, progress only counts and nothing is
// selected; the ear layout is the stored one.
class HeadlessScreens : public ScreenServices
{
public:
    bool information(
        const QString &key, const QString &title, const QString &text, bool offerDontShow) override;
    bool warning(const QString &key, const QString &title, const QString &text, bool offerDontShow,
        Over over = Over::Window) override;
    bool critical(
        const QString &key, const QString &title, const QString &text, bool offerDontShow) override;
    int question(const QString &key, const QString &title, const QString &text, bool offerDontShow,
        bool withCloseButton, const QString &yesText, const QString &noText,
        const QString &extraText = QString(), const QString &acceptText = QString()) override;
    int questionNoByDefault(const QString &key, const QString &title, const QString &text,
        const QString &yesText, const QString &noText) override;
    void statusMessage(const QString &text, int durationMs) override;
    std::unique_ptr<ProgressSink> progress(const QString &text, int minimum, int maximum) override;
    ProgressSurface progressSurface() override;
    int currentPage() override;
    void returnToInstrumentSelection() override;
    bool leftEarFirst() override;
    void refreshClientList() override;
    int clientGender() override;
    QString clientBirthDay() override;
    QString clientName() override;
    bool anyModelSelected() override;
    QString familyModelText(int side) override;
    void setCouplerTypesKrtSide(bool slot0) override;
    void instrumentWritten(int slot) override;
    void databaseUnreadable(const QString &reason) override;
};

#endif
