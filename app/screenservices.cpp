/*
 * Stands in for the main window so that code below the screens can run without one. Nothing here
 * waits for a user: messages and questions are written to the log and return at once, and requests
 * to change a screen do nothing. Queries get neutral values, except the ear order, which glb_data
 * reads from the configuration.
 */
#include "app/screenservices.h"

#include "app/log.h"
#include "app/quilldata.h"

namespace
{

// Counts the steps of work that no window shows.
class CountingSink : public ProgressSink
{
public:
    void next(int increment) override { steps += increment; }

private:
    int steps = 0;
};

// A line reads like "question [key] title: text"; the buttons a question offers are not logged.
void logMessage(const char *kind, const QString &key, const QString &title, const QString &text)
{
    Log("messages.log", 4) << kind << " [" << key << "] " << title << ": " << text;
}

} // namespace

bool HeadlessScreens::information(
    const QString &key, const QString &title, const QString &text, bool)
{
    logMessage("information", key, title, text);
    return false;
}

bool HeadlessScreens::warning(
    const QString &key, const QString &title, const QString &text, bool, Over)
{
    logMessage("warning", key, title, text);
    return false;
}

bool HeadlessScreens::critical(const QString &key, const QString &title, const QString &text, bool)
{
    logMessage("critical", key, title, text);
    return false;
}

int HeadlessScreens::question(const QString &key, const QString &title, const QString &text, bool,
    bool, const QString &, const QString &, const QString &, const QString &)
{
    logMessage("question", key, title, text);
    return NotShown;
}

int HeadlessScreens::questionNoByDefault(
    const QString &key, const QString &title, const QString &text, const QString &, const QString &)
{
    logMessage("question", key, title, text);
    // NotShown is neither Yes nor No, so a caller must test for Yes before a step that cannot be
    // undone.
    return NotShown;
}

void HeadlessScreens::statusMessage(const QString &text, int)
{
    Log("messages.log", 4) << "status: " << text;
}

std::unique_ptr<ProgressSink> HeadlessScreens::progress(const QString &, int, int)
{
    // Callers get a sink of their own, never null, and can count steps without asking whether a
    // window exists.
    return std::make_unique<CountingSink>();
}

ProgressSurface HeadlessScreens::progressSurface()
{
    return {};
}

int HeadlessScreens::currentPage()
{
    return PageBlank;
}

void HeadlessScreens::returnToInstrumentSelection() { }

bool HeadlessScreens::leftEarFirst()
{
    return glb_data.isLeftEarFirst();
}

void HeadlessScreens::refreshClientList() { }

int HeadlessScreens::clientGender()
{
    return 0;
}

QString HeadlessScreens::clientBirthDay()
{
    return QString();
}

QString HeadlessScreens::clientName()
{
    return QString();
}

bool HeadlessScreens::anyModelSelected()
{
    // With both slots empty, this makes binauralSelectionState give 1.
    return false;
}

QString HeadlessScreens::familyModelText(int)
{
    return QString();
}

void HeadlessScreens::setCouplerTypesKrtSide(bool) { }

void HeadlessScreens::instrumentWritten(int) { }

void HeadlessScreens::databaseUnreadable(const QString &reason)
{
    // Every report is logged, also a repeated one.
    logMessage("warning", "Database unreadable", QString(), reason);
}
