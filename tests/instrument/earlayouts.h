#ifndef TESTS_INSTRUMENT_EARLAYOUTS_H
#define TESTS_INSTRUMENT_EARLAYOUTS_H

#include <string>

#include <QByteArray>
#include <QFile>

// The ear layouts of "krt-conf.xml" and the ear each slot then drives.
struct EarLayoutCase {
    const char *layout;
    int slot;
    const char *ear;

    std::string name() const { return std::string(layout) + " slot " + std::to_string(slot); }
};

inline constexpr EarLayoutCase earLayoutCases[] = { { "left", 0, "Left" }, { "left", 1, "Right" },
    { "right", 0, "Right" }, { "right", 1, "Left" } };

// "krt-conf.xml" in the working folder with the layout and the further
// elements of its root; false when it cannot be written.
inline bool writeEarLayout(const char *layout, const QByteArray &further = QByteArray())
{
    QFile file("krt-conf.xml");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QByteArray("<root><leftear-position>") + layout + "</leftear-position>" + further
        + "</root>");
    return true;
}

#endif
