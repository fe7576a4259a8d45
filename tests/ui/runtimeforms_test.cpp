#include <functional>
#include <memory>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QtTest>

#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/adjustment/adjustment.h"
#include "ui/audiogram/audiogram.h"
#include "ui/audiogram/loadaudiogramwidget.h"
#include "ui/datalog/datalogging.h"
#include "ui/dialogs/outputdialog.h"
#include "ui/finalization/finalization.h"
#include "ui/instrument/instrument.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/prefitting/prefitting.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/undostackdisplay.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

using Factory = std::function<QWidget *()>;

// The object names of a form file's widgets, its root's first.
QStringList widgetNames(const QString &formFile)
{
    QFile file(formFile);
    QDomDocument form;
    if (!file.open(QIODevice::ReadOnly) || !form.setContent(&file))
        return {};
    QStringList names;
    const QDomNodeList widgets = form.elementsByTagName("widget");
    for (int i = 0; i < widgets.size(); ++i)
        names << widgets.at(i).toElement().attribute("name");
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Factory)

// Every screen that takes a form file from the style folder in place of its
// built-in form, each given a copy of its own built-in form there: the loaded
// form is the one laid out in the screen, no widget of the built-in form is
// made beside it, and a language change finds every widget the screen works
// with in the loaded form.
class RuntimeFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        scratch.enter();
        MsgBoxScript::install();
        QDir().mkpath("style");
    }
    void cleanup()
    {
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    void theLoadedFormIsTheOneLaidOut_data()
    {
        QTest::addColumn<QString>("formFile");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<Factory>("make");
        const auto row = [](const char *formFile, const char *builtIn, Factory make) {
            QTest::newRow(formFile) << formFile << KRT_SOURCE_DIR "/ui/" + QString(builtIn) << make;
        };
        row("personalinfo.ui", "patient/patientpersonalinfo.ui",
            [] { return new patientPersonalInfo; });
        row("loadaudiogram.ui", "audiogram/loadaudiogram.ui", [] {
            return new LoadAudiogramWidget(nullptr, { { 1700000000, "1700000000" } });
        });
        row("audiogram.ui", "audiogram/audiogram.ui", [] { return new Audiogram; });
        row("instrument.ui", "instrument/instrument.ui", [] { return new Instrument; });
        row("prefitting.ui", "prefitting/prefitting.ui", [] { return new PreFitting(nullptr, 0); });
        row("adjustment.ui", "adjustment/adjustment.ui", [] { return new Adjustment(nullptr); });
        row("tuning.ui", "tuning/tuning.ui", [] { return new Tuning(nullptr); });
        row("freqtable.ui", "tuning/freqtable.ui", [] { return new freqTable(0, nullptr); });
        row("trimmerknobs.ui", "tuning/trimmerknobs.ui", [] { return new TrimmerKnobs(nullptr); });
        row("trimmercontrolmap.ui", "tuning/trimmercontrolmap.ui",
            [] { return new TrimmerControlMap(nullptr); });
        row("vcpositionindicator.ui", "tuning/vcpositionindicator.ui",
            [] { return new VCPositionIndicator(nullptr, 0); });
        row("undostackdisplay.ui", "tuning/undostackdisplay.ui",
            [] { return new UndoStackDisplay; });
        row("finalization.ui", "finalization/finalization.ui",
            [] { return new Finalization(nullptr, 0); });
        row("datalogging.ui", "datalog/datalogging.ui", [] { return new DataLogging; });
        row("outputdialog.ui", "dialogs/outputdialog.ui",
            [] { return new OutputDialog(nullptr, "Log", 2048, Qt::NonModal); });
    }
    void theLoadedFormIsTheOneLaidOut()
    {
        QFETCH(QString, formFile);
        QFETCH(QString, builtIn);
        QFETCH(Factory, make);
        const QStringList names = widgetNames(builtIn);
        QVERIFY(names.size() > 1);
        QVERIFY(QFile::copy(builtIn, "style/" + formFile));
        const std::unique_ptr<QWidget> screen(make());
        // The form's root, loaded as a child and laid out alone in the screen
        // (in the dialog's central widget).
        const QList<QWidget *> roots = screen->findChildren<QWidget *>(names.first());
        QCOMPARE(roots.size(), 1);
        QWidget *loaded = roots.first();
        QVERIFY(loaded->parentWidget()->layout());
        QCOMPARE(loaded->parentWidget()->layout()->count(), 1);
        QCOMPARE(loaded->parentWidget()->layout()->itemAt(0)->widget(), loaded);
        everyWidgetIsLoaded(*screen, *loaded, names.mid(1), "as built");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(
            !saveScreenshot(*screen, "runtimeform-" + QFileInfo(formFile).baseName()).isEmpty());
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(screen.get(), &languageChange);
        everyWidgetIsLoaded(*screen, *loaded, names.mid(1), "after a language change");
    }

private:
    // Each named widget stands once in the screen, inside the loaded form.
    static void everyWidgetIsLoaded(
        QWidget &screen, QWidget &loaded, const QStringList &names, const char *when)
    {
        for (const QString &name : names) {
            const QString where = name + " " + when;
            QVERIFY2(screen.findChildren<QWidget *>(name).size() == 1, qPrintable(where));
            QVERIFY2(loaded.isAncestorOf(screen.findChild<QWidget *>(name)), qPrintable(where));
        }
    }

    UiScratchFolder scratch;
};

QTEST_MAIN(RuntimeFormsTest)
#include "runtimeforms_test.moc"
