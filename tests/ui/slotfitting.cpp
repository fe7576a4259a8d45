/*
 * Copies what a slot holds into plain values and reports how two such copies differ, one text line
 * a value. A caller takes one fitting or state before an action and one after it, then hands both
 * to differences; an empty list means that nothing outside the ignored names was found to differ.
 * The fitting comparison walks the first side only, while the SlotState one walks the keys of
 * both.
 */
#include "tests/ui/slotfitting.h"

#include <climits>

SlotFitting fittingOf(const GenericAmp &amp)
{
    return { amp.programMaps, amp.configMap };
}

SlotFitting ownFittingOf(const GenericAmp &amp)
{
    SlotFitting own;
    const int family = amp.ampType();
    // value() gives an empty page where the slot has none for its family, and that page is stored
    // too, so both sides of a comparison hold the family key.
    for (size_t program = 0; program < own.programs.size(); ++program)
        own.programs[program][family] = amp.programMaps[program].value(family);
    own.configuration[family] = amp.configMap.value(family);
    return own;
}

QStringList differences(const SlotFitting &was, const SlotFitting &is, const QStringList &ignored)
{
    QStringList lines;
    // Walks the pages of a alone: a value that only b holds gives no line, so the order of the
    // arguments matters.
    const auto compare
        = [&lines, &ignored](const QString &where, const configMapVars &a, const configMapVars &b) {
              for (auto page = a.begin(); page != a.end(); ++page) {
                  for (auto value = page.value().begin(); value != page.value().end(); ++value) {
                      if (ignored.contains(value.key()))
                          continue;
                      // A page missing from b reads as an empty one, so its values come out as
                      // INT_MIN too.
                      const int now = b.value(page.key()).value(value.key(), INT_MIN);
                      if (now != value.value())
                          lines << QString("%1/%2/%3: %4 -> %5")
                                       .arg(where)
                                       .arg(page.key())
                                       .arg(value.key())
                                       .arg(value.value())
                                       .arg(now);
                  }
              }
          };
    for (int program = 0; program < int(was.programs.size()); ++program)
        compare(
            QString::number(program), was.programs[size_t(program)], is.programs[size_t(program)]);
    compare("config", was.configuration, is.configuration);
    return lines;
}

QStringList differences(
    const SlotState &was, const SlotState &is, const QStringList &ignored, int &compared)
{
    const QMap<QString, int> before = was.values();
    const QMap<QString, int> after = is.values();
    QMap<QString, int> keys = before;
    // Only the keys of this union are used; the values are looked up in before and after.
    keys.insert(after);
    const auto text = [](const QMap<QString, int> &values, const QString &key) {
        return values.contains(key) ? QString::number(values.value(key)) : QString("none");
    };
    QStringList lines;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // The ignored names are matched without the part up to the first colon: "a:b" is ignored
        // as "b".
        if (ignored.contains(it.key().section(':', 1)))
            continue;
        // Added to the caller's count, which is not reset here, so one counter can run over
        // several calls.
        ++compared;
        if (text(before, it.key()) != text(after, it.key()))
            lines << QString("%1: %2 -> %3")
                         .arg(it.key(), text(before, it.key()), text(after, it.key()));
    }
    return lines;
}
