/*
 * Runs the media player window under Qt Test with real sound files and a real QMediaPlayer,
 * reaching its widgets by object name from outside. A test first writes its files under the
 * relative folder audio and only then builds the window, because the list and the loaded sound are
 * checked straight after construction. Whatever the window does within a call is compared at once;
 * what the media service reports later is awaited with the event loop running, up to
 * slowProcessMs. Tests that need a MainWindow also write a configuration and set cached values in
 * the global glb_data first, and close the database once that window is gone.
 */
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "app/quilldata.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/dialogs/mediaplayer.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

// What another process or the media service does may take long on a loaded
// machine.
static constexpr int slowProcessMs = 30000;

namespace
{

// A mono 16-bit PCM WAV file of silence lasting the milliseconds.
void writeWav(const QString &path, int milliseconds)
{
    // QFile does not create folders, so the parents are made here: "audio/de/x.wav" gives both
    // audio and audio/de.
    QDir().mkpath(QFileInfo(path).path());
    const quint32 rate = 8000;
    // Two bytes per sample at 8000 samples a second make 16 bytes a millisecond, so 500 ms gives
    // 8000 bytes and the data ends on a whole sample. The product is formed in 32 bits before the
    // division, which limits the length to 268435 ms.
    const quint32 dataBytes = rate * 2 * quint32(milliseconds) / 1000;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    // RIFF numbers are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData puts down just the four letters; operator<< on a string would add a length in
    // front and a zero byte behind.
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The types fix the field widths: a 16-byte chunk, PCM, one channel, the rate, 16000 bytes a
    // second, 2 bytes a frame, 16 bits a sample. rate * 2 remains a quint32 and so fills four
    // bytes.
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    // The samples bypass the stream, since streaming a QByteArray would prefix its length.
    // QDataStream keeps no buffer of its own, so they land after the header.
    file.write(QByteArray(int(dataBytes), '\0'));
}

QString absolute(const QString &path)
{
    // Resolved against the current directory at the time of the call, so it matches the relative
    // paths given to writeWav only while the same folder is current.
    return QFileInfo(path).absoluteFilePath();
}

QComboBox *soundList(QWidget &window)
{
    // Gives null when no such child exists, and the callers dereference it unchecked; the object
    // name must stay the same in the window.
    return window.findChild<QComboBox *>("comboBox_AudioSelector");
}

QMediaPlayer *playerOf(QWidget &window)
{
    // The search goes through the object tree, so the player must be a direct or indirect child of
    // the window.
    return window.findChild<QMediaPlayer *>();
}

QString loadedFile(QWidget &window)
{
    // Without media the URL is empty and so is the result.
    return playerOf(window)->media().request().url().toLocalFile();
}

QStringList entries(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QPushButton *playButton(QWidget &window)
{
    // The button's object name follows the player: button_Play when it offers to play,
    // button_Pause during playback. Look it up again after each state change instead of keeping a
    // name.
    auto *button = window.findChild<QPushButton *>("button_Play");
    return button ? button : window.findChild<QPushButton *>("button_Pause");
}

void sendMouse(
    QWidget &window, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The global position is computed from where the window is at this moment, so a later event
    // takes earlier moves into account. sendEvent delivers before it returns, and the caller can
    // check the effect at once.
    QMouseEvent event(type, pos, window.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

void writeConfiguration()
{
    // Written to the current directory; both callers do this before they construct MainWindow.
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write("<root><db-type>0</db-type><manufacturer-id>7</manufacturer-id></root>");
}

} // namespace

class MediaPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and around every data row, so rows
    // do not share an installed script.
    void init()
    {
        scratch.enter();
        MsgBoxScript::install();
    }
    void cleanup()
    {
        // Undone in the reverse order of init. Qt Test also gets here after a failed comparison,
        // which only returns from the test function.
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    void theListIsSortedAndItsFirstSoundLoaded()
    {
        // The files are created out of order and one has an upper-case extension, so the expected
        // list proves both the sorting and that c.WAV is accepted.
        for (const char *name : { "audio/b.wav", "audio/A.wav", "audio/c.WAV" })
            writeWav(name, 500);
        // A folder inside audio must not become an entry: the list below has three names, not
        // four.
        QDir().mkpath("audio/de");
        MediaPlayer window(nullptr, false);
        QCOMPARE(entries(soundList(window)), QStringList({ "A.wav", "b.wav", "c.WAV" }));
        QCOMPARE(loadedFile(window), absolute("audio/A.wav"));
        // Loading the first sound must not start it.
        QCOMPARE(playerOf(window)->state(), QMediaPlayer::StoppedState);
        QCOMPARE(playButton(window)->objectName(), QString("button_Play"));
        QCOMPARE(playButton(window)->toolTip(), QString("Play"));
        QCOMPARE(window.windowTitle(), QString("MediaPlayer"));
        QCOMPARE(window.size(), QSize(319, 131));
        // Choosing an entry from code loads it within the call, so no wait is needed before the
        // comparison.
        soundList(window)->setCurrentIndex(2);
        QCOMPARE(loadedFile(window), absolute("audio/c.WAV"));
        window.show();
        QVERIFY(!saveScreenshot(window, "mediaplayer").isEmpty());
    }

    void withoutTheFolderTheListIsEmpty()
    {
        MediaPlayer window(nullptr, false);
        QCOMPARE(soundList(window)->count(), 0);
        QVERIFY(playerOf(window)->media().isNull());
    }

    void situationSoundsAreListedByTheirDescription()
    {
        writeWav("audio/rain.wav", 300);
        writeWav("audio/x.flac", 300);
        // The function answers in both directions: rain.wav becomes "Rainy street" for the list,
        // and the chosen "Rainy street" becomes rain.wav again for loading. Any other name comes
        // back unchanged, which is why x.flac is listed and loaded under its own name.
        const MediaPlayer::SituationNames names = [](const QString &name) {
            if (name == "rain.wav")
                return QString("Rainy street");
            if (name == "Rainy street")
                return QString("rain.wav");
            return name;
        };
        MediaPlayer window(nullptr, false, names);
        QCOMPARE(entries(soundList(window)), QStringList({ "Rainy street", "x.flac" }));
        QCOMPARE(loadedFile(window), absolute("audio/rain.wav"));
        soundList(window)->setCurrentIndex(1);
        QCOMPARE(loadedFile(window), absolute("audio/x.flac"));
    }

    void aSituationNamingAnotherFolderLoadsNothing()
    {
        writeWav("audio/a.wav", 300);
        // The description leads two folders up and out of audio. The sound loaded at construction,
        // a.wav, must still be there after openAudio.
        const MediaPlayer::SituationNames names = [](const QString &name) {
            return name == "Outside" ? QString("../../secret.wav") : name;
        };
        MediaPlayer window(nullptr, false, names);
        window.openAudio("Outside");
        QCOMPARE(loadedFile(window), absolute("audio/a.wav"));
    }

    void theLanguageVersionIsPreferred_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("loaded");
        // The rows cover the choice: the file in audio/de wins when it exists and the language is
        // de; without that file, or without a language, the one directly in audio is loaded.
        QTest::newRow("German version") << "de" << true << "audio/de/x.wav";
        QTest::newRow("no German version") << "de" << false << "audio/x.wav";
        QTest::newRow("no language") << "" << true << "audio/x.wav";
    }
    void theLanguageVersionIsPreferred()
    {
        QFETCH(QString, language);
        QFETCH(bool, translated);
        QFETCH(QString, loaded);
        writeWav("audio/x.wav", 300);
        if (translated)
            writeWav("audio/de/x.wav", 300);
        writeConfiguration();
        // glb_data is global and outlives a test, so these values are set again before the main
        // window is built.
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = -1;
        {
            MainWindow main;
            if (!language.isEmpty())
                main.changeLanguage(language);
            // The player window is declared after its parent and so destroyed first; it leaves the
            // parent's child list before main would delete it. The enclosing block ends both
            // before the database is closed.
            MediaPlayer window(&main, false);
            QCOMPARE(loadedFile(window), absolute(loaded));
        }
        glb_data.closeDatabase();
    }

    // Whether a sound plays depends on the sound output of the machine; the
    // button always shows the state the player is in.
    void playPausesAndStopReturnsToTheStart()
    {
        writeWav("audio/long.wav", 3000);
        MediaPlayer window(nullptr, false);
        QMediaPlayer *player = playerOf(window);
        playButton(window)->click();
        // The state is read once after the click and decides what is expected: with sound output
        // the button must offer Pause, without it Play. Stop must lead to the same end from
        // either.
        const bool playing = player->state() == QMediaPlayer::PlayingState;
        QCOMPARE(
            playButton(window)->objectName(), QString(playing ? "button_Pause" : "button_Play"));
        QCOMPARE(playButton(window)->toolTip(), QString(playing ? "Pause" : "Play"));
        if (playing) {
            playButton(window)->click();
            QCOMPARE(player->state(), QMediaPlayer::PausedState);
            QCOMPARE(playButton(window)->objectName(), QString("button_Play"));
        }
        window.findChild<QPushButton *>("button_Stop")->click();
        QCOMPARE(player->state(), QMediaPlayer::StoppedState);
        QCOMPARE(player->position(), qint64(0));
        QCOMPARE(playButton(window)->objectName(), QString("button_Play"));
    }

    // Real bad files through the real media back end: the window names the
    // file and the back end's reason, and the button offers to play again.
    void aFileThatCannotBePlayedIsToldInTheWindow_data()
    {
        // The kind steers how bad.wav is made: filled with garbage, left at zero bytes, or removed
        // once the window has listed it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // GStreamer's own
        QTest::newRow("corrupt WAV") << "corrupt"
                                     << "Could not determine type of stream.";
        QTest::newRow("empty file") << "empty"
                                    << "Stream contains no data.";
        QTest::newRow("deleted after listing") << "deleted"
                                               << "Resource not found.";
    }
    void aFileThatCannotBePlayedIsToldInTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // a.wav sorts first and is loaded at construction, so the bad file is entry 1 and is not
        // touched until it is chosen below.
        writeWav("audio/a.wav", 300);
        QFile bad("audio/bad.wav");
        bad.open(QIODevice::WriteOnly);
        if (kind == "corrupt") {
            QByteArray garbage(4096, '\0');
            // A fixed pattern gives the same bytes on each run: index 1 gives 7919 % 251 = 138,
            // index 2 gives 25.
            for (int i = 0; i < garbage.size(); ++i)
                garbage[i] = char((i * 7919) % 251);
            bad.write("RIFF\x10\x10\0\0WAVEfmt \x10\0\0\0\x07\x7f");
            bad.write(garbage);
        }
        // Closing flushes the content to disk before the window reads the folder.
        bad.close();
        copyProgramStyle();
        MediaPlayer window(nullptr, false);
        auto *error = window.findChild<QLabel *>("label_Error");
        // isHidden tells whether the label itself was hidden. isVisible would be false here in any
        // case, as the window has not been shown yet.
        QVERIFY(error && error->isHidden());
        // Removed only now, so that the name is still in the list and can be chosen.
        if (kind == "deleted")
            QFile::remove("audio/bad.wav");
        soundList(window)->setCurrentIndex(1);
        playButton(window)->click();
        // The back end reports a failure later, through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!error->isHidden(), slowProcessMs);
        // The list above names the sound; the tip names its file as well.
        QCOMPARE(error->text(), "Cannot be played: " + reason);
        QCOMPARE(error->toolTip(), "bad.wav cannot be played: " + reason);
        QTRY_COMPARE_WITH_TIMEOUT(
            playerOf(window)->state(), QMediaPlayer::StoppedState, slowProcessMs);
        QCOMPARE(playButton(window)->objectName(), QString("button_Play"));
        QCOMPARE(playButton(window)->toolTip(), QString("Play"));
        window.show();
        QVERIFY(!saveScreenshot(window, "mediaplayer-error-" + kind).isEmpty());
        // Another sound starts clean.
        soundList(window)->setCurrentIndex(0);
        QVERIFY(error->isHidden());
    }

    // The player stops by itself at the end of a sound: the button follows.
    void theButtonFollowsThePlayerToTheEndOfTheSound()
    {
        writeWav("audio/short.wav", 200);
        MediaPlayer window(nullptr, false);
        QMediaPlayer *player = playerOf(window);
        // The click waits for loaded media, because the next check expects PlayingState at once
        // and, unlike the play and stop test, accepts no other outcome.
        QTRY_COMPARE_WITH_TIMEOUT(player->mediaStatus(), QMediaPlayer::LoadedMedia, slowProcessMs);
        playButton(window)->click();
        QCOMPARE(player->state(), QMediaPlayer::PlayingState);
        QCOMPARE(playButton(window)->objectName(), QString("button_Pause"));
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), QMediaPlayer::StoppedState, slowProcessMs);
        QCOMPARE(playButton(window)->objectName(), QString("button_Play"));
        QCOMPARE(playButton(window)->toolTip(), QString("Play"));
    }

    void theSliderCountsWholeSeconds()
    {
        MediaPlayer window(nullptr, false);
        auto *slider = window.findChild<QSlider *>("slider_ProgressBar");
        // The slots are called directly with milliseconds, so no sound file is needed. Fractions
        // are cut off, not rounded: 2999 gives 2 and 5999 gives 5.
        window.durationChanged(2999);
        QCOMPARE(slider->maximum(), 2);
        QCOMPARE(slider->minimum(), 0);
        window.durationChanged(20000);
        window.positionChanged(5999);
        QCOMPARE(slider->value(), 5);
        // While the handle is held, the player must not pull it away: 9000 would move it to 9, but
        // it stays at 5.
        slider->setSliderDown(true);
        window.positionChanged(9000);
        QCOMPARE(slider->value(), 5);
        slider->setSliderDown(false);
    }

    void draggingTheSliderSetsThePosition()
    {
        writeWav("audio/long.wav", 20000);
        MediaPlayer window(nullptr, false);
        QMediaPlayer *player = playerOf(window);
        // tools/deps.sh installs the media service and its WAV decoding.
        QCOMPARE(player->availability(), QMultimedia::Available);
        // InvalidMedia also ends the wait, so a missing decoder fails at the next comparison
        // instead of after the whole timeout.
        QTRY_VERIFY_WITH_TIMEOUT(player->mediaStatus() == QMediaPlayer::LoadedMedia
                || player->mediaStatus() == QMediaPlayer::InvalidMedia,
            slowProcessMs);
        QCOMPARE(player->mediaStatus(), QMediaPlayer::LoadedMedia);
        QTRY_COMPARE_WITH_TIMEOUT(player->duration(), qint64(20000), slowProcessMs);
        auto *slider = window.findChild<QSlider *>("slider_ProgressBar");
        QCOMPARE(slider->maximum(), 20);
        // Paused, the position stands still and can be compared exactly.
        player->pause();
        slider->setSliderDown(true);
        // Moving the handle while it is down is what a drag does. Second 12 must arrive at the
        // player as 12000 ms.
        slider->setSliderPosition(12);
        QTRY_COMPARE_WITH_TIMEOUT(player->position(), qint64(12000), slowProcessMs);
        QCOMPARE(slider->value(), 12);
        slider->setSliderDown(false);
    }

    void theBackgroundComesFromTheBackgroundRule_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("path");
        // Both sheets name the same picture; only the rule with :background may supply the path,
        // and the plain rule must leave it empty.
        QTest::newRow("background rule")
            << "#MediaPlayer:background { background-image: url(style/images/p.png); }"
            << "style/images/p.png";
        QTest::newRow("plain rule") << "#MediaPlayer { background-image: url(style/images/p.png); }"
                                    << "";
    }
    void theBackgroundComesFromTheBackgroundRule()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, path);
        MediaPlayer window(nullptr, false);
        window.setStyleSheet(sheet);
        QCOMPARE(window.backgroundImagePath(), path);
    }

    void aRightPressInTheUpperThirdMovesAMovableWindow_data()
    {
        QTest::addColumn<bool>("movable");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("moved");
        // The window is 131 pixels high, so its upper third ends near 43: y = 10 lies inside it
        // and y = 100 outside. Each of the other rows changes one condition of the first.
        QTest::newRow("movable, right, upper") << true << int(Qt::RightButton) << 10 << true;
        QTest::newRow("movable, left, upper") << true << int(Qt::LeftButton) << 10 << false;
        QTest::newRow("movable, right, lower") << true << int(Qt::RightButton) << 100 << false;
        QTest::newRow("fixed, right, upper") << false << int(Qt::RightButton) << 10 << false;
    }
    void aRightPressInTheUpperThirdMovesAMovableWindow()
    {
        QFETCH(bool, movable);
        QFETCH(int, button);
        QFETCH(int, y);
        QFETCH(bool, moved);
        MediaPlayer window(nullptr, movable);
        window.move(100, 100);
        window.show();
        // Read after show, since the window system may place the window elsewhere than asked.
        const QPoint start = window.pos();
        const auto pressed = Qt::MouseButton(button);
        sendMouse(window, QEvent::MouseButtonPress, QPoint(5, y), pressed, pressed);
        // A move event has no button of its own; the held one is in the button set. From (5, y) to
        // (45, y + 30) the window must shift by (40, 30).
        sendMouse(window, QEvent::MouseMove, QPoint(45, y + 30), Qt::NoButton, pressed);
        QCOMPARE(window.pos() != start, moved);
        if (moved)
            QCOMPARE(window.pos(), start + QPoint(40, 30));
    }

    void closingStopsTheSoundAndDestroysThePlayer()
    {
        writeWav("audio/long.wav", 3000);
        // On the heap and behind a QPointer, because closing destroys the window and the pointer
        // then turns null.
        QPointer<MediaPlayer> window = new MediaPlayer(nullptr, false);
        window->show();
        playButton(*window)->click();
        QMediaPlayer *player = playerOf(*window);
        window->close();
        // Read before the event loop runs again, so it relies on the window and its player
        // outliving close() itself. The wait below lets the deletion happen.
        QCOMPARE(player->state(), QMediaPlayer::StoppedState);
        QTRY_VERIFY(window.isNull());
    }

    void theMainWindowKeepsOnePlayerUntilItCloses()
    {
        writeWav("audio/a.wav", 300);
        writeConfiguration();
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = -1;
        {
            MainWindow main;
            // The slot is called by its name, so renaming it does not break the build but makes
            // this call do nothing.
            QMetaObject::invokeMethod(&main, "on_actionPlay_Sounds_triggered");
            QPointer<MediaPlayer> first = main.findChild<MediaPlayer *>();
            QVERIFY(first && first->isVisible());
            // Although a child of the main window, the player must be a window of its own.
            QVERIFY(first->windowFlags() & Qt::Window);
            QMetaObject::invokeMethod(&main, "on_actionPlay_Sounds_triggered");
            QCOMPARE(main.findChildren<MediaPlayer *>().size(), 1);
            first->close();
            // The closed player has to be gone before the next trigger, or findChild could return
            // the old one instead of a new one.
            QTRY_VERIFY(first.isNull());
            QMetaObject::invokeMethod(&main, "on_actionPlay_Sounds_triggered");
            MediaPlayer *second = main.findChild<MediaPlayer *>();
            QVERIFY(second && second->isVisible());
            QCOMPARE(loadedFile(*second), absolute("audio/a.wav"));
        }
        glb_data.closeDatabase();
    }

private:
    UiScratchFolder scratch;
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(MediaPlayerTest)
#include "mediaplayer_test.moc"
