/*
 * Stands in for the program's screens during a test: what the code under test would show is
 * written to lists, and what it would ask is answered from values the test sets beforehand.
 * Constructing the object registers it with glb_data, and destroying it takes it out again. The
 * message calls go through record(), while progress runs are filled in by a sink handed to the
 * caller. The test then reads the lists.
 */
#include "tests/support/recordingscreens.h"

#include "app/quilldata.h"

namespace
{

// Counts the steps into its run; destruction marks the run ended.
class RecordingSink : public ProgressSink
{
public:
    // The sink keeps the list and an index, not a reference to its run, because a later progress()
    // appends to the list and may move its elements. The list must outlive the sink and keep its
    // order.
    RecordingSink(QList<RecordingScreens::ProgressRun> &runs, int index)
        : runs(runs)
        , index(index)
    {
    }
    ~RecordingSink() override { runs[index].ended = true; }

    void next(int increment) override { runs[index].steps += increment; }

private:
    QList<RecordingScreens::ProgressRun> &runs;
    int index;
};

} // namespace

RecordingScreens::RecordingScreens()
{
    glb_data.setScreens(this);
}

RecordingScreens::~RecordingScreens()
{
    // This sets null, not whatever screens were registered before, so recorders cannot be nested.
    glb_data.setScreens(nullptr);
}

QStringList RecordingScreens::messageTexts() const
{
    QStringList texts;
    for (const Message &message : messages)
        texts << message.title + " | " + message.text;
    return texts;
}

// The result is the test's own setting, the same for each kind of message. Buttons start empty,
// and question() adds them afterwards.
bool RecordingScreens::record(const char *kind, const QString &key, const QString &title,
    const QString &text, bool offerDontShow, Over over)
{
    messages.append({ kind, key, title, text, offerDontShow, over, {} });
    return messagesShown;
}

bool RecordingScreens::information(
    const QString &key, const QString &title, const QString &text, bool offerDontShow)
{
    return record("information", key, title, text, offerDontShow, Over::Window);
}

bool RecordingScreens::warning(
    const QString &key, const QString &title, const QString &text, bool offerDontShow, Over over)
{
    return record("warning", key, title, text, offerDontShow, over);
}

bool RecordingScreens::critical(
    const QString &key, const QString &title, const QString &text, bool offerDontShow)
{
    return record("critical", key, title, text, offerDontShow, Over::Window);
}

// Answers are used up in order, one per question, and once they run out the result is NotShown.
// The yes and no texts are noted even when empty, the other two only when given. The unnamed flag
// is not recorded here.
int RecordingScreens::question(const QString &key, const QString &title, const QString &text,
    bool offerDontShow, bool, const QString &yesText, const QString &noText,
    const QString &extraText, const QString &acceptText)
{
    record("question", key, title, text, offerDontShow, Over::Window);
    QStringList &buttons = messages.last().buttons;
    buttons << yesText << noText;
    if (!extraText.isEmpty())
        buttons << extraText;
    if (!acceptText.isEmpty())
        buttons << acceptText;
    return answers.isEmpty() ? NotShown : answers.takeFirst();
}

int RecordingScreens::questionNoByDefault(const QString &key, const QString &title,
    const QString &text, const QString &yesText, const QString &noText)
{
    const int answer = question(key, title, text, false, true, yesText, noText);
    // question() has just appended its entry, so the last message is the one to mark.
    messages.last().noByDefault = true;
    return answer;
}

void RecordingScreens::statusMessage(const QString &text, int)
{
    statusTexts << text;
}

std::unique_ptr<ProgressSink> RecordingScreens::progress(
    const QString &text, int minimum, int maximum)
{
    progressRuns.append({ text, minimum, maximum, 0, false });
    // The index is taken after the append, so it points at the new run. Runs may overlap, since
    // each sink adds only to its own.
    return std::make_unique<RecordingSink>(progressRuns, progressRuns.size() - 1);
}

ProgressSurface RecordingScreens::progressSurface()
{
    return {};
}

int RecordingScreens::currentPage()
{
    return page;
}

void RecordingScreens::returnToInstrumentSelection() { }

// Unlike the other answers, this one comes from the program's data, so a test sets it there.
bool RecordingScreens::leftEarFirst()
{
    return glb_data.isLeftEarFirst();
}

void RecordingScreens::refreshClientList()
{
    ++clientListRefreshes;
}

int RecordingScreens::clientGender()
{
    return gender;
}

QString RecordingScreens::clientBirthDay()
{
    return birthDay;
}

QString RecordingScreens::clientName()
{
    return QString();
}

bool RecordingScreens::anyModelSelected()
{
    return modelSelected;
}

QString RecordingScreens::familyModelText(int side)
{
    // value() gives an empty text for a side the test has not filled in.
    return familyModelTexts.value(side);
}

void RecordingScreens::setCouplerTypesKrtSide(bool slot0)
{
    couplerTypeSlots << slot0;
}

void RecordingScreens::instrumentWritten(int slot)
{
    writtenSlots << slot;
}

void RecordingScreens::databaseUnreadable(const QString &reason)
{
    unreadableReasons << reason;
}
