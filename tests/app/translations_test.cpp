#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <string>

#include "tests/support/translationfile.h"

// The interface's translations: every text of the sources and forms has an
// entry in each translation file, every entry is finished and keeps the
// placeholders of its English text, and the build puts them into the program
// folder as the language menu finds them.
namespace
{

const QString source = KRT_SOURCE_DIR;
const QString translations = source + "/app/translations";
const QStringList codes = { "de", "fr" };

using Message = TranslationMessage;

QList<Message> messagesOf(const QString &path)
{
    const QList<Message> messages = readTranslationFile(path);
    EXPECT_FALSE(messages.isEmpty()) << path.toStdString() << " holds no messages";
    return messages;
}

QString where(const Message &message)
{
    return message.context + " \"" + message.source + "\"";
}

// The placeholders %1 to %99 of a text, sorted.
QStringList placeholders(const QString &text)
{
    QStringList found;
    auto all = QRegularExpression("%(\\d{1,2})").globalMatch(text);
    while (all.hasNext())
        found << all.next().captured(1);
    found.sort();
    return found;
}

QSet<QString> entriesOf(const QList<Message> &messages)
{
    QSet<QString> entries;
    for (const Message &message : messages)
        entries << where(message);
    return entries;
}

std::string lines(QStringList texts)
{
    texts.sort();
    return texts.join("\n").toStdString();
}

TEST(Translations, EveryEntryIsFinishedWithTheTextsPlaceholders)
{
    for (const QString &code : codes) {
        const QList<Message> messages = messagesOf(translations + "/lang_" + code + ".ts");
        ASSERT_GT(messages.size(), 1000) << code.toStdString();
        QStringList unfinished;
        QStringList wrongPlaceholders;
        for (const Message &message : messages) {
            if (!message.type.isEmpty() || message.translation.isEmpty())
                unfinished << where(message);
            else if (placeholders(message.source) != placeholders(message.translation))
                wrongPlaceholders << where(message) + " -> \"" + message.translation + "\"";
        }
        EXPECT_TRUE(unfinished.isEmpty()) << code.toStdString() << " unfinished:\n"
                                          << lines(unfinished);
        EXPECT_TRUE(wrongPlaceholders.isEmpty()) << code.toStdString() << " placeholders differ:\n"
                                                 << lines(wrongPlaceholders);
    }
}

// What a translation may keep of its English text: units, key names, the
// names of the program, its themes and the programmers it drives, and the
// words the language writes alike. A word of capitals up to four letters long
// is an abbreviation (MPO, TK, DAI) and stands in every language.
const QStringList keptInEveryLanguage = { "dB", "Hz", "kHz", "ms", "mm", "mV", "Ctrl", "Shift",
    "Ziderazi", "Varnell", "GrueBleen", "NoahLink", "Proxel", "Hi Pro", "Pulsegate", "Aux", "Trm" };
const QMap<QString, QStringList> keptIn = {
    { "de",
        { "Information", "Situation", "Normal", "Test", "Max", "Name", "Dialog", "Parameter",
            "Analog", "Digital" } },
    { "fr",
        { "Information", "Situation", "Normal", "Test", "Max", "Gain", "Simple", "Notes",
            "Messages", "Question", "Type", "Nature", "Observation", "Modification", "E-mail",
            "Page", "Occurrences" } },
};

// The English words of a text once the terms that may stand are taken out.
QStringList englishWords(QString text, const QStringList &kept)
{
    text.remove('&');
    for (const QString &term : kept)
        text.replace(QRegularExpression(
                         "(?<![[:alpha:]])" + QRegularExpression::escape(term) + "(?![[:alpha:]])"),
            " ");
    QStringList words;
    auto all = QRegularExpression("[^\\W\\d_]{2,}").globalMatch(text);
    while (all.hasNext()) {
        const QString word = all.next().captured(0);
        if (word != word.toUpper() || word.size() > 4)
            words << word;
    }
    return words;
}

TEST(Translations, NoEntryKeepsItsEnglishWords)
{
    for (const QString &code : codes) {
        const QStringList kept = keptInEveryLanguage + keptIn[code];
        QStringList english;
        for (const Message &message : messagesOf(translations + "/lang_" + code + ".ts"))
            if (message.translation == message.source
                && !englishWords(message.source, kept).isEmpty())
                english << where(message);
        EXPECT_TRUE(english.isEmpty())
            << code.toStdString() << ": " << english.size() << " entries left in English:\n"
            << lines(english);
    }
}

// lupdate run over the sources into a copy of the files finds no text the
// files lack and none they hold in vain.
TEST(Translations, EveryTextOfTheSourcesHasItsEntry)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const QString &code : codes)
        ASSERT_TRUE(QFile::copy(
            translations + "/lang_" + code + ".ts", scratch.filePath("lang_" + code + ".ts")));
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUPDATE", KRT_LUPDATE);
    update.setProcessEnvironment(environment);
    update.start(source + "/tools/update-translations.sh", { scratch.path() });
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    for (const QString &code : codes) {
        const QSet<QString> shipped = entriesOf(messagesOf(translations + "/lang_" + code + ".ts"));
        const QList<Message> current = messagesOf(scratch.filePath("lang_" + code + ".ts"));
        QStringList without;
        for (const Message &message : current)
            if (message.type == "unfinished" || !shipped.contains(where(message)))
                without << where(message);
        const QSet<QString> stale = shipped - entriesOf(current);
        EXPECT_TRUE(without.isEmpty()) << code.toStdString() << " texts without a translation:\n"
                                       << lines(without);
        EXPECT_TRUE(stale.isEmpty())
            << code.toStdString() << " entries of texts no longer in the code:\n"
            << lines(QStringList(stale.begin(), stale.end()));
    }
}

