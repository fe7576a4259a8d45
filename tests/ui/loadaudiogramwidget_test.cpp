/*
 * Drives the audiogram picker through its real widgets: the cases fill it with stamps, press its
 * buttons or send it mouse and key events, then read its signals, its visibility and the main
 * window's changed flag. A case runs inside a fresh scratch folder with a new main window, which
 * cleanup takes down again in reverse order. The time zone is fixed once for the whole run,
 * because the expected texts are local times. Helpers write a style sheet and find the dialog's
 * buttons by object name.
 */
#include <ctime>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "app/quilldata.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/audiogram/loadaudiogramwidget.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

// 5 March 2015, 10:00, 11:00 and 12:00 in a zone one hour east of UTC.
const QMap<int, QString> threeStamps
    = { { 0, "1425553200" }, { 1, "1425549600" }, { 2, "1425546000" } };

// The path is relative to the current folder, so this belongs inside the scratch folder. The
// missing parent folders are made first, since opening a file for writing does not create them. A
// failed QVERIFY here marks the case as failed but returns only from this helper.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class LoadAudiogramWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A POSIX zone string counts hours west of UTC, so -1 means one hour east. It has no
        // summer time rule, so the offset is the same at every date: 1425553200 is 11:00 UTC and
        // shows as 12:00.
        qputenv("TZ", "CET-1");
        // Makes the C library read TZ again; without it a zone read earlier could stay in force.
        tzset();
    }
    void init()
    {
        scratch.enter();
        window = new MainWindow;
    }
    void cleanup()
    {
        // The window goes first because it uses the database, and the database is closed before
        // the folder with its file is left.
        delete window;
        glb_data.closeDatabase();
        scratch.leave();
    }

    void listsTheStampsInTheGivenOrderAndReturnsTheChosenOne()
    {
        LoadAudiogramWidget picker(window, threeStamps);
        auto *list = picker.findChild<QComboBox *>("comboAudiogramList");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QString("Mar 5, 2015  12:00:00 pm"));
        QCOMPARE(list->itemText(1), QString("Mar 5, 2015  11:00:00 am"));
        QCOMPARE(list->itemText(2), QString("Mar 5, 2015  10:00:00 am"));
        QCOMPARE(picker.windowTitle(), QString("Select audiogram session"));
        QCOMPARE(picker.findChild<QLabel *>("label")->text(),
            QString("Select audiogram session to load:"));
        QCOMPARE(picker.findChild<QLabel *>("label_2")->text(), QString("Choose date:"));
        QSignalSpy accepted(&picker, &LoadAudiogramWidget::accepted);
        // Set here so that the cleared flag at the end of the case can only come from the accepted
        // choice.
        window->setAudiogramChanged(true);
        window->show();
        picker.show();
        // A dialog of the main window, so it stays above the window it blocks.
        QCOMPARE(picker.windowHandle()->type(), Qt::Dialog);
        QCOMPARE(picker.windowHandle()->transientParent(), window->windowHandle());
        // Row 1 is neither the first nor the last entry, and its stamp differs from its row
        // number, so a picker that sent the index or always the first stamp would fail.
        list->setCurrentIndex(1);
        button(picker, QDialogButtonBox::Ok)->click();
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().first().toLongLong(), 1425549600LL);
        QVERIFY(!picker.isVisible());
        QVERIFY(!window->audiogramChanged());
    }

    void displayedTimes_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the epoch") << "0"
                                   << "Jan 1, 1970  01:00:00 am";
        // 1425557523 lies 4323 seconds, or 1:12:03, after the 12:00 stamp of threeStamps, so it
        // shows as 01:12:03 pm.
        QTest::newRow("an afternoon") << "1425557523"
                                      << "Mar 5, 2015  01:12:03 pm";
        // The stamp is above 2147483647, the largest signed 32-bit value, and would turn into
        // another date if it were narrowed on the way.
        QTest::newRow("after 2038") << "2208988800"
                                    << "Jan 1, 2040  01:00:00 am";
        // Text that does not parse counts as stamp 0 and shows the same time as the epoch row.
        QTest::newRow("not a number") << "x"
                                      << "Jan 1, 1970  01:00:00 am";
    }
    void displayedTimes()
    {
        QFETCH(QString, stamp);
        QFETCH(QString, shown);
        QCOMPARE(LoadAudiogramWidget::displayText(stamp), shown);
    }

    void aLateStampComesBackWhole()
    {
        LoadAudiogramWidget picker(window, { { 0, "2208988800" } });
        QSignalSpy accepted(&picker, &LoadAudiogramWidget::accepted);
        button(picker, QDialogButtonBox::Ok)->click();
        QCOMPARE(accepted.first().first().toLongLong(), 2208988800LL);
    }

    // With no entry there is no stamp to choose, yet Ok still emits accepted once, with 0 as its
    // value. A receiver must therefore expect 0.
    void anEmptyListAcceptsZero()
    {
        LoadAudiogramWidget picker(window, {});
        QSignalSpy accepted(&picker, &LoadAudiogramWidget::accepted);
        button(picker, QDialogButtonBox::Ok)->click();
        QCOMPARE(accepted.first().first().toLongLong(), 0LL);
    }

    void cancelAndEscapeCloseTheirOwnWay()
    {
        LoadAudiogramWidget picker(window, threeStamps);
        QSignalSpy accepted(&picker, &LoadAudiogramWidget::accepted);
        QSignalSpy rejected(&picker, &LoadAudiogramWidget::rejected);
        window->setAudiogramChanged(true);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        // Escape closes the dialog without emitting either signal, whereas Cancel emits rejected.
        // A receiver that waits for one of the two hears nothing after Escape. The changed flag
        // stays set, as nothing was loaded.
        QTest::keyClick(&picker, Qt::Key_Escape);
        QVERIFY(!picker.isVisible());
        QCOMPARE(accepted.size() + rejected.size(), 0);
        QVERIFY(window->audiogramChanged());
        picker.show();
        button(picker, QDialogButtonBox::Cancel)->click();
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(accepted.size(), 0);
        QVERIFY(!picker.isVisible());
    }

    void backgroundImageFromTheStyleSheet_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("painted");
        QTest::newRow("plain path")
            << QByteArray("#LoadAudiogramWidget { image: url(style/back.png); color: red; }")
            << "style/back.png" << true;
        // The quotes stay part of the returned url, so it does not name the image file and nothing
        // is painted.
        QTest::newRow("quoted path")
            << QByteArray("#LoadAudiogramWidget { image: url(\"style/back.png\"); color: red; }")
            << "\"style/back.png\"" << false;
        QTest::newRow("another selector")
            << QByteArray("#Other { image: url(style/back.png); color: red; }") << "" << false;
    }
    void backgroundImageFromTheStyleSheet()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QString, url);
        QFETCH(bool, painted);
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 0));
        QDir().mkpath("style");
        QVERIFY(image.save("style/back.png"));
        // The image and the rule are both on disk before the picker is built, so it finds them
        // whenever it reads them.
        writeFile("style/audiogram.css", rule);
        LoadAudiogramWidget picker(window, threeStamps);
        QCOMPARE(picker.backgroundImageUrl(), url);
        const QImage shown = picker.grab().toImage();
        // The pixel lies inside the 20 by 20 image. Comparing the match with the flag checks both
        // outcomes: green where the image is painted, another colour where it is not.
        QCOMPARE(shown.pixelColor(5, 5) == QColor(0, 128, 0), painted);
    }

    void rightButtonDragsByTheUpperThird_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("moves");
        QTest::newRow("right button, upper third") << int(Qt::RightButton) << 30 << true;
        QTest::newRow("right button, lower part") << int(Qt::RightButton) << 150 << false;
        QTest::newRow("left button") << int(Qt::LeftButton) << 30 << false;
    }
    void rightButtonDragsByTheUpperThird()
    {
        QFETCH(int, button);
        QFETCH(int, y);
        QFETCH(bool, moves);
        LoadAudiogramWidget picker(nullptr, threeStamps);
        picker.move(100, 100);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // Read back after the window is exposed, since a window manager may place it elsewhere
        // than at 100, 100.
        const QPoint start = picker.pos();
        const Qt::MouseButton pressed = Qt::MouseButton(button);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, y),
            picker.mapToGlobal(QPoint(20, y)), pressed, pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker, &press);
        // A move event names no button of its own; the held one is in the buttons argument. From
        // (20, y) to (60, y + 25) the pointer travels 40 right and 25 down, which is the distance
        // the window has to follow.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, y + 25),
            picker.mapToGlobal(QPoint(60, y + 25)), Qt::NoButton, pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker, &move);
        QCOMPARE(picker.pos() != start, moves);
        if (moves)
            QCOMPARE(picker.pos(), start + QPoint(40, 25));
    }

    void screenshot()
    {
        LoadAudiogramWidget picker(window, threeStamps);
        picker.show();
        QVERIFY(!saveScreenshot(picker, "audiogram_picker").isEmpty());
    }

private:
    // Relies on the form naming its box buttonBox and on the box holding the requested standard
    // button.
    static QPushButton *button(LoadAudiogramWidget &picker, QDialogButtonBox::StandardButton which)
    {
        return picker.findChild<QDialogButtonBox *>("buttonBox")->button(which);
    }

    UiScratchFolder scratch;
    MainWindow *window = nullptr;
};

QTEST_MAIN(LoadAudiogramWidgetTest)
#include "loadaudiogramwidget_test.moc"
