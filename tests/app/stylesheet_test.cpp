/*
 * Runs a table of style sheet files through reading and applying, in a scratch folder with a style
 * folder inside. A sheet that reads as empty must leave the widget's own style untouched.
 */
#include "app/stylesheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "apptestenvironment.h"

namespace
{

TEST(StyleSheet, ReadsTheStyleFolderAndLeavesTheWidgetAloneWhenEmpty)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = { name, nullptr };
    QApplication app(argc, argv);
    ScratchFolder scratch;
    EXPECT_EQ(styleFolder(), "style");
    QDir().mkdir("style");

    struct Case {
        const char *file;
        QByteArray contents; // empty name: no file at all
        QString text;
    };
    // A null QByteArray writes no file, while an empty one writes a file of no bytes. The length
    // 14 carries the zero byte and the junk behind it into the file; the text read must end before
    // that zero.
    const Case cases[] = {
        { "missing.css", QByteArray(), QString() },
        { "empty.css", QByteArray(""), QString() },
        { "plain.css", QByteArray("QLabel { color: blue; }"), "QLabel { color: blue; }" },
        { "zero.css", QByteArray("QLabel {}\0junk", 14), "QLabel {}" },
        { "utf8.css", QByteArray("/* \xc3\xbc */"), QString::fromUtf8("/* \xc3\xbc */") },
    };
    // Set beforehand, so that a sheet wrongly cleared shows up as a difference.
    const QString before = "QWidget { color: red; }";
    for (const Case &c : cases) {
        if (!c.contents.isNull())
            scratch.write(QString("style/") + c.file, c.contents);
        EXPECT_EQ(QFile::exists(QString("style/") + c.file), !c.contents.isNull()) << c.file;
        EXPECT_EQ(readStyleSheet(c.file), c.text) << c.file;
        QWidget widget;
        widget.setStyleSheet(before);
        applyStyleSheet(&widget, c.file);
        EXPECT_EQ(widget.styleSheet(), c.text.isEmpty() ? before : c.text) << c.file;
    }
}

} // namespace