// The functions that translate a text their caller hands them, each with the
// context it translates in. lupdate sees no plain text handed to them: their
// callers mark it with QT_TRANSLATE_NOOP in that context.
struct TextWrapper {
    const char *function;
    const char *context;
};

const TextWrapper textWrappers[] = {
    { "sessionDatabaseText", "DatabaseFunctions" },
    { "catalogueText", "AmpParameter" },
    { "parameterText", "AmpParameter" },
    { "showSingleText", "AmpParameter" },
    { "translated", "AmpParameter" },
    { "showClamp", "QObject" },
    { "tellTheUser", "GenericAmp" },
};

// The folders lupdate reads, as the update script names them.
QStringList translatedFolders()
{
    QFile script(source + "/tools/update-translations.sh");
    EXPECT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch list
        = QRegularExpression("\\bsources=\\(([^)]*)\\)").match(QString::fromUtf8(script.readAll()));
    EXPECT_TRUE(list.hasMatch());
    return list.captured(1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// The calls in one source file whose text is plain or marked for another context.
QStringList unmarkedCallsIn(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    const QString code = QString::fromUtf8(file.readAll());
    QStringList unmarked;
    for (const TextWrapper &wrapper : textWrappers) {
        const QRegularExpression plain(
            QString("\\b%1\\(\\s*(\"|QT_TRANSLATE_NOOP\\(\\s*+(?!\"%2\"))")
                .arg(wrapper.function, wrapper.context));
        auto calls = plain.globalMatch(code);
        while (calls.hasNext()) {
            const int line = code.left(calls.next().capturedStart()).count('\n') + 1;
            unmarked << QString("%1:%2: %3")
                            .arg(QDir(source).relativeFilePath(path))
                            .arg(line)
                            .arg(wrapper.function);
        }
    }
    return unmarked;
}

TEST(Translations, EveryTextHandedToATranslatingFunctionIsMarked)
{
    QStringList unmarked;
    for (const QString &folder : translatedFolders()) {
        QDirIterator files(
            source + "/" + folder, { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            unmarked << unmarkedCallsIn(files.next());
    }
    EXPECT_TRUE(unmarked.isEmpty()) << "texts lupdate does not find in their context:\n"
                                    << lines(unmarked);
}

// The question on leaving a page with unsaved changes names the page it goes
// to once: the page's name brings its own word for a page.
TEST(Translations, TheLeavePageQuestionNamesItsPageOnce)
{
    struct Case {
        const char *code;
        const char *context;
        const char *page;
        const char *comment;
        const char *question;
    };
    const Case cases[] = {
        { "fr", "Instrument", "Instrument Page", "Instrument Screen",
            "Vous avez choisi d'aller à la page Sélection des appareils. Voulez-vous :" },
        { "fr", "Audiogram", "Patient Page", "Patient's Audiogram",
            "Vous avez choisi d'aller à la page Client. Voulez-vous :" },
        { "fr", "patientPersonalInfo", "Patient Page", "Patient's Personal Information Page",
            "Vous avez choisi d'aller à la page Client. Voulez-vous :" },
        { "de", "Instrument", "Instrument Page", "Instrument Screen",
            "Sie möchten zur Hörgeräteseite wechseln. Möchten Sie:" },
        { "de", "Audiogram", "Patient Page", "Patient's Audiogram",
            "Sie möchten zur Klientenseite wechseln. Möchten Sie:" },
    };
    for (const Case &test : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("lang_") + test.code, KRT_PROGRAM_DIR)) << test.code;
        const QString question
            = translator.translate("MainWindow", "You chose to go to the %1.  Do you want to:",
                "You chose to go to the Instrument Page.  Do you want to:");
        EXPECT_EQ(
            question.arg(translator.translate(test.context, test.page, test.comment)).toStdString(),
            test.question)
            << test.code << " " << test.context;
    }
}

// The build's files, found by the name the language menu looks for, turn the
// menus' texts into their language.
TEST(Translations, ProgramFolderHoldsEachLanguage)
{
    const QMap<QString, QString> file = { { "de", "&Datei" }, { "fr", "&Fichier" } };
    for (const QString &code : codes) {
        QTranslator translator;
        ASSERT_TRUE(translator.load("lang_" + code, KRT_PROGRAM_DIR)) << code.toStdString();
        EXPECT_EQ(
            translator.translate("MainWindow", "&File").toStdString(), file[code].toStdString());
    }
    const QStringList found
        = QDir(KRT_PROGRAM_DIR).entryList({ "lang_*.qm" }, QDir::Files, QDir::Name);
    EXPECT_EQ(found, (QStringList { "lang_de.qm", "lang_fr.qm" }));
}

} // namespace
