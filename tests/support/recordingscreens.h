#ifndef TESTS_SUPPORT_RECORDINGSCREENS_H
#define TESTS_SUPPORT_RECORDINGSCREENS_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/screenservices.h"

// The screens for tests below the GUI. While it lives it is what
// glb_data.screens() returns: it records every message, status text and piece of
// progress, answers questions from a script and look-ups from its tables.
class RecordingScreens : public ScreenServices
{
public:
    struct Message {
        QString kind; // "information", "warning", "critical" or "question"
        QString key;
        QString title;
        QString text;
        bool offerDontShow = false;
        Over over = Over::Window;
        QStringList buttons; // question captions: yes, no, then extra and accept when given
        bool noByDefault = false;
    };
    struct ProgressRun {
        QString text;
        int minimum = 0;
        int maximum = 0;
        int steps = 0;
        bool ended = false;
    };

    RecordingScreens();
    ~RecordingScreens() override;
    RecordingScreens(const RecordingScreens &) = delete;
    RecordingScreens &operator=(const RecordingScreens &) = delete;

    // "title | text" of every message, in order.
    QStringList messageTexts() const;

    // Recorded.
    QList<Message> messages;
    QStringList statusTexts;
    QList<ProgressRun> progressRuns;
    int clientListRefreshes = 0;
    QList<int> writtenSlots;
    // The reasons of the damages the work met.
    QStringList unreadableReasons;
    // The slot flags of the tube and tip types applied from a cloud session.
    QList<bool> couplerTypeSlots;

    // Scripted answers. Questions take the queued answers in order, then NotShown.
    QList<int> answers;
    bool messagesShown = true;
    int page = PageBlank;
    int gender = 0;
    QString birthDay;
    bool modelSelected = false;
    QHash<int, QString> familyModelTexts;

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

private:
    bool record(const char *kind, const QString &key, const QString &title, const QString &text,
        bool offerDontShow, Over over);
};

#endif
