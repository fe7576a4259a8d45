/*
 * Holds the fitting advice, the situation sounds and the revision history that ship with the
 * program against the program itself. The first tests read the advice files as tables, check the
 * names and values in them against the families' parameters, and compare the translations with the
 * English file position by position. Later ones open the adviser page, apply solutions to the left
 * instrument and compare its curves or parameter values with the start. The start values are
 * chosen so that a move has room to show. The helpers work on the global instrument slots, so a
 * test sets its instruments up before it measures and takes its surroundings down at its end.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>

#include "app/quilldata.h"
#include "app/version.h"
#include "catalogue/ampparamlookups.h"
#include "database/familytables.h"
#include "files/fittingadvicefile.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "tests/ui/fittingroad.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/adjustment/adjustment.h"
#include "ui/dialogs/mediaplayer.h"
#include "ui/dialogs/outputdialog.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgboxscript.h"

// What another process or the media service does may take long on a loaded
// machine.
static constexpr int slowProcessMs = 30000;

namespace
{

using Tables = FittingAdviceFile::AdviceTables;

// The shipped files are read from here, while the tests themselves mostly work in a scratch
// folder.
const QString programDir = REAL_PROGRAM_DIR;

// Reads one language's advice, for instance fitting-advice_de.xml for "de". A missing or
// unreadable file ends the whole run through qFatal, because the QVERIFY macros return without a
// value and so cannot stand in a function that returns tables.
Tables shippedAdvice(const QString &language)
{
    const QString path = programDir + "/fitting-advice_" + language + ".xml";
    if (!QFileInfo::exists(path))
        qFatal("no %s", qPrintable(path));
    QString reason;
    Tables tables = FittingAdviceFile::read(path, &reason);
    if (!reason.isEmpty())
        qFatal("%s: %s", qPrintable(path), qPrintable(reason));
    return tables;
}

// The parameters of a family's program as the slot holds them at its defaults.
QMap<QString, int> familyParameters(int code)
{
    // Borrows the left slot: the family is simulated there, its map for program 0 is copied, and
    // the slot is then set to type -1. The copy has to be taken before that last step, which
    // changes what the slot holds.
    GenericAmp &amp = glb_data.ha1;
    simulate(amp, code);
    QMap<QString, int> parameters = amp.programMaps[0].value(code);
    simulate(amp, -1);
    return parameters;
}

// One parameter with a record is enough for the family to count as catalogued. From then on, a
// parameter named by its advice must have a record too. An empty map gives false.
bool hasCatalogue(int code, const QMap<QString, int> &parameters)
{
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        if (findAmpParameter(code, it.key()))
            return true;
    return false;
}

// Sample rate and channel count of a PCM WAV file's format chunk.
bool isShortMonoWav16k(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The fields are read at fixed offsets, which holds for a file whose format chunk directly
    // follows the 12-byte RIFF header. The size check in the next line keeps the indexes below
    // inside the 44 bytes.
    const QByteArray head = file.read(44);
    if (head.size() < 44 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    // WAV numbers are little-endian. The casts to uchar keep bytes from 0x80 up from being
    // extended as negative: the bytes 80 3E at offset 24 give 0x3E80, which is 16000.
    auto word = [&](int at) { return quint16(uchar(head[at]) | uchar(head[at + 1]) << 8); };
    auto dword = [&](int at) { return quint32(word(at)) | quint32(word(at + 2)) << 16; };
    // The byte rate is compared with zero before it divides. The division drops the fraction, so
    // at 32000 bytes per second a file of 351999 bytes still counts as 10 seconds and one of
    // 352000 does not.
    const quint32 bytesPerSecond = dword(28);
    return word(22) == 1 && dword(24) == 16000 && bytesPerSecond > 0
        && file.size() / bytesPerSecond <= 10;
}

// Where the response moves: the average change of a region of the model's
// grid (from 198.425 Hz in twelfths of an octave).
enum Region { Low, Mid, High };
// Indexed by Region, so the order must follow the enum.
const char *const regionNames[] = { "below 750 Hz", "750 Hz to 2 kHz", "above 2 kHz" };

// Points 0 to 23 are Low (point 23 lies at about 749 Hz), 24 to 40 are Mid, and the rest are High.
// Point 40 comes out just under 2000 Hz and so still belongs to Mid.
Region regionOf(int point)
{
    const double frequency = 198.425 * std::pow(2.0, point / 12.0);
    return frequency < 750 ? Low : frequency < 2000 ? Mid : High;
}

// The mean of after minus before over the region's points, so a positive result means the curve
// rose. Points beyond the shorter curve are left out, and a region without points gives 0, which
// reads as unmoved.
double regionChange(const QVector<float> &before, const QVector<float> &after, Region region)
{
    double sum = 0;
    int count = 0;
    for (int i = 0; i < before.size() && i < after.size(); ++i) {
        if (regionOf(i) == region) {
            sum += after[i] - before[i];
            ++count;
        }
    }
    return count ? sum / count : 0;
}

// One expected movement of a curve: the input level in dB, the region, and +1 for up or -1 for
// down. The level must be 50 or 90, since checkMoves takes anything other than 50 for the 90 dB
// curve.
struct Move {
    int level;
    Region region;
    int sign;
};

// For each complaint, which way each region of the 50 and 90 dB curves must
// go. A solution may leave a region where it is; it moves none against the
// table and at least one the way the table says.
const QHash<QString, QVector<Move>> &expectedMoves()
{
    // Keyed by the English text of the complaint as the adviser page lists it. A complaint added
    // to or reworded in the shipped file needs its entry here too, or theAdviceDoesWhatItSays
    // fails on it.
    static const QHash<QString, QVector<Move>> table = {
        { "Own voice sounds boomy or hollow", { { 50, Low, -1 }, { 90, Low, -1 } } },
        { "Sound is tinny or sharp",
            { { 50, High, -1 }, { 90, High, -1 }, { 50, Low, 1 }, { 90, Low, 1 } } },
        { "Speech sounds muffled or dull",
            { { 50, High, 1 }, { 90, High, 1 }, { 50, Low, -1 }, { 90, Low, -1 } } },
        { "Soft speech is hard to hear", { { 50, Mid, 1 }, { 50, High, 1 } } },
        { "Loud sounds are too loud", { { 90, Low, -1 }, { 90, Mid, -1 }, { 90, High, -1 } } },
        { "Speech unclear in noise", { { 50, Low, -1 }, { 90, Low, -1 } } },
        { "Whistling (feedback)", { { 50, High, -1 }, { 90, High, -1 } } },
        { "Everything is too loud",
            { { 50, Low, -1 }, { 50, Mid, -1 }, { 50, High, -1 }, { 90, Low, -1 }, { 90, Mid, -1 },
                { 90, High, -1 } } },
        { "Everything is too soft",
            { { 50, Low, 1 }, { 50, Mid, 1 }, { 50, High, 1 }, { 90, Low, 1 }, { 90, Mid, 1 },
                { 90, High, 1 } } },
        { "Wind or traffic noise bothers", { { 50, Low, -1 }, { 90, Low, -1 } } },
        { "Soft noises annoy (fan, fridge)",
            { { 50, Low, -1 }, { 50, Mid, -1 }, { 50, High, -1 } } },
    };
    return table;
}

// Solutions that switch a feature the response model does not show: they may
// leave the curves as they were.
const QStringList switchSolutions
    = { "Strengthen the noise reduction", "Turn on the feedback canceller",
          "Turn on the wind noise reduction", "Reduce the expansion", "Increase the expansion" };

// Changes smaller than this are the model's rounding.
constexpr double noise = 0.05;
// An average move has to reach this many dB to count as the advised one. A move of 0.1 dB the
// right way is neither an error nor a proof.
constexpr double visible = 0.3;

QVector<float> response(GenericAmp &amp, short level)
{
    // Cleared first, so that the curve is computed from the parameters as they are now and a
    // comparison before and after a click does not see the same stored curve twice. Get_FR_Array
    // reports success with 0.
    amp.clearFRArrayCache();
    if (amp.Get_FR_Array(level) != 0)
        qFatal("no response at %d dB", level);
    return amp.frArrays.value(level);
}

} // namespace

// There is no common setup: some tests need only the shipped tables, some a scratch folder, and
// others a whole fitting road or tuning fixture, so each prepares what it uses.
class ShippedAdviceTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, while the working folder is still the one the run was started
    // in.
    void initTestCase() { home = QDir::currentPath(); }
    // A fitting road leaves its program folder behind as the working folder.
    void cleanup()
    {
        // Also reached after a failed check, which returns from the test before its own teardown.
        // The next test therefore starts from the same folder and without a program folder.
        QDir::setCurrent(home);
        platform::setProgramFolder(std::string());
    }

    // Follows the English tables from a family code to its complaints, their solutions and the
    // parameters those name. A parameter must be one the slot really holds, and its value must
    // make sense against the catalogue record where there is one.
    void everySetBelongsToAFamilyAndNamesItsParameters()
    {
        scratch.enter();
        const Tables tables = shippedAdvice("en");
        QSet<QString> codes;
        for (const FamilyTables &family : familyTables())
            for (int code : family.codes)
                codes << QString::number(code);
        // Compared as whole sets, so a family without advice fails just as advice for an unknown
        // code does.
        QCOMPARE(QSet<QString>(tables.observationsByAmpType.keyBegin(),
                     tables.observationsByAmpType.keyEnd()),
            codes);
        for (const QString &code : codes) {
            const QMap<QString, int> parameters = familyParameters(code.toInt());
            const bool catalogued = hasCatalogue(code.toInt(), parameters);
            const QStringList observations = tables.observationsByAmpType.value(code);
            QVERIFY2(observations.size() >= 6, qPrintable(code));
            for (const QString &observation : observations) {
                const QStringList solutions
                    = tables.solutionsByObservation.value(Tables::adviceKey(code, observation));
                QVERIFY2(!solutions.isEmpty(), qPrintable(code + " " + observation));
                for (const QString &solution : solutions) {
                    const QString key = Tables::adviceKey(code, solution);
                    const QString where = code + " " + solution;
                    QVERIFY2(!tables.solutionCaptions.value(key).isEmpty(), qPrintable(where));
                    const QStringList names = tables.adjustmentNamesBySolution.value(key);
                    // A solution marked "HI" adjusts nothing: it must name no parameters, and the
                    // checks on names and values below do not apply to it.
                    if (tables.alternateDescriptions.value(key) == "HI") {
                        QVERIFY2(names.isEmpty(), qPrintable(where));
                        continue;
                    }
                    QVERIFY2(!names.isEmpty(), qPrintable(where));
                    for (const QString &name : names) {
                        const QString at = where + " " + name;
                        QVERIFY2(parameters.contains(name), qPrintable(at));
                        const AmpParameter *record = findAmpParameter(code.toInt(), name);
                        // A missing record is accepted only when the catalogue knows none of the
                        // family's parameters. In a catalogued family it points to a misspelt or
                        // foreign name.
                        QVERIFY2(
                            record || !catalogued, qPrintable(at + " is not in the catalogue"));
                        // The flag tells a real 0 from a value that is missing or no whole number,
                        // for which toInt would return 0 as well.
                        bool whole = false;
                        const int value
                            = tables.adjustmentValues.value(Tables::adviceKey(code, solution, name))
                                  .toInt(&whole);
                        QVERIFY2(whole, qPrintable(at));
                        const QString action = tables.adjustmentActions.value(
                            Tables::adviceKey(code, solution, name));
                        QVERIFY2(QStringList({ "increase", "decrease", "set" }).contains(action),
                            qPrintable(at));
                        // Without a record there is no range or step to compare with, so the
                        // checks end here for this parameter.
                        if (!record)
                            continue;
                        QCOMPARE(record->paramClass, 1);
                        // With "set" the value is the target itself and must lie in the range.
                        // With "increase" and "decrease" it is a distance, which is compared with
                        // the step and the width of the range instead.
                        if (action == "set") {
                            QVERIFY2(value >= record->min && value <= record->max, qPrintable(at));
                        } else {
                            // A move of whole steps, less than the whole range.
                            QVERIFY2(value > 0 && value % std::max(record->step, 1) == 0,
                                qPrintable(at));
                            // A parameter with only two neighbouring values is let through: in a
                            // range from 0 to 1 the single possible move of 1 is already the whole
                            // range.
                            QVERIFY2(
                                value < record->max - record->min || record->max - record->min <= 1,
                                qPrintable(at));
                        }
                    }
                }
            }
        }
        scratch.leave();
    }

    // The texts differ between the languages, so complaints and solutions are paired by their
    // position in the lists. Reordering a set in one file alone therefore breaks the comparison,
    // even if the content is the same.
    void germanAndFrenchHaveTheSameSets()
    {
        const Tables en = shippedAdvice("en");
        for (const char *language : { "de", "fr" }) {
            const Tables other = shippedAdvice(language);
            QCOMPARE(QSet<QString>(other.observationsByAmpType.keyBegin(),
                         other.observationsByAmpType.keyEnd()),
                QSet<QString>(
                    en.observationsByAmpType.keyBegin(), en.observationsByAmpType.keyEnd()));
            for (auto set = en.observationsByAmpType.constBegin();
                 set != en.observationsByAmpType.constEnd(); ++set) {
                const QString code = set.key();
                const QStringList theirs = other.observationsByAmpType.value(code);
                // Equal lengths are established before the loop indexes both lists with the same
                // position. The same is done for the solutions further down.
                QCOMPARE(theirs.size(), set.value().size());
                for (int o = 0; o < theirs.size(); ++o) {
                    // A text equal to the English one is taken for one left untranslated.
                    QVERIFY2(theirs[o] != set.value()[o],
                        qPrintable(QString(language) + " " + theirs[o]));
                    const QStringList ours
                        = en.solutionsByObservation.value(Tables::adviceKey(code, set.value()[o]));
                    const QStringList their
                        = other.solutionsByObservation.value(Tables::adviceKey(code, theirs[o]));
                    QCOMPARE(their.size(), ours.size());
                    for (int s = 0; s < ours.size(); ++s) {
                        // A key contains the solution's text, so each language needs a key built
                        // from its own wording. The parameter names in the longer keys below are
                        // the same in all languages.
                        const QString ourKey = Tables::adviceKey(code, ours[s]);
                        const QString theirKey = Tables::adviceKey(code, their[s]);
                        QCOMPARE(other.alternateDescriptions.value(theirKey),
                            en.alternateDescriptions.value(ourKey));
                        QVERIFY(!other.solutionCaptions.value(theirKey).isEmpty());
                        const QStringList names = en.adjustmentNamesBySolution.value(ourKey);
                        QCOMPARE(other.adjustmentNamesBySolution.value(theirKey), names);
                        for (const QString &name : names) {
                            const QString ourName = Tables::adviceKey(code, ours[s], name);
                            const QString theirName = Tables::adviceKey(code, their[s], name);
                            QCOMPARE(other.adjustmentActions.value(theirName),
                                en.adjustmentActions.value(ourName));
                            QCOMPARE(other.adjustmentValues.value(theirName),
                                en.adjustmentValues.value(ourName));
                        }
                    }
                }
            }
            // The category names are translated, so only their number can be compared. The sound
            // files are shared: iterating the maps yields their values, the file names, and these
            // must form the same set.
            QCOMPARE(other.categoryList.size(), en.categoryList.size());
            QCOMPARE(QSet<QString>(other.situationFiles.cbegin(), other.situationFiles.cend()),
                QSet<QString>(en.situationFiles.cbegin(), en.situationFiles.cend()));
        }
    }

    // Every situation's sound lies in the program's audio folder, is short,
    // mono and 16 kHz, and the sound player loads it through the media back
    // end; the folder holds sounds only.
    void everySituationPlays()
    {
        scratch.enter();
        // The sounds are addressed relative to the working folder, so the shipped folder is linked
        // into the scratch folder under the name audio. The path expected of the player below goes
        // through this link.
        QVERIFY(QFile::link(programDir + "/audio", "audio"));
        const Tables tables = shippedAdvice("en");
        QCOMPARE(tables.categoryList.size(), 5);
        const QStringList shipped = QDir("audio").entryList(QDir::Files);
        QVERIFY2(!shipped.contains("README"), "the notes stay in the source tree");
        for (const QString &category : tables.categoryList) {
            const QStringList situations = tables.situationsByCategory.value(category);
            QVERIFY2(!situations.isEmpty(), qPrintable(category));
            for (const QString &situation : situations) {
                const QString file = tables.situationFiles.value(situation);
                QVERIFY2(shipped.contains(file), qPrintable(file));
                QVERIFY2(isShortMonoWav16k("audio/" + file), qPrintable(file));
                for (const char *language : { "de", "fr" }) {
                    // A translated recording is optional, but one that exists has to meet the same
                    // format as the English one.
                    const QString version = QString("audio/%1/%2").arg(language, file);
                    QVERIFY2(!QFileInfo::exists(version) || isShortMonoWav16k(version),
                        qPrintable(version));
                }
                // The function passed in translates both ways between a situation and its file
                // name and leaves other names alone. The window is opened with the situation, so
                // the address compared below shows that the translation was used.
                MediaPlayer window(nullptr, false, [&](const QString &name) {
                    return name == situation ? file : name == file ? situation : name;
                });
                window.openAudio(situation);
                QMediaPlayer *player = window.findChild<QMediaPlayer *>();
                QCOMPARE(player->media().request().url().toLocalFile(),
                    QFileInfo("audio/" + file).absoluteFilePath());
                // Waits for either outcome, so a file the back end rejects ends the wait at once
                // and is reported with the player's own error text by the next check, not as a
                // timeout.
                QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() == QMediaPlayer::LoadedMedia
                        || player->mediaStatus() == QMediaPlayer::InvalidMedia,
                    slowProcessMs);
                QVERIFY2(player->mediaStatus() == QMediaPlayer::LoadedMedia,
                    qPrintable(file + ": " + player->errorString()));
                // The duration may become known only after the media counts as loaded, hence a
                // second wait. It is in milliseconds, so a sound must last longer than one second.
                QTRY_VERIFY2_WITH_TIMEOUT(
                    player->duration() > 1000, qPrintable(file), slowProcessMs);
            }
        }
        scratch.leave();
    }

    void theRevisionHistoryOpensTheShippedFile()
    {
        scratch.enter();
        MsgBoxScript::install();
        // The page is expected beside the running executable, which here is the test. An old copy
        // is removed first because QFile::copy does not overwrite.
        const QString beside = QCoreApplication::applicationDirPath() + "/RevisionHistory.html";
        QFile::remove(beside);
        QVERIFY(QFile::copy(programDir + "/RevisionHistory.html", beside));
        {
            // The inner block destroys the main window before the copied file is removed and the
            // box script is uninstalled.
            MainWindow window;
            window.findChild<QAction *>("actionRevision_History")->trigger();
            QCOMPARE(MsgBoxScript::shown().size(), 0);
            // A QPointer turns null when its object is destroyed. That lets the end of this block
            // wait until the closed dialog has deleted itself, and keeps the test from using a
            // dangling pointer.
            QPointer<OutputDialog> history;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<OutputDialog *>(top))
                    history = dialog;
            QVERIFY(history && history->isVisible());
            const QString text = history->findChild<QTextBrowser *>("tbMessage")->toPlainText();
            // The shipped history must have an entry for the version being built, so raising
            // programVersion without adding one fails here.
            QVERIFY2(
                text.contains(QString("Version ") + programVersion), qPrintable(text.left(200)));
            QVERIFY(text.contains("Fitting Software Revision History"));
            // A tag in the plain text would mean that the page was shown as source and not
            // rendered.
            QVERIFY(!text.contains("<h1>"));
            QVERIFY(!saveScreenshot(*history, "revision-history").isEmpty());
            history->close();
            QTRY_VERIFY(history.isNull());
        }
        QFile::remove(beside);
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    // As a new user has it: two simulated V4 Minis at their factory values, a
    // complaint chosen and its first solution applied to the left one only.
    void theAdvisePageOnTwoV4Minis()
    {
        MsgBoxScript::install();
        QTemporaryDir root;
        FittingRoad road;
        road.install(root.path());
        road.start();
        road.window->resize(1024, 768);
        road.simulateModels("Velion4", "V4 Mini", "V4 Mini");
        road.goToPage("btnAdjustments");
        Adjustment &screen = *road.window->adviserScreen();
        auto &observations = *child<QTreeWidget>(screen, "treeObservations");
        auto &suggestions = *child<QTreeWidget>(screen, "treeSuggestion");
        QCOMPARE(observations.topLevelItemCount(), 11);
        choose(observations, "Own voice sounds boomy or hollow");
        QCOMPARE(suggestions.topLevelItemCount(), 3);
        choose(suggestions, "Reduce the gain below 750 Hz");
        // A click on a disabled button does nothing, so this check tells a button that was not
        // ready from advice without effect.
        QVERIFY(child<QPushButton>(screen, "butLeft")->isEnabled());
        QTest::mouseClick(child<QPushButton>(screen, "butLeft"), Qt::LeftButton);
        // Both sides began as the same model at the same values and only the left was changed, so
        // the right curve serves as the picture before the change.
        const QVector<float> left = response(glb_data.ha1, 50);
        const QVector<float> right = response(glb_data.ha2, 50);
        QVERIFY2(
            regionChange(right, left, Low) <= -visible, "the left curve is lower below 750 Hz");
        // QCOMPARE has no tolerance around 0.0: the average above 2 kHz must not have changed at
        // all.
        QCOMPARE(regionChange(right, left, High), 0.0);
        QVERIFY(!saveScreenshot(*road.window, "advise-two-v4-minis").isEmpty());
        // Every caption of the three languages stands whole on its one line:
        // no wider than the line grows for a text longer than any.
        auto &caption = *child<QLabel>(screen, "labelModificationDescription");
        // A text far too long for the line stretches the label as wide as the page allows.
        // Delivering one layout request can post others for the widgets around it, so several
        // passes run before the width is measured.
        caption.setText(QString(400, 'x'));
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int room = caption.contentsRect().width();
        const QFontMetrics metrics(caption.font());
        for (const char *language : { "en", "de", "fr" }) {
            const Tables tables = shippedAdvice(language);
            for (const QString &text : tables.solutionCaptions)
                QVERIFY2(metrics.horizontalAdvance(text) <= room,
                    qPrintable(QString("%1 of %2 pixels: %3")
                                   .arg(metrics.horizontalAdvance(text))
                                   .arg(room)
                                   .arg(text)));
        }
        road.uninstall();
        MsgBoxScript::uninstall();
    }

    // A row names a family and one of its models, spelt as simulateModels expects them. These are
    // the families whose response curves can be computed; the others are tested further down by
    // their values alone.
    void theAdviceDoesWhatItSays_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::newRow("Brisko") << "Brisko"
                                << "B2 Classic";
        QTest::newRow("Halcyra") << "Halcyra"
                                 << "H2 Mini";
        QTest::newRow("Halcyra450") << "Halcyra450"
                                    << "H450 Comfort";
        QTest::newRow("TarnNR") << "TarnNR"
                                << "TNR Quiet";
        QTest::newRow("VarnellEG") << "VarnellEG"
                                   << "EG 312";
        QTest::newRow("Velion4") << "Velion4"
                                 << "V4 Mini";
        QTest::newRow("Velion6") << "Velion6"
                                 << "V6 Pro";
        QTest::newRow("Velion8") << "Velion8"
                                 << "V8 Logger";
        QTest::newRow("Velion16") << "Velion16"
                                  << "V16 Prime";
    }

    // Both sides are simulated instruments of one shipped model; each solution
    // is applied to the left one from the same start.
    void theAdviceDoesWhatItSays()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        MsgBoxScript::install();
        QTemporaryDir root;
        FittingRoad road;
        road.install(root.path());
        road.start();
        road.simulateModels(family, model, model);
        road.goToPage("btnAdjustments");
        Adjustment &screen = *road.window->adviserScreen();
        QVERIFY(screen.isVisible());
        GenericAmp &amp = glb_data.ha1;
        const int code = amp.ampType();
        const QString type = QString::number(code);
        const int program = amp.getActiveProgram();
        // The screen looks its advice up under this key, and the test builds its own keys from the
        // same code. If the two differed, the lookups below would find nothing.
        QCOMPARE(screen.ampTypeKey, type);

        const QMap<QString, int> common
            = startValues(screen, type, code, amp.programMaps[program].value(code));
        auto &observations = *child<QTreeWidget>(screen, "treeObservations");
        auto &suggestions = *child<QTreeWidget>(screen, "treeSuggestion");
        QVERIFY(observations.topLevelItemCount() >= 6);
        // Counts the solutions really applied, so that empty lists or skipped entries cannot make
        // the test pass without having checked anything.
        int checked = 0;
        for (int o = 0; o < observations.topLevelItemCount(); ++o) {
            const QString observation = observations.topLevelItem(o)->text(0);
            // Without an entry in the table, checkMoves would have no movement to compare, so an
            // unknown complaint is reported here by name.
            QVERIFY2(expectedMoves().contains(observation), qPrintable(observation));
            choose(observations, observation);
            for (int s = 0; s < suggestions.topLevelItemCount(); ++s) {
                const QString solution = suggestions.topLevelItem(s)->text(0);
                if (screen.alternateDescriptions.value(Tables::adviceKey(type, solution)) == "HI")
                    continue;
                const QMap<QString, int> start = startFor(code, common,
                    screen.adjustmentNamesBySolution.value(Tables::adviceKey(type, solution)));
                // The tuning screen's arrays follow the maps, as after a load.
                for (int side : { 0, 1 }) {
                    // Both sides go back to the same start before each solution. The left one thus
                    // does not add up the changes of earlier solutions, and the right one shows
                    // whether a click on the left button touched it.
                    glb_data.slot(side).programMaps[program][code] = start;
                    road.window->tuningScreen()->loadTuningArrays(side);
                }
                // Taken after the start values are in place and before the click; the pair holds
                // the 50 dB curve first and the 90 dB curve second, the order checkMoves relies
                // on.
                const QVector<float> before[2] = { response(amp, 50), response(amp, 90) };
                choose(suggestions, solution);
                QTest::mouseClick(child<QPushButton>(screen, "butLeft"), Qt::LeftButton);
                const QVector<float> after[2] = { response(amp, 50), response(amp, 90) };
                const QString what = family + ": " + observation + " / " + solution;
                const QStringList names
                    = screen.adjustmentNamesBySolution.value(Tables::adviceKey(type, solution));
                for (const QString &name : names)
                    QVERIFY2(glb_data.ha2.programMaps[program].value(code).value(name)
                            == start.value(name),
                        qPrintable(what + ": the right side's " + name));
                checkInRange(code, names, amp.programMaps[program].value(code), what);
                checkMoves(observation, solution, before, after, what);
                ++checked;
            }
        }
        QVERIFY(checked >= 10);
        road.uninstall();
        MsgBoxScript::uninstall();
    }

    // These families are given by their codes, which simulate takes directly, and the code also
    // names the row.
    void theOtherFamiliesTakeTheirAdvice_data()
    {
        QTest::addColumn<int>("code");
        for (int code : { 2, 5, 1000, 6, 9, 10, 20, 100 })
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }

    // The families without a driver library in the tree have no response to
    // compare: every solution applied through the adviser moves the values it
    // names and keeps them in their ranges.
    void theOtherFamiliesTakeTheirAdvice()
    {
        QFETCH(int, code);
        TuningScreenFixture fixture;
        fixture.enter();
        // The advice is copied into the fixture's folder before the window and its adviser page
        // open, so that it is there when the page asks for it.
        QVERIFY(QFile::copy(programDir + "/fitting-advice_en.xml", "fitting-advice_en.xml"));
        simulate(glb_data.ha1, code);
        simulate(glb_data.ha2, code);
        fixture.openWindow().when_butAdjustment_clicked();
        Adjustment &screen = *fixture.window->adviserScreen();
        const QString type = QString::number(code);
        QCOMPARE(screen.ampTypeKey, type);
        auto &observations = *child<QTreeWidget>(screen, "treeObservations");
        auto &suggestions = *child<QTreeWidget>(screen, "treeSuggestion");
        QVERIFY(observations.topLevelItemCount() >= 6);
        const QMap<QString, int> start
            = startValues(screen, type, code, glb_data.ha1.programMaps[0].value(code));
        for (int o = 0; o < observations.topLevelItemCount(); ++o) {
            choose(observations, observations.topLevelItem(o)->text(0));
            for (int s = 0; s < suggestions.topLevelItemCount(); ++s) {
                const QString solution = suggestions.topLevelItem(s)->text(0);
                const QString key = Tables::adviceKey(type, solution);
                if (screen.alternateDescriptions.value(key) == "HI")
                    continue;
                // The same fresh start on both sides as in the test with curves, here in program
                // 0.
                for (int side : { 0, 1 }) {
                    glb_data.slot(side).programMaps[0][code] = start;
                    fixture.window->tuningScreen()->loadTuningArrays(side);
                }
                choose(suggestions, solution);
                QTest::mouseClick(child<QPushButton>(screen, "butLeft"), Qt::LeftButton);
                const QMap<QString, int> after = glb_data.ha1.programMaps[0].value(code);
                // One changed parameter is enough, since another one the solution names may
                // already stand at its target. The range is checked only for parameters with a
                // catalogue record.
                bool moved = false;
                for (const QString &name : screen.adjustmentNamesBySolution.value(key)) {
                    moved = moved || after.value(name) != start.value(name);
                    if (const AmpParameter *record = findAmpParameter(code, name))
                        QVERIFY2(
                            after.value(name) >= record->min && after.value(name) <= record->max,
                            qPrintable(type + " " + solution + ": " + name));
                }
                QVERIFY2(moved, qPrintable(type + " " + solution + " changes nothing"));
            }
        }
        fixture.leave();
    }

private:
    // A start with room both ways for every move: the matrix at its strongest
    // attenuation and the equaliser a quarter up its range, so that the 50 dB
    // curve stays below the output limit; the limits three quarters down theirs,
    // so that the 90 dB curve reaches them; every other parameter a solution
    // of the set names in the middle of its range.
    static QMap<QString, int> startValues(
        const Adjustment &screen, const QString &type, int code, QMap<QString, int> values)
    {
        // The parameter is spelt in two ways. Both are tried, and a spelling without a record for
        // this family leaves the values untouched.
        for (const char *matrix : { "matrix_gain", "Matrix_Gain" }) {
            if (const AmpParameter *record = findAmpParameter(code, matrix))
                values[matrix] = record->max;
        }
        for (const QString &observation : screen.observationsByAmpType.value(type)) {
            for (const QString &solution :
                screen.solutionsByObservation.value(Tables::adviceKey(type, observation))) {
                for (const QString &name :
                    screen.adjustmentNamesBySolution.value(Tables::adviceKey(type, solution))) {
                    if (const AmpParameter *record = findAmpParameter(code, name)) {
                        // Counted in whole steps, so that the start lies on a value the parameter
                        // can take. For a range from 0 to 20 in steps of 2 there are 10 steps: an
                        // equaliser starts at 2 steps, value 4, a limit at 7 steps, value 14, and
                        // another parameter at 5 steps, value 10. With only two values the integer
                        // division gives 0, so a switch starts at its minimum.
                        const int steps = (record->max - record->min) / std::max(record->step, 1);
                        const int part = name.contains("EQ") ? steps / 4
                            : name.contains("MPO")           ? steps * 3 / 4
                                                             : steps / 2;
                        values[name] = record->min + part * std::max(record->step, 1);
                    }
                }
            }
        }
        return values;
    }

    // A solution that lowers an output limit starts from the matrix at its
    // weakest attenuation: with the instruments' real gain only then does the
    // 90 dB curve reach the limits three quarters down their range. One that
    // compresses more starts from the lowest compression threshold, so that the
    // 90 dB input lies well above the knee.
    static QMap<QString, int> startFor(
        int code, QMap<QString, int> values, const QStringList &solutionNames)
    {
        // Works on this function's own copy of the values, so the common start stays as it was for
        // the next solution. Names without a record are passed over.
        const auto toMinimum = [code, &values](const char *name) {
            if (const AmpParameter *record = findAmpParameter(code, name))
                values[name] = record->min;
        };
        if (!solutionNames.filter("MPO").isEmpty()) {
            toMinimum("matrix_gain");
            toMinimum("Matrix_Gain");
        }
        // Matches "ratio" anywhere in a name or "CR" at its beginning, in any case: CR1 matches,
        // while a name with CR in the middle does not.
        const QRegularExpression ratio("ratio|^CR", QRegularExpression::CaseInsensitiveOption);
        if (!solutionNames.filter(ratio).isEmpty())
            toMinimum("threshold");
        return values;
    }

    // Here a missing record is an error, unlike in the test of the other families. A failed check
    // ends this helper only; the failure is recorded and the calling test continues.
    static void checkInRange(
        int code, const QStringList &names, const QMap<QString, int> &values, const QString &what)
    {
        for (const QString &name : names) {
            const AmpParameter *record = findAmpParameter(code, name);
            QVERIFY2(record, qPrintable(what + ": " + name));
            QVERIFY2(values.value(name) >= record->min && values.value(name) <= record->max,
                qPrintable(what + ": " + name + " = " + QString::number(values.value(name))));
        }
    }

    // Compares the curves from before and after a click with the table's entries for the
    // complaint. The arrays are passed by reference with their size of two, index 0 for 50 dB and
    // 1 for 90 dB.
    static void checkMoves(const QString &observation, const QString &solution,
        const QVector<float> (&before)[2], const QVector<float> (&after)[2], const QString &what)
    {
        bool movedAsSaid = false;
        for (const Move &move : expectedMoves().value(observation)) {
            const int curve = move.level == 50 ? 0 : 1;
            // Multiplied by the sign, so a positive number means the advised direction. A curve
            // that should fall and falls by 1.2 dB gives -1.2 * -1 = 1.2, which counts as moved;
            // one that rises by 0.1 dB gives -0.1 and fails. The message multiplies by the sign
            // once more to print the real change.
            const double change
                = regionChange(before[curve], after[curve], move.region) * move.sign;
            const QString where = QString("%1 at %2 dB %3: %4 dB")
                                      .arg(what)
                                      .arg(move.level)
                                      .arg(regionNames[move.region])
                                      .arg(change * move.sign, 0, 'f', 2);
            QVERIFY2(change > -noise, qPrintable(where + " goes the wrong way"));
            movedAsSaid = movedAsSaid || change >= visible;
        }
        // One visible move in any listed region is enough. The feature switches are excused from
        // moving a curve, but not from the check above against moving it the wrong way.
        QVERIFY2(movedAsSaid || switchSolutions.contains(solution),
            qPrintable(what + " moves no curve as advised"));
    }

    UiScratchFolder scratch;
    // The working folder at the start of the run, set once in initTestCase and returned to after
    // every test.
    QString home;
};

// Supplies main with an application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ShippedAdviceTest)
#include "shippedadvice_test.moc"
