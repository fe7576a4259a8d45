#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>

#include "catalogue/ampparameters.h"
#include "tests/support/translationfile.h"

namespace
{

// The translation files are made by lupdate from the sources, so what lupdate
// finds in the catalogue folder is all a translation can ever change.
using ContextTexts = QMap<QString, QSet<QString>>;

ContextTexts textsOf(const QString &tsFile)
{
    ContextTexts texts;
    for (const TranslationMessage &message : readTranslationFile(tsFile))
        texts[message.context].insert(message.source);
    return texts;
}

class CatalogueTranslationSources : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QFileInfo(KRT_LUPDATE).isExecutable())
            return;
        // One file per process: the cases of this test run side by side.
        const QString tsFile = QDir::current().filePath(
            QString("catalogue-%1.ts").arg(QCoreApplication::applicationPid()));
        QFile::remove(tsFile);
        QProcess lupdate;
        lupdate.start(
            KRT_LUPDATE, { "-silent", QDir(KRT_SOURCE_DIR).filePath("catalogue"), "-ts", tsFile });
        if (lupdate.waitForFinished(60000) && lupdate.exitCode() == 0)
            extracted = textsOf(tsFile);
        QFile::remove(tsFile);
    }

    void SetUp() override
    {
        // tools/deps.sh installs lupdate: without it the check fails, never passes.
        ASSERT_TRUE(QFileInfo(KRT_LUPDATE).isExecutable())
            << "lupdate is not installed: " << KRT_LUPDATE;
        ASSERT_FALSE(extracted.isEmpty()) << "lupdate found no texts in the catalogue sources";
    }

    static ContextTexts extracted;
};

ContextTexts CatalogueTranslationSources::extracted;

TEST_F(CatalogueTranslationSources, EveryDisplayNameIsOfferedInItsContext)
{
    const QSet<QString> &texts = extracted.value("AmpParameter");
    for (const AmpParameter &p : ampParameters) {
        if (p.ampType != -1) {
            EXPECT_TRUE(texts.contains(p.displayName)) << p.displayName.toStdString();
        }
    }
}

TEST_F(CatalogueTranslationSources, MarkedLabelsAreOfferedAndPlainOnesAreNot)
{
    struct Label {
        const char *text;
        bool offered;
    };
    const Label labels[] = {
        { "Telecoil", true }, { "Off ", true }, // Brisko noise reduction, with its trailing blank
        { "Mid ", true }, // Cadmo directional sensitivity
        { "Agressive", true },
        { "*** Tri-mode: Moderate Reach (increase lower volume sounds)", true },
        { "Adaptive Dir (HyperCardioid))", true }, { "8000 (Off)", true },
        { "0", true }, // the one label of Velion4's volume position
        { "5", true }, // VarnellEG's number of volume steps
        { "45", true }, // DO2 expansion
        { "1.60 : 1", true }, // Velion16 ratios
        { "Mute", true }, { "-47", false }, // matrix gain
        { " -7.5", false }, // VO1 band gains
        { "4000 HZ", false }, { "-0", false }, { "NOT ACTIVE", false }, { "384", false },
        { "34 dB", false }, { "-3.1", false }, // microphone calibration
        { "-2 dB", false }, { "", false }, // the label of environment -1
    };
    const QSet<QString> &texts = extracted.value("AmpParameter");
    for (const Label &label : labels)
        EXPECT_EQ(texts.contains(label.text), label.offered) << "'" << label.text << "'";
}

TEST_F(CatalogueTranslationSources, NothingButCatalogueTextsAndValidatorPrefixes)
{
    QSet<QString> catalogueTexts;
    for (const AmpParameter &p : ampParameters) {
        catalogueTexts.insert(p.displayName);
        for (const QString &label : p.valueLabels)
            catalogueTexts.insert(label);
    }
    EXPECT_EQ(extracted.keys(), (QStringList { "AmpParameter", "QObject" }));
    for (const QString &text : extracted.value("AmpParameter"))
        EXPECT_TRUE(catalogueTexts.contains(text)) << text.toStdString();
    EXPECT_EQ(extracted.value("QObject"),
        (QSet<QString> { "The value you are trying to change is already at maximum: ",
            "The value you are trying to change is already at minumum: " }));
}

} // namespace
