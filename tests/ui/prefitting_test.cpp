/*
 * Exercises the pre-fitting page with simulated instruments: a test fills the global instrument
 * data, has the fixture show the page, works the page's own widgets, then compares the stored
 * program values with what the page displays. The order matters, because the instrument has to be
 * set up before the page is shown and builds its rows from it. The helpers at the top read the
 * page back as text and find widgets in it, and the fixture supplies the window and one panel per
 * side. The panels share the window's undo history, status notice and language, so several tests
 * check those as well. Programs are numbered from 0 in the data and from 1 on the screen.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/genericamp.h"
#include "tests/ui/prefittingscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/prefitting/prefitting.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/widgets/elidingcombobox.h"
#include "ui/widgets/msgboxscript.h"
#include "ui_prefitting.h"

namespace
{

// Finds a descendant by type and object name. A miss returns null, which the callers mostly use
// straight away, so the warning puts the wanted name in the test log first.
template <class T> T *child(QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("no widget %s", qPrintable(name));
    return found;
}

// Lists the texts by index, so comparisons with it check the order of the entries as well as their
// presence.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The rows of a panel as the user reads them: name | input | environment.
QStringList rowTexts(PreFitting *panel)
{
    // The rows live in the grid layout of the scroll area's contents widget. Both have to exist
    // already, so this works only on a built panel.
    auto *grid = qobject_cast<QGridLayout *>(
        panel->findChild<QWidget *>("scrollAreaContentsPrograms")->layout());
    QStringList rows;
    // A QGridLayout's row count does not shrink when rows are taken out, so the loop also stops at
    // the first row with nothing in column 0.
    for (int row = 0; row < grid->rowCount() && grid->itemAtPosition(row, 0); ++row) {
        const auto text = [grid, row](int column) -> QString {
            QWidget *cell = grid->itemAtPosition(row, column)->widget();
            // A cell is either a label, read by its text, or a chooser, read by its current
            // choice. Any other widget type in the first three columns would need a branch of its
            // own here.
            if (auto *label = qobject_cast<QLabel *>(cell))
                return label->text();
            return qobject_cast<QComboBox *>(cell)->currentText();
        };
        // Gives for instance "Program 2 | Rear Mic | Church", which the tests take apart with
        // section(" | ", n). The three-argument arg() fills the places in one pass, so a percent
        // sign in a text does no harm.
        rows << QString("%1 | %2 | %3").arg(text(0), text(1), text(2));
    }
    return rows;
}

// The row widget of that name in the panel's grid of rows (rebuilt rows leave
// their predecessors until the event loop deletes them).
template <class T> T *rowWidget(PreFitting *panel, const QString &name)
{
    auto *grid = qobject_cast<QGridLayout *>(
        panel->findChild<QWidget *>("scrollAreaContentsPrograms")->layout());
    // Walks the layout's items instead of using findChild, which could return a replaced row
    // widget of the same name that is still waiting to be deleted.
    for (int i = 0; i < grid->count(); ++i) {
        QWidget *cell = grid->itemAt(i)->widget();
        // A spacer or nested layout in the grid has no widget, hence the null check.
        if (cell && cell->objectName() == name)
            return qobject_cast<T *>(cell);
    }
    qWarning("no row widget %s", qPrintable(name));
    return nullptr;
}

// The program's fitted values, the environment code aside.
QMap<QString, int> fittedValues(const GenericAmp &amp, int program)
{
    // Each program slot keeps a map of values per instrument type. value() returns a copy, so the
    // removal below does not touch the instrument.
    QMap<QString, int> values = amp.programMaps[size_t(program)].value(amp.ampType());
    // The environment code changes with any quick fit. Leaving it in would make two maps differ
    // even if no other value had moved.
    values.remove("EnvMod");
    return values;
}

// The order the choosers use after their heading entry. It is not the order of the stored codes:
// "Music" is at position 6 here but stored as 5, and "Church" is at position 2 but stored as 6.
const QStringList environments { "AutoFit", "Car Noise", "Church", "High Noise", "Low Noise",
    "Moderate Noise", "Music", "Nature" };

// The tip the widget shows with the pointer resting over its middle.
QString hoverTip(QWidget &widget)
{
    // The event needs the same point twice, in widget and in global coordinates.
    const QPoint centre = widget.rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, widget.mapToGlobal(centre));
    // Sending the event directly has the widget answer at once, without waiting for the hover
    // delay.
    QCoreApplication::sendEvent(&widget, &hover);
    // Read before the tip is hidden, since text() reports the tip on display and is empty when
    // there is none.
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    return tip;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each row of its data. A slot ending in _data supplies the rows for the test of the
// same name.
class PreFittingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    // The built-in form as setup leaves it.
    void formAfterSetup()
    {
        // Uses the generated form on a plain widget, so the values checked come from setupUi()
        // alone and not from the panel class, which fills and hides parts later.
        QWidget host;
        Ui_PreFitting form;
        form.setupUi(&host);
        QCOMPARE(host.objectName(), QString("PreFitting"));
        QCOMPARE(host.size(), QSize(685, 600));
        QCOMPARE(host.windowTitle(), QString("Pre-Fitting"));
        for (QStackedWidget *stack :
            { form.stackedWidgetStatusDb, form.stackedWidgetStatusHa, form.stackedWidgetMuting })
            QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(form.stackedWidgetStatusHa->currentWidget()->findChild<QLabel *>()->statusTip(),
            QString("Data is NOT synchronized with Instrument."));
        // No current entry yet. On the finished page this chooser starts with the heading
        // "Ziderazi All...", which the form does not contain.
        QCOMPARE(form.comboZiderAziAll->currentIndex(), -1);
        QCOMPARE(itemTexts(form.cmbReceiverModel), QStringList({ "Thintube", "Earhook with #13" }));
        QCOMPARE(form.butRetrieve->statusTip(), QString());
        QCOMPARE(form.butReset->statusTip(),
            QString("Resets the hearing aid to original factory settings"));
        QCOMPARE(form.btnUnMute->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(form.cBoxAutoTelecoil->focusPolicy(), Qt::StrongFocus);
        // The casts give the braced list one element type. Without them the loop could not deduce
        // a type from a mix of button, chooser and scroll area pointers.
        for (QWidget *noFocus :
            { static_cast<QWidget *>(form.btnMute), static_cast<QWidget *>(form.butWrite),
                static_cast<QWidget *>(form.comboProgramSelect),
                static_cast<QWidget *>(form.scrollAreaPrograms) })
            QCOMPARE(noFocus->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form.horizontalLayout_2->count(), 0);
        // setupUi() names its host only if the host has no name. The unnamed host above became
        // "PreFitting", while this one keeps its own.
        QWidget named;
        named.setObjectName("Kept");
        Ui_PreFitting second;
        second.setupUi(&named);
        QCOMPARE(named.objectName(), QString("Kept"));
    }

    // Each panel works on its own slot: legend colour, instrument and rows.
    void panelsFollowTheirSlots()
    {
        // The counts differ, 2 and 3 programs, so a panel that read the wrong slot would show the
        // wrong number of rows.
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, 212, 3, false);
        fixture.showPage();
        QCOMPARE(child<QFrame>(fixture.panel(0), "frameGraphTarget")->toolTip(),
            QString("Solid red Line is the 50 dB target\n\nDashed red Line is the 80 dB target"));
        QCOMPARE(child<QFrame>(fixture.panel(1), "frameGraphTarget")->toolTip(),
            QString("Solid blue Line is the 50 dB target\n\nDashed blue Line is the 80 dB target"));
        QCOMPARE(rowTexts(fixture.panel(0)).size(), 2);
        QCOMPARE(rowTexts(fixture.panel(1)).size(), 3);
        for (int side : { 0, 1 }) {
            PreFitting *panel = fixture.panel(side);
            // isVisibleTo(panel) asks whether the button would show if the panel did, so the
            // result depends on the button being hidden and not on the state of the windows above.
            QVERIFY(!child<QPushButton>(panel, "butReset")->isVisibleTo(panel));
            QVERIFY(!child<QPushButton>(panel, "butRetrieve")->isVisibleTo(panel));
        }
    }

    // Three ordinary programs and the automatic telecoil program.
    void rowsOfAnInstrumentWithAutoTelecoil()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, true);
        // Code 0 is the environment "AutoFit". Only program 1, shown as "Program 2", gets it, so
        // the other rows can show the case without an environment.
        glb_data.ha1.set_a_param(1, "EnvMod", 0);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        const QStringList rows = rowTexts(panel);
        QCOMPARE(rows.size(), 4);
        QVERIFY(rows[0].startsWith("Program 1 | "));
        QCOMPARE(rows[1].section(" | ", 0, 0), QString("Program 2"));
        QCOMPARE(rows[1].section(" | ", 2), QString("AutoFit"));
        QCOMPARE(rows[3].section(" | ", 0, 0), QString("Auto Telecoil"));
        QComboBox *count = child<QComboBox>(panel, "cmbNoPrograms");
        // The chooser counts ordinary programs only: it reads 3 while the panel has 4 rows. With
        // the automatic telecoil program holding one of the five slots, 4 is the highest choice.
        QCOMPARE(itemTexts(count), QStringList({ "1", "2", "3", "4" }));
        QCOMPARE(count->currentText(), QString("3"));
        QVERIFY(child<QCheckBox>(panel, "cBoxAutoTelecoil")->isChecked());
        auto *copy = rowWidget<QPushButton>(panel, "butCopyProgram2");
        QCOMPARE(copy->text(), QString("Copy..."));
        QCOMPARE(copy->toolTip(), QString("Copy program..."));
        QCOMPARE(copy->focusPolicy(), Qt::NoFocus);
        QComboBox *environment = rowWidget<QComboBox>(panel, "comboZiderAziProgram_0");
        QCOMPARE(itemTexts(environment), QStringList({ "Ziderazi..." }) + environments);
        auto *model = qobject_cast<QStandardItemModel *>(environment->model());
        // The first entry is a heading, not an environment, so it must not be selectable.
        QVERIFY(!(model->item(0)->flags() & Qt::ItemIsSelectable));
        QComboBox *all = child<QComboBox>(panel, "comboZiderAziAll");
        QCOMPARE(itemTexts(all), QStringList({ "Ziderazi All..." }) + environments);
        QCOMPARE(all->toolTip(), QString("Applies the same \nQuick-Fit to all \nprograms"));
        // After the replacement the list expects "Program 1", "Program 2  [AutoFit]", "Program 3"
        // and "Auto Telecoil": a program without an environment has no brackets at all.
        QCOMPARE(itemTexts(child<QComboBox>(panel, "comboProgramSelect")),
            QStringList({ "Program 1  [None]", "Program 2  [AutoFit]", "Program 3  [None]",
                            "Auto Telecoil  [None]" })
                .replaceInStrings("  [None]", ""));
    }

    // Every program is fitted, then takes the environment; the selector goes
    // back to the program that was active.
    void quickFitOfAllPrograms()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        QComboBox *selector = child<QComboBox>(panel, "comboProgramSelect");
        // Makes program 1 active, so that the check at the end can tell a restored selection from
        // one left on the first or last program fitted.
        selector->setCurrentIndex(1);
        QCOMPARE(glb_data.ha1.getActiveProgram(), 1);
        QComboBox *all = child<QComboBox>(panel, "comboZiderAziAll");
        QList<QMap<QString, int>> before;
        for (int program = 0; program < 3; ++program)
            before << fittedValues(glb_data.ha1, program);
        // The count before the fit is the base for the check below: three fitted programs may add
        // one step, not three.
        const int steps = fixture.window->undo.undoCount();
        all->setCurrentText("Music");
        // Setting the text in code does not emit activated(), which Qt reserves for a choice by
        // the user, so the test emits it itself.
        emit all->activated(all->currentIndex());
        // The fit itself reaches every program, and the history holds it as one step.
        for (int program = 0; program < 3; ++program)
            QVERIFY2(fittedValues(glb_data.ha1, program) != before[program],
                qPrintable(QString::number(program)));
        QCOMPARE(fixture.window->undo.undoCount(), steps + 1);
        const QStringList rows = rowTexts(panel);
        for (const QString &row : rows)
            QCOMPARE(row.section(" | ", 2), QString("Music"));
        QCOMPARE(itemTexts(selector),
            QStringList({ "Program 1  [Music]", "Program 2  [Music]", "Program 3  [Music]" }));
        QCOMPARE(selector->currentIndex(), 1);
        for (int program = 0; program < 3; ++program) {
            // "Music" is stored as 5, although it is entry 7 of the chooser when the heading is
            // counted as 0. Name and code are kept separately and have to agree.
            QCOMPARE(glb_data.ha1.get_a_param(program, "EnvMod"), 5);
            QCOMPARE(glb_data.ha1.environmentAdjustments[size_t(program)], QString("Music"));
        }
        // The flag has to be down again when the quick fit returns, or it would still apply to
        // later single changes.
        QVERIFY(!glb_data.ha1.bulkUpdate);
        QCOMPARE(fixture.window->statusTip(),
            QString("Parameters Changed: please Load and Lock your instrument before going to next "
                    "page."));
    }

    // The notice that asks for the write stays through the save, the opening
    // and the deletion of a client and a switch of language, until the
    // instruments hold the change.
    void theWriteNoticeStaysUntilTheInstrumentsAreWritten()
    {
        // The notice needs a change that is not yet in the instrument, which the quick fit below
        // supplies. The steps that follow each touch the client or the language but not the
        // instrument, so the text has to survive them.
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        fixture.showPage();
        QComboBox *all = child<QComboBox>(fixture.panel(0), "comboZiderAziAll");
        all->setCurrentText("Music");
        emit all->activated(all->currentIndex());
        MainWindow &window = *fixture.window;
        const QString notice
            = "Parameters Changed: please Load and Lock your instrument before going to next page.";
        QCOMPARE(window.statusTip(), notice);
        QVERIFY(glb_data.ha1.isDeviceOutOfSync());
        window.when_butDemographicInfo_clicked();
        QCOMPARE(window.currentPage(), int(PageClient));
        QWidget *client = window.patientScreen();

        child<QLineEdit>(client, "txtFirstName")->setText("Zoe");
        child<QLineEdit>(client, "txtLastName")->setText("Zimmer");
        window.findChild<QAction *>("actionSave")->trigger();
        QCOMPARE(window.patientNameInTitle(), QString("Zoe Zimmer"));
        QCOMPARE(window.statusTip(), notice);

        // Leaves the edited client, so that the table can open the stored one again.
        child<QPushButton>(client, "butCancel")->click();
        auto *table = child<QTableView>(client, "tableView");
        const QModelIndex row = table->model()->index(0, 1);
        table->setCurrentIndex(row);
        // Setting the current index does not count as a click, so the signal is raised by name
        // with the index it would carry.
        QMetaObject::invokeMethod(table, "clicked", Q_ARG(QModelIndex, row));
        QCOMPARE(window.patientNameInTitle(), QString("Zoe Zimmer"));
        QCOMPARE(window.statusTip(), notice);

        // The answer is queued before the click, because the question comes up while click() is
        // still running.
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        child<QPushButton>(client, "butDelete")->click();
        QCOMPARE(window.patientNameInTitle(), QString());
        QCOMPARE(window.statusTip(), notice);

        // The translation has to be in the working directory before the switch. QFile::copy does
        // not overwrite, so the check also fails if a file of that name is already there.
        QVERIFY(QFile::copy(qEnvironmentVariable("KRT_PROGRAM_DIR") + "/lang_de.qm", "lang_de.qm"));
        window.changeLanguage("de");
        // The language change arrives as a posted event, so the texts are compared only after it
        // has been delivered.
        QCoreApplication::sendPostedEvents();
        const QString german = "Parameter geändert: Bitte laden und sperren Sie Ihr Hörgerät, "
                               "bevor Sie zur nächsten Seite wechseln.";
        QCOMPARE(window.statusTip(), german);
        // The window's status tip and the message in its status bar are separate texts, and both
        // have to be in the new language.
        QCOMPARE(window.statusBar()->currentMessage(), german);
        QVERIFY(!saveScreenshot(window, "client-write-notice-de").isEmpty());

        // Once the instrument holds the change, as a write leaves it, the notice
        // has done its work.
        glb_data.ha1.valuesCorrected = false;
        // No real write takes place. The test sets the state a write would leave and then reports
        // slot 0 as written, which is what clears the notice.
        glb_data.ha1.setDeviceSync(true);
        glb_data.screens().instrumentWritten(0);
        QCOMPARE(window.statusTip(), QString());
        // Returns to English, since the following tests compare English texts.
        window.changeLanguage("en");
        QCoreApplication::sendPostedEvents();
    }

    void quickFitOfOneProgram_data()
    {
        // Column names and types have to match the QFETCH lines of the test, which looks them up
        // by name while it runs.
        QTest::addColumn<QString>("environment");
        QTest::addColumn<int>("code");
        // AutoFit corrects nothing but feedback control, so only the fit can move the gains.
        QTest::newRow("AutoFit") << "AutoFit" << 0;
        QTest::newRow("Car Noise") << "Car Noise" << 4;
    }
    // One program's fit moves that program's gains and leaves the other programs alone.
    void quickFitOfOneProgram()
    {
        QFETCH(QString, environment);
        QFETCH(int, code);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        // The suffix counts from 0, so this is the chooser of "Program 3".
        QComboBox *row = rowWidget<QComboBox>(panel, "comboZiderAziProgram_2");
        QList<QMap<QString, int>> before;
        for (int program = 0; program < 3; ++program)
            before << fittedValues(glb_data.ha1, program);
        const int steps = fixture.window->undo.undoCount();
        row->setCurrentText(environment);
        // The row choosers are driven by textActivated(), unlike the chooser for all programs,
        // which is driven by activated() with an index.
        emit row->textActivated(row->currentText());
        QMap<QString, int> fitted = fittedValues(glb_data.ha1, 2);
        QMap<QString, int> unfitted = before[2];
        // AutoFit corrects feedback control, so a difference in this key alone would not show that
        // the fit had run. It is removed from both maps before they are compared.
        fitted.remove("FBC_Enable");
        unfitted.remove("FBC_Enable");
        QVERIFY(fitted != unfitted);
        QCOMPARE(fittedValues(glb_data.ha1, 0), before[0]);
        QCOMPARE(fittedValues(glb_data.ha1, 1), before[1]);
        QCOMPARE(fixture.window->undo.undoCount(), steps + 1);
        QCOMPARE(glb_data.ha1.get_a_param(2, "EnvMod"), code);
        // An unfitted program must not read as the chosen code. This matters most for AutoFit,
        // whose code is 0: a program without an environment has to hold some other value.
        QVERIFY(glb_data.ha1.get_a_param(0, "EnvMod") != code);
        QCOMPARE(glb_data.ha1.environmentAdjustments[2], environment);
        QCOMPARE(glb_data.ha1.environmentAdjustments[0], QString());
        QCOMPARE(child<QComboBox>(panel, "comboProgramSelect")->currentText(),
            QString("Program 3  [%1]").arg(environment));
        // Fitting one program leaves it as the active one, whereas the quick fit of all programs
        // goes back to the earlier selection.
        QCOMPARE(glb_data.ha1.getActiveProgram(), 2);
    }

    // A change to French reaches the page while the window is not active: the
    // choosers show the French names, and "Musique" fits as "Music" does, with
    // its code and its correction.
    void anEnvironmentPickedAfterALanguageChangeKeepsItsCode()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        QComboBox *row = rowWidget<QComboBox>(panel, "comboZiderAziProgram_2");
        row->setCurrentText("Music");
        emit row->textActivated(row->currentText());
        // The result of the English choice, kept as the reference for the French one.
        const QMap<QString, int> music = fittedValues(glb_data.ha1, 2);
        // Puts the unfitted values of program 0 into program 2. Otherwise the values of the first
        // fit would still be there, and the comparison would hold even if the second choice did
        // nothing.
        glb_data.ha1.programMaps[2] = glb_data.ha1.programMaps[0];
        QVERIFY(QFile::copy(FRENCH_QM, "lang_fr.qm"));
        QWidget other;
        other.show();
        other.activateWindow();
        // Activation is up to the window system and takes time, so the test waits for it before
        // relying on the main window being inactive.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!fixture.window->isActiveWindow());
        fixture.window->changeLanguage("fr");
        // A failed check returns from the test function at once. The guard restores English on
        // that path too, so that later tests do not run in French.
        const auto english = qScopeGuard([this] {
            fixture.window->changeLanguage("en");
            QCoreApplication::sendPostedEvents();
        });
        // The change reaches the windows as a posted event.
        QCoreApplication::sendPostedEvents();
        // Looked up again, since the language change may have rebuilt the rows and the earlier
        // pointer could belong to a replaced chooser.
        row = rowWidget<QComboBox>(panel, "comboZiderAziProgram_2");
        const QStringList shown = itemTexts(row);
        // The user picks the item that reads as the music environment.
        row->setCurrentIndex(
            shown.contains("Musique") ? shown.indexOf("Musique") : shown.indexOf("Music"));
        emit row->textActivated(row->currentText());
        QCOMPARE(glb_data.ha1.get_a_param(2, "EnvMod"), 5);
        QCOMPARE(fittedValues(glb_data.ha1, 2), music);
        // The default of -1 tells a missing key from a stored 0, so the check passes only if the
        // fit really wrote the ratio.
        for (const char *ratio : { "C1_ratio", "C2_ratio", "C3_ratio", "C4_ratio" })
            QCOMPARE(music.value(ratio, -1), 0);
        // Checked last on purpose: the choice above falls back to "Music", so a missing
        // translation does not hide a wrong code or a wrong correction.
        QVERIFY2(shown.contains("Musique"), qPrintable(shown.join(", ")));
    }

    // One program and the automatic telecoil program on both ears, fitted for
    // one environment and then another: every program holds the last one, the
    // unused slots hold none, and a program added later starts without one.
    void theUnusedProgramSlotsHoldNoEnvironment()
    {
        for (int side : { 0, 1 })
            PreFittingScreenFixture::simulate(glb_data.slot(side), 212, 1, false);
        fixture.showPage();
        // Switches the automatic telecoil program on through the page, which takes each side from
        // one program to two.
        for (int side : { 0, 1 })
            child<QCheckBox>(fixture.panel(side), "cBoxAutoTelecoil")->click();
        // Two environments in turn, so that a program which kept the first one would show up as 6
        // instead of 4.
        for (const char *environment : { "Church", "Car Noise" }) {
            for (int side : { 0, 1 }) {
                QComboBox *all = child<QComboBox>(fixture.panel(side), "comboZiderAziAll");
                all->setCurrentText(environment);
                emit all->activated(all->currentIndex());
            }
        }
        for (int side : { 0, 1 }) {
            const GenericAmp &amp = glb_data.slot(side);
            QList<int> stored;
            // Reads all five slots, not just the two in use. A missing key would read as 0, the
            // code of AutoFit, so an unused slot has to store -1 explicitly.
            for (int program = 0; program < 5; ++program)
                stored << amp.programMaps[size_t(program)].value(amp.ampType()).value("EnvMod");
            // Slots 0 and 1 hold the ordinary and the telecoil program, both with code 4 for "Car
            // Noise". The other three are unused.
            QCOMPARE(stored, (QList<int> { 4, 4, -1, -1, -1 }));
        }
        QComboBox *count = child<QComboBox>(fixture.panel(0), "cmbNoPrograms");
        // Index 1 is the entry "2". The telecoil program moves from slot 1 to slot 2, and the new
        // program takes slot 1 without inheriting its environment.
        count->setCurrentIndex(1);
        emit count->activated(1);
        QCOMPARE(itemTexts(child<QComboBox>(fixture.panel(0), "comboProgramSelect")),
            QStringList({ "Program 1  [Car Noise]", "Program 2", "Auto Telecoil  [Car Noise]" }));
    }

    void quickFitWithoutAnAudiogram_data()
    {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<bool>("refused");
        QTest::newRow("one program") << "comboZiderAziProgram_1" << false;
        QTest::newRow("every program") << "comboZiderAziAll" << false;
        QTest::newRow("one program, refused") << "comboZiderAziProgram_1" << true;
        QTest::newRow("every program, refused") << "comboZiderAziAll" << true;
    }
    // An ear without air-conduction thresholds is not fitted as a hearing ear,
    // nor one with a threshold beyond 120 dB HL, which the prescription refuses:
    // the user is told, and the programs, their environments, the chooser and
    // the undo history stay as they were.
    void quickFitWithoutAnAudiogram()
    {
        QFETCH(QString, chooser);
        QFETCH(bool, refused);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        // Two ways to have no usable audiogram: one threshold of 125 among ordinary ones, just
        // past the limit of 120, or every threshold at -15, which counts as not entered.
        if (refused)
            glb_data.audiogramAC[0][6] = 125;
        else
            std::fill(std::begin(glb_data.audiogramAC[0]), std::end(glb_data.audiogramAC[0]), -15);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        // The chooser for all programs is outside the grid of rows, so it is found as a child of
        // the panel and not with rowWidget().
        QComboBox *combo = chooser == "comboZiderAziAll" ? child<QComboBox>(panel, chooser)
                                                         : rowWidget<QComboBox>(panel, chooser);
        // A copy of the complete maps, environment codes included, because a refused fit may not
        // change any value at all.
        const mapVars before = glb_data.ha1.programMaps;
        const int steps = fixture.window->undo.undoCount();
        const QString tip = fixture.window->statusTip();
        // Empties the record, so that the count below covers only the boxes raised by this fit.
        MsgBoxScript::clear();
        combo->setCurrentText("Music");
        if (chooser == "comboZiderAziAll")
            emit combo->activated(combo->currentIndex());
        else
            emit combo->textActivated(combo->currentText());
        QVERIFY(glb_data.ha1.programMaps == before);
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        // The two cases are reported differently: a threshold out of range only in the status bar,
        // a missing audiogram in a message box.
        if (refused) {
            QCOMPARE(shown.size(), 0);
            QCOMPARE(fixture.window->statusBar()->currentMessage(),
                QString("The audiogram cannot be fitted to: nothing was fitted."));
        } else {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].title, QString("No Audiogram"));
            QCOMPARE(shown[0].text,
                QString("No air-conduction audiogram has been entered for the %1 ear. Enter the "
                        "audiogram before the quick fit.")
                    .arg(glb_data.ha1.getSide() == 0 ? "left" : "right"));
        }
        QCOMPARE(fixture.window->undo.undoCount(), steps);
        QCOMPARE(fixture.window->statusTip(), tip);
        // The chooser was set to "Music" above, so it has to be put back on its heading, or it
        // would name an environment that was not applied.
        QCOMPARE(combo->currentIndex(), 0);
        for (int program = 0; program < 3; ++program)
            QCOMPARE(glb_data.ha1.environmentAdjustments[size_t(program)], QString());
    }

    void copyMenuEntries_data()
    {
        QTest::addColumn<int>("otherModel");
        QTest::addColumn<QStringList>("entries");
        // Five programs fill the other instrument: each can be overwritten, but there is no entry
        // to append one. Program 1 on this side is the source and so is not offered as a
        // destination.
        QTest::newRow("the other instrument full")
            << 212
            << QStringList({ "Append new program on this side", "Cancel",
                   "Overwrite Program 1 on the other side", "Overwrite Program 2 on the other side",
                   "Overwrite Program 2 on this side", "Overwrite Program 3 on the other side",
                   "Overwrite Program 3 on this side", "Overwrite Program 4 on the other side",
                   "Overwrite Program 5 on the other side" });
        // The model -1 stands for an empty slot, so the test simulates no second instrument and
        // expects no entry for the other side.
        QTest::newRow("the other slot empty")
            << -1
            << QStringList({ "Append new program on this side", "Cancel",
                   "Overwrite Program 2 on this side", "Overwrite Program 3 on this side" });
    }
    // The menu lists its entries in the order of their texts.
    void copyMenuEntries()
    {
        QFETCH(int, otherModel);
        QFETCH(QStringList, entries);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        if (otherModel != -1) {
            PreFittingScreenFixture::simulate(glb_data.ha2, otherModel, 4, false);
            glb_data.ha2.setProgramCount(5);
        }
        fixture.showPage();
        // Has to exist before the click, because the menu opens while click() is running. It picks
        // the given entry and records the title and the entries offered.
        MenuChoice choice("Cancel");
        const auto before = glb_data.ha1.programMaps;
        rowWidget<QPushButton>(fixture.panel(0), "butCopyProgram0")->click();
        QCOMPARE(choice.title, QString("Select Program Destination"));
        QCOMPARE(choice.offered, entries);
        QVERIFY(glb_data.ha1.programMaps == before);
    }

    void copyToAProgram_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("programCount");
        QTest::newRow("overwrite on this side")
            << "Overwrite Program 3 on this side" << 0 << 2 << 3;
        QTest::newRow("overwrite on the other side")
            << "Overwrite Program 1 on the other side" << 1 << 0 << 2;
        // An append lands at the index equal to the old count and raises the count by one: index 3
        // on this side with 3 programs, index 2 on the other side with 2. An overwrite leaves the
        // count alone.
        QTest::newRow("append on this side") << "Append new program on this side" << 0 << 3 << 4;
        QTest::newRow("append on the other side")
            << "Append new program on the other side" << 1 << 2 << 3;
    }
    // The destination becomes the source's whole program, environment and input
    // included; the rows of the changed side are built anew from the copy
    // button's own click.
    void copyToAProgram()
    {
        QFETCH(QString, entry);
        QFETCH(int, side);
        QFETCH(int, program);
        QFETCH(int, programCount);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, 212, 2, false);
        // Code 6 is "Church" and input 3 is "Rear Mic". Setting both on the source lets the last
        // check recognise the copy in the destination's row.
        glb_data.ha1.set_a_param(1, "EnvMod", 6);
        glb_data.ha1.set_a_param(1, "input_mux", 3);
        fixture.showPage();
        MenuChoice choice(entry);
        rowWidget<QPushButton>(fixture.panel(0), "butCopyProgram1")->click();
        QVERIFY(choice.offered.contains(entry));
        GenericAmp &destination = glb_data.slot(side);
        // The source is still intact at this point, since no data row uses program 1 of this side
        // as its destination.
        QVERIFY(destination.programMaps[size_t(program)] == glb_data.ha1.programMaps[1]);
        QCOMPARE(destination.getProgramCount(), programCount);
        const QStringList rows = rowTexts(fixture.panel(side));
        QCOMPARE(rows.size(), programCount);
        QCOMPARE(rows[program].section(" | ", 1), QString("Rear Mic | Church"));
    }

    // Raising the count keeps the automatic telecoil program last; the new
    // program takes program 0's input.
    void programCountWithAutoTelecoil()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, true);
        // Gives program 0 a known input, so that the value found in the new program can be traced
        // to it.
        glb_data.ha1.set_a_param(0, "input_mux", 3);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        QComboBox *count = child<QComboBox>(panel, "cmbNoPrograms");
        count->setCurrentIndex(3);
        emit count->activated(3);
        // The entry "4" gives a program count of 5, because the stored count includes the
        // automatic telecoil program and the chooser does not.
        QCOMPARE(glb_data.ha1.getProgramCount(), 5);
        QCOMPARE(glb_data.ha1.get_a_param(3, "input_mux"), 3);
        QStringList rows = rowTexts(panel);
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[3].section(" | ", 0, 1), QString("Program 4 | Rear Mic"));
        QCOMPARE(rows[4].section(" | ", 0, 0), QString("Auto Telecoil"));
        // The other direction: one ordinary program is left, and the telecoil program moves up
        // behind it to the second row.
        count->setCurrentIndex(0);
        emit count->activated(0);
        rows = rowTexts(panel);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].section(" | ", 0, 0), QString("Auto Telecoil"));
        QVERIFY(glb_data.ha1.isATCenabled());
    }

    // Calder keeps its programs' input as "Input_Mode", a key its catalogue
    // does not name, and has no matrix gain: the rows shown, a program added
    // with the count chooser, an input chosen and the new program's quick fit
    // give no program a key the family does not have.
    void aNewProgramTakesOnlyItsFamilysKeys()
    {
        GenericAmp &amp = glb_data.ha1;
        amp.noLiveInstrument = true;
        amp.setAmpType(100);
        amp.restoreDefaults(QString());
        amp.setProgramCount(2);
        amp.selectProgram(0, false);
        // Taken before the page is shown, so that a key added merely by showing the rows is caught
        // as well.
        const QStringList keys = amp.programMaps[0].value(100).keys();
        QVERIFY(keys.contains("Input_Mode"));
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        QComboBox *count = child<QComboBox>(panel, "cmbNoPrograms");
        count->setCurrentIndex(2);
        emit count->activated(2);
        QCOMPARE(amp.getProgramCount(), 3);
        QComboBox *input = rowWidget<QComboBox>(panel, "comboProgram2");
        QVERIFY(input && input->count() > 0);
        // Sends the first entry as the user's choice without changing the current one, which is
        // enough to have the input stored.
        emit input->textActivated(input->itemText(0));
        QComboBox *environment = rowWidget<QComboBox>(panel, "comboZiderAziProgram_2");
        QVERIFY(environment);
        environment->setCurrentText("Car Noise");
        emit environment->textActivated(environment->currentText());
        // The environment the fit chose is a key of the family's stored programs.
        QCOMPARE(amp.get_a_param(2, "EnvMod"), 4);
        // Checks the unused slots too, since a stray key could end up in a program that no row
        // shows.
        for (int program = 0; program < 5; ++program) {
            QStringList added;
            // "EnvMod" is exempt because the quick fit above stores the environment under it,
            // whether or not the programs had that key to begin with.
            for (const QString &key : amp.programMaps[size_t(program)].value(100).keys())
                if (!keys.contains(key) && key != "EnvMod")
                    added << QString("program %1: %2").arg(program).arg(key);
            // Comparing the joined list with an empty string makes a failure name each offending
            // program and key.
            QCOMPARE(added.join("; "), QString());
        }
    }

    // An append beyond the last free program is refused with a message.
    void appendBeyondTheMaximum()
    {
        // Four ordinary programs and the automatic telecoil program make five, so no slot is left.
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 4, true);
        fixture.showPage();
        const auto before = glb_data.ha1.programMaps;
        // Calls the panel directly, without the copy menu, so the refusal has to come from
        // addProgram() itself.
        panelOf(0)->addProgram(0, 0);
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("No programs available"));
        QCOMPARE(shown[0].title, QString("No programs available"));
        QCOMPARE(shown[0].text, QString("No more programs available for this instrument."));
        QVERIFY(!shown[0].dontShowOffered);
        QCOMPARE(glb_data.ha1.getProgramCount(), 5);
        QVERIFY(glb_data.ha1.programMaps == before);
    }

    // A model that wires telecoil and direct audio input the other way round
    // shows and stores combined inputs under the other name.
    void telecoilAndDaiExchange()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        // The checks below fix the mapping for this model: 5 reads as "Front Mic + Telecoil", 0 as
        // "Telecoil", and "Rear Mic + DAI" is stored as 6.
        glb_data.ha1.set_a_param(0, "input_mux", 5);
        glb_data.ha1.set_a_param(1, "input_mux", 0);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        QComboBox *first = rowWidget<QComboBox>(panel, "comboProgram0");
        QCOMPARE(first->currentText(), QString("Front Mic + Telecoil"));
        QVERIFY(itemTexts(first).contains("Rear Mic + DAI"));
        QCOMPARE(rowWidget<QComboBox>(panel, "comboProgram1")->currentText(), QString("Telecoil"));
        first = rowWidget<QComboBox>(panel, "comboProgram0");
        // Only the text is sent and the current entry stays as it is, so the stored 6 has to come
        // from the name passed along.
        emit first->textActivated("Rear Mic + DAI");
        QCOMPARE(glb_data.ha1.get_a_param(0, "input_mux"), 6);
    }

    // An input picked from the keyboard, the longest last, becomes the
    // program's input; where the field is too narrow for it, the chooser ends
    // it in an ellipsis and names it whole in the tip it shows under the
    // pointer.
    void aPickedInputIsNamedInTheTip()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        fixture.showPage();
        auto *input = rowWidget<ElidingComboBox>(fixture.panel(0), "comboProgram0");
        QVERIFY(input);
        const int stored = glb_data.ha1.get_a_param(0, "input_mux");
        // A real key press: End moves to the last entry, and the combo box itself emits the
        // signals of a user's choice.
        QTest::keyClick(input, Qt::Key_End);
        const QString last = input->itemText(input->count() - 1);
        QCOMPARE(input->currentText(), last);
        QVERIFY(glb_data.ha1.get_a_param(0, "input_mux") != stored);
        // With enough room the choice is shown whole, so there must be no tip repeating it.
        QVERIFY(!input->cutsChoice());
        QCOMPARE(hoverTip(*input), QString());

        // Half the width of the text is too narrow for it in any font, so the text has to be cut.
        input->setFixedWidth(input->fontMetrics().horizontalAdvance(last) / 2);
        QCoreApplication::processEvents();
        QVERIFY(input->cutsChoice());
        QCOMPARE(hoverTip(*input), last);
    }

    // The Undo action takes a chosen input back, and the window has the row
    // show the input again.
    void anUndoShowsTheEarlierInputAgain()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        fixture.showPage();
        // Starts from an empty history, so that the undo below takes back the chosen input and not
        // an earlier change.
        fixture.window->resetUndoHistory();
        PreFitting *panel = fixture.panel(0);
        const QString before = rowWidget<QComboBox>(panel, "comboProgram0")->currentText();
        const int stored = glb_data.ha1.get_a_param(0, "input_mux");
        // If the program already had this input, choosing it would change nothing and there would
        // be nothing to undo.
        QVERIFY(before != "Telecoil");
        QComboBox *input = rowWidget<QComboBox>(panel, "comboProgram0");
        input->setCurrentText("Telecoil");
        emit input->textActivated("Telecoil");
        QVERIFY(glb_data.ha1.get_a_param(0, "input_mux") != stored);
        fixture.window->findChild<QAction *>("action_Undo")->trigger();
        QCOMPARE(glb_data.ha1.get_a_param(0, "input_mux"), stored);
        // The chooser is looked up anew, since refreshing the page after an undo may replace the
        // row widgets.
        QCOMPARE(rowWidget<QComboBox>(panel, "comboProgram0")->currentText(), before);
    }

    // The model's own list keeps the inputs the catalogue knows, in the
    // model's order; a stored input it does not offer becomes the first one.
    void modelInputList()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 210, 1, false);
        // Input 4 is not among the three this model offers. Showing the page falls back to the
        // first, "Front Mic", and stores its code 1 in the program, so the data and the row agree.
        glb_data.ha1.set_a_param(0, "input_mux", 4);
        fixture.showPage();
        QComboBox *input = rowWidget<QComboBox>(fixture.panel(0), "comboProgram0");
        QCOMPARE(itemTexts(input), QStringList({ "Front Mic", "Telecoil", "Rear Mic + Telecoil" }));
        QCOMPARE(input->currentText(), QString("Front Mic"));
        QCOMPARE(glb_data.ha1.get_a_param(0, "input_mux"), 1);
    }

    // The wheel changes neither a row's choosers nor the quick-fit chooser.
    void wheelLeavesRowChoosersAlone()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        for (const QString &name : { QString("comboProgram0"), QString("comboZiderAziProgram_1"),
                 QString("comboZiderAziAll") }) {
            QComboBox *combo = name == "comboZiderAziAll" ? child<QComboBox>(panel, name)
                                                          : rowWidget<QComboBox>(panel, name);
            const int index = combo->currentIndex();
            // An angle of -120 is one notch downwards, which would move an ordinary combo box to
            // its next entry.
            QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(),
                QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Sent straight to the chooser, so the result does not depend on focus or on where the
            // pointer is.
            QApplication::sendEvent(combo, &wheel);
            QCOMPARE(combo->currentIndex(), index);
        }
    }

    // Without a live instrument on either slot there is nothing to write, read
    // or mute.
    void simulatedPairHidesInstrumentControls()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, 212, 2, false);
        fixture.showPage();
        for (int side : { 0, 1 }) {
            PreFitting *panel = fixture.panel(side);
            // Covers both the individual buttons and the stacks around them, again relative to the
            // panel. The widget's name is the failure message, since the loop would otherwise not
            // tell which one was visible.
            for (const char *name : { "butWrite", "butRead", "btnMute", "stackedWidgetMuting",
                     "stackedWidgetStatusHa" })
                QVERIFY2(!child<QWidget>(panel, name)->isVisibleTo(panel), name);
            QCOMPARE(child<QPushButton>(panel, "butWrite")->text(), QString());
        }
        QVERIFY(!saveScreenshot(*fixture.window, "prefitting-simulated-pair").isEmpty());
    }

    // The screenshot of a fitted pair with one slot's rows after a quick fit.
    void screenshotAfterQuickFit()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, true);
        // A different model on the second side, so the picture shows two unlike instruments and a
        // quick fit on the first only.
        PreFittingScreenFixture::simulate(glb_data.ha2, 200, 2, false);
        fixture.showPage();
        QComboBox *all = child<QComboBox>(fixture.panel(0), "comboZiderAziAll");
        all->setCurrentText("Moderate Noise");
        emit all->activated(all->currentIndex());
        QVERIFY(!saveScreenshot(*fixture.window, "prefitting-quick-fit").isEmpty());
    }

private:
    PreFitting *panelOf(int side) const { return fixture.panel(side); }

    // One fixture serves all tests: init() starts it and cleanup() stops it. Its panel 0 shows ha1
    // and its panel 1 shows ha2.
    PreFittingScreenFixture fixture;
};

// Supplies main() with the application object that widgets need before they can be created. The
// moc include after it is required because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(PreFittingTest)
#include "prefitting_test.moc"
