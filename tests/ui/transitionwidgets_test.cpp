/*
 * Drives the sliding page stack and the fader on real shown windows, and checks both the movement
 * on the way and the state they end in. Each test builds its own Stack of three coloured pages,
 * starts a slide or a fade, and then lets the event loop run until a signal comes or the object is
 * gone. The page colours double as test data, since the fader test reads them back from grabbed
 * pixels.
 */
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "tests/ui/screenshot.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/slidingstackedwidget.h"

namespace
{

// A shown stack of three coloured pages, on page `current`.
struct Stack {
    explicit Stack(int current)
    {
        stack.resize(300, 200);
        for (const char *colour : { "#c04040", "#40a040", "#4060c0" }) {
            auto *page = new QLabel(colour);
            // The centred text leaves the corner of the page plain, which the fader test relies on
            // when it reads pixel (10, 10).
            page->setAlignment(Qt::AlignCenter);
            page->setStyleSheet(
                QString("background: %1; color: white; font-size: 24px;").arg(colour));
            stack.addWidget(page);
        }
        stack.setCurrentIndex(current);
        stack.setSpeed(300);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
    }

    SlidingStackedWidget stack;
};

} // namespace

class TransitionWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    // The screens look as the program folder's style draws them.
    void initTestCase() { copyProgramStyle(); }
    // oldPageHeading is the direction in which the outgoing page leaves: left for next and right
    // for previous, but down for next and up for previous in vertical mode. A wrapped slide keeps
    // the heading of its request, so next from page 2 to page 0 still goes left.
    void slidesMoveTheWayOfThePages_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("target");
        QTest::addColumn<QPoint>("oldPageHeading");
        QTest::newRow("next, forward") << 0 << false << false << true << 1 << QPoint(-1, 0);
        QTest::newRow("previous, backward") << 2 << false << false << false << 1 << QPoint(1, 0);
        QTest::newRow("next past the last page with wrap")
            << 2 << true << false << true << 0 << QPoint(-1, 0);
        QTest::newRow("previous past the first page with wrap")
            << 0 << true << false << false << 2 << QPoint(1, 0);
        QTest::newRow("vertical next past the last page")
            << 2 << true << true << true << 0 << QPoint(0, 1);
        QTest::newRow("vertical previous") << 1 << false << true << false << 0 << QPoint(0, -1);
    }
    void slidesMoveTheWayOfThePages()
    {
        QFETCH(int, current);
        QFETCH(bool, wrap);
        QFETCH(bool, vertical);
        QFETCH(bool, next);
        QFETCH(int, target);
        QFETCH(QPoint, oldPageHeading);
        Stack s(current);
        s.stack.setWrap(wrap);
        s.stack.setVerticalMode(vertical);
        QWidget *old = s.stack.widget(current);
        // Taken before the slide, as the measure of the movement and as the place the page must be
        // back at when it ends.
        const QPoint start = old->pos();
        QSignalSpy finished(&s.stack, &SlidingStackedWidget::animationFinished);
        next ? s.stack.slideInNext() : s.stack.slideInPrev();
        QVERIFY(s.stack.isSliding());
        QVERIFY(s.stack.widget(target)->isVisible());
        // The product of movement and heading is the distance covered the right way: 30 pixels to
        // the left with heading (-1, 0) gives 30. A slide the wrong way gives a negative number
        // and times out.
        QVERIFY(QTest::qWaitFor([&] {
            const QPoint moved = old->pos() - start;
            return moved.x() * oldPageHeading.x() + moved.y() * oldPageHeading.y() > 20;
        }));
        if (QString(QTest::currentDataTag()) == "next, forward")
            QVERIFY(!saveScreenshot(s.stack, "slidingstackedwidget-sliding").isEmpty());
        // wait() needs a signal that comes from now on, so the slide must still be running after
        // the checks above; the size check then rules out a second signal.
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(s.stack.currentIndex(), target);
        QVERIFY(!old->isVisible());
        QCOMPARE(old->pos(), start);
        QVERIFY(!s.stack.isSliding());
    }

    void requestsThatMoveNothing_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("next");
        QTest::newRow("next on the last page without wrap") << 2 << true;
        QTest::newRow("previous on the first page without wrap") << 0 << false;
    }
    void requestsThatMoveNothing()
    {
        QFETCH(int, current);
        QFETCH(bool, next);
        Stack s(current);
        next ? s.stack.slideInNext() : s.stack.slideInPrev();
        // Asking for the page already shown is a request without movement as well.
        s.stack.slideInIdx(current);
        QVERIFY(!s.stack.isSliding());
        QCOMPARE(s.stack.currentIndex(), current);
    }

    // Past either end an index wraps by the page count whatever the wrap
    // setting; a second request during a slide is dropped.
    void indexesWrapAndSlidesDoNotQueue()
    {
        Stack s(0);
        QSignalSpy finished(&s.stack, &SlidingStackedWidget::animationFinished);
        // With three pages index 4 is page 1, and the -1 below is page 2. The request for page 2
        // comes while the first slide runs, so the stack must still end on page 1.
        s.stack.slideInIdx(4);
        s.stack.slideInIdx(2);
        QVERIFY(finished.wait(5000));
        QCOMPARE(s.stack.currentIndex(), 1);
        s.stack.slideInIdx(-1);
        QVERIFY(finished.wait(5000));
        QCOMPARE(s.stack.currentIndex(), 2);
        QCOMPARE(finished.size(), 2);
    }

    // Wrap is switched on so that the stop at the last page cannot be what holds the requests
    // back.
    void anEmptyStackRefusesToSlide()
    {
        SlidingStackedWidget stack;
        stack.setWrap(true);
        stack.slideInNext();
        stack.slideInPrev();
        QVERIFY(!stack.isSliding());
    }

    // The fader starts as a gray cover of its parent and ends deleted.
    void aFaderCoversThenGoes()
    {
        Stack s(1);
        // The QPointer turns null when the fader is deleted, which is how the test sees its end.
        QPointer<FaderWidget> fader = new FaderWidget(&s.stack, 400);
        QCOMPARE(fader->size(), s.stack.size());
        fader->startFade();
        // Grabbed before the event loop runs again, so the fade is still at its start.
        const QImage covered = s.stack.grab().toImage();
        QCOMPARE(QColor(covered.pixel(10, 10)), QColor(Qt::gray));
        QVERIFY(!saveScreenshot(s.stack, "faderwidget-start").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(fader.isNull(), 5000);
        const QImage uncovered = s.stack.grab().toImage();
        QCOMPARE(QColor(uncovered.pixel(10, 10)), QColor("#40a040"));
    }

    // There is nothing to cover here, yet the fader must still delete itself.
    void aFaderWithoutParentEndsAtOnce()
    {
        QPointer<FaderWidget> fader = new FaderWidget(nullptr, 400);
        fader->startFade();
        QTRY_VERIFY(fader.isNull());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(TransitionWidgetsTest)
#include "transitionwidgets_test.moc"
